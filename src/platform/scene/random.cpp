/*
 * Produces the world's random numbers from four words of state. Every draw goes through next and
 * advances that state, so a replay needs the same calls in the same order, including the retries
 * of the sphere and circle loops.
 */
#include "platform/scene/random.h"

#include <cmath>

namespace nl {

// xoshiro256**, seeded through splitmix64: small, fast and the same on every machine.
void Random::reseed(std::uint64_t seed) {
    // Four different inputs to a one-to-one mix give four different words, so the state is never
    // all zero, from which next would return 0 forever.
    for (auto& s : s_) {
        seed += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        s = z ^ (z >> 31);
    }
}

static std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, since hi - lo can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(next() % span));
}

float Random::value() {
    // 24 bits fit a float exactly, and the largest draw gives exactly 1.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float lo, float hi) {
    return lo + (hi - lo) * value();
}

vec3 Random::insideUnitSphere() {
    for (;;) {
        const vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

vec3 Random::onUnitSphere() {
    for (;;) {
        const vec3 p = insideUnitSphere();
        const float l = glm::length(p);
        // Rejects points too near the centre to divide by their length.
        if (l > 1e-4f) return p / l;
    }
}

vec2 Random::insideUnitCircle() {
    for (;;) {
        const vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace nl
