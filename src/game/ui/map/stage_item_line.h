// A row of stage buttons, filled from a list of stages and searched by stage number.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/ui/map/stage_item_manager.h"

class StageItem;

class StageItemLine : public Component {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  // The row's buttons take the stages in order; those beyond the list are hidden.
  void Fill(const std::vector<StageData>& stages);
  // Null when no button of the row shows that stage.
  StageItem* Find(int stageNum) const;

  void Describe(Fields& field) override;

 private:
  std::vector<Handle<StageItem>> Items;
};
