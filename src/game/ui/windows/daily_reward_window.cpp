/*
 * Fills the labels, then draws one row of the daily-reward table and pays it in the same call, so
 * there is no separate claim to press. The row's type chooses the branch: a booster goes through
 * AddItem, coins go through AddCoin, and another type pays nothing. The public fields keep what
 * was drawn.
 */
#include "game/ui/windows/daily_reward_window.h"

#include "engine/engine.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/player_asset_manager.h"
#include "game/core/time_manager.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/ui/widgets/atlas_manager.h"
#include "game/ui/windows/ad_reward_window.h"

namespace {

constexpr int kTitleText = 119;
constexpr int kButtonText = 10;
// The boosters' names follow on from the hammer's.
constexpr int kFirstBoosterNameText = 48;
constexpr int kCoinsRow = 0;
constexpr int kBoosterRow = 1;
constexpr const char* kCoinsSprite = "gold_02";

void ShowSprite(Image& image, const char* name) {
  if (!AtlasManager::Instance) return;
  // A name the atlas does not know leaves the picture as it was.
  if (const Sprite* sprite = AtlasManager::Instance->GetSprite(name)) image.sprite = sprite;
}

}  // namespace

void DailyRewardWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_button", m_button);
  field("m_dailyRewardLabel", m_dailyRewardLabel);
  field("m_dailyRewardSpr", m_dailyRewardSpr);
  field.Require(m_title && m_button && m_dailyRewardLabel && m_dailyRewardSpr,
                "the window needs its labels and the gift's picture");
}

void DailyRewardWindow::Offer(Handlers& handler) {
  handler("ExitClick", [this] { ExitClick(); });
}

void DailyRewardWindow::OnInit() {
  m_title->SetText(LocalText(kTitleText));
  m_button->SetText(LocalText(kButtonText));
  DailyRewardSetting();
}

void DailyRewardWindow::DailyRewardSetting() {
  const std::vector<DailyReward>& table = TableDataManager::Instance().m_DailyReward;
  if (table.empty()) return;
  // Has to stay below the test for an empty table, which must not use up the day's gift.
  if (TimeManager::Instance) TimeManager::Instance->SetDailyReward();

  // Relies on Range leaving out its upper bound: with 7 rows the draw is 0 to 6.
  const DailyReward& row = table[GameRandom().Range(0, static_cast<int>(table.size()))];
  DailyRewardtype = row.type;
  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  if (row.type == kBoosterRow) {
    itemtype = row.reward;
    const auto kind = AdRewardWindow::ItemType{itemtype};
    // When the wallet refuses the booster, picture and label stay unchanged.
    if (!wallet.AddItem(itemtype, 1)) return;
    ShowSprite(*m_dailyRewardSpr, AdRewardWindow::IconName(kind));
    // The booster's number counts on from the first name: itemtype 2 reads text 50.
    m_dailyRewardLabel->SetText(LocalText(kFirstBoosterNameText + itemtype) + " x1");
  } else if (row.type == kCoinsRow) {
    ShowSprite(*m_dailyRewardSpr, kCoinsSprite);
    DailyRewardcnt = row.reward;
    m_dailyRewardLabel->SetText(std::to_string(DailyRewardcnt));
    wallet.AddCoin(DailyRewardcnt, /*isSave=*/true);
  }
}
