/*
 * Looks fonts up by resource name in the shared settings, which are read from their "fonts"
 * section and checked as they are described. Load hands out a copy of the entry, or null for an
 * unknown name.
 */
#include "engine/text/font.h"

#include "engine/io/resources.h"
#include "engine/io/settings.h"

std::unique_ptr<Font> Font::Load(Resources& resources, const std::string& name) {
  const auto& fonts = resources.Shared<FontSettings>().fonts;
  const auto font = fonts.find(name);
  return font == fonts.end() ? nullptr : std::make_unique<Font>(font->second);
}

const Font& Font::Default(Resources& resources) {
  return resources.Get<Font>(resources.Shared<FontSettings>().defaultFont);
}

void Font::Describe(Fields& field) {
  field("family", family);
  field("face", face);
  field.Require(!face.empty(), "a font needs a face");
}

FontSettings::FontSettings(Resources& resources)
    : FontSettings(resources.Shared<Settings>().Section<FontSettings>("fonts")) {}

void FontSettings::Describe(Fields& field) {
  field("resources", fonts);
  field("default", defaultFont);
  field("fallback", fallbackFaces);
  field("languages", languageFaces);
  // Default requests this name without checking it. Names match exactly: "title" fails when only
  // "Title" is listed.
  field.Require(fonts.contains(defaultFont), "default must name one of the resources");
  field.Require(!fallbackFaces.empty(), "fallback needs at least one face");
}
