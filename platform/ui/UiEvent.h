#pragma once
// A list of listeners, as buttons, toggles, input fields and scroll views raise them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine::ui {

template <class... A>
class UiEvent {
public:
    using Listener = std::function<void(A...)>;

    // The id removes the listener again.
    int AddListener(Listener f) {
        listeners_.emplace_back(next_, std::move(f));
        return next_++;
    }
    void RemoveListener(int id) { std::erase_if(listeners_, [id](auto& l) { return l.first == id; }); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Listeners may add or remove listeners; those added run from the next call.
    void Invoke(A... args) {
        auto copy = listeners_;
        for (auto& [id, f] : copy) {
            bool still = false;
            for (auto& l : listeners_) still = still || l.first == id;
            if (still && f) f(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

// A listener that calls an operation by name on a behaviour, as scenes bind buttons to game code.
// It does nothing once the behaviour is gone.
inline std::function<void()> CallOperation(Behaviour* target, std::string operation, MessageArg arg = {}) {
    return [t = Ptr<Behaviour>(target), op = std::move(operation), arg = std::move(arg)] {
        if (t) t->CallOperation(op, arg);
    };
}

}  // namespace engine::ui
