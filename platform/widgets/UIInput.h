// UIInput: a text input field: its value, default text, character limit and change and submit handlers.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/WidgetHandler.h"

namespace engine {

// Fields: {"value": "", "defaultText": "", "characterLimit": 0, "onChange": [...], "onSubmit": [...]}.
// A limit of 0 takes any length; the limit counts characters (UTF-8 sequences). What the device's
// keyboard delivers comes through Type (the test's or the script's hand).
class UIInput : public Component {
public:
    std::string_view TypeName() const override { return "UIInput"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    const std::string& Value() const { return value; }
    // Sets the text from code, cut to the limit; the change handlers run when it changed.
    void SetValue(std::string text);
    const std::string& DefaultText() const { return defaultText; }
    void SetDefaultText(std::string text) { defaultText = std::move(text); }
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit) { characterLimit = limit < 0 ? 0 : limit; }
    // Whether the field takes typing.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // The keyboard replaces the text and submits it; false when the field does not take typing.
    bool Type(std::string text);

    std::vector<WidgetHandler> OnChange;
    std::vector<WidgetHandler> OnSubmit;

private:
    std::string value;
    std::string defaultText;
    int characterLimit = 0;
    bool interactable = true;
};

} // namespace engine
