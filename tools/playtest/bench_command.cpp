#include "playtest/bench_command.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <time.h>
#include <unistd.h>

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"
#include "game/core/game_manager.h"
#include "game/core/splash.h"
#include "game/match/match_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/window_manager.h"
#include "host/desktop/offscreen_screen.h"
#include "host/desktop/tick_pacer.h"
#include "host/headless/finger.h"
#include "playtest/bare_frames.h"
#include "playtest/covered_pixels.h"
#include "playtest/headless_game.h"
#include "playtest/resident_memory.h"
#include "playtest/stage_argument.h"
#include "sketch/sketch.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Vec2i kScreenSize{720, 1280};
constexpr int kBareFrames = 600;

double Milliseconds(SteadyClock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// The value that so large a share of them do not exceed.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// To the hundredth of a second that the system counts process starts in.
double MillisecondsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat;
  std::getline(statFile, stat);
  // The fields after the command's name, which may hold spaces, begin with the third.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  constexpr int kStartTimeField = 22;
  std::string skipped;
  for (int field = 3; field < kStartTimeField; ++field) fields >> skipped;
  double startTicks = 0;
  fields >> startTicks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowSeconds =
      static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  return (nowSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000;
}

bool TakesInput() {
  return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap) ||
         GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

void PaintFrame(HeadlessGame& game, OffscreenScreen& screen) {
  DrawList list;
  game.engine->Draw(list);
  screen.PaintAndWait(list);
}

// At the wall clock's pace, as the window does it: ticks when they are due, then one frame.
double TimeLaunch(HeadlessGame& game, OffscreenScreen& screen) {
  game.Start();
  TickPacer pacer(SteadyClock::now());
  while (!TakesInput()) {
    std::this_thread::sleep_until(pacer.TimeOfTicks(1));
    game.Step(pacer.TakeDueTicks(SteadyClock::now()));
    PaintFrame(game, screen);
  }
  constexpr double kSplashMs = Splash::kLogoSeconds * 1000;
  return MillisecondsSinceProcessStart() - kSplashMs;
}

// Times each tick that the game runs, with its draw list, and paints it unless there is no screen.
class FrameMeter {
 public:
  FrameMeter(HeadlessGame& game, OffscreenScreen* screen) : m_game(game), m_screen(screen) {
    game.afterTick = [this](SteadyClock::duration tickTime) {
      if (m_framesLeft == 0) return;
      --m_framesLeft;
      Finish(tickTime);
    };
  }
  ~FrameMeter() { m_game.afterTick = nullptr; }

  // What happens from now on counts into the next frame; so many frames are painted.
  void Restart(int frames = std::numeric_limits<int>::max()) {
    m_framesLeft = frames;
    frameMs.clear();
    logicMs.clear();
    tickMs.clear();
    pixels.clear();
    m_lastFrameEnd = SteadyClock::now();
  }

  // One tick and its frame. A profiler that counts only this function counts the measured frames
  // alone: `valgrind --tool=callgrind --collect-atstart=no
  // --toggle-collect='*FrameMeter::Frame()'`.
  [[gnu::noinline]] void Frame() {
    const auto start = SteadyClock::now();
    m_game.host.Step(*m_game.engine);
    Finish(SteadyClock::now() - start);
  }

  std::vector<double> frameMs;
  std::vector<double> logicMs;
  // The ticks' share of the logic.
  std::vector<double> tickMs;
  // How many pixels each frame's triangles cover.
  std::vector<double> pixels;
  int drawCallsMax = 0;

 private:
  void Finish(SteadyClock::duration tickTime) {
    const auto listStart = SteadyClock::now();
    m_game.engine->Draw(m_list);
    const auto listEnd = SteadyClock::now();
    logicMs.push_back(Milliseconds(tickTime + (listEnd - listStart)));
    tickMs.push_back(Milliseconds(tickTime));
    // The bench's own counting is no part of a frame, this one's or the next's. It comes before
    // the painting, so that the next tick finds the caches and the heap as the game leaves them.
    drawCallsMax = std::max(drawCallsMax, static_cast<int>(m_list.Batches().size()));
    pixels.push_back(CoveredPixels(m_list));
    const auto countingTime = SteadyClock::now() - listEnd;
    if (m_screen) m_screen->PaintAndWait(m_list);
    frameMs.push_back(Milliseconds(SteadyClock::now() - m_lastFrameEnd - countingTime));
    m_lastFrameEnd = SteadyClock::now();
  }

  int m_framesLeft = 0;
  HeadlessGame& m_game;
  OffscreenScreen* m_screen;
  // Kept from frame to frame, as the window keeps its own.
  DrawList m_list;
  SteadyClock::time_point m_lastFrameEnd = SteadyClock::now();
};

// As the finger does it, but with each tick measured.
void TapPlay(HeadlessGame& game) {
  const Vec2 point = Finger::ScreenPointOf(game.At("Canvas/Map/Menu/Play"));
  Input& input = game.engine->GetInput();
  input.Push(PointerPressed{point, PointerButton::Primary});
  game.Step();
  input.Push(PointerReleased{point, PointerButton::Primary});
  input.Push(PointerLeft{});
  game.Step();
}

// A second on the map, where the stage is the next to play, as a player looks at it before the
// press: its longest frame.
double ShowMapBefore(HeadlessGame& game, FrameMeter& meter, int stage) {
  constexpr int kFramesOnMap = 60;
  MatchManager::Instance->EndGame();
  WindowManager::Instance->CloseAll();
  StageItemManager& map = *StageItemManager::Instance;
  map.CompleteStage = stage - 1;
  // It shows the stage to play rather than the one played last.
  map.NowPlayStage = 0;
  meter.Restart();
  game.Step(kFramesOnMap);
  return std::ranges::max(meter.frameMs);
}

// From the press of Play to the board's tenth frame: the longest. The board is built in the first
// of them, and its pieces come in over the next few.
double StartByPlay(HeadlessGame& game, FrameMeter& meter, int stage) {
  constexpr int kFramesOfStart = 10;
  StageItemManager& map = *StageItemManager::Instance;
  meter.Restart();
  TapPlay(game);
  game.StepUntil([&] { return map.NowPlayStage == stage; });
  game.Step(kFramesOfStart - 1);
  const double longest = std::ranges::max(meter.frameMs);
  meter.Restart(0);
  return longest;
}

// The longest frame of each stage's start, and of the map before it, for 99 stages in 100.
struct StageStarts {
  double ms = 0;
  double mapMs = 0;
};

StageStarts TimeStageStarts(HeadlessGame& game, FrameMeter& meter, Resources& content,
                            const std::string& stages) {
  // A first launch goes straight into the first stage. It is let start, unpainted, so that it does
  // not start under the map.
  game.StepUntil([] {
    return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap) ||
           StageItemManager::Instance->NowPlayStage > 0;
  });
  std::vector<double> longest;
  std::vector<double> longestOnMap;
  for (const NamedStage& stage : LoadNamedStages(content, stages)) {
    if (!stage.path.empty()) throw Refusal("stage starts are timed on the game's own stages");
    longestOnMap.push_back(ShowMapBefore(game, meter, stage.number));
    longest.push_back(StartByPlay(game, meter, stage.number));
  }
  constexpr double kShare = 0.99;
  return {Percentile(longest, kShare), Percentile(longestOnMap, kShare)};
}

// A full board with layers on most cells, special pieces in the corners to be set off, and the
// pair in the middle.
std::string HeavyBoard(std::string_view dragged, std::string_view target) {
  constexpr std::string_view kLayers[] = {"", "+wafer2", "+ice", "+wafer+ice", "+jam"};
  std::string sketch;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const bool isCorner = (x == 1 || x == 7) && (y == 1 || y == 7);
      std::string cell = x == 3 && y == 4   ? std::string(dragged)
                         : x == 4 && y == 4 ? std::string(target)
                         : isCorner         ? (x == y ? "-" : "*")
                                            : "." + std::string(kLayers[(x * 7 + y * 3) % 5]);
      sketch += cell + (x == 8 ? "\n" : " ");
    }
  }
  return sketch + "moves 30\n";
}

struct Pair {
  std::string_view dragged;
  std::string_view target;
};

// The combinations that set off the most at once.
constexpr Pair kHeaviestPairs[] = {
    {"rainbow", "rainbow"},
    {"rainbow", "*"},
    {"rainbow", "-"},
    {"rainbow", "fly"},
    {"*", "*"},
    {"x", "*"},
    {"-", "*"},
    {"-", "|"},
};

// The frames of one combination, from the end of the drag until the board rests.
struct CombinationFrames {
  Pair pair;
  std::vector<double> frameMs;
  std::vector<double> logicMs;
  std::vector<double> tickMs;
  std::vector<double> pixels;
};

std::vector<CombinationFrames> PlayHeaviestCombinations(HeadlessGame& game, FrameMeter& meter) {
  std::vector<CombinationFrames> played;
  for (const Pair& pair : kHeaviestPairs) {
    game.StartStage(SketchStage(HeavyBoard(pair.dragged, pair.target), "bench"));
    if (!game.TryAwaitTurn()) throw std::runtime_error("the board never waited for a move");
    meter.Restart();
    game.DragCell({3, 4}, {4, 4});
    for (int ticksLeft = Clock::TicksFor(HeadlessGame::kPatienceSeconds);
         !HeadlessGame::IsStageAtRest(); --ticksLeft) {
      if (ticksLeft == 0) throw std::runtime_error("the board never came to rest");
      meter.Frame();
    }
    played.push_back({pair, meter.frameMs, meter.logicMs, meter.tickMs, meter.pixels});
  }
  return played;
}

std::vector<double> Joined(const std::vector<CombinationFrames>& played,
                           std::vector<double> CombinationFrames::*times) {
  std::vector<double> all;
  for (const CombinationFrames& combination : played) {
    all.insert(all.end(), (combination.*times).begin(), (combination.*times).end());
  }
  return all;
}

constexpr double kMedian = 0.5;
constexpr double kRare = 0.99;

// The slowest frames' logic, which a profile of those frames would have to explain.
std::string SlowestFrames(const std::vector<CombinationFrames>& played) {
  struct Slow {
    double ms;
    const CombinationFrames* combination;
    size_t frame;
  };
  std::vector<Slow> frames;
  for (const CombinationFrames& combination : played) {
    for (size_t i = 0; i < combination.logicMs.size(); ++i) {
      frames.push_back({combination.logicMs[i], &combination, i});
    }
  }
  constexpr size_t kShown = 12;
  const size_t shown = std::min(kShown, frames.size());
  std::ranges::partial_sort(frames, frames.begin() + static_cast<ptrdiff_t>(shown),
                            std::ranges::greater{}, &Slow::ms);
  std::string list;
  for (size_t i = 0; i < shown; ++i) {
    const Slow& slow = frames[i];
    list += fmt::format(R"({}{{"pair": "{} {}", "frame": {}, "ms": {:.2f}, "tick_ms": {:.2f}}})",
                        i == 0 ? "" : ", ", slow.combination->pair.dragged,
                        slow.combination->pair.target, slow.frame, slow.ms,
                        slow.combination->tickMs[slow.frame]);
  }
  return list;
}

// The game's side alone, with nothing painted and no wall clock: quick enough to run under a
// profiler.
ExitStatus RunLogicOnly(const CommonOptions& common) {
  Resources content(common.contentFolder);
  HeadlessGame game(content);
  game.seed = common.seed;
  game.host.screenSize = kScreenSize;
  game.Launch();
  FrameMeter meter(game, nullptr);
  const std::vector<CombinationFrames> played = PlayHeaviestCombinations(game, meter);
  const std::vector<double> logicMs = Joined(played, &CombinationFrames::logicMs);
  PrintResult(
      fmt::format(R"({{"logic_ms_p50": {:.2f}, "logic_ms_p99": {:.2f}, "logic_ms_max": {:.2f}, )"
                  R"("frames": {}, "slowest": [{}]}})",
                  Percentile(logicMs, kMedian), Percentile(logicMs, kRare),
                  std::ranges::max(logicMs), logicMs.size(), SlowestFrames(played)));
  return ExitStatus::Sound;
}

std::string RendererName() {
  return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

// The machine's yardstick alone.
ExitStatus RunBare(const CommonOptions& common) {
  OffscreenScreen screen(kScreenSize);
  Resources content(common.contentFolder);
  const BareFrames bare = TimeBareFrames(content, screen, kScreenSize, kBareFrames);
  PrintResult(fmt::format(
      R"({{"bare_frame_ms_p50": {:.2f}, "bare_frame_ms_p99": {:.2f}, "screens_shaded": {:.2f}, )"
      R"("rss_mb": {}, "renderer": "{}"}})",
      Percentile(bare.frameMs, kMedian), Percentile(bare.frameMs, kRare), bare.screensShaded,
      ResidentMegabytes(), RendererName()));
  return ExitStatus::Sound;
}

}  // namespace

ExitStatus BenchCommand::Run(const CommonOptions& common) const {
  if (logicOnly) return RunLogicOnly(common);
  if (bareOnly) return RunBare(common);
  OffscreenScreen screen(kScreenSize);
  const std::string renderer = RendererName();
  Resources content(common.contentFolder);
  HeadlessGame game(content);
  game.seed = common.seed;
  game.host.screenSize = kScreenSize;
  const double launchMs = TimeLaunch(game, screen);

  FrameMeter meter(game, &screen);
  const StageStarts stageStarts = TimeStageStarts(game, meter, content, stages);
  const std::vector<CombinationFrames> played = PlayHeaviestCombinations(game, meter);
  const std::vector<double> frameMs = Joined(played, &CombinationFrames::frameMs);
  const std::vector<double> logicMs = Joined(played, &CombinationFrames::logicMs);
  const std::vector<double> pixels = Joined(played, &CombinationFrames::pixels);

  const int residentMb = ResidentMegabytes();
  const BareFrames bare = TimeBareFrames(content, screen, kScreenSize, kBareFrames);

  PrintResult(fmt::format(
      R"({{"frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, "logic_ms_p99": {:.2f}, )"
      R"("draw_calls_max": {}, "screens_shaded_p50": {:.2f}, "launch_ms": {:.0f}, )"
      R"("stage_start_ms_p99": {:.2f}, "map_ms_p99": {:.2f}, "rss_mb": {}, )"
      R"("bare_frame_ms_p50": {:.2f}, "renderer": "{}"}})",
      Percentile(frameMs, kMedian), Percentile(frameMs, kRare), Percentile(logicMs, kRare),
      meter.drawCallsMax, Percentile(pixels, kMedian) / (kScreenSize.x * kScreenSize.y), launchMs,
      stageStarts.ms, stageStarts.mapMs, residentMb, Percentile(bare.frameMs, kMedian), renderer));
  return ExitStatus::Sound;
}
