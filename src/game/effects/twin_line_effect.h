// The streaks of a line blast: from the blasting cell two halves in the piece's colour shoot apart
// along the row, the column or both diagonals, each dragging a fading trail.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

class Sprite;

class TwinLineEffect : public Component {
 public:
  // The two halves along one blast direction, the object's local y axis: `alpha` goes up it.
  struct LineObject {
    void Describe(Fields& field);

    Handle<SceneObject> lineObject;
    Handle<SpriteRenderer> alpha;
    Handle<SpriteRenderer> beta;
    Handle<TrailRenderer> alpha_Trail_Color;
    Handle<TrailRenderer> beta_Trail_Color;
    Handle<ParticleSystem> alpha_Particle;
    Handle<ParticleSystem> beta_Particle;
  };

  // Along the row, the column, or both diagonals at once; `None` draws a colour at random.
  void LineXEffect(Vec3 pos, ColorType color, float size);
  void LineYEffect(Vec3 pos, ColorType color, float size);
  void LineCEffect(Vec3 pos, ColorType color, float size);
  void Restore();

  void Describe(Fields& field) override;

  std::vector<const Sprite*> m_ListLineSpr;
  std::vector<LineObject> lineObjects;
  float scale_time = 1;
  float scale_out = 0.6f;
  float move_amount = 10;

 private:
  enum { LineX, LineY, LineCL, LineCR };

  void OnCreate() override;
  void OnDisable() override;

  void PlayLines(Vec3 pos, ColorType color, float size, std::initializer_list<int> lines);
  LineObject* GetLineObject(int idx);
  void Reset(Vec3 pos);
  void IniPosition(LineObject& obj);
  void SetSprite(LineObject& target, ColorType color);
  void SetColor(LineObject& target, Color color);
  void SetColorAlpha(LineObject& target, float alpha);
  void SetSize(LineObject& target, float size);
  void ActiveTrail(LineObject& target, bool enable);
  void ActiveLineObject(LineObject& target, bool enable);
  void ActiveTrailAll(bool enable);
  void ActiveLineObjectAll(bool enable);
};
