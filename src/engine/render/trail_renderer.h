// A ribbon that starts at a moving object and runs back through where it has lately been. Switching
// it off clears it, so a pooled object never trails from its last lending.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/strip_renderer.h"

class TrailRenderer : public StripRenderer {
 public:
  void Clear() { m_marks.clear(); }

  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

  // While false the trail is left behind and runs out; true again, it starts afresh.
  bool emitting = true;
  // How many seconds a point lasts.
  float time = 0.5f;

 private:
  struct Mark {
    Vec3 position;
    int64_t tick;
  };

  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

  // Oldest first.
  std::vector<Mark> m_marks;
};
