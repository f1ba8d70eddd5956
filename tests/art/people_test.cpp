// The people of the house: jointed figures that stand on the floor at their heights, clips that keep
// their feet on the ground and leave the head to its motor, and bodies that fall and lie in one piece.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/people/body.h"
#include "art/people/clips.h"
#include "art/people/ragdoll.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "shared/cast.h"
#include "shared/names.h"

namespace nl {
namespace {

using namespace art::people;

const Look* const kBrothers[] = {&bob(), &buck()};

// The kit must dress the rest of the family too: a tall woman in a long dress, her hair in a knot, and
// a bent old man in a nightshirt.
const Look& woman() {
    static const Look look = [] {
        Look l = buck();
        l.name = "Woman";
        l.height = 2.5f, l.build = 0.8f, l.neck = 1.1f, l.stoop = 0;
        l.hair = Hair::Bun, l.overGarment = Over::Dress, l.stubble = 0, l.blow = Blow::Throttle;
        l.carries = {};
        return l;
    }();
    return look;
}
const Look& oldMan() {
    static const Look look = [] {
        Look l = bob();
        l.name = "OldMan";
        l.height = 2.2f, l.build = 0.9f, l.belly = 0.2f, l.limbs = 0.8f, l.stoop = 34;
        l.hair = Hair::Wisps, l.overGarment = Over::Nightshirt, l.sleevesRolled = false;
        l.carries = {};
        return l;
    }();
    return look;
}
const Look* const kFamily[] = {&bob(), &buck(), &woman(), &oldMan()};

// The world-space box round every mesh under an object.
struct Box {
    vec3 lo{1e9f}, hi{-1e9f};
};
Box boundsOf(const Object& o) {
    Box b;
    for (const MeshRenderer* r : o.getAllInChildren<MeshRenderer>()) {
        const mat4& m = r->transform().localToWorld();
        for (const vec3& p : r->mesh->positions) {
            const vec3 w = vec3(m * vec4(p, 1));
            b.lo = glm::min(b.lo, w), b.hi = glm::max(b.hi, w);
        }
    }
    return b;
}

TEST(People, EachStandsOnTheFloorAtTheirHeightWithTheirThingsHidden) {
    for (const Look* look : kFamily) {
        SCOPED_TRACE(look->name);
        World w;
        Object& root = w.create(look->name);
        const Figure fig = build(root, *look);
        for (int i = 0; i < kBones; ++i) {
            const Bone b = static_cast<Bone>(i);
            ASSERT_EQ(root.child(bonePath(b)), &fig.bone(b)) << bonePath(b);
            ASSERT_NE(fig.bone(b).get<MeshRenderer>(), nullptr) << boneName(b);
        }
        pose(fig, *look, Move::Idle, 0);
        const Box box = boundsOf(root);
        EXPECT_NEAR(box.lo.y, 0, 0.03f) << "soles on the floor";
        // The stoop takes a little off his height, never more than a tenth.
        EXPECT_LT(box.hi.y, look->height * 1.02f);
        EXPECT_GT(box.hi.y, look->height * 0.9f);
        for (Carry c : look->carries) {
            ASSERT_NE(fig.carry(c), nullptr);
            EXPECT_EQ(fig.carry(c)->activeSelf(), c == Carry::Baton || c == Carry::CageKey);
        }
    }
}

TEST(People, ThePoisonTurnsEveryBarePieceAndLeavesTheClothes) {
    World w;
    Object& root = w.create("Bob");
    const Figure fig = build(root, bob());
    auto count = [&](const Material& m) {
        int n = 0;
        for (const MeshRenderer* r : root.getAllInChildren<MeshRenderer>(true))
            for (const Ref<Material>& slot : r->materials) n += slot.get() == &m;
        return n;
    };
    const int bare = count(skinOf(bob()));
    EXPECT_EQ(bare, 6) << "head, neck, bare forearms and hands";
    const auto everything = [&] {
        int n = 0;
        for (const MeshRenderer* r : root.getAllInChildren<MeshRenderer>(true))
            n += static_cast<int>(r->materials.size());
        return n;
    }();
    wearSkin(fig, bob(), poisonedSkinOf(bob()));
    EXPECT_EQ(count(poisonedSkinOf(bob())), bare);
    EXPECT_EQ(count(skinOf(bob())), 0);
    wearSkin(fig, bob(), skinOf(bob()));
    EXPECT_EQ(count(skinOf(bob())), bare);
    EXPECT_GT(everything, bare) << "the clothes keep theirs";
}

TEST(People, AFallenBodyFadesAloneOnItsOwnMaterials) {
    World w;
    Object& standing = w.create("Buck");
    build(standing, buck());
    Object& fallen = w.create("Fallen Buck");
    const Figure body = build(fallen, buck());
    const std::vector<Material*> own = ownMaterials(body);
    ASSERT_FALSE(own.empty());
    for (Material* m : own) m->color.a = 0.2f;
    for (const MeshRenderer* r : standing.getAllInChildren<MeshRenderer>(true))
        for (const Ref<Material>& m : r->materials) EXPECT_EQ(m->color.a, 1.0f) << m->name;
    for (const MeshRenderer* r : fallen.getAllInChildren<MeshRenderer>(true))
        for (const Ref<Material>& m : r->materials) EXPECT_EQ(m->color.a, 0.2f) << m->name;
    EXPECT_EQ(skinOf(buck()).color.a, 1.0f);
}

TEST(People, BobAndBuckAreToldApartByTheirShapes) {
    World w;
    Box shapes[2];
    for (int i = 0; i < 2; ++i) {
        Object& root = w.create(kBrothers[i]->name);
        root.transform().setPosition(vec3(10.0f * static_cast<float>(i), 0, 0));
        pose(build(root, *kBrothers[i]), *kBrothers[i], Move::Idle, 0);
        shapes[i] = boundsOf(root);
    }
    const vec3 bobSize = shapes[0].hi - shapes[0].lo, buckSize = shapes[1].hi - shapes[1].lo;
    EXPECT_GT(buckSize.y, bobSize.y * 1.1f) << "Buck a head taller";
    EXPECT_GT(bobSize.x / bobSize.y, 1.3f * buckSize.x / buckSize.y) << "Bob broad, Buck thin";
    // A second figure of a look is made of the meshes the first made.
    Object& again = w.create("Bob again");
    EXPECT_EQ(build(again, bob()).bone(Bone::Head).get<MeshRenderer>()->mesh.get(),
              w.find("Bob")->child(bonePath(Bone::Head))->get<MeshRenderer>()->mesh.get());
}

TEST(People, TheHeadTurnsToWhatItWatchesAsFarAsTheNeckLets) {
    World w;
    for (const Look* look : kBrothers) {
        SCOPED_TRACE(look->name);
        Object& root = w.create(look->name);
        const Figure fig = build(root, *look);
        pose(fig, *look, Move::Idle, 0);
        const vec3 head = fig.bone(Bone::Head).transform().position();
        struct Case {
            vec3 at;
            float yaw, pitch;  // expected, degrees; the pitch positive down
        } cases[] = {
            {head + vec3(0, 0, 6), 0, 0},                    // straight ahead, at his eyes' height
            {head + vec3(-4, 0, 4), -45, 0},                 // half left
            {head + vec3(5, 0, 0.01f), look->reach.yaw, 0},  // beside him: as far as he turns
            {head + vec3(0, 20, 2), 0, -look->reach.up},     // overhead
            {head + vec3(0, -look->height, 0.5f), 0, look->reach.down},  // at his feet
        };
        for (const Case& c : cases) {
            const vec3 e = quatToEuler(headTowards(fig, *look, c.at));
            EXPECT_NEAR(deltaAngle(0, e.y), c.yaw, 8) << c.at.x << " " << c.at.y << " " << c.at.z;
            EXPECT_NEAR(deltaAngle(0, e.x), c.pitch, 8) << c.at.x << " " << c.at.y << " " << c.at.z;
        }
    }
}

struct Named {
    Move move;
    const char* name;
    bool loops;
    int steps, sounds;
};
const Named kClips[] = {
    {Move::Idle, clips::Idle, true, 0, 0},
    {Move::Walk, cast::clips::Walk, true, 2, 0},
    {Move::Run, cast::clips::Run, true, 2, 0},
    {Move::Look, cast::clips::Look, true, 0, 0},
    {Move::Catch, cast::clips::Attack, false, 0, -1},
    {Move::ShockFall, cast::clips::ArrowHitBob, false, 0, 0},
    {Move::DartFall, cast::clips::DartHitTwins, false, 0, 0},
};

TEST(People, EveryClipTurnsEveryBoneButTheHeadAndCarriesItsMarks) {
    const Marks marks{clipEvents::Step, clipEvents::Sound};
    for (const Look* look : kBrothers) {
        std::vector<Named> all(std::begin(kClips), std::end(kClips));
        all.push_back(look == &bob() ? Named{Move::Coffee, cast::clips::Coffee, true, 0, 0}
                                     : Named{Move::SitBreak, cast::clips::Seat, true, 0, 0});
        for (const Named& n : all) {
            SCOPED_TRACE(look->name + " " + n.name);
            const Clip& c = clip(*look, n.move, n.name, marks);
            EXPECT_EQ(c.name, n.name);
            EXPECT_EQ(c.wrap == Clip::Wrap::Loop, n.loops);
            EXPECT_GT(c.length, 0);
            int bones = 0;
            for (const Track& t : c.tracks) {
                EXPECT_NE(t.target, bonePath(Bone::Head)) << "the head is the motor's";
                bones += t.property == Track::Property::Rotation;
            }
            EXPECT_EQ(bones, kBones - 1);
            int steps = 0, sounds = 0;
            for (const Clip::Event& e : c.events) {
                EXPECT_GE(e.time, 0);
                EXPECT_LT(e.time, c.length);
                steps += e.name == clipEvents::Step;
                sounds += e.name == clipEvents::Sound;
            }
            EXPECT_EQ(steps, n.steps);
            if (n.sounds >= 0)
                EXPECT_EQ(sounds, n.sounds);
            else
                EXPECT_GT(sounds, 0) << "the catch's blow is heard";
        }
    }
}

TEST(People, WalkingAndRunningFeetStayPutOnTheGroundWhileTheyBear) {
    // Moved along at the clip's own ground speed, a foot on the ground must not slide nor sink.
    for (const Look* look : kFamily)
        for (auto [move, stride, stance] :
             {std::tuple{Move::Walk, look->walk, 0.6f}, std::tuple{Move::Run, look->run, 0.36f}}) {
            SCOPED_TRACE(look->name + (move == Move::Walk ? " walking" : " running"));
            const float speed = stride.groundSpeedAtSpeedOne();
            EXPECT_NEAR(stride.clipSpeedFor(speed), 1, 1e-5f);
            // The left heel comes down at the start of the cycle; check the middle of its stance,
            // clear of the heel's strike and the toe's push.
            float firstZ = 0;
            const int samples = 8;
            for (int i = 0; i <= samples; ++i) {
                const float t = stride.cycle * stance * (0.2f + 0.45f * static_cast<float>(i) / samples);
                const vec3 sole = solesAt(*look, move, t).left + vec3(0, 0, speed * t);
                if (i == 0) firstZ = sole.z;
                EXPECT_NEAR(sole.z, firstZ, 0.04f * look->height) << "at " << t;
                EXPECT_NEAR(sole.y, 0, 0.03f * look->height) << "at " << t;
            }
            // And the other foot is off the ground and coming forward meanwhile.
            const float mid = stride.cycle * 0.75f;
            EXPECT_GT(solesAt(*look, move, mid).left.y, 0.02f * look->height);
        }
    // The game's rule for the walk, a sixth of the ground speed, is the brothers' own.
    for (const Look* look : kBrothers) EXPECT_NEAR(look->walk.clipSpeedFor(6), 1, 1e-4f);
}

/// Counts the marks a clip holder fires.
struct Ears : Component {
    int steps = 0;
    void onClipEvent(std::string_view name) override { steps += name == clipEvents::Step; }
};

TEST(People, AWalkPlayedOnTheFigureMovesItsLegsAndIsHeardAtEachStep) {
    World w;
    Object& root = w.create("Bob");
    const Figure fig = build(root, bob());
    auto& anim = root.add<Animation>();
    anim.add(&clip(bob(), Move::Walk, cast::clips::Walk, {clipEvents::Step, ""}));
    Ears& ears = root.add<Ears>();
    anim.play(cast::clips::Walk);
    const quat before = fig.bone(Bone::ThighL).transform().localRotation();
    const float seconds = 3 * bob().walk.cycle;
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) w.frame(0.02f);
    EXPECT_GT(angleBetween(before, fig.bone(Bone::ThighL).transform().localRotation()), 5.0f);
    EXPECT_EQ(ears.steps, 6);
}

TEST(People, AFallenBodyComesToRestOnTheFloorInOnePiece) {
    // Shot mid-stride and pushed away; darted as he stood, not pushed; shot running and thrown aside.
    struct Case {
        const Look* look;
        Move move;
        float at;
        vec3 push;
    } cases[] = {{&bob(), Move::Walk, 0.1f, {0, 0, -3}},
                 {&buck(), Move::Idle, 0, {0, 0, 0}},
                 {&buck(), Move::Run, 0.2f, {4, 0, -2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look->name);
        World w;
        Object& floor = w.create("Floor");
        floor.add<BoxCollider>(vec3(40, 1, 40), vec3(0, -0.5f, 0));
        Object& root = w.create(c.look->name);
        root.transform().setPosition(vec3(0, 0.3f, 0));
        const Figure fig = build(root, *c.look);
        // The fallen body takes the pose the standing one had.
        Object& standing = w.create("Standing");
        const Figure model = build(standing, *c.look);
        pose(model, *c.look, c.move, c.at);
        copyPose(model, fig);
        EXPECT_EQ(fig.bone(Bone::ShinL).transform().localRotation(),
                  model.bone(Bone::ShinL).transform().localRotation());
        standing.setActive(false);
        makeRagdoll(fig, ragdollOf(*c.look));
        fig.bone(Bone::Chest).get<RigidBody>()->setVelocity(c.push);
        const Skeleton sk = skeleton(*c.look);
        for (int i = 0; i < 250; ++i) w.frame(0.02f);
        float speed = 0;
        for (int i = 0; i < kBones; ++i) {
            const Bone b = static_cast<Bone>(i);
            SCOPED_TRACE(boneName(b));
            const Transform& t = fig.bone(b).transform();
            EXPECT_GT(t.position().y, 0.0f) << "sunk through the floor";
            EXPECT_LT(t.position().y, 1.0f) << "still standing, or flung up";
            EXPECT_LT(glm::length(vec2(t.position().x, t.position().z)), 4.0f) << "flew off";
            speed = std::max(speed, glm::length(fig.bone(b).get<RigidBody>()->velocity()));
            if (b == Bone::Hips) continue;
            // Each joint holds: the bone's origin is where its parent's offset puts it.
            const vec3 joint =
                fig.bone(parentOf(b)).transform().transformPoint(sk.offset[static_cast<std::size_t>(i)]);
            EXPECT_LT(glm::distance(joint, t.position()), 0.06f) << "came apart";
        }
        EXPECT_LT(speed, 0.3f) << "not at rest";
        // The arms fall by the body's sides, not flung wide of it.
        const vec3 down = fig.bone(Bone::Chest).transform().rotation() * vec3(0, -1, 0);
        for (auto [upper, lower] :
             {std::pair{Bone::UpperArmL, Bone::LowerArmL}, std::pair{Bone::UpperArmR, Bone::LowerArmR}}) {
            const vec3 arm = glm::normalize(fig.bone(lower).transform().position() -
                                            fig.bone(upper).transform().position());
            EXPECT_LT(glm::degrees(std::acos(glm::dot(arm, down))), 60.0f)
                << boneName(upper) << " thrown wide";
        }
    }
}

}  // namespace
}  // namespace nl
