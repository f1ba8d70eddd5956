#include "player/hub/look_chain.h"

#include "player/hub/door_cases.h"
#include "player/hub/house_devices.h"
#include "player/hub/pickups.h"

namespace nl {

namespace {

/// Whatever is left: a wall, a floor, a thing with nothing to do. The prompt goes.
LookCase nothingToDo() {
    return {[](const Look&) { return true; }, Prompt::Withdraw, std::nullopt, {}};
}

}  // namespace

const std::vector<LookCase>& lookChain() {
    using namespace pickups;
    using K = ItemKind;
    using S = HandSound;
    using D = doors::Kind;
    // Read top to bottom: the first case that fits the thing under the ray is the one that runs. The
    // locks, doors and house devices join at the places marked.
    static const std::vector<LookCase> chain{
        crowbar(),
        take(K::Hammer, S::pickUpObjects),
        take(K::GrandpaVase, S::pickUpObjects),
        revolver(),
        take(K::PlasmaGun, S::PickUpPlasmaGun),
        revolverAmmo(),
        take(K::Dynamite, S::pickUpObjects),
        take(K::RatPoison, S::pickUpObjects),
        take(K::BlueKey, S::pickUpKey),
        take(K::RedKey, S::pickUpKey),
        take(K::GreenKey, S::pickUpKey),
        take(K::YellowKey, S::pickUpKey),
        take(K::BurKey, S::pickUpKey),
        bobsCageKey(),
        take(K::Diamond, S::PickUpObjects),
        take(K::GoldCoin, S::PickUpCoin),
        take(K::Painting, S::PickUpObjects),
        take(K::DoorSwitch, S::PickUpObjects),
        take(K::HandWheel, S::PickUpObjects),
        take(K::WyvessaMask, S::PickUpObjects),
        take(K::DirtyFabic, S::PickUpObjects),
        take(K::CleanBandage, S::PickUpObjects),
        take(K::ScrewDriver, S::PickUpObjects),
        doubleShotgun(),
        take(K::Crossbow, S::PickCrossbow),
        dart(),
        take(K::StunGun, S::pickUpObjects),
        stunGunArrow(),
        stone(),
        slingshot(),
        take(K::Spray, S::PickUpObjects),
        oldShotgun(),
        shotgunShell(),
        take(K::PumpHandle, S::PickUpObjects),
        doorcases::grillLock(),
        doorcases::bedLockerHatch(),
        take(K::Part1Revolver, S::PickUpObjects),
        take(K::Part2Revolver, S::PickUpObjects),
        take(K::Part3Revolver, S::PickUpObjects),
        gasCylinder(),
        take(K::IronCog, S::PickUpObjects),
        take(K::IronDisc, S::PickUpObjects),
        // A plank nailed across a door joins here, before the loose planks.
        take(K::Plank, S::PickUpObjects),
        take(K::ValveDoor, S::PickUpObjects),
        take(K::Bottle, S::PickUpObjects),
        // The radio, the boards, the padlocks and sockets, the doors and their switches, the power
        // switch, the house's devices and the pump's handle join here, in that order.
        doorcases::roofWindow(),
        doorcases::bathroomCabinet(),
        doorcases::monsterHatch(),
        doorcases::secondLever(),
        doorcases::wallCog(),
        doorcases::firstLever(),
        doorcases::bookcaseSwitch(),
        doorcases::yardGrate(),
        // Every door by its tag: a moving one is untagged and matches none of them.
        doorcases::lockedRoomDoor(),
        doorcases::opens(D::Inner),
        doorcases::shuts(D::Inner),
        doorcases::opens(D::ClosetV),
        doorcases::shuts(D::ClosetV),
        doorcases::opens(D::ClosetH),
        doorcases::shuts(D::ClosetH),
        doorcases::opens(D::KitchenUp),
        doorcases::shuts(D::KitchenUp),
        doorcases::opens(D::KitchenUnder),
        doorcases::shuts(D::KitchenUnder),
        doorcases::opens(D::RubbishRoom),
        doorcases::shuts(D::RubbishRoom),
        doorcases::opens(D::Drawer),
        doorcases::shuts(D::Drawer),
        doorcases::opens(D::Locker),
        doorcases::shuts(D::Locker),
        doorcases::cageDoor(),
        doorcases::plasmaGunBoxLock(),
        doorcases::powerSwitch(),
        doorcases::pantryDoor(),
        doorcases::ovenHatch(),
        doorcases::plasmaGunBoxLid(),
        doorcases::rubbishHatch(),
        devicecases::cellarBell(),
        devicecases::microwave(),
        // The shame pole, the screws, the heavy sockets, the cogs in the grotto and the coffee cup
        // join here, before the ways out.
        doorcases::entranceDoor(),
        doorcases::cellarDoor(),
        doorcases::roofDoor(),
        doorcases::electricDoor(),
        refillStation(),
        // The hatch of the waste chute, the breakable wall and boxes and the code locks join here.
        nothingToDo(),
    };
    return chain;
}

}  // namespace nl
