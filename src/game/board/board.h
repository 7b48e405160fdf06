// One cell of the grid. It holds at most one piece and a stack of layers, knows the sides it is fed
// from, and runs its own bursts and refills. Its flags are all that keeps matches, falls and
// abilities out of one another's way. Neighbours are looked up by position; off the grid is null.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/core/match_define.h"
#include "game/data/directions.h"
#include "game/data/item_types.h"
#include "game/data/panel_types.h"
#include "game/items/item.h"
#include "game/panels/panel.h"

class Board;
class BottleCagePanel;
class ConveyerBeltPanel;
class GravityDisplayer;
class RingPanel;
class Template;
struct PanelData;
struct Stage;

using Boards = std::vector<Board*>;

// How a new piece makes its entrance.
struct GenOptions {
  bool falling = false;  // One cell back towards the feeder, to be dropped in.
  bool score = false;    // Its CreateScore is counted.
  bool changed = false;  // With the pulse of a piece that turned into another.
};

struct BrustOptions {
  bool rangebrust = false;  // Part of an area: the cell is not claimed while the delay runs.
  float delay = 0;
  bool sound = false;
  bool comboscore = false;
};

class Board : public Component {
 public:
  // What the stage has, across all cells. Emptied at every stage start.
  static inline std::vector<Handle<Board>> ListMagicColorBoard;
  static inline std::vector<Handle<Panel>> ListWarpPanel;
  static inline std::vector<Handle<Panel>> ListFoodArvPanel;
  static inline std::vector<Handle<Panel>> ListBearStartPanel;
  static inline std::vector<Handle<RingPanel>> ListRingPanel;
  static inline std::vector<Handle<BottleCagePanel>> ListBottlePanel;
  static inline std::vector<Handle<ConveyerBeltPanel>> ListConveyerBeltPanel;
  static inline int WarpCount = 0;
  // The colours that a tutorial page has queued for the next new pieces.
  static inline std::vector<ColorType> ListSeed;

  static void Clear();
  static void SpecialPanelDestory();
  static bool IsTutorialSeed() { return !ListSeed.empty(); }
  // The next queued colour; Rnd when there is none.
  static ColorType TakeSeed();

  // Empties the cell and sets it up for a stage.
  void Init(int x, int y, const Stage& stage);
  void Describe(Fields& field) override;

  // Place (board.cpp).

  int Index() const { return X + MatchDefine::MaxX * Y; }
  Vec3 GetBoardPos() const;

  Board* Neighbor(SQR_DIR dir) const;
  Board* Neighbor(DROP_DIR side) const;
  Board* Top() const { return Neighbor(SQR_DIR::TOP); }
  Board* Bottom() const { return Neighbor(SQR_DIR::BOTTOM); }
  Board* Left() const { return Neighbor(SQR_DIR::LEFT); }
  Board* Right() const { return Neighbor(SQR_DIR::RIGHT); }
  Board* TopLeft() const { return Neighbor(SQR_DIR::TOPLEFT); }
  Board* TopRight() const { return Neighbor(SQR_DIR::TOPRIGHT); }
  Board* BottomLeft() const { return Neighbor(SQR_DIR::BOTTOMLEFT); }
  Board* BottomRight() const { return Neighbor(SQR_DIR::BOTTOMRIGHT); }

  // Row by row, the square that reaches `range` cells beyond this cell, or beyond the 2 by 2 block
  // whose top left it is; with `onlyboundary` just its outer ring.
  Boards GetBoardAround(int range, bool onlyboundary) const;
  Boards GetBoardAround2X2(int range, bool onlyboundary) const;
  // This cell and those after it, up to the edge or, with a `rimit` above 0, up to so many.
  Boards GetBoardDir(SQR_DIR dir, int rimit = 0);

  // The piece (board.cpp).

  // Replaces the piece, which counts for the missions as it goes. None changes nothing.
  Item* GenItem(ItemType type, ColorType color, GenOptions options = {});
  // A piece that shows on the cell without being its piece. The caller gives it back.
  Item& CreateItem(ItemType type, ColorType color);
  void ItemDestroy();

  bool Empty() const { return !m_item && m_listPanel.empty(); }
  bool IsItemExist() const { return m_item; }
  bool IsItemMatch() const { return m_item && m_item->Match; }
  bool IsItemSwitch() const { return m_item && m_item->Switch; }
  bool IsItemDrop() const { return m_item && m_item->Drop; }
  bool IsItemBrust() const { return m_item && m_item->m_Brust; }
  bool IsItemArountBrust() const { return m_item && m_item->ArountBrust; }
  bool IsItemHaveNextItem() const { return m_item && m_item->HaveNextItem; }
  bool Holds(ItemType type) const { return m_item && m_item->m_ItemType == type; }

  // What piece and layers together allow at present.

  bool IsNowItemEmpty() const { return !m_item && IsPanelItemExist(); }
  bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
  bool IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
  bool IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
  bool IsNowItemBrust() const { return IsItemBrust() && IsPanelItemBrust() && !IsItemBrusting; }
  bool IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !IsPanelBrusting; }
  bool IsNowBoardBrust() const { return IsNowItemBrust() || IsNowPanelBrustDestroy(); }
  // The piece may leave the cell now.
  bool IsNowItemDrop() const;
  // Pieces can flow through the cell.
  bool IsCondItemDrop() const;
  bool IsAtRest() const { return !IsItemBrusting && PanelBrustingCount <= 0 && !IsDropAnim; }

  // The layers (board_layers.cpp).

  // Lays the floor tile, and at the grid's edge the masks that hide pieces beyond it.
  void DefaultPanel(const PanelData& data);
  // Puts a layer on top of the stack.
  void GenPanel(const PanelData& data);
  // Belts, warps and the markers for food and bears lie outside the stack.
  static bool IsSpecialPanel(PanelType type);
  void GenSpecialPanel(const PanelData& data);

  void PanelDestroy();
  void PanelDestroy(PanelType type);
  void PanelDestroy(Panel& panel);

  // The lowest such layer of the stack.
  Panel* GetPanel(PanelType type) const;
  template <class T>
  T* GetPanel() const {
    for (Panel* panel : m_listPanel) {
      if (T* wanted = dynamic_cast<T*>(panel)) return wanted;
    }
    return nullptr;
  }
  ConveyerBeltPanel* GetConveyerBeltPanel() const;

  // A marker's local position: on the edge through which the flow leaves the cell.
  Vec3 GetDropPanelPostion(PanelType type, float margin = 0) const;
  static Vec3 GetDropPanelPostion(PanelType type, float x, float y);
  void SetDropRotation(SceneObject& marker) const;

  bool IsPanelItemExist() const { return AllLayers(&Panel::ItemExist); }
  bool IsPanelItemDrop() const { return AllLayers(&Panel::ItemDrop); }
  bool IsPanelItemMatch() const { return AllLayers(&Panel::ItemMatch); }
  bool IsPanelItemSwitch() const { return AllLayers(&Panel::ItemSwitch); }
  bool IsPanelItemBrust() const { return AllLayers(&Panel::ItemBrust); }
  bool IsPanelBrust() const { return AllLayers(&Panel::PanelBrust); }
  bool IsPanelDestory() const { return AllLayers(&Panel::PanelDestroy); }
  bool IsPanelArountBrust() const { return AnyLayer(&Panel::ArountBrust); }
  bool IsPanelTogetherMission() const { return AnyLayer(&Panel::TogetherMission); }
  bool IsPanelCage() const { return AnyLayer(&Panel::IsCage); }
  bool IsPanelFixed() const { return AnyLayer(&Panel::IsFixed); }
  bool IsPanelNeverMission() const { return AnyLayer(&Panel::IsNeverMission); }
  bool IsEmptyPanel() const { return AnyLayer(&Panel::IsHole); }
  // Of the top layer only.
  bool IsNowPanelBrust() const { return !m_listPanel.empty() && m_listPanel.back()->PanelBrust; }
  bool IsPanelBrustDestroy() const { return IsNowPanelBrust() && m_listPanel.back()->PanelDestroy; }

  bool IsJamPanelPossible() const;
  void JamPanelCreate(float delay = 0);
  // Lays the jam that a shot carries, and says whether the shot carries it on.
  bool JamPanelCreateCountinue(bool jam);

  // Bursting (board_burst.cpp, board_mystery.cpp).

  void Brust(BrustOptions options);
  void CombineBrust(ItemType combinetype);
  // Hits one layer at most. `arroundRoot` is the neighbour that burst, or null for this cell.
  void PanelBrust(Board* arroundRoot);
  void AroundBrust();
  // Collects the piece.
  void Take();
  void MysteryChange(ColorType color);

  // The flow of pieces (board_flow.cpp).

  DROP_DIR DropDir() const { return m_PossibleDropDirs[SeleteDropIndex]; }
  bool HasSeveralDropDirs() const { return m_PossibleDropDirs.size() > 1; }
  // The neighbour on the side that feeds the cell now, and those on every side that may.
  Board* Drop() const { return Neighbor(DropDir()); }
  Boards Drops() const;
  Board* RealDrop() const { return IsWarpOutBoard ? m_warpInBoard : Drop(); }
  // The cells on either side of Drop.
  Board* DropLeft() const;
  Board* DropRight() const;
  // The cell that really feeds this one, over holes and through warps; null at a chain's head.
  Board* GetDropBoard() const;
  // Likewise, if all pieces fell straight down.
  Board* GetTopBoard() const;
  // The cells that this one feeds: those that pieces can fall into, and those that the arrows lead
  // on to.
  Boards DropReference() const;
  Boards GravityReference() const;
  bool GravityReferenceItemExist() const;
  // A piece that arrives here falls no further.
  bool CheckLastDrop() const;
  // The unit vector towards the feeder, and one cell's way along the flow.
  Vec3 GetDropVector() const;
  Vec3 GetWarpDropVector(float z) const;

  // Refilling (board_drop.cpp, board_spawn.cpp).

  // Fills this cell and those up its chain. `pb` is the cell that this one feeds, if the pass came
  // from there. The result says whether pieces are flowing through.
  bool GravityDropItemRow(const Board* pb = nullptr) { return RunPass(Pass::Gravity, pb); }
  // The same up the column, whatever the cells' directions.
  bool DropItemRow(const Board* pb = nullptr) { return RunPass(Pass::Column, pb); }
  // Takes over the piece of `drop`, and lets it fall in.
  void ItemDrop(Board& drop, bool side);

  // Matches (board_match.cpp). None of these lists the cell itself.

  Boards FindMatchesAround() const;
  // The run through the cell; empty unless it makes three.
  Boards FindMatchesHorizontal() const { return FindLine(SQR_DIR::LEFT); }
  Boards FindMatchesVertical() const { return FindLine(SQR_DIR::TOP); }
  // The rest of the first square of that colour, leaving out those on the side `exception`.
  Boards FindMatches2X2(ColorType color, SQR_DIR exception = SQR_DIR::NONE) const;
  // Append the runs on both sides, without the cells that are listed already.
  void FindMatches_X_Recursive(ColorType color, Boards& countedItem) const;
  void FindMatches_Y_Recursive(ColorType color, Boards& countedItem) const;
  // Appends the run that starts at the neighbour.
  void FindMatches_Dir_Recursive(ColorType color, Boards& countedItem, SQR_DIR dir) const;
  static bool FindMatches_Color_Check(ColorType color, const Board* board);

  int X = 0;
  int Y = 0;

  // Whoever moves a piece sets this on both cells, and the piece's m_Board.
  Handle<Item> m_item;
  // Bottom first. A jewel tree or a stele is one layer in the stack of every cell it covers.
  std::vector<Panel*> m_listPanel;
  Handle<Panel> m_defaultPanel;

  bool IsMatchingCheck = false;  // The next match check looks at the cell.
  bool IsMatchBrust = false;     // It is part of a match that is about to burst.
  bool IsItemBrusting = false;   // Its piece is bursting, or something has claimed it.
  bool IsPanelBrusting = false;  // It takes no further layer hit at present.
  int PanelBrustingCount = 0;    // Layer hits that are still running.
  bool IsDropAnim = false;       // A piece is falling in.
  // What the cell makes when its piece's burst completes.
  ItemType m_NextItemType = ItemType::None;

  bool IsCreatorEmpty = false;
  bool IsWarpInBoard = false;
  bool IsWarpOutBoard = false;
  bool IsConveyerBeltBoard = false;
  bool IsCakeBoard = false;
  bool IsJamBoard = false;
  bool IsRingBoard = false;
  bool IsSteleHide = false;

  // An exit's entrance and an entrance's exit; null for a warp with no partner.
  Board* m_warpInBoard = nullptr;
  Board* m_warpOutBoard = nullptr;
  // The piece that a belt cell holds while the belt turns.
  Handle<Item> CoveyerItem;

  // The stage marks the cell as one where the refill starts.
  bool IsListDrop = false;
  std::vector<DROP_DIR> m_PossibleDropDirs{DROP_DIR::U};
  int SeleteDropIndex = 0;
  GravityDisplayer* m_GravityDisplayer = nullptr;

 private:
  enum class Pass { Gravity, Column };

  void OnCreate() override;

  template <class Test>
  bool AllLayers(Test test) const {
    for (const Panel* panel : m_listPanel) {
      if (!std::invoke(test, panel)) return false;
    }
    return true;
  }
  template <class Test>
  bool AnyLayer(Test test) const {
    return !AllLayers(std::not_fn(test));
  }

  void ResetFlags();
  Boards GetRectangle(Vec2i min, Vec2i max, bool onlyboundary) const;
  bool IsHeldBack() const;

  Panel& PlacePanel(const PanelData& data, Vec3 localPosition);
  Panel& PlaceMarker(const PanelData& data);
  Panel* FindSharedPanel(const PanelData& data) const;
  void NotePanel(Panel& panel);
  void MaskPanel(Handle<SceneObject>& mask, Vec2 offset);
  Routine Co_JamPanelCreate(float delay);

  Routine Co_Brust(BrustOptions options);
  void BeginItemBrust();
  void EndItemBrust(bool comboscore, bool hitsPanel);
  Routine Co_ItemBrustComplete();
  void MakeNextItem(ColorType color);
  Panel* FindPanelToHit(const Board* arroundRoot) const;
  Routine Co_PanelBrustComplete(Handle<Panel> panel);
  Routine Co_TakeComplete();
  void ShowSore_Init(ColorType color);
  Routine Co_ShowScore(ColorType color);

  bool IsFedBy(const Board& feeder) const;
  bool CheckLastDrop(int warpsLeft) const;
  bool RunPass(Pass pass, const Board* pb);
  bool Refill(Pass pass);
  bool RefillFromSide(Pass pass);
  void ChangeDropDir();
  Board* SideDrop();
  bool CanSlideIn(const Board* side) const;
  bool IsCheckDropLine(const Board& side) const;
  void ItemDropAnim(bool create, bool side);

  bool TopSpawnItem();
  bool CreatorSpawnItem(Board& top);
  bool CreatorSpawnItem_Side(const Board* side);
  void SpawnFirstDue(std::initializer_list<ItemType> kinds, bool istop);
  void WarpOutItemCreate(const Board& top);
  void WarpInItemDestroy(Board& top);

  Boards FindRun(ColorType color, SQR_DIR side) const;
  Boards FindLine(SQR_DIR side) const;

  const Template* m_maskTemplate = nullptr;
  Handle<SceneObject> m_maskX;
  Handle<SceneObject> m_maskY;
  Handle<Panel> m_warpInPanel;
  Handle<Panel> m_warpOutPanel;

  // The diagonal that the cell tries first when nothing comes from straight above.
  SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
  // The refill is passing through; meeting such a cell again means that the flow runs in a circle.
  bool m_isRefilling = false;

  // A piece's burst and the layer hit that follows it show as one score, once both have added
  // theirs.
  bool m_ScoreShowing = false;
  int m_BrustScore = 0;
  bool m_ItemScoreDelay = false;
  bool m_PanelScoreDelay = false;
};
