#pragma once
// On a marker left for the spider: only the newest is kept, and it tells the spider to come when the
// marker is meant for her. The spider herself reads the marker by its name.

#include <string>

#include "platform/scene/world.h"

namespace nl {

class MomHearing : public Component {
public:
    /// The tag all the spider's markers carry.
    std::string Tag;
    /// The spider, from the registry, when this marker is meant for her.
    Ref<Object> Enemies;
    bool MomSpider = false;
    Ref<Object> GameController;

    void onCreate() override;
    void onFirstFrame() override;
};

}  // namespace nl
