// HistoryLogPanel: the chronicle log of the ending: the last 150 entries, oldest first, scrolling by unattended between two fades.
#pragma once

#include <optional>
#include <string>

#include "ui/screens/characters/lists/HistoryListPanel.h"
#include "ui/screens/characters/lists/LogScroll.h"

namespace kingdom {

class FadePanel;
class LongPressButton;

// Fields: those of AbstractListPanel and {"FadePanel": "<path>"}.
class HistoryLogPanel : public HistoryListPanel {
public:
    static constexpr int historyNum = 150;

    std::string_view TypeName() const override { return "HistoryLogPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::optional<std::string> titleText() const override { return std::nullopt; }
    // The last historyNum entries of the chronicle in date order.
    HistoryData::InfoList getHistoryList() const override;
    void Initialize(CloseDelegate closeDelegate) override;
    void fadeOutFinished();
    void fadeInFinished();

    FadePanel* Fade() const;
    LongPressButton* longPressButton() const;
    const LogScroll& Run() const { return run; }

protected:
    void addMaskCollider() override;
    void Update() override;

private:
    std::string fadePanelPath;
    LogScroll run;
};

} // namespace kingdom
