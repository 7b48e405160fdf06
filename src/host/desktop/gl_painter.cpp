/*
 * Draws a DrawList with OpenGL ES 2. Paint clears the colour, uploads the list's vertices and
 * indices whole, then draws its batches in order, setting depth, clip, shading and attributes for
 * each. GlProgram supplies one of four shader variants and GlTextures the driver's copies of the
 * textures. The depth buffer serves as a mask for one view at a time, and m_maskedView remembers
 * which.
 */
#include "host/desktop/gl_painter.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include "engine/render/draw_list.h"
#include "host/desktop/gl_program.h"
#include "host/desktop/gl_textures.h"

namespace {

using PackedVertex = DrawList::PackedVertex;

void SetCapability(GLenum capability, bool isOn) {
  isOn ? glEnable(capability) : glDisable(capability);
}

// Replaces the whole store of the buffer bound to the target, so nothing of the previous frame's
// list remains.
template <class T>
void Upload(GLenum target, std::span<const T> data) {
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
               GL_STREAM_DRAW);
}

// OpenGL ES 2 has no base vertex, so the attributes move instead.
void PointAttributesAt(size_t firstVertex) {
  const auto point = [&](GLuint attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0; floats pass as they are.
    // The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                          reinterpret_cast<void*>(firstVertex * sizeof(PackedVertex) + offset));
  };
  point(GlProgram::kPosition, 3, GL_FLOAT, offsetof(PackedVertex, position));
  point(GlProgram::kUv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
  point(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
}

// The driver reckons a pixel's step in a texture as the longer of the steps across and up, or as
// little as their largest part in u or v. A triangle all of one colour of the texture is left out:
// each copy has it.
TexelSteps TexelStepsOf(const DrawList& list, const DrawList::Batch& batch, Vec2i textureSize) {
  // Clip space runs from -1 to 1, two units across the screen, hence the half.
  const Vec2 pixelsPerClip = Vec2(list.ScreenSize()) * 0.5f;
  const auto corner = [&](uint32_t i) -> const PackedVertex& {
    return list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i]];
  };
  TexelSteps steps{.least = std::numeric_limits<float>::max()};
  for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
    const PackedVertex& a = corner(i);
    const Vec2 e1 = (Vec2(corner(i + 1).position) - Vec2(a.position)) * pixelsPerClip;
    const Vec2 e2 = (Vec2(corner(i + 2).position) - Vec2(a.position)) * pixelsPerClip;
    const float area = e1.x * e2.y - e2.x * e1.y;
    const Vec2 f1 = (corner(i + 1).uv - a.uv) * Vec2(textureSize);
    const Vec2 f2 = (corner(i + 2).uv - a.uv) * Vec2(textureSize);
    // A triangle without area would divide by zero below. If all are skipped, least stays at the
    // largest float.
    if (std::abs(area) < 1e-6f || (f1 == Vec2(0) && f2 == Vec2(0))) continue;
    // Solves for the texels passed per pixel to the right and per pixel up. With e1 = (100, 0), e2
    // = (0, 50), f1 = (200, 0) and f2 = (0, 100), the area is 5000, across is (2, 0) and up is (0,
    // 2): two texels a step. The area keeps its sign here, so either winding gives the right
    // result.
    const Vec2 across = (f1 * e2.y - f2 * e1.y) / area;
    const Vec2 up = (f2 * e1.x - f1 * e2.x) / area;
    const Vec2 largestPart = glm::max(glm::abs(across), glm::abs(up));
    steps.least = std::min(steps.least, std::max(largestPart.x, largestPart.y));
    const float pixels = std::abs(area) / 2;
    steps.pixels += pixels;
    if (std::max(glm::length(across), glm::length(up)) > TexelSteps::kFar) {
      steps.farPixels += pixels;
    }
  }
  return steps;
}

// Colours are interpolated between the corners, so if each corner's alpha is 255, the alpha in
// between is full too.
bool HasOpaqueCorners(const DrawList& list, const DrawList::Batch& batch) {
  constexpr int kAlpha = 3;
  for (uint32_t i = 0; i < batch.indexCount; ++i) {
    const uint16_t index = list.Indices()[batch.firstIndex + i];
    if (list.Vertices()[batch.firstVertex + index].color[kAlpha] != 255) return false;
  }
  return true;
}

void SetClip(const std::optional<Rect>& clip) {
  SetCapability(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Vec2i corner = clip->min;
  const Vec2i size = clip->Size();
  glScissor(corner.x, corner.y, size.x, size.y);
}

// Colour and depth are written by turns: a mask leaves the picture alone, and a picture leaves the
// mask alone.
void SetWritesColor(bool writes) {
  glColorMask(writes, writes, writes, writes);
  glDepthMask(!writes);
}

void ClearColor(Color color) {
  SetClip(std::nullopt);
  SetWritesColor(true);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// glClear obeys the scissor and the write masks, so the clip must be off and depth writing on.
// Callers have to set both again afterwards.
void ClearDepth() {
  SetClip(std::nullopt);
  SetWritesColor(false);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace

class GlPainter::Device {
 public:
  Device() {
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // Both buffers stay bound from here on; Upload, the attribute offsets and glDrawElements rely
    // on that.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glDisable(GL_DITHER);
    // Expects colours already multiplied by their alpha. At half alpha, a source of 0.5 over 0.2
    // gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Rows of two bytes a pixel need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  }

  ~Device() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
  }

  void Paint(const DrawList& list) {
    glViewport(0, 0, list.ScreenSize().x, list.ScreenSize().y);
    ClearColor(list.ClearColor());
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(list.Indices()));

    // The depth buffer may still hold the last frame's masks, so the first mask of this frame must
    // clear it.
    m_maskedView.reset();
    for (const DrawList::Batch& batch : list.Batches()) Draw(list, batch);
    for (const Texture* texture : list.Warmed()) m_textures.Warm(*texture);
    // Comes after the drawing and warming, which mark their copies with this frame's number;
    // copies without it may be dropped.
    m_textures.EndFrame();
  }

 private:
  void Draw(const DrawList& list, const DrawList::Batch& batch) {
    // Must come before SetClip, because clearing the depth switches the clip off.
    SetDepth(batch.state);
    SetClip(batch.state.clip);
    SetShading(list, batch);
    PointAttributesAt(batch.firstVertex);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint16_t)));
  }

  // A view pays for the depth buffer only from its first mask on.
  void SetDepth(const DrawList::State& state) {
    const bool isMask = state.pass == DrawList::Pass::DepthMask;
    // Further masks of the same view add to the first without a clear. A mask of another view
    // wipes them, so a view's masks and the batches they affect must not be split by another
    // view's masks.
    if (isMask && m_maskedView != state.view) {
      ClearDepth();
      m_maskedView = state.view;
    }
    // Batches drawn before their view's first mask are not tested, so masks left by another view
    // cannot hide them.
    SetCapability(GL_DEPTH_TEST, m_maskedView == state.view);
    SetWritesColor(!isMask);
  }

  void SetShading(const DrawList& list, const DrawList::Batch& batch) {
    const DrawList::State& state = batch.state;
    const GlProgram& program = m_programs[state.texture != nullptr][state.stencil.has_value()];
    program.Use();
    if (state.texture) {
      const Vec2i size = m_textures.Bind(*state.texture, GlProgram::kPictureUnit);
      // A texture has one filter for both units, so with a stencil the driver chooses.
      m_textures.SampleLevelsOfLastBound(
          state.stencil ? std::nullopt : std::optional(TexelStepsOf(list, batch, size)));
    }
    if (state.stencil) {
      m_textures.Bind(*state.stencil->texture, GlProgram::kStencilUnit);
      m_textures.SampleLevelsOfLastBound(std::nullopt);
      program.SetStencil(*state.stencil);
    }
    // Blending an opaque picture over the frame gives the picture itself, at a cost.
    const bool isOpaque = state.texture && !state.stencil && m_textures.IsOpaque(*state.texture) &&
                          HasOpaqueCorners(list, batch);
    // The corners are looked through last, after the cheaper conditions have passed.
    SetCapability(GL_BLEND, !isOpaque);
  }

  // By whether there is a texture, then by whether there is a stencil.
  GlProgram m_programs[2][2] = {{{false, false}, {false, true}}, {{true, false}, {true, true}}};
  GlTextures m_textures;
  GLuint m_vertexBuffer = 0;
  GLuint m_indexBuffer = 0;
  // The view whose masks the depth buffer holds.
  std::optional<int> m_maskedView;
};

void SetGlAttributesForPainter() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
}

// Needs a current context, as the device compiles its shaders and makes its buffers at once.
GlPainter::GlPainter() : m_device(std::make_unique<Device>()) {}

GlPainter::~GlPainter() = default;

void GlPainter::Paint(const DrawList& list) {
  m_device->Paint(list);
}
