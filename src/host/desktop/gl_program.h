// One variant of the painter's shader. On a software driver every instruction is paid for at every
// pixel, so each variant does only what its batches need.
#pragma once

class GlProgram {
 public:
  enum Attribute : unsigned { kPosition, kUv, kColor };

  // Throws a std::runtime_error when the driver refuses the shader.
  explicit GlProgram(bool isTextured);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;

 private:
  unsigned m_name;
};
