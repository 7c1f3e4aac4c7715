#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the world's frame loop.
// Coroutine parameters are copied into the frame, so take them by value, never by reference.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;
class Routine;

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedStep, Until, While, Other };

// Shared between a running routine and the handles that refer to it.
struct RoutineStatus {
    uint64_t id = 0;
    bool done = false;
};

// What a suspended routine waits for; written by the awaitable, read by the scheduler.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineStatus> other;
    std::unique_ptr<Routine> child;  // a routine awaited directly, started by the scheduler
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(h_); }
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // co_await SomeRoutine(): starts it for the same owner and resumes when it ends.
    bool await_ready() const noexcept { return !h_; }
    void await_suspend(Handle waiter);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// A reference to a started routine; it can be awaited or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> s) : status_(std::move(s)) {}
    bool valid() const { return bool(status_); }
    bool done() const { return !status_ || status_->done; }
    uint64_t id() const { return status_ ? status_->id : 0; }
    const std::shared_ptr<RoutineStatus>& status() const { return status_; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(Routine::Handle waiter) const {
        waiter.promise().wait.kind = WaitKind::Other;
        waiter.promise().wait.other = status_;
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineStatus> status_;
};

namespace detail {
struct SimpleWait {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& w = h.promise().wait;
        w.kind = kind;
        w.seconds = seconds;
        w.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled time; ends at the first routine phase at or after the end time, never in the frame it began.
inline detail::SimpleWait WaitForSeconds(float s) { return {WaitKind::Seconds, s, {}}; }
inline detail::SimpleWait WaitForSecondsRealtime(float s) { return {WaitKind::SecondsRealtime, s, {}}; }
inline detail::SimpleWait NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline detail::SimpleWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline detail::SimpleWait WaitForFixedUpdate() { return {WaitKind::FixedStep, 0, {}}; }

namespace detail {
// GCC 12 destroys a lambda written inside a co_await expression twice when its captures have destructors
// (a shared_ptr or a string captured by value): the second release frees what others still use. Such a
// temporary is refused at compile time; name the lambda before the co_await, or capture a pointer or `this`.
template <class F>
inline constexpr bool kSafeCondition =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

template <class F>
detail::SimpleWait WaitUntil(F&& condition) {
    static_assert(detail::kSafeCondition<F>, "name this condition before the co_await (see kSafeCondition)");
    return {WaitKind::Until, 0, std::function<bool()>(std::forward<F>(condition))};
}
template <class F>
detail::SimpleWait WaitWhile(F&& condition) {
    static_assert(detail::kSafeCondition<F>, "name this condition before the co_await (see kSafeCondition)");
    return {WaitKind::While, 0, std::function<bool()>(std::forward<F>(condition))};
}

}  // namespace engine
