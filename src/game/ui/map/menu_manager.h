// The map's corner menu: a play button for the next stage, an exit button, and a fan of entries
// (games service, shop, options, music and effect switches) that slides out of the menu button and
// back. The two switches change and save the sound options themselves.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/ui/windows/window_ids.h"

class Text;

class MenuManager : public Component {
 public:
  void StartBtn();
  void OnExitClick();
  // Opens the fan when it is shut, and shuts it when it is open.
  void moveToOption();
  void moveToGameCenter();
  void moveToShop();
  void OpenOptionPopup();
  void BGSoundSetting();
  void EffectSoundSetting();

  void OpenOptionMenu(bool bOpen);
  // Shows each switch's mark for whether its sound is on.
  void optionchk();

  bool IsOpen() const { return isOpen; }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnStart() override { optionchk(); }
  void OnEnable() override;

  void OpenAndShut(WindowIds id);
  void ShowMarks(size_t index, bool isOn);

  // Active while the fan is open or shutting.
  Handle<SceneObject> m_Option;
  // From the one nearest the menu button outward.
  std::vector<Handle<SceneObject>> m_OptionObjs;
  // Music first, then effects.
  std::vector<Handle<SceneObject>> m_OptionCoverObjs;
  std::vector<Handle<SceneObject>> m_OptionCoverObjs2;
  bool isOpen = false;
  // The play button's label, which names the next stage.
  Handle<Text> m_playLabel;
};
