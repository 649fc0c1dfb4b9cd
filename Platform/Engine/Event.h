#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

// A multicast event. Listeners run synchronously in subscription order over a snapshot taken when
// the call starts, so a listener may subscribe or unsubscribe anything (itself included) while it
// runs; one removed during a call is not called any more in that call. The list is copy-on-write
// behind a lock, so subscribing from another thread is safe and raising allocates nothing.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // `owner` groups listeners so that a component can drop all of its own at once.
    Token Subscribe(Handler handler, const void* owner = nullptr)
    {
        auto listener = std::make_shared<Listener>();
        listener->handler = std::move(handler);
        listener->owner = owner;
        std::lock_guard lock(mutex_);
        listener->token = ++lastToken_;
        auto next = std::make_shared<List>(*list_);
        next->push_back(listener);
        list_ = std::move(next);
        return listener->token;
    }

    void Unsubscribe(Token token)
    {
        RemoveIf([token](const Listener& l) { return l.token == token; });
    }

    void UnsubscribeOwner(const void* owner)
    {
        if (owner == nullptr) {
            return;
        }
        RemoveIf([owner](const Listener& l) { return l.owner == owner; });
    }

    void Clear()
    {
        RemoveIf([](const Listener&) { return true; });
    }

    bool Empty() const
    {
        std::lock_guard lock(mutex_);
        return list_->empty();
    }

    std::size_t Count() const
    {
        std::lock_guard lock(mutex_);
        return list_->size();
    }

    void Invoke(Args... args) const
    {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = list_;
        }
        for (const auto& listener : *snapshot) {
            if (listener->removed.load(std::memory_order_acquire)) {
                continue;
            }
            listener->handler(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Listener {
        Handler handler;
        const void* owner = nullptr;
        Token token = 0;
        std::atomic<bool> removed{false};
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <typename Pred>
    void RemoveIf(Pred pred)
    {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        next->reserve(list_->size());
        for (const auto& listener : *list_) {
            if (pred(*listener)) {
                listener->removed.store(true, std::memory_order_release);
            } else {
                next->push_back(listener);
            }
        }
        list_ = std::move(next);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<const List>();
    Token lastToken_ = 0;
};

} // namespace Engine
