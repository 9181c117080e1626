// HistoryListPanel: the chronicle book's rows; HistoryListCell: the date and the broken message line; the root's opener.
#include "ui/screens/characters/lists/HistoryListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- HistoryListPanel ----

std::optional<std::string> HistoryListPanel::titleText() const { return SystemTextExt::Text(SystemText::TitleHistoryList); }

HistoryData::InfoList HistoryListPanel::getHistoryList() const
{
    // A null chronicle gives an empty list, so the panel still opens, only without rows.
    const std::shared_ptr<HistoryData>& history = WorldData::History();
    HistoryData::InfoList list = history ? history->ListAll() : HistoryData::InfoList{};
    // The list is a local object, so reversing it leaves the chronicle's own order alone.
    std::reverse(list.begin(), list.end());
    return list;
}

void HistoryListPanel::Initialize(CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    // titleText is virtual: an override that returns none, as HistoryLogPanel's does, skips the
    // common parts altogether.
    if (const std::optional<std::string> title = titleText()) {
        addCommonParts(title, true, true);
    }
    initialize();
    // The rows come from the virtual getHistoryList, so a derived panel changes the content
    // without replacing this method. The scroll view is refreshed last, once the rows exist.
    createCellList();
    refleshScrollView();
}

void HistoryListPanel::createCellList()
{
    for (const std::shared_ptr<HistoryData::HistoryInfo>& entry : getHistoryList()) {
        if (!entry) {
            continue;
        }
        const std::optional<std::string> date = entry->WhenStr();
        // Each non-empty line gets its own row, and the date is repeated on each. An entry with
        // the messages "a", "" and "b" gives two rows with the same date.
        for (const std::string& line : entry->Messages()) {
            if (line.empty()) {
                continue;
            }
            engine::GameObject* go = createCell();
            if (HistoryListCell* cell = go ? go->GetComponent<HistoryListCell>() : nullptr) {
                cell->Initialize(date, line);
            }
        }
    }
}

// ---- HistoryListCell ----

void HistoryListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "DateLabel", dateLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

engine::UILabel* HistoryListCell::label(const std::string& path) const
{
    // An empty path means the label was not configured; the result is then null and Initialize
    // leaves that part of the row out.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void HistoryListCell::Initialize(const std::optional<std::string>& date, const std::optional<std::string>& message)
{
    if (engine::UILabel* d = DateLabel()) {
        d->SetText(date.value_or(""));
    }
    if (engine::UILabel* m = MessageLabel()) {
        // The label is passed along with the message because the line breaking is done for that
        // label. Without a result the label is blanked, so no text from the cell template remains.
        m->SetText(GetKinsokuText(m, message).value_or(""));
    }
}

engine::GameObject* AbstractRoot::AddHistoryListPanel()
{
    return AddPlainPanel<HistoryListPanel>("HistoryListPanel", nullptr);
}

} // namespace kingdom
