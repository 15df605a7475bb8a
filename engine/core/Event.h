#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription. A plain value: dropping it does not unsubscribe.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {

class EventCoreBase {
public:
    virtual ~EventCoreBase() = default;
    virtual void Unsubscribe(EventToken token) = 0;
};

// A member-function pointer as raw bytes, so that owner/method pairs compare without
// comparing callables.
using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

template <class M>
MethodKey MakeMethodKey(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "unsupported member pointer");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}

template <class... Args>
class EventCore final : public EventCoreBase {
public:
    struct Handler {
        std::uint64_t id;
        const void* owner;
        MethodKey method;
        Handle<Object> liveness; // an Object owner: skipped and dropped once it is destroyed
        bool checksLiveness;
        std::function<void(Args...)> call;
        bool removed = false;
    };

    void Unsubscribe(EventToken token) override {
        for (Handler& h : handlers)
            if (h.id == token.id && !h.removed) Remove(h);
        Compact();
    }

    void Remove(Handler& h) {
        h.removed = true;
        h.call = nullptr;
        ++removedCount;
    }

    void Compact() {
        if (raising > 0 || removedCount == 0) return;
        std::erase_if(handlers, [](const Handler& h) { return h.removed; });
        removedCount = 0;
    }

    std::vector<Handler> handlers;
    std::uint64_t nextId = 1;
    int raising = 0;
    std::size_t removedCount = 0;
};

} // namespace detail

// A multicast list. Raise runs the handlers present when it starts, in subscription order:
// handlers added during a raise wait for the next one, handlers removed during it are skipped.
// An exception from a handler ends that raise and is logged.
template <class... Args>
class Event {
    using Core = detail::EventCore<Args...>;

public:
    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    template <class F>
    EventToken Subscribe(F&& function) {
        return Add(nullptr, {}, std::function<void(Args...)>(std::forward<F>(function)), nullptr);
    }

    // Identity is the (owner, method) pair. When the owner is an engine Object, the handler
    // stops being called once the owner is destroyed.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> EventToken Subscribe(C* owner, M method) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, C>) object = owner;
        return Add(
            owner, detail::MakeMethodKey(method),
            [owner, method](Args... args) { (owner->*method)(args...); }, object);
    }

    void Unsubscribe(EventToken token) { core_->Unsubscribe(token); }

    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    void Unsubscribe(C* owner, M method) {
        const auto key = detail::MakeMethodKey(method);
        for (auto& h : core_->handlers) {
            if (!h.removed && h.owner == static_cast<const void*>(owner) && h.method == key) {
                core_->Remove(h);
                break; // one subscription per call, like removing a delegate once
            }
        }
        core_->Compact();
    }

    void Raise(Args... args) const {
        // Holding the core keeps the list alive when a handler destroys the event's owner.
        std::shared_ptr<Core> core = core_;
        const std::size_t count = core->handlers.size();
        ++core->raising;
        try {
            for (std::size_t i = 0; i < count; ++i) {
                auto& h = core->handlers[i];
                if (h.removed) continue;
                if (h.checksLiveness && !h.liveness) {
                    core->Remove(h);
                    continue;
                }
                auto call = h.call; // the handler may unsubscribe itself while it runs
                call(args...);
            }
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        --core->raising;
        core->Compact();
    }

    bool empty() const {
        for (const auto& h : core_->handlers)
            if (!h.removed) return false;
        return true;
    }

    void Clear() {
        for (auto& h : core_->handlers)
            if (!h.removed) core_->Remove(h);
        core_->Compact();
    }

    std::weak_ptr<detail::EventCoreBase> core() const { return core_; }

private:
    EventToken Add(const void* owner, detail::MethodKey method, std::function<void(Args...)> call,
                   const Object* object) {
        const std::uint64_t id = core_->nextId++;
        core_->handlers.push_back({id, owner, method, Handle<Object>(const_cast<Object*>(object)),
                                   object != nullptr, std::move(call)});
        return EventToken{id};
    }

    std::shared_ptr<Core> core_;
};

// Unsubscribes when it goes away; safe when the event has gone first.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <class... Args>
    ScopedSubscription(Event<Args...>& event, EventToken token)
        : core_(event.core()), token_(token) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : core_(std::move(other.core_)), token_(std::exchange(other.token_, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            core_ = std::move(other.core_);
            token_ = std::exchange(other.token_, {});
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (auto core = core_.lock(); core && token_) core->Unsubscribe(token_);
        core_.reset();
        token_ = {};
    }
    EventToken token() const { return token_; }

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    EventToken token_;
};

} // namespace engine
