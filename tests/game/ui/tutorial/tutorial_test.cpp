#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/tutorial/tutorial_info.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/stage_test.h"

namespace {

// Blue at (2, 0) onto red at (3, 0) makes a row of reds, and so does the way back; the blue at
// (1, 1) and the green below it would make a row of greens.
const std::string kBoard = R"(R R B R
                              G B G G
                              Y G B Y
                              mission Red 30)";

// Pages of stages that the content does not teach, this one and the ten after it, made here.
constexpr int kTestStage = 270;

class TutorialTest : public StageTest {
 protected:
  static TutorialManager& Tutorial() { return *TutorialManager::Instance; }
  static GameData& Save() { return *GameManager::Instance->m_GameData; }

  TutorialInfo& AddPage(int stage = kTestStage) {
    SceneObject& object = Tutorial().Object().AddChild("TestPage");
    TutorialInfo& page = object.AddComponent<TutorialInfo>();
    page.m_Stage = stage;
    page.m_Page = static_cast<int>(std::ranges::count_if(
        Tutorial().List_TutoInfo, [&](const auto& other) { return other->m_Stage == stage; }));
    Tutorial().List_TutoInfo.emplace_back(&page);
    return page;
  }
  static void AskForSwap(TutorialInfo& page, Vec2i from, Vec2i to) {
    for (const Vec2i& cell : {from, to}) {
      BoardInfo& info = page.List_MaskBoard.emplace_back();
      info.touch = true;
      info.coordinate = Vec2(cell);
    }
  }

  // The stage as the map starts it, with its tutorial, up to the start of play.
  void StartRealStage(int stage) {
    if (!engine) Launch();
    Match().m_DataSet = 0;
    GameManager::Instance->GameStart(stage);
    StepUntil([stage] {
      return Match().m_StageIndex == stage && Match().m_MatchState == MatchState::Playing;
    });
  }

  // The stages that have pages, in order; only those with a page that asks for a swap, if so.
  std::vector<int> TaughtStages(bool withSwapOnly) {
    if (!engine) Launch();
    std::vector<int> stages;
    for (const auto& page : Tutorial().List_TutoInfo) {
      if (withSwapOnly && page->TouchCells().size() < 2) continue;
      if (std::ranges::find(stages, page->m_Stage) == stages.end()) stages.push_back(page->m_Stage);
    }
    std::ranges::sort(stages);
    return stages;
  }

  // What the page offers: each button shown with its x and its text's number, and whether only
  // the lighter background is up.
  static std::string Buttons() {
    std::string shown;
    const auto describe = [&](SceneObject& button, const char* name) {
      if (!button.IsActiveSelf()) return;
      const std::string label = button.Find("Label")->GetComponent<Text>()->GetText();
      const std::string number = label == LocalText(91)   ? " 91"
                                 : label == LocalText(93) ? " 93"
                                                          : "";
      shown += fmt::format("{}{} {}{}", shown.empty() ? "" : ", ", name,
                           static_cast<int>(button.LocalPosition().x), number);
    };
    describe(*Tutorial().Btn_Next, "next");
    describe(*Tutorial().Btn_Skip, "skip");
    if (Tutorial().Bg_Small->IsActiveSelf() && !Tutorial().Bg->IsActiveSelf()) {
      shown += shown.empty() ? "small" : ", small";
    }
    return shown;
  }
};

TEST_F(TutorialTest, EachPageOffersTheButtonsThatItsKindAllows) {
  struct Case {
    bool isLast;
    bool hasSwap;
    bool noSkip;
    bool noNext;
    const char* buttons;
  };
  const Case cases[] = {
      {true, true, false, true, "small"},
      {true, true, true, true, "small"},
      {true, true, false, false, "next 0 93"},
      {true, true, true, false, "next 0 93"},
      {true, false, true, true, "next 0 93"},
      {false, false, false, true, "next 120 91, skip -120"},
      {false, false, true, false, "next 0 91"},
      {false, false, true, true, "small"},
      {false, true, false, true, "skip 0"},
      {false, true, true, false, "next 0 91"},
      {false, true, true, true, "small"},
  };
  Play(kBoard);
  int stage = kTestStage;
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("last {} swap {} no skip {} no next {}", test.isLast, test.hasSwap,
                             test.noSkip, test.noNext));
    ++stage;
    TutorialInfo& page = AddPage(stage);
    page.m_DisableSkipBtn = test.noSkip;
    page.m_DisableNextBtn = test.noNext;
    if (test.hasSwap) AskForSwap(page, {2, 0}, {3, 0});
    if (!test.isLast) AddPage(stage);
    ASSERT_TRUE(Tutorial().Tutorial_Start(stage, 0, 10));
    EXPECT_EQ(Buttons(), test.buttons);
    EXPECT_EQ(Tutorial().Finger->Object().IsActiveSelf(), test.hasSwap);
    Tutorial().OnClick_Skip();
    EXPECT_FALSE(Tutorial().Root->IsActiveSelf());
  }
}

TEST_F(TutorialTest, APageTakesOnlyItsOwnSwapAndThenSeedsTheColoursThatComeIn) {
  Play(kBoard);
  TutorialInfo& swap = AddPage();
  AskForSwap(swap, {2, 0}, {3, 0});
  swap.List_Seed = {ColorType::PURPLE, ColorType::ORANGE, ColorType::PURPLE};
  AddPage().m_TextTableIndex = 3551;
  ASSERT_TRUE(Tutorial().Tutorial_Start(kTestStage, 0, 10));
  // The focus of the page's cells is shown, and the swap's way back counts for nothing.
  const int moves = Match().m_CSD->limit_Move;
  for (const auto& [from, to] : {std::pair{Vec2i{3, 0}, Vec2i{2, 0}}, {Vec2i{1, 2}, Vec2i{1, 1}}}) {
    Swap(from, to);
    EXPECT_TRUE(Shows(R"(R R B R
                         G B G G
                         Y G B Y)"));
    EXPECT_EQ(Match().m_CSD->limit_Move, moves);
    EXPECT_EQ(Tutorial().CurrentInfoIndex, 1);
  }

  DragCell({2, 0}, {3, 0});
  StepSeconds(0.4f);
  EXPECT_FALSE(Tutorial().isDirty) << "the page goes while the board settles";
  EXPECT_TRUE(Tutorial().isTutorial);
  Settle();
  EXPECT_EQ(Match().m_CSD->limit_Move, moves - 1);
  EXPECT_EQ(Tutorial().CurrentInfoIndex, 2);
  EXPECT_TRUE(Tutorial().TalkBox->IsActiveSelf());
  EXPECT_EQ(Tutorial().TalkBox->Find("Text")->GetComponent<Text>()->GetText(), LocalText(3551));
  std::string cameIn;
  for (int x = 0; x < 3; ++x) cameIn += TokenAt(x, 0);
  std::ranges::sort(cameIn);
  EXPECT_EQ(cameIn, "OPP");
  EXPECT_TRUE(Shows(". . . B"));
}

TEST_F(TutorialTest, SkipTheBackKeyAndLeavingTheStageEndTheWholeTutorial) {
  enum class Way { Skip, BackKey, LeavingTheStage };
  struct Case {
    Way way;
    bool isAtOnce;
  };
  for (const Case test :
       {Case{Way::Skip, true}, {Way::BackKey, true}, {Way::LeavingTheStage, false}}) {
    SCOPED_TRACE(static_cast<int>(test.way));
    Quit();
    Play(kBoard);
    AddPage();
    AddPage();
    ASSERT_TRUE(Tutorial().Tutorial_Start(kTestStage, 0, 10));
    StepSeconds(0.5f);
    switch (test.way) {
      case Way::Skip: finger->Tap(*Tutorial().Btn_Skip); break;
      case Way::BackKey: PressBack(); break;
      case Way::LeavingTheStage: GameManager::Instance->GameEnd(); break;
    }
    EXPECT_EQ(!Tutorial().isTutorial, test.isAtOnce);
    StepSeconds(2);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(Tutorial().Root->IsActiveSelf());
    EXPECT_FALSE(WindowManager::Instance->IsActive(WindowIds::pause_window));
  }
}

// The swaps use only the colours and the special pieces that the stage files fix, and the rainbow
// that the one before made.
TEST_F(TutorialTest, TheTeachingStagesSwapsWorkOnEveryBoardThatTheyDeal) {
  constexpr uint64_t kSeeds = 12;
  const std::vector<int> stages = TaughtStages(true);
  EXPECT_GE(stages.size(), 6u);
  for (int stage : stages) {
    for (uint64_t run = 0; run < kSeeds; ++run) {
      SCOPED_TRACE(fmt::format("stage {} run {}", stage, run));
      Quit();
      seed = 1000 * run + stage;
      StartRealStage(stage);
      ASSERT_TRUE(Tutorial().isTutorial);
      const auto& pages = Tutorial().List_CurrentInfo;
      const auto swaps = std::ranges::count_if(
          pages, [](const auto& page) { return page->TouchCells().size() >= 2; });
      EXPECT_GE(swaps, 1);
      const int moves = Match().m_CSD->limit_Move;
      ASSERT_NO_THROW(FollowTutorial());
      EXPECT_EQ(moves - Match().m_CSD->limit_Move, swaps);
    }
  }
}

// The pages of stages 6 to 20 and of every later stage that has some play through, using a move
// for each swap that they ask for, and a booster's stage unlocks that booster and no later one.
TEST_F(TutorialTest, TheLaterTeachingStagesTalkThroughAndUnlockTheirBoosters) {
  constexpr int kFirstLaterStage = 6;
  constexpr int kLastEarlyStage = 20;
  std::vector<int> stages;
  for (int stage = kFirstLaterStage; stage <= kLastEarlyStage; ++stage) stages.push_back(stage);
  for (int stage : TaughtStages(false)) {
    if (stage > kLastEarlyStage) stages.push_back(stage);
  }
  for (int stage : stages) {
    SCOPED_TRACE(fmt::format("stage {}", stage));
    Quit();
    seed = 1000 + stage;
    StartRealStage(stage);
    ASSERT_EQ(Tutorial().isTutorial, Tutorial().GetTutorialInfo(stage, 0) != nullptr);
    // Each stage after 20 in the list brings in something new, and so has pages.
    if (stage > 20) {
      EXPECT_TRUE(Tutorial().isTutorial);
    }
    const auto swaps = std::ranges::count_if(Tutorial().List_CurrentInfo, [](const auto& page) {
      return page->TouchCells().size() >= 2;
    });
    const int moves = Match().m_CSD->limit_Move;
    if (Tutorial().isTutorial) {
      ASSERT_NO_THROW(FollowTutorial());
    }
    EXPECT_EQ(moves - Match().m_CSD->limit_Move, swaps);
    const auto& unlocks = Tutorial().TutorialItemUnlockStage;
    for (size_t booster = 0; booster < unlocks.size(); ++booster) {
      EXPECT_EQ(Save().gameAsset.CashItemCover[booster], unlocks[booster] > stage);
    }
  }
}

TEST_F(TutorialTest, ABoosterUnlocksForGoodAtItsStageEvenWithoutPages) {
  Play(kBoard);
  const int hammer = static_cast<int>(CashItem::Hammer);
  Tutorial().TutorialItemUnlockStage[hammer] = kTestStage;
  ASSERT_TRUE(Save().gameAsset.CashItemCover[hammer]);
  EXPECT_FALSE(Tutorial().Tutorial_Start(kTestStage, 0, 10));
  EXPECT_FALSE(UI_ThreeMatch::Instance->m_cashItemCovers[hammer]->IsActiveSelf());
  EXPECT_TRUE(UI_ThreeMatch::Instance->m_cashItemCovers[hammer + 1]->IsActiveSelf());

  Quit();
  Launch();
  EXPECT_FALSE(Save().gameAsset.CashItemCover[hammer]);
  EXPECT_TRUE(Save().gameAsset.CashItemCover[hammer + 1]);
}

TEST_F(TutorialTest, APageIsFoundByItsStageAndNumber) {
  Play(kBoard);
  const TutorialInfo* first = Tutorial().GetTutorialInfo(1, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->m_Stage, 1);
  EXPECT_EQ(first->m_Page, 0);
  EXPECT_FALSE(Tutorial().GetTutorialInfo(1, 10));
  EXPECT_FALSE(Tutorial().GetTutorialInfo(kTestStage, 0));
}

// Praline stands at one end of the talk box and the text fills the rest, on whichever side she is;
// both stay within the box.
TEST_F(TutorialTest, TheTalkBoxsTextStandsBesideThePralineAndNotUnderHer) {
  Play(kBoard);
  for (const auto side : {TutorialCharacterPosition::Left, TutorialCharacterPosition::Right}) {
    TutorialInfo& page = AddPage();
    page.m_TextTableIndex = 3551;
    page.CharacterPosition = side;
  }
  ASSERT_TRUE(Tutorial().Tutorial_Start(kTestStage, 0, 10));
  const auto boundsOf = [](SceneObject& object) {
    return object.GetComponent<RectTransform>()->WorldBounds();
  };
  for (const char* side : {"Char_Left", "Char_Right"}) {
    StepSeconds(0.5f);
    SCOPED_TRACE(side);
    SceneObject& character = *Tutorial().TalkBox->Find(side);
    ASSERT_TRUE(character.IsActiveSelf());
    const Rect box = boundsOf(*Tutorial().TalkBox);
    const Rect text = boundsOf(*Tutorial().TalkBox->Find("Text"));
    const Rect praline = boundsOf(character);
    EXPECT_TRUE(text.max.x <= praline.min.x || praline.max.x <= text.min.x);
    for (const Rect& part : {text, praline}) {
      EXPECT_GE(part.min.x, box.min.x);
      EXPECT_LE(part.max.x, box.max.x);
    }
    Tutorial().OnClick_Next();
  }
}

}  // namespace
