#pragma once
// Game time. Components read time only from here; the host hands in the real clock and the calendar,
// the rig a simulated one.

#include <chrono>
#include <cstdint>
#include <functional>

namespace nl {

class Clock {
public:
    using WallClock = std::chrono::system_clock::time_point;
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer stall counts as this much.
    static constexpr float kMaxFrame = 0.1f;

    /// Scaled frame time; exactly kPhysicsStep inside a physics step.
    float deltaTime() const { return inPhysics_ ? kPhysicsStep : delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    /// Game seconds since the scene was loaded.
    double time() const { return inPhysics_ ? fixedTime_ : time_; }
    /// Unscaled seconds since the scene was loaded.
    double realTime() const { return realTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    std::uint64_t frameCount() const { return frame_; }
    bool inPhysicsStep() const { return inPhysics_; }

    /// The calendar and wall clock, as handed to the world.
    WallClock now() const { return wallClock_ ? wallClock_() : WallClock{}; }
    void setWallClock(std::function<WallClock()> f) { wallClock_ = std::move(f); }

private:
    friend class World;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    double fixedTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frame_ = 0;
    bool inPhysics_ = false;
    double physicsDebt_ = 0;
    std::function<WallClock()> wallClock_;
};

}  // namespace nl
