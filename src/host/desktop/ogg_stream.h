// Decodes an Ogg Vorbis recording, mono or stereo, a little at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

struct StereoSample {
  int16_t left = 0;
  int16_t right = 0;
};

class OggStream {
 public:
  // Throws a DataError that gives `name` when the bytes are no such recording.
  OggStream(std::string bytes, const std::string& name);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int SamplesPerSecond() const { return m_samplesPerSecond; }

  // A time past the end is the end.
  void Seek(double seconds);
  // How many samples were filled in: fewer than there is room for only at the end.
  size_t Read(std::span<StereoSample> samples);

 private:
  std::string m_bytes;
  std::unique_ptr<OggVorbis_File> m_file;
  int m_samplesPerSecond = 0;
};
