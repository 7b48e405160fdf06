/*
 * Draws a mesh as a plain fill, or with a sprite that repeats along u. The corners cut for the
 * sprite are kept from one draw to the next, and made again after SetMesh or when the sprite's uv
 * rectangle differs.
 */
#include "engine/render/mesh_renderer.h"

#include <numeric>

#include "engine/render/sprite.h"
#include "engine/scene/scene_fields.h"

void MeshRenderer::SetMesh(Mesh mesh) {
  m_mesh = std::move(mesh);
  // Being empty is what tells the next draw to cut the new mesh.
  m_spriteCorners.clear();
}

void MeshRenderer::Draw(DrawList& list) const {
  if (sprite) {
    DrawWithSprite(list);
  } else {
    list.AddTriangles({nullptr, color, blend}, Object().LocalToWorld(), m_mesh.vertices,
                      m_mesh.indices);
  }
}

void MeshRenderer::DrawWithSprite(DrawList& list) const {
  if (m_spriteCorners.empty() || m_cornersUv != sprite->uv) {
    m_cornersUv = sprite->uv;
    m_spriteCorners = CutAtWholeU(m_mesh);
    for (Vertex& corner : m_spriteCorners) corner.uv = sprite->uv.PointAt(corner.uv);
    m_spriteIndices.resize(m_spriteCorners.size());
    // The cut triangles share no corners, so the indices just count up.
    std::iota(m_spriteIndices.begin(), m_spriteIndices.end(), uint16_t{0});
  }
  list.AddTriangles({sprite->texture, color, blend}, Object().LocalToWorld(), m_spriteCorners,
                    m_spriteIndices);
}

void MeshRenderer::Describe(Fields& field) {
  Renderer::Describe(field);
  field("sprite", sprite);
  field("blend", blend);
  field("isDepthMask", isDepthMask);
}
