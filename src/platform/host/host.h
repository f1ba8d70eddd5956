#pragma once
// The machine under the game: a window with an OpenGL ES 3.0 context and the events that reach it,
// or a context with no window that draws at any size and reads its pixels back (the rig, the
// tests). Only this folder knows SDL and EGL.

#include <memory>
#include <string>

#include "platform/scene/math.h"

namespace nl {

class World;

struct WindowOptions {
    ivec2 size{1280, 720};
    bool fullscreen = false;
    std::string title = "Nightlatch";
};

/// Why no host could be opened, in words for the person at the keyboard.
struct HostFailure {
    enum class Kind { NoDisplay, NoGles, Other };
    Kind kind = Kind::Other;
    std::string message;
};

class Host {
public:
    virtual ~Host() = default;

    /// A window on the display. With no display, or no OpenGL ES 3, null and a failure saying so.
    static std::unique_ptr<Host> openWindow(const WindowOptions& options, HostFailure& failure);
    /// A context with no window, drawing into a picture of this size.
    static std::unique_ptr<Host> openOffscreen(ivec2 size, HostFailure& failure);

    /// Joins a world: its sound device (played on in silence when there is none) and its screen size.
    void attach(World& world);
    /// Hands this frame's events to the world's input. False once the window was closed.
    virtual bool pump(World& world) = 0;
    /// Shows the picture just drawn.
    virtual void present() = 0;
    /// The picture's size in pixels.
    virtual ivec2 size() const = 0;
    /// Offscreen only: draws at a new size from now on.
    virtual void resize(ivec2 size) = 0;
    virtual void makeCurrent() = 0;
    /// "OpenGL ES 3.0 Mesa ..." and the like, for the log.
    virtual std::string deviceName() const = 0;
};

}  // namespace nl
