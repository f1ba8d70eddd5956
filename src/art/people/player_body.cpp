// The player: slight, young, unshaven for a day or two, his hair grown past his collar. A long
// nightshirt of washed-out flannel over striped pyjama trousers, a cord tied round the waist, and
// nothing on his feet.

#include "art/people/player_body.h"

#include <map>
#include <memory>
#include <vector>

#include "art/paint.h"
#include "platform/render/render.h"

namespace nl::art::people {

const Look& player() {
    static const Look look{
        .name = "Player",
        .height = 2.35f,
        .build = 0.92f,
        .belly = 0,
        .limbs = 0.92f,
        .neck = 1.0f,
        .stoop = 3,
        .headSize = 1.0f,
        .skin = rgb(0xc8a890),
        .hairColour = rgb(0x4a3424),
        .shirt = rgb(0xc4beb0),
        .trousers = rgb(0x6c7486),  // pyjama blue, washed grey
        .over = rgb(0xbcb6a4),      // the nightshirt's flannel
        .boots = rgb(0xc0a08a),     // bare feet
        .leather = rgb(0x8c8070),   // the cord at his waist
        .hair = Hair::Lank,
        .overGarment = Over::Nightshirt,
        .sleevesRolled = false,
        .stubble = 0.2f,
        .face = {.eyes = 1.05f,
                 .apart = 1.0f,
                 .sunk = 0.9f,
                 .brows = 0.9f,
                 .scowl = -4,  // the brows lift: he is afraid
                 .nose = 0.95f,
                 .noseWidth = 0.9f,
                 .mouth = 0.95f,
                 .jaw = 0.92f,
                 .cheeks = 0,
                 .chin = 1.0f,
                 .ears = 0.95f},
        .reach = {},
        .walk = {.stride = 1.9f, .cycle = 0.62f},
        .run = {.stride = 3.4f, .cycle = 0.55f},
    };
    return look;
}

float eyeHeight(const Look& look) {
    const Skeleton sk = skeleton(look);
    float y = 0;
    for (Bone b = Bone::Head;; b = parentOf(b)) {
        y += sk.offset[static_cast<std::size_t>(static_cast<int>(b))].y;
        if (b == Bone::Hips) break;
    }
    return y + 0.06f * look.height * look.headSize;
}

namespace {

/// Turns of the arms, Euler degrees from hanging: negative pitch swings an arm forward, positive
/// roll takes it outwards (mirrored for the left), negative pitch bends an elbow.
struct Arms {
    vec3 upper{0}, lower{0}, hand{0};
    /// The left side differs from the mirrored right by this much, for a grip that is not a salute.
    vec3 leftExtra{0};
};

Arms operator+(Arms a, const Arms& b) {
    a.upper += b.upper, a.lower += b.lower, a.hand += b.hand, a.leftExtra += b.leftExtra;
    return a;
}

struct ArmKey {
    float time;
    Arms arms;
};

vec3 mirrored(vec3 e) {
    return {e.x, -e.y, -e.z};
}

Clip& armsClip(const std::string& name, float length, const std::vector<ArmKey>& keys) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto it = all.find(name);
    if (it != all.end()) return *it->second;
    auto c = std::make_unique<Clip>(name, length, Clip::Wrap::ClampForever);
    std::vector<std::pair<float, vec3>> track[6];
    for (const ArmKey& k : keys) {
        track[0].push_back({k.time, k.arms.upper});
        track[1].push_back({k.time, k.arms.lower});
        track[2].push_back({k.time, k.arms.hand});
        track[3].push_back({k.time, mirrored(k.arms.upper) + k.arms.leftExtra});
        track[4].push_back({k.time, mirrored(k.arms.lower)});
        track[5].push_back({k.time, mirrored(k.arms.hand)});
    }
    const Bone bones[6] = {Bone::UpperArmR, Bone::LowerArmR, Bone::HandR,
                           Bone::UpperArmL, Bone::LowerArmL, Bone::HandL};
    for (int i = 0; i < 6; ++i) c->euler(bonePath(bones[i]), std::move(track[i]));
    return *all.emplace(name, std::move(c)).first->second;
}

constexpr float kBobsGrip = 3.5f, kBucksShock = 3.6f;

// Up at the hands round his throat, clawing at the thick wrists, jerked with every shake.
std::vector<ArmKey> againstBob() {
    const Arms hanging{};
    const Arms clutch{{-60, 0, -8}, {-58, 10, 0}, {-25, 0, -10}, {4, 0, 0}};
    std::vector<ArmKey> keys{{0, hanging}, {0.32f, clutch + Arms{{-8, 0, 0}, {-20, 0, 0}}}, {0.5f, clutch}};
    float t = 0.7f;
    for (int i = 0; i < 9; ++i, t += 0.25f) {
        // Bob shakes him one way and the other; the arms lag and pull.
        const float way = i % 2 ? 1.0f : -1.0f;
        const float hard = i >= 3 && i <= 7 ? 1.0f : 0.4f;
        keys.push_back({t, clutch + Arms{{6 * hard, 4 * way, 5 * way},
                                         {-8 * hard, 0, 0},
                                         {10 * way, 0, 0},
                                         {-6 * way * hard, 0, 0}}});
    }
    // Lifted for the throw: the arms let go and fly out.
    keys.push_back({3.2f, clutch + Arms{{-20, 0, 10}, {30, 0, 0}, {0, 0, 0}}});
    keys.push_back({kBobsGrip, Arms{{-40, 0, 40}, {-10, 0, 0}, {0, 0, 0}}});
    return keys;
}

// Up to keep the baton off; a flinch as it touches; then the current locks them rigid and shaking.
std::vector<ArmKey> againstBuck() {
    const Arms hanging{};
    const Arms ward{{-50, 0, -4}, {-62, 0, 0}, {40, 0, 0}, {-6, 0, 0}};
    const Arms flinch{{-30, 0, -24}, {-90, 0, 0}, {20, 0, 0}, {6, 0, 0}};
    const Arms rigid{{-40, 0, 12}, {-25, 0, 0}, {55, 0, 10}, {-4, 0, 0}};
    std::vector<ArmKey> keys{
        {0, hanging}, {0.45f, ward}, {0.9f, ward + Arms{{-6, 0, 0}, {-4, 0, 0}}}, {1.05f, flinch}};
    // Pushing at his arm while the baton is held to him.
    for (int i = 0; i < 6; ++i) {
        const float way = i % 2 ? 1.0f : -1.0f;
        keys.push_back(
            {1.25f + 0.2f * static_cast<float>(i), flinch + Arms{{-10, 0, 4 * way}, {6 * way, 0, 0}}});
    }
    // The current reaches him at two and a half seconds.
    keys.push_back({2.5f, rigid});
    for (int i = 0; i < 21; ++i) {
        const float way = i % 2 ? 1.0f : -1.0f;
        keys.push_back({2.55f + 0.05f * static_cast<float>(i),
                        rigid + Arms{{3 * way, 0, 2 * way}, {-4 * way, 0, 0}, {6 * way, 0, -4 * way}}});
    }
    keys.push_back({kBucksShock, rigid});
    return keys;
}

}  // namespace

Clip& heldArms(const std::string& name, Blow by) {
    return by == Blow::Throttle ? armsClip(name, kBobsGrip, againstBob())
                                : armsClip(name, kBucksShock, againstBuck());
}

float heldArmsLength(Blow by) {
    return by == Blow::Throttle ? kBobsGrip : kBucksShock;
}

void givingWay(const Figure& figure) {
    auto turn = [&](Bone b, vec3 e) { figure.bone(b).transform().setLocalRotation(eulerToQuat(e)); };
    // The trunk folds forward over knees that buckle; the head drops; the arms hang forward, loose.
    turn(Bone::Spine, {22, 0, 4});
    turn(Bone::Chest, {12, 0, 0});
    turn(Bone::Neck, {25, 0, 0});
    for (Bone thigh : {Bone::ThighL, Bone::ThighR}) turn(thigh, {-34, 0, 0});
    for (Bone shin : {Bone::ShinL, Bone::ShinR}) turn(shin, {58, 0, 0});
    for (Bone foot : {Bone::FootL, Bone::FootR}) turn(foot, {-20, 0, 0});
    turn(Bone::UpperArmR, {-20, 0, 12});
    turn(Bone::UpperArmL, {-14, 0, -10});
    turn(Bone::LowerArmR, {-30, 0, 0});
    turn(Bone::LowerArmL, {-24, 0, 0});
}

void withoutHead(const Figure& figure) {
    // The head hangs from the neck, and nothing else does.
    for (MeshRenderer* r : figure.bone(Bone::Neck).getAllInChildren<MeshRenderer>(true)) r->visible = false;
}

}  // namespace nl::art::people
