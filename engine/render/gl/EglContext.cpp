/*
 * Builds an OpenGL 3.3 core context on Mesa's surfaceless EGL platform and makes it current on the
 * calling thread, with no window or pbuffer behind it. CreateSurfaceless runs the EGL steps in the
 * order they depend on each other and answers a failure with a null context and a message. On
 * success both handles pass to an EglContext, whose destructor gives them back.
 */
#include "engine/render/gl/EglContext.h"

#include <cstdlib>
#include <cstring>

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace engine::gl {

EglContext::Result EglContext::CreateSurfaceless(bool software) {
    // The final 0 keeps a value that is already in the environment, so a user's own setting wins.
    // This has to come before eglInitialize, where Mesa picks its driver.
    if (software)
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Without a display this asks for the client extensions, and it returns null where EGL cannot
    // answer that, hence the null test before strstr.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return {nullptr,
                "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless); "
                "install libegl1 and libgl1-mesa-dri"};
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
        return {nullptr, "EGL: no surfaceless display"};
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor))
        return {nullptr, "EGL: the surfaceless display does not initialise (error " +
                             std::to_string(eglGetError()) + ")"};
    if (!eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(display);
        return {nullptr, "EGL: desktop OpenGL is not offered"};
    }
    // The default asks for window surfaces, which a surfaceless display has none of.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match still counts as success in EGL, so the count is tested as well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        eglTerminate(display);
        return {nullptr, "EGL: no OpenGL configuration"};
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return {nullptr,
                "EGL: no OpenGL 3.3 core context (error " + std::to_string(eglGetError()) + ")"};
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        eglTerminate(display);
        return {nullptr, "EGL: the context cannot be made current without a surface"};
    }
    // The constructor is private, so std::make_unique could not call it.
    auto made = std::unique_ptr<EglContext>(new EglContext());
    made->display_ = display;
    made->context_ = context;
    return {std::move(made), {}};
}

EglContext::~EglContext() {
    auto* display = static_cast<EGLDisplay>(display_);
    // A context that is still current is only marked for deletion, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context_));
    eglTerminate(display);
}

std::string EglContext::rendererName() const {
    // glGetString gives null on an error, which must not reach the std::string constructor.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace engine::gl
