// NicknameSettingPanel: sets the nickname shown in the rankings, one request at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIInput;
class UILabel;
}

namespace kingdom {

class RankingData;

// Fields: those of AbstractPanel and the paths {"NowNicknameLabel", "NewNicknameInputField"}.
class NicknameSettingPanel : public AbstractPanel {
public:
    static constexpr int32_t NicknameLimit = 12;

    std::string_view TypeName() const override { return "NicknameSettingPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void DecisionButtonClick();
    void nameInputFinishButtonClick();
    void alertOKButtonClick() override {}
    void alertCloseButtonClick() override {}

    // The cleaned nickname (trimmed, without line feeds, half-width katakana widened) and in err the
    // first rule it breaks.
    static std::string CheckNickname(std::optional<std::string_view> input, std::optional<std::string>& err);
    bool IsRequesting() const { return static_cast<bool>(request); }
    // The nickname the player confirmed and that is sent.
    const std::string& ConfirmedName() const { return confirmed; }

private:
    engine::UIInput* field() const;
    engine::UILabel* nowLabel() const;
    void requestOK();
    void requestNG();

    std::string nowLabelPath, inputPath;
    std::string confirmed;
    std::shared_ptr<RankingData> request;
    bool answered = false;
};

} // namespace kingdom
