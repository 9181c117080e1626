// LoginBonusOfflineActionPanel: the report's phases and what follows it (the gift box or a mail refresh).
#include "ui/screens/life_town/LoginBonusOfflineActionPanel.h"

#include "core/resources/ResourceLoad.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UILabel.h"
#include "server/http/HttpRequest.h"
#include "server/user/UserMailRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/life_town/LoginBonusPanel.h"
#include "world/AreaData.h"
#include "world/WorldData.h"

namespace kingdom {

// Reports a finished caravan and presents its reward in phases that end in Finish, the only one in
// which a tap closes the panel. Initialize starts the Report phase, Update moves on to GetItem
// once the object is active, and the end of the item's animation schedules the next step through
// changeNextPhase. Close then hands control back to the parent panel and leads on to the player's
// mail.
void LoginBonusOfflineActionPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "GetItem", getItemPath);
    engine::Fields::Read(fields, "GetItemLabel", getItemLabelPath);
}

bool LoginBonusOfflineActionPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<LoginBonusOfflineActionPanel> table{
        {"ScreenButtonClick", [](LoginBonusOfflineActionPanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"EndGetItemAnimation", [](LoginBonusOfflineActionPanel& p, const std::any&) { p.EndGetItemAnimation(); }},
        {"changeNextPhase", [](LoginBonusOfflineActionPanel& p, const std::any&) { p.changeNextPhase(); }},
    };
    // Names missing from the table fall through to the base panel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Null when no path was read; changePhase therefore checks the object before each use.
engine::GameObject* LoginBonusOfflineActionPanel::GetItem() const
{
    return getItemPath.empty() ? nullptr : GetGameObject().FindChild(getItemPath);
}

engine::UILabel* LoginBonusOfflineActionPanel::GetItemLabel() const
{
    engine::GameObject* o = getItemLabelPath.empty() ? nullptr : GetGameObject().FindChild(getItemLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Gives null before Initialize has set the parent and again after Close has dropped it.
std::shared_ptr<LoginbonusData> LoginBonusOfflineActionPanel::loginBonusData() const
{
    return parentPanel ? parentPanel->Data() : nullptr;
}

void LoginBonusOfflineActionPanel::addMaskCollider()
{
    const engine::Ref<LoginBonusOfflineActionPanel> self(this);
    addMaskColliderBlack([self] {
        if (LoginBonusOfflineActionPanel* p = self.Get()) {
            p->ScreenButtonClick();
        }
    });
}

void LoginBonusOfflineActionPanel::Initialize(LoginBonusPanel* parent, const MasterLoginbonus& bonus,
                                              const std::vector<std::shared_ptr<const MasterLoginbonus>>& /*list*/)
{
    initialize();
    // A step still waiting from an earlier showing would otherwise push the new report forward.
    CancelInvoke();
    currentBonus = bonus;
    parentPanel = parent;
    // The drawer is optional: without one on the object, the phases run all the same.
    if (ArticleInfoDrawer* drawer = GetGameObject().GetComponent<ArticleInfoDrawer>()) {
        drawer->Initialize(bonus.Kind(), bonus.ItemId(), static_cast<int32_t>(bonus.Count()));
    }
    changePhase(phase::Report);
}

// Steps to the phase with the next higher value and does nothing at Finish, so a late or repeated
// call cannot run past the end.
void LoginBonusOfflineActionPanel::changeNextPhase()
{
    if (currentPhase < phase::Finish) {
        changePhase(static_cast<phase>(static_cast<int32_t>(currentPhase) + 1));
    }
}

void LoginBonusOfflineActionPanel::changePhase(phase next)
{
    // Each change drops the pending delayed step, so a step scheduled in one phase cannot cut the
    // next one short.
    CancelInvoke();
    currentPhase = next;
    engine::GameObject* getItem = GetItem();
    engine::UILabel* name = GetItemLabel();
    switch (next) {
    case phase::Report:
        // The item and its name stay hidden until GetItem, which switches both on again.
        if (getItem) {
            getItem->SetActive(false);
        }
        if (name) {
            name->GetGameObject().SetActive(false);
        }
        playSE("se_missionclear");
        break;
    case phase::GetItem:
        if (getItem) {
            getItem->SetActive(true);
            // Rewinding first makes the animation play from its start even if the tweens have
            // already run.
            for (engine::Tweener* tween : getItem->GetComponents<engine::Tweener>()) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        }
        if (name) {
            name->GetGameObject().SetActive(true);
            name->SetText(currentBonus ? currentBonus->ItemName().value_or("") : "");
        }
        // The burst is created once and kept until Close destroys it; entering the phase again
        // reuses it.
        if (!particle) {
            particle = ResourceLoad::Particle("ItemGetParticle");
            if (engine::GameObject* burst = particle.Get()) {
                burst->SetParent(&GetGameObject(), false);
            }
        }
        playSE("se_get");
        break;
    default:
        break;
    }
}

void LoginBonusOfflineActionPanel::Update()
{
    AbstractPanel::Update();
    // The report waits, hidden, behind the caravan banner; the reward shows once it is on screen.
    if (currentPhase == phase::Report && currentBonus && GetGameObject().ActiveInHierarchy()) {
        // This leaves Report, so the condition fails on the next frame and the reward is started
        // once per Initialize.
        changePhase(phase::GetItem);
    }
}

// The delayed call goes by name, so the string has to match the entry in HandleMessage's table.
void LoginBonusOfflineActionPanel::EndGetItemAnimation() { Invoke("changeNextPhase", getItemDelay); }

void LoginBonusOfflineActionPanel::ScreenButtonClick()
{
    // Taps in the earlier phases do nothing, so the reward cannot be dismissed before it has been
    // presented.
    if (currentPhase == phase::Finish) {
        playSE("se_ok");
        Close();
    }
}

void LoginBonusOfflineActionPanel::Close()
{
    CancelInvoke();
    if (engine::GameObject* burst = particle.Get()) {
        engine::Destroy(burst);
    }
    particle = nullptr;
    // Without a bonus Update no longer starts the GetItem phase.
    currentBonus.reset();
    // The member is cleared before the parent is called, so anything ChangeNextType sets off finds
    // this panel already detached, and a second Close does not advance the parent again.
    LoginBonusPanel* parent = parentPanel;
    parentPanel = nullptr;
    if (parent) {
        parent->ChangeNextType();
    }
    const AreaName area = WorldData::LoadCurrentAreaName();
    // In a dungeon or PvP area the mail is only requested from the server and no panel opens over
    // the play; elsewhere the gift box opens, provided there is a root to hold it.
    if (AreaData::IsDungeon(area) || AreaData::IsPvpArea(area)) {
        HttpRequest::Make<UserMailRequest>();
    } else if (AbstractRoot* root = Root()) {
        root->AddMailPanel(nullptr);
    }
}

} // namespace kingdom
