// ConfigPanel: the settings screen: volumes, the three-way options, name plates, vibration, the save and logout buttons and the links.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class UIPopupList;
class UISlider;
class UILabel;
class UIToggle;
}

namespace kingdom {

class ConfigSettingsToggle;

// Fields: those of AbstractPanel and the paths {"ExploreAnimationToggle", "BattleAnimationToggle",
// "AutoExploreVibrationToggle", "logoutButton", "saveButton", "optionFooterButton",
// "BGMVolumeSlider", "BGMVolumeLabel", "SEVolumeSlider", "SEVolumeLabel", "NamePlatePullDown",
// "vibrationEnableToggle", "vibrationDisableToggle", "vibration"}; any may be left out. The world
// stays paused (Config) until Close; the configuration is written at most once, on close or when a
// server save starts from here.
class ConfigPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "ConfigPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(std::optional<std::string> title, CloseDelegate closeDelegate);
    void Close() override;

    void OnValueChangeBGMVolumeSlider();
    void OnValueChangeSEVolumeSlider();
    void OnValueChangeNamePlatePullDown();
    void PullDownButtonClick();
    void OnValueChangeVibrationToggle();
    void LegalButtonClick();
    void TermsOfServiceButtonClick();
    void ProductionStaffButtonClick();
    void AccountButtonClick();
    void NicknameSettingButtonClick();
    void saveStartEvent();

    bool ChangeFlag() const { return changeFlag; }
    // A volume as its label shows it: × 100, cut to an integer.
    static std::string VolumeText(float volume);
    // The pull-down's text of a name-plate category (0 All .. 6 HideAll).
    static std::string ShowCategoryText(int32_t category);
    static constexpr int32_t ShowCategoryCount = 7;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    template <class T>
    T* part(const std::string& path) const;
    std::vector<ConfigSettingsToggle*> optionToggles() const;
    void writeConfig();
    void setupVibration();

    std::string explorePath, battlePath, autoExplorePath, logoutPath, savePath, optionFooterPath;
    std::string bgmSliderPath, bgmLabelPath, seSliderPath, seLabelPath, namePlatePath;
    std::string vibrationEnablePath, vibrationDisablePath, vibrationPath;
    bool changeFlag = false;
    WorldPauseHold pause;
};

} // namespace kingdom
