#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

// What a subscription needs of its event, whatever the event's arguments.
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void Remove(std::uint64_t token) = 0;
};

} // namespace Detail

// One listener of one event, held by whoever listens. Dropping the handle (its holder going, a
// reset, a move over it) removes the listener; an event that went first leaves nothing to remove.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::ListenerList> list, std::uint64_t token) : list_(std::move(list)), token_(token)
    {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : list_(std::move(other.list_)), token_(std::exchange(other.token_, 0))
    {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            list_ = std::move(other.list_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (token_ == 0) {
            return;
        }
        if (auto list = list_.lock()) {
            list->Remove(token_);
        }
        list_.reset();
        token_ = 0;
    }

    // Subscribed, and the event still there.
    bool Active() const { return token_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<Detail::ListenerList> list_;
    std::uint64_t token_ = 0;
};

// A multicast event. Listeners run synchronously in subscription order over a snapshot taken when
// the call starts, so a listener may subscribe or unsubscribe anything (itself included) while it
// runs; one removed during a call is not called any more in that call. The list is copy-on-write
// behind a lock, so subscribing from another thread is safe and raising allocates nothing.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A listener for as long as the event lives: objects built together with the event's owner, and
    // tests.
    void Subscribe(Handler handler) { state_->Add(std::move(handler)); }

    // A listener for as long as the returned handle lives.
    Subscription Listen(Handler handler)
    {
        const auto token = state_->Add(std::move(handler));
        return Subscription(std::weak_ptr<Detail::ListenerList>(state_), token);
    }

    void Clear()
    {
        state_->RemoveIf([](const Listener&) { return true; });
    }

    bool Empty() const { return Count() == 0; }

    std::size_t Count() const
    {
        std::lock_guard lock(state_->mutex);
        return state_->list->size();
    }

    void Invoke(Args... args) const
    {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            snapshot = state_->list;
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
        std::uint64_t token = 0;
        std::atomic<bool> removed{false};
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    struct State final : Detail::ListenerList {
        std::uint64_t Add(Handler handler)
        {
            auto listener = std::make_shared<Listener>();
            listener->handler = std::move(handler);
            std::lock_guard lock(mutex);
            listener->token = ++lastToken;
            auto next = std::make_shared<List>(*list);
            next->push_back(listener);
            list = std::move(next);
            return listener->token;
        }

        void Remove(std::uint64_t token) override
        {
            RemoveIf([token](const Listener& l) { return l.token == token; });
        }

        template <typename Pred>
        void RemoveIf(Pred pred)
        {
            std::lock_guard lock(mutex);
            auto next = std::make_shared<List>();
            next->reserve(list->size());
            for (const auto& listener : *list) {
                if (pred(*listener)) {
                    listener->removed.store(true, std::memory_order_release);
                } else {
                    next->push_back(listener);
                }
            }
            list = std::move(next);
        }

        mutable std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<const List>();
        std::uint64_t lastToken = 0;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace Engine
