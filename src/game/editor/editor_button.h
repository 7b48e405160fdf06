// The stage screen's way back to the editor: shown only when the game plays from the editor.
#pragma once

#include "engine/scene/component.h"

class EditorButton : public Component {
 public:
  void Offer(Handlers& handler) override;

 private:
  void OnStart() override;
};
