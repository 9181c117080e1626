// LoginBonusOfflineActionPanel: the report's phases, the tap and the way on to the gift box.
#include "ui/screens/life_town/login_bonus/LoginBonusOfflineActionPanel.h"

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "server/http/HttpRequest.h"
#include "server/user/UserMailRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the reward of an offline action in three phases: Report, GetItem, Finish. Initialize fills
// the reward drawer, hides the item and its label and sets Report. The first Update with the panel
// active in the hierarchy reveals them and enters GetItem. The end of the item animation then
// schedules the step to Finish, and from there a tap runs Close, which hands control back to the
// LoginBonusPanel that started the report. Taps in the earlier phases are ignored.
void LoginBonusOfflineActionPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "GetItem", getItemPath);
    engine::Fields::Read(fields, "GetItemLabel", getItemLabelPath);
}

bool LoginBonusOfflineActionPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<LoginBonusOfflineActionPanel> table{
        {"EndGetItemAnimation", [](LoginBonusOfflineActionPanel& p, const std::any&) { p.EndGetItemAnimation(); }},
        {"changeNextPhase", [](LoginBonusOfflineActionPanel& p, const std::any&) { p.changeNextPhase(); }},
        {"ScreenButtonClick", [](LoginBonusOfflineActionPanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    // This panel's own messages are tried first; a name missing from the table falls through to
    // the base class.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* LoginBonusOfflineActionPanel::GetItemObject() const
{
    return getItemPath.empty() ? nullptr : GetGameObject().FindChild(getItemPath);
}

engine::UILabel* LoginBonusOfflineActionPanel::GetItemLabel() const
{
    engine::GameObject* o = getItemLabelPath.empty() ? nullptr : GetGameObject().FindChild(getItemLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ArticleInfoDrawer* LoginBonusOfflineActionPanel::Drawer() const
{
    return GetGameObject().GetComponentInChildren<ArticleInfoDrawer>(true);
}

std::shared_ptr<LoginbonusData> LoginBonusOfflineActionPanel::loginBonusData() const
{
    const LoginBonusPanel* parent = parentPanel.Get();
    return parent ? parent->Data() : nullptr;
}

void LoginBonusOfflineActionPanel::Initialize(LoginBonusPanel* parent, const MasterLoginbonus& bonus,
                                              const std::vector<std::shared_ptr<const MasterLoginbonus>>& /*list*/)
{
    initialize();
    parentPanel = parent;
    // Kept as a copy, because Update reads the item name from it in a later frame.
    currentBonus = bonus;
    // Cleared here so that a report set up a second time can close again.
    closedOnce = false;
    if (ArticleInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(currentBonus.Kind(), currentBonus.ItemId(), static_cast<int32_t>(currentBonus.Count()));
    }
    currentPhase = phase::Report;
    if (engine::GameObject* getItem = GetItemObject()) {
        getItem->SetActive(false);
    }
    if (engine::UILabel* label = GetItemLabel()) {
        label->GetGameObject().SetActive(false);
    }
    playSE("se_missionclear");
}

void LoginBonusOfflineActionPanel::addMaskCollider()
{
    // The callback holds a Ref and not a bare this, so a tap that arrives after the panel is gone
    // finds null and does nothing.
    const engine::Ref<LoginBonusOfflineActionPanel> self(this);
    addMaskColliderBlack([self] {
        if (LoginBonusOfflineActionPanel* report = self.Get()) {
            report->ScreenButtonClick();
        }
    });
}

void LoginBonusOfflineActionPanel::Update()
{
    AbstractPanel::Update();
    // LoginBonusPanel may call Initialize before it activates this object, so the phase waits here
    // until the panel can be seen. The parent test also holds back a panel that was never
    // initialized, since Report is the default phase.
    if (currentPhase != phase::Report || !parentPanel || !GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // Set before the reveal, so the block below runs once per Initialize.
    currentPhase = phase::GetItem;
    if (engine::GameObject* getItem = GetItemObject()) {
        getItem->SetActive(true);
        LoginBonusStampPanel::PlayTweens(*getItem);
    }
    if (engine::UILabel* label = GetItemLabel()) {
        label->GetGameObject().SetActive(true);
        label->SetText(currentBonus.ItemName().value_or(""));
    }
    // Reused if one is still held; Close destroys it.
    if (!particle) {
        particle = ResourceLoad::Particle("ItemGetParticle");
    }
    playSE("se_get");
}

void LoginBonusOfflineActionPanel::EndGetItemAnimation()
{
    if (currentPhase == phase::GetItem) {
        // The string must match a name in the message table. The reward stays for getItemWait
        // (1.0) after the animation ends before a tap counts.
        Invoke("changeNextPhase", getItemWait);
    }
}

void LoginBonusOfflineActionPanel::changeNextPhase()
{
    // The phase test makes a second scheduled call harmless: the first has already moved on to
    // Finish.
    if (currentPhase == phase::GetItem) {
        currentPhase = phase::Finish;
    }
}

void LoginBonusOfflineActionPanel::ScreenButtonClick()
{
    if (currentPhase != phase::Finish) {
        return;
    }
    playSE("se_ok");
    Close();
}

void LoginBonusOfflineActionPanel::Close()
{
    if (closedOnce) {
        return;
    }
    closedOnce = true;
    // Drops a pending changeNextPhase, which would otherwise still be due after the close.
    CancelInvoke();
    if (engine::GameObject* sparkle = particle.Get()) {
        engine::Destroy(sparkle);
    }
    particle.Reset();
    if (LoginBonusPanel* parent = parentPanel.Get()) {
        // With Offline as the parent's current type this closes the parent, so its finished
        // callback runs before the gift box is opened below.
        parent->ChangeNextType();
    }
    const AreaName area = WorldData::LoadCurrentAreaName();
    if (AreaData::IsDungeon(area) || AreaData::IsPvpArea(area)) {
        HttpRequest::Make<UserMailRequest>();
    } else if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddMailPanel(nullptr);
    }
}

} // namespace kingdom
