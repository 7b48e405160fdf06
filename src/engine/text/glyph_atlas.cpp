#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <utility>

#include <cairo.h>
#include <stb_rect_pack.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace {

const Vec2i kPageSize{2048, 1024};
// Beyond the first number the atlas is emptied before the next frame; beyond the second, which no
// readable screen reaches, a frame goes without its remaining glyphs.
constexpr size_t kKeptPages = 3;
constexpr size_t kMaxPages = 6;

constexpr int kEmSizes[] = {16, 23, 32, 45, 64, 90, 128, 180, 256};
// Glyphs do not fall on whole pixels, so small ones are drawn finer than the screen to stay crisp.
constexpr float kOversampling = 1.35f;
constexpr float kOversampledUpTo = 64;

constexpr float kOutlineStepsPerEm = 200;
constexpr float kMaxOutline = 0.5f;
// Clear pixels around each glyph, so that filtering never reaches a neighbour.
constexpr float kMargin = 1;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// In pixels from the glyph's origin, with y running down.
Rect PixelBounds(Glyph glyph, float scale, float outline) {
  const cairo_glyph_t placed{glyph.index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(glyph.face, &placed, 1, &ink);
  const Vec2 corner(ink.x_bearing, ink.y_bearing);
  return {glm::floor(corner * scale - outline - kMargin),
          glm::ceil((corner + Vec2(ink.width, ink.height)) * scale + outline + kMargin)};
}

Surface Rasterise(Glyph glyph, float pixelsPerEm, float outline, const Rect& bounds) {
  const Vec2i size = bounds.Size();
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y),
                  cairo_surface_destroy);
  const Painter painter(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cairo = painter.get();

  const cairo_glyph_t placed{glyph.index, -bounds.min.x, -bounds.min.y};
  cairo_set_scaled_font(cairo, glyph.face);
  cairo_set_font_size(cairo, pixelsPerEm);
  cairo_glyph_path(cairo, &placed, 1);
  cairo_fill_preserve(cairo);
  if (outline > 0) {
    // Adding, because where the two meet each may cover only half of a pixel.
    cairo_set_operator(cairo, CAIRO_OPERATOR_ADD);
    cairo_set_line_width(cairo, 2 * outline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  cairo_surface_flush(surface.get());
  return surface;
}

float EmSizeOf(Typeface* face) {
  cairo_matrix_t matrix;
  cairo_scaled_font_get_font_matrix(face, &matrix);
  return static_cast<float>(matrix.yy);
}

}  // namespace

class GlyphAtlas::Page : public Texture {
 public:
  Page() { stbrp_init_target(&m_packer, kPageSize.x, kPageSize.y, m_nodes.data(), kPageSize.x); }

  // The top left corner of a free area; nothing when there is none that large.
  std::optional<Vec2i> Reserve(Vec2i size) {
    stbrp_rect area{};
    area.w = size.x;
    area.h = size.y;
    if (!stbrp_pack_rects(&m_packer, &area, 1)) return std::nullopt;
    return Vec2i(area.x, area.y);
  }

  void Paste(cairo_surface_t* coverage, Vec2i corner, Vec2i size) {
    const uint8_t* row = cairo_image_surface_get_data(coverage);
    for (int y = 0; y < size.y; ++y, row += cairo_image_surface_get_stride(coverage)) {
      uint8_t* out = m_bitmap->At({corner.x, corner.y + y});
      for (int x = 0; x < size.x; ++x) out = std::fill_n(out, kChannels, row[x]);
    }
    m_changes.push_back({corner.y, corner.y + size.y});
  }

  std::shared_ptr<const Bitmap> Pixels() const override { return m_bitmap; }
  int Revision() const override { return static_cast<int>(m_changes.size()); }

  std::optional<Rows> RowsChangedSince(int revision) const override {
    Rows rows = m_changes.at(revision);
    for (const Rows& change : std::span(m_changes).subspan(revision)) {
      rows = {std::min(rows.first, change.first), std::max(rows.end, change.end)};
    }
    return rows;
  }

 private:
  // White with alpha, premultiplied, as grey and alpha: half the memory of four channels.
  static constexpr int kChannels = 2;

  static inline const size_t kPageBytes = size_t{kChannels} * kPageSize.x * kPageSize.y;

  std::shared_ptr<Bitmap> m_bitmap =
      std::make_shared<Bitmap>(kPageSize, std::vector<uint8_t>(kPageBytes), kChannels);
  std::vector<Rows> m_changes;
  std::vector<stbrp_node> m_nodes = std::vector<stbrp_node>(kPageSize.x);
  stbrp_context m_packer;
};

GlyphAtlas::Pen GlyphAtlas::Pen::For(float screenPixelsPerEm, float outline) {
  const float wanted =
      std::max(screenPixelsPerEm, std::min(screenPixelsPerEm * kOversampling, kOversampledUpTo));
  const int* size = std::lower_bound(std::begin(kEmSizes), std::end(kEmSizes) - 1, wanted);
  return {*size, static_cast<int>(
                     std::lround(std::clamp(outline, 0.f, kMaxOutline) * kOutlineStepsPerEm))};
}

GlyphAtlas::GlyphAtlas(Resources&) {}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Picture& GlyphAtlas::Get(const DrawList& list, Glyph glyph, Pen pen) {
  Generation(list);
  const auto [entry, isNew] = m_pictures.try_emplace({glyph, pen});
  if (isNew) entry->second = Add(entry->first);
  return entry->second;
}

int64_t GlyphAtlas::Generation(const DrawList& list) {
  const bool isNewFrame = std::exchange(m_frame, list.Frame()) != list.Frame();
  if (isNewFrame && m_pages.size() > kKeptPages) {
    m_pictures.clear();
    m_pages.clear();
    m_generation = ++s_generations;
  }
  return m_generation;
}

// A glyph's picture, measured first and drawn later, perhaps on another thread.
struct GlyphAtlas::Drawing {
  explicit Drawing(const Key& key)
      : key(key),
        em(static_cast<float>(key.pen.pixelsPerEm)),
        outline(static_cast<float>(key.pen.outlineSteps) / kOutlineStepsPerEm * em),
        bounds(PixelBounds(key.glyph, em / EmSizeOf(key.glyph.face), outline)) {}

  void Draw() noexcept { coverage = Rasterise(key.glyph, em, outline, bounds); }

  Key key;
  float em;
  float outline;
  Rect bounds;
  Surface coverage{nullptr, cairo_surface_destroy};
};

void GlyphAtlas::Prepare(const DrawList& list, std::span<const TextLayout::PlacedGlyph> glyphs,
                         std::span<const Pen> pens) {
  Generation(list);
  std::vector<Drawing> drawings;
  for (const Pen pen : pens) {
    for (const TextLayout::PlacedGlyph& placed : glyphs) {
      const Key key{placed.glyph, pen};
      const auto isKey = [&](const Drawing& drawing) { return drawing.key == key; };
      if (!m_pictures.contains(key) && std::ranges::none_of(drawings, isKey)) {
        drawings.emplace_back(key);
      }
    }
  }
  // A single glyph gains nothing from the helpers: Get draws it.
  if (drawings.size() < 2) return;
  DrawAll(drawings);
  for (const Drawing& drawing : drawings) m_pictures.emplace(drawing.key, Place(drawing));
}

void GlyphAtlas::DrawAll(std::span<Drawing> drawings) {
  std::atomic<size_t> next = 0;
  const auto drawSome = [&]() noexcept {
    for (size_t i = next++; i < drawings.size(); i = next++) drawings[i].Draw();
  };
  const size_t helpers = std::min(m_helpers.size(), drawings.size() - 1);
  size_t started = 0;
  try {
    for (; started < helpers; ++started) m_helpers[started].Start(drawSome);
  } catch (...) {
    // A helper that cannot be started leaves its share to this thread, and those started read
    // the drawings, so they must be waited for in any case.
  }
  drawSome();
  for (size_t i = 0; i < started; ++i) m_helpers[i].Wait();
}

GlyphAtlas::Picture GlyphAtlas::Add(const Key& key) {
  Drawing drawing(key);
  drawing.Draw();
  return Place(drawing);
}

GlyphAtlas::Picture GlyphAtlas::Place(const Drawing& drawing) {
  const Vec2i size = drawing.bounds.Size();
  std::optional<Vec2i> corner = m_pages.empty() ? std::nullopt : m_pages.back()->Reserve(size);
  if (!corner && m_pages.size() < kMaxPages) {
    corner = m_pages.emplace_back(std::make_unique<Page>())->Reserve(size);
  }
  if (!corner) return {};

  Page& page = *m_pages.back();
  page.Paste(drawing.coverage.get(), *corner, size);
  const Rect& bounds = drawing.bounds;
  const float em = drawing.em;
  const Rect area{Vec2(*corner) / Vec2(kPageSize), Vec2(*corner + size) / Vec2(kPageSize)};
  return {&page,
          {Vec2(bounds.min.x, -bounds.max.y) / em, Vec2(bounds.max.x, -bounds.min.y) / em},
          {{area.min.x, area.max.y}, {area.max.x, area.min.y}}};
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  const size_t shape =
      size_t{key.glyph.index} << 16 | key.pen.pixelsPerEm << 7 | key.pen.outlineSteps;
  return std::hash<Typeface*>()(key.glyph.face) ^ shape;
}
