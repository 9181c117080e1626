// Animal: the scene actor of a being (citizen, creature or monster); so far what the being's record calls.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

// The actor's model, walking agent, animations and effects come with the field's actor services;
// until then the record's calls reach this component and change nothing on screen.
class Animal : public engine::Component {
public:
    // Seconds after which an actor asked to go destroys its object.
    static constexpr float DelayDestroySeconds = 0.1f;

    std::string_view TypeName() const override { return "Animal"; }

    // The actor finished its initialisation (its model is loaded).
    bool isInitialized = false;
    // The actor's walk was stopped.
    bool isStoppedWalk = false;

    // In a battle; actors join battles with the field's battle services.
    bool IsBattle() const { return false; }
    // Rebuilds the actor's model (now, or once the current model has loaded).
    void ReloadModel() {}
    // Plays the named effect above the actor or over its head.
    void AddEffectToTop(std::string_view /*name*/) {}
    void AddEffectToOverhead(std::string_view /*name*/) {}
    // Shows again the effects that last as long as the being's state.
    void UpdatePermanencyEffect() {}
    // Destroys this actor's object after a short delay.
    void SetDelayDestroyMyself();
};

} // namespace kingdom
