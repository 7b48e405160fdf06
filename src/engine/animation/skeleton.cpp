/*
 * Plays skeletal animations on numbered tracks and draws the resulting pose. Updates only move
 * each track's time; the pose is worked out afresh for each drawing, from the setup pose, the skin
 * and then the tracks. Each track has a queue whose front entry is playing, and a track in the map
 * has at least one entry.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"

void Skeleton::Play(int track, std::string_view animation, SkeletonPlayback playback) {
  // Replaces the whole track, so anything queued on it is dropped.
  m_tracks[track] = {{{&m_data->GetAnimation(animation), playback}}};
}

void Skeleton::Queue(int track, std::string_view animation, SkeletonPlayback playback) {
  // Looked up before the track is created, so a lookup that throws leaves no track without
  // entries. On an unused track the entry plays at once.
  const Entry entry{&m_data->GetAnimation(animation), playback};
  m_tracks[track].entries.push_back(entry);
}

const PoseAnimation* Skeleton::Current(int track) const {
  const auto found = m_tracks.find(track);
  return found == m_tracks.end() ? nullptr : found->second.entries.front().animation;
}

void Skeleton::OnUpdate() {
  for (auto& [index, track] : m_tracks) track.Advance();
}

void Skeleton::Track::Advance() {
  const auto [animation, playback] = entries.front();
  time += Clock::kTickSeconds * playback.timeScale;
  // Summed ticks fall a hair short of a length that they should meet.
  constexpr float kTolerance = 1e-4f;
  if (time < animation->length - kTolerance) return;

  // A waiting entry takes over even from a looping animation, at the end of its current pass.
  if (entries.size() > 1) {
    entries.erase(entries.begin());
    time = 0;
  } else if (playback.loop && animation->length > 0) {
    // Keeps the overshoot: with length 1, time 1.02 goes on at 0.02. A time within the tolerance
    // below the length goes to 0. Length 0 is excluded, as fmod by zero gives no number.
    time = time > animation->length ? std::fmod(time, animation->length) : 0;
  } else {
    time = animation->length;
  }
}

SkeletonPose Skeleton::Pose() const {
  SkeletonPose pose = m_data->setup;
  // The skin goes in before the tracks, so an animation can still change its sprites. A slot
  // number outside the pose throws.
  for (const auto& [slot, sprite] : m_skin.sprites) pose.slots.at(slot).sprite = sprite;
  for (const auto& [index, track] : m_tracks) {
    track.entries.front().animation->Apply(pose, m_data->setup, track.time);
  }
  return pose;
}

void Skeleton::Draw(DrawList& list) const {
  DrawPose(list, Object().LocalToWorld(), color);
}

void Skeleton::DrawPose(DrawList& list, const Affine& toWorld, Color tint, Blend blend) const {
  // Under a RectTransform one art unit is one unit of the object; elsewhere it is scaled down to
  // world units.
  const float unit = Object().GetComponent<RectTransform>() ? 1 : 1 / kArtUnitsPerWorldUnit;
  const Affine root = toWorld * Affine{.xAxis{unit, 0}, .yAxis{0, unit}, .origin{}};
  const SkeletonPose pose = Pose();

  std::vector<Affine> bones;
  const auto place = [&](const SkeletonPose::Part& part) {
    // The parent is an index into the bones placed so far, so a bone must come after its parent in
    // the list. Slots are placed once all bones are.
    return (part.parent ? bones[*part.parent] : root) * part.ToParent();
  };
  for (const SkeletonPose::Part& bone : pose.bones) bones.push_back(place(bone));
  for (const SkeletonPose::Part& slot : pose.slots) {
    if (!slot.active || !slot.sprite) continue;
    const Rect area = Rect::AroundPivot(slot.sprite->size, slot.sprite->pivot);
    list.AddSprite(*slot.sprite, place(slot), area, slot.color * tint, blend);
  }
}

void Skeleton::Describe(Fields& field) {
  Renderer::Describe(field);
  field("data", m_data);
  field.Require(m_data, "a skeleton needs its data");

  // Looked up again, since a file that extends another may have brought other data.
  std::string skinName = m_skin.name;
  field("skin", skinName);
  const Skin* skin = m_data->FindSkin(skinName);
  // An empty name may go without a skin, and an empty Skin then leaves the setup sprites in place.
  field.Require(skin || skinName.empty(), Resources::DescribeMissing("skin", skinName));
  m_skin = skin ? *skin : Skin();

  field("startingAnimation", startingAnimation);
  field.Require(startingAnimation.empty() || m_data->FindAnimation(startingAnimation),
                Resources::DescribeMissing("animation", startingAnimation));
}
