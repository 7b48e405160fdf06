// The checks of the game's sound: every clip that the game or a template asks for is there, every
// effect is short, no two clips sound alike, the combo sounds climb, and every tune loops without a
// click or a gap.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/sound_print.h"

class Resources;

class SoundLint {
 public:
  using FaultSink = std::function<void(std::string what, std::string where)>;

  SoundLint(Resources& content, FaultSink addFault);

  // By name, the first file that asks for each, beside those that the game's code asks for. A
  // combo sound is asked for up to the stage's highest.
  void CheckAskedClips(const std::map<std::string, std::string>& askedByTemplates, int maxCombo);
  // Over every clip that was packed: effects are short, and the clips differ.
  void CheckClips();
  void CheckTunes();

  // Of each tune, by name.
  std::map<std::string, LoopSeam> seams;
  // The two clips that sound the most alike, apart from the steps of the combo sound.
  struct Likeness {
    std::string first;
    std::string second;
    float difference = 0;
  };
  Likeness closest;

 private:
  Resources& m_content;
  FaultSink m_addFault;
};
