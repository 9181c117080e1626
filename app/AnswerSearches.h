// The searches of the scenes that the headless answers share within a frame.
#pragma once

#include <typeindex>
#include <typeinfo>

#include "platform/engine/GameObject.h"

namespace kingdom {

class SlideInEffectPanel;

class AnswerSearches {
public:
    // engine::GameObject::FindObjectOfType<T>(): searched once and reused while nothing in the
    // scenes has changed that could change the answer (engine::Runtime::HierarchyVersion).
    template <class T>
    static T* Find()
    {
        engine::Component* found = find(typeid(T), [] {
            return static_cast<engine::Component*>(engine::GameObject::FindObjectOfType<T>());
        });
        return static_cast<T*>(found);
    }

    // The morning's boost banner: the slide-in panel on the first active object named
    // "BoostEffectPanel(Clone)", the name its template's copy takes; null when none shows.
    static SlideInEffectPanel* BoostBanner();

private:
    static engine::Component* find(const std::type_info& type, engine::Component* (*search)());
};

} // namespace kingdom
