// The stage screen: the display around the board.
#pragma once

#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/data/stage.h"
#include "game/ui/ui_base.h"

class Board;
class Template;

class UI_ThreeMatch : public UI_Base {
 public:
  static inline Handle<UI_ThreeMatch> Instance;

  UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch) {}

  void UI_Init() {}
  void CashItemUpdate(int /*index*/) {}
  void CashItemUse(Board& /*board*/) {}
  void SetAdBtn(bool /*bActive*/) {}

  void MoveCountSetting(int /*cnt*/) {}
  void MoveWarning() {}
  Routine MovePlusAni(int /*count*/) { co_return; }

  void ScoreUIInit() {}
  void ScoreUpdate(int /*score*/) {}
  void ScoreText(int /*Score*/, Vec3 /*pos*/, ColorType /*type*/) {}
  bool SetComboText(int /*combo*/) { return false; }

  void SetShuffling() {}
  void SetBonusTime() {}
  Routine StageClearEvent() { co_return; }

  void MissionInit(const std::vector<MissionInfo>& /*listInfo*/) {}
  void MissionUpdate(int /*index*/, const MissionInfo& /*info*/) {}
  Routine GetMissionItemAnim(const SceneObject& /*target*/, int /*index*/, MissionKind /*kind*/,
                             int /*sequence*/, bool /*scale*/, Action action) {
    action();
    co_return;
  }
  Routine GetMissionItemAnim_Stele(const SceneObject& target, int index, int sequence,
                                   SteleType /*steletype*/, Action action) {
    return GetMissionItemAnim(target, index, MissionKind::Stele, sequence, true, std::move(action));
  }

  void Describe(Fields& field) override {
    field("m_MatchPause", m_MatchPause);
    field("m_topPoint", m_topPoint);
    field("m_bottomPoint", m_bottomPoint);
    field("m_objPanel", m_objPanel);
    field("m_stageText", m_stageText);
  }

  // Shown while a tap would skip the bonus show.
  Handle<SceneObject> m_MatchPause;
  // The board is centred between these.
  Handle<SceneObject> m_topPoint;
  Handle<SceneObject> m_bottomPoint;
  // The parent of everything pooled that the display shows.
  Handle<SceneObject> m_objPanel;
  Handle<Text> m_stageText;
  // Of each booster, in this stage.
  std::array<int, 3> m_cashUseCnt{};

  const Template* PF_MissionItem = nullptr;
  const Template* PF_ScoreText = nullptr;

 private:
  void OnCreate() override { Instance = this; }
};
