#pragma once

#include <memory>
#include <string>

namespace engine::gl {

// An OpenGL 3.3 core context with no window and no display, on Mesa's surfaceless platform:
// what screenshot tests and benchmarks render with on a machine without a screen. Draw into a
// framebuffer object; there is no default framebuffer.
class EglContext {
public:
    struct Result {
        std::unique_ptr<EglContext> context;  ///< null when it could not be made
        std::string error;
    };
    // `software` asks Mesa for its CPU renderer (llvmpipe), the same pixels on every machine.
    static Result CreateSurfaceless(bool software = true);

    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;
    ~EglContext();

    std::string rendererName() const;

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::gl
