#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/gl/RenderOutput.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Nokthar";
    std::string windowClass;  ///< StartupWMClass of the desktop file; empty: the product's name
    std::filesystem::path iconFile;  ///< PNG shown by the window manager; none when empty
    int width = 1280;                ///< [px]
    int height = 720;                ///< [px]
    bool fullscreen = false;
    bool vsync = true;
};

// The desktop window: landscape, resizable, with an OpenGL 3.3 core context (Mesa's software
// renderer where there is no GPU). It is the renderer's output; Present shows the frame.
class Window : public gl::RenderOutput {
public:
    struct Result {
        std::unique_ptr<Window> window;  ///< null when no window could be opened
        std::string error;
    };
    static Result Open(const WindowSettings& settings = {});

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    glm::ivec2 size() const override;  ///< drawable size [px]
    GLuint framebuffer() const override { return 0; }
    void Present() override;

    glm::ivec2 windowSize() const;  ///< in window manager units, as a size to open with [px]
    bool isMinimised() const;       ///< minimised or hidden: nothing of it shows
    void SetVsync(bool vsync);
    bool isFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!isFullscreen()); }
    // Hides the cursor and reports only motion: mouse look.
    void SetMouseCaptured(bool captured);
    std::string rendererName() const;
    SDL_Window* handle() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
