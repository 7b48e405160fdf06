#include "engine/engine_components.h"

#include "engine/render/camera.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void AddEngineComponents(ComponentTypes& types) {
  types.Add<Camera>();
  types.Add<Canvas, RectTransform>();
}
