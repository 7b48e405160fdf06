/*
 * Wraps nodes of a parsed tree in small views that check type and range before they hand a value
 * out. Views hold only pointers, and one derived from another carries the same document along. A
 * failed check goes to Fail, which searches the tree from its root for the node's address to name
 * the place. Writing goes through handles into the same kind of tree, which ToText then prints.
 */
#include "engine/io/json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/data_error.h"

namespace {

using Node = nlohmann::ordered_json;

// Deeper than any sound file, and shallow enough for the recursive walks over a document.
constexpr int kMaxDepth = 64;

// An element that has a name is known by it: "children[Title]" is easier to find than a number.
std::string ElementLabel(const Node& element, const std::string& index) {
  const auto name = element.find("name");
  return name != element.end() && name->is_string() ? name->get<std::string>() : index;
}

// Values do not know where they stand; an error is rare enough to go and look.
std::optional<std::string> FindPlace(const Node& within, const Node* wanted) {
  // Addresses are compared, since equal values may stand in several places. An empty text means
  // found right here, and nullopt means not within this node.
  if (&within == wanted) return "";
  if (!within.is_structured()) return std::nullopt;

  for (const auto& item : within.items()) {
    const auto rest = FindPlace(item.value(), wanted);
    if (!rest) continue;
    if (within.is_object()) return fmt::format(".{}{}", item.key(), *rest);
    return fmt::format("[{}]{}", ElementLabel(item.value(), item.key()), *rest);
  }
  return std::nullopt;
}

// The ordered object is a vector of pairs, so a member is reached by its position. The index is
// not checked here and must be below MemberCount.
const auto& MemberAt(const Node& object, size_t index) {
  return *(object.get_ref<const Node::object_t&>().begin() + static_cast<ptrdiff_t>(index));
}

// The library opens its messages with an identifier in brackets.
std::string_view PlainMessage(const Node::exception& error) {
  const std::string_view message = error.what();
  return message.substr(message.find("] ") + 2);
}

}  // namespace

bool JsonValue::IsNull() const {
  return m_node->is_null();
}

bool JsonValue::IsNumber() const {
  return m_node->is_number();
}

bool JsonValue::IsString() const {
  return m_node->is_string();
}

bool JsonValue::IsArray() const {
  return m_node->is_array();
}

bool JsonValue::IsObject() const {
  return m_node->is_object();
}

bool JsonValue::AsBool() const {
  if (!m_node->is_boolean()) Fail("expected true or false");
  return m_node->get<bool>();
}

int64_t JsonValue::AsInteger(int64_t min, int64_t max) const {
  if (!m_node->is_number_integer()) Fail("expected a whole number");
  const int64_t value = m_node->get<int64_t>();
  // Whole numbers from 2^63 up are held unsigned and turn negative in int64_t:
  // 18446744073709551615 would otherwise pass as -1.
  const bool wrapped = m_node->is_number_unsigned() && value < 0;
  if (wrapped || value < min || value > max) {
    Fail(fmt::format("expected a number from {} to {}", min, max));
  }
  return value;
}

float JsonValue::AsFloat() const {
  if (!IsNumber()) Fail("expected a number");
  const double value = m_node->get<double>();
  if (std::abs(value) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(value);
}

const std::string& JsonValue::AsString() const {
  if (!IsString()) Fail("expected a text");
  return m_node->get_ref<const std::string&>();
}

size_t JsonValue::ElementCount() const {
  if (!IsArray()) Fail("expected a list");
  return m_node->size();
}

JsonValue JsonValue::Element(size_t index) const {
  // ElementCount has refused anything but a list by now. With two entries, index 2 reports
  // "expected at least 3 entries".
  if (index >= ElementCount()) Fail(fmt::format("expected at least {} entries", index + 1));
  return {(*m_node)[index], *m_document, *m_context};
}

size_t JsonValue::MemberCount() const {
  if (!IsObject()) Fail("expected an object");
  return m_node->size();
}

const std::string& JsonValue::MemberName(size_t index) const {
  return MemberAt(*m_node, index).first;
}

JsonValue JsonValue::Member(size_t index) const {
  return {MemberAt(*m_node, index).second, *m_document, *m_context};
}

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
  for (size_t i = 0, count = MemberCount(); i < count; ++i) {
    if (MemberName(i) == name) return Member(i);
  }
  return std::nullopt;
}

const std::string& JsonValue::DocumentName() const {
  return m_document->Name();
}

void JsonValue::Fail(std::string_view problem) const {
  // A value "x" in the child named Title is found at ".children[Title].x", which becomes
  // "children[Title].x: ". The root's place is empty and adds nothing.
  std::string place = FindPlace(*m_document->m_root, m_node).value_or("");
  if (place.starts_with('.')) place.erase(0, 1);
  if (!place.empty()) place += ": ";
  throw DataError(fmt::format("{}: {}{}", m_document->Name(), place, problem));
}

void JsonOutput::SetBool(bool value) {
  *m_node = value;
}

void JsonOutput::SetInteger(int64_t value) {
  *m_node = value;
}

// Through its shortest text, so that 0.1f is written as 0.1.
void JsonOutput::SetFloat(float value) {
  *m_node = std::isfinite(value) ? Node::parse(fmt::format("{}", value)) : Node();
}

void JsonOutput::SetString(std::string_view value) {
  *m_node = value;
}

void JsonOutput::MakeArray() {
  *m_node = Node::array();
}

// Siblings share a vector that may move them as it grows, which would leave earlier handles
// dangling.
JsonOutput JsonOutput::AddElement() {
  return JsonOutput(m_node->emplace_back());
}

void JsonOutput::MakeObject() {
  *m_node = Node::object();
}

// A name that exists already gives its present node, so setting it replaces the value.
JsonOutput JsonOutput::AddMember(std::string_view name) {
  return JsonOutput((*m_node)[std::string(name)]);
}

JsonDocument::JsonDocument() : m_root(std::make_unique<Node>()) {}

JsonDocument::JsonDocument(std::string_view text, std::string name) : m_name(std::move(name)) {
  const auto limitDepth = [this](int depth, Node::parse_event_t, Node&) {
    // Thrown from inside the parser, so a deep text is abandoned before its whole tree is built.
    // The catch below takes only the library's own errors.
    if (depth > kMaxDepth) throw DataError(m_name + ": nested too deeply");
    return true;
  };
  try {
    m_root = std::make_unique<Node>(
        Node::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const Node::exception& error) {
    throw DataError(fmt::format("{}: {}", m_name, PlainMessage(error)));
  }
}

// Defined here, where the node type is complete. The tree keeps its addresses in a move, so what
// readers kept stays under the right keys, but views taken earlier still point at the document
// moved from.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::string JsonDocument::ToText() const {
  // Invalid UTF-8 is written as replacement characters; the default handler would throw.
  return m_root->dump(-1, ' ', /*ensure_ascii=*/false, Node::error_handler_t::replace);
}
