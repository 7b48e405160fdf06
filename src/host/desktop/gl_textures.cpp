#include "host/desktop/gl_textures.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include "engine/scene/clock.h"

namespace {

// Decoding an atlas again costs a visible hitch, so it has to outlast a stage or two.
constexpr int kIdleFrameLimit = 10 * 60 * Clock::kTicksPerSecond;

// One level only: smaller ones would mix neighbours in an atlas. Blending between the levels would
// nearly double what a frame costs a software driver.
void AddHalvedCopyToBound() {
  if (!SDL_GL_ExtensionSupported("GL_OES_texture_npot") ||
      !SDL_GL_ExtensionSupported("GL_APPLE_texture_max_level")) {
    return;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void UploadToBound(const Texture& texture) {
  const auto bitmap = texture.Pixels();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap->size.x, bitmap->size.y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap->pixels.data());
  if (texture.IsOftenShrunk()) AddHalvedCopyToBound();
}

void UploadToBound(const Bitmap& bitmap, Texture::Rows rows) {
  const size_t rowBytes = bitmap.pixels.size() / bitmap.size.y;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, bitmap.size.x, rows.end - rows.first, GL_RGBA,
                  GL_UNSIGNED_BYTE, &bitmap.pixels[rows.first * rowBytes]);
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
    UploadToBound(texture);
  }
  copy.revision = texture.Revision();
}

void GlTextures::EndFrame() {
  ++m_frame;
  m_copies.remove_if([&](const Copy& copy) {
    return !copy.source || m_frame - copy.lastUsedFrame > kIdleFrameLimit;
  });
}
