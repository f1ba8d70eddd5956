#include "ui_fixture.h"

namespace nl::testing {
namespace {

void expectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

using WidgetsLayout = UiTest;

// A panel stretched along the top with a margin, and a button pinned into its top-right corner by
// its own top-right pivot: the layout that breaks first when the screen changes shape.
TEST_F(WidgetsLayout, AnchorsAndPivotFollowTheScreen) {
    Object& panelObject = world.create("Panel", &canvasObject);
    auto& panel = panelObject.add<Widget>();
    panel.anchorMin = {0, 1};
    panel.anchorMax = {1, 1};
    panel.pivot = {0.5f, 1};
    panel.sizeDelta = {-40, 200};  // 20 in from each side, 200 high
    Object& buttonObject = world.create("Button", &panelObject);
    auto& button = buttonObject.add<Image>();
    button.anchorMin = button.anchorMax = button.pivot = {1, 1};
    button.anchoredPosition = {-10, -10};
    button.sizeDelta = {100, 50};

    struct Case {
        ivec2 screen;
        float referenceWidth, scale;
    };
    for (Case c : {Case{{1280, 720}, 1280, 1}, Case{{1920, 1080}, 1280, 1.5f}, Case{{2160, 720}, 2160, 1}}) {
        SCOPED_TRACE(c.screen.x);
        in.setScreenSize(c.screen);
        EXPECT_FLOAT_EQ(canvas.scale(), c.scale);
        expectRect(panel.canvasRect(), {20, 520, c.referenceWidth - 40, 200});
        expectRect(button.canvasRect(), {c.referenceWidth - 20 - 10 - 100, 720 - 10 - 50, 100, 50});
        expectRect(button.screenRect(),
                   {(c.referenceWidth - 130) * c.scale, 660 * c.scale, 100 * c.scale, 50 * c.scale});
        expectRect(button.rect(), {-100, -50, 100, 50});
    }
}

TEST_F(WidgetsLayout, ScreenToLocalIsFromThePivotInReferencePixels) {
    in.setScreenSize({1920, 1080});
    Image& base = image("Base", {200, 150}, {200, 100});  // pivot at its centre
    vec2 local;
    ASSERT_TRUE(base.screenToLocal(vec2(200, 150) * 1.5f, nullptr, local));
    EXPECT_NEAR(glm::length(local), 0, 1e-3f);
    ASSERT_TRUE(base.screenToLocal(vec2(300, 100) * 1.5f, nullptr, local));
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, -50, 1e-3f);

    base.pivot = {0, 0};
    ASSERT_TRUE(base.screenToLocal(vec2(210, 160) * 1.5f, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
}

}  // namespace
}  // namespace nl::testing
