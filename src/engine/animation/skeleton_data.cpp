/*
 * Turns a skeleton's JSON into a SkeletonData, looks up its skins and animations by name and
 * applies an animation to a pose. The SkeletonData constructor hands itself to a SkeletonReader,
 * which fills it in place and turns the names of bones, slots and properties into indices and
 * pointers. PoseAnimation::Apply therefore looks up no names: each track points at a row of
 * kProperties, whose function writes a field of one part. That function starts from the set-up
 * pose, so the caller passes both the pose being built and the set-up pose.
 */
#include "engine/animation/skeleton_data.h"

#include <fmt/core.h>

#include "engine/animation/index_of.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"

namespace {

using Part = SkeletonPose::Part;
using Property = PoseAnimation::Property;

enum class Mix { Add, Multiply, Replace };

// With a set-up value of 10 and a key of 5, Add gives 15, Multiply 50 and Replace 5.
template <Mix kMix, class T>
T Mixed(T setup, const KeyValue& key) {
  // The key must hold exactly the field's type, or std::get throws.
  const T value = std::get<T>(key);
  // `if constexpr` keeps the sum and the product from being compiled for sprite pointers, which
  // have neither.
  if constexpr (kMix == Mix::Add) return setup + value;
  if constexpr (kMix == Mix::Multiply) return setup * value;
  return value;
}

// Mixes with the set-up value and not with what `part` holds, so a second track on the same field
// overrides the first instead of adding to it.
template <auto kField, Mix kMix>
void Whole(Part& part, const Part& setup, const KeyValue& key) {
  part.*kField = Mixed<kMix>(setup.*kField, key);
}

// Writes a single component, so a track for offsetX leaves the y of an offsetY track alone, and
// alpha leaves red, green and blue.
template <auto kField, int kIndex, Mix kMix>
void Element(Part& part, const Part& setup, const KeyValue& key) {
  (part.*kField)[kIndex] = Mixed<kMix>((setup.*kField)[kIndex], key);
}

constexpr auto kBones = &SkeletonPose::bones;
constexpr auto kSlots = &SkeletonPose::slots;
constexpr const Sprite* kNoSprite = nullptr;

// The third column is the kind of key a track is read with, and its type has to match what the
// row's function takes from a key: Vec2 for a whole offset, float for one axis. Tracks keep
// pointers to these rows, so the list must stay as it is.
const std::vector<Property> kProperties = {
    {"offset", kBones, Vec2(), Whole<&Part::position, Mix::Add>},
    {"offsetX", kBones, 0.f, Element<&Part::position, 0, Mix::Add>},
    {"offsetY", kBones, 0.f, Element<&Part::position, 1, Mix::Add>},
    {"rotation", kBones, 0.f, Whole<&Part::rotation, Mix::Add>},
    {"scale", kBones, Vec2(), Whole<&Part::scale, Mix::Multiply>},
    {"scaleX", kBones, 0.f, Element<&Part::scale, 0, Mix::Multiply>},
    {"scaleY", kBones, 0.f, Element<&Part::scale, 1, Mix::Multiply>},
    {"color", kSlots, Color(), Whole<&Part::color, Mix::Replace>},
    {"alpha", kSlots, 0.f, Element<&Part::color, 3, Mix::Replace>},
    {"active", kSlots, false, Whole<&Part::active, Mix::Replace>},
    {"sprite", kSlots, kNoSprite, Whole<&Part::sprite, Mix::Replace>},
};

// Reads the sections in the order in which they refer to one another.
class SkeletonReader {
 public:
  SkeletonReader(JsonValue json, SkeletonData& data) : m_data(data) {
    using ReadEntry = void (SkeletonReader::*)(const std::string&, JsonValue);
    const std::vector<std::pair<std::string_view, ReadEntry>> sections = {
        {"bones", &SkeletonReader::ReadBone},
        {"slots", &SkeletonReader::ReadSlot},
        {"skins", &SkeletonReader::ReadSkin},
        {"animations", &SkeletonReader::ReadAnimation},
    };
    // The loop below asks only for the sections it knows, so a misspelt one would otherwise be
    // ignored without a word.
    for (size_t i = 0; i < json.MemberCount(); ++i) {
      const auto nameOf = [](const auto& section) { return section.first; };
      if (!IndexOf(sections, json.MemberName(i), nameOf)) json.Member(i).Fail("unknown field");
    }
    // Follows this list and not the order in the document, since slots look up bones, skins look
    // up slots and animations look up both. A section that is absent leaves its list empty.
    for (const auto& [name, read] : sections) {
      const auto section = json.Find(name);
      for (size_t i = 0; section && i < section->MemberCount(); ++i) {
        (this->*read)(section->MemberName(i), section->Member(i));
      }
    }
  }

 private:
  void ReadBone(const std::string& name, JsonValue json) {
    Fields field(json);
    m_data.setup.bones.push_back(ReadPlacement(json, field, "parent", ""));
    field.CheckForUnknown();
    // Added only after the parent was looked up, so a bone can't be its own parent, and a parent
    // has a lower index than its children.
    m_boneNames.push_back(name);
  }

  void ReadSlot(const std::string& name, JsonValue json) {
    Fields field(json);
    // The slot's own name goes in as the default bone. The reference holds because no other slot
    // is added while this one is read.
    Part& slot = m_data.setup.slots.emplace_back(ReadPlacement(json, field, "bone", name));
    field("sprite", slot.sprite);
    field("color", slot.color);
    field("active", slot.active);
    field.CheckForUnknown();
    m_slotNames.push_back(name);
  }

  Part ReadPlacement(JsonValue json, Fields& field, std::string_view boneKey, std::string bone) {
    Part part;
    field(boneKey, bone);
    field("position", part.position);
    field("rotation", part.rotation);
    field("scale", part.scale);
    // With an empty name the part keeps no parent.
    if (!bone.empty()) part.parent = FindBone(bone, json);
    return part;
  }

  void ReadSkin(const std::string& name, JsonValue json) {
    Skin& skin = m_data.skins.emplace_back(Skin{name});
    for (size_t i = 0; i < json.MemberCount(); ++i) {
      ReadJson(json.Member(i), skin.sprites[FindSlot(json.MemberName(i), json.Member(i))]);
    }
  }

  void ReadAnimation(const std::string& name, JsonValue json) {
    PoseAnimation& animation = m_data.animations.emplace_back();
    animation.name = name;
    for (size_t i = 0; i < json.MemberCount(); ++i) {
      // Not a track, and left until the loop is done because ReadLength is also given the end of
      // the longest track.
      if (json.MemberName(i) == "length") continue;
      animation.tracks.push_back(ReadTrack(Address(json.MemberName(i)), json.Member(i)));
      // Tracks that end at 2 and at 1.8 make the length 2.
      animation.length = std::max(animation.length, animation.tracks.back().keys.EndTime());
    }
    if (const auto length = json.Find("length")) {
      animation.length = ReadLength(*length, animation.length);
    }
  }

  PoseAnimation::Track ReadTrack(Address address, JsonValue json) const {
    const auto index = IndexOf(kProperties, address.member, &Property::name);
    const Property& property = kProperties[Expect(index, "property", address.member, json)];
    const bool isOfBone = property.parts == kBones;
    // A bone and a slot may share a name, so the property decides: "head:rotation" means the bone,
    // "head:sprite" the slot.
    const size_t part = isOfBone ? FindBone(address.target, json) : FindSlot(address.target, json);
    return {&property, part, Keyframes(json, property.kind)};
  }

  size_t FindBone(std::string_view name, JsonValue place) const {
    return Expect(IndexOf(m_boneNames, name), "bone", name, place);
  }

  size_t FindSlot(std::string_view name, JsonValue place) const {
    return Expect(IndexOf(m_slotNames, name), "slot", name, place);
  }

  // Relies on Fail not returning, as the index is dereferenced right after it.
  static size_t Expect(std::optional<size_t> index, std::string_view kind, std::string_view name,
                       JsonValue place) {
    if (!index) place.Fail(Resources::DescribeMissing(kind, name));
    return *index;
  }

  SkeletonData& m_data;
  // In step with setup.bones: the place of a name here is the index of its bone there. m_slotNames
  // does the same for setup.slots.
  std::vector<std::string> m_boneNames;
  std::vector<std::string> m_slotNames;
};

// The pointer leads into the list, so it lasts only until the list is changed or destroyed.
template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
  const auto index = IndexOf(list, name, &T::name);
  return index ? &list[*index] : nullptr;
}

DataError Missing(std::string_view source, std::string_view kind, std::string_view name) {
  return DataError(fmt::format("{}: {}", source, Resources::DescribeMissing(kind, name)));
}

}  // namespace

// Bones are flat: depth 0, a turn about z alone and a z scale of 1.
Affine SkeletonPose::Part::ToParent() const {
  return Affine::FromPlacement({position, 0}, {0, 0, rotation}, {scale, 1});
}

void Skin::Add(const Skin& other) {
  // Assignment replaces a sprite that is already there, where an insert would keep it. The keys
  // are slot indices, so both skins must belong to the same skeleton.
  for (const auto& [slot, sprite] : other.sprites) sprites[slot] = sprite;
}

// The part indices aren't checked, so both poses need the bones and slots of the skeleton that the
// animation was read for. Tracks run in order, and the last to write a field wins.
void PoseAnimation::Apply(SkeletonPose& pose, const SkeletonPose& setup, float time) const {
  for (const auto& [property, part, keys] : tracks) {
    property->apply((pose.*property->parts)[part], (setup.*property->parts)[part], keys.At(time));
  }
}

std::unique_ptr<SkeletonData> SkeletonData::Load(Resources& resources, const std::string& name) {
  return resources.ReadRecord<SkeletonData>(name);
}

SkeletonData::SkeletonData(JsonValue json) : source(json.DocumentName()) {
  SkeletonReader(json, *this);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  return FindNamed(skins, name);
}

const PoseAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  return FindNamed(animations, name);
}

const Skin& SkeletonData::GetSkin(std::string_view name) const {
  if (const Skin* skin = FindSkin(name)) return *skin;
  throw Missing(source, "skin", name);
}

const PoseAnimation& SkeletonData::GetAnimation(std::string_view name) const {
  if (const PoseAnimation* animation = FindAnimation(name)) return *animation;
  throw Missing(source, "animation", name);
}
