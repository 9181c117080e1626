// NameInputPanel: the dialog's set-up, its decision and confirmation, and the character and item name rules; the root's opener.
#include "ui/screens/title_hud/title/NameInputPanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/controls/AtlasManager.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Trimmed at both ends, then without any line feed.
std::string cleaned(std::optional<std::string_view> input)
{
    // Absent input counts as empty. Only line feeds are erased inside the name, so a space beside
    // one stays: "Oak \nHill " becomes "Oak Hill".
    std::string name(Utf16::Trim(input.value_or("")));
    std::erase(name, '\n');
    return name;
}

// Every character has a glyph in the font of the slot; true without a root or font manager.
bool drawable(const std::string& name, FontType type)
{
    AbstractRoot* root = AbstractRoot::Find();
    const AtlasManager* fonts = root ? root->GetAtlasManager() : nullptr;
    return !fonts || fonts->CheckBmFontId(name, type);
}

} // namespace

// ---- The dialog ----

void NameInputPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "TitleLabel", titlePath);
    engine::Fields::Read(fields, "MessageLabel", messagePath);
    engine::Fields::Read(fields, "InputField", inputPath);
    engine::Fields::Read(fields, "cautionLabel", cautionPath);
    engine::Fields::Read(fields, "footerGrid", gridPath);
    engine::Fields::Read(fields, "cancelFooterButton", cancelPath);
    engine::Fields::Read(fields, "decisionFooterButton", decisionPath);
}

bool NameInputPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The alerts opened in DecisionButtonClick name their handlers by these strings, so a name
    // changed in one place must be changed in the other, or the button no longer reaches its
    // handler.
    static const engine::MessageTable<NameInputPanel> table{
        {"DecisionButtonClick", [](NameInputPanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"nameInputFinishButtonClick", [](NameInputPanel& p, const std::any&) { p.nameInputFinishButtonClick(); }},
        {"alertOKButtonClick", [](NameInputPanel& p, const std::any&) { p.alertOKButtonClick(); }},
        {"alertCloseButtonClick", [](NameInputPanel& p, const std::any&) { p.alertCloseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Looks the part up by its path on each call and caches nothing. An empty path, a missing child
// and a missing component all give null.
template <class T>
T* NameInputPanel::part(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

void NameInputPanel::Initialize(Modes inputMode, std::string defaultName, std::string message, std::string title,
                                FinishedDelegate finished, CloseDelegate closeDelegate, bool enableCancelButton)
{
    initialize();
    mode = inputMode;
    // Both delegates are stored before the parts are checked, so when a missing part closes the
    // dialog below, the caller's close delegate is already in place.
    finishedDelegate = std::move(finished);
    SetCloseDelegate(std::move(closeDelegate));
    engine::UILabel* titleLabel = part<engine::UILabel>(titlePath);
    engine::UILabel* messageLabel = part<engine::UILabel>(messagePath);
    engine::UIInput* input = field();
    engine::UILabel* caution = part<engine::UILabel>(cautionPath);
    engine::UIGrid* grid = part<engine::UIGrid>(gridPath);
    FooterButton* cancel = part<FooterButton>(cancelPath);
    FooterButton* decision = part<FooterButton>(decisionPath);
    // The caution is the one optional part.
    if (!titleLabel || !messageLabel || !input || !grid || !cancel || !decision) {
        CloseButtonClick();
        return;
    }
    titleLabel->SetText(std::move(title));
    messageLabel->SetText(std::move(message));
    // The default goes in as the field's default text, not as its value; InputValue falls back to
    // it while nothing is typed.
    input->SetDefaultText(std::move(defaultName));
    // The field is given the same limit that the name check of this mode applies again on
    // decision.
    input->SetCharacterLimit(mode == Modes::ItemName ? ItemNameLimit : WorldData::CharacterNameLimit());
    if (caution) {
        caution->GetGameObject().SetActive(isCharacterNameInput());
    }
    const engine::Ref<NameInputPanel> self(this);
    cancel->SetActive(enableCancelButton);
    cancel->SetButtonEvent(this, [self] {
        if (NameInputPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    decision->SetButtonEvent(this, [self] {
        if (NameInputPanel* p = self.Get()) {
            p->DecisionButtonClick();
        }
    });
    // The grid is laid out last, once it is settled whether the cancel button is active.
    grid->Reposition();
}

// An empty field yields the default text, so deciding without typing submits the default name.
// This also means that a caller cannot tell an untouched field from the default typed by hand.
std::string NameInputPanel::InputValue() const
{
    const engine::UIInput* input = field();
    if (!input) {
        return {};
    }
    return input->Value().empty() ? input->DefaultText() : input->Value();
}

void NameInputPanel::SetInputValue(std::string value)
{
    if (engine::UIInput* input = field()) {
        input->SetValue(std::move(value));
    }
}

void NameInputPanel::DecisionButtonClick()
{
    playSE("se_ok");
    std::optional<std::string> err;
    const std::string typed = InputValue();
    // The checked name is written back before the error is looked at, so the field shows the name
    // as cleaned or converted, and the confirmation and the finish read that same text. With the
    // default "Oak" and two spaces typed, the check reports an empty name and the field is
    // emptied, so the next decision offers "Oak".
    SetInputValue(mode == Modes::ItemName ? CheckItemName(typed, err) : CheckCharacterName(typed, err));
    if (err) {
        OpenStandardAlert(AbstractRoot::AlertType::Normal, *err, &GetGameObject(), {{SystemText::Back, "alertOKButtonClick"}});
        return;
    }
    // Nothing is handed to the caller yet; only the Yes button leads to
    // nameInputFinishButtonClick.
    OpenStandardAlert(AbstractRoot::AlertType::Normal,
                      StringExt::FormatText(SystemTextExt::Text(SystemText::NameInputConfirm), {InputValue()}), &GetGameObject(),
                      {{SystemText::No, "alertCloseButtonClick"}, {SystemText::Yes, "nameInputFinishButtonClick"}});
}

void NameInputPanel::nameInputFinishButtonClick()
{
    // A Yes that arrives after the dialog has closed must not report a name.
    if (isClosed) {
        return;
    }
    playSE("se_ok");
    // Forgotten before the call, so the caller is told once whatever its callback opens or closes.
    const FinishedDelegate finished = std::move(finishedDelegate);
    // Set to null explicitly, since moving from a delegate need not leave it empty.
    finishedDelegate = nullptr;
    const engine::Ref<NameInputPanel> self(this);
    if (finished) {
        finished(InputValue());
    }
    // The callback may have destroyed the panel, so it is reached through the Ref taken before the
    // call and closed only if it still exists.
    if (NameInputPanel* p = self.Get()) {
        p->Close();
    }
}

// ---- The rules ----

std::string NameInputPanel::CheckItemName(std::optional<std::string_view> inputName, std::optional<std::string>& err)
{
    // A reset err is the sign of success, so a message left from an earlier check must not
    // survive. The first rule broken decides the message, and the cleaned name is returned even
    // when it is refused.
    err.reset();
    const std::string name = cleaned(inputName);
    if (name.empty()) {
        err = SystemTextExt::Text(SystemText::NameInputErrorEmpty);
    } else if (Utf16::Length(name) > ItemNameLimit) {
        err = StringExt::FormatText(SystemTextExt::Text(SystemText::NameInputErrorLimitOver), {std::to_string(ItemNameLimit)});
    } else if (EngineUtility::IsContainsSymbol(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorSymbol);
    } else if (IsNGWord(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorNGWord);
    } else if (!drawable(name, FontType::Area)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorSymbol);
    }
    return name;
}

// Works like CheckItemName, but may also change the name by converting half-width katakana, so
// callers must use the returned name and not their input.
std::string NameInputPanel::CheckCharacterName(std::optional<std::string_view> inputName, std::optional<std::string>& err)
{
    err.reset();
    std::string name = cleaned(inputName);
    if (name.empty()) {
        err = SystemTextExt::Text(SystemText::NameInputErrorEmpty);
        return name;
    }
    // Converting comes before the other rules, so length, permitted characters, word list and
    // glyphs are all judged on the name that is returned.
    if (EngineUtility::IsKatakanaHalf(name)) {
        name = EngineUtility::ToKatakanaFromKatakanaHalf(name);
    }
    const int32_t limit = WorldData::CharacterNameLimit();
    // A name of exactly the limit passes; only a longer one is refused.
    if (Utf16::Length(name) > limit) {
        err = StringExt::FormatText(SystemTextExt::Text(SystemText::NameInputErrorLimitOver), {std::to_string(limit)});
    } else if (!EngineUtility::TestCharacterNameCode(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorInvalidCharacter);
    } else if (IsNGWord(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorNGWord);
    } else if (!drawable(name, FontType::Name)) {
        // A character the name font cannot draw gets the same message as one that is not
        // permitted.
        err = SystemTextExt::Text(SystemText::NameInputErrorInvalidCharacter);
    }
    return name;
}

engine::GameObject* AbstractRoot::AddNameInputPanel(NameInputPanel::Modes mode, std::string defaultName, std::string message,
                                                    std::string title, NameInputPanel::FinishedDelegate finishedDelegate,
                                                    AbstractPanel::CloseDelegate closeDelegate, bool enableCancelButton)
{
    // The arguments after the panel's name stand in the order of NameInputPanel::Initialize, so a
    // change to either parameter list has to be made in both.
    return AddPlainPanel<NameInputPanel>("NameInputPanel", mode, std::move(defaultName), std::move(message), std::move(title),
                                         std::move(finishedDelegate), std::move(closeDelegate), enableCancelButton);
}

} // namespace kingdom
