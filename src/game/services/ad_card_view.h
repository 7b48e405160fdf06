// Draws the advertisements of a service that leaves the drawing to the game: its banners along the
// top and bottom edges, and its full-screen card with the countdown and the close button.
#pragma once

#include "engine/scene/component.h"

class SceneObject;
class Text;

class AdCardView : public Component {
 public:
  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnLateUpdate() override;
  void CloseClick();

  Handle<SceneObject> m_top;
  Handle<Text> m_topText;
  Handle<SceneObject> m_topTest;
  Handle<SceneObject> m_medium;
  Handle<Text> m_mediumText;
  Handle<SceneObject> m_mediumTest;
  Handle<SceneObject> m_full;
  Handle<Text> m_fullText;
  Handle<SceneObject> m_fullTest;
  Handle<Text> m_countdown;
};
