// The game's content, by path: the files that the packer made, and the assets parsed from them.
// An asset is loaded once and stays at its address. Nothing here changes with play, so one
// Resources can serve many engines in turn.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/io/fields.h"

class Resources;

// Load gives null when there is no asset of that name, and throws a DataError for a broken one.
template <class T>
concept Asset = requires(Resources& resources, const std::string& name) {
  { T::Load(resources, name) } -> std::same_as<std::unique_ptr<T>>;
};

class Resources {
 public:
  explicit Resources(std::string folder) : m_folder(std::move(folder)) {}
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // Lays a file over the folder's, in memory only.
  void AddFile(std::string path, std::string contents);

  // An asset that no file holds. Its name must not have been loaded yet.
  template <Asset T>
  const T& Add(const std::string& name, T asset) {
    m_assets[typeid(T)][name] = std::make_shared<T>(std::move(asset));
    return Get<T>(name);
  }

  // Nothing when there is no such file.
  std::optional<std::string> Read(const std::string& path) const;

  // The record in "<name>.json", read strictly. Most assets' Load is just this. A format with no
  // fixed fields has a constructor that takes the JsonValue instead.
  template <class T>
  std::unique_ptr<T> ReadRecord(const std::string& name) {
    const std::string path = name + ".json";
    const auto text = Read(path);
    if (!text) return nullptr;
    const JsonContext context{UnknownFields::Refuse, this};
    const JsonDocument document(*text, path);
    if constexpr (Record<T>) {
      auto record = std::make_unique<T>();
      ReadJson(document.Root(context), *record);
      return record;
    } else {
      return std::make_unique<T>(document.Root(context));
    }
  }

  template <Asset T>
  const T* Find(const std::string& name) {
    auto& asset = m_assets[typeid(T)][name];
    if (!asset) asset = T::Load(*this, name);
    return static_cast<const T*>(asset.get());
  }

  // The asset that must exist.
  template <Asset T>
  const T& Get(const std::string& name) {
    const T* asset = Find<T>(name);
    if (!asset) throw DataError(DescribeMissing(TypeName<T>(), name));
    return *asset;
  }

  // The one T that all users of these resources share, such as the glyph cache. Made on first use.
  template <std::constructible_from<Resources&> T>
  T& Shared() {
    auto& shared = m_shared[typeid(T)];
    if (!shared) shared = std::make_shared<T>(*this);
    return *static_cast<T*>(shared.get());
  }

  static std::string DescribeMissing(std::string_view type, std::string_view name);

 private:
  std::string m_folder;
  std::map<std::string, std::string> m_addedFiles;
  std::map<std::type_index, std::shared_ptr<void>> m_shared;
  std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>>> m_assets;
};

// A field that points at an asset is given as the asset's name; "" is none.
template <Asset T>
void ReadJson(JsonValue json, const T*& asset) {
  const std::string& name = json.AsString();
  asset = name.empty() ? nullptr : json.Context().resources->Find<T>(name);
  if (!asset && !name.empty()) json.Fail(Resources::DescribeMissing(TypeName<T>(), name));
}
