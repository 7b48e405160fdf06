// Shows a mesh that code has built, filled plainly or with a sprite that repeats along u. As a
// depth mask it shows nothing, and hides what lies behind the mesh.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

class MeshRenderer : public Renderer {
 public:
  const Mesh& GetMesh() const { return m_mesh; }
  void SetMesh(Mesh mesh);

  void Draw(DrawList& list) const override;
  bool IsDepthMask() const override { return isDepthMask; }
  void Describe(Fields& field) override;

  const Sprite* sprite = nullptr;
  Blend blend = Blend::Normal;
  bool isDepthMask = false;

 private:
  void DrawWithSprite(DrawList& list) const;

  Mesh m_mesh;
  // Cut when first drawn, which a run without a picture never does, with the sprite's part of its
  // texture: one triangle after another.
  mutable std::vector<Vertex> m_spriteCorners;
  mutable Rect m_cornersUv;
  mutable std::vector<uint16_t> m_spriteIndices;
};
