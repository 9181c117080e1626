// ReportPanel: its pages and their buttons; the root's opener.
#include "ui/screens/title_hud/dialogs/ReportPanel.h"

#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/FooterButton.h"

namespace kingdom {

// Shows a report one message at a time, with buttons that step through the pages. The paths read
// here are resolved anew at each use, so ReadFields() has to run before Initialize(), which closes
// the panel if a widget isn't found. Paging then works on one shared index: the click methods move
// it within the list, and showPage() and updatePageButtons() redraw from it.
void ReportPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "TitleLabel", titlePath);
    engine::Fields::Read(fields, "InfoLabel1", info1Path);
    engine::Fields::Read(fields, "InfoLabel2", info2Path);
    engine::Fields::Read(fields, "MessageLabel", messagePath);
    engine::Fields::Read(fields, "PrevButton", prevPath);
    engine::Fields::Read(fields, "NextButton", nextPath);
    engine::Fields::Read(fields, "BackFooterButton", footerPath);
}

// Gives null alike for an empty path, a missing object and a missing component, so callers need
// just one check.
template <class T>
T* ReportPanel::widget(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

void ReportPanel::Initialize(const std::string& header, const std::string& title, const engine::Color& titleColor,
                             const std::string& info1, const std::string& info2, std::vector<std::string> message)
{
    engine::UILabel* titleLabel = widget<engine::UILabel>(titlePath);
    engine::UILabel* info1Label = widget<engine::UILabel>(info1Path);
    engine::UILabel* info2Label = widget<engine::UILabel>(info2Path);
    engine::UIButton* prev = widget<engine::UIButton>(prevPath);
    engine::UIButton* next = widget<engine::UIButton>(nextPath);
    FooterButton* back = widget<FooterButton>(footerPath);
    // Everything is checked before anything is changed. One missing widget or an empty message
    // list closes the panel right here, with no page stored and initialize() not run.
    if (!titleLabel || !info1Label || !info2Label || !widget<engine::UILabel>(messagePath) || !prev || !next ||
        !back || message.empty()) {
        CloseButtonClick();
        return;
    }
    messageList = std::move(message);
    index = 0;
    titleLabel->SetText(title);
    titleLabel->SetColor(titleColor);
    // The pairs point at the caller's strings instead of copying them. An empty line hides its
    // whole object, not just its text.
    for (auto [label, text] : {std::pair{info1Label, &info1}, std::pair{info2Label, &info2}}) {
        label->GetGameObject().SetActive(!text->empty());
        label->SetText(*text);
    }
    // With a single page both buttons are hidden and get no handler.
    const bool paged = messageList.size() >= 2;
    prev->GetGameObject().SetActive(paged);
    next->GetGameObject().SetActive(paged);
    if (paged) {
        // The handlers hold a Ref instead of the bare pointer, so a click that arrives after the
        // panel is gone gets null and does nothing.
        engine::Ref<ReportPanel> self(this);
        prev->OnClick = {engine::WidgetHandler([self] {
            if (ReportPanel* panel = self.Get()) {
                panel->PrevButtonClick();
            }
        })};
        next->OnClick = {engine::WidgetHandler([self] {
            if (ReportPanel* panel = self.Get()) {
                panel->NextButtonClick();
            }
        })};
        updatePageButtons();
    }
    showPage();
    addCommonParts(header, true, true);
    initialize();
    engine::Ref<ReportPanel> self(this);
    back->SetButtonEvent(this, [self] {
        if (ReportPanel* panel = self.Get()) {
            panel->CloseButtonClick();
        }
    });
}

void ReportPanel::showPage()
{
    // The range check keeps the list access valid should the index and the pages ever disagree.
    if (engine::UILabel* label = widget<engine::UILabel>(messagePath);
        label && index >= 0 && index < PageCount()) {
        label->SetText(messageList[static_cast<size_t>(index)]);
    }
    RefleshScrollView();
}

void ReportPanel::updatePageButtons()
{
    // With three pages, index 0 disables the previous button and enables the next one (1 < 3); at
    // index 2 it is the other way round, since 3 < 3 fails.
    WidgetUtility::ButtonSetEnabled(widget<engine::UIButton>(prevPath), index > 0);
    WidgetUtility::ButtonSetEnabled(widget<engine::UIButton>(nextPath), index + 1 < PageCount());
}

void ReportPanel::PrevButtonClick()
{
    // The limit is checked here as well as on the button, because the method is public and can be
    // called while the button is disabled. Returning first also keeps the sound silent.
    if (!isEnableButtons() || index <= 0) {
        return;
    }
    --index;
    playSE("se_switch");
    showPage();
    updatePageButtons();
}

void ReportPanel::NextButtonClick()
{
    if (!isEnableButtons() || index + 1 >= PageCount()) {
        return;
    }
    // The index has to move before the two redraws below, since both read it.
    ++index;
    playSE("se_switch");
    showPage();
    updatePageButtons();
}

void ReportPanel::Close()
{
    if (isClosed) {
        return;
    }
    // Without handlers a late click can't turn pages on a closed panel. The null check matters
    // because the panel can also be closed when its widgets weren't found.
    for (engine::UIButton* button : {widget<engine::UIButton>(prevPath), widget<engine::UIButton>(nextPath)}) {
        if (button) {
            button->OnClick.clear();
        }
    }
    AbstractListPanel::Close();
}

engine::GameObject* AbstractRoot::AddReportPanel(const std::string& header, const std::string& title,
                                                 const engine::Color& titleColor, const std::string& info1,
                                                 const std::string& info2, std::vector<std::string> message)
{
    // The list is taken by value and moved on, so a caller that passes a temporary pays for no
    // copy of the pages here.
    return AddPlainPanel<ReportPanel>("ReportPanel", header, title, titleColor, info1, info2, std::move(message));
}

} // namespace kingdom
