/*
 * Registers the built-in component types with the given ComponentTypes, in groups of one Add call
 * each. The Engine constructor calls it, so the types are known before the first tick.
 */
#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/frame_animation.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/input/box_collider.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component_types.h"
#include "engine/text/text.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/image.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

// A further built-in component has to be named in one of these calls, with its declaration
// included above. Overlay and ScrollView have no include named after them; their declarations come
// in through the other headers.
void AddEngineComponents(ComponentTypes& types) {
  types.Add<Animator, FrameAnimation, Skeleton>();
  types.Add<AudioSource>();
  types.Add<ParticleSystem>();
  types.Add<Text, TextMesh>();
  types.Add<Camera, Overlay>();
  types.Add<LineRenderer, MeshRenderer, SpriteMask, SpriteRenderer, TrailRenderer>();
  types.Add<Canvas, RectTransform, Image, RectMask, CanvasGroup>();
  types.Add<BoxCollider, Button, LineLayout, ScrollView, GridView>();
}
