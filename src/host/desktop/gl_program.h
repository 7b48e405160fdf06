// One variant of the painter's shader. On a software driver every instruction is paid for at every
// pixel, so each variant does only what its batches need.
#pragma once

#include "engine/render/draw_list.h"

class GlProgram {
 public:
  enum Attribute : unsigned { kPosition, kUv, kColor };
  enum TextureUnit : int { kPictureUnit, kStencilUnit };

  // Throws a std::runtime_error when the driver refuses the shader.
  GlProgram(bool hasTexture, bool hasStencil);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  // The program must be in use.
  void SetStencil(const DrawList::Stencil& stencil) const;

 private:
  int Uniform(const char* name) const;

  unsigned m_name;
};
