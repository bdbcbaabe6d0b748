// An event bus keyed by the event's type.
#pragma once

#include <string>
#include <vector>

#include "foundation/toolkit/lists.h"
#include "platform/scene/ref.h"

namespace dwellmix::Korvane::Tools {

struct KVGameEvent {
    std::string EventName;
};

struct KVSfxEvent {
    std::string ClipToPlay;
};

/// Implemented by a `Tracked` class; its subscription ends with it.
template <class Event>
class KVEventListener {
public:
    virtual ~KVEventListener() = default;
    virtual void OnKVEvent(const Event& event) = 0;
};

class KVEventManager {
public:
    /// A listener that is added twice is held once.
    template <class Event>
    static void AddListener(KVEventListener<Event>& listener) {
        std::erase(subscribers_<Event>, nullptr);
        AddOnce(subscribers_<Event>, &listener);
    }

    template <class Event>
    static void RemoveListener(KVEventListener<Event>& listener) {
        std::erase(subscribers_<Event>, &listener);
    }

    template <class Event>
    static bool SubscriptionExists(KVEventListener<Event>& listener) {
        return Contains(subscribers_<Event>, &listener);
    }

    /// Listeners hear it in the order in which they were added, and may add or remove listeners meanwhile.
    template <class Event>
    static void TriggerEvent(const Event& event) {
        const auto listeners = subscribers_<Event>;
        for (const auto& listener : listeners) {
            if (listener && SubscriptionExists(*listener)) listener->OnKVEvent(event);
        }
    }

private:
    template <class Event>
    static inline std::vector<Ref<KVEventListener<Event>>> subscribers_{};
};

namespace EventRegister {

template <class Event>
void KVEventStartListening(KVEventListener<Event>& listener) {
    KVEventManager::AddListener(listener);
}

template <class Event>
void KVEventStopListening(KVEventListener<Event>& listener) {
    KVEventManager::RemoveListener(listener);
}

}  // namespace EventRegister
}  // namespace dwellmix::Korvane::Tools
