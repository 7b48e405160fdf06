#include "host/desktop/gl_textures.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>
#include <SDL_video.h>

#include "engine/io/data_error.h"

namespace {

// Room for both pages of the atlases, a page of glyphs, the map's background and one kind of
// stage's. The map warms the next stage's background before Play, so beyond that the longest
// unused goes: the title's picture once a stage is played, then the backgrounds of stages past.
constexpr size_t kBytesLimit = 112 << 20;

// Of a warmed texture in a frame: some 2 MB of a page of the atlases.
constexpr int kWarmRowsPerFrame = 128;

size_t BytesOf(const Bitmap& bitmap, bool halves) {
  const size_t bytes = bitmap.pixels.size();
  return halves ? bytes + bytes / 4 : bytes;
}

// Grey and alpha sample as that grey in red, green and blue.
GLenum FormatOf(const Bitmap& bitmap) {
  return bitmap.channels == 2 ? GL_LUMINANCE_ALPHA : GL_RGBA;
}

// One level only: smaller ones would mix neighbours in an atlas. Blending between the levels would
// nearly double what a frame costs a software driver. Set before the first level is given, so that
// the driver makes room for both at once rather than copying the texture to add the second.
bool CanAddHalvedCopy() {
  return SDL_GL_ExtensionSupported("GL_OES_texture_npot") &&
         SDL_GL_ExtensionSupported("GL_APPLE_texture_max_level");
}

void UploadToBound(const Bitmap& bitmap, Texture::Rows rows, int level = 0) {
  const size_t rowBytes = bitmap.pixels.size() / bitmap.size.y;
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, rows.first, bitmap.size.x, rows.end - rows.first,
                  FormatOf(bitmap), GL_UNSIGNED_BYTE, &bitmap.pixels[rows.first * rowBytes]);
}

bool AreOpaque(const Bitmap& bitmap, Texture::Rows rows) {
  if (bitmap.channels != Bitmap::kChannels) return false;
  const size_t rowBytes = bitmap.pixels.size() / bitmap.size.y;
  constexpr size_t kAlpha = 3;
  for (size_t i = rows.first * rowBytes + kAlpha; i < rows.end * rowBytes; i += Bitmap::kChannels) {
    if (bitmap.pixels[i] != 255) return false;
  }
  return true;
}

void MakeRoomForLevelOfBound(int level, const Bitmap& bitmap) {
  const GLenum format = FormatOf(bitmap);
  glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), bitmap.size.x, bitmap.size.y, 0,
               format, GL_UNSIGNED_BYTE, nullptr);
}

// Where a texture can start from its second level.
bool IsOpenGlEs3() {
  static const bool isEs3 = [] {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
  }();
  return isEs3;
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

GlTextures::Copy* GlTextures::Find(const Texture& texture) {
  const auto known =
      std::ranges::find_if(m_copies, [&](const Copy& copy) { return copy.source == &texture; });
  return known == m_copies.end() ? nullptr : &*known;
}

// A software driver takes longer to make the halved copy than to take it, and the first time far
// longer: the texture's own is sent when it has one.
GlTextures::Upload GlTextures::BeginUploadToBound(const Texture& texture, Copy& copy) {
  const bool halves = texture.IsOftenShrunk() && CanAddHalvedCopy();
  Upload upload;
  upload.whole = texture.Pixels();
  if (halves) {
    upload.halved = texture.HalvedPixels();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 1);
  }
  MakeRoomForLevelOfBound(0, *upload.whole);
  if (upload.halved) MakeRoomForLevelOfBound(1, *upload.halved);
  upload.makesHalved = halves && !upload.halved;
  copy.bytes = BytesOf(*upload.whole, halves);
  copy.size = upload.whole->size;
  copy.hasHalved = halves;
  SampleLevelsOfBound(copy, Levels::Either);
  return upload;
}

// With the driver's bias a pixel samples the halved copy from two texels a step on, and a driver
// choosing at each pixel costs more than either copy alone. Beyond two texels everywhere, with room
// for the driver's estimate, every pixel would take the halved copy anyway. Otherwise a batch
// nearly all drawn within a few texels a step takes the whole copy: what little of it is drawn
// smaller, such as a crumb that shrinks away or the inside of a bend, hardly shows the difference.
void GlTextures::SampleLevelsOfLastBound(std::optional<TexelSteps> steps) {
  constexpr float kSurelyHalved = 2.2f;
  constexpr float kMostFarShare = 0.03f;
  Levels levels = Levels::Either;
  if (steps && steps->least > kSurelyHalved && IsOpenGlEs3()) {
    levels = Levels::Halved;
  } else if (steps && steps->farPixels <= kMostFarShare * steps->pixels) {
    levels = Levels::Whole;
  }
  SampleLevelsOfBound(*m_lastBound, levels);
}

void GlTextures::SampleLevelsOfBound(Copy& copy, Levels levels) {
  if (!copy.hasHalved || levels == copy.levels) return;
  if (levels == Levels::Halved || copy.levels == Levels::Halved) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, levels == Levels::Halved);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels == Levels::Either ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  copy.levels = levels;
}

bool GlTextures::UploadBandToBound(Upload& upload, int rows) {
  const int height = upload.whole->size.y;
  const int end = rows >= height - upload.rows ? height : upload.rows + rows;
  UploadToBound(*upload.whole, {upload.rows, end});
  upload.isOpaque = upload.isOpaque && AreOpaque(*upload.whole, {upload.rows, end});
  if (upload.halved) UploadToBound(*upload.halved, {upload.rows / 2, end / 2}, 1);
  upload.rows = end;
  if (end < height) return false;
  if (upload.makesHalved) glGenerateMipmap(GL_TEXTURE_2D);
  return true;
}

void GlTextures::WarmBandOfBound(const Texture& texture, Copy& copy, int rows) {
  if (!UploadBandToBound(*copy.upload, rows)) return;
  copy.isOpaque = copy.upload->isOpaque;
  copy.upload.reset();
  copy.revision = texture.Revision();
}

// A texture is not looked at until its pixels are prepared, so that waiting for them never holds a
// frame up.
void GlTextures::Warm(const Texture& texture) {
  Copy* copy = Find(texture);
  if (!copy) {
    texture.Prepare();
    if (!texture.IsPrepared()) return;
    copy = &m_copies.emplace_back(texture);
    try {
      copy->upload = BeginUploadToBound(texture, *copy);
    } catch (const DataError&) {
      // Left for its first draw to tell.
    }
  }
  copy->lastUsedFrame = m_frame;
  if (!copy->upload) return;
  glBindTexture(GL_TEXTURE_2D, copy->name);
  WarmBandOfBound(texture, *copy, kWarmRowsPerFrame);
}

Vec2i GlTextures::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Copy* known = Find(texture);
  Copy& copy = known ? *known : m_copies.emplace_back(texture);
  copy.lastUsedFrame = m_frame;
  glBindTexture(GL_TEXTURE_2D, copy.name);
  SendChangesToBound(texture, copy);
  m_lastBound = &copy;
  return copy.size;
}

void GlTextures::SendChangesToBound(const Texture& texture, Copy& copy) {
  if (copy.upload) WarmBandOfBound(texture, copy, std::numeric_limits<int>::max());
  if (copy.revision == texture.Revision()) return;

  const bool canPatch = copy.revision && !texture.IsOftenShrunk();
  if (const auto rows = canPatch ? texture.RowsChangedSince(*copy.revision) : std::nullopt) {
    UploadToBound(*texture.Pixels(), *rows);
    copy.revision = texture.Revision();
    copy.isOpaque = false;  // Not worth finding out.
  } else {
    copy.upload = BeginUploadToBound(texture, copy);
    WarmBandOfBound(texture, copy, std::numeric_limits<int>::max());
  }
}

bool GlTextures::IsOpaque(const Texture& texture) {
  const Copy* copy = Find(texture);
  return copy && copy->isOpaque;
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
