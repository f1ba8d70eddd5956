#include "player/hub/lock_cases.h"

namespace nl::lockcases {

namespace {

// Not built yet: it never fits, and the chain goes on past it.
LookCase notYet() {
    return {[](const Look&) { return false; }, Prompt::Plain, std::nullopt, {}};
}

}  // namespace

LookCase redPadlock() {
    return notYet();
}
LookCase bluePadlock() {
    return notYet();
}
LookCase greenPadlock() {
    return notYet();
}
LookCase yardDoorBoards() {
    return notYet();
}
LookCase plankBarrier() {
    return notYet();
}
LookCase valveDoorLock() {
    return notYet();
}
LookCase handWheelPlace() {
    return notYet();
}
LookCase tankGlass() {
    return notYet();
}
LookCase heavySocketDoor() {
    return notYet();
}
LookCase heavySocketWall() {
    return notYet();
}
LookCase cogOffDoor() {
    return notYet();
}
LookCase discOffDoor() {
    return notYet();
}
LookCase cogOffWall() {
    return notYet();
}
LookCase discOffWall() {
    return notYet();
}
LookCase caveCogPlace() {
    return notYet();
}
LookCase caveCogBack() {
    return notYet();
}
LookCase caveLever() {
    return notYet();
}
LookCase plankBridge() {
    return notYet();
}

}  // namespace nl::lockcases
