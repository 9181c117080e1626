// Drelk::Event: event objects with an explicit Issue that calls their listeners with one or two arguments.
#pragma once

#include "ui/framework/observables/Listener.h"

namespace kingdom::Drelk {

// The listener set and its one-time disposal, shared by both arities.
template <class... Args>
class EventBase {
public:
    using ListenerType = Listener<Args...>;

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase()
    {
        if (!disposed) {
            onEvent.RemoveAll();
        }
    }

    void AddListener(const ListenerType& act) { onEvent.Add(act); }
    void Issue(const Args&... data) const { onEvent.Notify(data...); }
    // Drops every listener once; later listeners stay through a second call.
    void Dispose()
    {
        if (disposed) {
            return;
        }
        disposed = true;
        onEvent.RemoveAll();
    }
    bool IsDisposed() const { return disposed; }

protected:
    ListenerSet<Args...> onEvent;

private:
    bool disposed = false;
};

template <class... Args>
class Event;

template <class T>
class Event<T> : public EventBase<T> {
public:
    void ClearListener(const typename EventBase<T>::ListenerType& act) { this->onEvent.Remove(act); }
    void ClearAllListener() { this->onEvent.RemoveAll(); }
};

template <class T1, class T2>
class Event<T1, T2> : public EventBase<T1, T2> {
public:
    void RemoveListener(const typename EventBase<T1, T2>::ListenerType& act) { this->onEvent.Remove(act); }
    void RemoveAllListener() { this->onEvent.RemoveAll(); }
};

} // namespace kingdom::Drelk
