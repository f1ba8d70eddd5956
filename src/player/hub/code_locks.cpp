#include "player/hub/code_locks.h"

namespace nl::codecases {

namespace {

// Not built yet: it never fits, and the chain goes on past it.
LookCase notYet() {
    return {[](const Look&) { return false; }, Prompt::Plain, std::nullopt, {}};
}

}  // namespace

LookCase safeButton(int digit) {
    (void)digit;
    return notYet();
}
LookCase dotButton() {
    return notYet();
}

}  // namespace nl::codecases
