/*
 * Plays a stage to its end through RecordStageMix, which gives both how the stage ended and the
 * mixed samples, then prints the measured levels as a single JSON line. The WAV file is optional:
 * it is opened before the play, so that a bad path is refused at once, and filled after it. The
 * exit status rests on the levels alone, not on whether the bot won.
 */
#include "playtest/mix_command.h"

#include <cmath>
#include <fstream>

#include "engine/io/fields.h"
#include "engine/io/resources.h"
#include "host/desktop/openal_device.h"
#include "playtest/stage_argument.h"
#include "playtest/stage_mix.h"
#include "playtest/stage_runs.h"

namespace {

std::string EndWord(RunEnd end) {
  switch (end) {
    case RunEnd::Win: return "win";
    case RunEnd::Loss: return "loss";
    case RunEnd::NoMoves: return "no moves";
    case RunEnd::Stuck: return "stuck";
  }
  return "";
}

// To a tenth of a decibel.
float Rounded(double decibels) {
  return static_cast<float>(std::round(decibels * 10) / 10);
}

struct MixLine {
  void Describe(Fields& field) {
    DescribeStage(field, stage);
    std::string endWord = EndWord(end);
    field("end", endWord);
    // The same rounding serves for time, so 74.23 s is printed as 74.2.
    float seconds = Rounded(levels.seconds);
    field("seconds", seconds);
    float peak = Rounded(levels.peak);
    field("peak_db", peak);
    field("clipped", levels.clipped);
    float music = Rounded(levels.musicLevel);
    field("music_db", music);
    float effects = Rounded(levels.effectsLevel);
    field("effects_db", effects);
    float musicPeak = Rounded(levels.musicPeak);
    field("music_peak_db", musicPeak);
    float effectsPeak = Rounded(levels.effectsPeak);
    field("effects_peak_db", effectsPeak);
  }

  NamedStage stage;
  RunEnd end;
  MixLevels levels;
};

// Appends the lowest `size` bytes of the value, least significant first, as WAV wants them: 0x1234
// with size 2 gives 34 12.
void Put(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// 16-bit stereo PCM.
void WriteWav(const std::vector<StereoSample>& samples, std::ofstream& file) {
  constexpr int kChannels = 2;
  constexpr int kBytesPerFrame = kChannels * 2;
  const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerFrame);
  std::string bytes = "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header, 36 in all, and then the samples.
  Put(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);
  Put(bytes, kChannels, 2);
  Put(bytes, OpenAlDevice::kSamplesPerSecond, 4);
  Put(bytes, OpenAlDevice::kSamplesPerSecond * kBytesPerFrame, 4);
  Put(bytes, kBytesPerFrame, 2);
  Put(bytes, 16, 2);
  bytes += "data";
  Put(bytes, dataSize, 4);
  for (const StereoSample sample : samples) {
    Put(bytes, static_cast<uint16_t>(sample.left), 2);
    Put(bytes, static_cast<uint16_t>(sample.right), 2);
  }
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

ExitStatus MixCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  const NamedStage played = LoadNamedStage(content, stage);
  // Before the stage is played, which takes a while.
  std::ofstream file;
  if (!outPath.empty()) {
    file.open(outPath, std::ios::binary);
    if (!file) throw Refusal("cannot write " + outPath);
  }
  const StageMix mix = RecordStageMix(content, played, common.seed);
  if (file.is_open()) WriteWav(mix.mix, file);
  // Buffered bytes may fail only when they are flushed, as on a full disk, so the stream is tested
  // after that.
  if (file.is_open() && !file.flush()) throw std::runtime_error("cannot write " + outPath);
  const MixLevels levels(mix);
  // Printed before the verdict, so a faulty mix shows its numbers too.
  PrintResult(ToJson(MixLine{played, mix.end, levels}));
  return levels.Clips() || !levels.IsMusicUnderEffects() ? ExitStatus::Fault : ExitStatus::Sound;
}
