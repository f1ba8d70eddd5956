#pragma once
// Small words the look chain's cases share: whether the thing met is the one a field holds, whether
// an object is up, showing or hiding it, and starting one of its clips.

#include "platform/animation/animation.h"
#include "platform/scene/world.h"

namespace nl::casetools {

inline bool is(const Ref<Object>& field, const Object& met) {
    return field && field.get() == &met;
}

inline bool active(const Ref<Object>& o) {
    return o && o->activeSelf();
}

inline void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

/// Starts the clip on the object, if it has it; says whether it did.
inline bool play(const Ref<Object>& o, const char* clip) {
    auto* clips = o ? o->get<Animation>() : nullptr;
    return clips && clips->play(clip);
}

}  // namespace nl::casetools
