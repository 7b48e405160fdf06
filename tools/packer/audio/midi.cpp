#include "packer/audio/midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace {

constexpr uint32_t kMetaEvent = 0xff;
constexpr uint32_t kSetTempo = 0x51;
constexpr uint32_t kSystemExclusive = 0xf0;
constexpr uint32_t kProgramChange = 0xc0;
constexpr uint32_t kPitchBend = 0xe0;
constexpr uint32_t kDefaultTempo = 500'000;

// From a tick to the microseconds of a quarter note.
using TempoMap = std::map<uint32_t, uint32_t>;

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : m_rest(bytes) {}

  bool IsEmpty() const { return m_rest.empty(); }

  Bytes Take(size_t count) {
    if (count > m_rest.size()) throw std::runtime_error("abc2midi's output is cut short");
    const Bytes taken(m_rest.substr(0, count));
    m_rest.remove_prefix(count);
    return taken;
  }

  uint32_t Number(size_t byteCount) {
    uint32_t number = 0;
    for (const uint8_t byte : Take(byteCount).m_rest) number = number << 8 | byte;
    return number;
  }

  uint32_t VariableNumber() {
    for (uint32_t number = 0;;) {
      const uint32_t byte = Number(1);
      number = number << 7 | (byte & 0x7f);
      if (byte < 0x80) return number;
    }
  }

  // The body of the next chunk, whatever its four-letter tag.
  Bytes Chunk() {
    Take(4);
    return Take(Number(4));
  }

 private:
  std::string_view m_rest;
};

// Gives the track's last tick. abc2midi gives every event its own status byte.
uint32_t ReadTrack(Bytes track, TempoMap& tempos) {
  uint32_t tick = 0;
  while (!track.IsEmpty()) {
    tick += track.VariableNumber();
    const uint32_t status = track.Number(1);
    if (status == kMetaEvent) {
      const uint32_t kind = track.Number(1);
      Bytes data = track.Take(track.VariableNumber());
      if (kind == kSetTempo) tempos[tick] = data.Number(3);
    } else if (status >= kSystemExclusive) {
      track.Take(track.VariableNumber());
    } else {
      track.Take(status >= kProgramChange && status < kPitchBend ? 1 : 2);
    }
  }
  return tick;
}

}  // namespace

double MidiSeconds(std::string_view midi) {
  Bytes file(midi);
  Bytes header = file.Chunk();
  header.Take(4);  // The format and the count of tracks.
  const double ticksPerQuarter = header.Number(2);

  TempoMap tempos{{0, kDefaultTempo}};
  uint32_t lastTick = 0;
  while (!file.IsEmpty()) lastTick = std::max(lastTick, ReadTrack(file.Chunk(), tempos));

  // abc2midi puts a change of tempo, and the end of a track, a few ticks late.
  const double grid = ticksPerQuarter / 8;
  const auto onGrid = [&](uint32_t tick) { return std::round(tick / grid) * grid; };

  double end = onGrid(lastTick);
  double microseconds = 0;
  for (auto change = tempos.rbegin(); change != tempos.rend(); ++change) {
    const double start = onGrid(change->first);
    microseconds += (end - start) / ticksPerQuarter * change->second;
    end = start;
  }
  return microseconds / 1e6;
}
