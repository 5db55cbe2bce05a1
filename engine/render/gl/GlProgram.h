#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace engine::gl {

// A linked vertex + fragment program with its uniform locations looked up once.
class GlProgram {
public:
    // Throws std::runtime_error with the driver's log when a stage does not compile or link.
    GlProgram(const std::string& name, const std::string& vertexSource,
              const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    GLuint id() const { return program_; }
    // -1 when the program has no such uniform (the driver dropped it as unused).
    GLint Uniform(const char* name);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::gl
