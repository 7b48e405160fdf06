// The store for a machine without one. A newer version is announced by a file that the host names
// (update.json in the data folder, {"version": "1.2.0"}); there is none by default. Nothing can be
// installed here, so a started update ends at once. The review prompt is the host's to show.
//
// Tests make the store fail, stall or refuse through its script.
#pragma once

#include <functional>

#include "engine/services/app_store.h"

class LocalStore : public AppStore {
 public:
  // How a request is answered.
  enum class Answer { Normally, Fails, Stalls };

  void Tick();

  void RequestUpdateInfo() override;
  StoreRequestStatus UpdateInfoStatus() const override { return m_updateInfoStatus; }
  UpdateInfo GetUpdateInfo() const override { return m_updateInfo; }
  void StartImmediateUpdate(const UpdateInfo& info) override;
  UpdateStatus GetUpdateStatus() const override { return m_updateStatus; }

  void RequestReviewFlow() override;
  StoreRequestStatus ReviewFlowStatus() const override { return m_reviewFlowStatus; }
  void LaunchReviewFlow() override;
  StoreRequestStatus LaunchStatus() const override { return m_launchStatus; }

  std::string updateFile;
  // Shows the prompt; without one it only counts.
  std::function<void()> showReviewPrompt;
  int reviewPromptsShown = 0;

  // The script.
  Answer updateInfoAnswer = Answer::Normally;
  Answer reviewAnswer = Answer::Normally;
  // Where a started update ends; Installing stays there until EndUpdate.
  UpdateStatus updateOutcome = UpdateStatus::Done;
  void EndUpdate(UpdateStatus status) { m_updateStatus = status; }

 private:
  void AnswerUpdateInfo();
  void AnswerReviewFlow();
  void AnswerLaunch();

  bool m_isUpdateInfoAsked = false;
  bool m_isUpdateStarted = false;
  bool m_isReviewFlowAsked = false;
  bool m_isLaunchAsked = false;
  StoreRequestStatus m_updateInfoStatus = StoreRequestStatus::Failed;
  UpdateInfo m_updateInfo;
  UpdateStatus m_updateStatus = UpdateStatus::Undetermined;
  StoreRequestStatus m_reviewFlowStatus = StoreRequestStatus::Failed;
  StoreRequestStatus m_launchStatus = StoreRequestStatus::Failed;
};
