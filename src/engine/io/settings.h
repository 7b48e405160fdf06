// The build's settings: "settings.json" among the resources, in sections that each of their users
// describes with a record of its own. Further files, such as the player's, override single values.
#pragma once

#include <deque>

#include "engine/io/fields.h"

class Settings {
 public:
  // Reached through Resources::Shared.
  explicit Settings(Resources& resources);

  // `name` is what errors call the text.
  void Override(std::string_view text, std::string name);

  // A misspelt or ill-formed value in the section is a DataError that names its file.
  template <Record T>
  T Section(std::string_view name) const {
    const JsonContext context{UnknownFields::Refuse};
    T section;
    for (const JsonDocument& layer : m_layers) {
      if (const auto json = layer.Root(context).Find(name)) ReadJson(*json, section);
    }
    return section;
  }

 private:
  std::deque<JsonDocument> m_layers;
};
