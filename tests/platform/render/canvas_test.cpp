// Widgets drawn over the picture: fills, fades and type.

#include <gtest/gtest.h>

#include "picture.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace nl {
namespace {

struct RenderCanvas : ::testing::Test {
    Host& host = test::offscreen();
    World world;
    Renderer renderer;
    Canvas* canvas = nullptr;
    Texture white{"white", 4, 4};
    Sprite blank{"blank", &white};

    void SetUp() override {
        input(world).setScreenSize({320, 180});
        Object& root = world.create("Canvas");
        root.add<Widget>();
        canvas = &root.add<Canvas>();
        canvas->referenceHeight = 180;
    }

    /// A widget filling the canvas.
    template <class T>
    T& whole(const std::string& name) {
        Object& o = world.create(name, &canvas->object());
        T& w = o.add<T>();
        w.anchorMin = vec2(0), w.anchorMax = vec2(1), w.sizeDelta = vec2(0);
        return w;
    }
};

TEST_F(RenderCanvas, ImageFillsShowOnlyTheirShare) {
    Image& bar = whole<Image>("Bar");
    bar.sprite = &blank;
    bar.color = {1, 0, 0, 1};
    struct Case {
        Image::Fill fill;
        vec2 lit, dark;  // points that must be red and must stay black, as fractions from the top-left
    };
    const Case cases[] = {
        {Image::Fill::Horizontal, {0.1f, 0.5f}, {0.9f, 0.5f}},
        {Image::Fill::Vertical, {0.5f, 0.9f}, {0.5f, 0.1f}},
        {Image::Fill::Radial, {0.9f, 0.5f}, {0.1f, 0.5f}},  // half a turn from the top, clockwise
    };
    bar.setFillAmount(0.5f);
    for (const Case& c : cases) {
        bar.fill = c.fill;
        const test::Picture p = test::draw(renderer, world);
        EXPECT_GT(p.at(int(c.lit.x * 320), int(c.lit.y * 180)).r, 250) << int(c.fill);
        EXPECT_LT(p.at(int(c.dark.x * 320), int(c.dark.y * 180)).r, 5) << int(c.fill);
    }
}

TEST_F(RenderCanvas, ImageDrawsAtItsDisplayedAlpha) {
    Image& veil = whole<Image>("Veil");
    veil.color = {1, 1, 1, 1};
    veil.crossFadeAlpha(0.25f, 0);
    world.frame(0.02f);
    ASSERT_NEAR(veil.displayedAlpha(), 0.25f, 1e-3f);
    const float grey = test::draw(renderer, world).brightness();
    EXPECT_NEAR(grey, 255 * 0.25f, 4);
}

TEST_F(RenderCanvas, TextInkStaysInItsRectangleInEveryFace) {
    for (const char* face : {"typewriter", "serif", "hand"}) {
        Text& label = whole<Text>("Label");
        label.anchorMin = {0.5f, 0.5f}, label.anchorMax = {1, 1};  // the top-right quarter
        label.text = "Find the three keys";
        label.font = face;
        label.fontSize = 24;
        const test::Picture p = test::draw(renderer, world);
        p.save(std::string("text-") + face);
        EXPECT_GT(p.brightness({0.5f, 0}, {1, 0.5f}), 5) << face;
        EXPECT_EQ(p.brightness({0, 0}, {0.5f, 1}), 0) << face;
        EXPECT_EQ(p.brightness({0, 0.5f}, {1, 1}), 0) << face;
        world.destroy(label.object());
        world.frame(0.02f);
    }
}

// Words over a bright picture lie on their own dark ground, fitted to them and no wider; and a
// paragraph hung from its top starts there, whatever room is left under it.
TEST_F(RenderCanvas, TextBackingFitsTheWordsAndFromTopHangsThemHigh) {
    Image& wall = whole<Image>("Wall");
    wall.sprite = &blank;
    Text& hint = whole<Text>("Hint");
    hint.text = "Locked";
    hint.fontSize = 30;
    hint.color = {0, 0, 0, 1};
    hint.backing = {0, 0, 0, 1};
    test::Picture p = test::draw(renderer, world);
    EXPECT_LT(p.brightness({0.42f, 0.45f}, {0.58f, 0.55f}), 40) << "the ground under the words";
    EXPECT_GT(p.brightness({0, 0.45f}, {0.2f, 0.55f}), 250) << "beside the words the wall shows";
    EXPECT_GT(p.brightness({0.4f, 0}, {0.6f, 0.2f}), 250) << "above them too";

    hint.backing = vec4(0);
    hint.fromTop = true;
    p = test::draw(renderer, world);
    EXPECT_LT(p.brightness({0, 0}, {1, 0.25f}), 250) << "the words at the top";
    EXPECT_GT(p.brightness({0, 0.5f}, {1, 1}), 254) << "nothing in the lower half";
}

TEST_F(RenderCanvas, WorldCanvasStandsInTheSceneBehindWhatIsNearer) {
    // A clue pinned to a wall two units ahead: 200 reference pixels at a hundredth of a unit each.
    Camera& eye = test::placeCamera(world, {0, 0, -2}, {0, 0, 1});
    eye.clearColor = {0, 0, 0, 1};
    Object& board = world.create("Clue");
    Widget& root = board.add<Widget>();
    root.sizeDelta = {200, 200};
    Canvas& pinned = board.add<Canvas>();
    pinned.worldSpace = true;
    pinned.worldScale = 0.01f;
    Object& note = world.create("Note", &board);
    Image& paper = note.add<Image>();
    paper.anchorMin = vec2(0), paper.anchorMax = vec2(1), paper.sizeDelta = vec2(0);
    paper.color = {1, 1, 0, 1};
    const test::Picture p = test::draw(renderer, world);
    p.save("world-canvas");
    EXPECT_GT(p.at(160, 90).g, 250) << "the note faces the camera in the middle of the view";
    EXPECT_EQ(p.brightness({0, 0}, {0.1f, 0.1f}), 0) << "and covers two units, not the whole view";

    // A dark box between the eye and the note hides its middle.
    auto box = test::boxMesh(vec3(0.5f), vec4(0, 0, 0, 1));
    Material unlit{"unlit", Material::Shader::Unlit};
    Object& blocker = world.create("Box");
    blocker.transform().setPosition({0, 0, -1});
    auto& r = blocker.add<MeshRenderer>();
    r.mesh = box.get();
    r.materials.push_back(&unlit);
    EXPECT_LT(test::draw(renderer, world).at(160, 90).g, 5);
}

}  // namespace
}  // namespace nl
