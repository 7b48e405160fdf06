// A picture that the host can draw with. The engine never touches the graphics card: the host asks
// for the pixels when it first meets a texture, so a run without drawing never decodes any.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/bitmap.h"
#include "engine/base/handle.h"

class Texture : public Tracked {
 public:
  // From the top; `end` is the row after the last.
  struct Rows {
    int first = 0;
    int end = 0;
  };

  virtual ~Texture() = default;

  // With premultiplied alpha. Texture coordinates run from (0, 0) at the top left.
  virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
  // Moves on whenever the pixels change.
  virtual int Revision() const { return 0; }
  // Often drawn at less than half its size, where it would look ragged without a halved copy.
  virtual bool IsOftenShrunk() const { return false; }
  // That copy, each pixel the mean of four, if the texture makes it; otherwise the host does.
  virtual std::shared_ptr<const Bitmap> HalvedPixels() const { return nullptr; }
  // Starts making the pixels away from this thread, so that Pixels soon answers at once: for a
  // texture that a coming frame is to draw. A picture that cannot be made fails only in Pixels.
  virtual void Prepare() const {}
  // Pixels would answer at once.
  virtual bool IsPrepared() const { return true; }
  // Spares the host a whole upload. Nothing means that everything may differ from that earlier
  // revision, even the size.
  virtual std::optional<Rows> RowsChangedSince(int /*revision*/) const { return std::nullopt; }
};
