// Drelk::Event: event objects with an explicit Issue that calls their listeners with one or two arguments.
#pragma once

#include "ui/framework/observables/Listener.h"

namespace kingdom::Drelk {

template <class... Args>
class Event;

template <class T>
class Event<T> {
public:
    using ListenerType = Listener<T>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        if (!disposed) {
            onEvent.RemoveAll();
        }
    }

    void AddListener(const ListenerType& act) { onEvent.Add(act); }
    void Issue(const T& data) const { onEvent.Notify(data); }
    void ClearListener(const ListenerType& act) { onEvent.Remove(act); }
    void ClearAllListener() { onEvent.RemoveAll(); }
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

private:
    ListenerSet<T> onEvent;
    bool disposed = false;
};

template <class T1, class T2>
class Event<T1, T2> {
public:
    using ListenerType = Listener<T1, T2>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        if (!disposed) {
            onEvent.RemoveAll();
        }
    }

    void AddListener(const ListenerType& act) { onEvent.Add(act); }
    void Issue(const T1& data1, const T2& data2) const { onEvent.Notify(data1, data2); }
    void RemoveListener(const ListenerType& act) { onEvent.Remove(act); }
    void RemoveAllListener() { onEvent.RemoveAll(); }
    void Dispose()
    {
        if (disposed) {
            return;
        }
        disposed = true;
        onEvent.RemoveAll();
    }
    bool IsDisposed() const { return disposed; }

private:
    ListenerSet<T1, T2> onEvent;
    bool disposed = false;
};

} // namespace kingdom::Drelk
