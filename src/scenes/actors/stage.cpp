// What a catch shows. The player is never taken out of his own eyes: a brother's grip draws the view
// in to his face, shakes it with his hands and turns it with him, and the player's own arms come up
// in front of it; Buck's baton spits and crackles, and its current runs over everything he sees. Then
// the body drops, and the view goes down with it to lie on the boards and look up at the one who did
// it, until the black comes down for the new day.

#include "scenes/actors/stage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "art/people/body.h"
#include "art/people/player_body.h"
#include "art/people/ragdoll.h"
#include "art/sound/catch_sounds.h"
#include "art/sparks.h"
#include "art/waking.h"
#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/mobile_fps.h"
#include "scenes/actors/cast.h"
#include "scenes/actors/player.h"
#include "shared/names.h"

namespace nl::scenes {

namespace people = art::people;
using people::Bone;

namespace {

/// A die of its own for flicker and judder, so that how a spark looks never moves the game's dice.
struct Flutter {
    std::uint32_t state = 0x2545f491u;
    float unit() {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * unit(); }
};

/// The share of a move towards where it is going that a frame of `dt` covers at `rate` a second.
float approach(float rate, float dt) {
    return 1 - std::exp(-rate * dt);
}

/// The camera's own place under the head, given back when something lets go of it. It comes back
/// level: whatever lets go of it does so for a new day, which begins with the look level and takes
/// the pitch from there.
struct CameraHome {
    vec3 position{0};
    void keep(const Transform& t) { position = t.localPosition(); }
    void giveBack(Transform& t) const { t.setLocalPose(position, quat(1, 0, 0, 0)); }
};

// ---- While he is held ----

/// On the camera: where a grip last held it, so that the fall that follows begins there and not back
/// under the player's head.
struct LastHeld : Component {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    std::uint64_t frame = 0;
    void keep(const Transform& t, std::uint64_t now) {
        position = t.position(), rotation = t.rotation(), frame = now;
    }
    bool justNow(std::uint64_t now) const { return frame + 1 >= now && frame != 0; }
};

/// On what the player sees of himself while a brother has him: the view is held where the brother's
/// hands hold him, drawn in from where it was, shaken with the grip and turned with the man, and
/// always on his eyes. Let go (hidden), the camera goes back under the player's head.
class HeldView : public Component {
public:
    Ref<Object> camera;
    /// The one who holds him: the hold is in his frame, so it turns as he turns.
    Ref<Object> catcher;
    /// The view hangs from the middle of these two (a hand twice for a one-handed hold), this far off
    /// in the catcher's frame.
    Ref<Object> gripA, gripB;
    vec3 fromGrip{0};
    /// Where the view is held in the catcher's frame until his hands are on the player, and when
    /// they are: they take hold over `gripping` seconds.
    vec3 reaching{0};
    float gripFrom = 0.25f, gripping = 0.35f;
    /// His head bone, and his eyes from it in its own frame.
    Ref<Object> head;
    vec3 eyes{0};
    /// Something else to keep in sight below his face, and how far the look goes towards it: Buck's
    /// baton.
    Ref<Object> also;
    float alsoShare = 0;
    /// How far the look goes down from his face towards his hands once they are on the player, so
    /// that the player sees them at his throat below the face that strains over him.
    float toHands = 0;
    /// Never nearer his eyes than this, so that the view stays out of his skull.
    float nearest = 0.45f;
    /// While this shows the current runs through the player, and the view judders.
    Ref<Object> shock;

    /// Drawn in over about this long; then it follows the grip closely.
    static constexpr float kDrawIn = 0.35f;
    static constexpr float kFollow = 14;
    static constexpr float kJudder = 1.6f;  // degrees

    void onEnable() override {
        if (!camera) return;
        home_.keep(camera->transform());
        at_ = camera->transform().position();
        held_ = 0;
        for (Animation* arms : object().getAllInChildren<Animation>())
            if (!arms->defaultClip.empty()) arms->restart(arms->defaultClip);
    }

    void onDisable() override {
        if (camera) home_.giveBack(camera->transform());
    }

    void onLateFrame() override {
        if (!camera || !catcher || !head || !gripA || !gripB) return;
        const float dt = clock().deltaTime();
        held_ += dt;
        const Transform& him = catcher->transform();
        const vec3 grip = 0.5f * (gripA->transform().position() + gripB->transform().position());
        const float hands = glm::smoothstep(gripFrom, gripFrom + gripping, held_);
        const vec3 hold = glm::mix(him.transformPoint(reaching), grip + him.rotation() * fromGrip, hands);
        const float rate = held_ < kDrawIn ? 1 / kDrawIn * 3 : kFollow;
        at_ = glm::mix(at_, hold, approach(rate, dt));
        const vec3 face = head->transform().transformPoint(eyes);
        vec3 lookAt = also && also->activeInHierarchy()
                          ? glm::mix(face, also->transform().position(), alsoShare)
                          : face;
        lookAt = glm::mix(lookAt, grip, toHands * hands);
        vec3 from = at_;
        vec3 apart = from - face;
        apart.y = 0;
        const float gap = glm::length(apart);
        if (gap < nearest) {
            const vec3 out = gap > 1e-4f ? apart / gap : catcher->transform().forward();
            from += out * (nearest - gap);
        }
        Transform& view = camera->transform();
        view.setPosition(from);
        view.lookAt(lookAt);
        if (shock && shock->activeInHierarchy())
            view.rotateLocal(vec3(flutter_.between(-kJudder, kJudder), flutter_.between(-kJudder, kJudder),
                                  flutter_.between(-kJudder, kJudder)));
        if (auto* last = camera->get<LastHeld>()) last->keep(view, clock().frameCount());
    }

private:
    CameraHome home_;
    vec3 at_{0};
    float held_ = 0;
    Flutter flutter_;
};

/// Electricity: arcs thrown about anew every frame, some there and some not, and a light that
/// stutters with them.
class Crackle : public Component {
public:
    std::vector<Ref<Object>> arcs;
    Ref<Light> glow;
    float brightness = 1;
    /// How often an arc is there in a frame.
    float showing = 0.65f;

    void onLateFrame() override {
        for (const Ref<Object>& arc : arcs) {
            if (!arc) continue;
            const bool on = flutter_.unit() < showing;
            if (arc->activeSelf() != on) arc->setActive(on);
            if (!on) continue;
            Transform& t = arc->transform();
            const vec3 base = arc->get<ArcRest>() ? arc->get<ArcRest>()->euler : vec3(0);
            t.setLocalEuler(
                base + vec3(flutter_.between(-25, 25), flutter_.between(-25, 25), flutter_.between(0, 360)));
            t.setLocalScale(vec3(flutter_.between(0.6f, 1.3f)));
        }
        if (glow) glow->intensity = brightness * flutter_.between(0.35f, 1.0f);
    }

    /// Where an arc points at rest, which each frame's throw starts from.
    struct ArcRest : Component {
        vec3 euler{0};
    };

private:
    Flutter flutter_;
};

/// A sound that plays each time its object is shown and hides the object once it is over, so that
/// showing it again plays it again.
class ShownOnce : public Component {
public:
    void onFrame() override {
        if (auto* s = object().get<AudioSource>(); s && !s->isPlaying()) object().setActive(false);
    }
};

// ---- When he has fallen ----

/// On the player's body lying after a death: the view lies with its head, and looks up at the nearest
/// of the cast who stands over it, or, with none near, where the face is turned. When the body is
/// taken away at the new day the camera goes back under the player's head.
class FallenView : public Component {
public:
    Ref<Object> camera, head;
    /// The cast's heads: whoever of them is near is looked at.
    std::vector<Ref<Object>> faces;
    /// Thrown down and back, at the start.
    vec3 throwLocal{0};

    static constexpr float kDown = 0.25f;  // seconds from where the view was to the head
    static constexpr float kNear = 6;
    /// The eye rides a little above the skull, so that lying face down it is not under the boards.
    static constexpr float kAboveSkull = 0.16f;

    /// The last breaths of a man on the boards: the view rises and sinks with each and nods with the
    /// chest, each breath slower and shallower than the one before, so that lying there is never a
    /// still picture.
    struct Breathing {
        float first = 2.4f, slowing = 0.22f;  // seconds the first breath takes, and more each second
        float rise = 0.025f, nod = 2.2f;      // metres up and degrees of nod at the first breath
        float fading = 0.09f;                 // of the first breath's depth lost each second
        float phase = 0;
        /// Metres up and degrees of nod, `since` seconds after he came to lie still.
        std::pair<float, float> step(float dt, float since) {
            phase += dt / (first + slowing * since);
            const float depth = std::max(0.0f, 1 - fading * since);
            const float chest = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * phase);
            return {rise * depth * chest, nod * depth * chest};
        }
    };

    void onEnable() override {
        if (!camera) return;
        home_.keep(camera->transform());
        at_ = camera->transform().position();
        turn_ = camera->transform().rotation();
        if (auto* last = camera->get<LastHeld>(); last && last->justNow(clock().frameCount()))
            at_ = last->position, turn_ = last->rotation;
        lying_ = 0;
        breath_ = Breathing{};
    }

    void onDisable() override {
        if (camera) home_.giveBack(camera->transform());
    }

    void onFirstFrame() override {
        const vec3 v = transform().rotation() * throwLocal;
        for (RigidBody* b : object().getAllInChildren<RigidBody>()) b->setVelocity(v);
    }

    void onLateFrame() override {
        if (!camera || !head) return;
        const float dt = clock().deltaTime();
        const Transform& skull = head->transform();
        const vec3 eye = skull.transformPoint(vec3(0, 0.13f, 0.12f)) + vec3(0, kAboveSkull, 0);
        at_ = glm::mix(at_, eye, approach(1 / kDown * 3, dt));
        vec3 look = skull.position() + skull.forward();
        float best = kNear;
        for (const Ref<Object>& f : faces)
            if (f && f->activeInHierarchy()) {
                const float d = glm::distance(f->transform().position(), eye);
                if (d < best) best = d, look = f->transform().position();
            }
        const vec3 way = look - at_;
        if (glm::dot(way, way) > 1e-6f) {
            const quat wanted = lookRotation(glm::normalize(way), kUp);
            turn_ = glm::slerp(turn_, wanted, approach(6, dt));
        }
        // He breathes once he is down, not while he falls.
        lying_ += dt;
        const auto [rise, nod] = lying_ > kDown ? breath_.step(dt, lying_ - kDown) : std::pair{0.0f, 0.0f};
        Transform& view = camera->transform();
        view.setPosition(at_ + vec3(0, rise, 0));
        view.setRotation(turn_);
        view.rotateLocal(vec3(-nod, 0, 0));
    }

private:
    CameraHome home_;
    vec3 at_{0};
    quat turn_{1, 0, 0, 0};
    float lying_ = 0;
    Breathing breath_;
};

// ---- Building ----

struct Hold {
    Bone gripA, gripB;
    vec3 fromGrip;
    vec3 reaching;
};

/// Bob has him by the throat with both hands: the view hangs above them. Buck has a hand on his
/// shoulder and the baton in the other: the view hangs beside that hand. Before the hands are on
/// him the view is pulled in to about where they will take it.
constexpr Hold kBobsHold{Bone::HandL, Bone::HandR, {0, 0.24f, 0.38f}, {0, 1.95f, 1.0f}};
/// Bob's hands on his throat are below his face, and the player sees both: the look goes this far
/// down from the face to the hands.
constexpr float kBobsHandsInSight = 0.4f;
constexpr Hold kBucksHold{Bone::HandL, Bone::HandL, {0.2f, 0.45f, 0.5f}, {0.05f, 2.05f, 1.3f}};

/// The figure's hips, on the body or somewhere under it.
const Object* hipsUnder(const Object& o) {
    if (o.child(people::boneName(Bone::Hips))) return &o;
    for (const Object* c : o.children())
        if (const Object* found = hipsUnder(*c)) return found;
    return nullptr;
}

Object* boneOf(const CastMember& m, Bone b) {
    const Object* figure = m.body ? hipsUnder(*m.body) : nullptr;
    return figure ? figure->child(people::bonePath(b)) : nullptr;
}

vec3 eyesOf(const people::Look& look) {
    return {0, 0.06f * look.height * look.headSize, 0.045f * look.height};
}

/// The player's arms in front of his view: his own figure with its eyes at the camera, headless, in
/// the clip of what he does against this brother.
void armsInView(World& w, Object& under, const std::string& clip, people::Blow by) {
    const people::Look& me = people::player();
    Object& body = w.create("PlayerArms", &under);
    body.transform().setLocalPosition(vec3(0, -people::eyeHeight(me), -0.08f));
    const people::Figure fig = people::build(body, me);
    people::withoutHead(fig);
    auto& clips = body.add<Animation>();
    clips.add(&people::heldArms(clip, by));
    clips.defaultClip = clip;
}

/// A light that belongs to no room goes wherever it is carried and lights every room.
Light& carriedLight(World& w, Object& under, vec3 at, vec3 colour, float range) {
    Object& o = w.create("Light", &under);
    o.transform().setLocalPosition(at);
    auto& l = o.add<Light>();
    l.color = colour;
    l.range = range;
    return l;
}

Object& held(World& w, Object& camera, const CastMember& m, const people::Look& look, const Hold& hold,
             const char* name, people::Blow by) {
    Object& o = w.create(name, &camera);
    auto& view = o.add<HeldView>();
    view.camera = camera;
    view.catcher = m.root;
    view.gripA = boneOf(m, hold.gripA);
    view.gripB = boneOf(m, hold.gripB);
    view.fromGrip = hold.fromGrip;
    view.reaching = hold.reaching;
    if (!camera.get<LastHeld>()) camera.add<LastHeld>();
    view.head = boneOf(m, Bone::Head);
    view.eyes = eyesOf(look);
    armsInView(w, o, name, by);
    // What little light there is falls on his face from the player's side, as from a door behind.
    carriedLight(w, o, vec3(0.3f, 0.25f, -0.3f), vec3(1, 0.82f, 0.62f), 3.5f).intensity = 0.7f;
    o.setActive(false);
    return o;
}

/// Arcs in front of the view, crawling up from below where the baton is held to him.
Object& shockInView(World& w, Object& camera) {
    Object& o = w.create("ElectricOnPlayer", &camera);
    auto& crackle = o.add<Crackle>();
    crackle.brightness = 2.2f;
    crackle.showing = 0.5f;
    const vec3 starts[] = {{-0.12f, -0.2f, 0.32f},
                           {0.1f, -0.21f, 0.3f},
                           {0.0f, -0.19f, 0.34f},
                           {0.2f, -0.12f, 0.3f},
                           {-0.22f, -0.1f, 0.31f}};
    const vec3 aims[] = {{-55, -20, 0}, {-60, 25, 0}, {-75, 0, 0}, {-30, 50, 0}, {-25, -55, 0}};
    for (int i = 0; i < 5; ++i) {
        Object& a = w.create("Arc", &o);
        a.transform().setLocalPosition(starts[i]);
        a.add<Crackle::ArcRest>().euler = aims[i];
        auto& r = a.add<MeshRenderer>();
        r.mesh = &art::arc(10 + i, 0.22f);
        r.materials = {&art::arcGlow()};
        crackle.arcs.push_back(a);
    }
    crackle.glow = &carriedLight(w, o, vec3(0, -0.25f, 0.25f), vec3(0.6f, 0.75f, 1), 3.5f);
    auto& hum = o.add<AudioSource>();
    hum.setClip(sounds::shockThrough());
    hum.loop = true;
    hum.playOnEnable = true;
    hum.spatial = false;
    hum.setVolume(0.8f);
    o.setActive(false);
    return o;
}

/// The spark between the baton's prongs, made to spit: arcs, a blue light and the crackle.
void liveBaton(World& w, Object& spark, const people::Look& look) {
    const vec3 tip(0, 0, 0.282f * look.height);
    auto& crackle = spark.add<Crackle>();
    crackle.brightness = 1.6f;
    for (int i = 0; i < 3; ++i) {
        Object& a = w.create("Arc", &spark);
        a.transform().setLocalPosition(tip);
        a.add<Crackle::ArcRest>().euler = vec3(0, 120.0f * static_cast<float>(i), 0);
        auto& r = a.add<MeshRenderer>();
        r.mesh = &art::arc(20 + i, 0.05f * look.height);
        r.materials = {&art::arcGlow()};
        crackle.arcs.push_back(a);
    }
    crackle.glow = &carriedLight(w, spark, tip, vec3(0.55f, 0.7f, 1), 4.5f);
    auto& fizz = spark.add<AudioSource>();
    fizz.setClip(sounds::batonCrackle());
    fizz.loop = true;
    fizz.playOnEnable = true;
    fizz.minDistance = 2;
    fizz.maxDistance = 20;
}

Object& captureSound(World& w, Object& camera) {
    Object& o = w.create("PlayerCaptureSound", &camera);
    auto& s = o.add<AudioSource>();
    s.setClip(sounds::caughtSting());
    s.playOnEnable = true;
    s.spatial = false;
    o.add<ShownOnce>();
    o.setActive(false);
    return o;
}

/// Where the body falls: on the boards under where he held it, at the brother's feet, facing him.
Object& ragdollPlace(World& w, const CastMember& m, const char* name, vec3 at) {
    Object& o = w.create(name, m.root);
    o.transform().setLocalPose(at, eulerToQuat(vec3(0, 180, 0)));
    return o;
}

/// A body dropped from a brother's grip falls from under the view he held, not a pace off from it:
/// the place on him says where, near enough, and the last hold puts it exactly.
void fallFromTheHold(Object& body, const people::Figure& fig, const Ref<Object>& camera) {
    constexpr float kMostShift = 0.6f;
    const auto* last = camera ? camera->get<LastHeld>() : nullptr;
    if (!last || !last->justNow(body.world().clock().frameCount())) return;
    vec3 shift = last->position - fig.bone(Bone::Head).transform().position();
    shift.y = 0;
    const float len = glm::length(shift);
    if (len > kMostShift) shift *= kMostShift / len;
    body.transform().translate(shift);
}

Template& playerRagdoll(World& w, const PlayerActor& player, const Cast& castOf) {
    Ref<Object> camera = player.camera->object();
    Ref<CharacterController> capsule = player.controller;
    std::vector<Ref<Object>> faces, cast;
    for (const CastMember& m : castOf.members) {
        if (m.root) cast.push_back(m.root);
        if (Object* h = m.root ? boneOf(m, Bone::Head) : nullptr) faces.push_back(h);
    }
    return w.makeTemplate("PlayerRagdoll", [camera, capsule, faces, cast](Object& o) {
        o.setTag(tags::PlayerRagdoll);
        const people::Look& me = people::player();
        const people::Figure fig = people::build(o, me);
        people::givingWay(fig);
        fallFromTheHold(o, fig, camera);
        people::makeRagdoll(fig, people::ragdollOf(me));
        // Only the player ever sees this body, from its head: what is above the hips would only fill
        // the view with the back of a collar or the inside of a skull.
        for (MeshRenderer* r : fig.bone(Bone::Spine).getAllInChildren<MeshRenderer>(true)) r->visible = false;
        // The body he leaves is in neither his own way nor that of the brother who drops it, whose
        // arms are still round it when it starts to fall.
        PhysicsWorld& space = physics(o.world());
        std::vector<Collider*> others;
        if (capsule) others.push_back(capsule.get());
        for (const Ref<Object>& who : cast)
            if (who)
                for (Collider* c : who->getAllInChildren<Collider>(true))
                    if (!c->isTrigger()) others.push_back(c);
        for (Collider* mine : o.getAllInChildren<Collider>(true))
            for (Collider* other : others) space.ignoreCollision(*mine, *other);
        auto& view = o.add<FallenView>();
        view.camera = camera;
        view.head = &fig.bone(Bone::Head);
        view.faces = faces;
        view.throwLocal = vec3(0, -2.5f, -1.0f);
    });
}

void wireBob(EnemyAIBob& bob, Object& onBob, Object& sound) {
    bob.CameraHand = onBob;
    bob.playerCaptureSound = sound;
}

void wireBuck(EnemyAIBuck& buck, Object& onBuck, Object& sound, Object* spark, Object& shock) {
    buck.CameraHand = onBuck;
    buck.playerCaptureSound = sound;
    if (spark) buck.ElectricOnBaton = spark;
    buck.ElectricPlayer = shock;
}

}  // namespace

CatchStage stageCatches(World& w, const PlayerActor& player, const Cast& cast) {
    CatchStage stage;
    Object& camera = player.camera->object();
    if (player.fps && player.fps->CameraAnim)
        player.fps->CameraAnim->add(&art::wakingOnBench(clips::PlayerRiseBur));
    stage.playerRagdoll = &playerRagdoll(w, player, cast);
    Object& sound = captureSound(w, camera);

    const CastMember& bob = cast[Enemy::Bob];
    if (cast.bob && bob.root) {
        stage.playerOnBob =
            &held(w, camera, bob, people::bob(), kBobsHold, "PlayerOnBob", people::Blow::Throttle);
        stage.ragdollOnBob = &ragdollPlace(w, bob, "PlayerRagdollOnBob", vec3(0.05f, 0.05f, 1.1f));
        wireBob(*cast.bob, *stage.playerOnBob, sound);
        if (HeldView* view = stage.playerOnBob->get<HeldView>()) view->toHands = kBobsHandsInSight;
    }
    const CastMember& buck = cast[Enemy::Buck];
    if (cast.buck && buck.root) {
        stage.playerOnBuck =
            &held(w, camera, buck, people::buck(), kBucksHold, "PlayerOnBuck", people::Blow::Baton);
        stage.ragdollOnBuck = &ragdollPlace(w, buck, "PlayerRagdollOnBuck", vec3(0.1f, 0.05f, 1.35f));
        stage.electricOnPlayer = &shockInView(w, camera);
        Object* hand = boneOf(buck, Bone::HandR);
        Object* spark = hand ? hand->child("BatonSpark") : nullptr;
        if (spark) liveBaton(w, *spark, people::buck());
        stage.electricOnBaton = spark;
        wireBuck(*cast.buck, *stage.playerOnBuck, sound, spark, *stage.electricOnPlayer);
        if (HeldView* view = stage.playerOnBuck->get<HeldView>()) {
            view->shock = *stage.electricOnPlayer;
            // The baton: raised, and then held to him, in sight below the face.
            if (Object* baton = hand ? hand->child("Baton") : nullptr) {
                Object& tip = w.create("BatonTip", baton);
                tip.transform().setLocalPosition(vec3(0, 0, 0.282f * people::buck().height));
                view->also = tip;
            }
            view->alsoShare = 0.3f;
        }
    }
    return stage;
}

}  // namespace nl::scenes
