/*
 * Works out what playing on costs from the stage and the count of fails, shows the matching
 * button, and carries out the answer. SetUI stores the offer; Click_Continue goes through the same
 * stage and count again to choose between free, advertisement and coins, so a change to the rules
 * belongs in both. Each way to a continue ends in GrantContinue, which hands the stored type to
 * MissionManager.
 */
#include "game/ui/windows/game_continue_window.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/core/match_define.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/numbers.h"

namespace {

constexpr int kMovesText = 44;
constexpr int kEndText = 45;
constexpr int kTimeBombText = 47;
constexpr int kContinueText = 38;
constexpr int kFreeText = 46;
constexpr std::string_view kAdPlacement = "Continue";
constexpr std::string_view kGoldUse = "Continu";
// The price rows of the first, the second and every later continue.
constexpr int kFirstPriceRow = 1;
constexpr int kLastPriceRow = 3;

int StageIndex() {
  return MatchManager::Instance->m_StageIndex;
}

}  // namespace

void GameContinueWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_infoTxt", m_infoTxt);
  field("m_Endgame", m_Endgame);
  field("m_keepPlay", m_keepPlay);
  field("m_continueList", m_continueList);
  field("m_continuGold", m_continuGold);
  field("m_continueGoldLabel", m_continueGoldLabel);
  field("m_freeContinue", m_freeContinue);
  field("m_freeAdIcon", m_freeAdIcon);
  field("m_nowgold", m_nowgold);
  field.Require(m_title && m_infoTxt && m_Endgame && m_keepPlay && m_continueGoldLabel && m_nowgold,
                "the window needs its labels");
  field.Require(m_continuGold && m_freeContinue, "the window needs both continue buttons");
  field.Require(m_continueList.size() == 6,
                "the window needs a display for each of the six offers");
}

void GameContinueWindow::Offer(Handlers& handler) {
  handler("Click_Continue", [this] { Click_Continue(); });
  handler("Click_EndGame", [this] { Click_EndGame(); });
  handler("SpecialiconClick", [this] { SpecialiconClick(); });
}

void GameContinueWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  // Cleared here and not in OnInit, which also runs for a window that is open already and would
  // then allow a second answer.
  m_isAnswered = false;
}

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt) {
  m_continueType = continueType;
  m_failCnt = failCnt;
  // Has to come before the price label is written, which shows the m_continueGold worked out here.
  NeedGold();

  m_title->SetText(StageTitle(MatchManager::Instance->m_StageIndex));
  m_continueGoldLabel->SetText(FormatGrouped(m_continueGold));
  m_nowgold->SetText(PlayerAssetManager::Instance().GetCoinSting());
  m_Endgame->SetText(LocalText(kEndText));
  m_keepPlay->SetText(LocalText(kContinueText));

  // An offer's number is its place in the list, so the layout must keep the order of
  // GameContinueType.
  for (size_t type = 0; type < m_continueList.size(); ++type) {
    m_continueList[type]->SetActive(type == static_cast<size_t>(continueType));
  }

  // Free stages show the price button, reading "FREE"; the first offer of a later stage the
  // free-continue button, for an advertisement or for nothing; every further one a price.
  const bool isPriced = IsFree() || m_failCnt > 1;
  if (IsFree()) m_continueGoldLabel->SetText(LocalText(kFreeText));
  m_continuGold->SetActive(isPriced);
  m_freeContinue->SetActive(!isPriced);
  // Shows the state at this moment. Click_Continue asks again, and the press follows that later
  // answer.
  if (m_freeAdIcon) m_freeAdIcon->SetActive(AdManager::IsRewardedAdReady());
  // The coins matter only when there is a price: on stage 200, if that is past the free ones, the
  // panel is hidden at the first fail and shown from the second.
  m_nowgold->Object().Parent()->SetActive(!IsFree() && m_failCnt > 1);

  // Compares by number, so Bomb_MovePlus and all types after it in the enum get the time-bomb
  // text. A new type has to be placed with that in mind.
  const bool isTimeBomb = continueType >= GameContinueType::Bomb_MovePlus;
  m_infoTxt->SetText(LocalText(isTimeBomb ? kTimeBombText : kMovesText));
}

void GameContinueWindow::NeedGold() {
  const auto& prices = TableDataManager::Instance().m_buyprice;
  // The count of fails is the row, held between 1 and 3: a first fail reads row 1, a fifth reads
  // row 3. A table too short for its row gives a price of 0.
  const size_t row = std::clamp(m_failCnt, kFirstPriceRow, kLastPriceRow);
  m_continueGold = row < prices.size() ? prices[row].buyprice : 0;
}

void GameContinueWindow::nowGoldSetting() {
  // SetUI hides the panel when no coins are asked for, and the label then needs no update.
  if (!m_nowgold->Object().Parent()->IsActiveSelf()) return;
  m_nowgold->SetText(PlayerAssetManager::Instance().GetCoinSting());
}

bool GameContinueWindow::IsFree() const {
  return StageIndex() <= MatchDefine::GameContinueFreeStageMax;
}

// Nothing more once the player has answered, nor while an advertisement is on screen.
bool GameContinueWindow::MayAnswer() const {
  return !m_isAnswered && !AdManager::IsAdOnScreen() && Object().IsActiveSelf();
}

void GameContinueWindow::Click_Continue() {
  if (!MayAnswer()) return;
  SoundManager::Instance().PlayEffect("play_click");
  if (IsFree()) return GrantContinue();
  // The order of the tests is the order of the offers: a free stage never reaches the price,
  // however many fails there were.
  if (m_failCnt > 1) return ContinuCoinChk();
  if (!AdManager::IsRewardedAdReady()) return GrantContinue();

  AdManager::Instance->ShowRewardedVideo(kAdPlacement, [self = Handle(this)] {
    // The reward can arrive late. The handle is empty if the window is gone by then, and the flag
    // turns away a reward that follows another answer.
    if (self && !self->m_isAnswered) self->GrantContinue();
  });
}

void GameContinueWindow::ContinuCoinChk() {
  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  // Leaves the question unanswered, so the player can buy coins in the shop and press again.
  if (!wallet.IsCoin(m_continueGold)) return WindowManager::Instance->Open(WindowIds::shop_window);

  wallet.SubCoin(m_continueGold, /*isSave=*/true);
  GrantContinue();
  FirebaseManager::Instance->LogEvent_UseGold(StageIndex(), kGoldUse, m_continueGold);
}

void GameContinueWindow::GrantContinue() {
  // Set before the rest, so that anything Close or the bonus sets off already finds the question
  // answered.
  m_isAnswered = true;
  Close();
  MissionManager::Instance->ContinueBonus(m_continueType);
}

void GameContinueWindow::Click_EndGame() {
  if (!MayAnswer()) return;
  m_isAnswered = true;
  SoundManager& sound = SoundManager::Instance();
  sound.PlayEffect("play_click");
  sound.PlayEffect("buy");
  Close();
  WindowManager::Instance->Open(WindowIds::game_over_window);
}
