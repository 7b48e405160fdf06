// The pieces that clear more than their own cell. None of them clears anything itself: its burst
// starts one ability on its cell in its colour, and a swap with a partner that it accepts starts
// the ability of the pair. They count towards the missions for special pieces and their pairs.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "game/data/mission_types.h"
#include "game/items/item.h"

class ParticleSystem;
class SceneObject;

// What the line, cross and bomb pieces share: a glow in the piece's colour, and the missions.
class SpecialItem : public Item {
 public:
  void SetColor(ColorType color) override;
  void Describe(Fields& field) override;

 protected:
  // The pair's kind of mission for the partner that the piece fired with, if any.
  virtual MissionKind PairKind(ItemType /*partner*/) const { return MissionKind::None; }
  virtual MissionKind OwnKind() const = 0;
  // Restarts the glow, whose frames show the colour's shape; the bomb's burns on.
  virtual void TintLight(ColorType color);
  void ReportToMissions() override;

  // May be left out.
  Handle<ParticleSystem> Light;
};

class LineItem : public SpecialItem {
 public:
  bool CheckCombine(ItemType combinetype) const override;
  void CombineBrust(ItemType combinetype, Action Complete) override;
  Item* CreateShadow() override;

 protected:
  MissionKind OwnKind() const override { return MissionKind::Line; }
  MissionKind PairKind(ItemType partner) const override;
};

class LineXItem : public LineItem {
 public:
  void Brust(Action Complete) override;
};

class LineYItem : public LineItem {
 public:
  void Brust(Action Complete) override;
};

class LineCItem : public LineItem {
 public:
  void Brust(Action Complete) override;
  bool CheckCombine(ItemType combinetype) const override;
  void CombineBrust(ItemType combinetype, Action Complete) override;

 protected:
  MissionKind OwnKind() const override { return MissionKind::Cross; }
  MissionKind PairKind(ItemType partner) const override;
};

class BombItem : public SpecialItem {
 public:
  void Brust(Action Complete) override;
  bool CheckCombine(ItemType combinetype) const override;
  void CombineBrust(ItemType combinetype, Action Complete) override;

 protected:
  MissionKind OwnKind() const override { return MissionKind::Bomb; }
  MissionKind PairKind(ItemType partner) const override;
  void TintLight(ColorType color) override;
};

// It flies to a target of the board's choosing; in flight it shows its top view, and what it
// carries.
class ButterFlyItem : public Item {
 public:
  void Init(Board& board, ItemType type, ColorType color) override;
  void Brust(Action Complete) override;
  bool CheckCombine(ItemType combinetype) const override {
    return combinetype == ItemType::Butterfly;
  }
  void CombineBrust(ItemType combinetype, Action Complete) override;
  void SetColor(ColorType color) override;
  Item* CreateShadow() override;

  void Animation_Fly();
  void Animation_Stop();
  void SetLineSprite(ItemType itemType);
  void LineSpriteDisable();

  void Describe(Fields& field) override;

  // World units a second, and degrees added to the heading of the flying piece.
  float FlySpeed = 3;
  float ImageAngle = 0;

 private:
  void OnDisable() override { Animation_Stop(); }

  std::vector<const Sprite*> List_KindSprite_Top;
  // By the carried kind, from Line_X on.
  std::vector<const Sprite*> List_MaskSprite;
  // These three may be left out.
  Handle<ParticleSystem> Light;
  Handle<SceneObject> Effect;
  Handle<SpriteRenderer> LineSprite;
};

// It has no colour: it takes one from its partner, or draws one.
class RainbowItem : public Item {
 public:
  void Init(Board& board, ItemType type, ColorType color) override;
  void Brust(Action Complete) override;
  bool CheckCombine(ItemType combinetype) const override;
  void CombineBrust(ItemType combinetype, Action Complete) override;
  Item* CreateShadow() override;

  // Its glow, while its ability runs.
  void PlayEffect() override;
  void StopEffect();

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ReportToMissions() override;
  Routine Co_Brust(Action Complete);

  // The aura and the third layer turn, opposite ways, faster while the ability runs.
  Handle<SceneObject> m_AuraEffect;
  float m_AuraEffectSpeed = kIdleSpeed;
  Handle<SpriteRenderer> m_spriteAni1;
  Handle<SpriteRenderer> m_spriteAni2;
  Handle<SpriteRenderer> m_spriteAni3;
  Handle<SceneObject> m_Effect;

  static constexpr float kIdleSpeed = 100;
  static constexpr float kActiveSpeed = 1800;
};

// A move that was left over at the clear. Each one that bursts is worth more than the last.
class BonusItem : public Item {
 public:
  void Init(Board& board, ItemType type, ColorType color) override;
  int GetDestoryScore(bool combo) override;
  void Describe(Fields& field) override;

 private:
  // It spins once as it is placed.
  bool m_SpriteRotate = false;
};

class BonusBombItem : public BonusItem {
 public:
  void Brust(Action Complete) override;
};

class BonusCrossItem : public BonusItem {
 public:
  void Brust(Action Complete) override;
};
