/*
 * Compiles one source text twice, as the vertex and as the fragment stage, and links the two into
 * a program. The constructor calls Attach for each stage and throws with the driver's log if
 * compiling or linking fails, so a finished Program has linked. Use has to come before Set,
 * because the glUniform calls act on the program in use while the locations are looked up in this
 * one.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace kerbside {
namespace {

constexpr const char* preamble = "#version 300 es\nprecision highp float;\n";

std::string LogOf(GLuint object, decltype(glGetShaderInfoLog) read) {
    // Starts as an empty string in case nothing is written to it; a log longer than 2047
    // characters is cut.
    char log[2048] = "";
    read(object, sizeof log, nullptr, log);
    return log;
}

}  // namespace

Program::Program(std::string_view source, const std::string& defines) : name(glCreateProgram()) {
    // The #version line has to come first, so the defines follow the preamble. They must end with
    // a newline, or the #define added next would run into their last line.
    const std::string head = preamble + defines;
    Attach(GL_VERTEX_SHADER, (head + "#define VERTEX\n#define VARYING out\n").append(source));
    Attach(GL_FRAGMENT_SHADER, (head + "#define VARYING in\n").append(source));
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("Shaders: " + LogOf(name, glGetProgramInfoLog));
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Attach(GLenum stage, const std::string& text) const {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    glDeleteShader(shader);  // It lives on while it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("Shader: " + LogOf(shader, glGetShaderInfoLog));
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, const glm::vec2& value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::vec3& value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::vec4& value) const {
    Set(uniform, &value, 1);
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
    // GL_FALSE because glm already stores matrices by column, as GL expects.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::vec4* values, int count) const {
    glUniform4fv(glGetUniformLocation(name, uniform), count, glm::value_ptr(*values));
}

}  // namespace kerbside
