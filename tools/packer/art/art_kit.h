// What drawings have in common: the palettes that make variants of them, and shared definitions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/source.h"

class Packing;
struct SvgElement;

// One way to fill in a drawing's ${placeholders}.
struct Variant {
  std::string suffix;  // "_Red_2": a row's name for each palette.
  std::map<std::string, std::string> values;
};

class ArtKit {
 public:
  // Takes the sources under Art/Palettes and Art/Shared.
  explicit ArtKit(Packing& packing);

  // Every combination of a row from each palette that the root names; just one if it names none.
  std::vector<Variant> VariantsOf(const SvgElement& root) const;

  // The drawing as an SVG that stands alone: its placeholders are filled in, and the shared
  // definitions that it refers to are added. Its own lines keep their numbers.
  std::string Expand(const Source& drawing, const Variant& variant) const;

 private:
  using Palette = std::map<std::string, std::map<std::string, std::string>>;

  struct Definition {
    Place place;
    std::string text;
  };

  void AddDefinitions(const Source& source);
  std::string DefinitionsFor(std::vector<SvgElement> elements, const Variant& variant) const;

  std::map<std::string, Palette> m_palettes;
  std::map<std::string, Definition> m_definitions;
};
