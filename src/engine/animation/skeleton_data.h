// A character cut into pieces: a tree of bones, slots that pin a sprite to a bone, skins that fill
// the slots, and animations. Lengths are art units.
//
//   { "bones": { "body": { "position": [0, -30] },
//                "head": { "parent": "body", "position": [0, 40], "rotation": 0, "scale": 1 } },
//     "slots": { "body": { "position": [0, 20] },
//                "head": {},
//                "eyes": { "bone": "head", "sprite": "cat_eyes", "color": "#ffffff" } },
//     "skins": { "red": { "body": "cat_body_red", "head": "cat_head_red" } },
//     "animations": {
//       "idle": { "head:rotation": [[0, 0], [1, 6, "InOutSine"], [2, 0, "InOutSine"]],
//                 "eyes:sprite": [[0, "cat_eyes"], [1.8, "cat_eyes_shut"]], "length": 2 } } }
//
// A parent comes before its children. Slots are listed back to front; one hangs on the bone of its
// own name unless it names another, takes a position, rotation and scale as a bone does, and may be
// "active": false. It shows the sprite of an animation, else the skin's, else its own.
//
// An animation's tracks (keyframes.h) are named "bone:property" or "slot:property". It lasts up to
// its last key, or for its "length".
//
//   bones  offset, offsetX, offsetY, rotation  added to the set-up pose
//          scale, scaleX, scaleY               multiply it
//   slots  color, alpha, active, sprite        replace it
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"

class Resources;

struct SkeletonPose {
  // A bone or a slot, placed relative to the bone that it hangs on.
  struct Part {
    Affine ToParent() const;

    std::optional<size_t> parent;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1};

    // Of a slot only.
    const Sprite* sprite = nullptr;
    Color color = kWhite;
    bool active = true;
  };

  std::vector<Part> bones;
  std::vector<Part> slots;
};

// The sprites for some of a skeleton's slots.
struct Skin {
  // Where both fill a slot, the other wins.
  void Add(const Skin& other);

  std::string name;
  std::map<size_t, const Sprite*> sprites = {};
};

struct PoseAnimation {
  struct Property {
    std::string_view name;
    std::vector<SkeletonPose::Part> SkeletonPose::*parts;
    KeyValue kind;
    void (*apply)(SkeletonPose::Part& part, const SkeletonPose::Part& setup, const KeyValue&);
  };

  struct Track {
    const Property* property;
    size_t part;
    Keyframes keys;
  };

  // Changes only what its tracks name.
  void Apply(SkeletonPose& pose, const SkeletonPose& setup, float time) const;

  std::string name;
  std::vector<Track> tracks;
  float length = 0;
};

struct SkeletonData {
  static std::unique_ptr<SkeletonData> Load(Resources& resources, const std::string& name);
  explicit SkeletonData(JsonValue json);

  // Null when there is none of that name.
  const Skin* FindSkin(std::string_view name) const;
  const PoseAnimation* FindAnimation(std::string_view name) const;
  // A DataError when there is none.
  const Skin& GetSkin(std::string_view name) const;
  const PoseAnimation& GetAnimation(std::string_view name) const;

  // The file that describes it.
  std::string source;
  SkeletonPose setup;
  std::vector<Skin> skins;
  std::vector<PoseAnimation> animations;
};
