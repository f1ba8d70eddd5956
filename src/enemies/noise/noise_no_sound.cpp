/*
 * Places noise objects at its own position, once at the first frame or through a sequence begun by
 * each Create, and follows them with the spider's marker when MomHear is set.
 */
#include "enemies/noise/noise_no_sound.h"

#include "enemies/noise/hearing_control.h"

namespace nl {

void NoiseNoSound::onFirstFrame() {
    if (!Automatic) return;
    if (HearingControl* placed =
            noise::clearAndPlace(world(), *NoiseObject, transform().position(), transform().rotation()))
        placed->grandpaHear = true;
    callTheSpider();
}

void NoiseNoSound::Create() {
    start(created());
}

// When the replacing finds only a superseded noise it places nothing, and the second copy is the call.
Sequence NoiseNoSound::created() {
    Sequence replacing =
        noise::replaceGracefully(&world(), NoiseObject.get(), transform().position(), transform().rotation());
    co_await std::move(replacing);
    // The replacing hands back no noise to set grandpaHear on, so Grandpa is called through this
    // second copy, flagged before its first frame reads it.
    if (HearingControl* placed =
            noise::placeOnly(world(), *NoiseObject, transform().position(), transform().rotation()))
        placed->grandpaHear = true;
    callTheSpider();
}

void NoiseNoSound::callTheSpider() {
    if (MomHear)
        noise::placeSpiderMarker(world(), MomSpiderHearSound.get(), transform().position(),
                                 transform().rotation());
}

}  // namespace nl
