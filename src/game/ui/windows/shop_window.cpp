/*
 * Lays the shop table out over a fixed set of rows, shows the player's coins and boosters, and
 * gives free coins for a rewarded ad. The free coins go from the button through a confirming
 * window and a short delay to the ad, whose reward callback starts the cooldown and the count-up.
 * A routine started at each opening keeps the cooldown badge current. The wallet is credited at
 * once and in full; the coin label catches up frame by frame.
 */
#include "game/ui/windows/shop_window.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/windows/game_continue_window.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/one_button_window.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/numbers.h"

namespace {

constexpr std::string_view kOfferSeen = "Shop_Validate";
constexpr std::string_view kAdPlacement = "Shop";
// The coin label swells while it counts.
constexpr int kCountingGrowth = 20;
constexpr int kFramesBeforeAd = 2;
// A count that changed swells once.
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.2f;
// The way back starts just after the way up has ended at 0.2 s, so the two scalings do not overlap
// and a pulse takes 0.42 s.
constexpr float kPulseBackAt = 0.22f;

// Sale types, in the order the rows fill the layout after the featured pack.
constexpr int kFeatured = 2;
constexpr int kOrdinaryTypes[] = {1, 0};

// These values are compared with the table's display column, so their order is part of the data.
enum Badge { kNoBadge, kMostPopular, kBestValue };

bool IsStageScreen() {
  return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch) && MatchManager::Instance;
}

// Writes one amount; true when it shows a sale.
bool WriteAmount(Text* label, int amount, int saleAmount, bool isSale) {
  // A sale amount of 0 means no sale for this item, even during a sale. Otherwise 100 with a sale
  // amount of 150 shows a struck-out 100 above the 150. The result is true even without a label,
  // so the sale badge does not depend on one.
  if (isSale && saleAmount != 0) {
    if (label) {
      label->SetText(
          fmt::format("x<s>{}</s>\n{}", FormatGrouped(amount), FormatGrouped(saleAmount)));
    }
    return true;
  }
  // An amount of 0 leaves the label with the text it already has.
  if (label && amount != 0) label->SetText("x" + FormatGrouped(amount));
  return false;
}

void SetActive(const Handle<SceneObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

}  // namespace

void ShopItem::Describe(Fields& field) {
  field("coinLabel", coinLabel);
  field("itemLabel1", itemLabels[0]);
  field("itemLabel2", itemLabels[1]);
  field("itemLabel3", itemLabels[2]);
  field("shopsale", shopsale);
  field("mostpopular", mostpopular);
  field("bestvalue", bestvalue);
  field("isNoShopItem", isNoShopItem);
}

void ShopItem::Init(const ShopList& row) {
  shopList = row;
  // Such a row still stores its table entry, but its labels and badges are left alone.
  if (isNoShopItem) return;
  ItemSettting(TimeManager::Instance && TimeManager::Instance->IsHotTime());
}

void ShopItem::ItemSettting(bool isSale) {
  const ShopList& row = shopList;
  bool isOnSale = WriteAmount(coinLabel.Get(), row.gold, row.salegold, isSale);
  const std::array amounts = {std::pair{row.item1, row.saleitem1},
                              std::pair{row.item2, row.saleitem2},
                              std::pair{row.item3, row.saleitem3}};
  for (size_t i = 0; i < amounts.size(); ++i) {
    // The |= calls WriteAmount for each item; a short-circuiting || would stop writing labels
    // after the first one on sale.
    isOnSale |= WriteAmount(itemLabels[i].Get(), amounts[i].first, amounts[i].second, isSale);
  }
  SetActive(shopsale, isOnSale);
  // The sale badge displaces the other two, and display can match only one of them, so a row shows
  // at most one badge.
  SetActive(mostpopular, !isOnSale && row.display == kMostPopular);
  SetActive(bestvalue, !isOnSale && row.display == kBestValue);
}

void ShopWindow::Describe(Fields& field) {
  field("m_content", m_content);
  field("m_nowGold", m_nowGold);
  field("m_itemCountLabel1", m_itemCountLabels[0]);
  field("m_itemCountLabel2", m_itemCountLabels[1]);
  field("m_itemCountLabel3", m_itemCountLabels[2]);
  field("m_freeCoinTime", m_freeCoinTime);
  field.Require(m_nowGold && m_itemCountLabels[0] && m_itemCountLabels[1] && m_itemCountLabels[2],
                "the shop needs the player's coins and boosters");
  // CoolingBadge dereferences the label's parent without a test and relies on this requirement.
  field.Require(m_freeCoinTime && m_freeCoinTime->Object().Parent(),
                "the shop needs the free coins' time, on its badge");
  for (const Handle<SceneObject>& row : m_content) {
    field.Require(row && row->GetComponent<ShopItem>(), "each pack row needs its ShopItem");
  }
}

void ShopWindow::Offer(Handlers& handler) {
  handler("freecoinclick", [this] { freecoinclick(); });
  handler("ExitClick", [this] { ExitClick(); });
}

void ShopWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  if (AdManager::Instance) AdManager::Instance->Banner_Top_Hide();
  if (IsStageScreen()) MatchManager::Instance->SetTouchState(TouchState::NotTouch);
  // Starts hidden; the routine below turns it on if a cooldown is running.
  CoolingBadge().SetActive(false);
  StartRoutine(Co_FreeCoinTime());
}

void ShopWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  // Opened outside a stage, the shop has no board to release, and the top banner is not brought
  // back.
  if (!IsStageScreen()) return;
  if (AdManager::Instance && !GameManager::Instance->m_GameData->IsAdFree()) {
    AdManager::Instance->Banner_Top_Show();
  }
  MatchManager::Instance->SetTouchState(TouchState::Switching);
}

void ShopWindow::OnInit() {
  if (FirebaseManager::Instance) FirebaseManager::Instance->LogEvent_AdLocation(0, kOfferSeen);
  ShopPopSetting();
  m_nowGold->SetText(PlayerAssetManager::Instance().GetCoinSting());
  // Read once, before a count-up has enlarged it. Reading it again during a count would take the
  // swollen size for the normal one.
  if (!std::exchange(m_onceInit, true)) m_defultFontSize = m_nowGold->format.fontSize;
  ShowItemCounts();
}

void ShopWindow::ShowItemCounts() {
  for (size_t i = 0; i < kItemCounts.size(); ++i) {
    // kItemCounts holds pointers to members, so one index ties together the stored count, the
    // wallet's item and the label; the three must keep the same order.
    int& count = this->*kItemCounts[i];
    count = PlayerAssetManager::Instance().GetItemCount(static_cast<int>(i));
    m_itemCountLabels[i]->SetText(std::to_string(count));
  }
}

void ShopWindow::UpdateItemCount() {
  // Copied before ShowItemCounts overwrites the members. The loop then compares old with new, and
  // a count that stayed the same gets no pulse.
  const std::array shown = {m_itemCount1, m_itemCount2, m_itemCount3};
  ShowItemCounts();
  Tween pulses = tween::Sequence(Object());
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == this->*kItemCounts[i]) continue;
    SceneObject& label = m_itemCountLabels[i]->Object();
    pulses
        .Insert(
            0, tween::Scale(label, {kPulseScale, kPulseScale, 1}, kPulseTime).SetEase(Ease::Linear))
        .Insert(kPulseBackAt, tween::Scale(label, Vec3(1), kPulseTime).SetEase(Ease::Linear));
  }
}

void ShopWindow::ShopPopSetting() {
  const std::vector<ShopList>& table = TableDataManager::Instance().m_ShopList;
  std::vector<const ShopList*> rows;
  // Only the first featured row of the table is taken. For sale types 0, 1, 2, 1, 0 the layout
  // gets table rows 3, 2, 4, 1, 5: the featured pack, then type 1, then type 0, each in table
  // order.
  const auto featured = std::ranges::find(table, kFeatured, &ShopList::saletype);
  if (featured != table.end()) rows.push_back(&*featured);
  for (const int saleType : kOrdinaryTypes) {
    for (const ShopList& row : table) {
      if (row.saletype == saleType) rows.push_back(&row);
    }
  }
  for (size_t i = 0; i < m_content.size(); ++i) {
    // The scene sets the number of rows: packs beyond it are not shown, and spare rows are hidden.
    m_content[i]->SetActive(i < rows.size());
    if (i < rows.size()) m_content[i]->GetComponent<ShopItem>()->Init(*rows[i]);
  }
}

void ShopWindow::freecoinclick() {
  if (IsClosing() || AdManager::IsAdOnScreen()) return;
  // Tested before the cooldown, so without a ready ad the notice opens even while the coins are
  // cooling down. With an ad ready, a press during the cooldown does nothing.
  if (!AdManager::IsRewardedAdReady()) return OfferNoAd();
  if (TimeManager::Instance->IsAdCoinCoolTime()) return;

  auto* offer = WindowManager::Instance->Open<TwoButtonWindow>(WindowIds::two_button_window);
  if (!offer) return;
  offer->SetUIByCoin(kFreeCoinTitleText, kFreeCoinText, PlayerAssetManager::SHOP_AD_COIN,
                     [self = Handle(this)] {
                       if (self) self->StartRoutine(self->Co_ShowAd());
                     });
}

Routine ShopWindow::Co_ShowAd() {
  // The offer's OK button runs its action first and closes afterwards. The two frames let that
  // Close be called before the ad comes up.
  for (int frame = 0; frame < kFramesBeforeAd; ++frame) co_await NextFrame();
  if (!AdManager::Instance) co_return;
  AdManager::Instance->ShowRewardedVideo(kAdPlacement, [self = Handle(this)] {
    if (self) self->OnFreeCoins();
  });
}

void ShopWindow::OnFreeCoins() {
  TimeManager::Instance->SetAdCoinCoolTime();
  // Lit at once instead of at the routine's next pass.
  CoolingBadge().SetActive(true);
  GoldSetting(PlayerAssetManager::SHOP_AD_COIN);
}

SceneObject& ShopWindow::CoolingBadge() {
  return *m_freeCoinTime->Object().Parent();
}

Routine ShopWindow::Co_FreeCoinTime() {
  // The loop has no exit of its own; it ends with the window that runs it, and OnEnable starts a
  // new one.
  while (true) {
    const TimeManager* time = TimeManager::Instance.Get();
    const bool isCooling = time && time->IsAdCoinCoolTime();
    if (isCooling) {
      const auto left = std::chrono::duration_cast<std::chrono::seconds>(time->GetAdCoinCoolTime());
      // Part seconds are cut off, so 125.9 s shows as "02:05". Minutes do not carry into hours:
      // 3700 s shows as "61:40".
      m_freeCoinTime->SetText(fmt::format("{:02}:{:02}", left.count() / 60, left.count() % 60));
    }
    if (CoolingBadge().IsActiveSelf() != isCooling) CoolingBadge().SetActive(isCooling);
    co_await NextFrame();
  }
}

void ShopWindow::GoldSetting(int rewardmoney) {
  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  // The count starts from the balance before the reward, so this must be read before AddCoin.
  m_nowCoin = wallet.GetCoin();
  m_addCoin = rewardmoney;
  // On the map this also counts the map's own coin label up.
  wallet.AddCoin(rewardmoney, /*isSave=*/true);

  m_nowGold->format.fontSize = m_defultFontSize + kCountingGrowth;
  SoundManager::Instance().PlayEffect("coin");
  // The step has to be above 0 for a positive reward, or AddMyGold would never finish.
  m_moveGab = CountUpStep(m_addCoin);
  // Two counts at once would both draw on m_addCoin. The old one can be cut short without loss,
  // because its reward is already in the balance the new one starts from.
  m_countUp.Stop();
  m_countUp = StartRoutine(AddMyGold());

  // Comes after AddCoin, so the continue window, if there is one, is told when the wallet has its
  // new balance.
  if (auto* offer =
          WindowManager::Instance->GetWindow<GameContinueWindow>(WindowIds::game_continue_window)) {
    offer->nowGoldSetting();
  }
}

Routine ShopWindow::AddMyGold() {
  while (m_addCoin > 0) {
    m_nowCoin = SaturatingAdd(m_nowCoin, m_moveGab);
    m_addCoin -= m_moveGab;
    m_nowGold->SetText(FormatGrouped(m_nowCoin));
    co_await NextFrame();
  }
  // The last step may overshoot: 50 coins in steps of 20 take three frames and draw 10 too many.
  // Writing the wallet's own balance corrects that, and also shows any change made to it during
  // the count.
  m_nowGold->SetText(PlayerAssetManager::Instance().GetCoinSting());
  m_nowGold->format.fontSize = m_defultFontSize;
}
