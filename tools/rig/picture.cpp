/*
 * Draws worlds offscreen and reads the pixels back, with one Host for the drawing context and one
 * Renderer working in it. Drawing and reading both go through fit(), which makes the context
 * current and gives it the wanted size first.
 */
#include "rig/picture.h"

#include <fmt/format.h>

#include "rig/rig.h"

namespace nl::rig {

Picture::Picture() {
    HostFailure failure;
    host_ = Host::openOffscreen({1280, 720}, failure);
    if (!host_) throw CommandError(fmt::format("cannot draw here: {}", failure.message));
    renderer_ = std::make_unique<Renderer>();
}

Picture::~Picture() {
    // The renderer goes first, with its context current, because it was made in that context and
    // the host owns it.
    if (host_) host_->makeCurrent();
    renderer_.reset();
    host_.reset();
}

void Picture::fit(ivec2 size) {
    host_->makeCurrent();
    if (host_->size() != size) host_->resize(size);
}

void Picture::draw(World& world, ivec2 size) {
    fit(size);
    renderer_->render(world, size);
}

void Picture::drawFrom(World& world, ivec2 size, vec3 position, quat rotation, float fov) {
    fit(size);
    renderer_->renderFrom(world, size, position, rotation, fov);
}

void Picture::drawFloor(ivec2 size) {
    fit(size);
    renderer_->renderFloorQuad(size);
}

void Picture::finish() {
    // The offscreen context shows nothing; presenting waits until every command has been carried out.
    host_->present();
}

std::vector<std::uint8_t> Picture::pixels(ivec2 size) {
    // A size other than the one last drawn would resize the host before the read.
    fit(size);
    return renderer_->readPixels(size);
}

const FrameStats& Picture::stats() const {
    return renderer_->stats();
}

void Picture::forgetScene() {
    host_->makeCurrent();
    renderer_->clearCache();
}

}  // namespace nl::rig
