// The gift box that, on some stages from the 23rd on, glides once across the stage screen while
// the player is idle on the board. Tapping it opens the reward window with a few coins, and a prize
// of the free-box table for watching an ad.
//
// Whether and when it comes never changes the board, so it draws from the effect generator and
// leaves the board's draws as they were.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/data/table_rows.h"

class ParticleSystem;

class RewardBox : public Component {
 public:
  static inline Handle<RewardBox> Instance;

  // Arms the box for a new stage.
  void Init();
  void ReStart() { Init(); }
  void OnRewardBoxClick();
  void Close();
  void ResetTime();

  // Starts a flight now. Only the first weight column is drawn from in play.
  void PlayRewardBox(bool isMoveChoose);
  // The prize for the ad, drawn by weight; none when the table is empty.
  static std::optional<FreeBox> ChooseCurrentReward(bool isMoveChoose);

  bool IsFlying() const { return isPaly; }
  bool IsAvailable() const { return Count < MaxCount; }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override { Init(); }
  void OnUpdate() override;
  bool MayStart() const;
  void StopShine();

  Handle<SceneObject> m_RewardBoxObj;
  Handle<SceneObject> m_ShaftObj;
  Handle<ParticleSystem> Shine1;
  Handle<ParticleSystem> Shine2;
  int m_StartDelayTiemMin = 30;
  int m_StartDelayTiemMax = 120;
  int m_StartDelayTiem = 30;
  int m_ExtensionDelayTiem = 3;
  int Percentage = 7;
  int VisibleTime = 7;
  int MaxCount = 1;

  float m_Time = 0;
  bool isPaly = false;
  int Count = 0;
  std::optional<FreeBox> m_CurrentReward;
  Tween m_Sequence;
};
