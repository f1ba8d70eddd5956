// Bob and Buck as the house holds them: each a walking object with his brain, his agent and the
// reach in which he grabs, a jointed body that plays his clips and turns its head to the player, an
// eye that sees and speaks, the rays he finds doors and walls by, what he carries, and the messages
// that say he is down. The registry on the game controller lists them for everything that must find
// them. They sleep, brain and agent, until the player first crosses the wake zone.

#include "scenes/actors/cast.h"

#include <fmt/format.h>

#include <string>

#include "art/people/body.h"
#include "art/people/clips.h"
#include "art/sound/voices.h"
#include "enemies/coffee_check.h"
#include "enemies/enemies_finding.h"
#include "enemies/enemies_gone_text.h"
#include "enemies/enemies_sound.h"
#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "enemies/enemy_sight.h"
#include "enemies/head_look.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "scenes/actors/player.h"
#include "scenes/actors/routes.h"
#include "scenes/panels/hud.h"
#include "shared/difficulty.h"
#include "shared/items.h"
#include "shared/lettering.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

namespace people = art::people;

/// The agent's patrol pace, and the reach round him in which a player standing unhidden draws him.
constexpr float kWalkSpeed = 2.3f;
constexpr float kCloseReach = 1.6f;
/// His body as weapons and the player meet it: a capsule as wide as his shoulders.
constexpr float kBodyRadius = 0.45f;
/// How far down his eye is turned, degrees.
constexpr float kEyePitch = 15;
/// The door ray and the turn-away ray go out at his chest, a little in front of him.
constexpr vec3 kRayFrom{0, 1.5f, 0.3f};

/// What makes one brother himself in the house.
struct Brother {
    Enemy who;
    const people::Look& look;
    /// His eye against his height: Bob's stoop brings his lower.
    float eyeShare;
    vec3 firstStand;
    const std::array<house::plan::Spot, 16>& route;
};

vec3 at(house::plan::Spot s) {
    return {s.x, s.y, s.z};
}

// ---- The body ----

struct ClipFor {
    people::Move move;
    const char* name;
};

/// Every clip the brain plays on him, under its game name. The break and the arrow's fall are each
/// his own; both fall the same way to a dart.
std::vector<ClipFor> clipsOf(Enemy who) {
    std::vector<ClipFor> c{
        {people::Move::Idle, cast::clips::Idle},    {people::Move::Walk, cast::clips::Walk},
        {people::Move::Run, cast::clips::Run},      {people::Move::Look, cast::clips::Look},
        {people::Move::Catch, cast::clips::Attack}, {people::Move::DartFall, cast::clips::DartHitTwins}};
    if (who == Enemy::Bob) {
        c.push_back({people::Move::Coffee, cast::clips::Coffee});
        c.push_back({people::Move::ShockFall, cast::clips::ArrowHitBob});
    } else {
        c.push_back({people::Move::SitBreak, cast::clips::Seat});
        c.push_back({people::Move::ShockFall, cast::clips::ArrowHitBuck});
    }
    return c;
}

people::Figure buildBody(World& w, Object& root, const Brother& b) {
    Object& body = w.create(fmt::format("{}Anim", cast::name(b.who)), &root);
    const people::Figure fig = people::build(body, b.look);
    auto& holder = body.add<Animation>();
    const people::Marks marks{clipEvents::Step, clipEvents::Sound};
    for (const ClipFor& c : clipsOf(b.who)) holder.add(&people::clip(b.look, c.move, c.name, marks));
    holder.defaultClip = cast::clips::Idle;
    // His feet keep to the boards at the patrol pace; the brain sets the chase's.
    holder.setSpeed(cast::clips::Walk, b.look.walk.clipSpeedFor(kWalkSpeed));
    auto& head = body.add<HeadLook>();
    head.bone = people::bonePath(people::Bone::Head);
    head.yawLimit = b.look.reach.yaw;
    head.upLimit = b.look.reach.up;
    head.downLimit = b.look.reach.down;
    return fig;
}

// ---- The eye and the voice ----

Object& buildEye(World& w, Object& root, const Brother& b, EnemyBrain& brain, const PlayerActor& player) {
    Object& eye = w.create(fmt::format("{}Eye", cast::name(b.who)), &root);
    eye.transform().setLocalPosition(vec3(0, b.look.height * b.eyeShare, 0.15f));
    // He looks ahead and a little down, as a man walking does: a player at arm's length, in reach of
    // his hands, is still in his sight, and one across the room is too.
    eye.transform().setLocalRotation(eulerToQuat(vec3(kEyePitch, 0, 0)));
    auto& sight = eye.add<EnemySight>();
    sight.myTransform = eye;
    // The line goes to the body itself: it meets the player's own capsule by his name.
    sight.target = {player.body};
    sight.enemy = brain;
    sight.player = player.body;
    auto& mouth = eye.add<AudioSource>();
    mouth.minDistance = 3;
    mouth.maxDistance = 40;
    auto& voice = eye.add<EnemiesSound>();
    if (b.who == Enemy::Bob) {
        for (const Ref<Sound>& s : sounds::bobMutters()) voice.Sounds.push_back(s);
    } else {
        for (const Ref<Sound>& s : sounds::buckMutters()) voice.Sounds.push_back(s);
        for (const Ref<Sound>& s : sounds::buckJeers()) voice.BurSound.push_back(s);
    }
    return eye;
}

// ---- The gone texts ----

/// How long he stays down after a shot on each level, as the player is told it.
constexpr ByDifficulty<const char*> kShotWait{.normal = "in a minute and a half",
                                              .easy = "in two and a half minutes",
                                              .hard = "in a minute",
                                              .extreme = "in half a minute",
                                              .practice = "",
                                              .impossible = "in a few seconds"};
/// And after the poison, which keeps him down half as long.
constexpr ByDifficulty<const char*> kPoisonWait{.normal = "in under a minute",
                                                .easy = "in a minute and a bit",
                                                .hard = "in half a minute",
                                                .extreme = "in a few seconds",
                                                .practice = "",
                                                .impossible = ""};

/// The text fades in, holds and fades out in the six seconds it is shown.
Clip& goneTextClip() {
    static Clip* made = [] {
        static Clip c(cast::clips::GoneText, EnemiesGoneText::kShowSeconds, Clip::Wrap::Once);
        c.value("", {{0, 0}, {0.6f, 1}, {4.8f, 1}, {6, 0}}, [](Object& o, float a) {
            if (auto* t = o.get<Text>()) t->color.a = a;
        });
        return &c;
    }();
    return *made;
}

Object& goneText(World& w, Object& canvas, const std::string& name, const std::string& words) {
    Object& o = w.create(name, &canvas);
    auto& t = o.add<Text>();
    t.anchorMin = t.anchorMax = vec2(0.5f, 0.5f);
    // Just over the aim, under the hints and clear of the slots and the pause button, inside the
    // narrowest screen on two lines at most, on a ground of shadow that fades with the words.
    t.anchoredPosition = vec2(0, 64);
    t.sizeDelta = vec2(880, 80);
    t.text = words;
    t.font = "typewriter";
    t.fontSize = lettering::kBody;
    t.color = vec4(0.9f, 0.78f, 0.66f, 0);
    t.backing = vec4(0, 0, 0, 0.62f);
    t.raycastTarget = false;
    o.add<Animation>().add(&goneTextClip());
    o.add<EnemiesGoneText>().text = o;
    o.setActive(false);
    return o;
}

void buildGoneTexts(World& w, const Hud& hud, const Brother& b, EnemyBrain& brain) {
    const char* who = cast::name(b.who);
    for (const Difficulty level : {Difficulty::Normal, Difficulty::Easy, Difficulty::Hard,
                                   Difficulty::Extreme, Difficulty::Impossible}) {
        const int lv = static_cast<int>(level);
        const auto i = static_cast<std::size_t>(lv);
        brain.goneShotText[i] =
            &goneText(w, *hud.canvas, fmt::format("{}GoneShotText{}", who, lv),
                      fmt::format("{} is down. He will be up again {}.", who, kShotWait.at(lv, "")));
    }
    // An arrow or a dart on Impossible keeps him down only a moment.
    const auto impossible = static_cast<std::size_t>(Difficulty::Impossible);
    brain.goneText[impossible] = &goneText(w, *hud.canvas, fmt::format("{}GoneText{}", who, impossible),
                                           fmt::format("{} is down, but only for a moment.", who));
    if (b.who != Enemy::Bob) return;
    for (const Difficulty level :
         {Difficulty::Normal, Difficulty::Easy, Difficulty::Hard, Difficulty::Extreme}) {
        const int lv = static_cast<int>(level);
        brain.goneText[static_cast<std::size_t>(lv)] = &goneText(
            w, *hud.canvas, fmt::format("{}GoneText{}", who, lv),
            fmt::format("{} drank the poison. He will be up again {}.", who, kPoisonWait.at(lv, "")));
    }
}

// ---- The whole man ----

struct Built {
    CastMember member;
    people::Figure figure;
};

template <class Brain>
Built buildBrother(World& w, Object& gameController, const Hud& hud, const PlayerActor& player,
                   const Brother& b) {
    Object& root = w.create(cast::name(b.who));
    root.setTag(cast::bodyTag(b.who));
    root.transform().setPosition(b.firstStand);
    auto& agent = root.add<NavAgent>();
    agent.speed = kWalkSpeed;
    agent.height = b.look.height;
    auto& brain = root.add<Brain>();
    // The close trigger, and the body a shot or a thrown stone meets.
    root.add<SphereCollider>(kCloseReach, vec3(0, 1.2f, 0)).setTrigger(true);
    root.add<CapsuleCollider>(kBodyRadius, b.look.height, vec3(0, b.look.height / 2, 0));
    // A hand reaches past him, as through a cage's bars: to the key on his belt, and to what he stands
    // in front of. Weapons and bodies still meet him.
    root.setLayer(layers::Layer8);
    physics(w).setMover(root);

    const people::Figure fig = buildBody(w, root, b);
    Object& eye = buildEye(w, root, b, brain, player);
    Object& doorRay = w.create("DoorRay", &root);
    doorRay.transform().setLocalPosition(kRayFrom);
    Object& rotateRay = w.create("RotateRay", &root);
    rotateRay.transform().setLocalPosition(kRayFrom);
    Object& facing = w.create("SeePlayerRotate", &root);
    facing.transform().setLocalPosition(eye.transform().localPosition());

    Object& route = w.create(fmt::format("{}Route", cast::name(b.who)));
    for (std::size_t i = 0; i < b.route.size(); ++i) {
        Object& point = w.create(fmt::format("nav{}", i + 1), &route);
        point.transform().setPosition(at(b.route[i]));
        brain.nav[i] = point;
    }

    brain.gameController = gameController;
    brain.navComponent = agent;
    brain.eye = eye;
    brain.playerPos = player.camera->object();
    brain.player = player.body;
    brain.Player = player.body;
    brain.animationHolder = *fig.root;
    brain.doorRay = doorRay;
    brain.RotateRay = rotateRay;
    brain.SeePlayerRotate = facing;
    brain.AllUIsPlayer = hud.allUIs;
    brain.walkSpeed = kWalkSpeed;
    brain.walkAnimSpeed = b.look.walk.clipSpeedFor(kWalkSpeed);
    buildGoneTexts(w, hud, b, brain);

    // Asleep until the wake zone.
    agent.setEnabled(false);
    brain.setEnabled(false);
    return {{&root, &brain, fig.root, &eye}, fig};
}

// Bob's cup: the one in his hand during the break, and the one on the table that the rat poison
// goes into; his skin turns while the poison works.
void dressBob(World& w, EnemyAIBob& bob, const people::Figure& fig) {
    bob.CoffeeHand = fig.carry(people::Carry::CoffeeCup);
    if (Object* cup = w.find(cast::breaks::CoffeeCup)) {
        bob.CoffeeCup = cup;
        bob.coffeeTest = cup->get<CoffeeCheck>();
    }
    bob.BobBody = *fig.root;
    bob.BobNormal = &people::skinOf(people::bob());
    bob.BobPoison = &people::poisonedSkinOf(people::bob());
}

// Buck's baton and its spark, his seat and its cistern, and the cage key on his belt. The key hangs
// there only while the player wakes in the cage, within reach through the bars.
void dressBuck(World& w, EnemyAIBuck& buck, const people::Figure& fig) {
    buck.baton = fig.batonMaterial;
    buck.ElectricOnBaton = fig.carry(people::Carry::BatonSpark);
    buck.buckShitPosition = w.find(cast::breaks::BuckSeat);
    if (Object* toilet = w.find(cast::breaks::Toilet)) buck.ToiletSound = toilet->get<AudioSource>();
    if (Object* key = fig.carry(people::Carry::CageKey)) {
        key->setName(names::BurKeyBuck);
        key->setTag(tags::BurKeyBob);
        key->add<BoxCollider>(vec3(0.25f, 0.4f, 0.12f), vec3(0, -0.1f, 0));
        key->setActive(false);
    }
}

}  // namespace

Cast buildCast(World& w, Object& gameController, const Hud& hud, const PlayerActor& player) {
    const Brother bob{Enemy::Bob, people::bob(), 0.86f, {-22, 0, 0}, routes::kBob};
    const Brother buck{Enemy::Buck, people::buck(), 0.9f, {6, 12, 2}, routes::kBuck};
    Built b = buildBrother<EnemyAIBob>(w, gameController, hud, player, bob);
    Built k = buildBrother<EnemyAIBuck>(w, gameController, hud, player, buck);

    Cast cast;
    cast.members[index(Enemy::Bob)] = b.member;
    cast.members[index(Enemy::Buck)] = k.member;
    cast.bob = static_cast<EnemyAIBob*>(b.member.brain);
    cast.buck = static_cast<EnemyAIBuck*>(k.member.brain);
    cast.bob->others[index(Enemy::Buck)] = cast.buck;
    cast.buck->others[index(Enemy::Bob)] = cast.bob;
    dressBob(w, *cast.bob, b.figure);
    dressBuck(w, *cast.buck, k.figure);

    auto& registry = gameController.add<EnemiesFinding>();
    for (Enemy e : {Enemy::Bob, Enemy::Buck}) registry.enemies[index(e)] = cast[e].root;

    // On Practice the brothers are not in the house.
    if (isDifficulty(w.prefs(), Difficulty::Practice))
        for (Enemy e : {Enemy::Bob, Enemy::Buck}) cast[e].root->setActive(false);
    return cast;
}

}  // namespace nl::scenes
