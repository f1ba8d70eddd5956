#pragma once
// The game without a person: the real scenes on the real platform layer, a simulated clock, no window.
// A script of one command a line drives it and every command answers with one line of JSON. The
// tests use the same class as a C++ driver.

#include <array>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"
#include "rig/json.h"
#include "rig/options.h"

namespace nl {
class Preferences;
class Camera;
class Navigation;
class Widget;
}  // namespace nl

namespace nl::rig {

class Picture;

/// A command that could not be done; its message becomes the answer's "error".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something across a way, and the box it fills.
struct Barrier {
    const Object* thing;
    vec3 lo, hi;
};

class Rig {
public:
    using SceneRegistry = std::function<void(World&)>;

    Rig(Options options, SceneRegistry registerScenes);
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    /// Runs one line of a script. Answers with one line of JSON, or nothing for a blank or comment line.
    std::string run(std::string_view line);
    /// Runs every line and writes each answer, flushed, on its own line. The exit status: 1 if any
    /// command failed, else 0.
    int runScript(std::istream& in, std::ostream& out);
    bool anyFailed() const { return anyFailed_; }

    /// Problems met reading the preferences file, for standard error.
    std::vector<std::string> preferenceWarnings() const;

    World& world() { return *world_; }
    const Options& options() const { return options_; }
    float frameTime() const { return 1.0f / static_cast<float>(options_.fps); }
    /// Runs whole frames of the simulated clock.
    void step(int frames = 1);
    void stepSeconds(float seconds);

    /// Waits as a person waits at the start of a night, until the game hands the player his body and
    /// shows the controls; at most `kControlsPatience` seconds. Nothing to wait for in a scene
    /// without a player, or once he has them.
    void waitForControls();
    static constexpr float kControlsPatience = 15;
    /// Puts the player, with his body, where the bench's route begins: the front hall by the foot of
    /// the stairs, facing them.
    void standInHall();
    static constexpr vec3 kHallStart{2, 0.8f, -17};
    static constexpr float kHallStartYaw = 75;

    /// What a patrol saw of each of the cast.
    struct PatrolReport {
        struct One {
            std::string name;
            std::vector<int> storeys;  // 0 the ground floor, -1 the cellar
            int arrivals = 0;          // at waypoints
            float longestStall = 0;    // seconds getting no nearer while nothing held him
            vec3 stalledAt{0}, stalledTowards{0};
            std::string stallState;  // what held him, as the brain and his agent had it
            int jams = 0;
            int offFloorFrames = 0;
            vec3 offFloorAt{0};
            int shutDoorFrames = 0;
            std::string shutDoor;
            bool nonFinite = false;
        };
        std::vector<One> cast;
        bool caught = false;
        int playerMoves = 0;
    };
    /// Wakes the cast of the loaded house and watches them for this long. In a chase each one hunts
    /// the player, who is put far from them all whenever one comes near.
    PatrolReport patrolRun(float seconds, bool chase);

private:
    using Args = std::vector<std::string>;
    using Handler = Json (Rig::*)(const Args&);
    static const std::map<std::string, Handler, std::less<>>& commands();

    // Looking.
    Json show(const Args&);
    Json tagged(const Args&);
    Json state(const Args&);
    Json events(const Args&);
    Json shot(const Args&);
    Json view(const Args&);
    Json listen(const Args&);
    Json figure(const Args&);
    // Setting up.
    Json pref(const Args&);
    Json load(const Args&);
    Json put(const Args&);
    Json hide(const Args&);
    // Playing.
    Json wait(const Args&);
    Json finger(const Args&);
    Json tap(const Args&);
    Json press(const Args&);
    Json release(const Args&);
    Json key(const Args&);
    Json stick(const Args&);
    Json face(const Args&);
    Json walk(const Args&);
    Json use(const Args&);
    Json give(const Args&);
    // Whole runs.
    Json audit(const Args&);
    Json bench(const Args&);
    Json tour(const Args&);
    Json patrol(const Args&);
    Json solve(const Args&);
    /// One run of `solve`, in solve.cpp.
    struct Solving;

    // Helpers the commands share.
    Object& object(const std::string& path) const;
    Camera& mainCamera() const;
    /// The widget on this object, checked that a finger at its centre would land on it.
    Widget& touchable(const std::string& path) const;
    Picture& picture();
    void fingerDown(int id, vec2 p);
    void fingerMove(int id, vec2 p);
    void fingerUp(int id, vec2 p);
    /// Holds the joystick leaning (x, y); (0, 0) lets go.
    void holdStick(vec2 lean);
    /// Drags the look field for one frame by this many pixels.
    void dragLook(vec2 pixels);
    void liftLook();
    /// Turns the view until the point is in its middle; false if it would not come.
    bool turnTowards(vec3 point, float tolerance, int maxFrames);
    void afterFrame();
    /// Walks the player through these points with the stick, turning the view with the look field
    /// as it goes. `frame` runs each walking frame (the bench times it). Throws if a point is not reached.
    void walkRoute(const std::vector<vec3>& route, const std::function<void()>& frame);
    std::vector<vec3> benchRoute() const;
    Object& player() const;

    // Walking as a person would, in walking.cpp.
    /// Where the player's feet are.
    vec3 feet() const;
    /// The label of the room that holds the point.
    std::string roomAt(vec3 p) const;
    /// Meshes cut for the player's body (the enemies' is cut for theirs), made at the first walk in a
    /// scene: one that keeps well off walls and edges, one that fits through all he can.
    enum class Fit { Roomy, Tight };
    Navigation& walkingMesh(Fit fit);
    /// The house's solid parts have changed since the meshes were made: something static was added,
    /// taken away or moved.
    bool houseChanged() const;
    /// Too low overhead at this point for the standing player.
    bool lowCeiling(vec3 feetAt, float headroom) const;
    bool crouched() const;
    /// The stick is on the screen to be held.
    bool controlsShown() const;
    /// Whether the walk goes crouched at this point, or somewhere on the path a body's length ahead.
    bool stoopAt(vec3 feetAt) const;
    bool stoopAhead(const std::vector<vec3>& points, std::size_t next) const;
    Object* handButton() const;
    /// Taps the hand button; false if it is not offered.
    bool tapHand();
    /// Taps the crouch button if the stance is not the one wanted.
    void crouchTo(bool down);
    /// One frame of leaning the stick (at most `most`), and turning the view, towards the point.
    void steerTowards(vec3 point, float most);
    /// A door within this distance on the way to the point.
    Object* doorAhead(vec3 towards, float within) const;
    /// A door, locker or cupboard front that stands shut and opens to the hand.
    bool shutByHand(const Object& part) const;
    /// Shut things that a tap of the hand does not open: locked doors, grates shut by their levers,
    /// the electric door while the power holds it, the turning bookcase and the cage's gate. A walker
    /// plans round them as round walls.
    std::vector<Barrier> barriers() const;
    /// Room doors standing open, whose leaves are in the way as any wall is.
    std::vector<Barrier> openLeaves() const;
    /// Cuts these into both walking meshes, and the open leaves too unless they are to be shut on
    /// the way.
    void planAround(const std::vector<Barrier>& barriers, bool roundLeaves = true);
    /// Waits while the thing the hand just worked is moving, at most `most` seconds.
    void waitWhileMoving(const Object& thing, float most);
    /// A room door standing open that the hand shuts, when its leaf is in the way.
    bool openByHand(const Object& part) const;
    /// Faces the door and taps the hand button, which opens it or shuts it; false if the hand was
    /// not offered.
    bool workDoor(Object& door);
    void followLeg(const std::vector<vec3>& points, bool climb, const std::function<bool()>& arrived);
    /// Nothing stands between the eye and that point of the target.
    bool seen(const Object& target, vec3 eye, vec3 point) const;
    struct Goal;
    /// Points of the thing the eye sees, the best to face first.
    std::vector<vec3> aimsAt(const Goal& goal, vec3 eye) const;
    /// The view's middle meets the thing.
    bool looksAt(const Object& target) const;
    /// Places on the walking mesh by the object, the best first.
    std::vector<vec3> placesNear(const Goal& goal);
    /// Walks to within reach of the object, or into it if it is a zone. Throws, saying where it stuck.
    void walkTo(const Object& target, const std::string& name);
    /// `use` on this very object, when its name is not its own.
    Json useThing(const Object& target, const std::string& name);
    /// A new scene: the walking mesh is made again for it.
    void forgetScene();

    Options options_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Picture> picture_;
    double simulatedSeconds_ = 0;
    std::string lastScene_;
    bool anyFailed_ = false;
    bool loopbackOpen_ = false;

    // Fingers the rig holds down on the game's behalf.
    static constexpr int kStickFinger = 901, kLookFinger = 902, kTapFinger = 903, kPressFinger = 910;
    bool stickDown_ = false;
    bool lookDown_ = false;
    vec2 lookAt_{0};
    std::map<std::string, std::pair<int, vec2>> pressed_;
    std::map<int, vec2> fingers_;
    /// How far the view turns for a pixel of drag, learnt while facing (degrees a pixel, per axis).
    vec2 lookGain_{0};
    std::array<std::unique_ptr<Navigation>, 2> walkMeshes_;
    bool meshStale_ = true;
    std::size_t meshHouse_ = 0;  // what the house's solid parts were when the meshes were made
};

/// The whole program: options, script, answers. Exit status 0, 1 if a command failed, 2 if the
/// command line was wrong.
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, const Rig::SceneRegistry& registerScenes);

}  // namespace nl::rig
