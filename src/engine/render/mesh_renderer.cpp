#include "engine/render/mesh_renderer.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_fields.h"

void MeshRenderer::SetMesh(Mesh mesh) {
  m_mesh = std::move(mesh);
  m_cutTriangles.clear();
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
  static constexpr uint16_t kIndices[] = {0, 1, 2};
  if (m_cutTriangles.empty()) m_cutTriangles = CutAtWholeU(m_mesh);

  for (auto next = m_cutTriangles.begin(); next != m_cutTriangles.end(); next += 3) {
    Vertex corners[] = {next[0], next[1], next[2]};
    for (Vertex& corner : corners) corner.uv = sprite->uv.PointAt(corner.uv);
    list.AddTriangles({sprite->texture, color, blend}, Object().LocalToWorld(), corners, kIndices);
  }
}

void MeshRenderer::Describe(Fields& field) {
  Renderer::Describe(field);
  field("sprite", sprite);
  field("blend", blend);
  field("isDepthMask", isDepthMask);
}
