#pragma once
// Coming back from a knock-out. The ragdoll left in a man's place starts his wait here; when it has
// run down he stands up again at one of his four spawn points, whole, as if the day had just begun
// for him. A point on the player's floor is never taken, so no one gets up in front of the player.
// Which floor the player is on the floor zones tell this component, and the day reset when it puts
// him somewhere.

#include <array>
#include <cstdint>

#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class EnemyBrain;

/// The storeys of the house, as the floor zones mark them.
enum class Floor { Cellar, Floor1, Floor2, Floor3, Floor4, Count };
inline constexpr std::size_t kFloors = static_cast<std::size_t>(Floor::Count);

/// A set of floors, one bit each.
using Floors = std::uint8_t;
constexpr Floors floorBit(Floor f) {
    return static_cast<Floors>(1u << static_cast<unsigned>(f));
}

class EnemyRestart : public Component {
public:
    /// Each one's brain, by `Enemy`; one not in the house stays empty.
    std::array<Ref<EnemyBrain>, kEnemies> enemies;
    /// Each one's four spawn points, in order.
    std::array<std::array<vec3, 4>, kEnemies> SpawnPos{};
    /// Seconds left of each one's wait, and whether it runs.
    std::array<float, kEnemies> WaitTime{};
    std::array<bool, kEnemies> TimeStarted{};
    /// The wait after a knock-out, by difficulty at the first frame. An arrow, a dart or the poison
    /// halve it.
    float Everyones = 90;
    /// Raised by a death while someone is knocked out: everyone waiting comes back at once, at his
    /// first spawn point, and the day reset takes it from there. Cleared in the frame it acts.
    bool PlayerDead = false;
    /// The player's floor, by `Floor`; at most one is set, none at all before any zone has seen him.
    std::array<bool, kFloors> PlayerIn{};

    /// Which floors bar each spawn point: a man never gets up on the player's floor.
    static const std::array<std::array<Floors, 4>, kEnemies> kBarredBy;

    void onFirstFrame() override;
    void onFrame() override;

    /// His wait begins: the full one, or half after an arrow or a dart (`Short`). The poison always
    /// keeps him down half as long.
    void EnemiesTime(Enemy who, bool Short, bool poisoned = false);
    /// He is back at his spawn point: his brain forgets the knock-out and the day before it.
    void EnemiesSpawned(Enemy who);
    /// Marks the player on this floor and on no other.
    void playerOn(Floor floor);
    /// The points he may get up at now, in order; the first of them is kept for a death.
    std::array<bool, 4> allowedPoints(Enemy who) const;

protected:
    /// One man's wait, counted down each frame; at its end he comes back.
    virtual void countDown(Enemy who);

private:
    bool escapeStarted() const;
    int pickPoint(Enemy who);
    void comeBack(Enemy who, int point);
};

}  // namespace nl
