// Finds a sprite by a name that is only known in play, such as a goal's or a gift's.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Atlas;
struct Sprite;

class AtlasManager : public Component {
 public:
  static inline Handle<AtlasManager> Instance;

  // From the interface's atlas or else the board's; null when neither has it.
  const Sprite* GetSprite(const std::string& spriteName) const;

  void Describe(Fields& field) override;

 private:
  void OnCreate() override { Instance = this; }

  const Atlas* m_uiAtlas = nullptr;
  const Atlas* m_matchAtlas = nullptr;
};
