// Calls by method name: a per-class table of named handlers that a component consults for messages.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// The argument of a question rather than a call: a handler table that knows the name answers
// true without running the handler (GameObject::Receives asks so).
struct MessageProbe {};
inline bool IsMessageProbe(const std::any& argument) { return argument.type() == typeid(MessageProbe); }

// Usage inside a component's HandleMessage override:
//   static const MessageTable<Foo> table{{"onTap", [](Foo& f, const std::any&) { f.OnTap(); }}};
//   return table.Dispatch(*this, name, arg) || Base::HandleMessage(name, arg);
template <class T>
class MessageTable {
public:
    using Handler = std::function<void(T&, const std::any&)>;

    MessageTable(std::initializer_list<std::pair<const char*, Handler>> entries)
    {
        for (auto& [name, handler] : entries) {
            handlers.emplace(name, handler);
        }
    }

    bool Has(std::string_view name) const { return handlers.find(std::string(name)) != handlers.end(); }

    // True when the name has a handler (which was then called, unless the argument is a probe).
    bool Dispatch(T& self, std::string_view name, const std::any& arg) const
    {
        auto it = handlers.find(std::string(name));
        if (it == handlers.end()) {
            return false;
        }
        if (IsMessageProbe(arg)) {
            return true;
        }
        it->second(self, arg);
        return true;
    }

private:
    std::unordered_map<std::string, Handler> handlers;
};

} // namespace engine
