#include "player/hub/socket_cases.h"

namespace nl::socketcases {

namespace {

// Not built yet: it never fits, and the chain goes on past it.
LookCase notYet() {
    return {[](const Look&) { return false; }, Prompt::Plain, std::nullopt, {}};
}

}  // namespace

LookCase yellowKeyPlace() {
    return notYet();
}
LookCase yellowKeySwitch() {
    return notYet();
}
LookCase doorSwitchPlace() {
    return notYet();
}
LookCase machineCogPlace() {
    return notYet();
}
LookCase machineCogBack() {
    return notYet();
}
LookCase machineStart() {
    return notYet();
}
LookCase revolverBlueprint() {
    return notYet();
}
LookCase bandageBlueprint() {
    return notYet();
}
LookCase screw(int number) {
    (void)number;
    return notYet();
}
LookCase pumpPlace() {
    return notYet();
}
LookCase pumping() {
    return notYet();
}

}  // namespace nl::socketcases
