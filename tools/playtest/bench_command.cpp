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

#include "engine/render/draw_list.h"
#include "game/core/game_manager.h"
#include "game/core/splash.h"
#include "host/desktop/offscreen_screen.h"
#include "host/desktop/tick_pacer.h"
#include "playtest/covered_pixels.h"
#include "playtest/headless_game.h"
#include "playtest/resident_memory.h"
#include "playtest/stage_argument.h"
#include "sketch/sketch.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Vec2i kScreenSize{720, 1280};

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

// Paints each tick that the game runs, and times it.
class FrameMeter {
 public:
  FrameMeter(HeadlessGame& game, OffscreenScreen& screen) : m_game(game) {
    game.afterTick = [this, &screen](SteadyClock::duration tickTime) {
      if (m_framesLeft == 0) return;
      --m_framesLeft;
      const auto listStart = SteadyClock::now();
      DrawList list;
      m_game.engine->Draw(list);
      logicMs.push_back(Milliseconds(tickTime + (SteadyClock::now() - listStart)));
      drawCallsMax = std::max(drawCallsMax, static_cast<int>(list.Batches().size()));
      pixels.push_back(CoveredPixels(list));
      screen.PaintAndWait(list);
      const auto end = SteadyClock::now();
      frameMs.push_back(Milliseconds(end - m_lastFrameEnd));
      m_lastFrameEnd = end;
    };
  }
  ~FrameMeter() { m_game.afterTick = nullptr; }

  // What happens from now on counts into the next frame; so many frames are painted.
  void Restart(int frames = std::numeric_limits<int>::max()) {
    m_framesLeft = frames;
    frameMs.clear();
    logicMs.clear();
    pixels.clear();
    m_lastFrameEnd = SteadyClock::now();
  }

  std::vector<double> frameMs;
  std::vector<double> logicMs;
  std::vector<double> pixels;
  int drawCallsMax = 0;

 private:
  int m_framesLeft = 0;
  HeadlessGame& m_game;
  SteadyClock::time_point m_lastFrameEnd = SteadyClock::now();
};

double LongestStageStartMs(HeadlessGame& game, FrameMeter& meter, Resources& content,
                           const std::string& stages) {
  // The board is built before the first of them, and its pieces come in over the next few.
  constexpr int kFramesOfStart = 10;
  std::vector<double> longest;
  for (const NamedStage& stage : LoadNamedStages(content, stages)) {
    meter.Restart(kFramesOfStart);
    game.StartStage(stage.record, stage.number);
    longest.push_back(std::ranges::max(meter.frameMs));
  }
  constexpr double kShare = 0.99;
  return Percentile(longest, kShare);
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

void PlayHeaviestCombinations(HeadlessGame& game, FrameMeter& meter, std::vector<double>& frameMs,
                              std::vector<double>& logicMs, std::vector<double>& pixels) {
  for (const Pair& pair : kHeaviestPairs) {
    game.StartStage(SketchStage(HeavyBoard(pair.dragged, pair.target), "bench"));
    const bool isReady = game.TryAwaitTurn();
    meter.Restart();
    game.DragCell({3, 4}, {4, 4});
    if (!isReady || !game.TryStepUntil(HeadlessGame::IsStageAtRest)) {
      throw std::runtime_error("the board never came to rest");
    }
    frameMs.insert(frameMs.end(), meter.frameMs.begin(), meter.frameMs.end());
    logicMs.insert(logicMs.end(), meter.logicMs.begin(), meter.logicMs.end());
    pixels.insert(pixels.end(), meter.pixels.begin(), meter.pixels.end());
  }
}

}  // namespace

ExitStatus BenchCommand::Run(const CommonOptions& common) const {
  OffscreenScreen screen(kScreenSize);
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Resources content(common.contentFolder);
  HeadlessGame game(content);
  game.seed = common.seed;
  game.host.screenSize = kScreenSize;
  const double launchMs = TimeLaunch(game, screen);

  FrameMeter meter(game, screen);
  const double stageStartMs = LongestStageStartMs(game, meter, content, stages);
  std::vector<double> frameMs;
  std::vector<double> logicMs;
  std::vector<double> pixels;
  PlayHeaviestCombinations(game, meter, frameMs, logicMs, pixels);

  constexpr double kMedian = 0.5;
  constexpr double kRare = 0.99;
  PrintResult(fmt::format(
      R"({{"frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, "logic_ms_p99": {:.2f}, )"
      R"("draw_calls_max": {}, "screens_shaded_p50": {:.2f}, "launch_ms": {:.0f}, "stage_start_ms_p99": {:.2f}, "rss_mb": {}, )"
      R"("renderer": "{}"}})",
      Percentile(frameMs, kMedian), Percentile(frameMs, kRare), Percentile(logicMs, kRare),
      meter.drawCallsMax, Percentile(pixels, kMedian) / (kScreenSize.x * kScreenSize.y), launchMs,
      stageStartMs, ResidentMegabytes(), renderer));
  return ExitStatus::Sound;
}
