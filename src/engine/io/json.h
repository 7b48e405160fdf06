// A thin front for the JSON library, which is too slow to compile in more than one file. Every
// read is checked, and a failed one throws a DataError that names the document and the place.
// Records seldom use this directly: see fields.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include <nlohmann/json_fwd.hpp>

class JsonDocument;
class Resources;
class SceneObject;

// Stored records ignore keys that they do not know; our own content treats them as mistakes.
enum class UnknownFields { Ignore, Refuse };

// How a document is read, and what the names in it refer to.
struct JsonContext {
  UnknownFields unknownFields = UnknownFields::Ignore;
  Resources* resources = nullptr;
  SceneObject* object = nullptr;    // The object whose component is being read.
  SceneObject* fileRoot = nullptr;  // The object that the document as a whole describes.
};

// A view of one value. The document and the context must outlive it.
class JsonValue {
 public:
  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  int64_t AsInteger(int64_t min, int64_t max) const;
  float AsFloat() const;
  const std::string& AsString() const;

  size_t ElementCount() const;
  JsonValue Element(size_t index) const;

  // Members keep the order of the text.
  size_t MemberCount() const;
  const std::string& MemberName(size_t index) const;
  JsonValue Member(size_t index) const;
  std::optional<JsonValue> Find(std::string_view name) const;

  const JsonContext& Context() const { return *m_context; }
  JsonValue In(const JsonContext& context) const { return {*m_node, *m_document, context}; }

  const std::string& DocumentName() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  // What a reader made of this value, kept with the document so that a later reading of the same
  // text can copy it rather than read it again. Null until one of type T is kept.
  template <class T>
  const T* Kept() const;
  template <class T>
  void Keep(T made) const;

 private:
  friend class JsonDocument;

  JsonValue(const nlohmann::ordered_json& node, const JsonDocument& document,
            const JsonContext& context)
      : m_node(&node), m_document(&document), m_context(&context) {}

  const nlohmann::ordered_json* m_node;
  const JsonDocument* m_document;
  const JsonContext* m_context;
};

// One value being written. Finish it before adding its next sibling.
class JsonOutput {
 public:
  void SetBool(bool value);
  void SetInteger(int64_t value);
  void SetFloat(float value);
  void SetString(std::string_view value);

  void MakeArray();
  JsonOutput AddElement();

  void MakeObject();
  JsonOutput AddMember(std::string_view name);

 private:
  friend class JsonDocument;

  explicit JsonOutput(nlohmann::ordered_json& node) : m_node(&node) {}

  nlohmann::ordered_json* m_node;
};

class JsonDocument {
 public:
  // An empty document, to be written.
  JsonDocument();
  // Parses the text, which may open with a byte-order mark and hold comments. `name` is what
  // errors call it.
  JsonDocument(std::string_view text, std::string name);
  JsonDocument(JsonDocument&&) noexcept;
  ~JsonDocument();

  const std::string& Name() const { return m_name; }
  JsonValue Root(const JsonContext& context) const { return {*m_root, *this, context}; }
  JsonValue Root(const JsonContext&&) const = delete;

  // Forgets what readers kept of the document, which writing may change.
  JsonOutput Output() {
    m_kept.clear();
    return JsonOutput(*m_root);
  }
  std::string ToText() const;

 private:
  friend class JsonValue;

  using KeptKey = std::pair<const void*, std::type_index>;

  std::unique_ptr<nlohmann::ordered_json> m_root;
  std::string m_name;
  // By the value that it was made from.
  mutable std::map<KeptKey, std::shared_ptr<const void>> m_kept;
};

template <class T>
const T* JsonValue::Kept() const {
  const auto kept = m_document->m_kept.find({m_node, typeid(T)});
  return kept == m_document->m_kept.end() ? nullptr : static_cast<const T*>(kept->second.get());
}

template <class T>
void JsonValue::Keep(T made) const {
  m_document->m_kept[{m_node, typeid(T)}] = std::make_shared<const T>(std::move(made));
}
