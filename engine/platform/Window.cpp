/*
 * Opens the SDL window with its OpenGL context and wraps both in one object that owns them. Open
 * goes step by step: SDL's subsystems, context attributes, window, icon, context, vsync. A failed
 * step undoes the earlier ones and returns a null window with the reason, while a failed icon is
 * only logged. The other methods ask SDL for the current state instead of keeping a copy, so
 * changes made by the window manager show at once.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The picture the window manager shows in the task bar and the window switcher.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (file.empty())
        return;
    Texture2D::LoadResult loaded = Texture2D::LoadFromFile(file);
    if (!loaded.texture) {
        spdlog::warn("window: no icon: {}", loaded.error);
        return;
    }
    const Texture2D& icon = *loaded.texture;
    const int width = icon.width();
    const int height = icon.height();
    // The texture keeps its bottom row first; SDL wants the top row first.
    std::vector<std::uint8_t> rows(icon.pixels().size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // With 3 rows, row 0 is copied from row 2, row 1 from itself and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(icon.pixels().data() + (height - 1 - y) * stride, stride,
                    rows.data() + y * stride);
    // The surface borrows the memory of `rows` without copying it, so `rows` must live until the
    // surface is freed. SDL keeps its own copy of the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        rows.data(), width, height, 32, static_cast<int>(stride), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        spdlog::warn("window: no icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    spdlog::info("window: icon {}x{} from {}", width, height, file.string());
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Result Window::Open(const WindowSettings& settings) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // The desktop file's StartupWMClass and the Wayland app id: the launcher finds its window.
    const std::string& windowClass =
        settings.windowClass.empty() ? Application::productName() : settings.windowClass;
    ::setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
    // SDL reads the class names set above when video starts, so they have to come first. The final
    // 0 in those calls keeps a value already in the environment.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        return {nullptr, std::string("no video: ") + SDL_GetError()};
    // These attributes shape the window as well as the context, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!window) {
        std::string error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        return {nullptr, error};
    }
    SDL_SetWindowMinimumSize(window, 640, 360);  // landscape only
    SetIcon(window, settings.iconFile);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::string error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        return {nullptr, error};
    }
    // The constructor is private, which rules out make_unique. From here on the destructor does
    // the cleanup.
    auto made = std::unique_ptr<Window>(new Window());
    made->window_ = window;
    made->context_ = context;
    // Needs a current context; SDL_GL_CreateContext has just made this one current.
    made->SetVsync(settings.vsync);
    return {std::move(made), {}};
}

// Takes things down in reverse order: the mouse is freed, then the context goes before its window,
// and the subsystems last.
Window::~Window() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// Real pixels, which is what rendering needs; on a high-DPI display this is larger than
// windowSize().
glm::ivec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

glm::ivec2 Window::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetVsync(bool vsync) {
    // Late vsync first (smoother when a frame runs long), then plain vsync.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    if (!vsync)
        SDL_GL_SetSwapInterval(0);
}

bool Window::isFullscreen() const {
    // The desktop flag includes the bit of plain full screen, so either kind counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    // Desktop full screen covers the screen at its present resolution, without a change of video
    // mode.
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetMouseCaptured(bool captured) {
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

std::string Window::rendererName() const {
    // glGetString gives null when no context is current, and a std::string can't be made from
    // null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace engine
