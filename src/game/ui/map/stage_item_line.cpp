/*
 * Gives the row's buttons their stages by position, but finds them again by the stage number they
 * hold.
 */
#include "game/ui/map/stage_item_line.h"

#include "engine/scene/scene_fields.h"
#include "game/ui/map/stage_item.h"

void StageItemLine::Describe(Fields& field) {
  field("Items", Items);
}

void StageItemLine::Fill(const std::vector<StageData>& stages) {
  for (size_t i = 0; i < Items.size(); ++i)
    Items[i]->Init(i < stages.size() ? &stages[i] : nullptr);
}

StageItem* StageItemLine::Find(int stageNum) const {
  for (const Handle<StageItem>& item : Items) {
    // Hidden buttons hold no data and are passed over.
    if (item->Data() && item->Data()->stageNum == stageNum) return item.Get();
  }
  return nullptr;
}
