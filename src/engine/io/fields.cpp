/*
 * Does the bookkeeping for reading a record and converts basic values to and from JSON. Names and
 * known flags run parallel to the source's members, by index. Take marks what a description asks
 * for, and CheckForUnknown goes through what is left, so it has to come after the whole
 * description.
 */
#include "engine/io/fields.h"

#include <fmt/core.h>

#include "engine/base/curve.h"

Fields::Fields(JsonValue source) : m_source(source), m_known(source.MemberCount()) {
  m_names.reserve(m_known.size());
  for (size_t i = 0; i < m_known.size(); ++i) m_names.push_back(source.MemberName(i));
}

// A null member is marked as known but not returned, so the field keeps its value without counting
// as unknown. The search goes on after a null: were a name to occur twice, as null and then 3, the
// 3 would be taken.
std::optional<JsonValue> Fields::Take(std::string_view name) {
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i] != name) continue;
    m_known[i] = true;
    const JsonValue member = m_source->Member(i);
    if (!member.IsNull()) return member;
  }
  return std::nullopt;
}

// The flags must come from a reading of the same record, since they are matched by index. Marks
// already set stay.
void Fields::MarkKnown(const std::vector<bool>& known) {
  for (size_t i = 0; i < m_known.size(); ++i) m_known[i] = m_known[i] || known[i];
}

void Fields::Require(bool condition, std::string_view problem) const {
  // When writing there is no source, and the condition has no effect.
  if (m_source && !condition) m_source->Fail(problem);
}

void Fields::CheckForUnknown() const {
  if (m_source->Context().unknownFields == UnknownFields::Ignore) return;
  for (size_t i = 0; i < m_known.size(); ++i) {
    if (!m_known[i]) m_source->Member(i).Fail("unknown field");
  }
}

void ReadJson(JsonValue json, bool& value) {
  value = json.AsBool();
}

void ReadJson(JsonValue json, float& value) {
  value = json.AsFloat();
}

void ReadJson(JsonValue json, std::string& value) {
  value = json.AsString();
}

void ReadJson(JsonValue json, Vec2& value) {
  if (json.IsNumber()) {
    value = Vec2(json.AsFloat());
    return;
  }
  ExpectElementCount(json, 2);
  value = {json.Element(0).AsFloat(), json.Element(1).AsFloat()};
}

void ReadJson(JsonValue json, Vec2i& value) {
  ExpectElementCount(json, 2);
  // Going through the integer overload keeps its range check for each coordinate.
  ReadJson(json.Element(0), value.x);
  ReadJson(json.Element(1), value.y);
}

void ReadJson(JsonValue json, Vec3& value) {
  if (json.IsNumber()) {
    value = Vec3(json.AsFloat());
    return;
  }
  const size_t count = json.ElementCount();
  if (count != 2 && count != 3) json.Fail("expected 2 or 3 entries");
  for (size_t i = 0; i < count; ++i) value[static_cast<int>(i)] = json.Element(i).AsFloat();
}

void ReadJson(JsonValue json, Color& value) {
  const std::optional<Color> color = ParseColor(json.AsString());
  if (!color) json.Fail("expected a colour, #rrggbb or #rrggbbaa");
  value = *color;
}

void ReadJson(JsonValue json, Curve& curve) {
  if (json.IsNumber()) {
    curve = Curve(json.AsFloat());
    return;
  }
  std::vector<Curve::Key> keys;
  // The first entry is read before the count is looked at, so an empty array is asked for entry 0
  // instead of becoming a curve without keys.
  do {
    const JsonValue entry = json.Element(keys.size());
    Curve::Key key{entry.Element(0).AsFloat(), entry.Element(1).AsFloat()};
    if (entry.ElementCount() > 2) key.slope = entry.Element(2).AsFloat();
    // Equal times are allowed: 0, 1, 1 passes, while 0, 2, 1 is refused at its third entry.
    if (!keys.empty() && key.time < keys.back().time) entry.Fail("keys go in order of time");
    keys.push_back(key);
  } while (keys.size() < json.ElementCount());
  curve = Curve(std::move(keys));
}

// Names have to match exactly. The number returned is cast back to the enumeration by the ReadJson
// template that calls this.
int ReadEnumValue(JsonValue json, const std::vector<EnumEntry>& entries) {
  const std::string& name = json.AsString();
  const auto entry = std::ranges::find(entries, name, &EnumEntry::name);
  if (entry == entries.end()) json.Fail(fmt::format("unknown name \"{}\"", name));
  return entry->value;
}

void ExpectElementCount(JsonValue json, size_t count) {
  if (json.ElementCount() == count) return;
  json.Fail(fmt::format("expected {} entries, found {}", count, json.ElementCount()));
}

void WriteJson(JsonOutput json, const std::string& value) {
  json.SetString(value);
}

// Written as [x, y] even when both are equal, a form that the reader above accepts.
void WriteJson(JsonOutput json, const Vec2& value) {
  WriteJson(json, std::array{value.x, value.y});
}

void WriteJson(JsonOutput json, const Vec2i& value) {
  WriteJson(json, std::array{value.x, value.y});
}
