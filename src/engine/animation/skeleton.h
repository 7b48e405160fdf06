// Shows and animates a SkeletonData. On an object with a RectTransform an art unit is a canvas
// unit; elsewhere it is a hundredth of a world unit, as for a sprite. `color` tints the whole.
//
//   "Skeleton": { "data": "Skeletons/Cat", "skin": "red", "startingAnimation": "idle" }
//
// A tick only moves the tracks' times on. The pose is worked out when it is drawn: the set-up pose,
// then the skin, then the tracks from the lowest up. Nothing is left over from an earlier
// animation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

struct SkeletonPlayback {
  bool loop = false;
  float timeScale = 1;
};

class Skeleton : public Renderer {
 public:
  const SkeletonData& Data() const { return *m_data; }

  const Skin& GetSkin() const { return m_skin; }
  void SetSkin(Skin skin) { m_skin = std::move(skin); }

  // Replaces what the track plays and what waits on it. An unknown animation is a DataError.
  void Play(int track, std::string_view animation, SkeletonPlayback playback = {});
  // Plays after what is on the track; after a loop, at the end of its running pass.
  void Queue(int track, std::string_view animation, SkeletonPlayback playback = {});
  // Null for an empty track. An animation that has ended stays, holding its last pose.
  const PoseAnimation* Current(int track) const;
  // Back to the set-up pose.
  void ClearTracks() { m_tracks.clear(); }

  SkeletonPose Pose() const;

  void Draw(DrawList& list) const override;
  // For another renderer: draws the present pose in a tint that replaces the skeleton's own.
  // `toWorld` stands in for the placement of the skeleton's object.
  void DrawPose(DrawList& list, const Affine& toWorld, Color tint,
                Blend blend = Blend::Normal) const;

  void Describe(Fields& field) override;

  // For whoever starts the skeleton: it plays nothing by itself.
  std::string startingAnimation;

 private:
  struct Entry {
    const PoseAnimation* animation;
    SkeletonPlayback playback;
  };

  struct Track {
    void Advance();

    // The one that plays, then those that wait.
    std::vector<Entry> entries;
    float time = 0;
  };

  void OnUpdate() override;

  const SkeletonData* m_data = nullptr;
  Skin m_skin;
  std::map<int, Track> m_tracks;
};
