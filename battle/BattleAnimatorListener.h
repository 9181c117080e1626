// BattleAnimatorListener: on a battle effect, plays the sound effect that each animation event names.
#pragma once

#include <any>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class BattleAnimatorListener : public engine::Component {
public:
    std::string_view TypeName() const override { return "BattleAnimatorListener"; }

    // Plays the named sound through the audio system (nothing for an empty name).
    void playSEEvent(const std::string& name);
    // The animation clips call "playSEEvent" by name with the sound's name.
    bool HandleMessage(std::string_view name, const std::any& argument) override;
};

} // namespace kingdom
