/*
 * Stacks documents with settings.json at the bottom; Section reads them in that order, so later
 * layers win.
 */
#include "engine/io/settings.h"

#include "engine/io/resources.h"

Settings::Settings(Resources& resources) {
  const std::string path = "settings.json";
  const auto text = resources.Read(path);
  if (!text) throw DataError(Resources::DescribeMissing("file", path));
  m_layers.emplace_back(*text, path);
}

void Settings::Override(std::string_view text, std::string name) {
  JsonDocument layer(text, std::move(name));
  const JsonContext context;
  const JsonValue sections = layer.Root(context);
  // Checked before the layer is added, so a refused text leaves the settings as they were.
  for (size_t i = 0; i < sections.MemberCount(); ++i) {
    // The first layer alone decides which sections exist.
    const bool isKnown = m_layers.front().Root(context).Find(sections.MemberName(i)).has_value();
    if (!isKnown) sections.Member(i).Fail("unknown section");
  }
  m_layers.push_back(std::move(layer));
}
