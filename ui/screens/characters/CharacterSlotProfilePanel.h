// CharacterSlotProfilePanel: the profile of one stored character; its modes and decision callback, which the slot list hands over.
#pragma once

#include <cstdint>
#include <functional>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class CharacterSlotProfilePanel : public AbstractPanel {
public:
#define KINGDOM_CHARACTER_SLOT_PROFILE_MODES(X) X(Normal, 0) X(Customize, 1) X(LimitedEvent, 2)
    KINGDOM_ENUM_IN_CLASS(Modes, int32_t, KINGDOM_CHARACTER_SLOT_PROFILE_MODES)
#undef KINGDOM_CHARACTER_SLOT_PROFILE_MODES

    // Takes the slot number of the chosen character.
    using DecisionDelegate = std::function<void(int32_t)>;

    std::string_view TypeName() const override { return "CharacterSlotProfilePanel"; }
};

} // namespace kingdom
