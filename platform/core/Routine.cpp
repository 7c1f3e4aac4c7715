/*
 * Manages who owns a coroutine frame and what happens when its body throws. A Routine destroys the
 * frame it holds, and a move leaves the source empty so that the frame is destroyed once. Awaiting
 * a Routine moves it into the waiter's promise for the scheduler to start.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // A routine that throws ends; the game goes on.
    try {
        // Rethrown only to recover its type, so that what() can be logged.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError("routine ended by exception: ", e.what());
    } catch (...) {
        Debug::LogError("routine ended by unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void Routine::await_suspend(Handle waiter) {
    auto& w = waiter.promise().wait;
    w.kind = WaitKind::Other;
    w.child = std::make_unique<Routine>(std::move(*this));
}

}  // namespace engine
