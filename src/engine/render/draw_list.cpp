#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

#include "engine/render/sprite.h"

namespace {

// World depths from minus this to plus this are told apart; all others count as those limits.
constexpr float kDepthRange = 32;
constexpr size_t kMaxBatchVertices = 1 << 16;
// How many batches back a triangle looks for one of its own state.
constexpr size_t kBatchesSearched = 64;
// The view in clip space.
constexpr Rect kClipView{{-1, -1}, {1, 1}};
// The corners lower left, lower right, upper left and upper right, as two triangles.
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};
// A plain fill larger than this, in clip space, where the whole view is 4, keeps its own batch:
// reading a texture at every pixel would cost more there than the draw call saved.
constexpr float kLargestLentFill = 0.25f;

// Whether two rectangles share any point, their edges included.
bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect Around(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

void PackColor(Color color, Blend blend, uint8_t (&packed)[4]) {
  const float alpha = glm::clamp(color.a, 0.f, 1.f);
  const Vec3 light = glm::clamp(Vec3(color), 0.f, 1.f) * alpha;
  const Color scaled = Color(light, blend == Blend::Additive ? 0 : alpha) * 255.f + 0.5f;
  for (int i = 0; i < 4; ++i) packed[i] = static_cast<uint8_t>(scaled[i]);
}

// The four lines that cut one axis of a nine-slice picture: where they lie, and what they show.
struct Cuts {
  std::array<float, 4> positions;
  std::array<float, 4> uvs;
};

Cuts CutAxis(const Sprite& sprite, const Rect& rect, float borderScale, int axis) {
  const float low = Vec2(sprite.border.left, sprite.border.bottom)[axis];
  const float high = Vec2(sprite.border.right, sprite.border.top)[axis];
  const auto cut = [&](const Rect& whole, float scale) {
    const float from = whole.min[axis];
    const float to = whole.max[axis];
    return std::array{from, from + low * scale, to - high * scale, to};
  };
  const float fittingScale = low + high > 0 ? rect.Size()[axis] / (low + high) : 0;
  return {cut(rect, std::min(borderScale, fittingScale)),
          cut(sprite.uv, sprite.uv.Size()[axis] / sprite.size[axis])};
}

}  // namespace

void DrawList::Reset(Vec2i screenSize, Color clearColor) {
  m_frame = ++s_frameCount;
  Empty(screenSize, clearColor);
}

void DrawList::ResetAsPartOf(const DrawList& whole) {
  m_frame = whole.m_frame;
  Empty(whole.m_screenSize, whole.m_clearColor);
}

void DrawList::Append(const DrawList& part) {
  assert(part.m_frame == m_frame);
  const auto firstVertex = static_cast<uint32_t>(m_vertices.size());
  const std::span<const PackedVertex> vertices = part.m_vertices.Items();
  std::ranges::copy(vertices, m_vertices.Append(vertices.size()).begin());
  for (const OpenBatch& open : part.m_open) {
    OpenBatch& copy = m_open.emplace_back(open.state, open.firstVertex + firstVertex,
                                          SpareIndices(), open.bounds);
    copy.state.view += m_state.view;
    const std::span<const uint16_t> indices = open.indices.Items();
    std::ranges::copy(indices, copy.indices.Append(indices.size()).begin());
  }
  m_state.view += part.m_state.view;
  ++m_stateVersion;
  m_warmed.insert(m_warmed.end(), part.m_warmed.begin(), part.m_warmed.end());
  m_isClosed = false;
}

void DrawList::Empty(Vec2i screenSize, Color clearColor) {
  m_screenSize = screenSize;
  m_clearColor = clearColor;
  m_state = {};
  ++m_stateVersion;
  m_outerClips.clear();
  m_opacities.assign(1, 1.f);
  m_vertices.Clear();
  for (OpenBatch& open : m_open) {
    open.indices.Clear();
    m_spareIndices.push_back(std::move(open.indices));
  }
  m_open.clear();
  m_plainUvs.clear();
  m_lastPlainTexture = nullptr;
  m_warmed.clear();
  m_isClosed = true;
  m_indices.clear();
  m_batches.clear();
}

void DrawList::BeginView(const Rect& worldBounds) {
  const Vec2 scale = 2.f / worldBounds.Size();
  m_view = worldBounds;
  m_worldToClip = {{scale.x, 0}, {0, scale.y}, 1 / kDepthRange, {-worldBounds.Center() * scale, 0}};
  ++m_state.view;
  ++m_stateVersion;
}

void DrawList::BeginStencil(const Sprite& sprite, const Affine& toWorld, const Rect& rect) {
  const Affine toClip = m_worldToClip * toWorld;
  const auto fractionAt = [&](float x, float y) {
    return (Vec2(toClip.Unmap({x, y, 0})) - rect.min) / rect.Size();
  };
  const Vec2 center = fractionAt(0, 0);
  const Vec2 perX = fractionAt(1, 0) - center;
  const Vec2 perY = fractionAt(0, 1) - center;
  m_state.stencil = {
      sprite.texture, sprite.uv, {perX.x, perY.x, center.x}, {perX.y, perY.y, center.y}};
  ++m_stateVersion;
}

void DrawList::PushClip(const Rect& worldBounds) {
  const Vec2 scale = Vec2(m_screenSize) / m_view.Size();
  const Rect clip{glm::round((worldBounds.min - m_view.min) * scale),
                  glm::round((worldBounds.max - m_view.min) * scale)};
  m_outerClips.push_back(m_state.clip);
  m_state.clip = clip.Intersection(m_state.clip.value_or(Rect{{}, m_screenSize}));
  ++m_stateVersion;
}

void DrawList::PopClip() {
  m_state.clip = m_outerClips.back();
  m_outerClips.pop_back();
  ++m_stateVersion;
}

void DrawList::PushOpacity(float opacity) {
  m_opacities.push_back(m_opacities.back() * opacity);
}

void DrawList::PopOpacity() {
  m_opacities.pop_back();
}

void DrawList::AddTriangles(const Brush& brush, const Affine& toWorld,
                            std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
  const Color tint = TintOf(brush);
  if (Hides(tint) || indices.empty()) return;

  const auto start = static_cast<uint32_t>(m_vertices.size());
  const Rect bounds = PackCorners(m_worldToClip * toWorld, vertices, tint, brush.blend);
  AddIndices(brush.texture, start, bounds, indices);
}

void DrawList::AddQuad(const Brush& brush, const Affine& toWorld, const Rect& rect,
                       const Rect& uv) {
  const Color tint = TintOf(brush);
  if (Hides(tint)) return;

  const auto start = static_cast<uint32_t>(m_vertices.size());
  const Rect bounds = PackQuad(m_worldToClip * toWorld, rect, uv, tint, brush.blend);
  // Culled by the corners packed, which costs less than mapping the rectangle into the world first.
  if (bounds.Intersection(kClipView).IsEmpty()) {
    m_vertices.Truncate(start);
    return;
  }
  AddIndices(brush.texture, start, bounds, kQuadIndices);
}

void DrawList::AddQuad(const Brush& brush, const Affine& toWorld, const Rect& rect, const Rect& uv,
                       Color lower, Color upper) {
  const size_t start = m_vertices.size();
  AddQuad(brush, toWorld, rect, uv);
  if (m_vertices.size() == start) return;

  const Color tint = TintOf(brush);
  const auto shade = [&](size_t firstCorner, Color color) {
    if (color == kWhite) return;
    uint8_t packed[4];
    PackColor(color * tint, brush.blend, packed);
    std::ranges::copy(packed, m_vertices[start + firstCorner].color);
    std::ranges::copy(packed, m_vertices[start + firstCorner + 1].color);
  };
  shade(0, lower);
  shade(2, upper);
}

Color DrawList::TintOf(const Brush& brush) const {
  return WithAlpha(brush.color, brush.color.a * m_opacities.back());
}

bool DrawList::Hides(Color tint) const {
  return tint.a <= 0 || (m_state.clip && m_state.clip->IsEmpty());
}

// Appends the corners in clip space, and gives the rectangle around them.
Rect DrawList::PackCorners(const Affine& toClip, std::span<const Vertex> vertices, Color tint,
                           Blend blend) {
  // Most corners are white, and take the tint as it is.
  PackedVertex tinted{};
  PackColor(tint, blend, tinted.color);
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  PackedVertex* out = m_vertices.Append(vertices.size()).data();
  for (const Vertex& vertex : vertices) {
    PackedVertex& packed = *out++;
    packed = tinted;
    packed.position = toClip.Map(vertex.position);
    packed.position.z = glm::clamp(packed.position.z, -1.f, 1.f);
    packed.uv = vertex.uv;
    if (vertex.color != kWhite) PackColor(vertex.color * tint, blend, packed.color);
    low = glm::min(low, Vec2(packed.position));
    high = glm::max(high, Vec2(packed.position));
  }
  return {low, high};
}

// As PackCorners for the four white corners of a flat rectangle, in the order lower left, lower
// right, upper left, upper right. Each corner is mapped by the same sums as Affine::Map, but the
// products that corners share are made once.
Rect DrawList::PackQuad(const Affine& toClip, const Rect& rect, const Rect& uv, Color tint,
                        Blend blend) {
  PackedVertex corner{};
  PackColor(tint, blend, corner.color);
  // The depth of a point at depth 0, summed as Map sums it, so that even its sign is the same.
  corner.position.z = glm::clamp(toClip.origin.z + toClip.zScale * 0.f, -1.f, 1.f);
  const Vec2 origin(toClip.origin);
  const Vec2 left = toClip.xAxis * rect.min.x;
  const Vec2 right = toClip.xAxis * rect.max.x;
  const Vec2 bottom = toClip.yAxis * rect.min.y;
  const Vec2 top = toClip.yAxis * rect.max.y;
  const Vec2 a = origin + (left + bottom);
  const Vec2 b = origin + (right + bottom);
  const Vec2 c = origin + (left + top);
  const Vec2 d = origin + (right + top);
  // Written out one by one, which keeps every value in a register.
  PackedVertex* const packed = m_vertices.Append(4).data();
  const auto put = [&](PackedVertex& out, Vec2 position, float u, float v) {
    out = corner;
    out.position.x = position.x;
    out.position.y = position.y;
    out.uv = {u, v};
  };
  put(packed[0], a, uv.min.x, uv.min.y);
  put(packed[1], b, uv.max.x, uv.min.y);
  put(packed[2], c, uv.min.x, uv.max.y);
  put(packed[3], d, uv.max.x, uv.max.y);
  return {glm::min(glm::min(glm::min(a, b), c), d), glm::max(glm::max(glm::max(a, b), c), d)};
}

// Puts the triangles whose corners were just packed from `start` on into a batch.
void DrawList::AddIndices(const Texture* texture, uint32_t start, const Rect& bounds,
                          std::span<const uint16_t> indices) {
  m_state.texture = texture;
  OpenBatch& batch =
      JoinsLast(texture) ? m_open.back() : BatchFor(bounds, m_vertices.size() - start);
  if (batch.state.texture != texture) {
    const Vec2 plainUv = *PlainUv(batch.state.texture);
    for (size_t i = start; i < m_vertices.size(); ++i) m_vertices[i].uv = plainUv;
  }
  const uint32_t base = start - batch.firstVertex;
  std::ranges::transform(indices, batch.indices.Append(indices.size()).begin(),
                         [base](uint16_t index) { return static_cast<uint16_t>(base + index); });
  batch.bounds = Around(batch.bounds, bounds);
  m_isClosed = false;
}

// As BatchFor would find in its first step, without comparing the whole state.
bool DrawList::JoinsLast(const Texture* texture) const {
  if (m_lastBatchVersion != m_stateVersion || m_open.back().state.texture != texture) return false;
  return m_vertices.size() - m_open.back().firstVertex <= kMaxBatchVertices;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                         Blend blend) {
  LearnPlainUv(sprite);
  AddQuad({sprite.texture, color, blend}, toWorld, rect, sprite.uv);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect,
                               float borderScale, Color color, Blend blend) {
  LearnPlainUv(sprite);
  const Cuts x = CutAxis(sprite, rect, borderScale, 0);
  const Cuts y = CutAxis(sprite, rect, borderScale, 1);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& xs, const auto& ys) {
        return Rect{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      };
      const Rect slice = cell(x.positions, y.positions);
      if (slice.IsEmpty()) continue;
      AddQuad({sprite.texture, color, blend}, toWorld, slice, cell(x.uvs, y.uvs));
    }
  }
}

float DrawList::PixelsPerUnit() const {
  return static_cast<float>(m_screenSize.y) / m_view.Size().y;
}

const std::vector<uint16_t>& DrawList::Indices() const {
  Close();
  return m_indices;
}

const std::vector<DrawList::Batch>& DrawList::Batches() const {
  Close();
  return m_batches;
}

// The triangles, just added at the end of the vertices, may join a batch of their state that lies
// before others only if none of those others could be under them.
DrawList::OpenBatch& DrawList::BatchFor(const Rect& bounds, size_t vertexCount) {
  assert(vertexCount <= kMaxBatchVertices);
  const size_t searched = std::min(m_open.size(), kBatchesSearched);
  for (size_t back = 1; back <= searched; ++back) {
    OpenBatch& batch = m_open[m_open.size() - back];
    if (batch.state.view != m_state.view) break;
    const bool hasRoom = m_vertices.size() - batch.firstVertex <= kMaxBatchVertices;
    const bool isOfTheState = batch.state == m_state;
    if (hasRoom && (isOfTheState || LendsTexture(batch.state, bounds))) {
      m_lastBatchVersion = back == 1 && isOfTheState ? m_stateVersion : -1;
      return batch;
    }
    if (Touch(batch.bounds, bounds)) break;
  }
  m_lastBatchVersion = m_stateVersion;
  return m_open.emplace_back(m_state, static_cast<uint32_t>(m_vertices.size() - vertexCount),
                             SpareIndices(), bounds);
}

ReusedVector<uint16_t> DrawList::SpareIndices() {
  if (m_spareIndices.empty()) return {};
  ReusedVector<uint16_t> indices = std::move(m_spareIndices.back());
  m_spareIndices.pop_back();
  return indices;
}

std::optional<Vec2> DrawList::PlainUv(const Texture* texture) const {
  const auto known = std::ranges::find(m_plainUvs, texture, &PlainSpot::texture);
  return known == m_plainUvs.end() ? std::nullopt : std::optional(known->uv);
}

void DrawList::LearnPlainUv(const Sprite& sprite) {
  // Sprites of one texture mostly come one after another.
  if (sprite.plainUv && sprite.texture != m_lastPlainTexture) LearnNewPlainUv(sprite);
}

void DrawList::LearnNewPlainUv(const Sprite& sprite) {
  if (!PlainUv(sprite.texture)) m_plainUvs.push_back({sprite.texture, *sprite.plainUv});
  m_lastPlainTexture = sprite.texture;
}

// A plain fill may join a batch of a texture with a white spot, where it draws with that spot.
bool DrawList::LendsTexture(const State& state, const Rect& fillBounds) const {
  if (m_state.texture || !PlainUv(state.texture)) return false;
  const Vec2 size = fillBounds.Size();
  if (size.x * size.y > kLargestLentFill) return false;
  // All of the state but the texture.
  return state.pass == m_state.pass && state.clip == m_state.clip && state.view == m_state.view &&
         state.stencil == m_state.stencil;
}

void DrawList::Close() const {
  if (m_isClosed) return;
  m_isClosed = true;
  m_indices.clear();
  m_batches.clear();
  for (const OpenBatch& open : m_open) {
    m_batches.push_back({open.state, open.firstVertex, static_cast<uint32_t>(m_indices.size()),
                         static_cast<uint32_t>(open.indices.size())});
    const std::span<const uint16_t> indices = open.indices.Items();
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
  }
}
