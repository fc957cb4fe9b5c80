// A linked GLSL program with its uniform locations looked up once by name. Compile or link
// errors throw with the driver's log, since a broken built-in shader is a bug, not a condition.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Color.h"

namespace Backends::SdlGl {

class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    GLint Location(const char* name);

    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, glm::vec3 value);
    void Set(const char* name, Engine::Color value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);

private:
    static GLuint Compile(GLenum stage, const char* source);

    GLuint _program = 0;
    std::vector<std::pair<std::string, GLint>> _locations;
};

} // namespace Backends::SdlGl
