/*
 * Plays an app store whose answers come from a script. Each request sets a flag and a Pending
 * status, and a later Tick settles it; a stalled request keeps its flag and is tried again on
 * every tick. A review takes two rounds: the flow has to be requested and to succeed before it can
 * be launched.
 */
#include "host/services/local_store.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/io/data_error.h"
#include "engine/io/fields.h"
#include "engine/io/files.h"

namespace {

// One made without a file has an empty version, which AnswerUpdateInfo takes for no update.
struct UpdateFile {
  void Describe(Fields& field) { field("version", version); }

  std::string version;
};

// Tells whether `answer` lets the request end now, and whether it has failed.
bool Ends(LocalStore::Answer answer, StoreRequestStatus& status) {
  // The status stays Pending and the caller keeps its flag, so the request ends once the script
  // stops stalling.
  if (answer == LocalStore::Answer::Stalls) return false;
  status = answer == LocalStore::Answer::Fails ? StoreRequestStatus::Failed
                                               : StoreRequestStatus::Succeeded;
  return true;
}

}  // namespace

void LocalStore::Tick() {
  if (m_isUpdateInfoAsked) AnswerUpdateInfo();
  // The flag is lowered as it is read, so the outcome is set once and a status given later by
  // EndUpdate is not overwritten.
  if (std::exchange(m_isUpdateStarted, false)) m_updateStatus = updateOutcome;
  if (m_isReviewFlowAsked) AnswerReviewFlow();
  if (m_isLaunchAsked) AnswerLaunch();
}

void LocalStore::RequestUpdateInfo() {
  m_isUpdateInfoAsked = true;
  m_updateInfoStatus = StoreRequestStatus::Pending;
  // Drops what an earlier request found, so that it cannot be read as the answer to this one.
  m_updateInfo = {};
}

void LocalStore::AnswerUpdateInfo() {
  if (!Ends(updateInfoAnswer, m_updateInfoStatus)) return;
  m_isUpdateInfoAsked = false;
  if (m_updateInfoStatus == StoreRequestStatus::Failed) return;
  try {
    // Without a path, or without a text from ReadFile, the request still succeeds and reports that
    // no update is available.
    const auto text = updateFile.empty() ? std::nullopt : ReadFile(updateFile);
    const auto file = text ? FromJson<UpdateFile>(*text, updateFile) : UpdateFile();
    m_updateInfo.version = file.version;
    m_updateInfo.availability =
        file.version.empty() ? UpdateAvailability::NotAvailable : UpdateAvailability::Available;
  } catch (const DataError& error) {
    Log::Warning(error.what());
    // Ends has already set Succeeded, so a damaged file must turn it back.
    m_updateInfoStatus = StoreRequestStatus::Failed;
  }
}

void LocalStore::StartImmediateUpdate(const UpdateInfo& info) {
  Log::Info(fmt::format("version {} is out: install it to play it", info.version));
  m_isUpdateStarted = true;
  m_updateStatus = UpdateStatus::Pending;
}

void LocalStore::RequestReviewFlow() {
  m_isReviewFlowAsked = true;
  m_reviewFlowStatus = StoreRequestStatus::Pending;
}

void LocalStore::AnswerReviewFlow() {
  if (Ends(reviewAnswer, m_reviewFlowStatus)) m_isReviewFlowAsked = false;
}

void LocalStore::LaunchReviewFlow() {
  // Without a flow that has succeeded, the launch fails at once instead of on the next tick.
  const bool isReady = m_reviewFlowStatus == StoreRequestStatus::Succeeded;
  m_isLaunchAsked = isReady;
  m_launchStatus = isReady ? StoreRequestStatus::Pending : StoreRequestStatus::Failed;
  m_reviewFlowStatus = StoreRequestStatus::Failed;  // A flow is launched once.
}

void LocalStore::AnswerLaunch() {
  m_isLaunchAsked = false;
  ++reviewPromptsShown;
  if (showReviewPrompt) showReviewPrompt();
  m_launchStatus = StoreRequestStatus::Succeeded;
}
