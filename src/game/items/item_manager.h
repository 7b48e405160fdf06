// The factory of pieces. It also holds how they fall and what colours they are, and decides when a
// spiral, donut, time bomb, mystery box, chameleon or key may enter the board.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/core/match_define.h"
#include "game/data/item_types.h"
#include "game/data/weight_tables.h"

class Board;
class Item;
class Template;

struct ItemObj {
  void Describe(Fields& field);

  ItemType m_ItemType = ItemType::None;
  const Template* m_ItemObj = nullptr;
};

class ItemManager : public Component {
 public:
  enum class ItemHardness { HARD, NORMAL, SOFT };

  static inline Handle<ItemManager> Instance;

  // At every stage start.
  void Init();

  // From the pool, under the field, for a cell to set up. A kind with no template is a DataError.
  Item& CreateItem(ItemType type);
  void Init_ObjectPool_Item();

  // The tint for effects. None gives any of the six.
  Color GetColor(ColorType color) const;

  // Whether a piece of one of the six ruled kinds may be made on the cell now; a yes is counted at
  // once. `istop` says that it would enter at the head of a chain, and not from a creator.
  bool IsCreate(ItemType type, const Board& bd, bool istop);
  // Counts one piece of the kind as made.
  void ItemCreateApply(ItemType type);
  // After every accepted move.
  void IntervalApply();

  void Describe(Fields& field) override;

  // Null when a table could not be loaded.
  std::unique_ptr<MysteryData> m_MysteryData;
  std::unique_ptr<S_TreeData> m_S_TreeData;

  // Speeds are world units a second, and accelerations are added every frame.
  float CreateStartSpeed = 7.4f;
  float ExistStartSpeed = 0.6f;
  float CreateAccel = 0.04f;
  float ExistAccel = 0.07f;
  bool AccelSpeed = false;
  float MaxSpeed = 16;
  ItemHardness Hardness = ItemHardness::NORMAL;
  bool DropMoving = false;
  Curve m_DropMovingCurve = Curve::Linear();
  // Pieces that fly over the board cast one.
  bool Shadow = false;

 private:
  // Since the last move in which a piece of the kind was made.
  struct SpawnCounter {
    int interval = 0;
    int spawnCnt = 0;
    bool wasCreated = false;
  };

  void OnCreate() override { Instance = this; }
  const Template& TemplateOf(ItemType type) const;

  std::vector<ItemObj> List_Item;
  std::array<Color, MatchDefine::MaxColor> m_itemColor;
  std::map<ItemType, SpawnCounter> m_spawnCounters;
};
