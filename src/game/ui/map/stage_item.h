// One stage's button on the map. It reads at once as cleared (with its best stars), as the next
// stage to clear, or as locked; only the first two start their stage.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/map/stage_item_manager.h"

class Text;

class StageItem : public Component {
 public:
  // Hides the button when there is no data.
  void Init(const StageData* data);
  // Shows the best stars one by one. Stage buttons take no taps meanwhile.
  void StarDisplay();
  void OnStageStartButtonClick();

  const std::optional<StageData>& Data() const { return stageData; }

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnStart() override { Init(stageData ? &*stageData : nullptr); }
  // A reveal that is cut short must not leave the map's buttons dead.
  void OnDisable() override;

  Routine IStarDisplay();
  void ShowStars(int count);

  std::optional<StageData> stageData;
  // A holder is the empty star, and may hold the earned one as its first child.
  std::vector<Handle<SceneObject>> m_Stars;
  Handle<SceneObject> m_StarObj;
  Handle<SceneObject> m_Back;
  Handle<SceneObject> m_Cover;
  Handle<SceneObject> m_Select;
  Handle<Text> m_StageNum;
  bool m_isRevealing = false;
};
