// The graphics card's copies of the engine's textures. A copy is made when its texture is first
// drawn or has changed, and goes when the texture does, or when all the copies together take more
// memory than is set aside for them: the longest unused goes first. A texture that a coming frame
// is to draw is warmed: its pixels are prepared away from the frame, and then go to the card a band
// of rows a frame, so that no one frame takes the whole upload.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>

#include "engine/render/texture.h"

// How far one pixel's step, across or up, moves in a texture, in texels, over some triangles: the
// least that a driver could reckon for any of them, and how many of their pixels step far.
struct TexelSteps {
  // A whole copy drawn at up to three texels a step still looks sharp and smooth.
  static constexpr float kFar = 3;

  float least = 0;
  float pixels = 0;
  float farPixels = 0;  // Of the triangles whose longest step is over kFar.
};

class GlTextures {
 public:
  // Binds the card's copy, sent first if need be, and gives the picture's size in texels. The
  // driver chooses between a texture's copies at every pixel...
  Vec2i Bind(const Texture& texture, int unit);
  // ...unless the steps of what is drawn next say that it would surely sample one copy alone, which
  // looks the same for less work. For the texture bound last.
  void SampleLevelsOfLastBound(std::optional<TexelSteps> steps);
  void Warm(const Texture& texture);
  // Every pixel of the card's whole copy is opaque, as far as it knows.
  bool IsOpaque(const Texture& texture);
  void EndFrame();

 private:
  // Which copies a texture with a halved copy samples.
  enum class Levels { Either, Whole, Halved };

  // Pixels on their way to the card, a band at a time.
  struct Upload {
    std::shared_ptr<const Bitmap> whole;
    // Null when there is no halved copy, or when the driver makes it.
    std::shared_ptr<const Bitmap> halved;
    bool makesHalved = false;
    int rows = 0;          // Of the whole that are there; half as many of the halved.
    bool isOpaque = true;  // So far.
  };

  struct Copy {
    explicit Copy(const Texture& texture);
    ~Copy();
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // A handle, since a new texture may take a dead one's address.
    Handle<const Texture> source;
    unsigned name = 0;
    std::optional<int> revision;  // None before the first upload.
    size_t bytes = 0;
    int64_t lastUsedFrame = 0;
    std::optional<Upload> upload;  // While it is being warmed.
    Vec2i size;
    bool hasHalved = false;
    Levels levels = Levels::Whole;  // As the card starts a texture.
    bool isOpaque = false;
  };

  static void SendChangesToBound(const Texture& texture, Copy& copy);
  static void SampleLevelsOfBound(Copy& copy, Levels levels);

  // Makes room for the whole copy, and gives its bytes. A picture that cannot be made throws.
  static Upload BeginUploadToBound(const Texture& texture, Copy& copy);
  // So many more rows; true once all are there.
  static bool UploadBandToBound(Upload& upload, int rows);
  // The copy is whole once the last band is there.
  static void WarmBandOfBound(const Texture& texture, Copy& copy, int rows);

  Copy* Find(const Texture& texture);
  void DropCopiesOverLimit();

  std::list<Copy> m_copies;
  Copy* m_lastBound = nullptr;
  int64_t m_frame = 0;
};
