/*
 * Draws 64-bit numbers from one advancing state and scales them into the integer and float ranges.
 */
#include "engine/base/random.h"

// SplitMix64: neighbouring seeds give unrelated streams.
uint64_t Random::Next() {
  uint64_t bits = m_state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // Widened before subtracting, because the span between two ints can exceed an int.
  const uint64_t count = int64_t{end} - min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
  constexpr int kMantissaBits = 24;
  // Keeps the top 24 bits, which a float holds exactly, so the fraction stays below 1.
  const float fraction = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
  return min + (max - min) * fraction;
}
