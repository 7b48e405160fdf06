// The game's fonts. It ships none: the "fonts" section of the settings says which installed faces
// stand for each font resource.
//
//   "resources": {"Title": {"family": "Round", "face": "Cherry Bomb"}},
//   "default": "Title",
//   "fallback": ["Noto Sans", "Noto Sans Thai"],
//   "languages": {"ja": "Noto Sans CJK JP"}
//
// A text is set wholly in the font's face if that has all its characters. Otherwise it is set
// wholly in the bold fallback faces, so that no word mixes the two. "languages" gives the bold face
// that has a language's own glyph forms. All words in such a language are set bold, so that its
// labels match one another; bare numbers keep the font's face.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class Fields;
class Resources;

struct Font {
  static std::unique_ptr<Font> Load(Resources& resources, const std::string& name);
  // For the texts that name no font.
  static const Font& Default(Resources& resources);

  void Describe(Fields& field);

  // What the game calls it.
  std::string family;
  // The installed family that it is drawn with.
  std::string face;
};

struct FontSettings {
  FontSettings() = default;
  // Reached through Resources::Shared.
  explicit FontSettings(Resources& resources);

  void Describe(Fields& field);

  std::map<std::string, Font> fonts;
  std::string defaultFont;
  std::vector<std::string> fallbackFaces;
  std::map<std::string, std::string> languageFaces;
};
