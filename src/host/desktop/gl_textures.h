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

// How far one pixel's step moves in a texture's u and v, the least and the most over some triangles.
struct UvSteps {
  Vec2 least;
  Vec2 most;
};

class GlTextures {
 public:
  // `steps`, how far a pixel's step moves in the texture where it is drawn, lets a texture with a
  // halved copy sample one copy alone where it surely would anyway, which looks the same for less
  // work. Without them the driver chooses at every pixel.
  void Bind(const Texture& texture, int unit, std::optional<UvSteps> steps = std::nullopt);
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
    int rows = 0;  // Of the whole that are there; half as many of the halved.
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
  static Levels LevelsFor(const Copy& copy, std::optional<UvSteps> steps);

  // Makes room for the whole copy, and gives its bytes. A picture that cannot be made throws.
  static Upload BeginUploadToBound(const Texture& texture, Copy& copy);
  // So many more rows; true once all are there.
  static bool UploadBandToBound(Upload& upload, int rows);
  // The copy is whole once the last band is there.
  static void WarmBandOfBound(const Texture& texture, Copy& copy, int rows);

  Copy* Find(const Texture& texture);
  void DropCopiesOverLimit();

  std::list<Copy> m_copies;
  int64_t m_frame = 0;
};
