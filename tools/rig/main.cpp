// nightlatch-rig: the game with no window and no person, driven by a script.

#include <iostream>

#include "rig/rig.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
    return nl::rig::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                                   std::cerr, nl::scenes::registerScenes);
}
