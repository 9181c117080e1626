// NicknameSettingPanel: the nickname's check, its confirmation and the request; the root's opener.
#include "ui/screens/title_hud/title/NicknameSettingPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "server/features/RankingData.h"
#include "ui/framework/controls/AtlasManager.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Only the paths are stored here. The objects are looked up from them each time they are needed,
// so a path that is absent or wrong shows up later as a null field or label.
void NicknameSettingPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NowNicknameLabel", nowLabelPath);
    engine::Fields::Read(fields, "NewNicknameInputField", inputPath);
}

// The names in the table are the strings given to OpenStandardAlert below, so a handler's name has
// to change in both places. A name not listed goes on to the base class; "CloseButtonClick" from
// the success alert takes that way.
bool NicknameSettingPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<NicknameSettingPanel> table{
        {"DecisionButtonClick", [](NicknameSettingPanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"nameInputFinishButtonClick", [](NicknameSettingPanel& p, const std::any&) { p.nameInputFinishButtonClick(); }},
        {"alertOKButtonClick", [](NicknameSettingPanel& p, const std::any&) { p.alertOKButtonClick(); }},
        {"alertCloseButtonClick", [](NicknameSettingPanel& p, const std::any&) { p.alertCloseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Null when the path is empty, the object is not found or it has no input component.
// DecisionButtonClick then treats the nickname as missing.
engine::UIInput* NicknameSettingPanel::field() const
{
    engine::GameObject* o = inputPath.empty() ? nullptr : GetGameObject().FindChild(inputPath);
    return o ? o->GetComponent<engine::UIInput>() : nullptr;
}

engine::UILabel* NicknameSettingPanel::nowLabel() const
{
    engine::GameObject* o = nowLabelPath.empty() ? nullptr : GetGameObject().FindChild(nowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void NicknameSettingPanel::Initialize()
{
    addCommonParts(SystemTextExt::Text(SystemText::NicknameSetting), true, true);
    initialize();
    if (engine::UILabel* label = nowLabel()) {
        label->SetText(WorldData::MyNickname().value_or(""));
    }
}

// Cleans first, then tests the rules in a fixed order and reports the first one broken. The name
// returned is the cleaned one even when err is set, and a missing input is handled as an empty
// name.
std::string NicknameSettingPanel::CheckNickname(std::optional<std::string_view> input, std::optional<std::string>& err)
{
    err.reset();
    std::string name(Utf16::Trim(input.value_or("")));
    std::erase(name, '\n');
    // Returns before the other rules, so the empty name gets its own text and the later checks
    // always have at least one character.
    if (name.empty()) {
        err = SystemTextExt::Text(SystemText::NicknameInputErrorEmpty);
        return name;
    }
    // Widening comes before the length check, so the limit is measured on the text that will be
    // sent.
    if (EngineUtility::IsKatakanaHalf(name)) {
        name = EngineUtility::ToKatakanaFromKatakanaHalf(name);
    }
    // The function is static, so it has to look up the root for the fonts. Without a root or an
    // atlas manager the font check is skipped and the other rules still apply.
    AbstractRoot* root = AbstractRoot::Find();
    const AtlasManager* fonts = root ? root->GetAtlasManager() : nullptr;
    // Length is in UTF-16 units: 12 pass and 13 fail, and a character outside the 16-bit plane
    // counts as two.
    if (Utf16::Length(name) > NicknameLimit) {
        err = StringExt::FormatText(SystemTextExt::Text(SystemText::NicknameInputErrorLimitOver), {std::to_string(NicknameLimit)});
    } else if (EngineUtility::IsContainsSymbol(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorSymbol);
    } else if (IsNGWord(name)) {
        err = SystemTextExt::Text(SystemText::NameInputErrorNGWord);
    } else if (fonts && !fonts->CheckBmFontId(name, FontType::Area)) {
        // A character the area font cannot draw is reported with the same text as a barred symbol.
        err = SystemTextExt::Text(SystemText::NameInputErrorSymbol);
    }
    return name;
}

void NicknameSettingPanel::DecisionButtonClick()
{
    playSE("se_ok");
    engine::UIInput* input = field();
    std::optional<std::string> err;
    const std::string name = CheckNickname(input ? std::optional<std::string_view>(input->Value()) : std::nullopt, err);
    if (err) {
        OpenStandardAlert(AbstractRoot::AlertType::Normal, *err, &GetGameObject(), {{SystemText::Back, "alertOKButtonClick"}});
        return;
    }
    // The Yes handler gets no argument, so the checked name is kept here for it. Later typing in
    // the field does not change what is sent.
    confirmed = name;
    OpenStandardAlert(AbstractRoot::AlertType::Normal,
                      StringExt::FormatText(SystemTextExt::Text(SystemText::NicknameInputConfirm), {name}), &GetGameObject(),
                      {{SystemText::No, "alertCloseButtonClick"}, {SystemText::Yes, "nameInputFinishButtonClick"}});
}

void NicknameSettingPanel::nameInputFinishButtonClick()
{
    // The confirmed, cleaned name is sent, never the raw field text.
    if (request || confirmed.empty()) {
        // While a request is pending another Yes does nothing, and neither does a call before any
        // name has been confirmed.
        return;
    }
    // The answer may come after the panel is gone. The callbacks hold this reference instead of
    // the bare pointer and do nothing when it gives null.
    const engine::Ref<NicknameSettingPanel> self(this);
    // Cleared before the call, because the answer can arrive inside NicknameRequest and set it to
    // true.
    answered = false;
    std::shared_ptr<RankingData> call = RankingData::NicknameRequest(
        confirmed,
        [self] {
            if (NicknameSettingPanel* p = self.Get()) {
                p->requestOK();
            }
        },
        [self] {
            if (NicknameSettingPanel* p = self.Get()) {
                p->requestNG();
            }
        });
    // Without a running event the answer came before the call returned: nothing stays pending.
    if (!answered) {
        // Storing a request that is already answered would leave IsRequesting true with no further
        // answer to clear it, and every later Yes would be ignored.
        request = std::move(call);
    }
    playSE("se_ok");
}

void NicknameSettingPanel::requestOK()
{
    answered = true;
    OpenStandardAlert(AbstractRoot::AlertType::Normal,
                      StringExt::FormatText(SystemTextExt::Text(SystemText::NicknameSettingFinished), {confirmed}), &GetGameObject(),
                      {{SystemText::OK, "CloseButtonClick"}});
    request.reset();
    // The stored nickname changes only after the server has accepted the name; requestNG leaves it
    // alone.
    WorldData::SetMyNickname(confirmed);
}

// Clearing the request lets the player try again. The alert's OK leads to an empty handler, so the
// panel stays open, whereas OK after a success sends the close message.
void NicknameSettingPanel::requestNG()
{
    answered = true;
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::NicknameSettingError), &GetGameObject(),
                      {{SystemText::OK, "alertOKButtonClick"}});
    request.reset();
}

engine::GameObject* AbstractRoot::AddNicknameSettingPanel()
{
    return AddPlainPanel<NicknameSettingPanel>("NicknameSettingPanel");
}

} // namespace kingdom
