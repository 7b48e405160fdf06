/*
 * Looks up a clip's length in the catalog and makes the AudioClip from it, or returns null for a
 * name that isn't listed.
 */
#include "engine/audio/audio_clip.h"

#include "engine/io/resources.h"

namespace {

struct Catalog {
  explicit Catalog(Resources& resources) {
    const std::string path = "Audio/catalog.json";
    const JsonContext context;
    // With no catalog to read, an empty object takes its place and no clip is known.
    const JsonDocument document(resources.Read(path).value_or("{}"), path);
    const JsonValue clips = document.Root(context);
    for (size_t i = 0; i < clips.MemberCount(); ++i) {
      const float length = clips.Member(i).AsFloat();
      // AudioSource takes positions modulo the length, which a length of 0 would break.
      if (length <= 0) clips.Member(i).Fail("a clip's length must be above 0");
      lengths[clips.MemberName(i)] = length;
    }
  }

  std::map<std::string, float> lengths;
};

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(Resources& resources, const std::string& name) {
  const auto& lengths = resources.Shared<Catalog>().lengths;
  const auto entry = lengths.find(name);
  return entry == lengths.end() ? nullptr : std::make_unique<AudioClip>(name, entry->second);
}
