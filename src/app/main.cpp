// nightlatch: opens the window, builds the world and runs the frames until the player leaves.

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/host.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "platform/scene/world.h"
#include "scenes/scenes.h"

namespace {

// Turns the command line into window options, then drives one loop that ties host, world, renderer
// and preferences together. Arguments are checked before anything is opened, so a bad option or a
// plea for help ends the run without a window. In each turn of the loop the host is pumped, the
// world advances by the time elapsed, and the result is drawn and presented. The exit code is 2
// for a bad command line, 1 when no window opens and 0 otherwise.
constexpr const char* kUsage =
    "usage: nightlatch [--size WxH] [--fullscreen] [--help]\n"
    "  --size WxH     the window's size in pixels (1280x720 unless told)\n"
    "  --fullscreen   fill the whole screen\n"
    "  --help         this text\n";

struct Options {
    nl::WindowOptions window;
    bool help = false;
};

// Takes exactly WxH, each side from 64 to 16384 inclusive; anything else gives nullopt.
std::optional<nl::ivec2> parseSize(std::string_view s) {
    int w = 0, h = 0;
    char extra = 0;
    // sscanf needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(s);
    // The trailing %c catches leftovers: "1280x720" fills two fields and passes, "1280x720p" fills
    // three and "1280" only one, so both fail.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &extra) != 2) return std::nullopt;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return std::nullopt;
    return nl::ivec2(w, h);
}

/// Reads the command line; a message and false when it makes no sense.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so an unknown option later in the line still makes the
            // whole parse fail.
            options.help = true;
        } else if (arg == "--fullscreen") {
            options.window.fullscreen = true;
        } else if (arg == "--size" || arg.starts_with("--size=")) {
            std::string_view value;
            if (arg == "--size") {
                if (i + 1 >= argc) {
                    std::fprintf(stderr, "nightlatch: --size needs a value such as 1280x720\n");
                    return false;
                }
                // Stepping i past the value keeps the loop from reading it as an option of its
                // own.
                value = argv[++i];
            } else {
                value = arg.substr(std::strlen("--size="));
            }
            const auto size = parseSize(value);
            if (!size) {
                std::fprintf(stderr, "nightlatch: \"%.*s\" is not a size such as 1280x720\n",
                             int(value.size()), value.data());
                return false;
            }
            options.window.size = *size;
        } else {
            std::fprintf(stderr, "nightlatch: unknown option \"%s\"\n%s", argv[i], kUsage);
            return false;
        }
    }
    return true;
}

/// A seed that differs from run to run: the house is laid out afresh each time.
std::uint64_t timeSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    // Giving memory back to the system after each frame's garbage made frames jump by 15-30 ms.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);

    Options options;
    if (!parse(argc, argv, options)) return 2;
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    nl::HostFailure failure;
    auto host = nl::Host::openWindow(options.window, failure);
    if (!host) {
        std::fprintf(stderr, "nightlatch: %s\n", failure.message.c_str());
        return 1;
    }

    // Declared before the world, which is given its address, so that it is destroyed after the
    // world.
    nl::Preferences prefs(nl::Preferences::defaultFile());
    nl::World world(
        {.seed = timeSeed(), .prefs = &prefs, .wallClock = [] { return std::chrono::system_clock::now(); }});
    host->attach(world);
    nl::Renderer renderer;
    nl::scenes::registerScenes(world);
    world.loadScene("Menu");

    using Clock = std::chrono::steady_clock;
    // Started after the menu is asked for, so the set-up above does not count towards the first
    // dt.
    auto last = Clock::now();
    std::string scene = world.sceneName();
    while (host->pump(world) && !world.quitRequested()) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        world.frame(dt);
        // Checked between the frame and the drawing, so the cache is cleared before anything is
        // rendered under the new scene's name.
        if (world.sceneName() != scene) {
            // What the last scene changed is kept before the next one begins.
            scene = world.sceneName();
            prefs.flush();
            renderer.clearCache();
        }
        renderer.render(world, host->size());
        host->present();
        prefs.tick();
    }
    // Quitting need not come with a scene change, so the flush in the loop cannot stand in for
    // this one.
    prefs.flush();
    return 0;
}
