#include "art/people/clips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace nl::art::people {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

int at(Bone b) {
    return static_cast<int>(b);
}

// Turns are Euler degrees (pitch, yaw, roll) from the rest pose. For a bone that rises (the trunk),
// positive pitch leans it forward; for one that hangs (arms, legs), positive pitch swings it back,
// so a leg stepping forward or an elbow bending has negative pitch and a knee bending positive.
// Positive roll moves a hanging limb towards +x: outwards on the right, inwards on the left.
struct Pose {
    std::array<vec3, kBones> turn{};
    vec3 hips{0};  // the Hips joint's shift from where it stands

    vec3& operator[](Bone b) { return turn[static_cast<std::size_t>(at(b))]; }
    vec3 operator[](Bone b) const { return turn[static_cast<std::size_t>(at(b))]; }
    Pose& add(Bone b, float pitch, float yaw = 0, float roll = 0) {
        (*this)[b] += vec3(pitch, yaw, roll);
        return *this;
    }
    /// Both arms or both legs, the roll mirrored so that positive is outwards on each side.
    Pose& both(Bone left, Bone right, float pitch, float yaw = 0, float roll = 0) {
        add(left, pitch, -yaw, -roll);
        return add(right, pitch, yaw, roll);
    }
};

Pose operator+(Pose a, const Pose& b) {
    for (int i = 0; i < kBones; ++i)
        a.turn[static_cast<std::size_t>(i)] += b.turn[static_cast<std::size_t>(i)];
    a.hips += b.hips;
    return a;
}

struct Key {
    float time;
    Pose pose;
};

enum MarkKind { StepMark, SoundMark, HitMark, StunMark, EndMark };

struct Timeline {
    float length = 1;
    bool loop = false;
    std::vector<Key> keys;
    std::vector<std::pair<float, MarkKind>> marks;
    void key(float t, const Pose& p) { keys.push_back({t, p}); }
};

// How a person carries himself whatever he does: the stoop, the arms hanging clear of the belly.
Pose bearing(const Look& look) {
    Pose p;
    const float s = look.stoop;
    p.add(Bone::Spine, 0.4f * s).add(Bone::Chest, 0.35f * s).add(Bone::Neck, -0.62f * s);
    const float clear = 7 + 14 * look.belly + 6 * (look.build - 1);
    p.both(Bone::UpperArmL, Bone::UpperArmR, -0.6f * s, 0, clear);
    p.both(Bone::LowerArmL, Bone::LowerArmR, -10, 0, -0.4f * clear);
    p.both(Bone::HandL, Bone::HandR, 0, 0, -0.3f * clear);
    return p;
}

// Knees just unlocked, as a man stands who has stood all day.
Pose standingLegs() {
    Pose p;
    p.both(Bone::ThighL, Bone::ThighR, -4, 0, 1)
        .both(Bone::ShinL, Bone::ShinR, 8)
        .both(Bone::FootL, Bone::FootR, -4, 0, -1);
    return p;
}

// Down on both knees, shins flat behind, sitting back on the heels a little.
Pose kneeling(const Look& look) {
    const Skeleton sk = skeleton(look);
    Pose p;
    p.both(Bone::ThighL, Bone::ThighR, -15, 0, 3)
        .both(Bone::ShinL, Bone::ShinR, 100)
        .both(Bone::FootL, Bone::FootR, 40);
    const float knee = 0.035f * look.height;
    p.hips.y = knee + sk.thigh * std::cos(glm::radians(15.0f)) + 0.02f * look.height - sk.hipHeight;
    p.hips.z = -0.02f * look.height;
    return p;
}

// ---- walking and running: each foot placed on the ground and lifted over it ----

struct Gait {
    float stance;  // share of the cycle each foot is on the ground
    float lift;    // of the ankle at mid-swing, in heights
    float kick;    // how far the heel comes up behind early in the swing, in heights
    float drop;    // the hips lower than standing, in heights
    float bob;     // up and down twice a cycle, in heights
    float lean;    // degrees forward
    float arms;    // degrees of swing either way
    float elbow;   // degrees bent, and more as the arm comes forward
    float elbowSwing;
    float twist;  // degrees the hips turn with the stepping leg
};

constexpr Gait kWalk{0.6f, 0.05f, 0.02f, 0.03f, 0.011f, 3, 17, 12, 14, 5};
constexpr Gait kRun{0.36f, 0.09f, 0.1f, 0.045f, 0.018f, 13, 38, 78, 12, 8};

// Angles that put the ankle at (z, y) from the hip, the knee bending forward. Degrees swung forward
// from hanging straight down, for the thigh, and bent back at the knee.
std::pair<float, float> reach(float thigh, float shin, float z, float y) {
    const float d = glm::clamp(std::sqrt(z * z + y * y), 0.25f * (thigh + shin), 0.9995f * (thigh + shin));
    const float toward = std::atan2(z, -y);
    const float hip =
        std::acos(glm::clamp((thigh * thigh + d * d - shin * shin) / (2 * thigh * d), -1.0f, 1.0f));
    const float knee =
        kPi - std::acos(glm::clamp((thigh * thigh + shin * shin - d * d) / (2 * thigh * shin), -1.0f, 1.0f));
    return {glm::degrees(toward + hip), glm::degrees(knee)};
}

Timeline gait(const Look& look, const Stride& stride, const Gait& g) {
    const Skeleton sk = skeleton(look);
    const float H = look.height;
    const float travel = stride.stride * g.stance;  // how far the body passes over a planted foot
    Timeline tl;
    tl.length = stride.cycle;
    tl.loop = true;
    const int n = 16;
    const Pose base = bearing(look);
    for (int k = 0; k <= n; ++k) {
        const float phase = static_cast<float>(k % n) / n;
        Pose p = base;
        const float low = phase - g.stance * 0.5f;
        p.hips.y = -g.drop * H - g.bob * H * (1 - std::cos(4 * kPi * low)) * 0.5f;
        float forward[2];
        for (int leg = 0; leg < 2; ++leg) {
            const float lp = std::fmod(phase + (leg == 0 ? 0.0f : 0.5f), 1.0f);
            float z, lift = 0, toe = 0;
            if (lp < g.stance) {
                const float s = lp / g.stance;
                z = travel * (0.5f - s);
                // The heel leaves the ground before the toe does.
                const float off = glm::clamp((s - 0.7f) / 0.3f, 0.0f, 1.0f);
                lift = off * 0.03f * H;
                toe = off * 28 - glm::clamp(1 - s / 0.15f, 0.0f, 1.0f) * 12;
            } else {
                const float s = (lp - g.stance) / (1 - g.stance);
                z = -travel * 0.5f + travel * glm::smoothstep(0.0f, 1.0f, s) -
                    g.kick * H * std::sin(kPi * s) * (1 - s);
                lift = std::sin(kPi * s) * g.lift * H + g.kick * H * std::sin(kPi * std::min(1.0f, s * 1.6f));
                toe = 22 * (1 - s) - 14 * s;
            }
            forward[leg] = z / (travel * 0.5f);
            const float hipY = sk.hipHeight + p.hips.y - 0.02f * H;
            const auto [swing, knee] = reach(sk.thigh, sk.shin, z, sk.ankle + lift - hipY);
            const Bone thigh = leg == 0 ? Bone::ThighL : Bone::ThighR;
            const Bone shin = leg == 0 ? Bone::ShinL : Bone::ShinR;
            const Bone foot = leg == 0 ? Bone::FootL : Bone::FootR;
            p[thigh] = vec3(-swing, 0, 0);
            p[shin] = vec3(knee, 0, 0);
            p[foot] = vec3(toe + swing - knee, 0, 0);
        }
        // The hips turn with the leg that swings, the chest against them; the arms go with the
        // opposite leg.
        const float turn = g.twist * (forward[0] - forward[1]) * 0.5f;
        p.add(Bone::Hips, 0, turn, 0)
            .add(Bone::Spine, g.lean * 0.5f, -turn * 0.5f)
            .add(Bone::Chest, g.lean * 0.5f, -turn * 1.1f);
        p.add(Bone::Neck, -g.lean * 0.8f, turn * 0.4f);
        for (int arm = 0; arm < 2; ++arm) {
            const float with = forward[1 - arm];  // the left arm goes with the right leg
            const Bone upper = arm == 0 ? Bone::UpperArmL : Bone::UpperArmR;
            const Bone lower = arm == 0 ? Bone::LowerArmL : Bone::LowerArmR;
            p.add(upper, -g.arms * with - g.lean * 0.3f);
            p.add(lower, -g.elbow - g.elbowSwing * std::max(0.0f, with));
        }
        tl.key(phase * stride.cycle, p);
        if (k == n) tl.keys.back().time = stride.cycle;
    }
    // Each heel comes down at the start of its stance.
    tl.marks = {{0.02f * stride.cycle, StepMark}, {0.52f * stride.cycle, StepMark}};
    return tl;
}

// ---- the rest, key by key ----

Timeline idle(const Look& look) {
    Timeline tl;
    tl.length = 3.6f;
    tl.loop = true;
    const Pose base = bearing(look) + standingLegs();
    const float H = look.height;
    for (int i = 0; i <= 4; ++i) {
        Pose p = base;
        const float breath = (i % 2 == 1) ? 1.0f : 0.0f;  // breathing in at 0.9 s and 2.7 s
        const float sway = i == 1 ? 1.0f : i == 3 ? -1.0f : 0.0f;
        p.add(Bone::Chest, -1.5f * breath)
            .add(Bone::Spine, -0.5f * breath)
            .add(Bone::Neck, 1.2f * breath, 2 * sway);
        p.both(Bone::UpperArmL, Bone::UpperArmR, 0, 0, 1.5f * breath);
        p.hips += vec3(0.006f * H * sway, 0.002f * H * breath, 0);
        p.add(Bone::Hips, 0, 0, -1.2f * sway).add(Bone::Spine, 0, 0, 1.2f * sway);
        p.add(Bone::ThighL, 0, 0, 1.2f * sway).add(Bone::ThighR, 0, 0, 1.2f * sway);
        tl.key(0.9f * static_cast<float>(i), p);
    }
    return tl;
}

Timeline look(const Look& who) {
    Timeline tl;
    tl.length = 4.8f;
    tl.loop = true;
    Pose base = bearing(who) + standingLegs();
    // Crouched a little, hands off the sides: ready to grab what he finds.
    base.both(Bone::ThighL, Bone::ThighR, -8)
        .both(Bone::ShinL, Bone::ShinR, 16)
        .both(Bone::FootL, Bone::FootR, -8);
    base.hips.y -= 0.012f * who.height;
    base.add(Bone::Spine, 6).add(Bone::Neck, -5);
    base.both(Bone::UpperArmL, Bone::UpperArmR, -14, 0, 6).both(Bone::LowerArmL, Bone::LowerArmR, -22);
    auto peer = [&](float way) {
        Pose p = base;
        p.add(Bone::Spine, 0, 10 * way).add(Bone::Chest, 0, 18 * way).add(Bone::Neck, 0, 30 * way);
        p.add(Bone::Hips, 0, 6 * way);
        return p;
    };
    tl.key(0, base);
    tl.key(0.9f, peer(-1));
    tl.key(2.0f, peer(-1.1f));
    tl.key(2.9f, peer(1));
    tl.key(4.0f, peer(1.1f));
    tl.key(4.8f, base);
    return tl;
}

Timeline bobCatch(const Look& look) {
    // Both hands at the player's throat, shaking him, lifting him; then thrown down at 3.5 s.
    Timeline tl;
    tl.length = 4.2f;
    const float H = look.height;
    const Pose stand = bearing(look) + standingLegs();
    Pose reachOut = stand;
    reachOut.add(Bone::Spine, 8).add(Bone::Chest, 8).add(Bone::Neck, -14);
    reachOut.both(Bone::UpperArmL, Bone::UpperArmR, -70 + 0.6f * look.stoop, 0, -18)
        .both(Bone::LowerArmL, Bone::LowerArmR, -25);
    reachOut.both(Bone::ThighL, Bone::ThighR, -10).both(Bone::ShinL, Bone::ShinR, 14);
    reachOut.add(Bone::ThighL, -18).add(Bone::ShinL, 10).add(Bone::FootL, 8);
    reachOut.hips += vec3(0, -0.02f, 0.05f) * H;
    Pose grip = reachOut;
    grip.both(Bone::UpperArmL, Bone::UpperArmR, -8, 0, -4).both(Bone::LowerArmL, Bone::LowerArmR, -22);
    grip.both(Bone::HandL, Bone::HandR, 0, 0, -20);
    auto shake = [&](float way, float lift) {
        Pose p = grip;
        p.add(Bone::Chest, -4 * lift, 6 * way, 5 * way).add(Bone::Spine, -6 * lift, 0, 3 * way);
        p.both(Bone::UpperArmL, Bone::UpperArmR, -14 * lift)
            .both(Bone::LowerArmL, Bone::LowerArmR, 10 * lift);
        p.add(Bone::Neck, 10 * lift);
        p.hips.y -= 0.01f * H * lift;
        return p;
    };
    // Before the throw he rears back with his hands still at the throat, lifting, his weight on
    // his heels; then drives forward and down through both arms, elbows straightening into the
    // grip, the front knee taking it; and stays there, his weight on the player, before he lets go.
    Pose rear = grip;
    rear.add(Bone::Spine, -14).add(Bone::Chest, -8).add(Bone::Neck, 16);
    rear.both(Bone::UpperArmL, Bone::UpperArmR, 14).both(Bone::LowerArmL, Bone::LowerArmR, 6);
    rear.both(Bone::ThighL, Bone::ThighR, -6).both(Bone::ShinL, Bone::ShinR, 10);
    rear.hips += vec3(0, -0.015f, -0.03f) * H;
    Pose slam = grip;
    slam.add(Bone::Spine, 16).add(Bone::Chest, 10).add(Bone::Neck, -22);
    slam.both(Bone::UpperArmL, Bone::UpperArmR, -40, 0, -4).both(Bone::LowerArmL, Bone::LowerArmR, 14);
    slam.both(Bone::HandL, Bone::HandR, -10);
    slam.add(Bone::ThighL, -14).add(Bone::ShinL, 24).add(Bone::FootL, -8);
    slam.add(Bone::ThighR, 8).add(Bone::ShinR, 12).add(Bone::FootR, -12);
    slam.hips += vec3(0, -0.045f, 0.06f) * H;
    Pose bearDown = slam;
    bearDown.add(Bone::Spine, 4).add(Bone::Chest, 3).add(Bone::Neck, -4);
    bearDown.both(Bone::UpperArmL, Bone::UpperArmR, -2).both(Bone::LowerArmL, Bone::LowerArmR, 4);
    bearDown.hips += vec3(0, -0.012f, 0.01f) * H;
    tl.key(0, stand);
    tl.key(0.3f, reachOut);
    tl.key(0.45f, grip);
    float t = 0.7f;
    for (int i = 0; i < 9; ++i, t += 0.25f)
        tl.key(t, shake(i % 2 ? 1.0f : -1.0f, i >= 3 && i <= 7 ? 1.0f : 0.2f));
    tl.key(3.2f, rear);
    tl.key(3.45f, slam);
    tl.key(3.8f, bearDown);
    tl.key(4.2f, stand);
    tl.marks = {{0.45f, SoundMark}, {3.45f, SoundMark}};
    return tl;
}

Timeline buckCatch(const Look& look) {
    // The baton raised, driven into the player at 1 s and held there while the current runs.
    Timeline tl;
    tl.length = 4.4f;
    const float H = look.height;
    const Pose stand = bearing(look) + standingLegs();
    Pose raise = stand;
    raise.add(Bone::UpperArmR, -120, 0, 10).add(Bone::LowerArmR, -70).add(Bone::HandR, 30);
    raise.add(Bone::UpperArmL, -55, 0, -10).add(Bone::LowerArmL, -30);
    raise.add(Bone::Spine, -4).add(Bone::Chest, -6, 12).add(Bone::Neck, 8, -10);
    Pose jab = stand;
    // The wrist bent back so that the baton, gripped like a hammer, points at him.
    jab.add(Bone::UpperArmR, -100, 0, -8).add(Bone::LowerArmR, -8).add(Bone::HandR, 72);
    jab.add(Bone::UpperArmL, -88, 0, -16).add(Bone::LowerArmL, -24);  // a hand on his shoulder
    jab.add(Bone::Spine, 10).add(Bone::Chest, 6, -10).add(Bone::Neck, -14, 8);
    jab.add(Bone::ThighR, -24)
        .add(Bone::ShinR, 16)
        .add(Bone::FootR, 8)
        .add(Bone::ThighL, 6)
        .add(Bone::FootL, -6);
    jab.hips += vec3(0, -0.025f, 0.06f) * H;
    tl.key(0, stand);
    tl.key(0.55f, raise);
    tl.key(1.0f, jab);
    for (int i = 0; i < 12; ++i) {
        // Leaning on it, his arm shaking with the current he sends.
        Pose p = jab;
        const float way = i % 2 ? 1.0f : -1.0f;
        p.add(Bone::UpperArmR, 2.5f * way, 0, 2 * way).add(Bone::Chest, -1.5f * way).add(Bone::Neck, 2 * way);
        tl.key(1.2f + 0.2f * static_cast<float>(i), p);
    }
    tl.key(3.8f, jab);
    tl.key(4.4f, stand);
    tl.marks = {{1.0f, SoundMark}};
    return tl;
}

Timeline coffee(const Look& look) {
    // The mug held at his chest, raised to his mouth, sipped, lowered; again every six seconds.
    Timeline tl;
    tl.length = 6;
    tl.loop = true;
    Pose hold = bearing(look) + standingLegs();
    hold.add(Bone::UpperArmR, -18, 0, -12).add(Bone::LowerArmR, -95, -20).add(Bone::HandR, -10, 0, -20);
    hold.add(Bone::UpperArmL, -8).add(Bone::LowerArmL, -30, 0, 20);
    // Up to his mouth: the elbow out and high, the mug tipped towards him.
    Pose sip = hold;
    sip.add(Bone::UpperArmR, -48, 0, -4).add(Bone::LowerArmR, -40, -10).add(Bone::HandR, 20);
    sip.add(Bone::Neck, -16).add(Bone::Chest, -5);
    Pose breathe = hold;
    breathe.add(Bone::Chest, -1.5f).add(Bone::Neck, 3);
    tl.key(0, hold);
    tl.key(1.2f, sip);
    tl.key(2.3f, sip);
    tl.key(3.2f, hold);
    tl.key(4.6f, breathe);
    tl.key(6, hold);
    return tl;
}

Timeline sitBreak(const Look& look) {
    // Hunched on the seat, forearms on his knees, head hanging; he rocks as he breathes.
    Timeline tl;
    tl.length = 6;
    tl.loop = true;
    const Skeleton sk = skeleton(look);
    const float H = look.height;
    Pose sit = bearing(look);
    sit.both(Bone::ThighL, Bone::ThighR, -86, 0, 8)
        .both(Bone::ShinL, Bone::ShinR, 80)
        .both(Bone::FootL, Bone::FootR, 6, 0, -8);
    sit.hips.y = -sk.thigh + 0.005f * H;
    sit.add(Bone::Hips, -6).add(Bone::Spine, 26).add(Bone::Chest, 14).add(Bone::Neck, -10);
    sit.both(Bone::UpperArmL, Bone::UpperArmR, -40, 0, -6)
        .both(Bone::LowerArmL, Bone::LowerArmR, -60, 0, -10);
    Pose rock = sit;
    rock.add(Bone::Spine, 4).add(Bone::Neck, 8);
    tl.key(0, sit);
    tl.key(2.6f, rock);
    tl.key(3.4f, rock);
    tl.key(6, sit);
    return tl;
}

Timeline shockFall(const Look& look) {
    // The current locks every muscle: arms flung out, back arched, shaking; then the knees go and he
    // folds forward, the way the body will lie.
    Timeline tl;
    tl.length = 3;
    const float H = look.height;
    const Pose stand = bearing(look) + standingLegs();
    Pose rigid = stand;
    rigid.add(Bone::Spine, -10).add(Bone::Chest, -8).add(Bone::Neck, -20);
    rigid.both(Bone::UpperArmL, Bone::UpperArmR, -25, 0, 30).both(Bone::LowerArmL, Bone::LowerArmR, -35);
    rigid.both(Bone::HandL, Bone::HandR, -30);
    rigid.hips.y += 0.005f * H;
    tl.key(0, stand);
    tl.key(0.12f, rigid);
    for (int i = 0; i < 8; ++i) {
        Pose p = rigid;
        const float way = i % 2 ? 1.0f : -1.0f;
        p.add(Bone::Chest, 3 * way, 4 * way).add(Bone::Neck, 0, 0, 8 * way);
        p.both(Bone::UpperArmL, Bone::UpperArmR, 6 * way, 0, 4 * way)
            .both(Bone::LowerArmL, Bone::LowerArmR, -8 * way);
        tl.key(0.24f + 0.16f * static_cast<float>(i), p);
    }
    Pose buckle = bearing(look);
    buckle.both(Bone::ThighL, Bone::ThighR, -50)
        .both(Bone::ShinL, Bone::ShinR, 95)
        .both(Bone::FootL, Bone::FootR, -40);
    buckle.hips.y = -0.16f * H;
    buckle.add(Bone::Spine, 10).add(Bone::Neck, 10);
    buckle.both(Bone::UpperArmL, Bone::UpperArmR, -10, 0, 18).both(Bone::LowerArmL, Bone::LowerArmR, -20);
    Pose knees = bearing(look) + kneeling(look);
    knees.add(Bone::Spine, 14).add(Bone::Chest, 8).add(Bone::Neck, 16);
    knees.both(Bone::UpperArmL, Bone::UpperArmR, 5, 0, 10).both(Bone::LowerArmL, Bone::LowerArmR, -10);
    Pose forward = knees;
    forward.add(Bone::Hips, 18).add(Bone::Spine, 30).add(Bone::Chest, 16).add(Bone::Neck, 18);
    forward.both(Bone::UpperArmL, Bone::UpperArmR, -40, 0, 14).both(Bone::LowerArmL, Bone::LowerArmR, -25);
    forward.hips.z += 0.04f * H;
    tl.key(1.7f, buckle);
    tl.key(2.2f, knees);
    tl.key(2.55f, knees);
    tl.key(3.0f, forward);
    return tl;
}

Timeline dartFall(const Look& look) {
    // A hand goes to the dart in his neck; the drug takes his legs and he goes down on his side.
    Timeline tl;
    tl.length = 3;
    const float H = look.height;
    const Pose stand = bearing(look) + standingLegs();
    Pose clutch = stand;
    clutch.add(Bone::UpperArmL, -55, 0, -30).add(Bone::LowerArmL, -125, -20).add(Bone::HandL, 0, 0, -30);
    clutch.add(Bone::Neck, -6, -16, 14).add(Bone::Chest, 0, -8);
    Pose sway = clutch;
    sway.add(Bone::Spine, 4, 0, 8).add(Bone::Chest, 4, 0, 6).add(Bone::Neck, 10, 0, 10);
    sway.both(Bone::ThighL, Bone::ThighR, -14)
        .both(Bone::ShinL, Bone::ShinR, 28)
        .both(Bone::FootL, Bone::FootR, -14);
    sway.hips += vec3(-0.02f, -0.02f, 0) * H;
    sway.add(Bone::UpperArmR, -10, 0, 22);
    Pose knees = bearing(look) + kneeling(look);
    knees.add(Bone::UpperArmL, -40, 0, -20).add(Bone::LowerArmL, -90);
    knees.add(Bone::Spine, 8, 0, 10).add(Bone::Neck, 20, 0, 10);
    knees.add(Bone::UpperArmR, 0, 0, 25);
    Pose side = knees;
    side.add(Bone::Hips, 10, 0, 34)
        .add(Bone::Spine, 6, 0, 20)
        .add(Bone::Chest, 0, 0, 10)
        .add(Bone::Neck, 0, 0, 18);
    side.add(Bone::UpperArmR, 0, 0, 40).add(Bone::UpperArmL, 45, 0, 10).add(Bone::LowerArmL, 50);
    side.hips += vec3(0.05f, -0.05f, 0) * H;
    tl.key(0, stand);
    tl.key(0.35f, clutch);
    tl.key(1.2f, sway);
    tl.key(1.5f, sway);
    tl.key(2.2f, knees);
    tl.key(3.0f, side);
    return tl;
}

// ---- the endings: the brothers turn on each other ----

Timeline floors(const Look& look) {
    // Slapped at 1.2 s, his head knocked round; he winds up and at 2.6 s knocks his brother down,
    // then stands over him, breathing hard, looking down at what he has done.
    Timeline tl;
    tl.length = 4.8f;
    const float H = look.height;
    const Pose stand = bearing(look) + standingLegs();
    Pose argue = stand;
    argue.add(Bone::Spine, 5).add(Bone::Chest, 4).add(Bone::Neck, -6);
    argue.add(Bone::UpperArmR, -35, 0, -8).add(Bone::LowerArmR, -50).add(Bone::HandR, -10);
    Pose slapped = stand;
    slapped.add(Bone::Neck, 4, 32, 14).add(Bone::Chest, -3, 12).add(Bone::Spine, -3, 4);
    slapped.both(Bone::UpperArmL, Bone::UpperArmR, -10, 0, 12);
    slapped.hips += vec3(0.015f, 0, -0.01f) * H;
    Pose windUp = stand;
    windUp.add(Bone::Chest, -4, -28).add(Bone::Spine, -2, -12).add(Bone::Neck, -6, 30);
    windUp.add(Bone::UpperArmR, 35, 0, 20).add(Bone::LowerArmR, -100).add(Bone::HandR, 0, 0, -20);
    windUp.add(Bone::UpperArmL, -45, 0, -12).add(Bone::LowerArmL, -40);
    windUp.add(Bone::ThighR, 6).add(Bone::ThighL, -10).add(Bone::ShinL, 12);
    windUp.hips += vec3(0, -0.015f, -0.03f) * H;
    Pose punch = stand;
    punch.add(Bone::Chest, 6, 26).add(Bone::Spine, 10, 12).add(Bone::Neck, -14, -30);
    punch.add(Bone::UpperArmR, -88, 0, -10).add(Bone::LowerArmR, -8).add(Bone::HandR, 0, 0, -10);
    punch.add(Bone::UpperArmL, 20, 0, 10).add(Bone::LowerArmL, -70);
    punch.add(Bone::ThighL, -28).add(Bone::ShinL, 24).add(Bone::FootL, 4).add(Bone::ThighR, 12);
    punch.hips += vec3(0, -0.035f, 0.07f) * H;
    Pose over = stand;
    over.add(Bone::Spine, 12).add(Bone::Chest, 6).add(Bone::Neck, 22);
    over.both(Bone::UpperArmL, Bone::UpperArmR, -6, 0, 6).both(Bone::LowerArmL, Bone::LowerArmR, -24);
    over.add(Bone::ThighL, -12).add(Bone::ShinL, 10);
    over.hips += vec3(0, -0.01f, 0.04f) * H;
    Pose breathe = over;
    breathe.add(Bone::Chest, -3).add(Bone::Neck, 3);
    tl.key(0, stand);
    tl.key(0.7f, argue);
    tl.key(1.1f, argue);
    tl.key(1.3f, slapped);
    tl.key(1.7f, slapped);
    tl.key(2.3f, windUp);
    tl.key(2.6f, punch);
    tl.key(3.0f, punch);
    tl.key(3.8f, over);
    tl.key(4.3f, breathe);
    tl.key(4.8f, over);
    tl.marks = {{2.6f, HitMark}, {4.8f, EndMark}};
    return tl;
}

Timeline slaps(const Look& look) {
    // The open hand back, across his brother's face at 1.2 s, and a jeer with his chin up after it.
    Timeline tl;
    tl.length = 2.8f;
    const Pose stand = bearing(look) + standingLegs();
    Pose back = stand;
    back.add(Bone::UpperArmL, -50, 0, -55).add(Bone::LowerArmL, -60).add(Bone::HandL, 0, 0, 20);
    back.add(Bone::Chest, -2, 18).add(Bone::Spine, 0, 8).add(Bone::Neck, 0, -14);
    Pose across = stand;
    across.add(Bone::UpperArmL, -82, 0, 25).add(Bone::LowerArmL, -12).add(Bone::HandL, 0, 0, -10);
    across.add(Bone::Chest, 4, -22).add(Bone::Spine, 3, -10).add(Bone::Neck, -4, 18);
    across.add(Bone::ThighL, -14).add(Bone::ShinL, 10);
    Pose jeer = stand;
    jeer.add(Bone::Neck, -14, 6).add(Bone::Chest, -6).add(Bone::Spine, -4);
    jeer.both(Bone::UpperArmL, Bone::UpperArmR, -20, 0, 18).both(Bone::LowerArmL, Bone::LowerArmR, -50);
    tl.key(0, stand);
    tl.key(0.85f, back);
    tl.key(1.2f, across);
    tl.key(1.5f, across);
    tl.key(2.1f, jeer);
    tl.key(2.8f, jeer);
    tl.marks = {{1.2f, HitMark}};
    return tl;
}

Timeline jabs(const Look& look) {
    // The baton up, driven in at 1.3 s, leant on with the current running, and drawn back at 7 s.
    Timeline tl;
    tl.length = 7.8f;
    const float H = look.height;
    const Pose stand = bearing(look) + standingLegs();
    Pose raise = stand;
    raise.add(Bone::UpperArmR, -120, 0, 10).add(Bone::LowerArmR, -70).add(Bone::HandR, 30);
    raise.add(Bone::UpperArmL, -40, 0, -10).add(Bone::LowerArmL, -30);
    raise.add(Bone::Spine, -4).add(Bone::Chest, -6, 12).add(Bone::Neck, 8, -10);
    Pose jab = stand;
    jab.add(Bone::UpperArmR, -96, 0, -8).add(Bone::LowerArmR, -10).add(Bone::HandR, 72);
    jab.add(Bone::UpperArmL, -20, 0, 8).add(Bone::LowerArmL, -40);
    jab.add(Bone::Spine, 10).add(Bone::Chest, 6, -10).add(Bone::Neck, -14, 8);
    jab.add(Bone::ThighR, -24).add(Bone::ShinR, 16).add(Bone::FootR, 8).add(Bone::ThighL, 6);
    jab.hips += vec3(0, -0.025f, 0.06f) * H;
    tl.key(0, stand);
    tl.key(0.8f, raise);
    tl.key(1.3f, jab);
    for (int i = 0; i < 28; ++i) {
        Pose p = jab;
        const float way = i % 2 ? 1.0f : -1.0f;
        p.add(Bone::UpperArmR, 2.5f * way, 0, 2 * way).add(Bone::Chest, -1.5f * way).add(Bone::Neck, 2 * way);
        tl.key(1.5f + 0.2f * static_cast<float>(i), p);
    }
    tl.key(7.3f, raise);
    tl.key(7.8f, stand);
    tl.marks = {{1.3f, HitMark}, {1.4f, StunMark}, {7.8f, EndMark}};
    return tl;
}

Timeline shocked(const Look& look) {
    // He stands his ground until the baton goes in at 1.3 s; then every muscle locks and he shakes,
    // arms flung out and back arched, for as long as the current runs.
    Timeline tl;
    tl.length = 7.0f;
    const float H = look.height;
    const Pose stand = bearing(look) + standingLegs();
    Pose brace = stand;
    brace.add(Bone::UpperArmL, -40, 0, -6).add(Bone::UpperArmR, -40, 0, -6);
    brace.both(Bone::LowerArmL, Bone::LowerArmR, -60).add(Bone::Spine, -4).add(Bone::Neck, 6);
    Pose rigid = stand;
    rigid.add(Bone::Spine, -12).add(Bone::Chest, -10).add(Bone::Neck, -24);
    rigid.both(Bone::UpperArmL, Bone::UpperArmR, -30, 0, 38).both(Bone::LowerArmL, Bone::LowerArmR, -30);
    rigid.both(Bone::HandL, Bone::HandR, -35);
    rigid.hips += vec3(0, 0.006f, -0.03f) * H;
    tl.key(0, stand);
    tl.key(0.8f, brace);
    tl.key(1.3f, brace);
    tl.key(1.42f, rigid);
    for (int i = 0; i < 34; ++i) {
        Pose p = rigid;
        const float way = i % 2 ? 1.0f : -1.0f;
        p.add(Bone::Chest, 3 * way, 4 * way).add(Bone::Neck, 0, 0, 9 * way);
        p.both(Bone::UpperArmL, Bone::UpperArmR, 6 * way, 0, 5 * way)
            .both(Bone::LowerArmL, Bone::LowerArmR, -9 * way);
        p.both(Bone::ThighL, Bone::ThighR, -3 * way).both(Bone::ShinL, Bone::ShinR, 5 + 4 * way);
        tl.key(1.55f + 0.16f * static_cast<float>(i), p);
    }
    return tl;
}

Timeline timeline(const Look& look, Move move) {
    switch (move) {
        case Move::Idle:
            return idle(look);
        case Move::Walk:
            return gait(look, look.walk, kWalk);
        case Move::Run:
            return gait(look, look.run, kRun);
        case Move::Look:
            return people::look(look);
        case Move::Catch:
            return look.blow == Blow::Baton ? buckCatch(look) : bobCatch(look);
        case Move::Coffee:
            return coffee(look);
        case Move::SitBreak:
            return sitBreak(look);
        case Move::ShockFall:
            return shockFall(look);
        case Move::DartFall:
            return dartFall(look);
        case Move::Floors:
            return floors(look);
        case Move::Slaps:
            return slaps(look);
        case Move::Jabs:
            return jabs(look);
        case Move::Shocked:
            return shocked(look);
        case Move::Count:
            break;
    }
    return idle(look);
}

const Timeline& keptTimeline(const Look& look, Move move) {
    static std::map<std::pair<std::string, int>, Timeline> all;
    const auto k = std::make_pair(look.name, static_cast<int>(move));
    auto it = all.find(k);
    if (it == all.end()) it = all.emplace(k, timeline(look, move)).first;
    return it->second;
}

/// The pose between the keys either side of t.
Pose sample(const Timeline& tl, float t, std::array<quat, kBones>& turns) {
    t = tl.loop ? std::fmod(std::fmod(t, tl.length) + tl.length, tl.length) : glm::clamp(t, 0.0f, tl.length);
    std::size_t i = 0;
    while (i + 1 < tl.keys.size() && tl.keys[i + 1].time <= t) ++i;
    const Key& a = tl.keys[i];
    const Key& b = tl.keys[std::min(i + 1, tl.keys.size() - 1)];
    const float f = b.time > a.time ? glm::clamp((t - a.time) / (b.time - a.time), 0.0f, 1.0f) : 0.0f;
    Pose p;
    p.hips = glm::mix(a.pose.hips, b.pose.hips, f);
    for (int k = 0; k < kBones; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        turns[ks] = glm::slerp(eulerToQuat(a.pose.turn[ks]), eulerToQuat(b.pose.turn[ks]), f);
    }
    return p;
}

}  // namespace

float length(const Look& look, Move move) {
    return keptTimeline(look, move).length;
}

bool loops(Move move) {
    return move == Move::Idle || move == Move::Walk || move == Move::Run || move == Move::Look ||
           move == Move::Coffee || move == Move::SitBreak;
}

Clip& clip(const Look& look, Move move, const std::string& name, const Marks& marks) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    const std::string key = look.name + "/" + name + "/" + std::to_string(static_cast<int>(move));
    auto it = all.find(key);
    if (it != all.end()) return *it->second;
    const Timeline& tl = keptTimeline(look, move);
    auto c = std::make_unique<Clip>(name, tl.length, tl.loop ? Clip::Wrap::Loop : Clip::Wrap::ClampForever);
    const Skeleton sk = skeleton(look);
    for (int b = 0; b < kBones; ++b) {
        const Bone bone = static_cast<Bone>(b);
        if (bone == Bone::Head) continue;  // the head's motor owns it
        std::vector<std::pair<float, vec3>> keys;
        for (const Key& k : tl.keys) keys.push_back({k.time, k.pose.turn[static_cast<std::size_t>(b)]});
        c->euler(bonePath(bone), std::move(keys));
    }
    std::vector<std::pair<float, vec3>> hips;
    for (const Key& k : tl.keys) hips.push_back({k.time, sk.offset[0] + k.pose.hips});
    c->position(bonePath(Bone::Hips), std::move(hips));
    for (const auto& [time, kind] : tl.marks) {
        const std::string& mark = kind == StepMark    ? marks.step
                                  : kind == SoundMark ? marks.sound
                                  : kind == HitMark   ? marks.hit
                                  : kind == StunMark  ? marks.stun
                                                      : marks.end;
        if (!mark.empty()) c->event(time, mark);
    }
    return *all.emplace(key, std::move(c)).first->second;
}

void pose(const Figure& figure, const Look& look, Move move, float seconds) {
    const Timeline& tl = keptTimeline(look, move);
    std::array<quat, kBones> turns;
    const Pose p = sample(tl, seconds, turns);
    const Skeleton sk = skeleton(look);
    for (int b = 0; b < kBones; ++b) {
        const Bone bone = static_cast<Bone>(b);
        if (bone == Bone::Head) continue;
        figure.bone(bone).transform().setLocalRotation(turns[static_cast<std::size_t>(b)]);
    }
    figure.bone(Bone::Hips).transform().setLocalPosition(sk.offset[0] + p.hips);
}

Feet solesAt(const Look& look, Move move, float seconds) {
    const Timeline& tl = keptTimeline(look, move);
    std::array<quat, kBones> turns;
    const Pose p = sample(tl, seconds, turns);
    const Skeleton sk = skeleton(look);
    std::array<mat4, kBones> world;
    for (int b = 0; b < kBones; ++b) {
        const Bone bone = static_cast<Bone>(b);
        const auto i = static_cast<std::size_t>(b);
        vec3 offset = sk.offset[i];
        if (bone == Bone::Hips) offset += p.hips;
        const mat4 local = glm::translate(mat4(1), offset) *
                           glm::mat4_cast(bone == Bone::Head ? quat(1, 0, 0, 0) : turns[i]);
        world[i] = bone == Bone::Hips ? local : world[static_cast<std::size_t>(at(parentOf(bone)))] * local;
    }
    // Under the ball of the foot, where it bears.
    const vec4 sole(0, -sk.ankle, 0.03f * look.height, 1);
    return {vec3(world[static_cast<std::size_t>(at(Bone::FootL))] * sole),
            vec3(world[static_cast<std::size_t>(at(Bone::FootR))] * sole)};
}

}  // namespace nl::art::people
