#include "house/door_control.h"

#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "player/hub/door_interaction.h"
#include "player/interact_inventory.h"
#include "shared/doors.h"

namespace nl {

namespace {

void playOn(Object* door, const char* clip) {
    if (!door) return;
    if (auto* clips = door->get<Animation>()) clips->play(clip);
}

void closeAll(const DoorControl::Doors& list, doors::Kind kind) {
    for (const Ref<Object>& door : list) playOn(door.get(), doors::model(kind).closeClip);
}

}  // namespace

// Every listed door is told, open or shut: the watchers act only on a close clip of an open door,
// so a shut one keeps its tag, a still locked room door too. The rubbish room's door and the
// bookcase stay as the player left them.
void DoorControl::AllDoorClosed() {
    using doors::Kind;
    closeAll(InnerDoors, Kind::Inner);
    closeAll(LargeClosetDoorsV, Kind::ClosetV);
    closeAll(LargeClosetDoorsH, Kind::ClosetH);
    closeAll(Drawers, Kind::Drawer);
    closeAll(Lockers, Kind::Locker);
    closeAll(KitchenDoorUnder, Kind::KitchenUnder);
    closeAll(KitchenDoorUp, Kind::KitchenUp);
    closeAll(AllGallerDoors, Kind::Grate);
    if (auto* hand = get<DoorInteraction>()) hand->OpenedSpak1 = hand->OpenedSpak2 = false;
    playOn(BurDoor.get(), doors::model(Kind::Cage).closeClip);
    if (auto* inventory = get<InteractInventory>()) inventory->BurDoorOpen = false;
    playOn(ElectricDoor.get(), doors::model(Kind::Electric).closeClip);
    auto* power = get<ElectricSystem>();
    if (power && power->cantinteract) power->ElectricReset();
}

}  // namespace nl
