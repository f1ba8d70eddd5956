#include "enemies/enemy_sight.h"

#include <cmath>

#include "enemies/enemy_brain.h"
#include "house/electric_system.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "shared/names.h"

namespace nl {

namespace {

/// Squared ranges by how well the player keeps out of sight: crouched in a locker, one of the two,
/// neither. A level outside the table sees as on Easy.
struct Ranges {
    ByDifficulty<float> both, one, neither;
};

constexpr Ranges kRanges[kEnemies] = {
    // Bob
    {{.normal = 300, .easy = 100, .hard = 400, .extreme = 400, .practice = 100, .impossible = 500},
     {.normal = 500, .easy = 150, .hard = 600, .extreme = 600, .practice = 150, .impossible = 800},
     {.normal = 700, .easy = 200, .hard = 800, .extreme = 800, .practice = 200, .impossible = 900}},
    // Buck
    {{.normal = 300, .easy = 100, .hard = 400, .extreme = 400, .practice = 100, .impossible = 600},
     {.normal = 500, .easy = 150, .hard = 600, .extreme = 600, .practice = 150, .impossible = 800},
     {.normal = 700, .easy = 200, .hard = 800, .extreme = 800, .practice = 200, .impossible = 900}},
    // Morva
    {{.normal = 300, .easy = 100, .hard = 400, .extreme = 400, .practice = 100, .impossible = 600},
     {.normal = 500, .easy = 150, .hard = 600, .extreme = 600, .practice = 150, .impossible = 800},
     {.normal = 700, .easy = 200, .hard = 800, .extreme = 800, .practice = 200, .impossible = 800}},
    // Grandpa
    {{.normal = 400, .easy = 200, .hard = 500, .extreme = 500, .practice = 200, .impossible = 700},
     {.normal = 600, .easy = 250, .hard = 700, .extreme = 700, .practice = 250, .impossible = 1000},
     {.normal = 800, .easy = 300, .hard = 900, .extreme = 900, .practice = 300, .impossible = 1100}},
};

/// A power cut shortens each range to about two thirds of its length; Grandpa's old eyes keep more.
constexpr float kDarkShare[kEnemies] = {1 / 2.35f, 1 / 2.35f, 1 / 2.35f, 0.5f};

/// Before he has looked once: the range of a player standing in the open.
constexpr float kFirstRange = 200, kFirstRangeHard = 250;

}  // namespace

void EnemySight::onFirstFrame() {
    layerMask = ~layerMask;
    seeRange = isDifficulty(prefs(), Difficulty::Hard) ? kFirstRangeHard : kFirstRange;
}

void EnemySight::onPhysicsStep() {
    const Object* hub = world().find(names::GameController);
    const auto* power = hub ? hub->get<ElectricSystem>() : nullptr;
    const bool dark = power && power->cantinteract;
    EyeRange = dark ? seeRange * kDarkShare[index(enemy->values.who)] : seeRange;
}

void EnemySight::onFrame() {
    const vec3 from = myTransform->transform().position();
    for (const Ref<Object>& point : target) {
        if (!point) continue;
        const vec3 at = point->transform().position();
        const vec3 seen = viewPosition(at);
        seeRange = stanceRange();
        const vec3 d = at - from;
        const bool beyond = glm::dot(d, d) >= EyeRange;
        // Beyond his range the line can only take away a sight he has; when he has none, there is
        // no line to cast across the house.
        if (beyond && !enemy->seePlayer) continue;
        const auto met = physics(*this).linecast(from, at, layerMask);
        if (!met) continue;
        if (met->object().name() != point->name() || enemy->PlayerHavingMask) {
            enemy->seePlayer = false;
            continue;
        }
        if (beyond) continue;
        if (seen.x <= 0 || seen.x >= 1 || seen.y <= 0 || seen.y >= 1 || seen.z <= 0) {
            enemy->seePlayer = false;
            return;
        }
        if (playerProtected()) continue;
        enemy->seePlayer = true;
        return;
    }
}

vec3 EnemySight::viewPosition(vec3 point) const {
    const Transform& eye = transform();
    const vec3 local = glm::inverse(eye.rotation()) * (point - eye.position());
    if (local.z <= 0) return vec3(0.5f, 0.5f, local.z);
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * local.z;
    const float halfWidth = halfHeight * aspect;
    return vec3(0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z);
}

float EnemySight::stanceRange() const {
    const auto* stance = player->get<PlayerControl>();
    const bool crouched = stance && stance->isCrouch;
    const bool inLocker = enemy->playerHiding;
    const Ranges& r = kRanges[index(enemy->values.who)];
    const ByDifficulty<float>& row =
        crouched && inLocker ? r.both : (crouched || inLocker ? r.one : r.neither);
    return row.at(prefs(), row.easy);
}

// The cage always hides him; on Impossible nothing else does.
bool EnemySight::playerProtected() const {
    const auto* body = player->get<MobileFPS>();
    if (!body) return false;
    if (body->InBur) return true;
    if (isDifficulty(prefs(), Difficulty::Impossible)) return false;
    return body->underHole || body->HidingSafePlace;
}

}  // namespace nl
