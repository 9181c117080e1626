// HistoryListPanel: the chronicle book, newest entry first, one row per message line; HistoryListCell: one dated line.
#pragma once

#include <optional>
#include <string>

#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "world/HistoryData.h"

namespace engine {
class UILabel;
}

namespace kingdom {

// The rows bear a HistoryListCell.
class HistoryListPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "HistoryListPanel"; }

    // The header's title; none shows no header.
    virtual std::optional<std::string> titleText() const;
    // The entries in row order: the whole chronicle, newest first.
    virtual HistoryData::InfoList getHistoryList() const;
    virtual void Initialize(CloseDelegate closeDelegate);

protected:
    void createCellList() override;
};

// Fields: {"DateLabel", "MessageLabel": "<path>"}.
class HistoryListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "HistoryListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const std::optional<std::string>& date, const std::optional<std::string>& message);
    engine::UILabel* DateLabel() const { return label(dateLabelPath); }
    engine::UILabel* MessageLabel() const { return label(messageLabelPath); }

private:
    engine::UILabel* label(const std::string& path) const;

    std::string dateLabelPath;
    std::string messageLabelPath;
};

} // namespace kingdom
