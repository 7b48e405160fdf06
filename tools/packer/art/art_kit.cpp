/*
 * Makes drawings complete by filling in their placeholders and adding the shared definitions they
 * refer to. The constructor loads palettes and definitions, which stay unchanged afterwards.
 * VariantsOf turns the palettes that a root names into sets of values, and Expand applies one such
 * set to the drawing's text. DefinitionsFor then follows references from element to element,
 * filling in each shared text with the same values.
 */
#include "packer/art/art_kit.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "packer/art/svg.h"
#include "packer/packing.h"

namespace {

// The name ends at the first '}', quote or line end, so `"${Red"` fails at its own line instead of
// swallowing the text up to some later '}'. Values go in as they are: a "${" inside one is not
// filled in.
std::string FillIn(std::string_view text, Place place, const Variant& variant) {
  constexpr std::string_view kOpening = "${";
  std::string filled;
  for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening)) {
    filled += text.substr(0, at);
    place.line += static_cast<int>(std::ranges::count(text.substr(0, at), '\n'));
    text.remove_prefix(at + kOpening.size());

    const std::string name(text.substr(0, text.find_first_of("}\"\n")));
    if (!text.substr(name.size()).starts_with('}')) place.Fail("a placeholder lacks its '}'");
    if (!variant.values.contains(name)) {
      place.Fail(fmt::format("no palette of the drawing has a value \"{}\"", name));
    }
    filled += variant.values.at(name);
    text.remove_prefix(name.size() + 1);
  }
  return filled += text;
}

// Refuses what the rasteriser would silently draw wrong, and notes the ids.
void Admit(std::span<const SvgElement> elements, std::map<std::string, Place>& ids) {
  for (const SvgElement& element : elements) {
    if (element.tag == "feDropShadow") {
      element.place.Fail("feDropShadow draws nothing: use feGaussianBlur, feOffset and feMerge");
    }
    const std::string id = element.Attribute("id");
    if (!id.empty() && !ids.emplace(id, element.place).second) {
      element.place.Fail(fmt::format("the id \"{}\" is also at {}", id, ids.at(id).ToText()));
    }
  }
}

}  // namespace

ArtKit::ArtKit(Packing& packing) {
  for (const Source& source : packing.Take("Art/Palettes/", ".json")) {
    // The right side of the assignment is evaluated first, so a palette that fails to parse leaves
    // no empty entry under its name.
    packing.Attempt(
        [&] { m_palettes[source.Stem()] = FromJson<Palette>(source.text, source.path); });
  }
  for (const Source& source : packing.Take("Art/Shared/", ".svg")) {
    packing.Attempt([&] { AddDefinitions(source); });
  }
}

void ArtKit::AddDefinitions(const Source& source) {
  const std::vector<SvgElement> elements = ParseSvg(source.text, {source.path, 1});
  for (const SvgElement& element : elements) {
    const std::string id = element.Attribute("id");
    if (id.empty() || element.parent < 0) continue;
    // Only children of the root (index 0) or of a `defs` can be referred to by drawings. An id
    // deeper down comes along inside the text of the element around it.
    if (element.parent > 0 && elements[element.parent].tag != "defs") continue;

    const std::string text = source.text.substr(element.begin, element.end - element.begin);
    const auto [first, isNew] = m_definitions.emplace(id, Definition{element.place, text});
    if (isNew) continue;
    element.place.Fail(
        fmt::format("the id \"{}\" is also at {}", id, first->second.place.ToText()));
  }
}

// Starts from one empty variant and multiplies it by each palette's rows. Palettes Color (Blue,
// Red) and Size (1, 2) give _Blue_1, _Blue_2, _Red_1 and _Red_2, and ${Color} stands for the row's
// name. Where two palettes share a key, the later one wins.
std::vector<Variant> ArtKit::VariantsOf(const SvgElement& root) const {
  std::vector<Variant> variants(1);
  for (const std::string& name : Split(root.Attribute("data-variants"))) {
    if (!m_palettes.contains(name))
      root.place.Fail(fmt::format("there is no palette \"{}\"", name));
    std::vector<Variant> combined;
    for (const Variant& base : variants) {
      for (const auto& [row, values] : m_palettes.at(name)) {
        Variant& variant = combined.emplace_back(base);
        variant.suffix += '_' + row;
        variant.values[name] = row;
        for (const auto& [key, value] : values) variant.values[key] = value;
      }
    }
    variants = std::move(combined);
  }
  return variants;
}

std::string ArtKit::Expand(const Source& drawing, const Variant& variant) const {
  const Place start{drawing.path, 1};
  // Filling in comes before parsing, because the root's endTag must be a position in the filled
  // text that the definitions are inserted into.
  std::string text = FillIn(drawing.text, start, variant);
  std::vector<SvgElement> elements = ParseSvg(text, start);
  const size_t rootEndTag = elements.front().endTag;

  const std::string definitions = DefinitionsFor(std::move(elements), variant);
  if (definitions.empty()) return text;
  return text.insert(
      rootEndTag,
      fmt::format(R"(<defs xmlns:xlink="http://www.w3.org/1999/xlink">{}</defs>)", definitions));
}

std::string ArtKit::DefinitionsFor(std::vector<SvgElement> elements, const Variant& variant) const {
  std::map<std::string, Place> ids;
  Admit(elements, ids);

  // The list grows as it is walked, since a definition may refer to further ones.
  std::string definitions;
  for (size_t i = 0; i < elements.size(); ++i) {
    for (const std::string& id : elements[i].References()) {
      // Admit notes the ids of each added text, so a definition goes in once however often it is
      // referred to, and definitions that refer to each other in a circle still come to an end.
      if (ids.contains(id)) continue;
      if (!m_definitions.contains(id)) {
        elements[i].place.Fail(fmt::format("nothing has the id \"{}\"", id));
      }
      const Definition& shared = m_definitions.at(id);
      const std::string text = FillIn(shared.text, shared.place, variant);
      const std::vector<SvgElement> added = ParseSvg(text, shared.place);
      Admit(added, ids);
      elements.insert(elements.end(), added.begin(), added.end());
      definitions += text;
    }
  }
  return definitions;
}
