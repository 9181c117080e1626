// ActionDictionary: an insertion-ordered map that tells its listeners of every add, replace and removal.
#pragma once

#include <vector>

#include <tsl/ordered_map.h>

#include "ui/framework/observables/Listener.h"

namespace kingdom {

// The remove listeners run once the entry has left, with the value it had.
template <class K, class V>
class ActionDictionary {
public:
    using ListenerType = Listener<K, V>;

    ActionDictionary() = default;
    ActionDictionary(const ActionDictionary&) = delete;
    ActionDictionary& operator=(const ActionDictionary&) = delete;
    // Discarding the dictionary drops its listeners and entries without calling anyone.
    ~ActionDictionary()
    {
        DisposeAll();
        dictionary.clear();
    }

    size_t Count() const { return dictionary.size(); }
    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        for (const auto& [k, v] : dictionary) {
            keys.push_back(k);
        }
        return keys;
    }
    std::vector<V> Values() const
    {
        std::vector<V> values;
        for (const auto& [k, v] : dictionary) {
            values.push_back(v);
        }
        return values;
    }
    bool ContainsKey(const K& key) const { return dictionary.find(key) != dictionary.end(); }
    // The value under the key; a default value for an absent key.
    V Item(const K& key) const
    {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? V{} : it->second;
    }
    // Replaces the value of a present key when it differs; an absent key creates nothing.
    void SetItem(const K& key, const V& value)
    {
        auto it = dictionary.find(key);
        if (it == dictionary.end() || it->second == value) {
            return;
        }
        it.value() = value;
        K k = key;
        V v = value;
        replaceEvent.Notify(k, v);
    }

    void Add(const K& key, const V& value)
    {
        if (ContainsKey(key)) {
            return;
        }
        dictionary.emplace(key, value);
        K k = key;
        V v = value;
        addEvent.Notify(k, v);
    }
    void Remove(const K& key)
    {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) {
            return;
        }
        K k = key;
        V old = it->second;
        dictionary.erase(it);
        removeEvent.Notify(k, old);
    }
    void RemoveAll()
    {
        for (const K& key : Keys()) {
            Remove(key);
        }
    }

    void SubscribeAdd(const ListenerType& l) { addEvent.Add(l); }
    void SubscribeReplace(const ListenerType& l) { replaceEvent.Add(l); }
    void SubscribeRemove(const ListenerType& l) { removeEvent.Add(l); }
    void DisposeAdd(const ListenerType& l) { addEvent.Remove(l); }
    void DisposeReplace(const ListenerType& l) { replaceEvent.Remove(l); }
    void DisposeRemove(const ListenerType& l) { removeEvent.Remove(l); }
    void DisposeAll()
    {
        addEvent.RemoveAll();
        replaceEvent.RemoveAll();
        removeEvent.RemoveAll();
    }

private:
    tsl::ordered_map<K, V> dictionary;
    ListenerSet<K, V> addEvent;
    ListenerSet<K, V> replaceEvent;
    ListenerSet<K, V> removeEvent;
};

} // namespace kingdom
