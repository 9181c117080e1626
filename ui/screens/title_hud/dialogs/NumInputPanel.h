// NumInputPanel: the ten-key count dialog: what the player has, the entered count and its total, handed back on OK or cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class NumInputPanel : public AbstractPanel {
public:
    using Mode = NumInputMode;

    using FinishDelegate = std::function<void(int32_t)>;
    using CalcCallback = std::function<int32_t(float)>;

    std::string_view TypeName() const override { return "NumInputPanel"; }
    // Fields: {"NumLabel", "HaveTitleLabel", "HaveNumLabel", "TotalTitleLabel", "TotalNumLabel"}:
    // paths from the panel's object, each optional.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // now is the caller's count, handed back on cancel; without calcCallback the total is the
    // raw product truncated.
    void Initialize(Mode mode, int32_t haveNum, int32_t now, int32_t max, float magnitude, int32_t totalMax,
                    CalcCallback calcCallback, FinishDelegate finishDelegate);

    // Appends the digit, limited to max; a 0 on an empty count does nothing.
    void NumButtonClick(int32_t digit);
    void ClearButtonClick();
    void MaxButtonClick();
    void OKButtonClick();
    void CloseButtonClick() override;
    void clearNum();
    void maxNum();

    int32_t Num() const { return num; }
    int32_t totalNum() const;

private:
    void refresh();
    engine::UILabel* label(const std::string& path) const;

    Mode currentMode = Mode::NormalShop;
    int32_t haveNum = 0;
    int32_t num = 0;
    int32_t max = 0;
    int32_t originalNum = 0;
    float magnitude = 0.0f;
    int32_t totalMax = 0;
    FinishDelegate finishDelegate;
    CalcCallback calcCallback;
    std::string numPath, haveTitlePath, haveNumPath, totalTitlePath, totalNumPath;
};

} // namespace kingdom
