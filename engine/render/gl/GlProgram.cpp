/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers uniform
 * locations by name. Any failure deletes the GL objects made so far and throws with the driver's
 * log. Attribute locations 0 to 3 are fixed here in the order in which GlMeshCache lays out its
 * vertices, so the two must change together.
 */
#include "engine/render/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace engine::gl {
namespace {

GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error("shader \"" + name + "\" (" +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& vertexSource,
                     const std::string& fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    } catch (...) {
        // No object owns the vertex shader yet, so it is deleted before the exception goes on.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Bound locations take effect only at the next link, so these calls must come before
    // glLinkProgram.
    glBindAttribLocation(program_, 0, "aPosition");
    glBindAttribLocation(program_, 1, "aNormal");
    glBindAttribLocation(program_, 2, "aUv");
    glBindAttribLocation(program_, 3, "aUv2");
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        // A throwing constructor skips the destructor, so the program is deleted by hand.
        glDeleteProgram(program_);
        throw std::runtime_error("shader \"" + name + "\" does not link: " + log.data());
    }
}

GlProgram::~GlProgram() {
    if (program_)
        glDeleteProgram(program_);
}

GLint GlProgram::Uniform(const char* name) {
    auto found = uniforms_.find(name);
    if (found != uniforms_.end())
        return found->second;
    const GLint location = glGetUniformLocation(program_, name);
    // A location of -1 is stored too, so a missing uniform is asked of the driver only once.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine::gl
