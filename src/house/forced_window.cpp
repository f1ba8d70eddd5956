#include "house/forced_window.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "shared/doors.h"

namespace nl {

void ForcedWindow::onClipEvent(std::string_view mark) {
    if (mark != doors::RoofWindowForced || forced_) return;
    forced_ = true;
    // The leaves that fly open are only to be seen: what shut the opening was this one box.
    if (auto* shut = get<BoxCollider>()) shut->setEnabled(false);
    // The mesh was made with the window as a wall; made again, it runs out on to the terrace, and
    // whoever is walking finds his way anew.
    navigation(world()).build();
}

}  // namespace nl
