// ConfigPanel: opening the settings, the sliders, pull-down and toggles, and writing the configuration; the root's openers.
#include "ui/screens/title_hud/system/ConfigPanel.h"

#include <cmath>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/WidgetUtility.h"
#include "economy/DropData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"
#include "server/features/PremiumData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/system/ConfigSettingsToggle.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"
#include "ui/screens/title_hud/hud/SaveOrLogoutButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the settings panel on top of the game system's local save data. Initialize fills the
// widgets from that data, and widget messages, routed by HandleMessage, put new values back into
// it. Writing it out is a separate step: the volume and name plate handlers raise changeFlag, and
// saveStartEvent or Close then calls WriteLocalSaveData. Widgets are found through the paths
// ReadFields loads, so that has to run before Initialize. The world pause taken in Initialize
// lasts until Close or OnDestroy. Each user of config copes with null, which it returns when there
// is no GameSystem.
LocalSaveData* config()
{
    GameSystem* system = GameSystem::Instance();
    return system ? system->SaveDataInfo().get() : nullptr;
}

} // namespace

// Only stores child paths; no widget is looked up here. The keys are the names used in the panel's
// data and differ from the members, so renaming a member must leave its key alone.
void ConfigPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ExploreAnimationToggle", explorePath);
    engine::Fields::Read(fields, "BattleAnimationToggle", battlePath);
    engine::Fields::Read(fields, "AutoExploreVibrationToggle", autoExplorePath);
    engine::Fields::Read(fields, "logoutButton", logoutPath);
    engine::Fields::Read(fields, "saveButton", savePath);
    engine::Fields::Read(fields, "optionFooterButton", optionFooterPath);
    engine::Fields::Read(fields, "BGMVolumeSlider", bgmSliderPath);
    engine::Fields::Read(fields, "BGMVolumeLabel", bgmLabelPath);
    engine::Fields::Read(fields, "SEVolumeSlider", seSliderPath);
    engine::Fields::Read(fields, "SEVolumeLabel", seLabelPath);
    engine::Fields::Read(fields, "NamePlatePullDown", namePlatePath);
    engine::Fields::Read(fields, "vibrationEnableToggle", vibrationEnablePath);
    engine::Fields::Read(fields, "vibrationDisableToggle", vibrationDisablePath);
    engine::Fields::Read(fields, "vibration", vibrationPath);
}

// The table is static, so it is built once, on the first message, and shared by all panels; each
// entry therefore takes the panel as a parameter instead of capturing it. A name the table does
// not dispatch goes on to AbstractPanel.
bool ConfigPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ConfigPanel> table{
        {"OnValueChangeBGMVolumeSlider", [](ConfigPanel& p, const std::any&) { p.OnValueChangeBGMVolumeSlider(); }},
        {"OnValueChangeSEVolumeSlider", [](ConfigPanel& p, const std::any&) { p.OnValueChangeSEVolumeSlider(); }},
        {"OnValueChangeNamePlatePullDown", [](ConfigPanel& p, const std::any&) { p.OnValueChangeNamePlatePullDown(); }},
        {"PullDownButtonClick", [](ConfigPanel& p, const std::any&) { p.PullDownButtonClick(); }},
        {"OnValueChangeVibrationToggle", [](ConfigPanel& p, const std::any&) { p.OnValueChangeVibrationToggle(); }},
        {"LegalButtonClick", [](ConfigPanel& p, const std::any&) { p.LegalButtonClick(); }},
        {"TermsOfServiceButtonClick", [](ConfigPanel& p, const std::any&) { p.TermsOfServiceButtonClick(); }},
        {"ProductionStaffButtonClick", [](ConfigPanel& p, const std::any&) { p.ProductionStaffButtonClick(); }},
        {"AccountButtonClick", [](ConfigPanel& p, const std::any&) { p.AccountButtonClick(); }},
        {"NicknameSettingButtonClick", [](ConfigPanel& p, const std::any&) { p.NicknameSettingButtonClick(); }},
        {"saveStartEvent", [](ConfigPanel& p, const std::any&) { p.saveStartEvent(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path means the widget is not configured and gives null instead of a search.
engine::GameObject* ConfigPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Searches again on each call and keeps no pointer. The result is null when the path is empty, the
// child is missing or it has no T, so callers test it before use.
template <class T>
T* ConfigPanel::part(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// The order matters: Initialize addresses these by index, with auto-explore at 2. Entries can be
// null.
std::vector<ConfigSettingsToggle*> ConfigPanel::optionToggles() const
{
    return {part<ConfigSettingsToggle>(explorePath), part<ConfigSettingsToggle>(battlePath),
            part<ConfigSettingsToggle>(autoExplorePath)};
}

std::string ConfigPanel::VolumeText(float volume)
{
    return std::to_string(static_cast<int32_t>(std::trunc(volume * 100.0f)));
}

// An index outside 0 to ShowCategoryCount - 1 gives an empty text, so a bad stored category never
// reaches the enum cast. The same texts fill the pull-down and identify the choice later, so both
// sides have to use this function.
std::string ConfigPanel::ShowCategoryText(int32_t category)
{
    if (category < 0 || category >= ShowCategoryCount) {
        return "";
    }
    return NamePlateCell::GetShowCategoryText(static_cast<NamePlateCell::ShowCategory>(category)).value_or("");
}

void ConfigPanel::Initialize(std::optional<std::string> title, CloseDelegate closeDelegate)
{
    if (HumanData* player = WorldData::PlayerData()) {
        player->StopPiano();
    }
    if (title) {
        addCommonParts(std::move(title), true, true);
    }
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
    // Cleared for each opening, so edits from an earlier use do not count as pending.
    changeFlag = false;
    LocalSaveData* data = config();
    // Without save data both volumes show as full: 1.0 on the slider, "100" on the label.
    const float bgm = data ? data->VolumeBGM() : 1.0f;
    const float se = data ? data->VolumeSE() : 1.0f;
    if (auto* slider = part<engine::UISlider>(bgmSliderPath)) {
        slider->SetValue(bgm);
    }
    if (auto* label = part<engine::UILabel>(bgmLabelPath)) {
        label->SetText(VolumeText(bgm));
    }
    if (auto* slider = part<engine::UISlider>(seSliderPath)) {
        slider->SetValue(se);
    }
    if (auto* label = part<engine::UILabel>(seLabelPath)) {
        label->SetText(VolumeText(se));
    }
    const std::vector<ConfigSettingsToggle*> options = optionToggles();
    for (size_t i = 0; i < 2; ++i) {
        if (options[i]) {
            options[i]->Reflesh();
        }
    }
    // Index 2 is the auto-explore toggle. It alone gets an enable check, which asks for the
    // premium state whenever it is called, so the answer is not frozen at opening time.
    if (options[2]) {
        options[2]->SetEnableCheckCallback([] { return PremiumData::IsPremium(); });
        options[2]->Reflesh();
    }
    if (auto* pullDown = part<engine::UIPopupList>(namePlatePath)) {
        pullDown->Clear();
        for (int32_t category = 0; category < ShowCategoryCount; ++category) {
            pullDown->AddItem(ShowCategoryText(category));
        }
        // Selecting the stored value is no change of the player's: nothing is announced.
        std::vector<engine::WidgetHandler> handlers = std::move(pullDown->OnChange);
        // Makes sure no handler is left while SetValue runs; otherwise
        // OnValueChangeNamePlatePullDown could run and play its sound just from opening the panel.
        // The handlers must be put back afterwards, or the player's own choices would go
        // unnoticed.
        pullDown->OnChange.clear();
        pullDown->SetValue(ShowCategoryText(data ? data->NamePlateCategory() : 0));
        pullDown->OnChange = std::move(handlers);
    }
    pause.Hold(WorldData::PauseMode::Config);
    if (const std::shared_ptr<DropData>& drops = WorldData::DropData()) {
        drops->CleanupDustFood();
    }
    // The buttons keep these callbacks, so they hold a Ref and test it on each call instead of
    // capturing a bare this that might outlive the panel.
    const engine::Ref<ConfigPanel> self(this);
    const auto close = [self] {
        if (ConfigPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    };
    const auto saveStart = [self] {
        if (ConfigPanel* p = self.Get()) {
            p->saveStartEvent();
        }
    };
    for (const std::string* path : {&logoutPath, &savePath}) {
        if (auto* button = part<SaveOrLogoutButton>(*path)) {
            button->SetSaveStartEvent(saveStart, close);
        }
    }
    if (auto* footer = part<FooterButton>(optionFooterPath)) {
        footer->SetButtonEvent(this, [] {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddInfoMenuPanel();
            }
            playSE("se_ok");
        });
    }
    setupVibration();
}

// With vibration support, both toggles are enabled and the one matching the stored setting is
// switched on; missing save data counts as off. Without support, all toggles and buttons under the
// group are disabled, the toggles are cleared and the group is drawn at half opacity.
void ConfigPanel::setupVibration()
{
    engine::GameObject* group = child(vibrationPath);
    auto* enable = part<engine::UIToggle>(vibrationEnablePath);
    auto* disable = part<engine::UIToggle>(vibrationDisablePath);
    if (GameSystem::IsSupportsVibration()) {
        const LocalSaveData* data = config();
        const bool on = data && data->IsVibration();
        for (engine::UIToggle* toggle : {enable, disable}) {
            if (toggle) {
                toggle->SetEnabled(true);
            }
        }
        // Picks the widget first and then tests it, so a missing toggle for the current state is
        // skipped.
        if (engine::UIToggle* chosen = on ? enable : disable) {
            chosen->Set(true);
        }
        if (auto* widget = group ? group->GetComponent<engine::UIWidget>() : nullptr) {
            widget->SetAlpha(1.0f);
        }
        return;
    }
    if (!group) {
        return;
    }
    for (engine::UIToggle* toggle : engine::Hierarchy::ComponentsInChildren<engine::UIToggle>(*group, true)) {
        toggle->SetEnabled(false);
        toggle->Set(false);
    }
    for (engine::UIButton* button : engine::Hierarchy::ComponentsInChildren<engine::UIButton>(*group, true)) {
        WidgetUtility::ButtonSetEnabled(button, false);
    }
    if (auto* widget = group->GetComponent<engine::UIWidget>()) {
        widget->SetAlpha(0.5f);
    }
}

// Stores the slider's value first and then has the audio manager apply it, so the change is heard
// while dragging. The label is built from the stored value, not the slider's, and so shows what
// the save data really holds.
void ConfigPanel::OnValueChangeBGMVolumeSlider()
{
    auto* slider = part<engine::UISlider>(bgmSliderPath);
    LocalSaveData* data = config();
    if (!slider || !data) {
        return;
    }
    data->SetVolumeBGM(slider->Value());
    if (GameSystem* system = GameSystem::Instance(); system && system->AudioManager()) {
        system->AudioManager()->ChangeVolumeBGM();
    }
    changeFlag = true;
    if (auto* label = part<engine::UILabel>(bgmLabelPath)) {
        label->SetText(VolumeText(data->VolumeBGM()));
    }
}

void ConfigPanel::OnValueChangeSEVolumeSlider()
{
    auto* slider = part<engine::UISlider>(seSliderPath);
    LocalSaveData* data = config();
    if (!slider || !data) {
        return;
    }
    data->SetVolumeSE(slider->Value());
    changeFlag = true;
    if (auto* label = part<engine::UILabel>(seLabelPath)) {
        label->SetText(VolumeText(data->VolumeSE()));
    }
}

// The pull-down reports a text, so the category is recovered by comparing it with each
// ShowCategoryText. The first match wins, and no match or no value falls back to category 0.
// Choosing the stored category again leaves changeFlag alone, but the sound still plays.
void ConfigPanel::OnValueChangeNamePlatePullDown()
{
    auto* pullDown = part<engine::UIPopupList>(namePlatePath);
    LocalSaveData* data = config();
    if (!pullDown || !data) {
        return;
    }
    int32_t chosen = 0;
    for (int32_t category = 0; category < ShowCategoryCount; ++category) {
        if (pullDown->Value() && *pullDown->Value() == ShowCategoryText(category)) {
            chosen = category;
            break;
        }
    }
    if (chosen != data->NamePlateCategory()) {
        data->SetNamePlateCategory(chosen);
        changeFlag = true;
    }
    playSE("se_input");
}

void ConfigPanel::PullDownButtonClick() { playSE("se_node"); }

void ConfigPanel::OnValueChangeVibrationToggle()
{
    auto* enable = part<engine::UIToggle>(vibrationEnablePath);
    auto* disable = part<engine::UIToggle>(vibrationDisablePath);
    LocalSaveData* data = config();
    if (!enable || !disable || !data) {
        return;
    }
    // The two toggles are one choice: on exactly when the enabling one is.
    data->SetIsVibration(enable->Value());
}

// The sound plays even when no root is found to open the page; the next three handlers behave the
// same way.
void ConfigPanel::LegalButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddWebPanel(GameSystem::URLType::Regal, nullptr);
    }
    playSE("se_ok");
}

void ConfigPanel::TermsOfServiceButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddWebPanel(GameSystem::URLType::TermsOfService, nullptr);
    }
    playSE("se_ok");
}

void ConfigPanel::ProductionStaffButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddWebPanel(GameSystem::URLType::ProductionStaff, nullptr);
    }
    playSE("se_ok");
}

void ConfigPanel::AccountButtonClick()
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAccountSettingPanel(nullptr);
    }
    playSE("se_ok");
}

void ConfigPanel::NicknameSettingButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddNicknameSettingPanel();
    }
}

void ConfigPanel::writeConfig()
{
    if (GameSystem* system = GameSystem::Instance()) {
        system->WriteLocalSaveData();
    }
}

// Reached both as a message and from the save and logout buttons. Lowering changeFlag keeps Close
// from writing the same edits again.
void ConfigPanel::saveStartEvent()
{
    if (changeFlag) {
        changeFlag = false;
        writeConfig();
    }
}

// The option toggles track their own changes, so they are asked here in addition to changeFlag.
// One changed toggle is enough for a write even if no slider moved; with nothing changed, no write
// happens.
void ConfigPanel::Close()
{
    bool changed = changeFlag;
    for (ConfigSettingsToggle* option : optionToggles()) {
        changed = changed || (option && option->IsChanged());
    }
    if (changed) {
        changeFlag = false;
        writeConfig();
    }
    pause.Release();
    AbstractPanel::Close();
}

void ConfigPanel::OnDestroy()
{
    // Covers a panel destroyed without Close, which would otherwise leave its hold on the pause.
    // After a normal Close this is a second Release, so Release has to tolerate repetition.
    pause.Release();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddConfigPanel(std::optional<std::string> title, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<ConfigPanel>("ConfigPanel", std::move(title), std::move(closeDelegate));
}

// Passes no title, so Initialize skips addCommonParts; the battle opener does the same.
engine::GameObject* AbstractRoot::AddDungeonConfigPanel()
{
    return AddPlainPanel<ConfigPanel>("DungeonConfigPanel", std::nullopt, nullptr);
}

// Hands back the component instead of the object, or null if the panel could not be created.
ConfigPanel* AbstractRoot::AddBattleConfigPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    engine::GameObject* object = AddPlainPanel<ConfigPanel>("BattleConfigPanel", std::nullopt, std::move(closeDelegate));
    return object ? object->GetComponent<ConfigPanel>() : nullptr;
}

} // namespace kingdom
