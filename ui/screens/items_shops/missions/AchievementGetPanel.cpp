// AchievementGetPanel: showing the medal, its sound, the review request after a marriage and closing; the root's opener.
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"

#include <optional>
#include <string>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/AchievementInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the medal of one achievement and holds the Mission pause while it is up. The root's opener
// creates the panel and calls Initialize, which takes the pause and fills the drawer. The close
// button normally closes at once; for Marriage it first raises an alert whose buttons send their
// message names back here, and both handlers end in Close. The pause is given up in Close or,
// failing that, in OnDestroy.
bool AchievementGetPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AchievementGetPanel> table{
        {"reviewCloseButtonClick", [](AchievementGetPanel& p, const std::any&) { p.reviewCloseButtonClick(); }},
        {"reviewInductionButtonClick", [](AchievementGetPanel& p, const std::any&) { p.reviewInductionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

AchievementInfoDrawer* AchievementGetPanel::Drawer() const { return GetGameObject().GetComponent<AchievementInfoDrawer>(); }

void AchievementGetPanel::Initialize(AchievementData::Kind shown, CloseDelegate closeDelegate)
{
    initialize();
    pause.Hold(WorldData::PauseMode::Mission);
    kind = shown;
    SetCloseDelegate(std::move(closeDelegate));
    if (AchievementInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(kind);
    }
}

void AchievementGetPanel::Start()
{
    AbstractPanel::Start();
    playSE("se_missionclear");
}

void AchievementGetPanel::CloseButtonClick()
{
    // For Marriage this click leaves the panel open; it closes when one of the alert's buttons is
    // answered. Without a root there is nowhere to put the alert, so it closes directly.
    if (kind != AchievementData::Kind::Marriage) {
        AbstractPanel::CloseButtonClick();
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        AbstractPanel::CloseButtonClick();
        return;
    }
    engine::GameObject* self = &GetGameObject();
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::ReviewInductionMessage),
                        {AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::No), self,
                                                 std::string("reviewCloseButtonClick"), true,
                                                 AtlasImage::button_foot_green, false, true),
                         AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Yes), self,
                                                 std::string("reviewInductionButtonClick"), true,
                                                 AtlasImage::button_foot_green, false, true)},
                        SystemTextExt::Text(SystemText::ReviewInductionTitle), false);
}

void AchievementGetPanel::reviewCloseButtonClick()
{
    playSE("se_cancel");
    Close();
}

void AchievementGetPanel::reviewInductionButtonClick()
{
    // With no address to open, both the opening and the sound are skipped, but the panel still
    // closes.
    if (const std::optional<std::string> url = GameSystem::GetURL(GameSystem::URLType::AppDownload)) {
        engine::UrlOpener::Open(*url);
        playSE("se_ok");
    }
    Close();
}

void AchievementGetPanel::Close()
{
    // Once closed, a further call neither releases the pause nor runs the base close again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void AchievementGetPanel::OnDestroy()
{
    // Covers a panel destroyed without Close, which would otherwise leave the pause held. After a
    // normal close this is a second Release.
    pause.Release();
    AbstractPanel::OnDestroy();
}

// The medal panel and the guide are decided separately, so one call can open both, either or
// neither. The guide's object is returned whenever the guide number is not 0, even if a medal
// panel was opened too; otherwise the result is the medal panel or null.
engine::GameObject* AbstractRoot::AddAchievementGetPanel(AchievementData::Kind kind, AbstractPanel::CloseDelegate closeDelegate)
{
    AchievementData* achievement = WorldData::Achievement().get();
    if (!achievement) {
        return nullptr;
    }
    engine::GameObject* opened = nullptr;
    if (achievement->GetViewFlag(kind)) {
        engine::GameObject* object = AddPanel("AchievementGetPanel", true);
        if (AchievementGetPanel* panel = object ? object->GetComponent<AchievementGetPanel>() : nullptr) {
            // Passed as a copy because the guide below may need the delegate as well; if both
            // open, each receives it.
            panel->Initialize(kind, closeDelegate);
            opened = object;
        }
    }
    if (const uint32_t guide = achievement->GetGuide(kind); guide != 0) {
        return AddGuidePanel(guide, std::move(closeDelegate));
    }
    return opened;
}

} // namespace kingdom
