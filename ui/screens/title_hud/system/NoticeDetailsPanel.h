// NoticeDetailsPanel: the server notice's details shown from the title.
#pragma once

#include <string>

#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class NoticeDetailsPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "NoticeDetailsPanel"; }
    // Fields: those of AbstractPanel and {"TitleLabel": "<path>", "MessageLabel": "<path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const std::string& title, const std::string& message, CloseDelegate closeDelegate);

    engine::UILabel* TitleLabel() const;
    engine::UILabel* MessageLabel() const;

private:
    std::string titleLabelPath;
    std::string messageLabelPath;
};

} // namespace kingdom
