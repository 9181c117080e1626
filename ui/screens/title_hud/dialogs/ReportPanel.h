// ReportPanel: a paged report with a header, a coloured title, up to two info lines and one message per page.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class FooterButton;

class ReportPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "ReportPanel"; }
    // Fields: those of the list panel and {"TitleLabel", "InfoLabel1", "InfoLabel2", "MessageLabel",
    // "PrevButton", "NextButton", "BackFooterButton"}: paths from the panel's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const std::string& header, const std::string& title, const engine::Color& titleColor,
                    const std::string& info1, const std::string& info2, std::vector<std::string> message);
    void PrevButtonClick();
    void NextButtonClick();
    void Close() override;

    int32_t Index() const { return index; }
    int32_t PageCount() const { return static_cast<int32_t>(messageList.size()); }

private:
    template <class T>
    T* widget(const std::string& path) const;
    void showPage();
    void updatePageButtons();

    std::string titlePath, info1Path, info2Path, messagePath, prevPath, nextPath, footerPath;
    std::vector<std::string> messageList;
    int32_t index = 0;
};

} // namespace kingdom
