// NoticeDetailsPanel: the notice's title and its detail text, whose label keeps its width and grows in height; the root's opener.
#include "ui/screens/title_hud/system/NoticeDetailsPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Fills a title label and a message label, found by paths that are read from the fields and start
// at the panel's object. The paths must be read before Initialize, which looks the labels up and
// skips one that is not found while still setting up the rest.
void NoticeDetailsPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

engine::UILabel* NoticeDetailsPanel::TitleLabel() const
{
    // An empty path means no label, not the panel's own object; a path without a child also gives
    // null.
    engine::GameObject* o = titleLabelPath.empty() ? nullptr : GetGameObject().FindChild(titleLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* NoticeDetailsPanel::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void NoticeDetailsPanel::Initialize(const std::string& title, const std::string& message, CloseDelegate closeDelegate)
{
    addCommonParts(SystemTextExt::GetText(SystemText::TitleNoticeDetails), true, true);
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
    if (engine::UILabel* label = TitleLabel()) {
        label->SetText(title);
    }
    if (engine::UILabel* label = MessageLabel()) {
        // The width stays; the height follows the broken lines.
        const std::string text = GetKinsokuText(label, message).value_or("");
        label->SetText(text);
        // There is one more line than there are breaks: a text with two breaks has 3 lines, so a
        // font size of 24 gives a height of 72. An empty text still counts as one line.
        const int32_t lines = 1 + static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
        label->SetHeight(lines * label->FontSize());
    }
}

engine::GameObject* AbstractRoot::AddNoticeDetailsPanel(const std::string& title, const std::string& message,
                                                        AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<NoticeDetailsPanel>("NoticeDetailsPanel", title, message, std::move(closeDelegate));
}

} // namespace kingdom
