// What the packer needs to know of an SVG text: its elements, their ids and what they refer to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/source.h"

struct SvgElement {
  Place place;
  std::string tag;
  std::map<std::string, std::string> attributes;
  int parent = -1;  // An index into the same list.
  // Offsets into the text: of the start tag, of the end tag, and just past that.
  size_t begin = 0;
  size_t endTag = 0;
  size_t end = 0;

  // Empty when it is missing.
  std::string Attribute(const std::string& name) const;
  // The ids named in href="#id" and url(#id).
  std::vector<std::string> References() const;
};

// In the order of the text, which begins at `start`. Text that is not well-formed is a DataError.
std::vector<SvgElement> ParseSvg(std::string_view text, const Place& start);
