// Base of everything the engine owns (scene objects and components) and the Ref handle that outlives them.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an engine object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the run of the program; never reused.
    uint64_t InstanceId() const { return instanceId; }
    const std::shared_ptr<LifeToken>& Token() const { return token; }
    // True from the destroy request until the object is gone at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested; }

protected:
    Object();

private:
    friend class Runtime;
    std::shared_ptr<LifeToken> token;
    uint64_t instanceId;
    bool destroyRequested = false;
};

// A non-owning handle to an engine object that reads null once the object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token(object ? object->Token() : nullptr), ptr(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : token(other.RawToken()), ptr(other.RawPointer())
    {
    }

    T* Get() const { return token && token->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle was given an object, even one destroyed since.
    bool IsAssigned() const { return ptr != nullptr; }
    void Reset() { *this = Ref(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const std::shared_ptr<LifeToken>& RawToken() const { return token; }
    T* RawPointer() const { return ptr; }

private:
    std::shared_ptr<LifeToken> token;
    T* ptr = nullptr;
};

} // namespace engine
