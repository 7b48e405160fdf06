#include "engine/engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void AddEngineComponents(ComponentTypes& types) {
  types.Add<AudioSource>();
  types.Add<Camera, Overlay, SpriteRenderer>();
  types.Add<ParticleSystem>();
  types.Add<Canvas, RectTransform>();
}
