#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace lf {

// A list of handlers, called in the order in which they subscribed. A subscription ends with its
// owner. Handlers may subscribe, leave or destroy the event during a raise: one that has left is not
// called any more, and a new one waits for the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Referable& owner, Handler handler)
    {
        std::erase_if(m_subscriptions, [](const auto& subscription) { return !subscription->owner; });
        m_subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) { Subscribe(owner, std::bind_front(method, &owner)); }

    // Ends every subscription of `owner`.
    void Unsubscribe(const Referable& owner)
    {
        for (const auto& subscription : m_subscriptions) {
            if (subscription->owner.Get() == &owner)
                subscription->owner = nullptr;
        }
    }

    bool HasSubscribers() const
    {
        for (const auto& subscription : m_subscriptions) {
            if (subscription->owner)
                return true;
        }
        return false;
    }

    // An error in one handler is logged and does not keep the event from the others.
    void Raise(Args... args) const
    {
        const auto snapshot = m_subscriptions;
        for (const auto& subscription : snapshot) {
            try {
                if (subscription->owner)
                    subscription->handler(args...);
            } catch (const std::exception& error) {
                Log::Error("event handler: {}", error.what());
            }
        }
    }

private:
    struct Subscription {
        Ref<const Referable> owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace lf
