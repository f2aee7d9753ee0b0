#pragma once
// An event an outside SDK raises, with the handlers the game subscribed. A subscription ends when
// its handle is destroyed or cancelled, so a controller that dies takes its handlers with it;
// the handle may outlive the event. Main thread only: backends raise events on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class SdkSubscription {
public:
    SdkSubscription() = default;
    explicit SdkSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~SdkSubscription() { Cancel(); }
    SdkSubscription(SdkSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    SdkSubscription& operator=(SdkSubscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    SdkSubscription(const SdkSubscription&) = delete;
    SdkSubscription& operator=(const SdkSubscription&) = delete;

    void Cancel() {  // the handler is not called again
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

private:
    std::function<void()> cancel_;
};

template <class... Args>
class SdkEvent {
public:
    SdkEvent() = default;
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    /// Adds a handler, called at each Raise until the returned handle goes.
    [[nodiscard]] SdkSubscription Subscribe(std::function<void(Args...)> handler) {
        const uint64_t id = handlers_->nextId++;
        handlers_->entries.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
        std::weak_ptr<Handlers> handlers = handlers_;
        return SdkSubscription([handlers, id] {
            if (auto list = handlers.lock()) std::erase_if(list->entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    /// Calls the handlers subscribed when it began, in subscription order; one cancelled on the
    /// way is skipped.
    void Raise(Args... args) const {
        const std::shared_ptr<Handlers> list = handlers_;  // a handler may destroy this event
        const std::vector<Entry> now = list->entries;
        for (const Entry& entry : now)
            if (Subscribed(*list, entry.id)) (*entry.handler)(args...);
    }

    std::size_t HandlerCount() const { return handlers_->entries.size(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> handler;
    };
    struct Handlers {
        uint64_t nextId = 1;
        std::vector<Entry> entries;
    };

    static bool Subscribed(const Handlers& list, uint64_t id) {
        for (const Entry& e : list.entries)
            if (e.id == id) return true;
        return false;
    }

    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace engine
