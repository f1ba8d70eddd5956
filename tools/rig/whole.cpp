// Whole runs: checking a loaded scene, and timing a walk through the house.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <set>

#include <fmt/format.h>

#include "platform/animation/animation.h"
#include "platform/render/render.h"
#include "player/mobile_fps.h"
#include "rig/picture.h"
#include "rig/rig.h"
#include "shared/names.h"

namespace nl::rig {

namespace {

std::string shortName(std::string n) {
    const auto colons = n.rfind("::");
    return colons == std::string::npos ? n : n.substr(colons + 2);
}

/// The clips a component plays by name on a holder the scene gives it.
struct NeededClips {
    const Animation* holder;
    std::vector<const char*> clips;
};

std::vector<NeededClips> clipsNeeded(const Component& c) {
    std::vector<NeededClips> out;
    if (auto* body = dynamic_cast<const MobileFPS*>(&c)) {
        if (body->CameraAnim)
            out.push_back({body->CameraAnim.get(),
                           {clips::Idle, clips::HeadBob[0], clips::HeadBob[1], clips::HeadBob[2],
                            clips::PlayerFall, clips::PlayerRise}});
    }
    return out;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(v.size() * 0.99))];
}

double millisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

/// This thread's own time: on a busy machine it leaves out the waits for a core, which the clock on
/// the wall does not.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double residentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

Json Rig::audit(const Args& a) {
    if (a.size() != 1) throw CommandError("usage: audit");
    std::vector<std::string> problems;
    std::set<std::string> classes;
    for (Object* o : world_->objects()) {
        for (const auto& owned : o->components()) {
            const Component& c = *owned;
            if (!c.alive()) continue;
            const std::string name = shortName(c.className());
            classes.insert(name);
            for (const std::string& type : c.unsetRequired())
                problems.push_back(fmt::format("{} ({}): unset {}", o->path(), name, shortName(type)));
            for (const NeededClips& need : clipsNeeded(c))
                for (const char* clip : need.clips)
                    if (!need.holder->has(clip))
                        problems.push_back(fmt::format("{} ({}): no clip {} on {}", o->path(), name, clip,
                                                       need.holder->object().path()));
        }
    }
    return Json()
        .add("problems", problems)
        .add("components", std::vector<std::string>(classes.begin(), classes.end()));
}

// ---- bench -----------------------------------------------------------------------------------------

Json Rig::bench(const Args& a) {
    // "bench nodraw" times the game step alone: nothing drawn between frames stirs the caches, and a
    // profile of it shows only the step.
    const bool drawing = a.size() == 1;
    if (a.size() > 2 || (!drawing && a[1] != "nodraw")) throw CommandError("usage: bench [nodraw]");
    if (!world_->hasScene("Scene")) throw CommandError("no scene: Scene");
    Picture* pic = drawing ? &picture() : nullptr;

    const auto loadStart = std::chrono::steady_clock::now();
    forgetScene();
    world_->loadScene("Scene");
    const double loadMs = millisecondsSince(loadStart);
    // The night as it is played: he has stepped out of his room, which wakes the house, and the route
    // begins in the front hall once the opening has given him his body.
    waitForControls();
    if (const Object* zone = world_->findAny(names::NewDayTrigger))
        if (const auto* box = zone->get<Collider>()) {
            const Collider::Bounds b = box->bounds();
            player().transform().setPosition((b.min + b.max) * 0.5f);
            step(2);
        }
    standInHall();

    std::vector<double> sim, simCpu, draw;
    FrameStats most;
    auto timedFrame = [&] {
        auto t = std::chrono::steady_clock::now();
        const double cpu = threadMilliseconds();
        step(1);
        simCpu.push_back(threadMilliseconds() - cpu);
        sim.push_back(millisecondsSince(t));
        if (!pic) return;
        t = std::chrono::steady_clock::now();
        pic->draw(*world_, options_.size);
        pic->finish();
        draw.push_back(millisecondsSince(t));
        most.drawCalls = std::max(most.drawCalls, pic->stats().drawCalls);
        most.triangles = std::max(most.triangles, pic->stats().triangles);
    };
    walkRoute(benchRoute(), timedFrame);
    holdStick({0, 0});
    liftLook();
    timedFrame();

    std::vector<double> floor;
    if (pic) {
        pic->drawFloor(options_.size);  // its shader and texture are made at the first call
        pic->finish();
        for (int i = 0; i < 60; ++i) {
            const auto t = std::chrono::steady_clock::now();
            pic->drawFloor(options_.size);
            pic->finish();
            floor.push_back(millisecondsSince(t));
        }
    }
    return Json()
        .add("frames", static_cast<int>(sim.size()))
        .add("simMs", median(sim))
        .add("simP99Ms", percentile99(sim))
        .add("simCpuMs", median(simCpu))
        .add("frameMs", median(draw))
        .add("frameP99Ms", percentile99(draw))
        .add("floorMs", median(floor))
        .add("drawCalls", most.drawCalls)
        .add("triangles", static_cast<double>(most.triangles))
        .add("loadMs", loadMs)
        .add("rssMb", residentMegabytes());
}

std::vector<vec3> Rig::benchRoute() const {
    // From the front hall into the stairwell, up the east flight to the first landing, across it, up
    // the west flight to the top landing, and the same way back down to where the player woke.
    const vec3 hall{6, 0, -12}, wellSouth{11, 0, -18.8f}, footOfStair{14.5f, 0, -18.8f};
    const vec3 landingEast{14.5f, 6, -6}, landingWest{9.5f, 6, -6}, topLanding{9.5f, 12, -18.8f};
    const vec3 woke = player().transform().position();
    return {hall,        wellSouth,   footOfStair, landingEast, landingWest, topLanding,
            landingWest, landingEast, footOfStair, wellSouth,   hall,        woke};
}

Object& Rig::player() const {
    Object* p = world_->find(names::Player);
    if (!p) throw CommandError("there is no player in this scene");
    return *p;
}

void Rig::walkRoute(const std::vector<vec3>& route, const std::function<void()>& frame) {
    // Long enough for a slow walk across the whole house; a player stuck on a rail gives up.
    const int patience = options_.fps * 40;
    for (const vec3& to : route) {
        int frames = 0;
        for (;;) {
            const vec3 at = player().transform().position();
            const vec2 flat{to.x - at.x, to.z - at.z};
            if (glm::length(flat) < 1.0f && std::abs(to.y - at.y) < 2.0f) break;
            if (++frames > patience)
                throw CommandError(fmt::format(
                    "the walk stuck at ({:.1f}, {:.1f}, {:.1f}) on the way to ({:.1f}, {:.1f}, {:.1f})", at.x,
                    at.y, at.z, to.x, to.y, to.z));
            const Camera& cam = mainCamera();
            const vec3 f = cam.transform().forward();
            const float yaw =
                deltaAngle(glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::atan2(flat.x, flat.y)));
            // Lean the stick towards the point at once, and bring the view round after it.
            const float r = glm::radians(yaw);
            holdStick(vec2{std::sin(r), std::cos(r)});
            if (std::abs(yaw) > 4.0f) {
                const float drag = lookGain_.x == 0 ? (yaw > 0 ? 12.0f : -12.0f)
                                                    : std::clamp(yaw / lookGain_.x * 0.25f, -60.0f, 60.0f);
                const float before = cam.transform().euler().y;
                dragLook({drag, 0});
                frame();
                const float turned = deltaAngle(before, mainCamera().transform().euler().y);
                if (std::abs(drag) >= 4.0f && std::abs(turned) > 0.05f) lookGain_.x = turned / drag;
            } else {
                frame();
            }
        }
    }
}

}  // namespace nl::rig
