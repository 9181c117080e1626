// LimitedEventDungeonPartyPanel: the event party's start cost and the server check before the run; the root's opener.
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Object.h"
#include "server/features/RankingData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom {

void LimitedEventDungeonPartyPanel::Initialize() { initializeParty(); }

void LimitedEventDungeonPartyPanel::ConfirmStartButtonClick()
{
    if (isClosed || checking) {
        return;
    }
    checking = true;
    const engine::Ref<LimitedEventDungeonPartyPanel> self(this);
    std::shared_ptr<RankingData> sent = RankingData::EnablePointRequest(
        [self] {
            if (LimitedEventDungeonPartyPanel* p = self.Get()) {
                p->requestOK();
            }
        },
        [self] {
            if (LimitedEventDungeonPartyPanel* p = self.Get()) {
                p->requestNG();
            }
        });
    // Without a running event the answer came before the call returned.
    if (self.Get() && checking) {
        request = std::move(sent);
    }
}

void LimitedEventDungeonPartyPanel::requestOK()
{
    // Cleared on success too: a start that does not happen (too few skips, no party) allows another check.
    checking = false;
    request.reset();
    startDungeon();
}

void LimitedEventDungeonPartyPanel::requestNG()
{
    checking = false;
    request.reset();
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                    "alertOKButtonClick", true, AtlasImage::button_foot_green, false, true),
                            std::nullopt, false);
    }
}

void AbstractRoot::AddLimitedEventDungeonPartyPanel()
{
    AddPlainPanel<LimitedEventDungeonPartyPanel>("LimitedEventDungeonPartyPanel");
}

} // namespace kingdom
