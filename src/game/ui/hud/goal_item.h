// A goal's slot on the stage screen: its picture and the count still to collect, or a check mark.
// It also knows each goal's picture, for whatever else shows one.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/mission_types.h"

class Image;
class ParticleSystem;
class Text;
struct MissionInfo;
struct Sprite;

class GoalItem : public Component {
 public:
  // Empty for a kind that is no goal.
  static std::string GetMissionSpriteName(MissionKind kind);
  // A goal's picture, or a question mark where the atlases have none of that name.
  static const Sprite* FindSprite(const std::string& spriteName);
  static const Sprite* GetMissionSprite(MissionKind kind);

  void SetInfo(const MissionInfo& info, bool bMask);
  void SetSprite(MissionKind kind);
  // With `eff` the slot sparkles.
  void SetLabel(int num, bool eff);

  void Describe(Fields& field) override;

 private:
  void OnCreate() override;

  Handle<Image> m_sprite;
  // Optional: a second copy of the picture, which draws a new player's eye to it.
  Handle<Image> m_mask;
  Handle<Text> m_count;
  Handle<Image> m_check;
  // Optional.
  Handle<ParticleSystem> m_hitEffect;
};
