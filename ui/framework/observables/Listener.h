// Listener: a callable handle with an identity (its target and operation), for the observables' listener sets.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kingdom {

// Two listeners are equal when they name the same target and the same operation: a member
// binding is its object and member function; a callable made on its own is one operation, and
// its copies are equal to it. An empty listener stands for none.
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    // A callable of its own: copies share its identity.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Listener>>>
    Listener(F&& f) : call(std::forward<F>(f)), op(std::make_shared<char>())
    {
    }

    // A member function of an object.
    template <class C>
    static Listener Bind(C* target, void (C::*method)(Args...))
    {
        Listener l;
        if (!target || !method) {
            return l;
        }
        l.call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        l.target = target;
        static_assert(sizeof(method) <= sizeof(l.method));
        std::memcpy(l.method.data(), &method, sizeof(method));
        return l;
    }

    // A callable on behalf of a target, told apart from others of that target by a key.
    template <class F>
    static Listener On(const void* target, const void* key, F&& f)
    {
        Listener l;
        l.call = std::forward<F>(f);
        l.target = target;
        l.key = key;
        return l;
    }

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(Args... args) const { call(std::forward<Args>(args)...); }

    bool operator==(const Listener& o) const
    {
        if (!call || !o.call) {
            return !call && !o.call;
        }
        return target == o.target && key == o.key && op == o.op && method == o.method;
    }

private:
    std::function<void(Args...)> call;
    const void* target = nullptr;
    const void* key = nullptr;
    std::shared_ptr<char> op;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
};

// An ordered listener set as the observables keep it: registrations in order, the same listener
// possibly more than once; a notification calls the set taken when it began.
template <class... Args>
class ListenerSet {
public:
    using ListenerType = Listener<Args...>;

    void Add(const ListenerType& l)
    {
        if (l) {
            auto next = std::make_shared<std::vector<ListenerType>>(current ? *current : std::vector<ListenerType>{});
            next->push_back(l);
            current = std::move(next);
        }
    }
    // Removes the last registration equal to l.
    void Remove(const ListenerType& l)
    {
        if (!l || !current || current->empty()) {
            return;
        }
        for (size_t i = current->size(); i-- > 0;) {
            if ((*current)[i] == l) {
                auto next = std::make_shared<std::vector<ListenerType>>(*current);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                current = std::move(next);
                return;
            }
        }
    }
    // Unregisters each registration of a copy in turn; the set ends empty.
    void RemoveAll()
    {
        if (!current || current->empty()) {
            return;
        }
        const auto snapshot = current;
        for (const ListenerType& l : *snapshot) {
            Remove(l);
        }
        current.reset();
    }
    bool Empty() const { return !current || current->empty(); }
    size_t Count() const { return current ? current->size() : 0; }

    void Notify(const Args&... args) const
    {
        if (Empty()) {
            return;
        }
        const auto snapshot = current; // changes during the calls replace the set, not this copy
        for (const ListenerType& l : *snapshot) {
            l(args...);
        }
    }

private:
    std::shared_ptr<const std::vector<ListenerType>> current;
};

} // namespace kingdom
