/*
 * Asks the store for a review flow and, only if that succeeds, launches it, checking once a frame
 * in both waits; a failed request ends the routine quietly.
 */
#include "game/services/app_review_manager.h"

#include "engine/host.h"
#include "engine/services/app_store.h"

Routine AppReviewManager::LaunchReviewFlow() {
  AppStore& store = TheEngine().GetHost().GetServices().store;
  store.RequestReviewFlow();
  while (store.ReviewFlowStatus() == StoreRequestStatus::Pending) co_await NextFrame();
  if (store.ReviewFlowStatus() != StoreRequestStatus::Succeeded) co_return;

  store.LaunchReviewFlow();
  while (store.LaunchStatus() == StoreRequestStatus::Pending) co_await NextFrame();
}
