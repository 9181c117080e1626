// CollaborationLanguage: the campaign button's component: the running campaign notice, its alert and its page.
#pragma once

#include <optional>
#include <string_view>

#include "master/MasterLocalNotice.h"
#include "platform/engine/Component.h"

namespace kingdom {

// The campaign is the first Campaign row of the server notices whose dates enclose the
// server-corrected now; it is chosen at creation and again every 60 seconds while its alert is
// not open.
class CollaborationLanguage : public engine::Component {
public:
    static constexpr float refreshSeconds = 60.0f;

    std::string_view TypeName() const override { return "CollaborationLanguage"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // A running campaign is known.
    bool IsEnable() const { return noticeCollaboration.has_value(); }
    const std::optional<MasterLocalNotice>& NoticeCollaboration() const { return noticeCollaboration; }
    // Releases the timer, restarts it and chooses the running campaign again.
    void initialyze();
    // The button's tap: with a campaign, holds the timer and opens its Large alert with OK and
    // Cancel; nothing without one.
    void OnClickCollaborationButton();
    // OK: the campaign's page in the device's browser; the timer goes on.
    void openCollaborationUrl();
    // Cancel: the timer goes on.
    void cancelCollaboration();

    float TickTime() const { return tickTime; }
    bool IsStopTime() const { return isStopTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    // A copy, so that a reload of the notice table leaves it valid.
    std::optional<MasterLocalNotice> noticeCollaboration;
    float tickTime = 0;
    bool isStopTime = false;
};

} // namespace kingdom
