/*
 * Builds a GL program from two sources and sets its uniforms by name. The constructor compiles
 * both stages, links them and throws if a step fails, so a constructed object holds a linked
 * program. The Set overloads find the uniform through Location and write to whichever program is
 * current, so Use must come first. A GL context must be current throughout, destruction included.
 */
#include "backends/sdl_gl/ShaderProgram.h"

#include <stdexcept>
#include <string_view>

#include <glm/gtc/type_ptr.hpp>

namespace Backends::SdlGl {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null and is 0 when there is no log; the minimum of 1 keeps a
    // valid buffer.
    std::string log(size_t(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log;
}

#ifdef __EMSCRIPTEN__
// WebGL2 compiles GLSL ES 3.00. The passes are written in GLSL 3.30 core, which reads the same
// apart from the version line and the float precision ES needs named.
std::string InThisDialect(const char* source) {
    constexpr std::string_view DESKTOP = "#version 330 core";
    std::string text(source);
    if (text.starts_with(DESKTOP)) {
        // The version line must stay first in the source, so the precision lines follow it. A
        // source that starts differently passes through unchanged.
        text.replace(0, DESKTOP.size(), "#version 300 es\nprecision highp float;\nprecision highp int;");
    }
    return text;
}
#else
std::string InThisDialect(const char* source) {
    return source;
}
#endif

} // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The log has to be read before the program is deleted. The destructor does not run when a
        // constructor throws, so the deletion is done by hand.
        const std::string log = ProgramLog(_program);
        glDeleteProgram(_program);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

GLuint ShaderProgram::Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // Kept in a local because `sources` points into it; GL copies the text during glShaderSource.
    const std::string text = InThisDialect(source);
    const char* sources[] = {text.c_str()};
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

GLint ShaderProgram::Location(const char* name) {
    for (const auto& [known, location] : _locations) {
        if (known == name) {
            return location;
        }
    }
    // An unknown or unused uniform gives -1, which is remembered as well; glUniform calls silently
    // ignore that location.
    const GLint location = glGetUniformLocation(_program, name);
    _locations.emplace_back(name, location);
    return location;
}

void ShaderProgram::Set(const char* name, glm::vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}
void ShaderProgram::Set(const char* name, Engine::Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}
void ShaderProgram::Set(const char* name, const glm::mat3& value) {
    // No transpose is needed: glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Backends::SdlGl
