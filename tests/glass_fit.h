#pragma once
// Whether the controls up on the glass can all be pressed with a thumb: each lies wholly on the
// screen, is at least a fingertip each way, is what a finger on its middle meets, and overlaps no
// other control shown with it.

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "shared/lettering.h"

namespace nl::glassfit {

/// The screens we play on: the smallest phone, the usual 16:9, a long 20:9, the squarest 4:3 and
/// a large phone.
inline const ivec2 kScreens[] = {{800, 360}, {1280, 720}, {1600, 720}, {960, 720}, {2400, 1080}};

/// Every button, toggle and slider shown on the glass now, and any other control named in `also`
/// that is shown.
inline std::vector<Object*> shownControls(World& world, const std::vector<Object*>& also = {}) {
    std::vector<Object*> out;
    auto take = [&](Object& o) {
        if (!o.activeInHierarchy()) return;
        // Only what lies on the glass: the safe's keys and the clues stand in the house.
        const Widget* widget = o.get<Widget>();
        const Canvas* canvas = widget ? widget->canvas() : nullptr;
        if (widget && (!canvas || canvas->worldSpace)) return;
        for (Object* known : out)
            if (known == &o) return;
        out.push_back(&o);
    };
    for (Button* b : world.componentsOf<Button>()) take(b->object());
    for (Toggle* t : world.componentsOf<Toggle>()) take(t->object());
    for (Slider* s : world.componentsOf<Slider>()) take(s->object());
    for (Object* o : also)
        if (o) take(*o);
    return out;
}

inline bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Checks the controls on the world's screen as it is now.
inline void expectThumbFit(World& world, const std::vector<Object*>& controls) {
    const ivec2 screen = input(world).screenSize();
    const float perReference = float(screen.y) / 720;
    std::vector<Rect> rects;
    for (Object* c : controls) {
        const Widget* widget = c->get<Widget>();
        ASSERT_NE(widget, nullptr) << c->name() << " has no rectangle";
        const Rect r = widget->screenRect();
        rects.push_back(r);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= float(screen.x) &&
                    r.y + r.height <= float(screen.y))
            << c->name() << " runs off the screen";
        EXPECT_GE(std::min(r.width, r.height) / perReference, lettering::kFingertip - 0.5f)
            << c->name() << " is smaller than a fingertip";
        const Widget* hit = ui(world).hit(r.center());
        EXPECT_TRUE(hit && (&hit->object() == c || hit->object().isChildOf(*c)))
            << c->name() << " is covered by " << (hit ? hit->object().name() : "nothing");
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(overlap(rects[i], rects[j]))
                << controls[i]->name() << " overlaps " << controls[j]->name();
}

}  // namespace nl::glassfit
