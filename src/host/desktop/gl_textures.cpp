#include "host/desktop/gl_textures.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

namespace {

// Room for both pages of the atlases, a page of glyphs, the map's background and those of two kinds
// of stage, so that going between the map and a stage decodes nothing. The title's picture goes
// once a stage is played, and a third kind of stage pushes out the longest unused.
constexpr size_t kBytesLimit = 120 << 20;

size_t BytesOf(const Bitmap& bitmap, bool halves) {
  const size_t bytes = bitmap.pixels.size();
  return halves ? bytes + bytes / 4 : bytes;
}

// Grey and alpha sample as that grey in red, green and blue.
GLenum FormatOf(const Bitmap& bitmap) {
  return bitmap.channels == 2 ? GL_LUMINANCE_ALPHA : GL_RGBA;
}

void UploadLevelToBound(int level, const Bitmap& bitmap) {
  const GLenum format = FormatOf(bitmap);
  glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), bitmap.size.x, bitmap.size.y, 0,
               format, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

// One level only: smaller ones would mix neighbours in an atlas. Blending between the levels would
// nearly double what a frame costs a software driver. Set before the first level is given, so that
// the driver makes room for both at once rather than copying the texture to add the second.
bool CanAddHalvedCopy() {
  return SDL_GL_ExtensionSupported("GL_OES_texture_npot") &&
         SDL_GL_ExtensionSupported("GL_APPLE_texture_max_level");
}

// A software driver takes longer to make the level than to take it, and the first time far longer.
void AddHalvedCopyToBound(const Texture& texture) {
  if (const auto halved = texture.HalvedPixels()) {
    UploadLevelToBound(1, *halved);
  } else {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

// Gives the bytes that the copy takes.
size_t UploadToBound(const Texture& texture) {
  const bool halves = texture.IsOftenShrunk() && CanAddHalvedCopy();
  if (halves) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  const auto bitmap = texture.Pixels();
  UploadLevelToBound(0, *bitmap);
  if (halves) AddHalvedCopyToBound(texture);
  return BytesOf(*bitmap, halves);
}

void UploadToBound(const Bitmap& bitmap, Texture::Rows rows) {
  const size_t rowBytes = bitmap.pixels.size() / bitmap.size.y;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, bitmap.size.x, rows.end - rows.first,
                  FormatOf(bitmap), GL_UNSIGNED_BYTE, &bitmap.pixels[rows.first * rowBytes]);
}

}  // namespace

GlTextures::Copy::Copy(const Texture& texture) : source(&texture) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTextures::Copy::~Copy() {
  glDeleteTextures(1, &name);
}

void GlTextures::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  const auto known =
      std::ranges::find_if(m_copies, [&](const Copy& copy) { return copy.source == &texture; });
  Copy& copy = known == m_copies.end() ? m_copies.emplace_back(texture) : *known;
  copy.lastUsedFrame = m_frame;
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (copy.revision == texture.Revision()) return;

  const bool canPatch = copy.revision && !texture.IsOftenShrunk();
  if (const auto rows = canPatch ? texture.RowsChangedSince(*copy.revision) : std::nullopt) {
    UploadToBound(*texture.Pixels(), *rows);
  } else {
    copy.bytes = UploadToBound(texture);
  }
  copy.revision = texture.Revision();
}

void GlTextures::EndFrame() {
  m_copies.remove_if([](const Copy& copy) { return !copy.source; });
  DropCopiesOverLimit();
  ++m_frame;
}

// What this frame drew stays, however large.
void GlTextures::DropCopiesOverLimit() {
  size_t bytes = 0;
  for (const Copy& copy : m_copies) bytes += copy.bytes;
  while (bytes > kBytesLimit) {
    const auto oldest = std::ranges::min_element(m_copies, {}, &Copy::lastUsedFrame);
    if (oldest->lastUsedFrame == m_frame) return;
    bytes -= oldest->bytes;
    m_copies.erase(oldest);
  }
}
