// A context with no window: EGL with no surface at all where the driver allows it, else a tiny
// pbuffer, and a framebuffer of the asked size bound in place of a screen.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

#include "platform/host/host.h"

namespace nl {
namespace {

// Draws into a framebuffer object of its own, so the EGL surface matters only for making the
// context current. The members start at their "none" values and open() fills them one by one; the
// destructor tests them, which lets it clean up after an open() that stopped halfway.
class OffscreenHost final : public Host {
public:
    bool open(ivec2 size, HostFailure& failure) {
        display_ = surfacelessDisplay();
        if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr))
            return fail(failure, HostFailure::Kind::NoGles, "no EGL display could be opened");
        eglBindAPI(EGL_OPENGL_ES_API);
        // A configuration that can back a pbuffer if we need one, else any at all: with no surface
        // the framebuffer below is all that is drawn into.
        EGLConfig config;
        EGLint count = 0;
        // The first pass asks for pbuffer support; a surface mask of 0 in the second matches every
        // configuration.
        for (EGLint surfaces : {EGL_PBUFFER_BIT, 0}) {
            const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, surfaces,
                                     EGL_NONE};
            // eglChooseConfig also succeeds when nothing matches, so the count has to be checked
            // as well.
            if (eglChooseConfig(display_, wanted, &config, 1, &count) && count > 0) break;
        }
        if (count == 0)
            return fail(failure, HostFailure::Kind::NoGles,
                        "this machine offers no OpenGL ES 3 configuration");
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
        if (context_ == EGL_NO_CONTEXT)
            return fail(failure, HostFailure::Kind::NoGles, "no OpenGL ES 3.0 context could be made");
        const char* extensions = eglQueryString(display_, EGL_EXTENSIONS);
        // Without this extension a context needs some surface to become current. With it surface_
        // stays EGL_NO_SURFACE, which eglMakeCurrent then accepts.
        if (!extensions || !std::strstr(extensions, "EGL_KHR_surfaceless_context")) {
            const EGLint tiny[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
            surface_ = eglCreatePbufferSurface(display_, config, tiny);
        }
        if (!eglMakeCurrent(display_, surface_, surface_, context_))
            return fail(failure, HostFailure::Kind::NoGles,
                        "the OpenGL ES context could not be made current");
        // Must follow eglMakeCurrent: resize() makes GL calls, and they need a current context.
        resize(size);
        return true;
    }

    ~OffscreenHost() override {
        if (display_ == EGL_NO_DISPLAY) return;
        if (context_ != EGL_NO_CONTEXT) {
            // GL names belong to their context, and another host's may be current now: without
            // this, release() would delete that host's objects.
            makeCurrent();
            release();
            // A context that is still current is only marked for destruction, so it is let go
            // first.
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display_, context_);
        }
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        // The display is shared with any other host in the process, so it is left initialised.
    }

    bool pump(World&) override { return true; }
    // There is nothing to swap; this waits until the drawing is really done.
    void present() override { glFinish(); }
    ivec2 size() const override { return size_; }
    void makeCurrent() override {
        // Also binds fbo_, since with no surface framebuffer 0 has nothing to draw into.
        eglMakeCurrent(display_, surface_, surface_, context_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }
    std::string deviceName() const override {
        // glGetString gives null when no context is current, hence the "?" below.
        const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return std::string(v ? v : "?") + " on " + (r ? r : "?");
    }

    void resize(ivec2 size) override {
        // Each side is at least one pixel: 0 x 720 becomes 1 x 720.
        size_ = glm::max(size, ivec2(1));
        // The old objects go before their names are overwritten, or they would leak. On the first
        // call, from open(), there are none.
        release();
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(2, buffers_);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
        // Depth and stencil share one buffer, attached to both points at once below.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
        // The viewport does not follow the framebuffer's size by itself. The new framebuffer is
        // left bound, its contents undefined until something is drawn.
        glViewport(0, 0, size_.x, size_.y);
    }

private:
    static EGLDisplay surfacelessDisplay() {
        // Asking with no display lists the client's own extensions; the answer is null where EGL
        // does not support that.
        const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!client || !std::strstr(client, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
        auto get =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        return get ? get(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
    }

    void release() {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (buffers_[0]) glDeleteRenderbuffers(2, buffers_);
        // Zeroed so that a second call deletes nothing.
        fbo_ = 0, buffers_[0] = buffers_[1] = 0;
    }

    bool fail(HostFailure& failure, HostFailure::Kind kind, std::string message) {
        failure = {kind, std::move(message)};
        return false;
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    GLuint fbo_ = 0, buffers_[2] = {0, 0};
    ivec2 size_{1, 1};
};

}  // namespace

std::unique_ptr<Host> Host::openOffscreen(ivec2 size, HostFailure& failure) {
    auto host = std::make_unique<OffscreenHost>();
    // On failure the host is destroyed here, and its destructor undoes whatever open() had
    // managed.
    if (!host->open(size, failure)) return nullptr;
    return host;
}

}  // namespace nl
