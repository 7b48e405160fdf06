/*
 * Keeps a heap of death times, soonest on top, so that counting the living means dropping those
 * past.
 */
#include "engine/particles/particle_crowd.h"

#include <algorithm>
#include <cmath>

int ParticleCrowd::Kept(int count, double time) {
  const int crowd = Living(time) + count;
  if (count == 0 || crowd <= kCrowded) return count;
  // With 900 living and a burst of 100, the share is 500 / 1000 and 50 are born.
  const double share = static_cast<double>(kCrowded) / crowd;
  return std::max(1, static_cast<int>(std::lround(count * share)));
}

int ParticleCrowd::Living(double time) {
  while (!m_deaths.empty() && m_deaths.top() <= time) m_deaths.pop();
  return static_cast<int>(m_deaths.size());
}
