/*
 * Drives abc2midi, fluidsynth and sox as command-line tools, passing sound to and from them as
 * files of raw floats on the bench. The steps reuse the same few file names, so each result is
 * read back before the next command, and calls on one Studio must not overlap. Whatever comes back
 * is checked by ReadAudible, so a silent result fails at the step that made it.
 */
#include "packer/audio/studio.h"

#include <cstdio>

#include <fmt/core.h>

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr const char* kInput = "input.f32";
constexpr const char* kOutput = "output.f32";
const std::string kRate = std::to_string(kSampleRate);

// sox computes in whole numbers, and clips between one effect and the next.
constexpr double kHeadroomLevel = -24;
constexpr const char* kReverbTailSeconds = "3";
constexpr float kAudiblePeak = 1e-4f;
constexpr float kClippingPeak = 0.99f;

void Append(std::vector<std::string>& words, const std::vector<std::string>& more) {
  words.insert(words.end(), more.begin(), more.end());
}

// Raw samples have no header, so sox must be told the rate and the channels just before each file
// name.
std::vector<std::string> RawFile(const std::string& name, int channels) {
  return {"-r", kRate, "-c", std::to_string(channels), name};
}

}  // namespace

std::string Studio::AbcToMidi(std::string_view abc) const {
  m_bench.Write("tune.abc", abc);
  // It reports success whatever it finds; and a warning, such as of a short bar, spoils a loop.
  for (const std::string& line :
       Split(m_bench.Run({"abc2midi", "tune.abc", "-o", "tune.mid"}), "\n")) {
    if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
    Place place = m_place;
    // A place without a line takes it from the message: "Error in line-char 12-3" gives 12. A
    // place that already has one points into a recipe and keeps it.
    if (place.line == 0) std::sscanf(line.c_str(), "%*s in line-char %d", &place.line);
    const size_t colon = line.find(": ");
    place.Fail(colon == line.npos ? line : line.substr(colon + 2));
  }
  return m_bench.Read("tune.mid");
}

Sound Studio::Perform(std::string_view midi, Room room) const {
  const std::string isWet = room == Room::Hall ? "1" : "0";
  m_bench.Write("tune.mid", midi);
  m_bench.Run({"fluidsynth", "-niq", "--load-config=/dev/null", "--reverb=" + isWet,
               "--chorus=" + isWet, "-o", "synth.dynamic-sample-loading=1", "-r", kRate, "-T",
               "raw", "-O", "float", "-F", kOutput, kSoundFont, "tune.mid"});
  return ReadAudible(2);
}

Sound Studio::Synthesize(const SoxEffects& effects) const {
  return Sox(RawFile("--null", 1), 1, effects);
}

Sound Studio::Apply(Sound sound, const SoxEffects& effects) const {
  if (effects.empty()) return sound;
  SoxEffects padded;
  for (const std::string& word : effects) {
    // A reverb ends with its input, however loudly it still rings.
    if (word == "reverb") Append(padded, {"pad", "0", kReverbTailSeconds});
    padded.push_back(word);
  }
  // The incoming level is lost here, so callers set the one they want afterwards. At -24 decibels
  // the peak is about 0.06, which leaves effects room to add gain.
  sound.SetPeak(kHeadroomLevel);
  m_bench.Write(kInput, sound.Raw());
  return Sox(RawFile(kInput, sound.Channels()), sound.Channels(), padded);
}

std::string Studio::EncodeOgg(Sound sound, double peakLevel) const {
  // Lossy coding can raise peaks, so the file is decoded again and measured. While it comes too
  // close to full scale, the sound is encoded anew one decibel lower, as from -1 to -2.
  for (;; --peakLevel) {
    sound.SetPeak(peakLevel);
    m_bench.Write(kInput, sound.Raw());
    std::vector<std::string> command{"sox", "-R"};
    Append(command, RawFile(kInput, sound.Channels()));
    Append(command, {"--compression", "5", "--comment", "", "clip.ogg"});
    m_bench.Run(command);

    m_bench.Run({"sox", "clip.ogg", kOutput});
    if (ReadAudible(sound.Channels()).Peak() < kClippingPeak) return m_bench.Read("clip.ogg");
  }
}

Sound Studio::Sox(const std::vector<std::string>& input, int channels,
                  const SoxEffects& effects) const {
  std::vector<std::string> command{"sox", "-R", "--no-dither"};
  Append(command, input);
  Append(command, RawFile(kOutput, channels));
  Append(command, effects);
  // Clipping is only a warning to sox, so it has to be looked for in what the command printed.
  if (m_bench.Run(command).find("clipped") != std::string::npos) {
    m_place.Fail("the sound clips: put effects after \"=>\", where they have headroom, or use vol");
  }
  return ReadAudible(channels);
}

Sound Studio::ReadAudible(int channels) const {
  Sound sound = Sound::FromRaw(m_bench.Read(kOutput), channels);
  // This also protects later calls of SetPeak, which divides by the peak.
  if (sound.Peak() < kAudiblePeak) m_place.Fail("the sound is silent");
  return sound;
}

double OggSeconds(std::string_view ogg) {
  // A page opens with this tag, a byte of flags, and the count of frames up to its end.
  using namespace std::string_view_literals;
  // The suffix keeps the closing zero byte in the tag; made from a plain literal, the view would
  // end before it.
  constexpr std::string_view kTag = "OggS\0"sv;
  // The last page's count covers the whole clip: 132300 frames are 3 seconds.
  const size_t page = ogg.rfind(kTag);
  int64_t frames = 0;
  ogg.copy(reinterpret_cast<char*>(&frames), sizeof frames, page + kTag.size() + 1);
  return static_cast<double>(frames) / kSampleRate;
}
