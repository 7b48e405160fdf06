#include "playtest/stage_mix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "game/core/sound_manager.h"
#include "host/desktop/openal_device.h"
#include "playtest/headless_game.h"
#include "playtest/stage_argument.h"

namespace {

constexpr int kSamplesPerTick = OpenAlDevice::kSamplesPerSecond / Clock::kTicksPerSecond;
// Long enough for the bonus time, the praise and the stars of a clear.
constexpr float kAfterEndSeconds = 12;
// For the longest effect, to sound out.
constexpr float kLongestEffectSeconds = 3;
constexpr double kFullScale = 32768;
// The tenths of a second whose level is measured.
constexpr size_t kWindowSamples = OpenAlDevice::kSamplesPerSecond / 10;
// Below this, a part is not sounding in that window.
constexpr double kSoundingDecibels = -50;
// The effects must be this much louder than the tune, to be heard over it.
constexpr double kEffectsOverMusicDecibels = 3;

enum class Parts { Both, Music, Effects };

// What the loopback mixes of a tick, as a desktop host would between ticks.
void RenderTick(OpenAlDevice& device, std::span<StereoSample> into) {
  device.Update();
  device.Render(into);
}

// The loopback stands still until it is rendered, so whatever the game played before would
// sound all at once when recording begins. It is heard out first.
void HearOut(OpenAlDevice& device, float seconds) {
  std::vector<StereoSample> discarded(kSamplesPerTick);
  for (int tick = 0; tick < Clock::TicksFor(seconds); ++tick) RenderTick(device, discarded);
}

// Records each tick's mix.
class LoopbackTap : public Component {
 public:
  LoopbackTap(OpenAlDevice& device, std::vector<StereoSample>& recording)
      : m_device(device), m_recording(recording) {}

 private:
  void OnLateUpdate() override {
    const size_t start = m_recording.size();
    m_recording.resize(start + kSamplesPerTick);
    RenderTick(m_device, std::span(m_recording).subspan(start));
  }

  OpenAlDevice& m_device;
  std::vector<StereoSample>& m_recording;
};

std::vector<StereoSample> RecordPlay(Resources& content, const NamedStage& stage, uint64_t seed,
                                     Parts parts, RunEnd& end) {
  HeadlessGame game(content);
  game.seed = seed;
  auto device = std::make_unique<OpenAlDevice>(content, OpenAlDevice::Output::Loopback);
  OpenAlDevice& loopback = *device;
  game.host.audio = std::move(device);
  game.Launch();
  SoundManager::Instance().SetSwitches(parts != Parts::Effects, parts != Parts::Music);
  HearOut(loopback, kLongestEffectSeconds);

  std::vector<StereoSample> recording;
  game.engine->GetScene().Root().AddComponent<LoopbackTap>(loopback, recording);
  game.StartStage(stage.record, stage.number);
  end = Bot(game, Policy::Greedy).PlayToEnd();
  game.StepSeconds(kAfterEndSeconds);
  game.Quit();
  return recording;
}

double Decibels(double amplitude) {
  return 20 * std::log10(std::max(amplitude, 1e-9));
}

double PeakOf(std::span<const StereoSample> samples) {
  int peak = 0;
  for (const StereoSample sample : samples) {
    peak = std::max({peak, std::abs(int{sample.left}), std::abs(int{sample.right})});
  }
  return Decibels(peak / kFullScale);
}

// The root mean square, over the windows in which it sounds.
double SoundingLevel(std::span<const StereoSample> samples) {
  double power = 0;
  size_t counted = 0;
  for (size_t start = 0; start + kWindowSamples <= samples.size(); start += kWindowSamples) {
    double windowPower = 0;
    for (const StereoSample sample : samples.subspan(start, kWindowSamples)) {
      const double left = sample.left / kFullScale;
      const double right = sample.right / kFullScale;
      windowPower += (left * left + right * right) / 2;
    }
    if (10 * std::log10(std::max(windowPower / kWindowSamples, 1e-18)) < kSoundingDecibels) {
      continue;
    }
    power += windowPower;
    counted += kWindowSamples;
  }
  return counted == 0 ? Decibels(0) : 10 * std::log10(std::max(power / counted, 1e-18));
}

}  // namespace

StageMix RecordStageMix(Resources& content, const NamedStage& stage, uint64_t seed) {
  StageMix mix;
  mix.mix = RecordPlay(content, stage, seed, Parts::Both, mix.end);
  RunEnd partEnd = RunEnd::Stuck;
  mix.music = RecordPlay(content, stage, seed, Parts::Music, partEnd);
  mix.effects = RecordPlay(content, stage, seed, Parts::Effects, partEnd);
  if (mix.music.size() != mix.mix.size() || mix.effects.size() != mix.mix.size()) {
    throw std::runtime_error("the stage went another way with the music or the effects off");
  }
  return mix;
}

MixLevels::MixLevels(const StageMix& mix)
    : peak(PeakOf(mix.mix)),
      musicLevel(SoundingLevel(mix.music)),
      effectsLevel(SoundingLevel(mix.effects)),
      musicPeak(PeakOf(mix.music)),
      effectsPeak(PeakOf(mix.effects)),
      seconds(static_cast<double>(mix.mix.size()) / OpenAlDevice::kSamplesPerSecond) {
  for (const StereoSample sample : mix.mix) {
    for (const int16_t level : {sample.left, sample.right}) {
      clipped += level == INT16_MAX || level == INT16_MIN;
    }
  }
}

bool MixLevels::IsMusicUnderEffects() const {
  return effectsLevel >= musicLevel + kEffectsOverMusicDecibels;
}
