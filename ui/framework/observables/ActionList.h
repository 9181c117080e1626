// ActionList: a list without duplicates seen only through its add and remove listeners.
#pragma once

#include <algorithm>
#include <vector>

#include "ui/framework/observables/Listener.h"

namespace kingdom {

// The add listeners run once an item is in; the remove listeners run while it is still in.
template <class T>
class ActionList {
public:
    using ListenerType = Listener<T>;

    ActionList() = default;
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    // Discarding the list drops its listeners and items without calling anyone.
    ~ActionList()
    {
        DestroyAllEvent();
        list.clear();
    }

    void Add(const T& item)
    {
        if (Contains(item)) {
            return;
        }
        list.push_back(item);
        T sent = item;
        addEvent.Notify(sent);
    }
    void Remove(const T& item)
    {
        if (!Contains(item)) {
            return;
        }
        T sent = item;
        removeEvent.Notify(sent);
        if (auto it = std::find(list.begin(), list.end(), sent); it != list.end()) {
            list.erase(it);
        }
    }
    void RemoveAll()
    {
        const std::vector<T> copy = list;
        for (const T& item : copy) {
            Remove(item);
        }
    }

    void EntryAddEvent(const ListenerType& l) { addEvent.Add(l); }
    void DestroyAddEvent(const ListenerType& l) { addEvent.Remove(l); }
    void EntryRemoveEvent(const ListenerType& l) { removeEvent.Add(l); }
    void DestroyRemoveEvent(const ListenerType& l) { removeEvent.Remove(l); }
    void DestroyAllEvent()
    {
        addEvent.RemoveAll();
        removeEvent.RemoveAll();
    }

    // For the listeners' own checks (the screens never read the items).
    bool Contains(const T& item) const { return std::find(list.begin(), list.end(), item) != list.end(); }

private:
    std::vector<T> list;
    ListenerSet<T> addEvent;
    ListenerSet<T> removeEvent;
};

} // namespace kingdom
