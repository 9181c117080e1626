// NameInputPanel: the name dialog: a character's or an item's name typed, checked, confirmed and handed to the caller; and the rules every name the player types follows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"

namespace engine {
class UIGrid;
class UIInput;
class UILabel;
} // namespace engine

namespace kingdom {

class FooterButton;

// Fields: those of AbstractPanel and the paths {"TitleLabel", "MessageLabel", "InputField",
// "cautionLabel", "footerGrid", "cancelFooterButton", "decisionFooterButton"} from the panel's object;
// all but the caution are required.
class NameInputPanel : public AbstractPanel {
public:
    using Modes = NameInputModes;

    // Takes the accepted name.
    using FinishedDelegate = std::function<void(const std::string&)>;

    // The longest item name, in UTF-16 units.
    static constexpr int32_t ItemNameLimit = 12;

    std::string_view TypeName() const override { return "NameInputPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The field starts empty with defaultName as its default text; the cancel button shows only with
    // enableCancelButton. A template without one of its parts closes the panel at once.
    void Initialize(Modes mode, std::string defaultName, std::string message, std::string title,
                    FinishedDelegate finishedDelegate, CloseDelegate closeDelegate, bool enableCancelButton);

    // Checks the typed name by mode and writes the cleaned text back: an error alert keeps the
    // dialog for another try, an accepted name asks for confirmation.
    void DecisionButtonClick();
    // The confirmation's Yes: the finished callback once with the name, then the dialog closes.
    void nameInputFinishButtonClick();
    // The error alert's Back and the confirmation's No: the dialog stays as it is.
    void alertOKButtonClick() override {}
    void alertCloseButtonClick() override {}

    // The field's value, or its default text while the value is empty.
    std::string InputValue() const;
    void SetInputValue(std::string value);
    bool isCharacterNameInput() const { return mode == Modes::CharacterName; }

    // The name cleaned as for items, half-width katakana widened; err is the first rule it breaks
    // (empty, longer than WorldData::CharacterNameLimit, a character not allowed in names, a
    // forbidden word, a character the name font cannot draw) or none when accepted.
    static std::string CheckCharacterName(std::optional<std::string_view> inputName, std::optional<std::string>& err);
    // The name trimmed at both ends and without line feeds; err is the first rule it breaks
    // (empty, longer than 12, a barred symbol, a forbidden word, a character the area font cannot
    // draw) or none when accepted. A missing input counts as an empty name.
    static std::string CheckItemName(std::optional<std::string_view> inputName, std::optional<std::string>& err);

private:
    template <class T>
    T* part(const std::string& path) const;
    engine::UIInput* field() const { return part<engine::UIInput>(inputPath); }

    Modes mode = Modes::CharacterName;
    FinishedDelegate finishedDelegate;
    std::string titlePath, messagePath, inputPath, cautionPath, gridPath, cancelPath, decisionPath;
};

} // namespace kingdom
