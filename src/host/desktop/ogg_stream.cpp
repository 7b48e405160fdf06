/*
 * Reads the recording from memory through a C stream that vorbisfile decodes, and turns its float
 * levels into 16-bit stereo samples. Seek moves the place from which the next Read goes on. The
 * bytes must stay put for as long as the decoder is open.
 */
#include "host/desktop/ogg_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/io/data_error.h"

namespace {

// Decoded levels can overshoot full scale, and would overflow without the clamp. 1.2 gives 32767,
// and -1 gives -32767.
int16_t Quantise(float level) {
  return static_cast<int16_t>(std::clamp(level, -1.f, 1.f) * INT16_MAX);
}

}  // namespace

OggStream::OggStream(std::string bytes, const std::string& name)
    : m_bytes(std::move(bytes)), m_file(std::make_unique<OggVorbis_File>()) {
  // Once it is open, the decoder owns the stream.
  std::FILE* stream = fmemopen(m_bytes.data(), m_bytes.size(), "rb");
  if (!stream || ov_open(stream, m_file.get(), nullptr, 0) != 0) {
    // A failed ov_open leaves the stream to its caller.
    if (stream) std::fclose(stream);
    throw DataError(name + ": not an Ogg Vorbis recording");
  }
  m_samplesPerSecond = static_cast<int>(ov_info(m_file.get(), 0)->rate);
}

OggStream::~OggStream() {
  ov_clear(m_file.get());
}

void OggStream::Seek(double seconds) {
  const ogg_int64_t sample = std::llround(seconds * m_samplesPerSecond);
  // The decoder refuses a place beyond the total, hence the smaller of the two.
  ov_pcm_seek(m_file.get(), std::min(sample, ov_pcm_total(m_file.get(), -1)));
}

size_t OggStream::Read(std::span<StereoSample> samples) {
  size_t filled = 0;
  while (filled < samples.size()) {
    float** channels = nullptr;
    const int room = static_cast<int>(samples.size() - filled);
    // One call may give far fewer samples than there is room for, so the loop asks again.
    const long count = ov_read_float(m_file.get(), &channels, room, nullptr);
    if (count <= 0) break;

    const float* left = channels[0];
    // A mono recording has no second channel, and its only one goes to both sides.
    const float* right = channels[ov_info(m_file.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) samples[filled++] = {Quantise(left[i]), Quantise(right[i])};
  }
  return filled;
}
