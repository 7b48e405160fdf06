// One frame's picture as plain data: triangles in batches, in the order in which they are drawn.
// Renderers add to it, and the host plays it on the graphics card. Triangles join an earlier batch
// of their state when nothing drawn since then lies under them, and small plain fills join the
// batches of a texture that has a white spot to draw them with, so the picture stays the same with
// fewer draw calls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/reused_vector.h"

class Texture;
struct Sprite;

enum class Blend { Normal, Additive };

// A corner as a renderer gives it, in its own space.
struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color = kWhite;
};

// How a shape is put on the screen. With no texture it is a plain fill.
struct Brush {
  const Texture* texture = nullptr;
  Color color = kWhite;
  Blend blend = Blend::Normal;
};

class DrawList {
 public:
  // Position in clip space. The colour is premultiplied, and additive light is colour with no
  // alpha, so both blends share a batch.
  struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    uint8_t color[4];
  };

  enum class Pass {
    Color,      // Hidden where the depth buffer holds something nearer. Writes no depth.
    DepthMask,  // Writes depth only.
  };

  // A sprite whose opacity multiplies what is drawn; outside its rectangle nothing shows.
  struct Stencil {
    const Texture* texture = nullptr;
    Rect uv;
    // From (x, y, 1) in clip space to fractions of the sprite's width and height.
    Vec3 toAcross;
    Vec3 toUp;

    bool operator==(const Stencil&) const = default;
  };

  struct State {
    const Texture* texture = nullptr;
    Pass pass = Pass::Color;
    std::optional<Rect> clip;  // In pixels from the lower left corner.
    int view = 0;              // Each view starts with an empty depth buffer.
    std::optional<Stencil> stencil;

    bool operator==(const State&) const = default;
  };

  // One draw call: `indexCount` indices, which count from `firstVertex`.
  struct Batch {
    State state;
    uint32_t firstVertex = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // For the scene drawer.

  void Reset(Vec2i screenSize, Color clearColor);
  // Empties the list to hold a part of the other's picture, drawn apart and then appended to it.
  void ResetAsPartOf(const DrawList& whole);
  // What the part holds follows all that this list holds, in views of its own.
  void Append(const DrawList& part);
  // What follows is seen through a camera that shows this part of the world.
  void BeginView(const Rect& worldBounds);
  void SetPass(Pass pass) {
    m_state.pass = pass;
    ++m_stateVersion;
  }
  // What follows shows only where the sprite, stretched over the rectangle, would be opaque.
  void BeginStencil(const Sprite& sprite, const Affine& toWorld, const Rect& rect);
  void EndStencil() {
    m_state.stencil.reset();
    ++m_stateVersion;
  }

  // For groups. Both nest.

  void PushClip(const Rect& worldBounds);
  void PopClip();
  void PushOpacity(float opacity);
  void PopOpacity();

  // For renderers.

  void AddTriangles(const Brush& brush, const Affine& toWorld, std::span<const Vertex> vertices,
                    std::span<const uint16_t> indices);
  void AddQuad(const Brush& brush, const Affine& toWorld, const Rect& rect, const Rect& uv);
  // As above, with the lower corners in `lower` and the upper ones in `upper`, over the brush's.
  void AddQuad(const Brush& brush, const Affine& toWorld, const Rect& rect, const Rect& uv,
               Color lower, Color upper);
  // The whole sprite, stretched over the rectangle.
  void AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                 Blend blend = Blend::Normal);
  // As AddSprite, but the sprite's border keeps its size: `borderScale` local units for each art
  // unit. In a rectangle too small for them, opposite margins shrink until they meet.
  void AddSlicedSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect,
                       float borderScale, Color color, Blend blend = Blend::Normal);
  // The texture is not drawn in this picture but soon will be: the host may get it ready.
  void Warm(const Texture& texture) { m_warmed.push_back(&texture); }
  // How many screen pixels a world unit covers in this view.
  float PixelsPerUnit() const;
  // Tells this picture from every earlier one, of any list.
  int64_t Frame() const { return m_frame; }

  // For the host.

  Vec2i ScreenSize() const { return m_screenSize; }
  Color ClearColor() const { return m_clearColor; }
  std::span<const PackedVertex> Vertices() const { return m_vertices.Items(); }
  const std::vector<uint16_t>& Indices() const;
  const std::vector<Batch>& Batches() const;
  const std::vector<const Texture*>& Warmed() const { return m_warmed; }

 private:
  // A batch while the list is being filled. Its indices count from the batch's first vertex.
  struct OpenBatch {
    State state;
    uint32_t firstVertex = 0;
    ReusedVector<uint16_t> indices;
    Rect bounds;  // In clip space, around all its triangles.
  };

  void Empty(Vec2i screenSize, Color clearColor);
  Color TintOf(const Brush& brush) const;
  // Whether nothing drawn with the tint now shows.
  bool Hides(Color tint) const;
  Rect PackCorners(const Affine& toClip, std::span<const Vertex> vertices, Color tint, Blend blend);
  Rect PackQuad(const Affine& toClip, const Rect& rect, const Rect& uv, Color tint, Blend blend);
  void AddIndices(const Texture* texture, uint32_t start, const Rect& bounds,
                  std::span<const uint16_t> indices);
  // Whether the triangles just packed, of the texture, join the last batch as it is.
  bool JoinsLast(const Texture* texture) const;
  OpenBatch& BatchFor(const Rect& bounds, size_t vertexCount);
  bool LendsTexture(const State& state, const Rect& fillBounds) const;
  // Where plain fills can draw on a texture, as its sprites tell.
  std::optional<Vec2> PlainUv(const Texture* texture) const;
  void LearnPlainUv(const Sprite& sprite);
  void LearnNewPlainUv(const Sprite& sprite);
  ReusedVector<uint16_t> SpareIndices();
  // Lays the open batches' indices end to end.
  void Close() const;

  static inline int64_t s_frameCount = 0;

  int64_t m_frame = ++s_frameCount;
  Vec2i m_screenSize;
  Color m_clearColor;
  Rect m_view;
  Affine m_worldToClip;
  State m_state;
  // Counts the changes to all of the state but its texture. The last batch has the state, but
  // perhaps for its texture, as long as the count is what it was when the batch was last chosen.
  int64_t m_stateVersion = 0;
  int64_t m_lastBatchVersion = -1;
  std::vector<std::optional<Rect>> m_outerClips;
  std::vector<float> m_opacities;

  ReusedVector<PackedVertex> m_vertices;
  std::vector<OpenBatch> m_open;
  // Emptied index lists of earlier pictures, which keep their room for the next.
  std::vector<ReusedVector<uint16_t>> m_spareIndices;
  struct PlainSpot {
    const Texture* texture = nullptr;
    Vec2 uv;
  };
  std::vector<PlainSpot> m_plainUvs;
  // The last texture whose spot is known.
  const Texture* m_lastPlainTexture = nullptr;
  std::vector<const Texture*> m_warmed;
  mutable bool m_isClosed = true;
  mutable std::vector<uint16_t> m_indices;
  mutable std::vector<Batch> m_batches;
};
