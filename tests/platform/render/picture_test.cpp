// Pictures of a small house: two rooms side by side, a lamp in each, a box in the first.

#include <gtest/gtest.h>

#include "picture.h"

namespace nl {
namespace {

using test::draw;

// Each test gets a fresh world and renderer, while the host is shared by them all. Meshes and
// materials are handed to the scene as plain pointers, so whatever a test makes for itself has to
// live until its last draw.
struct RenderHouse : ::testing::Test {
    // The context comes first: the renderer makes its programs as it is built.
    Host& host = test::offscreen();
    World world;
    Renderer renderer;
    std::unique_ptr<Mesh> box = test::boxMesh({2, 2, 2}, vec4(0.8f, 0.7f, 0.6f, 1));
    std::unique_ptr<Mesh> wall = test::boxMesh({40, 8, 0.2f});
    Material plaster{"plaster"};
    Room* kitchen = nullptr;
    Room* hall = nullptr;

    void SetUp() override {
        host.makeCurrent();
        renderSettings(world).fog = false;
        // With no ambient light and no fog, a lit surface that no lamp reaches comes out black.
        // That lets the tests read brightness as proof of which lamps were applied.
        renderSettings(world).ambient = vec3(0);
        kitchen = &room("Kitchen", {-10, 0, -10}, {10, 8, 10});
        // The two rooms meet at the plane x = 10. The link is made in both directions, because
        // each room holds its own list of neighbours.
        hall = &room("Hall", {10, 0, -10}, {30, 8, 10});
        kitchen->neighbours.push_back(hall);
        hall->neighbours.push_back(kitchen);
    }

    Room& room(const std::string& name, vec3 min, vec3 max) {
        Room& r = world.create(name).add<Room>();
        r.label = name;
        r.boundsMin = min, r.boundsMax = max;
        return r;
    }

    // The room is given by parenting the object under it; a null room leaves the object loose in
    // the world. Without a material the thing gets the shared plaster. The returned renderer lets
    // a test change what the mesh is lit by.
    MeshRenderer& put(Mesh& mesh, Room* in, vec3 at, const Material* material = nullptr) {
        Object& o = world.create(mesh.name, in ? &in->object() : nullptr);
        o.transform().setPosition(at);
        auto& r = o.add<MeshRenderer>();
        r.mesh = &mesh;
        // The list holds pointers to non-const materials, while callers may pass a const one.
        r.materials.push_back(const_cast<Material*>(material ? material : &plaster));
        return r;
    }

    // As with put(), the parent object ties the lamp to a room, and null leaves it in none.
    Light& lamp(Room* in, vec3 at, float range = 12) {
        Object& o = world.create("Lamp", in ? &in->object() : nullptr);
        o.transform().setPosition(at);
        Light& l = o.add<Light>();
        l.range = range;
        l.intensity = 2;
        return l;
    }
};

// The lamp is about 1.9 units from the middle of the box's near face, well inside its range of 12.
// Distance therefore can't explain a dark first picture; only the room can. The second picture
// changes nothing but the lamp's room, which shows that the lamp was otherwise able to light the
// box.
TEST_F(RenderHouse, LitBoxShowsAndTheNextRoomsLampStaysThere) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    put(*box, kitchen, {0, 2, 0});
    // The hall's lamp stands close enough to reach the box, but belongs to another room.
    Light& hallLamp = lamp(hall, {1.5f, 3, -1.5f}, 12);
    const float dark = draw(renderer, world).brightness({0.4f, 0.4f}, {0.6f, 0.6f});
    EXPECT_LT(dark, 2.0f) << "the hall's lamp lit the kitchen";

    // Setting the room directly is enough: the lamp's object stays where it is, under the hall.
    hallLamp.room = kitchen;
    const test::Picture lit = draw(renderer, world);
    lit.save("lit-box");
    EXPECT_GT(lit.brightness({0.4f, 0.4f}, {0.6f, 0.6f}), 40.0f);
    // The corner looks past the box, so it guards against a picture that is bright all over.
    EXPECT_LT(lit.brightness({0, 0}, {0.1f, 0.1f}), 2.0f) << "the box should stand against a black room";
}

// The door's centre lies on the plane between the rooms, so its position alone favours neither. It
// is parented to the kitchen and thus dark under the hall's lamp, until the hall is added to
// alsoLitBy. The lamp is about 3 units from the face that the camera sees, well within range.
TEST_F(RenderHouse, ADoorInTheDoorwayTakesTheLampsOfTheRoomItIsAlsoLitBy) {
    // The kitchen's door, seen from the hall by the hall's lamp.
    test::placeCamera(world, {16, 2, 0}, {-1, 0, 0});
    auto leaf = test::boxMesh({0.2f, 4, 2});
    MeshRenderer& door = put(*leaf, kitchen, {10, 2, 0});
    lamp(hall, {13, 3, 0}, 12);
    // These are the two opposite corners of the measured region, top-left and bottom-right.
    const vec2 middle{0.45f, 0.4f}, edge{0.55f, 0.6f};
    EXPECT_LT(draw(renderer, world).brightness(middle, edge), 2.0f) << "the hall's lamp lit a kitchen thing";
    door.alsoLitBy.push_back(hall);
    EXPECT_GT(draw(renderer, world).brightness(middle, edge), 40.0f);
}

// The camera stands on the boundary at x = 10, so the kitchen's box falls in the left half of the
// picture and the hall's in the right. A directional light has no reach to limit it, which leaves
// the room as the only thing that can keep it off the kitchen's box.
TEST_F(RenderHouse, TheMoonLightsOnlyTheRoomItIsGiven) {
    test::placeCamera(world, {10, 2, -8}, {0, 0, 1});
    put(*box, kitchen, {6, 2, 0});
    put(*box, hall, {14, 2, 0});
    Object& moon = world.create("Moon", &hall->object());
    // The direction leans towards +z so that light falls on the faces turned to the camera. Its
    // length before normalizing is about 1.2, so those faces meet it at a cosine of 0.6 / 1.2, or
    // about 0.5.
    moon.transform().setRotation(lookRotation(glm::normalize(vec3(0.3f, -1, 0.6f))));
    Light& light = moon.add<Light>();
    light.type = Light::Type::Directional;
    const test::Picture p = draw(renderer, world);
    p.save("moon");
    EXPECT_LT(p.brightness({0.15f, 0.4f}, {0.3f, 0.6f}), 2.0f) << "moonlight in the kitchen";
    EXPECT_GT(p.brightness({0.7f, 0.4f}, {0.85f, 0.6f}), 20.0f);
}

// Both boxes are unlit and in no room, so their colours come from the materials alone. The same
// scene is drawn twice with only shadowLift changed: the dark box must gain more than 40 percent,
// while the bright one may move by at most 2 of 255.
TEST_F(RenderHouse, ShadowLiftBrightensTheDarkAndLeavesTheLit) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    Material dim{"dim", Material::Shader::Unlit}, lit{"lit", Material::Shader::Unlit};
    dim.color = vec4(vec3(0.03f), 1), lit.color = vec4(vec3(0.6f), 1);
    put(*box, nullptr, {-1.5f, 2, 0}, &dim);
    put(*box, nullptr, {1.5f, 2, 0}, &lit);
    const vec2 dimAt{0.4f, 0.45f}, litAt{0.6f, 0.45f};
    const test::Picture plain = draw(renderer, world);
    renderSettings(world).shadowLift = 1;
    const test::Picture lifted = draw(renderer, world);
    // Each sample is a small patch: 0.02 of the picture makes 6 columns by 3 rows here.
    EXPECT_GT(lifted.brightness(dimAt, dimAt + 0.02f), plain.brightness(dimAt, dimAt + 0.02f) * 1.4f);
    EXPECT_NEAR(lifted.brightness(litAt, litAt + 0.02f), plain.brightness(litAt, litAt + 0.02f), 2.0f);
}

// The far box lies between fogStart and fogEnd, so it must be clearly darker than the near one and
// yet not black. Black fog makes the red channel a direct measure of how much of the box's own
// colour is left.
TEST_F(RenderHouse, FogDarkensFarThings) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    Material glow{"glow", Material::Shader::Unlit};
    put(*box, nullptr, {-3, 2, 0}, &glow);  // 6 units away
    put(*box, nullptr, {9, 2, 24}, &glow);  // 31 units away
    RenderSettings& s = renderSettings(world);
    s.fog = true, s.fogStart = 4, s.fogEnd = 40, s.fogColor = vec3(0);
    const test::Picture p = draw(renderer, world, {320, 180});
    p.save("fog");
    const vec2 nearAt = vec2(world.find("Camera")->get<Camera>()->worldToViewport({-3, 2, 0}));
    const vec2 farAt = vec2(world.find("Camera")->get<Camera>()->worldToViewport({9, 2, 24}));
    // Viewport y grows upwards while picture rows count down from the top, hence 1 - y. A viewport
    // y of 0.75 lands on row 45 of 180.
    const vec4 nearColor = p.at(int(nearAt.x * 320), int((1 - nearAt.y) * 180));
    const vec4 farColor = p.at(int(farAt.x * 320), int((1 - farAt.y) * 180));
    EXPECT_GT(nearColor.r, 150);
    EXPECT_LT(farColor.r, nearColor.r * 0.5f);
    EXPECT_GT(farColor.r, 5) << "not yet fully fogged";
}

// Past the fog's end a wall need not vanish into one flat colour: it may keep a share of its
// ambient light and of its lamplight, so the far end of a long room is a room in the dark.
TEST_F(RenderHouse, PastTheFogsEndAFaceKeepsWhatItIsToldOfItsLight) {
    // Both boxes are 31 units away, beyond the fogEnd of 20 set below. The lamp is about 2.7 units
    // from the right box's front face, within its range of 6, and some 16 units from the left box,
    // which it can't reach. The left box thus shows ambient light alone and the right one ambient
    // light plus lamplight.
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    put(*box, nullptr, {-8, 2, 24});  // 31 units away, in the dark
    put(*box, nullptr, {8, 2, 24});   // as far, under a lamp
    lamp(nullptr, {8, 4.5f, 22}, 6);
    // A reference to the world's own settings, so the changes made between draws below take effect
    // in the next picture.
    RenderSettings& s = renderSettings(world);
    s.fog = true, s.fogStart = 4, s.fogEnd = 20, s.fogColor = vec3(0.1f);
    s.ambient = vec3(0.5f);
    Camera& camera = *world.find("Camera")->get<Camera>();
    auto red = [&](const test::Picture& p, vec3 at) {
        // Boxes reach one unit from their centre, so this shift picks the middle of the face
        // turned to the camera.
        const vec3 v = camera.worldToViewport(at + vec3(0, 0, -1));
        return p.at(int(v.x * 320), int((1 - v.y) * 180)).r;
    };
    const test::Picture flat = draw(renderer, world);
    // The fog colour of 0.1 is 25.5 on the 0 to 255 scale. With nothing kept, lit and unlit box
    // must both show exactly that.
    EXPECT_NEAR(red(flat, {-8, 2, 24}), 25.5f, 1.5f) << "all fog";
    EXPECT_NEAR(red(flat, {8, 2, 24}), 25.5f, 1.5f) << "all fog";
    s.fogKeepsAmbient = 0.5f;
    const test::Picture dim = draw(renderer, world);
    // The bound comes to 25.5 + 40.8 = 66.3. The added part multiplies the kept share 0.5, the
    // ambient 0.5, the box's red 0.8 and 255, with a further factor of 0.8 that lowers the bar.
    EXPECT_GT(red(dim, {-8, 2, 24}), 25.5f + 0.5f * 0.5f * 0.8f * 255 * 0.8f);
    EXPECT_NEAR(red(dim, {8, 2, 24}), red(dim, {-8, 2, 24}), 2) << "the lamp is lost in the fog";
    s.fogKeepsLamps = 0.5f;
    const test::Picture glowing = draw(renderer, world);
    // No lamp reaches the left box, so keeping lamplight must leave it as it was. Only the right
    // box may brighten.
    EXPECT_NEAR(red(glowing, {-8, 2, 24}), red(dim, {-8, 2, 24}), 1);
    EXPECT_GT(red(glowing, {8, 2, 24}), red(glowing, {-8, 2, 24}) + 20) << "the lamp glows through";
}

// The main picture depends on the texture being drawn earlier in the same render call, as there is
// only one draw. If the panel were drawn first, it could not show the red box yet.
TEST_F(RenderHouse, CameraDrawsIntoATextureBeforeTheMainPicture) {
    // A red box seen by a small camera; its picture hangs on a square in front of the main camera.
    Material red{"red", Material::Shader::Unlit};
    red.color = {1, 0, 0, 1};
    put(*box, nullptr, {50, 2, 5}, &red);
    Texture monitor("monitor", 64, 64);
    Camera& cctv = test::placeCamera(world, {50, 2, 0}, {0, 0, 1});
    cctv.target = &monitor;
    // Blue stands for "the small camera saw nothing here". The check on the blue channel below
    // would catch a monitor that was cleared but shows no box.
    cctv.clearColor = {0, 0, 1, 1};
    Camera& eye = test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    eye.depth = 1;
    Material screen{"screen", Material::Shader::Unlit};
    screen.texture = &monitor;
    auto panel = test::boxMesh({4, 4, 0.1f});
    // Every corner takes the same coordinate, so the whole panel shows the monitor's centre,
    // whichever way up the texture is.
    for (vec2& uv : panel->uv) uv = vec2(0.5f);
    put(*panel, nullptr, {0, 2, 0}, &screen);
    const test::Picture p = draw(renderer, world);
    p.save("target");
    const vec4 middle = p.at(160, 90);
    EXPECT_GT(middle.r, 200) << "the panel should show the red box's middle";
    EXPECT_LT(middle.b, 30);
}

TEST_F(RenderHouse, TextureTargetKeepsItsTopRowFirst) {
    // The top of what a target camera sees must land at v = 0, as every art texture has it.
    Material red{"red", Material::Shader::Unlit}, green{"green", Material::Shader::Unlit};
    red.color = {1, 0, 0, 1}, green.color = {0, 1, 0, 1};
    auto slab = test::boxMesh({8, 2, 0.2f});
    put(*slab, nullptr, {50, 3.5f, 5}, &red);
    put(*slab, nullptr, {50, 0.5f, 5}, &green);
    Texture monitor("monitor", 64, 64);
    Camera& cctv = test::placeCamera(world, {50, 2, 0}, {0, 0, 1});
    cctv.target = &monitor;
    Camera& eye = test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    eye.depth = 1;
    Material screen{"screen", Material::Shader::Unlit};
    screen.texture = &monitor;
    // The panel is 6 units wide and high, so the mapping below turns y = 3 into v = 0 and y = -3
    // into v = 1, while x from -3 to 3 gives u from 0 to 1.
    auto panel = test::boxMesh({6, 6, 0.1f});
    put(*panel, nullptr, {0, 2, 0}, &screen);
    // The panel's front face: v runs 0 at the top to 1 at the bottom.
    for (std::size_t i = 0; i < panel->positions.size(); ++i)
        panel->uv[i] = {panel->positions[i].x / 6 + 0.5f, 0.5f - panel->positions[i].y / 6};
    ++panel->version;
    const test::Picture p = draw(renderer, world);
    EXPECT_GT(p.brightness({0.45f, 0.3f}, {0.55f, 0.35f}), 0);
    // Both rows are 30 away from the middle row 90, one on each side.
    const vec4 high = p.at(160, 60), low = p.at(160, 120);
    EXPECT_GT(high.r, high.g) << "red was above";
    EXPECT_GT(low.g, low.r) << "green was below";
}

// The scene mixes two kinds of lamp, fog and several meshes, and nothing changes between the
// draws, so any state left over from the first would show as a difference.
TEST_F(RenderHouse, SameWorldTwiceGivesTheSamePixels) {
    test::placeCamera(world, {0, 2, -6}, {0.2f, -0.1f, 1});
    put(*box, kitchen, {0, 2, 0});
    put(*box, kitchen, {3, 1, 4});
    put(*wall, kitchen, {0, 4, 9});
    lamp(kitchen, {2, 5, -2});
    lamp(kitchen, {-3, 1, 2}).type = Light::Type::Spot;
    renderSettings(world).fog = true;
    const test::Picture a = draw(renderer, world), b = draw(renderer, world);
    // Without this, two equally black pictures would pass the exact comparison below.
    EXPECT_GT(a.brightness(), 1.0f);
    EXPECT_EQ(a.rgba, b.rgba);
}

// The camera is in the kitchen, and the hall is reached only through the neighbour link. The
// cellar has no link to either, so its box must not be counted. The pictures themselves are
// ignored; what matters is the draw count, read after each draw.
TEST_F(RenderHouse, CullsRoomsTheCameraCannotSee) {
    Room& cellar = room("Cellar", {-10, -20, -10}, {10, -12, 10});  // no opening to the kitchen
    put(*box, kitchen, {0, 2, 0});
    put(*box, hall, {20, 2, 0});
    put(*box, &cellar, {0, -16, 0});
    put(*box, nullptr, {0, 2, 4});  // in no room: always considered
    Camera& cam = test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    cam.fieldOfView = 170;  // wide enough to take in the hall's doorway
    draw(renderer, world);
    EXPECT_EQ(renderer.stats().drawCalls, 3) << "kitchen, hall and the loose box";
    // Looking away from the hall leaves it out.
    cam.fieldOfView = 40;
    // Facing -x from z = -6, the camera has the kitchen's box and the loose box almost straight to
    // its side, at least 78 degrees off its axis. They are left out although the camera is still
    // in the kitchen, so being in a visible room is not enough to be drawn.
    cam.transform().setRotation(lookRotation({-1, 0, 0}));
    draw(renderer, world);
    EXPECT_EQ(renderer.stats().drawCalls, 0);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

/// A one-sided square facing -z: seen from the front only.
std::unique_ptr<Mesh> panelMesh(float size) {
    auto m = std::make_unique<Mesh>("panel");
    const float h = size / 2;
    // The same winding as the -z face of boxMesh(): clockwise as seen from the front. There is no
    // second face behind it, so it disappears when culling rejects the front.
    m->positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->computeNormals();
    m->computeBounds();
    return m;
}

// The panes are added near first, so drawing them in list order would put green on top. With plain
// blending the far green keeps 0.6 * 0.4 = 0.24 of full strength, about 61 of 255, under red at
// 0.6, about 153. The wrong order would swap these numbers.
TEST_F(RenderHouse, SeeThroughThingsBlendFarToNear) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    auto pane = panelMesh(4);
    Material red{"red glass", Material::Shader::Transparent},
        green{"green glass", Material::Shader::Transparent};
    red.color = {1, 0, 0, 0.6f}, green.color = {0, 1, 0, 0.6f};
    renderSettings(world).ambient = vec3(1);  // glass lit by the room alone
    put(*pane, nullptr, {0, 2, 0}, &red);     // near
    put(*pane, nullptr, {0, 2, 3}, &green);   // far, listed after the near one
    const vec4 c = test::draw(renderer, world).at(160, 90);
    // The near pane goes on last, so its colour leads.
    EXPECT_GT(c.r, 100);
    EXPECT_GT(c.r, c.g * 1.5f);
    EXPECT_GT(c.g, 20) << "the far pane shows through";
}

// The same pane is drawn three times: plainly, mirrored, and mirrored with culling inverted. The
// first check is an ASSERT because the black picture that follows means nothing unless the pane
// was visible to begin with.
TEST_F(RenderHouse, MirroredCameraTurnsItsCullingInsideOut) {
    Camera& cam = test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    Material white{"white", Material::Shader::Unlit};
    auto pane = panelMesh(4);
    put(*pane, nullptr, {0, 2, 0}, &white);
    ASSERT_GT(test::draw(renderer, world).brightness({0.45f, 0.45f}, {0.55f, 0.55f}), 250);
    // The ordinary projection is read before customProjection is assigned. Scaling x by -1 in
    // front of it flips the picture left to right, which reverses each triangle's winding on
    // screen.
    cam.customProjection = glm::scale(mat4(1), vec3(-1, 1, 1)) * cam.projection();
    EXPECT_EQ(test::draw(renderer, world).brightness({0.45f, 0.45f}, {0.55f, 0.55f}), 0)
        << "a mirrored view winds the front face backwards";
    cam.invertCulling = true;
    EXPECT_GT(test::draw(renderer, world).brightness({0.45f, 0.45f}, {0.55f, 0.55f}), 250);
}

// Zenith and horizon are both blue, so the corner must be blue however the two are mixed at that
// height. The white pane tells the two cases apart by the red channel, which the sky leaves at 0.
TEST_F(RenderHouse, SkyFillsOnlyWhatNothingCovers) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    Material sky{"night sky", Material::Shader::Sky};
    sky.color = {0, 0, 1, 1};  // zenith
    sky.emissive = {0, 0, 1};  // horizon
    renderSettings(world).sky = &sky;
    Material white{"white", Material::Shader::Unlit};
    auto pane = panelMesh(4);
    put(*pane, nullptr, {0, 2, 0}, &white);
    const test::Picture p = test::draw(renderer, world);
    EXPECT_GT(p.at(160, 90).r, 250) << "the pane stands in front of the sky";
    EXPECT_GT(p.at(5, 5).b, 250);
    EXPECT_LT(p.at(5, 5).r, 5);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

TEST_F(RenderHouse, QualityDecidesHowManyLampsAnObjectTakes) {
    // Eight small lamps in a ring round the box, each lighting its own side.
    test::placeCamera(world, {0, 9, 0.01f}, {0, -1, 0.001f});
    auto floor = test::boxMesh({12, 0.2f, 12});
    put(*floor, kitchen, {0, 0, 0});
    for (int i = 0; i < 8; ++i) {
        // Lamp 0 stands at (0, 1, 4) and lamp 2 at (4, 1, 0). Neighbouring lamps are about 3.1
        // units apart with a range of 3, so each one adds light of its own and leaving some out
        // lowers the mean brightness.
        const float a = glm::radians(45.0f * float(i));
        lamp(kitchen, {4 * std::sin(a), 1, 4 * std::cos(a)}, 3);
    }
    float light[3];
    for (int q = 0; q < 3; ++q) {
        renderSettings(world).setQualityLevel(q);
        light[q] = test::draw(renderer, world).brightness();
    }
    EXPECT_LT(light[0], light[1]);
    EXPECT_LT(light[1], light[2]);
    renderSettings(world).setQualityLevel(2);
    EXPECT_EQ(renderSettings(world).qualityChanges(), 3u)
        << "Medium to Low, back, then High; the same again is none";
}

// At 20 a second, 0.2 s should give 4 particles, give or take one at the edges of a frame. None
// has reached its lifetime of 0.5 s yet, so the count measures the rate alone. This test only
// steps the world and needs no renderer.
TEST(RenderParticles, EmitAtTheirRateAndDieAtTheirAge) {
    World world;
    Object& o = world.create("Dust");
    auto& dust = o.add<ParticleSystem>();
    dust.rate = 20;
    dust.lifetime = 0.5f;
    dust.startSpeed = 1;
    dust.spread = 0;
    for (int i = 0; i < 20; ++i) world.frame(0.01f);  // 0.2 s
    EXPECT_NEAR(double(dust.particles().size()), 4, 1);
    for (const auto& p : dust.particles())
        EXPECT_GT(p.position.z, 0) << "they leave along the object's forward";
    dust.emitting = false;
    // These 60 frames make 0.6 s, longer than the lifetime, so even the youngest particle is gone.
    for (int i = 0; i < 60; ++i) world.frame(0.01f);
    EXPECT_TRUE(dust.particles().empty());
    // A burst works at once, without a frame, even with steady emission switched off.
    dust.emit(3);
    EXPECT_EQ(dust.particles().size(), 3u);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// One bad index removes its whole mesh, while a bad submesh range costs only that range. The
// renderer must do this without giving up on the rest of the scene, which the good box shows.
TEST_F(RenderHouse, MeshThatPointsPastItsDataIsLeftOut) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    Material white{"white", Material::Shader::Unlit};
    auto pastVertices = test::boxMesh(vec3(1));
    pastVertices->indices.back() = 100000;
    auto pastIndices = test::boxMesh(vec3(1));
    // A box has 6 faces of 6 indices, 36 in all. The first range fits within them, and the second
    // runs far past the end.
    pastIndices->submeshes = {{0, 30}, {30, 600}};
    put(*pastVertices, nullptr, {-2, 2, 0}, &white);
    put(*pastIndices, nullptr, {2, 2, 0}, &white);
    put(*box, nullptr, {0, 5, 0}, &white);
    const test::Picture p = test::draw(renderer, world);
    EXPECT_EQ(renderer.stats().drawCalls, 2) << "the good box and the good part of the second";
    EXPECT_GT(p.brightness(), 1);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// No world frame is run, so the five particles stay where they were emitted and overlap at the
// centre of the picture. The scene holds nothing else, which is why the last check can ask for a
// wholly black picture at quality level 0.
TEST_F(RenderHouse, ParticlesShowAsSoftDotsExceptAtLowQuality) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    Object& o = world.create("Smoke");
    o.transform().setPosition({0, 2, 0});
    auto& smoke = o.add<ParticleSystem>();
    smoke.startSpeed = 0;
    smoke.startSize = smoke.endSize = 1;
    smoke.lifetime = 10;
    smoke.emit(5);
    const test::Picture p = test::draw(renderer, world);
    EXPECT_GT(p.at(160, 90).r, 100);
    EXPECT_EQ(p.brightness({0, 0}, {0.3f, 0.3f}), 0) << "a dot, not a sheet";
    renderSettings(world).setQualityLevel(0);
    EXPECT_EQ(test::draw(renderer, world).brightness(), 0);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// The line runs 10 units to either side at a distance of 6, so it should reach past both edges;
// the samples at columns 20 and 300 check it near its ends. The rows above 72 and from 108 down
// must stay exactly black, which bounds its thickness around the middle row 90.
TEST_F(RenderHouse, LineCrossesTheViewAtItsWidth) {
    test::placeCamera(world, {0, 2, -6}, {0, 0, 1});
    auto& beam = world.create("Beam").add<LineRenderer>();
    beam.a = {-10, 2, 0}, beam.b = {10, 2, 0};
    beam.width = 0.2f;
    const test::Picture p = test::draw(renderer, world);
    EXPECT_GT(p.at(20, 90).r, 200);
    EXPECT_GT(p.at(300, 90).r, 200);
    EXPECT_EQ(p.brightness({0, 0}, {1, 0.4f}), 0) << "a thin beam, not a band";
    EXPECT_EQ(p.brightness({0, 0.6f}, {1, 1}), 0);
}

}  // namespace
}  // namespace nl
