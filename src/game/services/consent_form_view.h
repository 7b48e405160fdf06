// Draws the consent form of a service that leaves the drawing to the game, and passes the player's
// answer back to it.
#pragma once

#include "engine/scene/component.h"

class SceneObject;

class ConsentFormView : public Component {
 public:
  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnLateUpdate() override;

  Handle<SceneObject> m_form;
};
