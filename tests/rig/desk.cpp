/*
 * Registers two scene builders by name with a World. Building the desk goes from the objects in
 * space to a canvas, whose widgets share one helper for placing an image, and each bell adds a
 * button that writes its name to the world's log, so a press can be read back.
 */
#include "desk.h"

#include "platform/render/render.h"
#include "platform/ui/ui.h"

namespace nl::rigtest {

namespace {

/// A bell pull the scene forgot to hang a bell on.
class BellPull : public Component {
public:
    Required<Object> bell;
    // buildDesk sets bell but not this one, so the Pull has one required reference filled and one
    // empty.
    Required<Widget> handle;
};

Object& widget(World& w, const char* name, Object& parent, vec2 at, vec2 size) {
    Object& o = w.create(name, &parent);
    auto& image = o.add<Image>();
    image.anchoredPosition = at;
    image.sizeDelta = size;
    return o;
}

Object& bell(World& w, const char* name, Object& parent, vec2 at) {
    Object& o = widget(w, name, parent, at, {120, 80});
    // The lambda keeps the pointer, not the text, so name must outlive the button, as a string
    // literal does.
    o.add<Button>().onClick.push_back([&w, name] { w.log(std::string("rang ") + name); });
    return o;
}

void buildDesk(World& w) {
    ui(w);
    Object& eye = w.create("Eye");
    eye.add<Camera>();
    eye.transform().setPosition({0, 1.6f, -5});
    Object& lamp = w.create("Lamp");
    lamp.setTag("lamp");
    lamp.transform().setPosition({2, 1, 3});
    Object& pull = w.create("Pull", &lamp);
    pull.add<BellPull>().bell = lamp;

    Object& hud = w.create("Hud");
    hud.add<Canvas>();
    bell(w, "Bell", hud, {-300, 0});
    bell(w, "Hidden Bell", hud, {0, 0});
    // Shares the Hidden Bell's position and, at 300 by 300 against 120 by 80, covers it whole.
    widget(w, "Curtain", hud, {0, 0}, {300, 300});
    bell(w, "Put Away", hud, {300, 0}).setActive(false);
    Object& sign = w.create("Sign", &hud);
    auto& text = sign.add<Text>();
    text.text = "Mind the stairs";
    text.anchoredPosition = {0, 250};
    Object& toggle = widget(w, "Switch", hud, {300, -250}, {80, 80});
    toggle.add<Toggle>().setIsOn(true);
}

}  // namespace

void registerDesk(World& world) {
    world.addScene("Desk", buildDesk);
    world.addScene("Attic", [](World& w) { w.create("Beam").setTag("lamp"); });
}

}  // namespace nl::rigtest
