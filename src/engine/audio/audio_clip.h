// A sound or a tune, by its bare name. "Audio/catalog.json" is an object that gives every clip's
// length in seconds, so a game without a sound device never opens the recordings themselves.
#pragma once

#include <memory>
#include <string>

class Resources;

struct AudioClip {
  static std::unique_ptr<AudioClip> Load(Resources& resources, const std::string& name);

  // Of the Ogg Vorbis recording, among the resources.
  std::string Path() const { return "Audio/" + name + ".ogg"; }

  std::string name;
  // Seconds, above 0.
  float length = 1;
};
