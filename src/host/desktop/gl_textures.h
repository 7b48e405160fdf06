// The graphics card's copies of the engine's textures. A copy is made when its texture is first
// drawn or has changed, and goes when the texture does, or when all the copies together take more
// memory than is set aside for them: the longest unused goes first.
#pragma once

#include <cstdint>
#include <list>
#include <optional>

#include "engine/render/texture.h"

class GlTextures {
 public:
  void Bind(const Texture& texture, int unit);
  void EndFrame();

 private:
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
  };

  void DropCopiesOverLimit();

  std::list<Copy> m_copies;
  int64_t m_frame = 0;
};
