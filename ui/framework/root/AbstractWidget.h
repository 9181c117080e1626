// AbstractWidget: the base of panels and panel parts: the scene's root, sounds, the common input gate and the text services.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AbstractRoot;
class HumanData;

class AbstractWidget : public engine::Component {
public:
    std::string_view TypeName() const override { return "AbstractWidget"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Buttons may act now: always, unless the current area's scene is an area or dungeon scene
    // and a time skip runs, the player is in a working motion or the game system fades.
    virtual bool isEnableButtons() const;
    // Alert button handlers: only closing ("se_cancel") and confirming ("se_ok").
    virtual void alertCloseButtonClick();
    virtual void alertOKButtonClick();

    static AbstractRoot* Root();
    static HumanData* playerData();
    // Plays a sound effect through the game system's audio component.
    static void playSE(std::string_view fileName);

    // Japanese line breaking (the text unchanged in English); none for no text.
    static std::optional<std::string> GetKinsokuText(std::optional<std::string_view> text, int32_t width,
                                                     int32_t fontSize);
    // The same with the label's width and font size; none without a label.
    static std::optional<std::string> GetKinsokuText(const engine::UILabel* label, std::optional<std::string_view> text);
    // The forbidden-word test of player-entered names over the "NGWord" list of the language; a
    // missing list forbids every name.
    static bool IsNGWord(std::optional<std::string_view> text);
    // English rule: an occurrence of entry (both upper-cased) counts only as a whole word.
    static bool isNGWordEn(std::string_view text, std::string_view entry);

    // Upper case of letters as the forbidden-word test uses it.
    static std::u16string ToUpper(std::u16string_view text);
    static bool IsLetter(char16_t c);
};

} // namespace kingdom
