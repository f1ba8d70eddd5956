#pragma once
// The four people who hunt the player, and every fixed string of theirs that more than one file
// needs: their names, the markers a noise leaves for each of them, and the clips their bodies play.

#include <array>
#include <cstddef>

#include "shared/names.h"

namespace nl {

/// The cast, in the order the registry and the catch lock go through them.
enum class Enemy { Bob, Buck, Morva, Grandpa, Count };
inline constexpr std::size_t kEnemies = static_cast<std::size_t>(Enemy::Count);
inline constexpr std::array<Enemy, kEnemies> kCast{Enemy::Bob, Enemy::Buck, Enemy::Morva, Enemy::Grandpa};

constexpr std::size_t index(Enemy e) {
    return static_cast<std::size_t>(e);
}

}  // namespace nl

namespace nl::cast {

/// Their objects' names.
inline constexpr std::array<const char*, kEnemies> kNames{"Bob", "Buck", "Morva", "Grandpa"};

/// The marker a noise leaves for each of them, as the enemy finds it by name while it is live.
/// Without "(Clone)" it is meant for nobody; with "Old" after it, it belongs to a noise gone by.
inline constexpr std::array<const char*, kEnemies> kMarkerNames{
    "TempNavObjectsBob(Clone)", "TempNavObjectsBuck(Clone)", "TempNavObjectsMorva(Clone)",
    "TempNavObjectsGrandpa(Clone)"};
/// The tag every marker of an enemy carries, live or not: picking a new waypoint clears them all.
inline constexpr std::array<const char*, kEnemies> kMarkerTags{"bobNoise", "buckNoise", "morvaNoise",
                                                               "noiseobjectgranpa"};

constexpr const char* name(Enemy e) {
    return kNames[index(e)];
}
constexpr const char* markerName(Enemy e) {
    return kMarkerNames[index(e)];
}
constexpr const char* markerTag(Enemy e) {
    return kMarkerTags[index(e)];
}

/// The bone the head's motor turns, under each body's own object.
inline constexpr const char* HeadBone = "Hips/Spine/Chest/Neck/Head";

}  // namespace nl::cast

namespace nl::cast::clips {

inline constexpr const char* Walk = "Walk";
/// Ours: the brain may cross to it when a chase is too quick for the walk.
inline constexpr const char* Run = "Run";
/// Everyone stands in the same clip name, the player's camera too.
inline constexpr const char* Idle = nl::clips::Idle;
/// Standing still and looking round: a search, or a noise heard.
inline constexpr const char* Look = "Look";
inline constexpr const char* Attack = "Attack1";
/// Bob's coffee at his table; Buck on his seat.
inline constexpr const char* Coffee = "Kaffe";
inline constexpr const char* Seat = "BuckSitShit";
inline constexpr const char* ArrowHitBob = "arrowHitBob";
inline constexpr const char* ArrowHitBuck = "arrowHitBuck";
/// Both brothers fall the same way to a dart.
inline constexpr const char* DartHitTwins = "TranquilizerHitTwins";
/// The gone text's own clip.
inline constexpr const char* GoneText = "EnemyGoneTextAnim";

}  // namespace nl::cast::clips

// The noise objects every sound in the house leaves for the cast to hear, and the markers on them.
namespace nl::cast::noise {

/// The noise object's template; its copies carry the cast's markers. A live one is named by its
/// copy's name, one a newer noise has superseded by that with `OldSuffix` after it.
inline constexpr const char* TemplateName = "EnemiesHearing";
inline constexpr const char* Live = "EnemiesHearing(Clone)";
inline constexpr const char* Old = "EnemiesHearing(Clone)Old";
inline constexpr const char* OldSuffix = "Old";
/// Every noise object from its first frame on, live or superseded.
inline constexpr const char* Tag = "hearing";
/// The markers' own template names, by `Enemy`: a marker renamed to this is meant for nobody.
inline constexpr std::array<const char*, kEnemies> kMarkerStems{
    "TempNavObjectsBob", "TempNavObjectsBuck", "TempNavObjectsMorva", "TempNavObjectsGrandpa"};
/// The spider's marker template.
inline constexpr const char* SpiderMarker = "TempNavObjectsMom";
/// The zone under the house that sends a thing fallen out of it back to the registry's reset point.
inline constexpr const char* ResetFloorTag = "resetfloor";

constexpr const char* markerStem(Enemy e) {
    return kMarkerStems[index(e)];
}

}  // namespace nl::cast::noise

// What a weapon or a creature meets on each of the cast: the tag on the body it hits.
namespace nl::cast {

inline constexpr std::array<const char*, kEnemies> kBodyTags{"bob", "buck", "morva", "granpa"};

constexpr const char* bodyTag(Enemy e) {
    return kBodyTags[index(e)];
}

}  // namespace nl::cast

// The brothers' breaks as the house lays them out: Bob's cup on the kitchen table, Buck's seat in
// the bathroom (where and which way round he sits) and the cistern that flushes when he gets up.
namespace nl::cast::breaks {

inline constexpr const char* CoffeeCup = "CoffeeCup";
inline constexpr const char* BuckSeat = "BuckShitPosition";
inline constexpr const char* Toilet = "Toilet";

}  // namespace nl::cast::breaks
