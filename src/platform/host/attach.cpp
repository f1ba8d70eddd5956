#include "platform/audio/audio.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/render/render.h"

namespace nl {

void Host::attach(World& world) {
    const ivec2 pixels = size();
    input(world).setScreenSize(pixels);
    Camera::screenSize() = pixels;
    // Without a device the game plays on in silence; the sound system says so itself.
    audio(world).openDevice();
}

}  // namespace nl
