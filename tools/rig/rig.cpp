/*
 * Builds a game world with its preferences and simulated clock, and drives it with one-line
 * commands. A line is split into words, looked up in a table of member functions and answered as
 * JSON, with thrown errors turned into failed answers. Game time moves only through step, which
 * runs the world's frame, advances the simulated seconds and then does the housekeeping that
 * notices a new scene. Commands that look or set up share the lookups for objects, the camera and
 * the picture. Those that alter the house mark the walking meshes stale.
 */
#include "rig/rig.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "platform/animation/animation.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "rig/picture.h"
#include "rig/script.h"
#include "shared/prefs_keys.h"

namespace nl::rig {

namespace {

/// The wall clock the game sees: the chosen day at noon, moving on with the simulated time.
Clock::WallClock noonOf(std::chrono::year_month_day date) {
    // sys_days is midnight in UTC, so in UTC the chosen date lasts for the first twelve simulated
    // hours.
    return std::chrono::sys_days{date} + std::chrono::hours{12};
}

// from_chars must use up the whole string: "1.5m" stops at the m and is refused. It ignores the
// locale, and takes neither a leading space nor a plus sign.
float parseFloat(const std::string& s, const char* what) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v))
        throw CommandError(fmt::format("{} wants a number, not {}", what, s));
    return v;
}

// The first word is the command's own name, hence the minus one: "pref KEY" counts as one
// argument. The list must not be empty, or the subtraction would wrap; run never passes an empty
// one.
void wantArgs(const std::vector<std::string>& a, std::size_t least, std::size_t most, const char* usage) {
    if (a.size() - 1 < least || a.size() - 1 > most) throw CommandError(fmt::format("usage: {}", usage));
}

// These two keys are kept as floats, and pref reads every other key as an integer.
bool isRealPreference(std::string_view key) {
    return key == prefkey::MouseSens || key == prefkey::GameVolume;
}

}  // namespace

Rig::Rig(Options options, SceneRegistry registerScenes) : options_(std::move(options)) {
    // The preferences are made before the world, which is given only a bare pointer to them. They
    // must also outlive it.
    prefs_ = options_.prefsFile.empty()
                 ? std::make_unique<Preferences>()
                 : std::make_unique<Preferences>(std::filesystem::path(options_.prefsFile));
    WorldSetup setup;
    setup.seed = options_.seed;
    setup.prefs = prefs_.get();
    const Clock::WallClock start = noonOf(options_.date);
    // The clock reads simulatedSeconds_ through this at each call, so after 90 simulated seconds
    // the game sees 12:01:30. The captured pointer stays good because a Rig cannot be copied.
    setup.wallClock = [this, start] {
        return start + std::chrono::duration_cast<Clock::WallClock::duration>(
                           std::chrono::duration<double>(simulatedSeconds_));
    };
    world_ = std::make_unique<World>(std::move(setup));
    input(*world_).setScreenSize(options_.size);
    Camera::screenSize() = options_.size;
    if (registerScenes) registerScenes(*world_);
}

Rig::~Rig() {
    // The world goes first: its components may still write preferences as they are destroyed.
    for (auto& m : walkMeshes_) m.reset();
    world_.reset();
    picture_.reset();
    // Last of all, so that whatever the world wrote while it was being destroyed reaches the file
    // as well.
    if (prefs_) prefs_->flush();
}

std::vector<std::string> Rig::preferenceWarnings() const {
    return prefs_->warnings();
}

// A new command needs an entry here, or run calls it unknown. The transparent std::less<> allows
// lookup by any string type.
const std::map<std::string, Rig::Handler, std::less<>>& Rig::commands() {
    static const std::map<std::string, Handler, std::less<>> table{
        {"show", &Rig::show},       {"tagged", &Rig::tagged}, {"state", &Rig::state},
        {"events", &Rig::events},   {"shot", &Rig::shot},     {"view", &Rig::view},
        {"listen", &Rig::listen},   {"pref", &Rig::pref},     {"load", &Rig::load},
        {"put", &Rig::put},         {"hide", &Rig::hide},     {"wait", &Rig::wait},
        {"finger", &Rig::finger},   {"tap", &Rig::tap},       {"press", &Rig::press},
        {"release", &Rig::release}, {"key", &Rig::key},       {"stick", &Rig::stick},
        {"face", &Rig::face},       {"walk", &Rig::walk},     {"use", &Rig::use},
        {"give", &Rig::give},       {"audit", &Rig::audit},   {"bench", &Rig::bench},
        {"patrol", &Rig::patrol},   {"tour", &Rig::tour},     {"figure", &Rig::figure},
        {"solve", &Rig::solve},
    };
    return table;
}

std::string Rig::run(std::string_view line) {
    const Words split = splitLine(line);
    // The flag is never cleared here, so a single failed line decides the exit status of the whole
    // script.
    auto failure = [this](std::string_view message) {
        anyFailed_ = true;
        return Json().add("ok", false).add("error", message).str();
    };
    if (split.error) return failure(*split.error);
    // An empty answer stands for a blank line, and runScript then prints nothing.
    if (split.words.empty()) return {};

    const std::string& name = split.words.front();
    // Tested ahead of the table, so these names are told apart from misspelt ones.
    static const char* const later[] = {"soak"};
    for (const char* l : later)
        if (name == l) return failure(fmt::format("not yet: {}", name));
    const auto& table = commands();
    const auto it = table.find(name);
    if (it == table.end()) return failure(fmt::format("unknown command: {}", name));
    try {
        const Json answer = (this->*(it->second))(split.words);
        Json out;
        out.add("ok", true);
        // The two bodies are joined inside one pair of braces, as in {"ok":true,"scene":"Menu"}.
        // An empty answer goes out alone, since joining it would leave a stray comma.
        return answer.empty() ? out.str() : "{" + out.body() + "," + answer.body() + "}";
    } catch (const CommandError& e) {
        return failure(e.what());
    } catch (const std::exception& e) {
        // A file that would not open and the like: the script goes on.
        return failure(fmt::format("{}: {}", name, e.what()));
    }
}

int Rig::runScript(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        const std::string answer = run(line);
        if (!answer.empty()) out << answer << std::endl;  // flushed: another program reads us through a pipe
    }
    // A failed line does not end the loop, so this is reached once the input runs out.
    prefs_->flush();
    return anyFailed_ ? 1 : 0;
}

// ---- the frame -------------------------------------------------------------------------------------

void Rig::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Both sizes are set again before every frame. The camera's is a single value for the
        // whole program, which another Rig may have replaced with its own.
        input(*world_).setScreenSize(options_.size);
        Camera::screenSize() = options_.size;
        world_->frame(frameTime());
        // Time is added after the frame, so during a frame the wall clock still shows the moment
        // at which it began.
        simulatedSeconds_ += frameTime();
        afterFrame();
    }
}

void Rig::stepSeconds(float seconds) {
    // Rounded to the nearest frame: at 30 frames a second, 0.99 seconds is 29.7 and runs 30
    // frames, while 0.01 is 0.3 and runs none.
    step(static_cast<int>(std::lround(seconds * static_cast<float>(options_.fps))));
}

void Rig::afterFrame() {
    prefs_->tick();
    // Comparing names also catches scene changes that the game makes by itself, not just those of
    // the load command. The remembered name starts empty, so the first named scene counts as a
    // change too.
    if (world_->sceneName() != lastScene_) {
        lastScene_ = world_->sceneName();
        prefs_->flush();
        if (picture_) picture_->forgetScene();
        meshStale_ = true;
    }
}

// ---- helpers ---------------------------------------------------------------------------------------

void Rig::forgetScene() {
    // A held finger belongs to the old scene's widgets, and the walking mesh to its floors.
    stickDown_ = lookDown_ = false;
    // Only the rig's own records are dropped, and no finger is lifted in the game. Afterwards
    // release answers that the object is not pressed, and the same name can be pressed again.
    pressed_.clear();
    fingers_.clear();
    meshStale_ = true;
}

Object& Rig::object(const std::string& path) const {
    Object* o = world_->findAny(path);
    if (!o) throw CommandError(fmt::format("no object: {}", path));
    return *o;
}

// Picks the active camera of greatest depth, leaving out those that draw into a target. On equal
// depth the first one found stays, because the comparison is strict.
Camera& Rig::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : world_->componentsOf<Camera>())
        if (c->isActiveAndEnabled() && !c->target && (!best || c->depth > best->depth)) best = c;
    if (!best) throw CommandError("no camera is looking");
    return *best;
}

Picture& Rig::picture() {
    // The drawing context is opened at the first picture, so scripts that draw nothing run on
    // machines that cannot. If opening throws, picture_ stays empty and the next request tries
    // again.
    if (!picture_) picture_ = std::make_unique<Picture>();
    return *picture_;
}

// ---- looking ---------------------------------------------------------------------------------------

Json Rig::show(const Args& a) {
    wantArgs(a, 1, 1, "show OBJECT");
    Object& o = object(a[1]);
    Json j;
    j.add("name", o.name()).add("path", o.path()).add("active", o.activeInHierarchy()).add("tag", o.tag());
    j.add("position", o.transform().position()).add("forward", o.transform().forward());
    std::vector<std::string> playing;
    // Clips are gathered from the children's animations too, because an object's moving parts may
    // carry their own.
    for (Animation* anim : o.getAllInChildren<Animation>())
        if (anim->isActiveAndEnabled())
            for (std::string& clip : anim->playing()) playing.push_back(std::move(clip));
    j.add("playing", playing);
    // From here on a key appears only if the object has that component. A missing "fill" means no
    // image, whereas a null "sprite" means an image with nothing in it.
    if (auto* image = o.get<Image>()) {
        j.add("fill", image->fillAmount()).add("alpha", image->displayedAlpha());
        if (Sprite* s = image->sprite.get())
            j.add("sprite", s->name);
        else
            j.addNull("sprite");
    }
    if (auto* text = o.get<Text>()) j.add("text", text->text);
    if (auto* toggle = o.get<Toggle>()) j.add("on", toggle->isOn());
    return j;
}

Json Rig::tagged(const Args& a) {
    wantArgs(a, 1, 1, "tagged TAG");
    std::vector<std::string> paths;
    for (Object* o : world_->findAllWithTag(a[1])) paths.push_back(o->path());
    return Json().add("objects", paths);
}

Json Rig::state(const Args& a) {
    wantArgs(a, 0, 0, "state");
    return Json()
        .add("scene", world_->sceneName())
        .add("time", world_->clock().time())
        .add("timeScale", world_->clock().timeScale());
}

Json Rig::events(const Args& a) {
    wantArgs(a, 0, 0, "events");
    EventLog& e = world_->events();
    Json j;
    j.add("log", e.log).add("sounds", e.sounds).add("clips", e.clips);
    // Reading empties the log, so each call answers only with what happened since the one before.
    e.clear();
    return j;
}

Json Rig::shot(const Args& a) {
    wantArgs(a, 1, 1, "shot FILE");
    Picture& p = picture();
    // No frame is run, so the picture shows the world as the last step left it.
    p.draw(*world_, options_.size);
    savePng(a[1], p.pixels(options_.size), options_.size);
    return Json().add("file", a[1]);
}

Json Rig::view(const Args& a) {
    wantArgs(a, 6, 6, "view X Y Z YAW PITCH FILE");
    const vec3 at{parseFloat(a[1], "X"), parseFloat(a[2], "Y"), parseFloat(a[3], "Z")};
    // The command takes yaw before pitch, but the angles go in as pitch, yaw, roll: YAW 90 and
    // PITCH 10 become (10, 90, 0).
    const quat turn = eulerToQuat({parseFloat(a[5], "PITCH"), parseFloat(a[4], "YAW"), 0});
    Picture& p = picture();
    p.drawFrom(*world_, options_.size, at, turn, 60);
    savePng(a[6], p.pixels(options_.size), options_.size);
    return Json().add("file", a[6]);
}

// ---- setting up ------------------------------------------------------------------------------------

Json Rig::pref(const Args& a) {
    wantArgs(a, 1, 2, "pref KEY [VALUE]");
    const std::string& key = a[1];
    Preferences& p = *prefs_;
    if (a.size() == 3) {
        const std::string& v = a[2];
        int whole = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), whole);
        const bool isWhole = !v.empty() && ec == std::errc{} && end == v.data() + v.size();
        // "5" is stored as an integer under an ordinary key, but as 5.0 under one of the two float
        // keys.
        if (isWhole && !isRealPreference(key))
            p.setInt(key, whole);
        else
            p.setFloat(key, parseFloat(v, "pref"));
        // The rig is often stopped by a pipe closing: keep the file up to date at once.
        p.flush();
    }
    Json j;
    if (isRealPreference(key))
        j.add("value", p.getFloat(key));
    else
        j.add("value", p.getInt(key));
    // Tells a key that was never set from one whose stored value happens to equal the default.
    if (!p.has(key)) j.add("absent", true);
    // Still dirty here means that changes have not reached the file.
    if (p.dirty()) j.add("saved", false);
    return j;
}

Json Rig::load(const Args& a) {
    wantArgs(a, 1, 1, "load Menu|Scene");
    // Checked first, so a misspelt scene name leaves the held fingers and the current scene as
    // they were.
    if (!world_->hasScene(a[1])) throw CommandError(fmt::format("no scene: {}", a[1]));
    forgetScene();
    world_->loadScene(a[1]);
    step(1);
    return Json().add("scene", world_->sceneName());
}

Json Rig::put(const Args& a) {
    // The count includes the command's name: three words copy another object's position, five give
    // coordinates.
    if (a.size() != 3 && a.size() != 5) throw CommandError("usage: put OBJECT X Y Z, or put OBJECT OTHER");
    Object& o = object(a[1]);
    const vec3 to = a.size() == 5 ? vec3{parseFloat(a[2], "X"), parseFloat(a[3], "Y"), parseFloat(a[4], "Z")}
                                  : object(a[2]).transform().position();
    o.transform().setPosition(to);
    meshStale_ = true;  // it may have been a wall
    return Json().add("position", o.transform().position());
}

Json Rig::hide(const Args& a) {
    wantArgs(a, 1, 1, "hide OBJECT");
    object(a[1]).setActive(false);
    // The hidden thing may have been solid, which would open a way the old meshes do not have.
    meshStale_ = true;
    return {};
}

}  // namespace nl::rig
