// A record or component declares its fields once, and that serves reading and writing:
//
//   void Describe(Fields& field) {
//     field("count", count);
//     field("kind", kind);
//   }
//
// Reading sets only the fields that the text holds; one that is missing or null keeps its value.
// Enumerations go by name. A further type joins in by overloading ReadJson and, if it is ever
// stored, WriteJson.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/names.h"
#include "engine/io/data_error.h"
#include "engine/io/json.h"

class Curve;
class Fields;
class Resources;

template <class T>
concept Record = requires(T& record, Fields& field) {
  record.Describe(field);
};

class Fields {
 public:
  explicit Fields(JsonValue source);
  explicit Fields(JsonOutput output) : m_output(output) { output.MakeObject(); }

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (m_source) {
      if (const auto member = Take(name)) ReadJson(*member, value);
    } else if constexpr (requires { WriteJson(*m_output, value); }) {
      WriteJson(m_output->AddMember(name), value);
    }
  }

  // Describes a part of the record that still holds its defaults, such as a component's settings.
  // The first reading of a text keeps the part with the document, and later readings of the same
  // text share it. So the part refers to no object, only to assets. Null reads as the defaults.
  template <Record T>
  void ReadShared(std::shared_ptr<const T>& part);

  // Refuses the record being read unless the condition holds. Call it after the fields it tests.
  void Require(bool condition, std::string_view problem) const;

  // Ends the reading: the members that nobody asked for are refused if the context says so.
  void CheckForUnknown() const;

 private:
  template <class T>
  struct KeptPart {
    std::shared_ptr<const T> part;
    std::vector<bool> known;
    const Resources* resources;
  };

  std::optional<JsonValue> Take(std::string_view name);
  void MarkKnown(const std::vector<bool>& known);

  std::optional<JsonValue> m_source;
  std::optional<JsonOutput> m_output;
  // Of the source's members, looked up once rather than for every field asked for.
  std::vector<std::string_view> m_names;
  std::vector<bool> m_known;
};

template <Record T>
void Fields::ReadShared(std::shared_ptr<const T>& part) {
  const Resources* resources = m_source ? m_source->Context().resources : nullptr;
  const auto* kept = m_source ? m_source->Kept<KeptPart<T>>() : nullptr;
  if (kept && kept->resources == resources) {
    part = kept->part;
    MarkKnown(kept->known);
    return;
  }
  T described = part ? *part : T{};
  described.Describe(*this);
  if (!m_source) return;
  part = std::make_shared<const T>(std::move(described));
  m_source->Keep(KeptPart<T>{part, m_known, resources});
}

// Reading.

void ReadJson(JsonValue json, bool& value);
void ReadJson(JsonValue json, float& value);
void ReadJson(JsonValue json, std::string& value);
// [x, y], or one number for both.
void ReadJson(JsonValue json, Vec2& value);
void ReadJson(JsonValue json, Vec2i& value);
// [x, y, z]; [x, y], which keeps z; or one number for all three.
void ReadJson(JsonValue json, Vec3& value);
// "#rrggbb" or "#rrggbbaa".
void ReadJson(JsonValue json, Color& value);
void ReadJson(JsonValue json, Curve& curve);

int ReadEnumValue(JsonValue json, const std::vector<EnumEntry>& entries);
void ExpectElementCount(JsonValue json, size_t count);

template <std::signed_integral T>
void ReadJson(JsonValue json, T& value) {
  using Limits = std::numeric_limits<T>;
  value = static_cast<T>(json.AsInteger(Limits::min(), Limits::max()));
}

template <NamedEnum E>
void ReadJson(JsonValue json, E& value) {
  value = static_cast<E>(ReadEnumValue(json, EnumEntries<E>()));
}

template <Record T>
void ReadJson(JsonValue json, T& record) {
  Fields fields(json);
  record.Describe(fields);
  fields.CheckForUnknown();
}

template <class T>
void ReadJson(JsonValue json, std::optional<T>& value) {
  if (!value) value.emplace();
  ReadJson(json, *value);
}

template <class T>
void ReadJson(JsonValue json, std::vector<T>& list) {
  list.clear();
  for (size_t i = 0, count = json.ElementCount(); i < count; ++i) {
    T element{};
    if (!json.Element(i).IsNull()) ReadJson(json.Element(i), element);
    list.push_back(std::move(element));
  }
}

template <class T, size_t N>
void ReadJson(JsonValue json, std::array<T, N>& list) {
  ExpectElementCount(json, N);
  for (size_t i = 0; i < N; ++i) {
    if (!json.Element(i).IsNull()) ReadJson(json.Element(i), list[i]);
  }
}

// Adds to the map, so that one document can override single entries of another.
template <class T, class Less>
void ReadJson(JsonValue json, std::map<std::string, T, Less>& map) {
  for (size_t i = 0, count = json.MemberCount(); i < count; ++i) {
    ReadJson(json.Member(i), map[json.MemberName(i)]);
  }
}

// Writing.

template <class T>
concept Writable = requires(JsonOutput json, const T& value) {
  WriteJson(json, value);
};

void WriteJson(JsonOutput json, const std::string& value);
void WriteJson(JsonOutput json, const Vec2& value);
void WriteJson(JsonOutput json, const Vec2i& value);

template <class T>
requires std::is_arithmetic_v<T>
void WriteJson(JsonOutput json, T value) {
  if constexpr (std::is_same_v<T, bool>) {
    json.SetBool(value);
  } else if constexpr (std::is_integral_v<T>) {
    json.SetInteger(value);
  } else {
    json.SetFloat(value);
  }
}

template <NamedEnum E>
void WriteJson(JsonOutput json, E value) {
  json.SetString(EnumName(value));
}

template <Record T>
void WriteJson(JsonOutput json, const T& record) {
  Fields fields(json);
  const_cast<T&>(record).Describe(fields);  // Writing only looks at the fields.
}

template <Writable T>
void WriteJson(JsonOutput json, const std::optional<T>& value) {
  if (value) WriteJson(json, *value);
}

template <Writable T>
void WriteJson(JsonOutput json, const std::vector<T>& list) {
  json.MakeArray();
  for (const T& element : list) WriteJson(json.AddElement(), element);
}

template <Writable T, size_t N>
void WriteJson(JsonOutput json, const std::array<T, N>& list) {
  json.MakeArray();
  for (const T& element : list) WriteJson(json.AddElement(), element);
}

template <Writable T, class Less>
void WriteJson(JsonOutput json, const std::map<std::string, T, Less>& map) {
  json.MakeObject();
  for (const auto& [name, value] : map) WriteJson(json.AddMember(name), value);
}

// Whole texts.

// The result is `base` with the text's fields set; a text that is refused changes nothing.
template <class T>
T FromJson(std::string_view text, std::string name, const JsonContext& context = {}, T base = {}) {
  ReadJson(JsonDocument(text, std::move(name)).Root(context), base);
  return base;
}

template <Writable T>
std::string ToJson(const T& value) {
  JsonDocument document;
  WriteJson(document.Output(), value);
  return document.ToText();
}
