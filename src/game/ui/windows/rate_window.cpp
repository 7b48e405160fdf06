/*
 * Fills the three labels and records that the player has answered. The rate button and the exit,
 * which the back key shares, set the same saved flag before they close the window, so it tells
 * that the question was answered but not how.
 */
#include "game/ui/windows/rate_window.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/services/app_review_manager.h"

namespace {

constexpr int kTitleText = 5;
constexpr int kInfoText = 6;
constexpr int kRateText = 7;

}  // namespace

void RateWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_info", m_info);
  field("m_btnTxt", m_btnTxt);
  field.Require(m_title && m_info && m_btnTxt, "the window needs its labels");
}

void RateWindow::Offer(Handlers& handler) {
  handler("moveToRate", [this] { moveToRate(); });
  handler("ExitClick", [this] { ExitClick(); });
}

void RateWindow::OnInit() {
  m_title->SetText(LocalText(kTitleText));
  m_info->SetText(LocalText(kInfoText));
  m_btnTxt->SetText(LocalText(kRateText));
}

void RateWindow::RecordAnswer() {
  GameData& save = *GameManager::Instance->m_GameData;
  // Saved before the review is requested, so the answer does not depend on how the review goes or
  // on whether it finishes.
  save.gameOption.RateRecodeChk = true;
  save.SaveData();
}

// The review belongs to the review manager: a routine of this window would end with it.
void RateWindow::moveToRate() {
  RecordAnswer();
  AppReviewManager::Instance().RequestReview();
  Close();
}

void RateWindow::ExitClick() {
  RecordAnswer();
  Close();
}
