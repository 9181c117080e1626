// PvpPreparePanel: the run's wins, bonus and points, the opponent with the attribute quality, the payment's choice, the payment with its usage events, the ticket shop and leaving; the root's opener.
#include "ui/screens/battle_events/contests/PvpPreparePanel.h"

#include <algorithm>

#include "battle/SkillData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikKPI.h"
#include "server/features/UserArenaData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs the screen shown before an arena battle: it presents the run and the opponent, lets the
// player choose one of three payments and hands the paid choice to a callback. The template
// supplies child paths, looked up again on each use, and button messages that reach the click
// handlers. Those handlers set two flags, which decide the marks, the displayed power and the
// boost to pay. Initialize must come first, because it stores the arena data and callbacks and
// takes the world pause that Close or OnDestroy gives back. The root's opener builds the panel
// only while a PvP event is being held.
void PvpPreparePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "WinningObject", winningObjectPath);
    engine::Fields::Read(fields, "WinningCountLabel", winningCountLabelPath);
    engine::Fields::Read(fields, "WinningBonusLabel", winningBonusLabelPath);
    engine::Fields::Read(fields, "NowPointLabel", nowPointLabelPath);
    engine::Fields::Read(fields, "EnemyNameLabel", enemyNameLabelPath);
    engine::Fields::Read(fields, "EnemyPowerLabel", enemyPowerLabelPath);
    engine::Fields::Read(fields, "AttributeQualityLabel", attributeQualityLabelPath);
    engine::Fields::Read(fields, "WeaponInfo", weaponInfoPath);
    engine::Fields::Read(fields, "TicketButtonMask", ticketButtonMaskPath);
    engine::Fields::Read(fields, "ComplimentaryButtonMask", complimentaryButtonMaskPath);
    engine::Fields::Read(fields, "PreferentialButtonMask", preferentialButtonMaskPath);
    engine::Fields::Read(fields, "TicketInfo", ticketInfoPaths);
    engine::Fields::Read(fields, "ComplimentaryInfo", complimentaryInfoPaths);
    engine::Fields::Read(fields, "PreferentialInfo", preferentialInfoPaths);
}

// Tries the panel's own handlers first and passes unmatched names to AbstractPanel, so a new
// button needs an entry here unless the base already handles its message.
bool PvpPreparePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static and shared by all instances, so the handlers take the panel as a
    // parameter instead of capturing one. The keys must match the message names exactly, including
    // the lower-case first letter of closeOkButtonClick, which CloseButtonClick passes as a
    // string.
    static const engine::MessageTable<PvpPreparePanel> table{
        {"TicketButtonClick", [](PvpPreparePanel& p, const std::any&) { p.TicketButtonClick(); }},
        {"ComplimentaryButtonClick", [](PvpPreparePanel& p, const std::any&) { p.ComplimentaryButtonClick(); }},
        {"PreferentialButtonClick", [](PvpPreparePanel& p, const std::any&) { p.PreferentialButtonClick(); }},
        {"FightButtonClick", [](PvpPreparePanel& p, const std::any&) { p.FightButtonClick(); }},
        {"CloseButtonClick", [](PvpPreparePanel& p, const std::any&) { p.CloseButtonClick(); }},
        {"closeOkButtonClick", [](PvpPreparePanel& p, const std::any&) { p.closeOkButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// ---- Parts ----

engine::GameObject* PvpPreparePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* PvpPreparePanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Paths with no object, or whose object has no ItemInfoDrawer, are skipped. The result can
// therefore be shorter than the path list, and its indexes need not match the list's.
std::vector<ItemInfoDrawer*> PvpPreparePanel::drawers(const std::vector<std::string>& paths) const
{
    std::vector<ItemInfoDrawer*> result;
    for (const std::string& path : paths) {
        engine::GameObject* o = child(path);
        if (ItemInfoDrawer* drawer = o ? o->GetComponent<ItemInfoDrawer>() : nullptr) {
            result.push_back(drawer);
        }
    }
    return result;
}

engine::UILabel* PvpPreparePanel::WinningCountLabel() const { return label(winningCountLabelPath); }
engine::UILabel* PvpPreparePanel::WinningBonusLabel() const { return label(winningBonusLabelPath); }
engine::UILabel* PvpPreparePanel::NowPointLabel() const { return label(nowPointLabelPath); }
engine::UILabel* PvpPreparePanel::EnemyNameLabel() const { return label(enemyNameLabelPath); }
engine::UILabel* PvpPreparePanel::EnemyPowerLabel() const { return label(enemyPowerLabelPath); }
engine::UILabel* PvpPreparePanel::AttributeQualityLabel() const { return label(attributeQualityLabelPath); }
engine::GameObject* PvpPreparePanel::WinningObject() const { return child(winningObjectPath); }
engine::GameObject* PvpPreparePanel::TicketButtonMask() const { return child(ticketButtonMaskPath); }
engine::GameObject* PvpPreparePanel::ComplimentaryButtonMask() const { return child(complimentaryButtonMaskPath); }
engine::GameObject* PvpPreparePanel::PreferentialButtonMask() const { return child(preferentialButtonMaskPath); }

WeaponInfoDrawer* PvpPreparePanel::WeaponInfo() const
{
    engine::GameObject* o = child(weaponInfoPath);
    return o ? o->GetComponent<WeaponInfoDrawer>() : nullptr;
}

// ---- Derived values ----

int32_t PvpPreparePanel::enemyPower() const
{
    const int32_t power = arenaData ? arenaData->EnemyPower() : 0;
    return isUseComplimentary ? power * 3 : power;
}

int32_t PvpPreparePanel::countTicket(uint32_t itemId)
{
    // The server keeps the ticket stocks: they are in the bag's list, not among the stored stacks.
    const HumanData* player = playerData();
    return player ? player->FindBagItem(itemId).count : 0;
}

ItemData PvpPreparePanel::ticketItem()
{
    const HumanData* player = playerData();
    // One experience ticket is enough to hide the arena tickets: owning 3 of 4700 and 1 of 4703
    // gives item 4703 with count 1. Owning neither gives 4700 with count 0, so there is still an
    // item to display.
    if (player && player->IsHaveItem(ExperienceItemId)) {
        return ItemData(ExperienceItemId, countTicket(ExperienceItemId));
    }
    return ItemData(TicketItemId, countTicket(TicketItemId));
}

// The bonus is looked up by the run's battle count and holds 100 as its base: 130 is shown as 30,
// while 100 and 90 both give 0.
int32_t PvpPreparePanel::WinningBonus(const UserArenaData& data)
{
    return std::max(0, data.WinBonus(data.CountBattles()) - 100);
}

// ---- Opening ----

void PvpPreparePanel::Initialize(std::shared_ptr<UserArenaData> data, UseTicketDelegate useTicket,
                                 CloseDelegate closeDelegate)
{
    // The pause is held even when the arena data turns out to be null, so each way out of the
    // panel has to release it.
    pause.Hold(WorldData::PauseMode::Equip);
    useTicketDelegate = std::move(useTicket);
    SetCloseDelegate(std::move(closeDelegate));
    arenaData = std::move(data);
    initialize();
    // A panel without data keeps its template texts but can still be closed. The return also
    // protects the code below, which dereferences arenaData.
    if (!arenaData) {
        return;
    }
    const int32_t count = arenaData->CountBattles();
    if (engine::UILabel* l = WinningCountLabel()) {
        // The battle count doubles as the number of wins. At 0 a fixed first-battle text is used
        // and the winning object is hidden; from 1 on, the number is put into the format.
        l->SetText(count <= 0 ? SystemTextExt::Text(SystemText::PvpPrepareWinningCountFirst)
                              : StringExt::FormatText(SystemTextExt::Text(SystemText::PvpPrepareWinningCountFormat),
                                                      {std::to_string(count)}));
    }
    if (engine::GameObject* winning = WinningObject()) {
        winning->SetActive(count > 0);
    }
    if (engine::UILabel* l = WinningBonusLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PvpPrepareWinningBonus),
                                         {std::to_string(WinningBonus(*arenaData))}));
    }
    if (engine::UILabel* l = NowPointLabel()) {
        l->SetText(std::to_string(arenaData->CurrentScore()));
    }
    if (engine::UILabel* l = EnemyNameLabel()) {
        l->SetText(arenaData->EnemyName().value_or(""));
    }
    showAttributeQuality();
    if (WeaponInfoDrawer* weapon = WeaponInfo()) {
        weapon->Initialize(arenaData->EnemyWeapon());
    }
    updatePaymentInfo();
    updateItemInfo();
}

// Dereferences arenaData unchecked, so it may only be called after Initialize has made sure the
// data is there.
void PvpPreparePanel::showAttributeQuality()
{
    engine::UILabel* l = AttributeQualityLabel();
    if (!l) {
        return;
    }
    const HumanData* player = playerData();
    const WeaponData mine = player ? player->Weapon() : WeaponData::None();
    // A player who is missing or carries no weapon attacks with attribute None, which ends in the
    // neutral default case below.
    const SkillAttribute attack = mine.IsExist() ? mine.SkillAttribute() : SkillAttribute::None;
    const SkillAttribute defense = arenaData->EnemyWeapon().SkillAttribute();
    // The bonus is judged from the player's side. A Slash weapon against Blow gives Up and the
    // green text, Slash against Shoot gives Down and the red text, and equal attributes give the
    // neutral text.
    switch (SkillData::GetAttributeBonusType(attack, defense)) {
    case SkillData::AttributeBonusType::Down:
        l->SetText(SystemTextExt::Text(SystemText::PvpAttributeQualityDown));
        l->SetColor(EngineUtility::MakeColor(231, 38, 43, 255));
        break;
    case SkillData::AttributeBonusType::Up:
        l->SetText(SystemTextExt::Text(SystemText::PvpAttributeQualityUp));
        l->SetColor(EngineUtility::MakeColor(95, 143, 15, 255));
        break;
    default:
        l->SetText(SystemTextExt::Text(SystemText::PvpAttributeQualityNone));
        l->SetColor(AbstractRoot::DefaultTextColor);
        break;
    }
}

void PvpPreparePanel::addMaskCollider() { addMaskColliderBlack(nullptr); }

// ---- Payment ----

void PvpPreparePanel::updatePaymentInfo()
{
    if (engine::GameObject* mask = TicketButtonMask()) {
        mask->SetActive(!isUseComplimentary && !isUsePreferential);
    }
    if (engine::GameObject* mask = ComplimentaryButtonMask()) {
        mask->SetActive(isUseComplimentary);
    }
    if (engine::GameObject* mask = PreferentialButtonMask()) {
        mask->SetActive(isUsePreferential);
    }
    if (engine::UILabel* l = EnemyPowerLabel()) {
        l->SetText(std::to_string(enemyPower()));
        l->SetColor(isUseComplimentary ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
    }
}

// The drawers receive the counts as they are at this moment and do not follow later changes of the
// stock, so this has to run again whenever the new counts should be seen.
void PvpPreparePanel::updateItemInfo()
{
    const auto owned = [](uint32_t id) { return ItemData(id, countTicket(id)); };
    const ItemData ticket = ticketItem();
    for (ItemInfoDrawer* drawer : TicketInfo()) {
        drawer->Initialize(ticket);
    }
    for (ItemInfoDrawer* drawer : ComplimentaryInfo()) {
        drawer->Initialize(owned(ComplimentaryItemId));
    }
    for (ItemInfoDrawer* drawer : PreferentialInfo()) {
        drawer->Initialize(owned(PreferentialItemId));
    }
}

void PvpPreparePanel::TicketButtonClick()
{
    playSE("se_ok");
    // Each of the three choice handlers writes both flags, which keeps them from being true
    // together. Setting only one would leave the previous boost selected and charge for both.
    isUseComplimentary = false;
    isUsePreferential = false;
    updatePaymentInfo();
}

void PvpPreparePanel::ComplimentaryButtonClick()
{
    playSE("se_ok");
    isUseComplimentary = true;
    isUsePreferential = false;
    updatePaymentInfo();
}

void PvpPreparePanel::PreferentialButtonClick()
{
    playSE("se_ok");
    isUseComplimentary = false;
    isUsePreferential = true;
    updatePaymentInfo();
}

void PvpPreparePanel::FightButtonClick()
{
    playSE("se_ok");
    const ItemData ticket = ticketItem();
    // Only a missing item stops here. An arena ticket with count 0 has to get past this check,
    // because useTicket is the one that opens the shop.
    if (!ticket.IsExist()) {
        return;
    }
    const bool experience = ticket.id == ExperienceItemId;
    // Exactly one of ticket and experience is 1, and at most one boost is. An arena ticket with
    // the complimentary boost becomes (1, 1, 0, 0), a lone experience ticket (0, 0, 0, 1).
    useTicket(experience ? 0 : 1, isUseComplimentary ? 1 : 0, isUsePreferential ? 1 : 0, experience ? 1 : 0);
}

void PvpPreparePanel::useTicket(int32_t ticket, int32_t complimentary, int32_t preferential, int32_t experience)
{
    const auto has = [](uint32_t id, int32_t count) { return countTicket(id) >= count; };
    // One kind of ticket must be asked for and owned, so a boost alone, as in (0, 1, 0, 0), does
    // not count as paid.
    const bool paid = (ticket >= 1 && has(TicketItemId, ticket)) || (experience >= 1 && has(ExperienceItemId, experience));
    // A boost that was not asked for passes without a look at its stock. One that was asked for
    // but is not owned sends the player to the shop, even with enough tickets.
    const bool boosts = (complimentary <= 0 || has(ComplimentaryItemId, complimentary)) &&
                        (preferential <= 0 || has(PreferentialItemId, preferential));
    if (!paid || !boosts) {
        if (AbstractRoot* root = Root()) {
            // The shop's callback may run after this panel is gone, so it holds a Ref and resolves
            // it at that time instead of capturing this.
            const engine::Ref<PvpPreparePanel> self(this);
            root->AddShopPanel(TicketShopId, [self] {
                if (PvpPreparePanel* p = self.Get()) {
                    p->updateItemInfo();
                }
            });
        }
        return;
    }
    // The remaining counts are read here, before the callback runs, so they do not yet include
    // this payment. Paying 1 of 5 arena tickets reports item 4700, change -1, left 5.
    const struct {
        uint32_t id;
        int32_t count;
        int32_t left;
    } uses[] = {{TicketItemId, ticket, UserArenaData::CountTickets()},
                {ComplimentaryItemId, complimentary, UserArenaData::CountComplimentary()},
                {PreferentialItemId, preferential, UserArenaData::CountPreferential()},
                {ExperienceItemId, experience, UserArenaData::CountExperience()}};
    for (const auto& use : uses) {
        if (use.count > 0) {
            TovikKPI::SendTicket(use.id, -use.count, use.left);
        }
    }
    // Paying leads into the battle, not out of the arena: neither callback is heard again.
    const UseTicketDelegate use = std::move(useTicketDelegate);
    // A moved-from std::function has an unspecified content, so the member is emptied explicitly.
    // Both callbacks are cleared before the call, which means a nested call or the Close below
    // cannot trigger them again.
    useTicketDelegate = nullptr;
    SetCloseDelegate(nullptr);
    if (use) {
        use(ticket, complimentary, preferential, experience);
    }
    // The panel must still exist when the callback returns, since Close works on its members.
    Close();
}

// ---- Leaving ----

void PvpPreparePanel::CloseButtonClick()
{
    // With no wins, or no data to tell, there is nothing to confirm and the base class closes the
    // panel directly.
    if (!arenaData || arenaData->CountBattles() < 1) {
        AbstractPanel::CloseButtonClick();
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The alert's buttons send their message to this panel's object. "closeOkButtonClick" is in
    // the table of HandleMessage, while "alertCloseButtonClick" is not and falls through to
    // AbstractPanel, which leaves the panel open.
    const auto button = [this](SystemText text, const char* handler) {
        return AlertPanel::ButtonParam(SystemTextExt::Text(text), &GetGameObject(), std::string(handler), true,
                                       AtlasImage::button_foot_green, false, true);
    };
    root->AddSmallAlertPanel(SystemTextExt::Text(SystemText::PvpPrepareLeaveConfirm),
                             button(SystemText::Yes, "closeOkButtonClick"), button(SystemText::No, "alertCloseButtonClick"));
}

void PvpPreparePanel::closeOkButtonClick()
{
    playSE("se_ok");
    Close();
}

// A second call does nothing. The pause is released before the base class closes, so code run by
// that close already finds this panel's hold gone.
void PvpPreparePanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

// Covers a panel destroyed without Close. After a normal Close this is a second Release, so
// releasing twice must stay harmless.
void PvpPreparePanel::OnDestroy() { pause.Release(); }

// Returns the panel's object, or the alert's object outside the event period, so a caller must
// look for the PvpPreparePanel component before treating the result as the panel.
engine::GameObject* AbstractRoot::AddPvpPreparePanel(std::shared_ptr<UserArenaData> arenaData,
                                                     UseTicketDelegate useTicketDelegate,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    const MasterLimitedEvent* event = Master::GetLimitedEventRecord();
    if (event && event->IsPvp() && event->IsHoldingPeriod()) {
        return AddPlainPanel<PvpPreparePanel>("PvpPreparePanel", std::move(arenaData), std::move(useTicketDelegate),
                                              std::move(closeDelegate));
    }
    // The alert only sends "outOfLimitPvP" to the root's object, so the close callback is parked
    // in the root until OK is tapped. The ticket callback is dropped, as no payment can follow.
    outOfPvPclose = std::move(closeDelegate);
    return AddAlertPanel(AlertType::Normal, SystemTextExt::Text(SystemText::OutOfDatePvP),
                         AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(), std::string("outOfLimitPvP"),
                                                 true, AtlasImage::button_foot_green, false, true),
                         std::nullopt, true);
}

} // namespace kingdom
