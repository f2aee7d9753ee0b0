#pragma once
// A list of code listeners raised with a control's new value (a toggle's state, a slider's value).
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener);  // returns the id RemoveListener takes
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) const;     // in the order added; changes made meanwhile apply from the next call
    size_t listenerCount() const { return listeners_.size(); }

private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

using ToggleEvent = UiEvent<bool>;
using SliderEvent = UiEvent<float>;

template <class... Args>
int UiEvent<Args...>::AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

template <class... Args>
void UiEvent<Args...>::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

template <class... Args>
void UiEvent<Args...>::Invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;  // a listener may add or remove listeners
    for (const Entry& e : snapshot) e.call(args...);
}

}  // namespace engine
