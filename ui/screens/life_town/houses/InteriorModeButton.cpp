// InteriorModeButton: the entry checks, the switch alerts, keeping and restoring the player across the reload; the HUD's two removal buttons.
#include "ui/screens/life_town/houses/InteriorModeButton.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "field/AbstractController.h"
#include "field/InteriorModeController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/RootServices.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Binds the press once the button and its owning panel exist.
template <class T>
void bindInteriorButton(T& self)
{
    engine::UIButton* button = self.Button();
    // Without a button or an owning panel nothing is bound, and the widget then stays without this
    // handler.
    if (!button || !self.Panel()) {
        return;
    }
    // The handler sits on the widget, so it holds a Ref and looks the component up at each click;
    // once the component is gone the press does nothing.
    const engine::Ref<T> ref(&self);
    WidgetUtility::SetButtonEvent(button, [ref] {
        if (T* b = ref.Get()) {
            b->OnClick();
        }
    });
}

// The alert answers by method name, so the string must match an entry in the table of
// HandleMessage; a misspelled name would still compile.
AlertPanel::ButtonParam interiorAlertButton(SystemText text, engine::GameObject* target, const char* method)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(text), target, std::string(method), true,
                                   AtlasImage::button_foot_green, false, true);
}

} // namespace

bool InteriorModeButton::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all instances; the instance is handed to the handler at dispatch.
    static const engine::MessageTable<InteriorModeButton> table{
        {"NoButton", [](InteriorModeButton& b, const std::any&) { b.NoButton(); }},
        {"YesButton", [](InteriorModeButton& b, const std::any&) { b.YesButton(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractMainButton::HandleMessage(name, argument);
}

void InteriorModeButton::Start() { bindInteriorButton(*this); }

bool InteriorModeButton::isInteriorZone()
{
    // Virtual mode is answered before the scene is asked, so the way out is offered whatever the
    // current area holds.
    if (InteriorModeController::IsVirtualMode()) {
        return true;
    }
    AbstractController* scene = AbstractController::GetInstance();
    return scene && !scene->GetZoneInteriorNowArea().empty();
}

void InteriorModeButton::OnClick()
{
    // Both gates return before the sound, so a refused press is silent and raises no alert.
    if (!isEnableButtons() || WorldData::IsSkipping()) {
        return;
    }
    HumanData* player = WorldData::PlayerData();
    // The null check has to lead, since the other conditions call into the player.
    if (!player || !player->IsStanding() || player->IsSitting() || player->IsSleeping() || !player->IsManual() ||
        player->IsWorkingMotion()) {
        return;
    }
    playSE("se_ok");
    AbstractRoot* ui = root();
    if (!ui) {
        return;
    }
    engine::GameObject* self = &GetGameObject();
    if (isInteriorZone()) {
        // The same button serves both directions: in virtual mode it asks about leaving, in an
        // area with interior places about switching.
        const SystemText question =
            InteriorModeController::IsVirtualMode() ? SystemText::ExitInteriorMode : SystemText::SwitchInteriorMode;
        ui->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(question),
                          {interiorAlertButton(SystemText::No, self, "NoButton"),
                           interiorAlertButton(SystemText::Yes, self, "YesButton")},
                          std::nullopt, true);
    } else {
        // The single Close button is wired to NoButton, so dismissing the notice plays se_cancel
        // and changes nothing.
        ui->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::InteriorCantPlace),
                          interiorAlertButton(SystemText::Close, self, "NoButton"), std::nullopt, true);
    }
}

void InteriorModeButton::NoButton() { playSE("se_cancel"); }

void InteriorModeButton::YesButton()
{
    playSE("se_ok");
    // Read once up front, because two later steps depend on it: whether the player is remembered
    // or restored, and which mode the scene loads in.
    const bool leaving = InteriorModeController::IsVirtualMode();
    if (leaving) {
        temporarilyReturningPlayerData();
    } else {
        temporarilyPlayerData();
    }
    // The steps after this use only locals and WorldData's static calls, so they do not need the
    // button to outlive its panel.
    if (AbstractPanel* owner = Panel()) {
        owner->CloseAll();
    }
    WorldData::ResetWaitDraw();
    if (HumanData* player = WorldData::PlayerData()) {
        // The load below is given no area, so the player's present one is recorded first.
        WorldData::SaveCurrentAreaName(player->NowArea());
    }
    // Entering has leaving false and passes true; leaving passes false.
    WorldData::LoadCurrentAreaScene(!leaving);
}

void InteriorModeButton::temporarilyPlayerData()
{
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return;
    }
    if (const std::shared_ptr<GamePoint>& now = player->NowPoint()) {
        // A new point is built from the parts, so the kept one is not the object the player holds.
        playerPoint = std::make_shared<GamePoint>(now->Area(), now->Point(), now->Angle());
    }
    const ItemData held = player->HandItem();
    // The id is stored for an interior piece too, although that piece stays in the hand. Bread,
    // for example, is remembered and put away, while a chair is remembered and still held.
    handItemId = held.Id();
    if (held.IsExist() && !held.IsInterior()) {
        player->RemoveHandItem(true);
    }
}

void InteriorModeButton::temporarilyReturningPlayerData()
{
    if (HumanData* player = WorldData::PlayerData()) {
        if (playerPoint) {
            player->SetNowPoint(playerPoint->Point(), playerPoint->Angle());
        }
        // Whatever was picked up in interior mode is dropped from the hand before the remembered
        // item is given back; in the other order the restored item would be removed again.
        player->RemoveHandItem(true);
        if (handItemId != 0) {
            player->SetHandItem(handItemId, true);
        }
    }
    // Cleared even when there is no player, so PlayerPoint stops offering a kept point and a later
    // call cannot restore the same one again.
    playerPoint = nullptr;
    handItemId = 0;
}

// ---- The interior-mode HUD's removals ----

void InteriorRemoveAreaButton::Start() { bindInteriorButton(*this); }

void InteriorRemoveAreaButton::OnClick()
{
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    InteriorModeController* mode = interiorModeController();
    HumanData* player = WorldData::PlayerData();
    if (mode && player) {
        // The player's own area limits the removal; the list panel passes AreaName::unknown to the
        // same call for its remove-all button.
        mode->RemoveInteriorArea(player->NowArea());
    }
}

void InteriorRemoveListButton::Start() { bindInteriorButton(*this); }

void InteriorRemoveListButton::OnClick()
{
    if (!isEnableButtons()) {
        return;
    }
    if (AbstractRoot* ui = root()) {
        ui->AddInteriorRemoveListPanel();
    }
}

// Gives users of RootServices the kept point without this button's header. It is a reference to
// the static, so it follows later changes and reads null after leaving.
const std::shared_ptr<GamePoint>& RootServices::InteriorPlayerPoint() { return InteriorModeButton::PlayerPoint(); }

} // namespace kingdom
