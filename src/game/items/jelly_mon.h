// A monster that eats the pieces it is matched with, and when full jumps where the player says. The
// player taps a full monster to choose it and a cell to send it there; it lands with a blast, and a
// new, hungry monster takes the cell. It never bursts: it leaves the board only by its jump.
#pragma once

#include "engine/scene/routine.h"
#include "game/items/item.h"

class ParticleSystem;
class Skeleton;

class JellyMon : public Item {
 public:
  // The full monster that the player has chosen.
  static inline Handle<JellyMon> m_BrustJellyMon;
  // A monster is in the air.
  static inline bool JellyMon_Fly = false;

  // What a stage start leaves behind it.
  static void ClearShared();
  // Sends the chosen monster onto the cell, unless the tap was no tap or the cell cannot take it.
  static void JellyMonDrop(Board& bd);

  bool IsFull() const { return m_EatCnt >= m_MaxEatCnt; }
  int EatCnt() const { return m_EatCnt; }
  // One more piece eaten, without limit.
  void EatCount() { ++m_EatCnt; }

  void Init(Board& board, ItemType type, ColorType color) override;
  void Copy(const Item& item) override;
  void Brust(Action Complete) override;
  void SetSprite(int index) override;
  void ResetSprite() override;
  Item* CreateShadow() override;

  void PlayIdle();
  void SetFullSprite();
  void FullCheck();
  // The bite, when the monster eats.
  void Animation_Play();
  void Animation_Stop();
  void Animation_Fly();

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  // A tap on a full monster chooses it, and a second tap lets it go.
  void OnPointerUp(const PointerEvent& event) override;

  Routine Co_Idle();
  void RestartIdle();
  void StopIdle();
  void Select();
  void Deselect();
  void Jump(Board& target);
  void Land(Board& target, ColorType color);
  void SetEffects(bool shown);

  int m_EatCnt = 0;
  // From the template.
  int m_MaxEatCnt = 11;
  Handle<Skeleton> m_animation;
  // These may be left out.
  Handle<Skeleton> m_shadow;
  Handle<ParticleSystem> TouchEffect;
  Handle<SceneObject> TutorialEffect;
  // Turned to face the way that the monster jumps.
  Handle<SceneObject> m_actor;

  bool IsIdle = false;
  bool ani_play = false;
  bool ani_fly = false;
  RoutineHandle m_idle;
};
