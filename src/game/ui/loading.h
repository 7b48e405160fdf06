// The busy overlay, which covers the screen while the game waits for a service.
#pragma once

#include "engine/scene/component.h"

enum class LoadingType { Circle, Icon };

class Loading : public Component {
 public:
  static inline Handle<Loading> Instance;

  // Both types show the same spinner.
  void SetShow(bool v, LoadingType type = LoadingType::Circle);
  bool IsShown() const { return m_isShow; }

  void Describe(Fields& field) override;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

  Handle<SceneObject> root;
  Handle<SceneObject> loading1;
  bool m_isShow = false;
};
