#include "menu/toggle_group.h"

namespace nl {

void ToggleGroup::bind() {
    for (Ref<Toggle>& t : toggles) {
        Toggle* mine = t.get();
        t->onValueChanged.push_back([self = Ref<ToggleGroup>(this), mine](bool on) {
            if (self && on) self->chosen(*mine);
        });
    }
}

void ToggleGroup::chosen(Toggle& on) {
    for (Ref<Toggle>& t : toggles)
        if (t && t.get() != &on) t->setIsOn(false);
}

void ToggleGroup::onFrame() {
    // The chosen one stays chosen under a tap; the others can be tapped.
    for (Ref<Toggle>& t : toggles)
        if (t) t->interactable = !t->isOn();
}

void HeldLook::onFrame() {
    note->setActive(!toggle->interactable);
    label->color = toggle->interactable ? freeInk : heldInk;
}

}  // namespace nl
