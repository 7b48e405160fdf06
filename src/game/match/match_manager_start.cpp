// From a stage's record to a board that is ready to be played.

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/board.h"
#include "game/board/border.h"
#include "game/board/gravity_displayer.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/sound_manager.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/items/item_manager.h"
#include "game/items/jelly_mon.h"
#include "game/match/drop_graph.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/services/firebase_manager.h"
#include "game/steps/base_step.h"
#include "game/ui/hud/reward_box.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/windows/mission_window.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr int kStageRefusedText = 3200;

// Where an object of the interface shows, in the board's world.
float BoardHeightOf(const SceneObject& point) {
  // The two cameras share only the screen, so the point goes from the interface's world to the
  // screen, and from there into the board's world.
  const GameManager& game = *GameManager::Instance;
  return game.m_matchCamera->ScreenToWorld(game.m_uguiCamera->WorldToScreen(point.Position())).y;
}

}  // namespace

void MatchManager::StartGame(int stage) {
  // Set before loading, because both ways on from here read it: the refusal puts it in its notice,
  // and the other StartGame passes it to the map and the log.
  m_StageIndex = stage;
  WindowManager::Instance->CloseAll();

  std::unique_ptr<Stage> record;
  // A stage can fail in two ways, and both end in RefuseStage: a DataError brings its own message,
  // while a null record means that there is no such stage.
  try {
    record = DataManager::LoadStage(TheEngine().GetResources(), stage);
  } catch (const DataError& error) {
    return RefuseStage(error.what());
  }
  if (!record) return RefuseStage(fmt::format("there is no stage {}", stage));
  StartGame(std::move(record));
}

void MatchManager::RefuseStage(const std::string& reason) {
  Log::Error(reason);
  // The board is left for the map first, and the notice opens after that. If the window can't be
  // opened, the log entry is the only report.
  EndGame();
  if (auto* notice = WindowManager::Instance->Open<NoticeWindow>(WindowIds::notice_window)) {
    notice->notice_setting(LocalText(kStageRefusedText, m_StageIndex));
  }
}

void MatchManager::StartGame(std::unique_ptr<Stage> stage) {
  // Clears away the previous stage before anything of the new one is set up. Later, it would
  // destroy the new pieces and panels.
  EndStageScope();
  StageItemManager::Instance->NowPlayStage = m_StageIndex;
  SoundManager::Instance().PlayBGM(GameRandom().Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2");
  m_CSD = std::move(stage);
  // Must come before BoardSetting, which hands the stage to every cell.
  if (!m_CSD->isUseGravity) m_CSD->CreateGravity();

  for (const auto& [type, step] : m_DicStep) step->Step_Init();
  VariableInit();
  ItemManager::Instance->Init();
  UI_ThreeMatch::Instance->UI_Init();
  MissionManager::Instance->MissionSetting(*m_CSD);
  MissionPopupSetting();

  StageSetting();
  CrazyLevelSetting();
  // The order matters from here on: cells are initialised before they get their layers, and the
  // field is centred last, since only the layers tell which cells are holes.
  BoardSetting();
  PanelSetting();
  ItemSetting();
  BoardPosionSetting();
  m_Background->Object().SetActive(true);

  RewardBox::Instance->ReStart();
  GravityDisplayer::ClearData();
  // Replaces the Playing that VariableInit wrote directly.
  SetMatchState(MatchState::PrepareGame);
  IsPlaytimeChk = true;
  GameStartTime = Clock::Now();
  FirebaseManager::Instance->LogEvent_Enter(m_StageIndex, StageRecord().m_totalPlayCnt);
  ObjectPool::Instance->ClearPool();
}

// With m_DataSet other than 0 the tutorial isn't even asked to start.
bool MatchManager::TutorialCheck() {
  constexpr int kLastPage = 10;
  return m_DataSet == 0 && TutorialManager::Instance->Tutorial_Start(m_StageIndex, 0, kLastPage);
}

// Also runs when a stage was refused, so it can't count on a stage having been set up.
void MatchManager::EndGame() {
  EndStageScope();
  // Left open, it would begin play on the map.
  WindowManager& windows = *WindowManager::Instance;
  if (windows.IsActive(WindowIds::mission_window)) windows.Close(WindowIds::mission_window);
  m_gameField->SetActive(false);
  m_Background->Object().SetActive(false);
  GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

// Ends all that the stage had running, and gives back all that it had borrowed.
void MatchManager::EndStageScope() {
  if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->Tutorial_End();
  m_Step = nullptr;
  isSwitching = false;
  MatchPause = false;
  UI_ThreeMatch::Instance->m_MatchPause->SetActive(false);
  CreateCnt = 0;
  // The shown pieces must still be in their cells here. StopShowing skips a piece that its cell no
  // longer holds, and would leave its endless tween running and its shape changed.
  FocusInit();
  HintInit();
  // These two are shared by all pieces and belong to no cell, so the loop below wouldn't reset
  // them.
  Item::ResetTouch();
  JellyMon::ClearShared();

  for (Board* cell : m_ListBoard) {
    cell->ItemDestroy();
    cell->PanelDestroy();
    cell->m_GravityDisplayer->Hide();
  }
  Board::Clear();
  Board::SpecialPanelDestory();

  ObjectPool& pool = *ObjectPool::Instance;
  pool.Restore_All();
  pool.Object().EndScope();
  Object().EndScope();
}

void MatchManager::VariableInit() {
  m_StepType = StepType::Wait;
  m_MatchState = MatchState::Playing;
  m_TouchState = TouchState::Switching;
  SwitchingApply.Clear();
  CountineFail = 0;
  GameScore = 0;
  // Combos count from 1, the value that ComboText goes back to as well.
  ComboCnt = BonusComboCnt = 1;
  IsShowComboText = false;
  SpecialEffect = false;
  SpecialEffectBurstCount = 0;
  // A negative value makes the next HintWalk draw a new starting point and shuffle the directions.
  m_HintBoard = -1;
  BaseStep::isItemStep = false;
  UI_ThreeMatch::Instance->ScoreUpdate(0);
}

void MatchManager::MissionPopupSetting() {
  auto* window = WindowManager::Instance->Open<MissionWindow>(WindowIds::mission_window);
  if (window) window->MissioninfoSetting(*m_CSD);
}

void MatchManager::BoardSetting() {
  for (int y = 0; y < MatchDefine::MaxY; ++y) {
    for (int x = 0; x < MatchDefine::MaxX; ++x) GetBoard(x, y)->Init(x, y, *m_CSD);
  }
}

// In index order, so that the top left cell of a large layer has it before the others ask.
void MatchManager::PanelSetting() {
  std::vector<Point> floorCells;
  for (Board* cell : m_ListBoard) {
    for (const PanelData& layer : m_CSD->panels[cell->Index()].listinfo) {
      if (layer.paneltype == PanelType::Default_Full) {
        cell->DefaultPanel(layer);
        // Only cells with this layer shape the border.
        floorCells.push_back({cell->X, cell->Y});
      } else if (Board::IsSpecialPanel(layer.paneltype)) {
        cell->GenSpecialPanel(layer);
      } else {
        cell->GenPanel(layer);
      }
    }
  }
  ConveyerBeltAddSetting();
  m_border->SetBorderMesh(floorCells);
  // Both lists are worked out from the cells, so they have to wait until every layer is laid.
  // ShowGravity later walks the second one.
  m_ListDropStart = GetBoardDropStartSetting(m_ListBoard);
  m_ListDropHead = GetGravitySetting(m_ListBoard);
}

// Centres the cells that are no holes between the display's top and bottom.
void MatchManager::BoardPosionSetting() {
  constexpr float kLift = 0.1f;
  const Vec2i lastCell(MatchDefine::MaxX - 1, MatchDefine::MaxY - 1);
  // The bounds start crossed, so that the first cell that is no hole sets both. If rows 2 to 6 are
  // in use, first.y is 2 and last.y is 6. With holes alone they stay crossed, and the centre is
  // still that of the full grid.
  Vec2i first = lastCell;
  Vec2i last(0);
  for (const Board* cell : m_ListBoard) {
    if (cell->IsEmptyPanel()) continue;
    first = glm::min(first, {cell->X, cell->Y});
    last = glm::max(last, {cell->X, cell->Y});
  }
  // Rows count from the top, so first.y is itself the number of unused rows above.
  TopEmptyCnt = first.y;
  BottomEmptyCnt = lastCell.y - last.y;

  const UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
  const float middle =
      (BoardHeightOf(*display.m_topPoint) + BoardHeightOf(*display.m_bottomPoint)) / 2;
  // Divides as floats, because an even number of rows has its centre between two cells: rows 2 to
  // 5 give 3.5.
  const Vec2 center = Vec2(first + last) / 2.f;
  // The field moves against the centre's offset. Only x is negated, since rows count downwards
  // while the world's y points up.
  m_gameField->SetPosition({-center.x * MatchDefine::BoardWidth,
                            center.y * MatchDefine::BoardHeight + middle + kLift, 0});
  m_gameField->SetActive(true);
}

void MatchManager::ShowGravity() {
  for (Board* head : m_ListDropHead) {
    if (head->Object().IsActive()) head->m_GravityDisplayer->Play();
  }
}
