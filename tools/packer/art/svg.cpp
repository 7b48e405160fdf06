/*
 * Runs expat over the text and collects the elements in one flat list, where a child knows its
 * parent by index. OnStartTag appends an element and makes it the open one; OnEndTag completes
 * that element and makes its parent the open one again. Both reach the same Reader through expat's
 * user data.
 */
#include "packer/art/svg.h"

#include <memory>

#include <expat.h>

namespace {

struct Reader {
  XML_Parser parser;
  const Place& start;
  std::vector<SvgElement> elements = {};
  // The innermost element still open, or -1 outside the root. An index stays good when the list
  // grows, which a pointer would not.
  int open = -1;

  Place Here() const {
    return {start.path, start.line + static_cast<int>(XML_GetCurrentLineNumber(parser)) - 1};
  }
};

void OnStartTag(void* user, const char* tag, const char** attributes) {
  Reader& reader = *static_cast<Reader*>(user);
  SvgElement& element = reader.elements.emplace_back();
  element.place = reader.Here();
  element.tag = tag;
  for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
  element.begin = XML_GetCurrentByteIndex(reader.parser);
  element.parent = reader.open;
  reader.open = static_cast<int>(reader.elements.size()) - 1;
}

void OnEndTag(void* user, const char*) {
  Reader& reader = *static_cast<Reader*>(user);
  SvgElement& element = reader.elements[reader.open];
  element.endTag = XML_GetCurrentByteIndex(reader.parser);
  // When an element closes within its own tag, expat gives the end event no bytes, so endTag and
  // end are equal.
  element.end = element.endTag + XML_GetCurrentByteCount(reader.parser);
  reader.open = element.parent;
}

}  // namespace

std::string SvgElement::Attribute(const std::string& name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? "" : found->second;
}

std::vector<std::string> SvgElement::References() const {
  constexpr std::string_view kUrl = "url(#";
  std::vector<std::string> ids;
  for (const auto& [name, value] : attributes) {
    if (name.ends_with("href") && value.starts_with('#')) ids.push_back(value.substr(1));
    for (size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
      at += kUrl.size();
      ids.push_back(value.substr(at, value.find(')', at) - at));
    }
  }
  return ids;
}

std::vector<SvgElement> ParseSvg(std::string_view text, const Place& start) {
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                       XML_ParserFree);
  Reader reader{parser.get(), start};
  XML_SetUserData(parser.get(), &reader);
  XML_SetElementHandler(parser.get(), OnStartTag, OnEndTag);
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
    reader.Here().Fail(XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  return std::move(reader.elements);
}
