/*
 * Polls the banner's height on every update, but moves the panel only when that height has
 * changed. The panel's own place is its local origin, to which it returns without a banner.
 */
#include "game/ui/widgets/ads_medium_hight_controller.h"

#include "engine/scene/scene_fields.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/services/ad_manager.h"

namespace {

// Half the height of the reference screen, whose foot the banner stands on.
constexpr float kHalfScreen = 568;

bool IsAdFree() {
  return GameManager::Instance && GameManager::Instance->m_GameData->IsAdFree();
}

}  // namespace

void AdsMediumHightController::Describe(Fields& field) {
  field("heightHalf", heightHalf);
  field("offset", offset);
}

void AdsMediumHightController::OnEnable() {
  if (IsAdFree()) Object().SetLocalPosition({});
}

void AdsMediumHightController::OnUpdate() {
  const float height = AdManager::Instance ? AdManager::Instance->Banner_Medium_Height() : 0;
  if (height == defult) return;
  defult = height;
  if (height <= 0) {
    Object().SetLocalPosition({});
    return;
  }
  // A banner of 250 with heightHalf 100 and offset 10 gives 250 - 568 + 100 + 10 = -208.
  const float y = height - kHalfScreen + heightHalf + offset;
  Object().SetLocalPosition(y < -kHalfScreen || IsAdFree() ? Vec3(0) : Vec3(0, y, 0));
}
