// The particles alive in all systems at once. A burst into a crowd thins out: where the screen is
// already full of them, twice as many look no busier, but the painter pays for every one.
#pragma once

#include <functional>
#include <queue>
#include <vector>

class ParticleCrowd {
 public:
  // Below this many, living and about to be born, every burst is whole.
  static constexpr int kCrowded = 500;

  // How many of a burst of `count` born at `time` are born: all of them while the crowd is small,
  // and a share that shrinks as it grows, but never none.
  int Kept(int count, double time);
  void Born(double deathTime) { m_deaths.push(deathTime); }
  // Those alive at `time`, counting any that their system removed before their end.
  int Living(double time);

 private:
  std::priority_queue<double, std::vector<double>, std::greater<>> m_deaths;
};
