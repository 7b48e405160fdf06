/*
 * Sells one pack of a booster for coins, or leads to the shop when the coins do not suffice. The
 * opener calls SetItem after the window opens, which fixes the booster and its price; itembuy then
 * uses those stored values. During a stage, enabling the window blocks touches on the board and
 * disabling it lets them through again, unless the shop is open by then. m_isAnswered lets one
 * press through for each opening.
 */
#include "game/ui/windows/item_buy_window.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr int kTitleText = 185;
constexpr int kBuyText = 186;
// The buy-price table holds the boosters' packs from this row on, in booster order.
constexpr size_t kFirstBoosterPriceRow = 4;
constexpr std::string_view kGoldUsePrefix = "Item_";

bool IsStageScreen() {
  // Both parts are needed: the callers use MatchManager::Instance without a further check once
  // this is true.
  return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch) && MatchManager::Instance;
}

int StageNumber() {
  return MatchManager::Instance ? MatchManager::Instance->m_StageIndex : 0;
}

}  // namespace

void ItemBuyWindow::Describe(Fields& field) {
  field("m_titleTxt", m_titleTxt);
  field("m_buyLabel", m_buyLabel);
  field("m_itemPriceLabel", m_itemPriceLabel);
  field("itemeffectlist", itemeffectlist);
  field.Require(m_titleTxt && m_buyLabel && m_itemPriceLabel, "the window needs its labels");
  // SetItem matches a picture to a booster by its index alone, so the list needs one entry for
  // each, in booster order.
  field.Require(itemeffectlist.size() == PlayerAssetManager::ITEM_IDX_MAX,
                "the window needs a picture of each booster");
}

void ItemBuyWindow::Offer(Handlers& handler) {
  handler("itembuy", [this] { itembuy(); });
  handler("BackButtonClick", [this] { BackButtonClick(); });
}

void ItemBuyWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  m_isAnswered = false;
  if (IsStageScreen()) MatchManager::Instance->SetTouchState(TouchState::NotTouch);
}

// A buy that led to the shop leaves the board blocked behind it.
void ItemBuyWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  if (!IsStageScreen() || WindowManager::Instance->IsActive(WindowIds::shop_window)) return;
  MatchManager::Instance->SetTouchState(TouchState::Switching);
}

void ItemBuyWindow::SetItem(int itemkind) {
  m_itemkind = itemkind;
  for (size_t kind = 0; kind < itemeffectlist.size(); ++kind) {
    // An index outside the list hides every picture.
    itemeffectlist[kind]->SetActive(static_cast<int>(kind) == itemkind);
  }
  m_titleTxt->SetText(LocalText(kTitleText));
  m_buyLabel->SetText(LocalText(kBuyText));
  const std::vector<BuyPrice>& prices = TableDataManager::Instance().m_buyprice;
  const size_t row = kFirstBoosterPriceRow + static_cast<size_t>(itemkind);
  // Booster 2 reads row 6. The sign is tested apart from the row, because -1 turned into size_t
  // wraps round and gives row 3, which exists but lies before the boosters. Without a row the
  // price is 0.
  m_itemPrice = itemkind >= 0 && row < prices.size() ? prices[row].buyprice : 0;
  m_itemPriceLabel->SetText(std::to_string(m_itemPrice));
}

void ItemBuyWindow::itembuy() {
  // The flag is set by the very test that reads it, so a second press returns here even if the
  // first one is still closing the window.
  if (std::exchange(m_isAnswered, true) || IsClosing()) return;
  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  if (wallet.IsCoin(m_itemPrice)) {
    SoundManager::Instance().PlayEffect("buy");
    wallet.SubCoin(m_itemPrice, /*isSave=*/true);
    wallet.AddItem(m_itemkind, kPackSize);
    if (FirebaseManager::Instance) {
      FirebaseManager::Instance->LogEvent_UseGold(
          StageNumber(), std::string(kGoldUsePrefix) + std::to_string(m_itemkind), m_itemPrice);
    }
    Close();
  } else {
    Close();
    WindowManager::Instance->Open(WindowIds::shop_window);
  }
  // Reached after a sale and after the way to the shop alike; the display exists only on some
  // screens, hence the check.
  if (UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->CashItemUpdate(m_itemkind);
}
