#pragma once
// A noise with nothing to hear in this world: the house's own alarms call the cast through it. An
// automatic one calls once, the first time its object is switched on; the microwave calls through
// `Create` each time it is started.

#include "platform/scene/sequence.h"
#include "platform/scene/world.h"

namespace nl {

class NoiseNoSound : public Component {
public:
    Required<Template> NoiseObject;
    /// Calls at its first frame by itself.
    bool Automatic = false;
    /// The spider's marker, and whether the spider is to come too.
    Ref<Template> MomSpiderHearSound;
    bool MomHear = false;

    void onFirstFrame() override;
    /// The microwave's call: replaces the live noise and then calls Grandpa as well.
    void Create();

private:
    Sequence created();
    void callTheSpider();
};

}  // namespace nl
