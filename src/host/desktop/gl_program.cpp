/*
 * Builds one shader program from two shared sources, with the texture and stencil parts switched
 * on or off by defines put in front. The constructor compiles, links and sets the texture units
 * once; afterwards Use selects the program and SetStencil fills in the values that change from
 * batch to batch.
 */
#include "host/desktop/gl_program.h"

#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace {

// Each stencil vector is dotted with (x, y, 1), which allows scaling, turning and shifting. With
// u_toAcross = (0.5, 0, 0.5), x = -1 gives 0 and x = 1 gives 1.
constexpr char kVertexShader[] = R"(
  attribute vec4 a_position;
  attribute vec2 a_uv;
  attribute vec4 a_color;
  uniform vec3 u_toAcross;
  uniform vec3 u_toUp;
  varying vec2 v_uv;
  varying vec4 v_color;
  varying vec2 v_inStencil;

  void main() {
    gl_Position = a_position;
    v_uv = a_uv;
    v_color = a_color;
  #if HAS_STENCIL
    vec3 point = vec3(a_position.xy, 1.0);
    v_inStencil = vec2(dot(u_toAcross, point), dot(u_toUp, point));
  #endif
  })";

// The step gives 1 from 0 to 1 across the stencil and 0 outside: 0.25 lies 0.25 from the middle
// and passes, 1.2 lies 0.7 away and does not. All four channels are scaled alike, as colours
// multiplied by their alpha require.
constexpr char kFragmentShader[] = R"(
  precision highp float;
  // A picture stays sharp: its halved copy takes over only when it is drawn below half its size.
  const float kLevelBias = -0.5;
  uniform sampler2D u_picture;
  uniform sampler2D u_stencil;
  uniform vec4 u_stencilUv;
  varying vec2 v_uv;
  varying vec4 v_color;
  varying vec2 v_inStencil;

  void main() {
    gl_FragColor = v_color;
  #if HAS_TEXTURE
    gl_FragColor *= texture2D(u_picture, v_uv, kLevelBias);
  #endif
  #if HAS_STENCIL
    vec2 inside = step(abs(v_inStencil - 0.5), vec2(0.5));
    vec2 uv = mix(u_stencilUv.xy, u_stencilUv.zw, v_inStencil);
    gl_FragColor *= inside.x * inside.y * texture2D(u_stencil, uv).a;
  #endif
  })";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts for as long as the program does.
}

}  // namespace

GlProgram::GlProgram(bool hasTexture, bool hasStencil) : m_name(glCreateProgram()) {
  const std::string switches =
      fmt::format("#define HAS_TEXTURE {:d}\n#define HAS_STENCIL {:d}\n", hasTexture, hasStencil);
  Attach(m_name, GL_VERTEX_SHADER, switches + kVertexShader);
  Attach(m_name, GL_FRAGMENT_SHADER, switches + kFragmentShader);
  // Locations take effect at the link, so they are bound before it. All variants share them, which
  // lets the painter point its attributes without asking which program is in use.
  glBindAttribLocation(m_name, kPosition, "a_position");
  glBindAttribLocation(m_name, kUv, "a_uv");
  glBindAttribLocation(m_name, kColor, "a_color");
  glLinkProgram(m_name);

  GLint isLinked = GL_FALSE;
  // A shader that failed to compile also makes the link fail, so this check covers both.
  glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    // The destructor does not run when the constructor throws.
    glDeleteProgram(m_name);
    throw std::runtime_error("the graphics driver cannot compile OpenGL ES 2 shaders");
  }

  // glUniform calls write to the program in use.
  Use();
  glUniform1i(Uniform("u_picture"), kPictureUnit);
  glUniform1i(Uniform("u_stencil"), kStencilUnit);
}

GlProgram::~GlProgram() {
  glDeleteProgram(m_name);
}

void GlProgram::Use() const {
  glUseProgram(m_name);
}

void GlProgram::SetStencil(const DrawList::Stencil& stencil) const {
  const Rect& uv = stencil.uv;
  glUniform4f(Uniform("u_stencilUv"), uv.min.x, uv.min.y, uv.max.x, uv.max.y);
  // Reads three floats in a row, starting at x.
  glUniform3fv(Uniform("u_toAcross"), 1, &stencil.toAcross.x);
  glUniform3fv(Uniform("u_toUp"), 1, &stencil.toUp.x);
}

// Gives -1 for a uniform that this variant does not use, and glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const {
  return glGetUniformLocation(m_name, name);
}
