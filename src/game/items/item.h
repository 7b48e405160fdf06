// The base of every piece: its flags and looks, what it does when it bursts, and the touch that
// swaps it. Pieces are pooled, so Init sets up everything that play may have changed.
#pragma once

#include <bitset>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/match_define.h"
#include "game/data/item_types.h"
#include "game/items/item_drop.h"

class Board;
class SpriteRenderer;
struct Sprite;

class Item : public Component, public PointerListener {
 public:
  // With the piece, on every press that the board accepts.
  static inline Signal<Item&> OnClickItem;

  // The piece that the player moved last, and the one it was moved onto.
  static inline Handle<Item> Swap_A;
  static inline Handle<Item> Swap_B;
  // The present press has become a drag.
  static inline bool SwitchingTouch = false;

  static void ResetTouch();

  virtual void Init(Board& board, ItemType type, ColorType color);
  // Takes over the state of the piece, of the same kind, that this one replaces in another cell.
  virtual void Copy(const Item& /*item*/) {}
  // Gives the piece back to the pool. Its cell forgets it by itself.
  virtual void Destroy();
  // Hides the piece now, and destroys it after so many seconds.
  void ReStore(float time);

  // Each of these three calls Complete exactly once, when the cell may go on.
  virtual void Brust(Action Complete) { Complete(); }
  virtual void CombineBrust(ItemType combinetype, Action Complete);
  virtual void Take(Action Complete) { Complete(); }

  // Whether a swap with that kind is a combination, and one that this piece handles.
  virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
  virtual int GetDestoryScore(bool /*combo*/) { return DestoryScore; }
  // Reports the piece to the missions, once in its life at most.
  void MissionApply();
  bool IsSpecialItem() const;

  // Sets the time that the burst takes, and whether it scores, sounds and shows.
  void SetDestroyTime(float DestoryTime, bool bBust);
  void SetBrustSound(bool snd) { m_BrustSound = snd; }

  virtual void SetColor(ColorType color);
  void SetColorRandom();
  void SetColorRandomOther() { SetColor(GetRandomOtherColor()); }
  // The same colour when the stage has no other to give.
  ColorType GetRandomOtherColor() const;

  virtual void SetSprite(int index);
  virtual void ResetSprite();
  void SetVisible(bool visible);
  virtual void PlayEffect() {}
  // A dark copy for the caller to move along beneath a flight; null when shadows are off.
  virtual Item* CreateShadow();
  virtual void DestoryShadow();

  void ResetPosition();
  void ResetTransform();
  // Claims the piece's cell, so that nothing else touches it.
  void Lock(bool bDropAnim) { SetLocked(true, bDropAnim); }
  void Unlock(bool bDropAnim) { SetLocked(false, bDropAnim); }
  bool CheackNeighbor(const Item& _item) const;

  // A piece that goes back to the pool on the way never arrives.
  void DropAnim(const Fall& fall, Action onComplete);
  // Lets a piece that was held back for going round in a circle move again.
  void ForgetWay();
  // The landing.
  void ListDropAnim(DROP_DIR drop_Dir);
  void ClearDropAnim() { m_DropMovingSeq.Kill(); }

  void Describe(Fields& field) override;

  // Rises each time the pool lends the piece out, so that whoever keeps it across frames can tell
  // that it has since been taken back, even when it has been lent out again as another piece.
  int Lending() const { return m_Lending; }

  // From the template.
  std::vector<const Sprite*> List_KindSprite;
  int CreateScore = 0;
  int DestoryScore = 0;
  bool Match = true;
  bool Switch = true;
  bool Drop = true;
  bool m_Brust = true;
  bool ArountBrust = false;   // A burst next to it breaks it, and its own breaks no neighbour.
  bool HaveNextItem = false;  // It turns into another piece when it bursts.

  SpriteRenderer* m_SpriteRender = nullptr;
  Board* m_Board = nullptr;
  ItemType m_ItemType = ItemType::None;
  ColorType m_Color = ColorType::None;
  // The partner of the combination that the piece has fired.
  ItemType m_Conbinetype = ItemType::None;
  ItemDrop m_ItemDrop;
  // The way that the piece has come since the board last settled.
  int m_WarpPassCount = 0;
  std::bitset<MatchDefine::CellCount> m_LeftCells;

  // What the next burst does, and how long it takes.
  bool m_BrustEffect = true;
  bool m_BrustScore = true;
  bool m_BrustArround = true;
  bool m_BrustSound = true;
  float m_ItemDestoryTime = 0;

 protected:
  // Says what the piece counts as, through MissionManager::MissionApply.
  virtual void ReportToMissions() {}
  // A burst that lets the cell go on at once, and ends a frame later.
  static Routine Co_GoOnAtOnce(Action Complete);
  // How dark a shadow's pictures are: black at this opacity.
  static constexpr float kShadowAlpha = 0.4f;

  void OnCreate() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void SetLocked(bool isLocked, bool bDropAnim);
  void Nudge(DROP_DIR drop_Dir);

  // The pressed piece, while it waits for a drag.
  static inline Handle<Item> touch_A;

  // The part that the landing nudges.
  Handle<SceneObject> m_Actor;
  Tween m_DropMovingSeq;
  bool m_MissionApplied = false;
  int m_Lending = 0;
};

// A piece as it was when it was picked: reads null once it has gone back to the pool, whatever it
// has become since.
class LentItem {
 public:
  explicit LentItem(Item* piece) : m_piece(piece), m_lending(piece ? piece->Lending() : 0) {}

  Item* Get() const;

 private:
  Handle<Item> m_piece;
  int m_lending;
};

// A kind whose number on the board the rules need. Copies made for a show count while they last.
template <class Kind>
class CountedItem : public Item {
 public:
  static inline int m_Count = 0;

 protected:
  void OnEnable() override { ++m_Count; }
  void OnDisable() override { --m_Count; }
};
