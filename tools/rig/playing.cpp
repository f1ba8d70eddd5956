// The playing commands. They act only as a person would: fingers on the screen and keys, handed to
// the game's input, so the widgets' hit testing decides what each touch reaches.

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "platform/audio/audio.h"
#include "platform/audio/wav.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/fixed_touch_field.h"
#include "player/joystick_holder.h"
#include "player/mobile_fps.h"
#include "rig/rig.h"
#include "shared/names.h"

namespace nl::rig {

namespace {

// The whole word must be a number. strtof stops at the first character it cannot read, so "3x"
// leaves end on the x and is refused. An empty string leaves end on the terminator just as a good
// number does, hence the separate test. A number too large for a float comes back infinite and is
// refused with "inf" and "nan".
float number(const std::string& s, const char* what) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !std::isfinite(v))
        throw CommandError(fmt::format("{} wants a number, not {}", what, s));
    return v;
}

// Base 10 and nothing left over: "12.5" stops at the point and is refused, not cut down to 12.
int wholeNumber(const std::string& s, const char* what) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0')
        throw CommandError(fmt::format("{} wants a whole number, not {}", what, s));
    return static_cast<int>(v);
}

bool hidden(const Object& o) {
    return !o.activeInHierarchy();
}

/// Whether a finger at this point lands on the widget's object (or on a part of it).
bool lands(const UiSystem& ui, vec2 p, const Object& target) {
    // A hit on a child counts as well, since a label or icon lying on a button may be what the hit
    // test reports. A hit on a parent does not count.
    const Widget* w = ui.hit(p);
    return w && (&w->object() == &target || w->object().isChildOf(target));
}

/// A point of the widget that a finger would reach: its centre if that is free, else any point of a
/// coarse grid over it.
std::optional<vec2> reachablePoint(const UiSystem& ui, const Widget& w) {
    // The grid is the 49 inner crossings of eighths, so the edges are not tried. On a widget 800
    // pixels wide starting at x = 0 the columns run from 100 to 700. No value means that none of
    // these points, nor the centre, reaches the widget.
    const Rect r = w.screenRect();
    if (lands(ui, r.center(), w.object())) return r.center();
    for (int gy = 1; gy < 8; ++gy)
        for (int gx = 1; gx < 8; ++gx) {
            const vec2 p{r.x + r.width * gx / 8.0f, r.y + r.height * gy / 8.0f};
            if (lands(ui, p, w.object())) return p;
        }
    return std::nullopt;
}

}  // namespace

// ---- fingers ---------------------------------------------------------------------------------------

void Rig::fingerDown(int id, vec2 p) {
    // This only hands the event over and notes where the finger is. The commands run a frame
    // afterwards to let the game act on it.
    input(*world_).push({.kind = InputEvent::Kind::FingerDown, .id = id, .position = p});
    fingers_[id] = p;
}

void Rig::fingerMove(int id, vec2 p) {
    // The delta is measured from the last noted place: from (100, 200) to (130, 190) it is (30,
    // -10). A finger that was never put down has no such place, so its first move has a delta of
    // zero.
    const vec2 from = fingers_.count(id) ? fingers_[id] : p;
    input(*world_).push({.kind = InputEvent::Kind::FingerMove, .id = id, .position = p, .delta = p - from});
    fingers_[id] = p;
}

void Rig::fingerUp(int id, vec2 p) {
    input(*world_).push({.kind = InputEvent::Kind::FingerUp, .id = id, .position = p});
    // Forgetting the finger frees its number, which press looks for when it picks one.
    fingers_.erase(id);
}

// The checks run from the plainest cause to the subtlest, so the error names the first thing that
// is wrong. An object with no widget, hidden or without size never gets as far as the hit test.
Widget& Rig::touchable(const std::string& path) const {
    Object& o = object(path);
    Widget* w = o.get<Widget>();
    if (!w) throw CommandError(fmt::format("{} is not on the screen", path));
    if (hidden(o) || !w->enabled()) throw CommandError(fmt::format("{} is hidden", path));
    const Rect r = w->screenRect();
    if (r.width <= 0 || r.height <= 0) throw CommandError(fmt::format("{} has no size", path));
    const UiSystem& ui = nl::ui(*world_);
    if (!lands(ui, r.center(), o)) {
        // The hit test is asked again to name what lies on top. When it finds nothing at the
        // centre there is no cover to name, and the message only says that the touch fails.
        const Widget* over = ui.hit(r.center());
        if (over) throw CommandError(fmt::format("{} is covered by {}", path, over->object().path()));
        throw CommandError(fmt::format("{} cannot be touched", path));
    }
    return *w;
}

// ---- the start of a night --------------------------------------------------------------------------

void Rig::waitForControls() {
    const Object* body = world_->find(names::Player);
    const auto* fps = body ? body->get<MobileFPS>() : nullptr;
    if (!fps) return;
    // At 60 frames a second this is 15 * 60 = 900 frames. When they run out the wait ends without
    // an error, and the caller's own checks report whatever is still not there.
    const int most = static_cast<int>(kControlsPatience * static_cast<float>(options_.fps));
    for (int i = 0; i < most && !(fps->enabled() && controlsShown()); ++i) step(1);
}

void Rig::standInHall() {
    waitForControls();
    player().transform().setPose(kHallStart, eulerToQuat(vec3(0, kHallStartYaw, 0)));
    // One frame runs so that the game has taken in the new pose before the caller goes on.
    step(1);
}

// ---- commands --------------------------------------------------------------------------------------

Json Rig::wait(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: wait SECONDS");
    const float s = number(a[1], "wait");
    if (s < 0) throw CommandError("wait wants a time that is not negative");
    stepSeconds(s);
    return Json().add("time", world_->clock().time());
}

// The raw form of touch: it neither waits for the controls nor checks what lies under the point.
// The finger stays down between commands until "up" is sent for the same number.
Json Rig::finger(const Args& a) {
    if (a.size() != 5) throw CommandError("usage: finger ID down|move|up X Y");
    const int id = wholeNumber(a[1], "finger");
    const vec2 p{number(a[3], "X"), number(a[4], "Y")};
    if (a[2] == "down")
        fingerDown(id, p);
    else if (a[2] == "move")
        fingerMove(id, p);
    else if (a[2] == "up")
        fingerUp(id, p);
    else
        throw CommandError(fmt::format("a finger goes down, move or up, not {}", a[2]));
    step(1);
    return {};
}

Json Rig::tap(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: tap OBJECT");
    waitForControls();
    const vec2 at = touchable(a[1]).screenRect().center();
    fingerDown(kTapFinger, at);
    // A frame between down and up keeps them from reaching the game together in one frame.
    step(1);
    fingerUp(kTapFinger, at);
    step(1);
    return {};
}

Json Rig::press(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: press OBJECT");
    waitForControls();
    // One press for each name: a second entry would overwrite the first finger's number and place,
    // and release could then never lift it.
    if (pressed_.count(a[1])) throw CommandError(fmt::format("{} is already pressed", a[1]));
    const vec2 at = touchable(a[1]).screenRect().center();
    // Numbers are tried upwards from 910. With one object held by 910 the next press gets 911, and
    // numbers put down through the finger command are passed over too.
    int id = kPressFinger;
    while (fingers_.count(id)) ++id;
    fingerDown(id, at);
    pressed_[a[1]] = {id, at};
    step(1);
    return {};
}

Json Rig::release(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: release OBJECT");
    const auto it = pressed_.find(a[1]);
    if (it == pressed_.end()) throw CommandError(fmt::format("{} is not pressed", a[1]));
    // The finger lifts where it came down, and the widget is not looked up again, so a button that
    // has since been hidden or covered can still be released.
    fingerUp(it->second.first, it->second.second);
    pressed_.erase(it);
    step(1);
    return {};
}

Json Rig::key(const Args& a) {
    if (a.size() != 2 && a.size() != 3) throw CommandError("usage: key NAME [down|up]");
    const std::string& name = a[1];
    // With no third word both flags are true, and the key goes down for a frame and then up. With
    // "down" alone it stays held until a later "up". The size test comes first because a[2] does
    // not exist in the short form.
    const bool down = a.size() == 2 || a[2] == "down";
    const bool up = a.size() == 2 || a[2] == "up";
    if (!down && !up) throw CommandError(fmt::format("a key goes down or up, not {}", a[2]));
    waitForControls();
    if (down) {
        input(*world_).push({.kind = InputEvent::Kind::KeyDown, .key = name});
        step(1);
    }
    if (up) {
        input(*world_).push({.kind = InputEvent::Kind::KeyUp, .key = name});
        step(1);
    }
    return {};
}

void Rig::holdStick(vec2 lean) {
    // Letting go comes before the search for a joystick, so it works when none is on the screen,
    // and doing it twice is harmless.
    if (lean == vec2(0)) {
        if (stickDown_) fingerUp(kStickFinger, fingers_[kStickFinger]);
        stickDown_ = false;
        return;
    }
    auto holders = world_->componentsOf<JoystickHolder>();
    std::erase_if(holders, [](JoystickHolder* j) { return !j->isActiveAndEnabled() || !j->jsContainer; });
    if (holders.empty()) throw CommandError("there is no joystick on the screen");
    // The first joystick that is active and has a base is the one used.
    const Image& base = *holders.front()->jsContainer;
    if (hidden(base.object())) throw CommandError("the joystick is hidden");
    // The stick reads the finger's offset from the base's centre in halves of its size. A thumb stays
    // on the base: leaning further gives no more than the full lean.
    if (glm::length(lean) > 1) lean = glm::normalize(lean);
    // On a base 200 pixels square, a lean of (3, 4) has been shortened to (0.6, 0.8), which puts
    // the finger (60, 80) pixels from the centre.
    const Rect r = base.screenRect();
    const vec2 at = r.center() + lean * vec2(r.width, r.height) * 0.5f;
    if (stickDown_) {
        fingerMove(kStickFinger, at);
    } else {
        // Only the first touch is tested for cover. Once the finger is held, later leans just move
        // it.
        if (!lands(nl::ui(*world_), r.center(), base.object())) throw CommandError("the joystick is covered");
        fingerDown(kStickFinger, at);
        stickDown_ = true;
    }
}

Json Rig::stick(const Args& a) {
    if (a.size() != 3) throw CommandError("usage: stick X Y");
    waitForControls();
    const vec2 lean{number(a[1], "X"), number(a[2], "Y")};
    holdStick(lean);
    step(1);
    return {};
}

// ---- the look field --------------------------------------------------------------------------------

void Rig::dragLook(vec2 pixels) {
    auto fields = world_->componentsOf<FixedTouchField>();
    std::erase_if(fields, [](FixedTouchField* f) { return !f->isActiveAndEnabled() || !f->get<Widget>(); });
    if (fields.empty()) throw CommandError("there is no look field on the screen");
    const Widget& w = *fields.front()->get<Widget>();
    const Rect r = w.screenRect();
    // A finger that has wandered far lifts and comes down in the middle again, as a thumb would.
    const bool strayed = lookDown_ && (std::abs(lookAt_.x - r.center().x) > r.width * 0.4f ||
                                       std::abs(lookAt_.y - r.center().y) > r.height * 0.4f);
    if (strayed) {
        liftLook();
        step(1);
    }
    if (!lookDown_) {
        // Unlike a button, the field need not be free at its centre, because any uncovered spot
        // will do to start a drag.
        const auto start = reachablePoint(nl::ui(*world_), w);
        if (!start) throw CommandError("the look field is covered");
        lookAt_ = *start;
        fingerDown(kLookFinger, lookAt_);
        lookDown_ = true;
        // The touch gets a frame of its own, so that the drag starts from a finger already down.
        step(1);
    }
    lookAt_ += pixels;
    fingerMove(kLookFinger, lookAt_);
}

void Rig::liftLook() {
    if (lookDown_) fingerUp(kLookFinger, lookAt_);
    lookDown_ = false;
}

namespace {

/// How far the view must turn to look at the point: yaw to the right and pitch down, in degrees.
vec2 turnNeeded(const Camera& cam, vec3 point) {
    // The inverse rotation brings the point into the camera's own axes, with z ahead, x right and
    // y up. A point at local (1, 0, 1) needs a yaw of 45 degrees, and one at (0, -1, 1) a pitch of
    // 45.
    const vec3 local = glm::inverse(cam.transform().rotation()) * (point - cam.transform().position());
    const float yaw = glm::degrees(std::atan2(local.x, local.z));
    const float pitch = glm::degrees(std::atan2(-local.y, std::hypot(local.x, local.z)));
    return {yaw, pitch};
}

vec2 viewAngles(const Camera& cam) {
    const vec3 e = cam.transform().euler();
    // Yaw first, then pitch, the same order as turnNeeded. Index 0 therefore goes with horizontal
    // drag and index 1 with vertical.
    return {e.y, e.x};
}

}  // namespace

// A feedback loop: measure the angle still needed, drag, see how far the view really turned, and
// keep degrees per pixel in lookGain_ for the next round. The gain outlives the call, so later
// turns begin with what was learnt. Each round counts as two frames, so maxFrames of 600 allows
// 300 rounds.
bool Rig::turnTowards(vec3 point, float tolerance, int maxFrames) {
    auto centred = [&] {
        // The middle of the viewport is 0.5, so a tolerance of 0.03 accepts 0.47 to 0.53 on both
        // axes. The z test rejects a point behind the camera, which could otherwise project to the
        // middle.
        const vec3 v = mainCamera().worldToViewport(point);
        return v.z > 0 && std::abs(v.x - 0.5f) < tolerance && std::abs(v.y - 0.5f) < tolerance;
    };
    int frames = 0, deadDrags = 0;
    while (!centred() && frames < maxFrames) {
        const vec2 need = turnNeeded(mainCamera(), point);
        // Until we know how the view answers a drag, nudge it and watch.
        vec2 drag{0};
        for (int axis = 0; axis < 2; ++axis) {
            // Under 0.3 degrees an axis is left alone, so a nearly finished axis does not jitter
            // while the other still turns.
            if (std::abs(need[axis]) < 0.3f) continue;
            // Eight tenths of the need avoids overshooting. With a gain of 0.1 degrees a pixel and
            // 10 degrees to go, the drag is 80 pixels and turns 8, leaving 2 for the next round. A
            // view that turns against the drag has a negative gain, and the division then flips
            // the drag to suit.
            if (lookGain_[axis] == 0)
                drag[axis] = need[axis] > 0 ? 24.0f : -24.0f;
            else
                drag[axis] = std::clamp(need[axis] / lookGain_[axis] * 0.8f, -240.0f, 240.0f);
        }
        const vec2 before = viewAngles(mainCamera());
        dragLook(drag);
        step(1);
        // A resting finger, so that a view that follows one frame late has caught up when we measure.
        step(1);
        frames += 2;
        const vec2 after = viewAngles(mainCamera());
        const vec2 turned{deltaAngle(before.x, after.x), deltaAngle(before.y, after.y)};
        bool answered = false;
        // The gain is learnt only from drags of at least 4 pixels that visibly turned the view.
        // Smaller ones would give a ratio that is mostly noise, or a zero that sends the loop back
        // to nudging.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(drag[axis]) >= 4.0f && std::abs(turned[axis]) > 0.05f) {
                lookGain_[axis] = turned[axis] / drag[axis];
                answered = true;
            }
        // Ten real drags in a row without an answer end the loop early. Tiny drags are not held
        // against the view, since they may rightly turn it too little to notice.
        if (answered || glm::length(drag) < 4.0f)
            deadDrags = 0;
        else if (++deadDrags >= 10)
            break;
    }
    // The finger lifts on success and failure alike. The last test comes after one more frame, so
    // the result tells where the view came to rest.
    liftLook();
    step(1);
    return centred();
}

Json Rig::face(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: face OBJECT");
    waitForControls();
    const Object& target = object(a[1]);
    // The position is taken once, so a target that moves meanwhile is faced where it stood at the
    // start.
    const vec3 point = target.transform().position();
    if (!turnTowards(point, 0.03f, 600)) {
        // The look sensitivity is a preference, and a fresh one reads 0 until the menu has run.
        if (lookGain_ == vec2(0)) throw CommandError("the view does not turn when the look field is dragged");
        throw CommandError(fmt::format("could not turn to face {}", a[1]));
    }
    const vec3 v = mainCamera().worldToViewport(point);
    return Json().add("viewport", v);
}

// ---- sound -----------------------------------------------------------------------------------------

Json Rig::listen(const Args& a) {
    if (a.size() != 3) throw CommandError("usage: listen SECONDS FILE");
    const float seconds = number(a[1], "listen");
    if (seconds < 0 || seconds > 600) throw CommandError("listen wants 0 to 600 seconds");
    AudioSystem& sound = audio(*world_);
    // The loopback is opened at the first listen and stays open for later ones.
    if (!loopbackOpen_) {
        if (!sound.openLoopback()) throw CommandError("the sound mixer would not open");
        loopbackOpen_ = true;
    }
    std::vector<float> mix, chunk;
    const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(options_.fps)));
    for (int i = 0; i < frames; ++i) {
        // Game and mixer go forward in equal slices: one frame of the world, then one frame's
        // length of sound. Events of a frame therefore land at the matching place in the
        // recording.
        step(1);
        chunk.clear();
        sound.renderLoopback(frameTime(), chunk);
        mix.insert(mix.end(), chunk.begin(), chunk.end());
    }
    if (!writeWav(a[2], mix, 2, Sound::kRate)) throw CommandError(fmt::format("cannot write {}", a[2]));
    // Largest absolute sample over both channels; 0 means silence, or a recording of no frames.
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    // The samples of the two channels are interleaved, so half their count divided by the rate
    // gives the length really recorded.
    return Json()
        .add("file", a[2])
        .add("seconds", static_cast<double>(mix.size() / 2) / Sound::kRate)
        .add("peak", peak);
}

}  // namespace nl::rig
