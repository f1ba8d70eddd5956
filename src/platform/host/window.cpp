// The window: SDL with an OpenGL ES 3.0 context, and its events put into the words the game knows.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"

namespace nl {
namespace {

// Gives the names that Input is asked for: SDL's "Left Shift" becomes "left shift". The name
// follows the keyboard layout, not the key's place on the board.
std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// Owns SDL's video and event subsystems, the window and its context, made in that order by open()
// and released in reverse. Each member stays empty until its step succeeds, so the destructor also
// serves an open() that failed partway.
class WindowHost final : public Host {
public:
    bool open(const WindowOptions& options, HostFailure& failure) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(failure, HostFailure::Kind::NoDisplay, std::string("no display: ") + SDL_GetError());
        sdl_ = true;
        // With no display SDL quietly draws into memory instead; a game nobody can see is no use.
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        // A string_view must not be made from null, which SDL returns when no driver is running.
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const bool wantedHidden =
            asked && (std::string_view(asked) == "offscreen" || std::string_view(asked) == "dummy");
        // A hidden driver is accepted only when SDL_VIDEODRIVER names one outright.
        if (!wantedHidden && (driver == "offscreen" || driver == "dummy"))
            return fail(failure, HostFailure::Kind::NoDisplay,
                        "no display: set DISPLAY or WAYLAND_DISPLAY, or run under a desktop session");

        // These must be set before the window is created, since SDL chooses its pixel format from
        // them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // Otherwise SDL would also report a finger as a mouse and a mouse as a finger, and one
        // press would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags);
        if (!window_)
            return fail(failure, HostFailure::Kind::NoGles, std::string("no window: ") + SDL_GetError());
        context_ = SDL_GL_CreateContext(window_);
        if (!context_)
            return fail(failure, HostFailure::Kind::NoGles,
                        std::string("this machine cannot give OpenGL ES 3.0: ") + SDL_GetError());
        // Getting a context does not prove its version, so the string decides: "OpenGL ES 3.2 ..."
        // passes, "OpenGL ES 2.0 ..." does not.
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (!version || !std::string_view(version).starts_with("OpenGL ES 3"))
            return fail(failure, HostFailure::Kind::NoGles,
                        std::string("this machine cannot give OpenGL ES 3.0 (it offers ") +
                            (version ? version : "nothing") + ")");
        // Asks for swaps in step with the display's refresh. The result is ignored: a driver that
        // refuses still gives a usable window.
        SDL_GL_SetSwapInterval(1);
        return true;
    }

    ~WindowHost() override {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (sdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // The size is read afresh on every call, so a resized window needs no event of its own. Events
    // are only queued in Input here; its deliverInput() applies them later.
    bool pump(World& world) override {
        Input& in = input(world);
        const ivec2 pixels = size();
        in.setScreenSize(pixels);
        Camera::screenSize() = pixels;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // Mouse positions come in window points; the picture may have more pixels than that.
        const vec2 scale = vec2(pixels) / glm::max(vec2(w, h), vec2(1));
        // SDL counts y down from the top and Input up from the bottom. In that window the point
        // (100, 50) becomes (200, 1440 - 100) = (200, 1340).
        auto mouseAt = [&](int x, int y) {
            return vec2(float(x) * scale.x, float(pixels.y) - float(y) * scale.y);
        };

        const bool capture = ui(world).mouseCaptured();
        // SDL is told only when the wish changes. In relative mode the cursor is hidden and motion
        // keeps coming past the window's edge.
        if (capture != captured_) {
            SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
            captured_ = capture;
        }
        bool open = true;
        SDL_Event e;
        // A close request does not end the loop: events queued behind it still reach Input, and
        // false is returned once the queue is empty.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    open = false;
                    break;
                case SDL_WINDOWEVENT:
                    // Releases that happen while another window has the focus may never arrive, so
                    // Input lets go of everything held.
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.push({InputEvent::Kind::FocusLost});
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    const auto kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::FingerDown
                                      : e.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                                               : InputEvent::Kind::FingerMove;
                    InputEvent f{kind};
                    f.id = int(e.tfinger.fingerId);
                    // Finger positions are fractions of the window, so they scale by the picture's
                    // size and not by `scale`: (0.25, 0.25) in 2560 x 1440 is (640, 1080).
                    f.position = {e.tfinger.x * float(pixels.x), (1 - e.tfinger.y) * float(pixels.y)};
                    // A movement has no origin, so its y only changes sign.
                    f.delta = {e.tfinger.dx * float(pixels.x), -e.tfinger.dy * float(pixels.y)};
                    in.push(std::move(f));
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    // Input would not count a repeat as a new press, but it would still pass the
                    // event on in frameEvents().
                    if (e.key.repeat) break;
                    InputEvent k{e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
                    k.key = keyName(e.key.keysym.sym);
                    in.push(std::move(k));
                    break;
                }
                case SDL_MOUSEMOTION: {
                    // Mouse events made from a touch are skipped, as the finger events already
                    // carry it.
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    InputEvent m{InputEvent::Kind::MouseMove};
                    m.position = mouseAt(e.motion.x, e.motion.y);
                    m.delta = {float(e.motion.xrel) * scale.x, -float(e.motion.yrel) * scale.y};
                    in.push(std::move(m));
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    InputEvent b{e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                               : InputEvent::Kind::MouseUp};
                    // For the mouse, id carries SDL's button number, 1 being the left.
                    b.id = e.button.button;
                    b.position = mouseAt(e.button.x, e.button.y);
                    in.push(std::move(b));
                    break;
                }
                default:
                    break;
            }
        }
        return open;
    }

    void present() override { SDL_GL_SwapWindow(window_); }
    ivec2 size() const override {
        int w = 0, h = 0;
        // Pixels, not window points: on a high-density display the two differ, and drawing needs
        // the pixels.
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {w, h};
    }
    // Does nothing, as this is for offscreen hosts only.
    void resize(ivec2) override {}
    void makeCurrent() override {
        SDL_GL_MakeCurrent(window_, context_);
        // Framebuffer 0 is the window's own, the one present() shows.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    std::string deviceName() const override {
        const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return std::string(v ? v : "?") + " on " + (r ? r : "?");
    }

private:
    bool fail(HostFailure& failure, HostFailure::Kind kind, std::string message) {
        // The message is a copy, so SDL's error text survives the clean-up that follows a failed
        // open().
        failure = {kind, std::move(message)};
        return false;
    }

    bool sdl_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool captured_ = false;
};

}  // namespace

std::unique_ptr<Host> Host::openWindow(const WindowOptions& options, HostFailure& failure) {
    auto host = std::make_unique<WindowHost>();
    // Returning null destroys the host, which closes whatever open() had opened; `failure` already
    // holds the reason.
    if (!host->open(options, failure)) return nullptr;
    return host;
}

}  // namespace nl
