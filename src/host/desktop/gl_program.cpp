#include "host/desktop/gl_program.h"

#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>

namespace {

constexpr char kVertexShader[] = R"(
  attribute vec4 a_position;
  attribute vec2 a_uv;
  attribute vec4 a_color;
  varying vec2 v_uv;
  varying vec4 v_color;

  void main() {
    gl_Position = a_position;
    v_uv = a_uv;
    v_color = a_color;
  })";

constexpr char kFragmentShader[] = R"(
  precision highp float;
  uniform sampler2D u_texture;
  varying vec2 v_uv;
  varying vec4 v_color;

  void main() {
    gl_FragColor = v_color;
  #ifdef TEXTURED
    gl_FragColor *= texture2D(u_texture, v_uv);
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

GlProgram::GlProgram(bool isTextured) : m_name(glCreateProgram()) {
  const std::string switches = isTextured ? "#define TEXTURED\n" : "";
  Attach(m_name, GL_VERTEX_SHADER, switches + kVertexShader);
  Attach(m_name, GL_FRAGMENT_SHADER, switches + kFragmentShader);
  glBindAttribLocation(m_name, kPosition, "a_position");
  glBindAttribLocation(m_name, kUv, "a_uv");
  glBindAttribLocation(m_name, kColor, "a_color");
  glLinkProgram(m_name);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    glDeleteProgram(m_name);
    throw std::runtime_error("the graphics driver cannot compile OpenGL ES 2 shaders");
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(m_name);
}

void GlProgram::Use() const {
  glUseProgram(m_name);
}
