/*
 * Builds a small playable scene in code and drives it frame by frame with queued fingers and keys,
 * so that tests can watch a body walk, crouch, land and sound. Loading the scene runs the build
 * steps in turn: house, game controller, controls, then the player, who is wired to what the first
 * three left in the fixture's pointers. Input calls queue events, and a frame lets the world act
 * on them while the wall clock moves along. Places are given as feet positions and shifted to the
 * body's origin by one shared offset. Sounds are silent buffers told apart by name.
 */
#include "fixture.h"

#include <algorithm>
#include <chrono>

#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl::test {

namespace {

// Negative, since the feet lie below the origin: added to the player's position it gives the feet,
// subtracted from a feet position it gives the origin. Stance, placement and ground check share
// it, so they agree on where the floor is.
constexpr float kFeetBelowOrigin = PlayerControl::kStandCentre.y - PlayerControl::kStandHeight / 2;  // -0.755
constexpr float kCrouchHeight = 1.3f;
// The crouched body's top lies at -0.755 + 1.3 = 0.545, so a camera at 0.4 stays inside it.
constexpr vec3 kCrouchCameraHolder{0, 0.4f, 0};

// `centre` is the middle of the box, so its walkable top is at centre.y + size.y / 2: the Hall's
// is -0.5 + 0.5 = 0, the Gallery's 3 + 3 = 6, the height of kLedgeEdge.
Object& box(World& w, const std::string& name, vec3 centre, vec3 size, const char* tag = tags::Untagged) {
    Object& o = w.create(name);
    o.setTag(tag);
    o.transform().setPosition(centre);
    o.add<BoxCollider>(size);
    return o;
}

// A box that notices bodies inside it instead of stopping them.
Object& zone(World& w, const std::string& name, vec3 centre, vec3 size) {
    Object& o = box(w, name, centre, size);
    o.get<BoxCollider>()->setTrigger(true);
    return o;
}

// The body's height, with the feet kept where they are.
void setBodyHeight(Object& player, float h) {
    // Height and centre must change together, as shrinking about a fixed centre would lift the
    // feet. For 1.3 the centre goes to -0.755 + 0.65 = -0.105; for kStandHeight it comes back to
    // kStandCentre.y.
    auto* c = player.get<CharacterController>();
    c->setHeight(h);
    c->setCenter(vec3(0, kFeetBelowOrigin + h / 2, 0));
}

// Both anchors lie on one point, so `size` is the plain size and `at` an offset from that point.
// Anchor {1, 0} with {-120, 120} means 120 in and 120 up from the bottom right corner.
Image& widget(World& w, const std::string& name, Object& parent, vec2 anchor, vec2 at, vec2 size) {
    Object& o = w.create(name, &parent);
    auto& img = o.add<Image>();
    img.anchorMin = img.anchorMax = anchor;
    img.anchoredPosition = at;
    img.sizeDelta = size;
    return img;
}

}  // namespace

// The world keeps a pointer to `prefs` and a callback that reads `wallNow`. Both are declared
// before `world` in the class, so they exist when it is built and are still there when it is torn
// down; keep that order.
PlayerFixture::PlayerFixture(const std::function<void(Preferences&)>& before)
    : world(WorldSetup{.seed = 7, .prefs = &prefs, .wallClock = [this] { return wallNow; }}) {
    prefs.setFloat(prefkey::MouseSens, 2.0f);
    // Runs after the default sensitivity, so it can replace it, and before the scene loads, so
    // components wake to the stored values. An empty function is skipped, because calling one
    // throws.
    if (before) before(prefs);
    input(world).setScreenSize({1280, 720});
    ui(world);
    audio(world);
    world.system<Animator>();
    world.addScene("PlayerHouse", [this](World& w) {
        physics(w).setLayerName(layers::Default, "Default");
        physics(w).setLayerName(layers::Noisy, "Noisy");
        physics(w).setLayerName(layers::Player, "Player");
        // buildPlayer must come last: it dereferences `climb`, `water`, `lifeLine`, `crouchIcon`
        // and the buttons, which are null until the other three have run.
        buildHouse();
        buildGameController();
        buildControls();
        buildPlayer();
    });
    world.loadScene("PlayerHouse");
    // A test therefore starts with the body settled in the hall and 0.3 seconds, 18 frames,
    // already gone from both the world and the wall clock.
    place(kHallSpot);
}

// Members go in reverse order of declaration: first the sound and sprite refs, then the world,
// then the preferences, and last `owned_` with the assets themselves.
PlayerFixture::~PlayerFixture() = default;

// The reference stays valid for the fixture's life: `owned_` holds the clip on the heap, and
// growing that vector moves only the pointers.
Clip& PlayerFixture::clip(std::string name, float length, Clip::Wrap wrap) {
    Ref<Clip> c = own<Clip>(std::move(name), length, wrap);
    return *c;
}

// Numbers the names from 0, so "StepGrass" with 3 gives StepGrass0 to StepGrass2. Stems must
// differ between sets, since `heard` compares names alone. Each sound is a tenth of a second of
// silence.
std::vector<Ref<Sound>> PlayerFixture::soundSet(const std::string& stem, int count) {
    std::vector<Ref<Sound>> set;
    for (int i = 0; i < count; ++i)
        set.push_back(own<Sound>(stem + std::to_string(i), std::vector<float>(Sound::kRate / 10, 0.0f)));
    return set;
}

void PlayerFixture::buildHouse() {
    box(world, "Hall", {0, -0.5f, -5}, {40, 1, 30}, tags::Floor);      // x -20..20, z -20..10
    box(world, "Yard", {30, -0.5f, -5}, {20, 1, 30}, tags::Gravel);    // x 20..40
    box(world, "Gallery", {-30, 3, -5}, {20, 6, 30}, tags::Floor);     // a storey up, x -40..-20
    box(world, "Landing", {0, 3.5f, 21}, {4, 1, 8.2f}, tags::Floor);   // the ramp's top, y 4
    box(world, "Cellar", {0, -20.5f, 0}, {200, 1, 200}, tags::Floor);  // catches whatever falls
    // Shifted by half its thickness, so that the inner face, not the middle, lies at kWallX.
    box(world, "EastWall", {kWallX + 0.5f, 2.5f, -5}, {1, 5, 20});     // z -15..5

    // A 30 degree ramp, z 10..16.93, y 0..4.
    const float top = 10 + 4 / std::tan(glm::radians(30.0f));
    Object& ramp = world.create("Ramp");
    ramp.setTag(tags::Floor);
    // The Landing starts at z 21 - 4.1 = 16.9, just before this top edge at 16.93, so no gap opens
    // between the two.
    ramp.add<MeshCollider>(std::vector<vec3>{{-2, 0, 10}, {2, 0, 10}, {2, 4, top}, {-2, 4, top}},
                           std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});

    Object& loose = box(world, "LooseBox", kLooseBox, vec3(1));
    looseBox = &loose.add<RigidBody>(1.0f);
    Object& fixed = box(world, "FixedBox", kFixedBox, vec3(1));
    fixedBox = &fixed.add<RigidBody>(1.0f);
    // A kinematic body ignores forces, which makes this the immovable counterpart of the loose box
    // with the same size and mass.
    fixedBox->setKinematic(true);

    Object& climbZone = zone(world, "ClimbZone", kClimbSpot + vec3(0, 1.5f, 0), vec3(3));
    // Its player and character are filled in by buildPlayer, as there is no body yet.
    climb = &climbZone.add<ClimbTrigger>();

    splashSound = own<Sound>("splash", std::vector<float>(Sound::kRate / 2, 0.0f));
    Object& pond = zone(world, "Pond", kWaterSpot + vec3(0, 1, 0), {3, 2, 3});
    splash = &pond.add<AudioSource>();
    splash->setClip(splashSound);
    water = &pond.add<PlayerWalkingWater>();

    // The three hiding zones differ only in the flag each one sets. They are 2 wide and 5 apart
    // along z, so a body stands in one at a time.
    locker = &zone(world, "Locker", kLockerSpot + vec3(0, 1, 0), vec3(2)).add<SafeTrigger>();
    locker->LockerPlace = true;
    safeSpot = &zone(world, "SafeSpot", kSafeSpot + vec3(0, 1, 0), vec3(2)).add<SafeTrigger>();
    safeSpot->HidingPlace = true;
    cage = &zone(world, "Cage", kCageSpot + vec3(0, 1, 0), vec3(2)).add<SafeTrigger>();
    cage->InBur = true;
}

void PlayerFixture::buildGameController() {
    Object& hud = world.create("Hud");
    hud.add<Canvas>();
    lifeLine = &widget(world, "LifeLine", hud, {0, 1}, {150, -40}, {240, 24});
    lifeLine->fill = Image::Fill::Horizontal;

    gameController = &world.create(names::GameController);
    gameController->setTag(tags::GameController);
    inventory = &gameController->add<InteractInventory>();
    lifeSystem = &gameController->add<LifeLineSystem>();
    // The same image is later given to the footsteps and, as an object, to MobileFPS, so all of
    // them work on one bar.
    lifeSystem->LifeLine = lifeLine;
    death = &gameController->add<PlayerDead>();
}

void PlayerFixture::buildControls() {
    Object& canvas = world.create("Controls");
    canvas.add<Canvas>();

    // First, so that every button lies over it.
    look = &widget(world, "LookField", canvas, {0.5f, 0}, {0, 0}, {0, 0}).object().add<FixedTouchField>();
    {
        // Stretched rather than pinned: anchors from (0.5, 0) to (1, 1) with a zero sizeDelta
        // cover the right half of the canvas, leaving the joystick's side free.
        Image& field = *look->get<Image>();
        field.anchorMax = {1, 1};
        field.pivot = {0.5f, 0.5f};
    }

    joystickGroup = &world.create("JoystickParent", &canvas);
    Image& base = widget(world, "Joystick", *joystickGroup, {0, 0}, {200, 200}, {240, 240});
    stick = &base.object().add<JoystickHolder>();
    stick->jsContainer = base;
    stick->joystick = widget(world, "Knob", base.object(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    // The knob lies over the base and would otherwise catch the touches meant for the
    // JoystickHolder there.
    stick->joystick->raycastTarget = false;
    stick->SpeedLerp = 1000;  // the knob arrives at once

    jumpGroup = &world.create("JumpButtonParent", &canvas);
    Image& jump = widget(world, "JumpButton", *jumpGroup, {1, 0}, {-120, 120}, {100, 100});
    jumpButton = &jump.object().add<Button>();
    // Jumps on the press, without waiting for the finger to lift.
    jumpButton->firesOnDown = true;

    crouchGroup = &world.create("CrouchButtonParent", &canvas);
    // Two levels, because two components each get their own: MobileFPS the outer group,
    // PlayerControl this inner one. Showing one again does not undo the hiding of the other.
    crouchControl = &world.create("CrouchControl", crouchGroup);
    crouchIcon = &widget(world, "CrouchButton", *crouchControl, {1, 0}, {-260, 120}, {100, 100});
    crouchButton = &crouchIcon->object().add<Button>();

    crouchDamage = &world.create("CrouchDamage", &canvas);
    inventoryGroup = &world.create("InventoryParent", &canvas);
    widget(world, "Place1", *inventoryGroup, {0, 1}, {100, -120}, {80, 80});

    Image& clickable = widget(world, "ClickButton", canvas, {0, 1}, {300, -120}, {80, 80});
    clickButton = &clickable.object().add<Button>();
    doubleClick = &clickable.object().add<ButtonDoubleClickListener>();
    longPress = &clickable.object().add<ButtonLongPressListener>();
}

void PlayerFixture::buildPlayer() {
    // The Ref returned here is a temporary, but `owned_` keeps the texture alive. Both sprites
    // share the pixel and are told apart as objects.
    auto& pixel = *own<Texture>("pixel", 1, 1);
    crouchSprite = own<Sprite>("CrouchIcon", Ref<Texture>(pixel));
    standSprite = own<Sprite>("StandIcon", Ref<Texture>(pixel));
    auto sound = [&](const char* name) {
        return own<Sound>(name, std::vector<float>(Sound::kRate / 5, 0.0f));
    };
    landingSound = sound("LandFloor");
    grassSound = sound("LandGrass");
    waterSound = sound("LandWater");
    landThud = sound("LandThud");
    standSound = sound("StandUp");
    crouchSound = sound("CrouchDown");

    player = &world.create(names::Player);
    player->setTag(tags::Player);
    player->setLayer(layers::Player);
    body = &player->add<CharacterController>(0.4f, PlayerControl::kStandHeight, PlayerControl::kStandCentre);
    counter = &player->add<StepCounter>();

    // The camera hangs three levels deep, and the offsets add up: stance and landing clips move
    // CameraShake, head bobs and falls move CameraHolder, so a bob can play during a crouch
    // without overwriting it.
    shake = &world.create("CameraShake", player);
    shake->transform().setLocalPosition(PlayerControl::kStandCameraHolder);
    holder = &world.create("CameraHolder", shake);
    camera = &world.create("Camera", holder);
    Object& groundCheck = world.create("GroundCheck", player);
    groundCheck.transform().setLocalPosition(vec3(0, kFeetBelowOrigin, 0));

    // The stance clips carry the posture: the body's height and the camera's.
    stance = &player->add<Animation>();
    stance->playAutomatically = false;
    auto height = [](float from, float to) {
        return std::vector<std::pair<float, float>>{{0, from}, {0.25f, to}};
    };
    // The empty path means the player itself, and "CameraShake" is looked up among its children,
    // so that object's name must match. Body and camera sink together over a quarter of a second.
    stance->add(
        clip(clips::Crouch, 0.25f)
            .value("", height(PlayerControl::kStandHeight, kCrouchHeight), setBodyHeight)
            .position("CameraShake", {{0, PlayerControl::kStandCameraHolder}, {0.25f, kCrouchCameraHolder}}));
    stance->add(
        clip(clips::Rise, 0.25f)
            .value("", height(kCrouchHeight, PlayerControl::kStandHeight), setBodyHeight)
            .position("CameraShake", {{0, kCrouchCameraHolder}, {0.25f, PlayerControl::kStandCameraHolder}}));

    shakeAnim = &shake->add<Animation>();
    shakeAnim->playAutomatically = false;
    // Holds the standing height throughout, so it plays for its 0.3 seconds without moving a
    // standing camera.
    shakeAnim->add(clip(clips::PlayerLand, 0.3f)
                       .position("", {{0, PlayerControl::kStandCameraHolder},
                                      {0.3f, PlayerControl::kStandCameraHolder}}));

    cameraAnim = &holder->add<Animation>();
    cameraAnim->defaultClip = clips::Idle;
    cameraAnim->add(clip(clips::Idle, 1, Clip::Wrap::Loop).position("", {{0, vec3(0)}, {1, vec3(0)}}));
    // Steps at 0.15 and 0.45 of a 0.6 loop come evenly, 0.3 seconds apart, across the seam as
    // well: 0.45 to 0.75 is 0.15 of the next round.
    for (const char* bob : clips::HeadBob)
        cameraAnim->add(clip(bob, 0.6f, Clip::Wrap::Loop)
                            .position("", {{0, vec3(0)}, {0.3f, vec3(0, -0.05f, 0)}, {0.6f, vec3(0)}})
                            .event(0.15f, clipEvents::Step)
                            .event(0.45f, clipEvents::Step));
    cameraAnim->add(clip(clips::PlayerFall, 0.5f).position("", {{0, vec3(0)}, {0.5f, vec3(0, -1, 0)}}));
    // Starts where the fall clip ends, one unit down, so playing them in turn makes no jump.
    cameraAnim->add(clip(clips::PlayerRise, 0.5f).position("", {{0, vec3(0, -1, 0)}, {0.5f, vec3(0)}}));

    feet = &holder->add<PlayerFootstep>();
    holder->add<AudioSource>();
    feet->Footsteps = soundSet("StepFloor", 3);
    feet->GrassFootstep = soundSet("StepGrass", 3);
    feet->WaterFootsteps = soundSet("StepWater", 3);
    feet->NightmareFootsteps = soundSet("StepNightmare", 3);
    feet->CheckGround = player;
    feet->LifeLine = lifeLine;

    control = &player->add<PlayerControl>();
    Object& stanceSounds = world.create("StanceSounds", player);
    stanceSounds.add<AudioSource>();
    control->SoundHolder = stanceSounds;
    control->CrouchSound = crouchSound;
    control->StandSound = standSound;
    control->CrouchSprite = crouchSprite;
    control->StandSprite = standSprite;
    control->CrouchButton = crouchIcon->object();
    control->CameraShakeAnim = shake;
    control->CrouchParent = crouchControl;
    crouchIcon->sprite = standSprite;

    player->add<pushRigid>();

    fps = &player->add<MobileFPS>();
    // The two components refer to each other, so this link has to wait until MobileFPS exists.
    feet->fps = fps;
    fps->movementJoystick = stick;
    fps->playerCamera = camera;
    fps->characterController = body;
    fps->CameraAnim = cameraAnim;
    fps->groundCheck = groundCheck;
    fps->groundCheckR = 0.3f;
    fps->HealthBar = lifeLine->object();
    fps->GameController = gameController;
    Object& effects = world.create("SoundEffects", player);
    effects.add<AudioSource>();
    fps->SoundEffects = effects;
    fps->LandSound = landThud;
    fps->JoystickParent = joystickGroup;
    fps->CrouchButtonParent = crouchGroup;
    fps->InventoryParent = inventoryGroup;
    fps->JumpButtonParent = jumpGroup;
    fps->CrouchDamage = crouchDamage;
    fps->JumpButton = jumpButton;
    fps->CrouchButton = crouchButton;
    fps->DeadDamage = true;
    fps->PlayerSound = holder->get<AudioSource>();
    fps->LandingSound = landingSound;
    fps->WaterSound = waterSound;
    fps->GrassSound = grassSound;
    fps->CameraShakeAnim = shake;
    fps->footstep = feet;
    Object& fallSound = world.create("FallSound", player);
    // Starts switched off, so nothing of it is heard until it is activated.
    fallSound.setActive(false);
    fps->FallSound = fallSound;
    fps->cameraTransform = camera;
    fps->_FixedTouchField = look;
    fps->JumpSpeed = 16;

    climb->Player = player;
    climb->character = body;
    water->footsteps = feet;

    // The handlers read the pointers when pressed, through `this`, so the fixture must outlive the
    // buttons.
    jumpButton->onClick.push_back([this] { fps->Jump(); });
    crouchButton->onClick.push_back([this] { control->playerCrouching(); });
}

void PlayerFixture::frame(float dt) {
    wallNow += std::chrono::duration_cast<Clock::WallClock::duration>(std::chrono::duration<double>(dt));
    // Cleared before the world runs, so afterwards it holds this frame's physics steps alone; zero
    // means the frame was too short to reach one.
    counter->steps = 0;
    world.frame(dt);
}

// Inside this method `fps` is the frame rate and hides the MobileFPS member of that name.
void PlayerFixture::run(float seconds, float fps) {
    // Rounds to the nearest whole frame: 0.3 seconds at 60 gives 18, while anything under half a
    // frame runs none.
    const int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) frame(1.0f / fps);
}

// Sets the pose outright, without walking there, then runs 18 frames, so time passes and queued
// input is acted on.
void PlayerFixture::place(vec3 at, float yaw) {
    player->transform().setPose(at - vec3(0, kFeetBelowOrigin, 0), eulerToQuat(vec3(0, yaw, 0)));
    run(0.3f);
}

vec3 PlayerFixture::feetPosition() const {
    return player->transform().position() + vec3(0, kFeetBelowOrigin, 0);
}

void PlayerFixture::fingerDown(int id, vec2 p) {
    input(world).push({.kind = InputEvent::Kind::FingerDown, .id = id, .position = p});
}
void PlayerFixture::fingerMove(int id, vec2 p) {
    input(world).push({.kind = InputEvent::Kind::FingerMove, .id = id, .position = p});
}
void PlayerFixture::fingerUp(int id, vec2 p) {
    input(world).push({.kind = InputEvent::Kind::FingerUp, .id = id, .position = p});
}
void PlayerFixture::key(const std::string& name, bool down) {
    input(world).push({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = name});
}

// The component's object must carry a widget; a Button qualifies because it sits on an Image.
vec2 PlayerFixture::centreOf(const Component& c) const {
    const auto* w = c.object().get<Widget>();
    return w->screenRect().center();
}

void PlayerFixture::tap(const Component& c, int finger) {
    // Taken once, so the finger lifts where it landed even if the press moves the widget.
    const vec2 at = centreOf(c);
    fingerDown(finger, at);
    frame(1.0f / 60);
    fingerUp(finger, at);
    frame(1.0f / 60);
}

// For the 240 wide base, a lean of (1, 0) is 120 right of its centre in unscaled pixels.
vec2 PlayerFixture::stickPoint(vec2 lean) const {
    const Rect r = stick->jsContainer->screenRect();
    return r.center() + lean * vec2(r.width, r.height) / 2.0f;
}

// Empties the world's list as it reads. The first call also returns whatever sounded while the
// fixture was being built and settled.
std::vector<std::string> PlayerFixture::takeSounds() {
    std::vector<std::string> out = world.events().sounds;
    world.events().sounds.clear();
    return out;
}

bool PlayerFixture::heard(const std::vector<std::string>& sounds, const Ref<Sound>& s) const {
    return std::find(sounds.begin(), sounds.end(), s->name) != sounds.end();
}

}  // namespace nl::test
