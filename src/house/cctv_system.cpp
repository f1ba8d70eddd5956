/*
 * Reads the stored option once at creation; the keyboard then flips CCTVOpened, whatever CCTVOn
 * says, unless the power is cut.
 */
#include "house/cctv_system.h"

#include "house/electric_system.h"
#include "platform/preferences/preferences.h"
#include "shared/prefs_keys.h"

namespace nl {

void CCTVSystem::onCreate() {
    CCTVOn = prefs().getInt(prefkey::CCTV) == 1;
}

void CCTVSystem::ClickKeyboard() {
    const auto* power = object().get<ElectricSystem>();
    if (power && power->cantinteract) return;
    CCTVOpened = !CCTVOpened;
}

}  // namespace nl
