#pragma once

#include <string>
#include <string_view>

#include <GLES3/gl3.h>
#include <glm/fwd.hpp>

namespace kerbside {

/// A linked pair of shaders.
class Program {
public:
    /// `source` holds both stages, told apart by VERTEX; `defines` is put in front of it.
    /// Throws `std::runtime_error` with the driver's complaint.
    explicit Program(std::string_view source, const std::string& defines = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    /// These act on the program in use, and pass over a uniform that it does not have.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec2& value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;
    void Set(const char* uniform, const glm::vec4* values, int count) const;

private:
    void Attach(GLenum stage, const std::string& text) const;

    GLuint name;
};

}  // namespace kerbside
