// CollaborationLanguage: choosing the running campaign, its refresh timer and the alert that opens its page.
#include "core/resources/CollaborationLanguage.h"

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterLocalNotice.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"

namespace kingdom {

// Keeps a copy of one campaign notice, renews it on a timer and turns a tap into an alert about
// it. The alert's buttons answer by message name, so the table here must hold the very names that
// OnClickCollaborationButton passes. A tap sets isStopTime and either answer clears it; in between
// Update leaves the copy alone, so OK opens the page of the campaign whose message was shown.
bool CollaborationLanguage::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<CollaborationLanguage> table{
        {"OnClickCollaborationButton", [](CollaborationLanguage& c, const std::any&) { c.OnClickCollaborationButton(); }},
        {"openCollaborationUrl", [](CollaborationLanguage& c, const std::any&) { c.openCollaborationUrl(); }},
        {"cancelCollaboration", [](CollaborationLanguage& c, const std::any&) { c.cancelCollaboration(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

void CollaborationLanguage::Awake() { initialyze(); }

void CollaborationLanguage::initialyze()
{
    isStopTime = false;
    tickTime = 0;
    // Emptied first, so that a campaign that has ended does not stay when no other row is found.
    noticeCollaboration.reset();
    if (const MasterLocalNotice* row = Master::GetNoticeRecord(std::vector{MasterLocalNotice::CategoryType::Campaign})) {
        noticeCollaboration = *row;
    }
}

void CollaborationLanguage::Update()
{
    if (isStopTime) {
        return;
    }
    tickTime += engine::Time::DeltaTime();
    // At exactly 60 seconds nothing happens yet. The restart is from zero, so time beyond the
    // limit is not carried over.
    if (tickTime > refreshSeconds) {
        initialyze();
    }
}

void CollaborationLanguage::OnClickCollaborationButton()
{
    if (!noticeCollaboration) {
        return;
    }
    RootServices* root = RootServices::Find();
    if (!root) {
        return;
    }
    // Set only after both checks: an earlier return would leave the timer held with no alert to
    // release it.
    isStopTime = true;
    const auto text = [](SystemText id) { return SystemTextExt::GetText(id).value_or(""); };
    std::vector<AlertButton> buttons;
    buttons.emplace_back(text(SystemText::OK), &GetGameObject(), "openCollaborationUrl", true,
                         AtlasImage::button_foot_green, false, true);
    buttons.emplace_back(text(SystemText::Cancel), &GetGameObject(), "cancelCollaboration", true,
                         AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(RootServices::AlertType::Large, noticeCollaboration->Message().value_or(""), std::move(buttons),
                        std::nullopt, true);
}

void CollaborationLanguage::openCollaborationUrl()
{
    if (noticeCollaboration && noticeCollaboration->Url()) {
        engine::UrlOpener::Open(*noticeCollaboration->Url());
    }
    // Released even when the campaign has no page to open.
    isStopTime = false;
}

void CollaborationLanguage::cancelCollaboration() { isStopTime = false; }

} // namespace kingdom
