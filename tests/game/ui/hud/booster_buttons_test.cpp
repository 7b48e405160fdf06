/*
 * Plays small boards and drives the booster buttons through real taps or, where the dim block
 * would catch the finger, through direct calls to the display. The tests follow a booster from
 * choice through use to the saved count, and check that the display's selection, the block and the
 * match's touch state change together. Further tests cover the offer to buy, the lock, the gift
 * for watching an ad and the jelly monster's use of the same block. Stock has to be given before
 * the stage is played, and several checks depend on whether the board has settled yet.
 */
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/core/player_asset_manager.h"
#include "game/data/table_data_manager.h"
#include "game/items/jelly_mon.h"
#include "game/services/ad_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/windows/item_buy_window.h"
#include "game/ui/windows/window_manager.h"
#include "host/services/local_ads.h"
#include "support/stage_test.h"

namespace {

// The reds at the top make a row when the blue at (2, 0) and the red at (3, 0) swap. There is a
// hole at (3, 1), and the rainbow has no colour.
const std::string kBoard = R"(R R B R
                              G B Y _
                              Y rainbow G B
                              moves 9
                              mission Red 9
                              spawn default columns=
                              )";

class BoosterButtonsTest : public StageTest {
 protected:
  static UI_ThreeMatch& Display() { return *UI_ThreeMatch::Instance; }
  static SceneObject& ButtonOf(CashItem booster) {
    return *Display().m_cashItem[static_cast<int>(booster)];
  }
  void Press(CashItem booster) { finger->Tap(ButtonOf(booster)); }

  // What the button shows in its corner: its count, "+", or nothing.
  static std::string BadgeOf(CashItem booster) {
    // The buttons, labels and plus signs are parallel arrays indexed by the booster's enum value.
    // The plus is looked at first, so it wins whatever the label holds. An empty result means that
    // the label's parent is hidden, as it is for a locked booster.
    const int index = static_cast<int>(booster);
    const Text& count = *Display().m_cashItemLabels[index];
    if (Display().m_cashItemPlus[index]->IsActiveSelf()) return "+";
    return count.Object().Parent()->IsActiveSelf() ? count.GetText() : "";
  }
  // The choice, and whether the display and the board show it.
  static std::string Chosen() {
    // Returns words instead of a number when block and touch state differ, so every comparison
    // with an expected choice also checks that the two agree. With nothing chosen the result is
    // "-1".
    const bool isBlocked = Display().m_Block->IsActiveSelf();
    const bool isSpending = Match().m_TouchState == TouchState::CashItemUse;
    if (isBlocked != isSpending) return "the block and the touch state disagree";
    return std::to_string(static_cast<int>(Display().SelectCashItem));
  }
  static int Hammer() { return static_cast<int>(CashItem::Hammer); }
};

TEST_F(BoosterButtonsTest, ASecondPressCancelsAnotherSwitchesAndFallingPiecesIgnoreThem) {
  GiveBoosters(2);
  Play(kBoard);
  const auto chosen = std::to_string(static_cast<int>(CashItem::Bomb));
  Press(CashItem::Bomb);
  EXPECT_EQ(Chosen(), chosen);
  // The chosen button is drawn over the block, the others under it.
  EXPECT_GT(ButtonOf(CashItem::Bomb).SiblingIndex(), Display().m_Block->SiblingIndex());
  EXPECT_LT(ButtonOf(CashItem::Hammer).SiblingIndex(), Display().m_Block->SiblingIndex());
  Press(CashItem::Bomb);
  EXPECT_EQ(Chosen(), "-1");

  // The other buttons lie under the block, which their own press would reach first.
  Press(CashItem::Bomb);
  // Calling the handler directly moves the choice from bomb to hammer in one step, without a
  // cancel in between.
  Display().ButtonClick(ButtonOf(CashItem::Hammer));
  EXPECT_EQ(Chosen(), std::to_string(Hammer()));
  EXPECT_LT(ButtonOf(CashItem::Bomb).SiblingIndex(), Display().m_Block->SiblingIndex());
  // A click on the dim block takes the choice back.
  finger->Tap(*Display().m_Block->Find("Bottom"));
  EXPECT_EQ(Chosen(), "-1");

  // The swap turns the top row into R R R B, and the wait ends as soon as the match leaves its
  // idle step. The press therefore lands while pieces are moving and must choose nothing, although
  // two hammers are in hand.
  DragCell({2, 0}, {3, 0});
  StepUntil([] { return Match().m_StepType != StepType::Wait; });
  Press(CashItem::Hammer);
  EXPECT_EQ(Chosen(), "-1");
}

TEST_F(BoosterButtonsTest, ABoosterWithNoneInHandOffersAPackOfItsOwnKind) {
  // Booster prices follow one another in the price table from this row on, in enum order: a
  // booster with index 1 is compared with row 5.
  constexpr size_t kFirstBoosterPriceRow = 4;
  GiveBoosters(0);
  Play(kBoard);
  WindowManager& windows = *WindowManager::Instance;
  for (const CashItem booster : {CashItem::Hammer, CashItem::Bomb, CashItem::Lightning}) {
    const auto index = static_cast<size_t>(booster);
    SCOPED_TRACE(index);
    Press(booster);
    ASSERT_TRUE(windows.IsActive(WindowIds::item_buy_window));
    EXPECT_EQ(windows.GetWindow<ItemBuyWindow>(WindowIds::item_buy_window)->Price(),
              TableDataManager::Instance().m_buyprice[kFirstBoosterPriceRow + index].buyprice);
    // Opening the offer must not leave the booster chosen behind the window.
    EXPECT_EQ(Chosen(), "-1");
    windows.Close(WindowIds::item_buy_window);
    // Gives the closed window time to go away before the next button is tapped.
    StepSeconds(1);
  }
}

TEST_F(BoosterButtonsTest, APauseLetsAChosenBoosterGo) {
  GiveBoosters(2);
  Play(kBoard);
  Press(CashItem::Bomb);
  // The window is opened without touching the block or the booster, so whatever clears the choice
  // has to come from the pause itself. The three checks below read block, selection and touch
  // state separately, since Chosen() doesn't tell NotTouch from other idle states.
  WindowManager::Instance->Open(WindowIds::pause_window);
  StepSeconds(1);
  EXPECT_FALSE(Display().m_Block->IsActiveSelf());
  EXPECT_EQ(Display().SelectCashItem, CashItem::None);
  EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
}

TEST_F(BoosterButtonsTest, ABoosterThatIsSpentShowsItsNewCountAtOnceAndIsCountedAfterItsScene) {
  GiveBoosters(1);
  Play(kBoard);
  EXPECT_EQ(BadgeOf(CashItem::Hammer), "1");
  // The cost is taken at once but the effect comes later. Straight after use the badge, the stored
  // count and the choice have changed, while the use counter is still 0 and the red at (0, 0) is
  // still on the board.
  UseBooster(CashItem::Hammer, {0, 0});
  EXPECT_EQ(BadgeOf(CashItem::Hammer), "+");
  EXPECT_EQ(PlayerAssetManager::Instance().GetItemCount(Hammer()), 0);
  EXPECT_EQ(Chosen(), "-1");
  EXPECT_TRUE(Display().IsCashItemPlaying());
  EXPECT_EQ(Display().m_cashUseCnt[Hammer()], 0);
  EXPECT_TRUE(Shows("R R B R"));

  Settle();
  // Once the scene is over the use is counted and the piece is gone. The limit is still 9 because
  // a booster costs no move.
  EXPECT_EQ(Display().m_cashUseCnt[Hammer()], 1);
  EXPECT_TRUE(Shows("~ R B R"));
  EXPECT_EQ(Match().m_CSD->limit_Move, 9);

  // With none left, the button chooses nothing: it offers a pack.
  Press(CashItem::Hammer);
  EXPECT_EQ(Chosen(), "-1");
  EXPECT_TRUE(WindowManager::Instance->IsActive(WindowIds::item_buy_window));

  // The spent booster stays spent in the next launch.
  Quit();
  Launch();
  // Each booster started with one. After the relaunch the hammer's 0 shows that the spending was
  // saved, and the bomb's 1 shows that nothing else was taken.
  EXPECT_EQ(PlayerAssetManager::Instance().GetItemCount(Hammer()), 0);
  EXPECT_EQ(PlayerAssetManager::Instance().GetItemCount(static_cast<int>(CashItem::Bomb)), 1);
}

TEST_F(BoosterButtonsTest, TheLightningWaitsForAColouredPieceWhileTheOthersTakeAnyCell) {
  GiveBoosters(3);
  Play(kBoard);
  Press(CashItem::Lightning);
  // The hole and then the rainbow: neither has a colour for the lightning to act on, so the
  // booster stays chosen and nothing is spent.
  for (const Vec2i& cell : {Vec2i{3, 1}, Vec2i{1, 2}}) {
    Display().CashItemUse(Cell(cell.x, cell.y));
    EXPECT_EQ(Chosen(), std::to_string(static_cast<int>(CashItem::Lightning)));
  }
  EXPECT_FALSE(Display().IsCashItemPlaying());

  // The hammer takes over from the waiting lightning and accepts the same hole that was refused
  // above. Its badge falls from 3 to 2.
  Display().ButtonClick(ButtonOf(CashItem::Hammer));
  Display().CashItemUse(Cell(3, 1));
  EXPECT_EQ(Chosen(), "-1");
  EXPECT_TRUE(Display().IsCashItemPlaying());
  EXPECT_EQ(BadgeOf(CashItem::Hammer), "2");
}

TEST_F(BoosterButtonsTest, ALockedBoosterShowsNoCountAndCannotBePressedUntilItIsUnlocked) {
  Launch();
  // With two in stock, an empty badge can only come from the lock; an unlocked booster with none
  // left would show "+".
  PlayerAssetManager::Instance().UpdateItem(Hammer(), 2);
  Play(kBoard);
  EXPECT_EQ(BadgeOf(CashItem::Hammer), "");
  Press(CashItem::Hammer);
  EXPECT_EQ(Chosen(), "-1");

  // Unlocks the hammer while the stage runs, and the badge and the button must follow without a
  // restart.
  Display().TutorialCashItemInit(Hammer());
  EXPECT_EQ(BadgeOf(CashItem::Hammer), "2");
  Press(CashItem::Hammer);
  EXPECT_EQ(Chosen(), std::to_string(Hammer()));
}

TEST_F(BoosterButtonsTest, TheAdGiftIsOfferedOnceTheFirstMoveHasSettledOnlyWhenAnAdIsReady) {
  for (const bool isOnline : {true, false}) {
    SCOPED_TRACE(isOnline);
    Quit();
    // Set between Quit and Play, so that the next run has this network state from its start.
    host.isNetworkReachable = isOnline;
    Play(kBoard);
    const SceneObject& gift = Display().m_adBtn->Object();
    StepSeconds(1);
    // A second of idling isn't enough to bring the gift; it takes a settled move.
    EXPECT_FALSE(gift.IsActiveSelf());
    Swap({2, 0}, {3, 0});
    EXPECT_EQ(gift.IsActiveSelf(), isOnline);
    // Online, the top banner is up by now; offline it is given up after some fifty seconds.
    EXPECT_EQ(AdManager::Instance->Banner_Height() > 0, isOnline);
    // Offline the display stays busy after the board has settled, because it is still waiting for
    // the banner. The further fifty seconds carry it past the point where it gives up.
    EXPECT_EQ(Display().IsBusy(), !isOnline);
    StepSeconds(50);
    EXPECT_FALSE(Display().IsBusy());
  }
}

TEST_F(BoosterButtonsTest, AChosenJellyMonsterDimsTheDisplayUntilTheBlockIsTapped) {
  Play("R R B monster\nG B Y R\nmission Red 9");
  // The touch state and the chosen monster are set by hand to the state the display expects when
  // JellyMon_Select is called.
  Match().SetTouchState(TouchState::JellyMonDrop);
  // The cast gives null if the cell holds some other item, which the assertion below turns into a
  // clear stop.
  JellyMon::m_BrustJellyMon = dynamic_cast<JellyMon*>(Cell(3, 0).m_item.Get());
  ASSERT_TRUE(JellyMon::m_BrustJellyMon);
  Display().JellyMon_Select(true);
  EXPECT_TRUE(Display().m_Block->IsActiveSelf());
  EXPECT_TRUE(Display().m_jellyMonText->IsActiveSelf());
  // Every booster button lies under the block.
  for (const auto& button : Display().m_cashItem) {
    EXPECT_LT(button->SiblingIndex(), Display().m_Block->SiblingIndex());
  }

  finger->Tap(*Display().m_Block->Find("Top"));
  EXPECT_FALSE(Display().m_Block->IsActiveSelf());
  EXPECT_FALSE(Display().m_jellyMonText->IsActiveSelf());
  EXPECT_FALSE(JellyMon::m_BrustJellyMon);
  // Letting the monster go leads back to Switching, whereas a pause that drops a booster ends in
  // NotTouch.
  EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

// The gift, once watched, places a special piece on the board; with no ad ready, the player is
// told so.
TEST_F(BoosterButtonsTest, WatchingTheAdForTheGiftPlacesASpecialPiece) {
  // Counts cells whose item type lies from Line_X to Rainbow inclusive, so it depends on the
  // special types staying together in the enum. Cells without an item are skipped before the type
  // is read.
  const auto specials = [] {
    return std::ranges::count_if(Match().m_ListBoard, [](const Board* cell) {
      return cell->m_item && cell->m_item->m_ItemType >= ItemType::Line_X &&
             cell->m_item->m_ItemType <= ItemType::Rainbow;
    });
  };
  const auto tapWindow = [this](WindowIds id, const char* button) {
    finger->Tap(*WindowManager::Instance->GetWindow(id)->Object().Find(button));
  };
  host.isNetworkReachable = true;
  Play(kBoard);
  Swap({2, 0}, {3, 0});
  // Taken after the swap has been played out, so that the comparison covers just what the gift
  // adds.
  const int before = static_cast<int>(specials());
  finger->Tap(Display().m_adBtn->Object());
  ASSERT_TRUE(WindowManager::Instance->IsActive(WindowIds::two_button_window));
  tapWindow(WindowIds::two_button_window, "Panel/Ok");
  StepUntil([] { return AdManager::Instance->IsShowAd(); });
  // One second more than the countdown, so that the ad has run its full time when it is closed and
  // the reward is due.
  StepSeconds(LocalAds::kCountdownSeconds + 1);
  host.services.ads.CloseFullScreen();
  StepUntil([] { return WindowManager::Instance->IsActive(WindowIds::one_button_window); });
  EXPECT_FALSE(Display().m_adBtn->Object().IsActiveSelf());
  // Once it has popped up.
  StepSeconds(1);
  tapWindow(WindowIds::one_button_window, "Panel/Ok");
  StepUntil([] { return !WindowManager::Instance->IsActive(WindowIds::one_button_window); });
  // The piece flies in.
  EXPECT_TRUE(TryStepUntil([&] { return specials() > before; }));
  Settle();
  // The wait above ends at the first increase; counting again on a settled board catches a second
  // piece that lands later.
  EXPECT_EQ(specials(), before + 1);

  Quit();
  host.isNetworkReachable = false;
  Play(kBoard);
  // Offline the gift button isn't offered, so its handler is called directly.
  Display().AdClick();
  EXPECT_TRUE(WindowManager::Instance->IsActive(WindowIds::notice_window));
}

}  // namespace
