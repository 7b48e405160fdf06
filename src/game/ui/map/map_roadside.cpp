/*
 * Turns a stage number into the look of one row: the road's side, its cut at either end of the
 * map, the welcome and the prop. OnCreate must come before Lay, because ClipRoad works from the
 * full size kept there and not from the size it set last.
 */
#include "game/ui/map/map_roadside.h"

#include <cmath>
#include <numeric>

#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/map/stage_item_manager.h"

namespace {

// Steps through the props so that neighbours differ, as long as it has no factor in common with
// their count.
constexpr int kPropStride = 3;
// One stage in this many has open meadow across the road.
constexpr int kBareEvery = 5;

}  // namespace

void MapRoadside::Describe(Fields& field) {
  field("m_road", m_road);
  field("m_button", m_button);
  field("m_roadClip", m_roadClip);
  field("m_welcome", m_welcome);
  field("m_props", m_props);
  field("m_bend", m_bend);
  field("m_propDistance", m_propDistance);
  field.Require(m_road && m_roadClip && m_button, "a stretch of road needs its road and button");
}

void MapRoadside::OnCreate() {
  m_clipSize = m_roadClip->Size();
}

void MapRoadside::Lay(int stage) {
  const float side = Side(stage);
  const Vec3 roadScale = m_road->LocalScale();
  // Dropping the old sign lets a row be laid again without flipping from its last side.
  m_road->SetLocalScale({side * std::abs(roadScale.x), roadScale.y, roadScale.z});
  const Vec3 button = m_button->LocalPosition();
  m_button->SetLocalPosition({side * m_bend, button.y, button.z});
  ClipRoad(stage);
  if (m_welcome) m_welcome->SetActive(stage == 1);

  const int count = static_cast<int>(m_props.size());
  const bool isBare = count == 0 || stage % kBareEvery == 0;
  const int stride = count > 0 && std::gcd(kPropStride, count) == 1 ? kPropStride : 1;
  // With five props, stage 7 shows 21 % 5 = 1 and stage 8 shows 4; -1 matches none.
  const int shown = isBare ? -1 : (stage * stride) % count;
  for (int i = 0; i < count; ++i) {
    SceneObject& prop = *m_props[i];
    if (i == shown) {
      const Vec3 place = prop.LocalPosition();
      prop.SetLocalPosition({-side * m_propDistance, place.y, place.z});
    }
    prop.SetActive(i == shown);
  }
}

void MapRoadside::ClipRoad(int stage) {
  const bool isFirst = stage == 1;
  const bool isLast = stage == StageItemManager::Instance->LastStage;
  const Vec2 whole = m_clipSize;
  const float half = whole.y / 2;
  // At a height of 200 the first stage keeps the upper half, centred at 50, and the road shifts by
  // -50 to stay put.
  const float middle = isFirst == isLast ? 0 : (isFirst ? half / 2 : -half / 2);
  m_roadClip->SetSize({whole.x, isFirst == isLast ? whole.y : half});
  m_roadClip->SetAnchoredPosition({0, middle});
  m_road->SetLocalPosition({0, -middle, 0});
}
