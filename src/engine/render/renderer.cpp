#include "engine/render/renderer.h"

#include "engine/io/fields.h"

void Renderer::Describe(Fields& field) {
  field("color", color);
  field("sortingOrder", sortingOrder);
}
