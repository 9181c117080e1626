// ActionPropaty: one observable value: a write that changes it calls every listener with the new value.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

#include "ui/framework/observables/Listener.h"

namespace kingdom {

// What counts as a change of an observable's value: by default the type's own equality;
// floating values treat not-a-number as equal to itself (and 0 as equal to -0); pointers and
// optionals are equal when both are empty or both hold equal objects. A record type may
// specialise this (the hair colour record compares its colour number).
template <class T>
struct ActionPropatyTraits {
    static bool Equal(const T& a, const T& b)
    {
        if constexpr (std::is_floating_point_v<T>) {
            return (std::isnan(a) && std::isnan(b)) || a == b;
        } else {
            return a == b;
        }
    }
};

template <class T>
struct ActionPropatyTraits<std::shared_ptr<T>> {
    static bool Equal(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
    {
        if (!a || !b) {
            return !a && !b;
        }
        return a == b || ActionPropatyTraits<T>::Equal(*a, *b);
    }
};

template <class T>
struct ActionPropatyTraits<std::optional<T>> {
    static bool Equal(const std::optional<T>& a, const std::optional<T>& b)
    {
        if (!a || !b) {
            return !a && !b;
        }
        return ActionPropatyTraits<T>::Equal(*a, *b);
    }
};

template <class T>
class ActionPropaty {
public:
    using ListenerType = Listener<T>;

    ActionPropaty() : val{} {}
    explicit ActionPropaty(T value) : val(std::move(value)) {}

    const T& Value() const { return val; }
    // Stores and notifies only when the value differs from the current one.
    void SetValue(const T& value)
    {
        if (ActionPropatyTraits<T>::Equal(val, value)) {
            return;
        }
        FourceExec(value);
    }
    const T& DirectValue() const { return val; }
    // Stores without notifying anyone.
    void SetDirectValue(const T& value) { val = value; }

    // Registers a listener; with firstCallback it is first called alone with the current value.
    void Add(const ListenerType& listener, bool firstCallback = true)
    {
        if (!listener) {
            return;
        }
        if (firstCallback) {
            T current = val;
            listener(current);
        }
        listeners.Add(listener);
    }
    // Takes away the last registration equal to the listener.
    void Remove(const ListenerType& listener) { listeners.Remove(listener); }
    void RemoveAll() { listeners.RemoveAll(); }
    size_t ListenerCount() const { return listeners.Count(); }

    // Stores the value and calls every listener, changed or not.
    void FourceExec(const T& value)
    {
        val = value;
        if (!listeners.Empty()) {
            T sent = value; // listeners may write a newer value meanwhile
            listeners.Notify(sent);
        }
    }

private:
    T val;
    ListenerSet<T> listeners;
};

} // namespace kingdom
