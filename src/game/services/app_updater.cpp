#include "game/services/app_updater.h"

#include "engine/host.h"
#include "engine/scene/clock.h"
#include "engine/services/app_store.h"

// A store that does not answer must not keep the player on the title screen. Once an update has
// started, though, it is all the player sees until it ends, so that wait has no limit.
Routine AppUpdater::CheckForUpdate() {
  constexpr float kAnswerPatienceSeconds = 5;

  AppStore& store = TheEngine().GetHost().GetServices().store;
  store.RequestUpdateInfo();
  for (int waited = 0; store.UpdateInfoStatus() == StoreRequestStatus::Pending; ++waited) {
    if (waited == Clock::TicksFor(kAnswerPatienceSeconds)) co_return;
    co_await NextFrame();
  }
  if (store.UpdateInfoStatus() != StoreRequestStatus::Succeeded) co_return;
  const UpdateInfo info = store.GetUpdateInfo();
  if (info.availability != UpdateAvailability::Available) co_return;

  store.StartImmediateUpdate(info);
  const auto hasEnded = [&store] {
    const UpdateStatus status = store.GetUpdateStatus();
    return status == UpdateStatus::Done || status == UpdateStatus::Failed ||
           status == UpdateStatus::Undetermined;
  };
  while (!hasEnded()) co_await NextFrame();
}
