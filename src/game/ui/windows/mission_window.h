// Opens with every stage and shows its goals. It closes by itself after a while, or at a tap, and
// play begins when its closing clip has ended: with three more moves when the player has watched
// its advertisement to the end.
#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "game/ui/windows/base_window.h"

class Image;
class Text;
struct Stage;

class MissionWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  // Right after the opening. Shows the goals that the stage keeps, as far as there are slots.
  void MissioninfoSetting(const Stage& stage);

  void Click_MissionPop() { Close(); }
  void BackButtonClick() override { Close(); }
  void AdView();
  // The end of the closing clip.
  void Mission_Pop();

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnEnable() override;
  Routine co_Click_MissionPop();

  Handle<Text> m_title;
  Handle<Text> m_missionTxt;
  // Each an image, with its count in a Text below it.
  std::vector<Handle<Image>> m_mission;
  Handle<SceneObject> m_adObject;
  bool m_isReward = false;
  RoutineHandle m_autoClose;
};
