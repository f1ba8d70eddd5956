#pragma once
// Timed sequences: C++20 coroutines that read like their timeline.
//
//     Sequence Door::slam() {
//         co_await seconds(0.5f);
//         sound->play();
//     }
//
// A sequence is started by Component::start, runs at once up to its first wait and belongs to the
// component that started it. Waits count scaled game time, so a paused game holds them. A sequence
// may await another; it ends when its owner's object is made inactive or destroyed.
// Coroutines take their arguments by value; name a temporary before awaiting on it (g++ 12).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace nl {

class Component;
class World;

namespace detail {
struct Running;
}

class Sequence {
public:
    struct promise_type {
        detail::Running* running = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    /// Awaiting a sequence runs it inside the awaiting one, to its end.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
        ~Awaiter() {
            if (child) child.destroy();
        }
    };
    Awaiter operator co_await() && {
        Handle h = handle_;
        handle_ = {};
        return Awaiter{h};
    }

private:
    friend class Component;
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Waits `s` seconds of scaled game time; always at least until the next frame.
struct Wait {
    float seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline Wait seconds(float s) {
    return Wait{s, {}};
}
inline Wait nextFrame() {
    return Wait{0, {}};
}
/// Waits until the condition holds, testing it once a frame.
inline Wait until(std::function<bool()> condition) {
    return Wait{0, std::move(condition)};
}

namespace detail {
struct Running {
    World* world = nullptr;
    Component* owner = nullptr;
    Sequence::Handle top;
    std::coroutine_handle<> current;
    double wakeTime = 0;
    std::uint64_t wakeFrame = 0;
    std::function<bool()> until;
    bool executing = false;
    bool cancelled = false;
    bool finished = false;
};
}  // namespace detail

}  // namespace nl
