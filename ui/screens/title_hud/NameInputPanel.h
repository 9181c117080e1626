// NameInputPanel: the name dialog; for now the rules every character and item name the player types follows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

class NameInputPanel : public AbstractPanel {
public:
#define KINGDOM_NAME_INPUT_PANEL_MODES(X) X(CharacterName, 0) X(ItemName, 1)
    KINGDOM_ENUM_IN_CLASS(Modes, int32_t, KINGDOM_NAME_INPUT_PANEL_MODES)
#undef KINGDOM_NAME_INPUT_PANEL_MODES

    // The longest item name, in UTF-16 units.
    static constexpr int32_t ItemNameLimit = 12;

    std::string_view TypeName() const override { return "NameInputPanel"; }

    // The name cleaned as for items, half-width katakana widened; err is the first rule it breaks
    // (empty, longer than WorldData::CharacterNameLimit, a character not allowed in names, a
    // forbidden word, a character the name font cannot draw) or none when accepted.
    static std::string CheckCharacterName(std::optional<std::string_view> inputName, std::optional<std::string>& err);
    // The name trimmed at both ends and without line feeds; err is the first rule it breaks
    // (empty, longer than 12, a barred symbol, a forbidden word, a character the area font cannot
    // draw) or none when accepted. A missing input counts as an empty name.
    static std::string CheckItemName(std::optional<std::string_view> inputName, std::optional<std::string>& err);
};

} // namespace kingdom
