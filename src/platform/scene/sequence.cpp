/*
 * Passes control straight between nested coroutines: awaiting a child stores the parent as its
 * continuation and makes the child `current`, and the child's end hands back to the parent. Waits
 * record a wake condition in the shared Running, which the world tests in its frame.
 */
#include "platform/scene/sequence.h"

#include "platform/scene/world.h"

namespace nl {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

std::coroutine_handle<> Sequence::promise_type::Final::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.running->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::Awaiter::await_suspend(Handle parent) noexcept {
    detail::Running* r = parent.promise().running;
    child.promise().running = r;
    child.promise().continuation = parent;
    r->current = child;
    return child;
}

void Wait::await_suspend(Sequence::Handle h) const {
    detail::Running& r = *h.promise().running;
    const Clock& clock = r.world->clock();
    r.wakeTime = clock.time() + seconds;
    // Holds even a zero-second wait until the next frame.
    r.wakeFrame = clock.frameCount() + 1;
    r.until = until;
}

}  // namespace nl
