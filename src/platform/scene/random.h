#pragma once
// The world's one source of randomness, seeded by the host so that a seed and a script replay.

#include <cstdint>

#include "platform/scene/math.h"

namespace nl {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    /// Uniform integer in [lo, hi): range(1, 5) gives 1 to 4. Gives lo when hi <= lo.
    int range(int lo, int hi);
    /// Uniform real in [lo, hi], both ends included.
    float range(float lo, float hi);
    /// Uniform in [0, 1].
    float value();
    vec3 insideUnitSphere();
    vec3 onUnitSphere();
    vec2 insideUnitCircle();

private:
    std::uint64_t next();
    std::uint64_t s_[4];
};

}  // namespace nl
