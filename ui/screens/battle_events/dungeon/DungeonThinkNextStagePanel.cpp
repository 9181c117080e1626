// DungeonThinkNextStagePanel: the companions' cells, the keep confirmation, the premium notice, the licence refusal, the lottery message and the question at the end; DungeonThinkNextStageCell: one companion's model, message and keep flag.
#include "ui/screens/battle_events/dungeon/DungeonThinkNextStagePanel.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "battle/DungeonData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/DungeonController.h"
#include "field/DungeonScreen.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterDungeonLottery.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/features/PremiumData.h"
#include "talk/TalkData.h"
#include "ui/framework/controls/Vibration.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Without a current date this counts as not midnight.
bool isMidNight()
{
    const GameDate* today = WorldData::Today();
    return today && today->IsMidNight();
}

// Builds a button that sends the named method to the target. The name is plain text, so it has to
// match an entry in the panel's message table; renaming a handler means changing both places.
AlertPanel::ButtonParam alertButton(SystemText text, engine::GameObject* target, const char* method, bool red = false,
                                    bool forceAutoClose = false)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(text), target, std::string(method), true,
                                   red ? AtlasImage::button_foot_red : AtlasImage::button_foot_green, forceAutoClose, true);
}

// An id without a master row gives an empty name, so the alert text can still be formatted.
std::string itemName(uint32_t id)
{
    const MasterItem* row = Master::GetItemRecord(id);
    return row ? row->Name().value_or("") : std::string();
}

} // namespace

// ---- One companion ----

void DungeonThinkNextStageCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "KeepButton", keepButtonPath);
    engine::Fields::Read(fields, "KeepIcon", keepIconPath);
}

bool DungeonThinkNextStageCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DungeonThinkNextStageCell> table{
        {"KeepButtonClick", [](DungeonThinkNextStageCell& c, const std::any&) { c.KeepButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

engine::UILabel* DungeonThinkNextStageCell::NameLabel() const
{
    engine::GameObject* o = nameLabelPath.empty() ? nullptr : GetGameObject().FindChild(nameLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* DungeonThinkNextStageCell::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* DungeonThinkNextStageCell::KeepButton() const
{
    return keepButtonPath.empty() ? nullptr : GetGameObject().FindChild(keepButtonPath);
}

engine::UISprite* DungeonThinkNextStageCell::KeepIcon() const
{
    engine::GameObject* o = keepIconPath.empty() ? nullptr : GetGameObject().FindChild(keepIconPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// The drawer sits on the cell's own object, so it needs no path. It may be the human variant,
// which callers find out with dynamic_cast.
AnimalModelDrawer* DungeonThinkNextStageCell::ModelDrawer() const { return GetGameObject().GetComponent<AnimalModelDrawer>(); }

// Only the id is kept in the cell, and the member is looked up in the controller's party on each
// call. The result is null without a controller or party, for id 0, or when the member is not
// found.
DungeonThinkNextStageCell::PartyMember* DungeonThinkNextStageCell::GetPartyMember() const
{
    DungeonController* c = DungeonController::Instance();
    const auto& party = c ? c->PartyDataOf() : nullptr;
    return party && member != 0 ? party->FindMember(member) : nullptr;
}

// Changes the flag and the icon only: full brightness for kept, half grey for not kept. Callers
// run Reflesh afterwards because the message depends on the flag too.
void DungeonThinkNextStageCell::SetIsKeep(bool value)
{
    isKeep = value;
    if (engine::UISprite* icon = KeepIcon()) {
        icon->SetColor(value ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
    }
}

// Binds the cell to a companion, or hides it for null. The id is stored first because
// GetPartyMember, used further down and in Reflesh, depends on it.
void DungeonThinkNextStageCell::Initialize(const PartyMember* partyMember)
{
    member = partyMember ? partyMember->Who() : 0;
    if (!partyMember) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    if (AnimalModelDrawer* drawer = ModelDrawer()) {
        engine::Ref<DungeonThinkNextStageCell> self(this);
        // Loading may end after this method has returned, so the callback reaches the cell through
        // a Ref and tests it first.
        auto loaded = [self](AnimalModelDrawer* d) {
            if (DungeonThinkNextStageCell* c = self.Get()) {
                c->modelDrawerLoaded(d);
            }
        };
        // Held in a local so that the animal stays alive while its raw pointer is handed to the
        // drawer.
        const std::shared_ptr<AnimalData> animal = partyMember->GetAnimal();
        // A human drawer is given the member's human data, any other drawer the animal data.
        if (dynamic_cast<HumanModelDrawer*>(drawer)) {
            drawer->Initialize(partyMember->GetHuman(), loaded);
        } else {
            drawer->Initialize(animal.get(), loaded);
        }
    }
    // Each binding starts as not kept, so a choice made for an earlier companion does not carry
    // over. It comes before Reflesh, which picks the message by this flag.
    SetIsKeep(false);
    DungeonController* c = DungeonController::Instance();
    const PartyMember* pm = GetPartyMember();
    if (engine::GameObject* button = KeepButton()) {
        // The button shows only while another stage can follow, outside midnight, and for a retire
        // rate of up to 100; at 101 or more it is hidden. The panel updates the rate before it
        // calls Initialize.
        button->SetActive(c && !c->IsFinish() && !isMidNight() && pm && pm->RetireRate() < 101);
    }
    Reflesh();
}

// Fetches the companion's message entry and applies its face and text. If the controller, member
// or entry is absent, the cell keeps what it showed before.
void DungeonThinkNextStageCell::Reflesh()
{
    DungeonController* c = DungeonController::Instance();
    const PartyMember* pm = GetPartyMember();
    if (!c || !pm) {
        return;
    }
    // At the end of the dungeon the keep flag plays no part; between stages it selects the
    // message.
    const nlohmann::ordered_json* entry = c->IsFinish() ? c->GetDungeonClearMessage(pm) : c->GetStageClearMessage(pm, isKeep);
    if (!entry || !entry->is_object()) {
        return;
    }
    // The face may be a number or text: 3 and "3" both give 3, and text that does not start with a
    // number gives 0 through atoi. Any other type leaves the former face in place.
    if (const auto f = entry->find("face"); f != entry->end()) {
        if (f->is_number_integer()) {
            face = f->get<int32_t>();
        } else if (f->is_string()) {
            face = std::atoi(f->get<std::string>().c_str());
        }
        // Has an effect only if the model is already loaded. Otherwise the stored number waits for
        // modelDrawerLoaded.
        applyFace();
    }
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(pm->FullName().value_or(""));
    }
    if (engine::UILabel* message = MessageLabel()) {
        // An absent or non-text message clears the label, so no earlier text is left standing.
        const auto m = entry->find("msg");
        message->SetText(m != entry->end() && m->is_string() ? m->get<std::string>() : std::string());
    }
}

// Called from both Reflesh and modelDrawerLoaded, since either the message or the model can be
// ready first. It does nothing for a non-human drawer, an unloaded model or a member without human
// data.
void DungeonThinkNextStageCell::applyFace() const
{
    auto* drawer = dynamic_cast<HumanModelDrawer*>(ModelDrawer());
    HumanModel* model = drawer && drawer->IsLoadedModel() ? drawer->GetHumanModel() : nullptr;
    const PartyMember* pm = GetPartyMember();
    HumanData* man = pm ? pm->GetHuman() : nullptr;
    if (!model || !man) {
        return;
    }
    const std::shared_ptr<AppearanceData> appearance = man->Appearance();
    TalkData::ChangeFaceParts(model, appearance.get(), man->GetFacePartsType(), face);
}

// Points the camera at the face and stops the motion, then applies the face that Reflesh may have
// stored before the model was there.
void DungeonThinkNextStageCell::modelDrawerLoaded(AnimalModelDrawer* drawer)
{
    if (!drawer) {
        return;
    }
    drawer->SetCameraTarget(drawer->ModelFaceTarget());
    drawer->StopMotion();
    applyFace();
}

// Only switches the choice and the companion's message. No item is spent here; that happens in the
// panel's itemUseYesButtonClick.
void DungeonThinkNextStageCell::KeepButtonClick()
{
    playSE("se_ok");
    SetIsKeep(!isKeep);
    Reflesh();
}

void DungeonThinkNextStageCell::SetModelDrawerEnabled(bool enabled)
{
    if (AnimalModelDrawer* drawer = ModelDrawer()) {
        drawer->SetEnabled(enabled);
    }
}

// ---- The panel ----

void DungeonThinkNextStagePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NextStageObjects", nextStageObjectPaths);
    engine::Fields::Read(fields, "FinishObjects", finishObjectPaths);
    engine::Fields::Read(fields, "MemberCells", memberCellPaths);
    engine::Fields::Read(fields, "KeepItemDescriptionLabel", keepItemDescriptionPath);
    engine::Fields::Read(fields, "KeepItemCountLabel", keepItemCountPath);
}

bool DungeonThinkNextStagePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = DungeonThinkNextStagePanel;
    // The alert buttons reach the panel by these names, so each method name given to alertButton
    // needs its entry here. Names not found go on to the base panel.
    static const engine::MessageTable<P> table{
        {"alertOKButtonClick", [](P& p, const std::any&) { p.alertOKButtonClick(); }},
        {"lotteryResultOKButtonClick", [](P& p, const std::any&) { p.lotteryResultOKButtonClick(); }},
        {"insert9605", [](P& p, const std::any&) { p.insert9605(); }},
        {"cannotExploreOk", [](P& p, const std::any&) { p.cannotExploreOk(); }},
        {"itemUseYesButtonClick", [](P& p, const std::any&) { p.itemUseYesButtonClick(); }},
        {"goShopButtonClick", [](P& p, const std::any&) { p.goShopButtonClick(); }},
        {"stageClearAlertNoButtonClick", [](P& p, const std::any&) { p.stageClearAlertNoButtonClick(); }},
        {"stageClearAlertYesButtonClick", [](P& p, const std::any&) { p.stageClearAlertYesButtonClick(); }},
        {"stageClearAlertOKButtonClick", [](P& p, const std::any&) { p.stageClearAlertOKButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

DungeonController* DungeonThinkNextStagePanel::controller() { return DungeonController::Instance(); }

engine::GameObject* DungeonThinkNextStagePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Paths that are empty or lead to no object are skipped, so a layout may leave some out.
void DungeonThinkNextStagePanel::setObjectsActive(const std::vector<std::string>& paths, bool active) const
{
    for (const std::string& path : paths) {
        if (engine::GameObject* o = child(path)) {
            o->SetActive(active);
        }
    }
}

engine::UILabel* DungeonThinkNextStagePanel::KeepItemDescriptionLabel() const
{
    engine::GameObject* o = child(keepItemDescriptionPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* DungeonThinkNextStagePanel::KeepItemCountLabel() const
{
    engine::GameObject* o = child(keepItemCountPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// The offset is tested against both the fixed number of cells and the number of configured paths,
// as a layout may list fewer. Callers must expect null.
DungeonThinkNextStageCell* DungeonThinkNextStagePanel::getMemberCell(int32_t offset) const
{
    if (offset < 0 || offset >= MemberCellCount || static_cast<size_t>(offset) >= memberCellPaths.size()) {
        return nullptr;
    }
    engine::GameObject* o = child(memberCellPaths[static_cast<size_t>(offset)]);
    return o ? o->GetComponent<DungeonThinkNextStageCell>() : nullptr;
}

// Counting starts at 1, the same range that initialize fills, so a cell at offset 0 never adds to
// the cost. With cells 1 and 3 kept the result is 2.
int32_t DungeonThinkNextStagePanel::KeepCount() const
{
    int32_t count = 0;
    for (int32_t i = 1; i < MemberCellCount; ++i) {
        const DungeonThinkNextStageCell* cell = getMemberCell(i);
        if (cell && cell->IsKeep()) {
            ++count;
        }
    }
    return count;
}

// Tells an item without a master row (no value) from a row without a name (empty text).
// showKeepItemUseAlert gives up only in the first case.
std::optional<std::string> DungeonThinkNextStagePanel::keepItemName() const
{
    const MasterItem* row = Master::GetItemRecord(KeepItemId);
    return row ? std::optional<std::string>(row->Name().value_or("")) : std::nullopt;
}

int32_t DungeonThinkNextStagePanel::keepItemHaveCount() const
{
    const HumanData* player = playerData();
    return player ? player->CountItem(KeepItemId) : 0;
}

bool DungeonThinkNextStagePanel::isFinish() const
{
    const DungeonController* c = controller();
    return c && c->IsFinish();
}

// Points count only during the holding period; outside it, or without dungeon data, the result is
// 0.
int32_t DungeonThinkNextStagePanel::clearPoint() const
{
    const DungeonController* c = controller();
    const DungeonData* dd = c ? c->DungeonData() : nullptr;
    return dd && dd->IsHoldingPeriod() ? dd->ClearPointTotal() : 0;
}

// Sets up the panel for one of two states, next stage or finish, then binds the companions' cells
// and writes the keep item's texts.
void DungeonThinkNextStagePanel::initialize()
{
    AbstractPanel::initialize();
    const bool finish = isFinish();
    // The two groups are switched in opposite directions. An object listed in both ends up as the
    // second call leaves it.
    setObjectsActive(nextStageObjectPaths, !finish);
    setObjectsActive(finishObjectPaths, finish);
    DungeonController* c = controller();
    const auto& party = c ? c->PartyDataOf() : nullptr;
    for (int32_t i = 1; i < MemberCellCount; ++i) {
        DungeonThinkNextStageCell* cell = getMemberCell(i);
        if (!cell) {
            continue;
        }
        const PartyManager::PartyData::PartyMember* seen = c ? c->GetMember(i) : nullptr;
        // GetMember's result is held as const here, while updating the retire rate needs a
        // changeable member, so the same one is looked up again in the party by id.
        PartyManager::PartyData::PartyMember* pm = seen && party ? party->FindMember(seen->Who()) : nullptr;
        if (pm && pm->IsActive()) {
            // Must come before the cell's Initialize, which reads the retire rate to decide
            // whether to show the keep button.
            pm->UpdateRetireRate(false);
            cell->Initialize(pm);
        } else {
            // A place with no member or an inactive one is hidden without binding the cell.
            cell->GetGameObject().SetActive(false);
        }
    }
    if (engine::UILabel* label = KeepItemDescriptionLabel()) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonKeepItemDescription),
                                             {keepItemName().value_or("")}));
    }
    if (engine::UILabel* label = KeepItemCountLabel()) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveNumFormat),
                                             {std::to_string(keepItemHaveCount())}));
    }
}

// Switches the models of the cells off while an alert or shop is open and on again afterwards. It
// starts at 0, unlike the loops over companions. Each way out of an alert that leaves the panel
// open has to switch them on again.
void DungeonThinkNextStagePanel::setModelDrawerEnabled(bool enabled)
{
    for (int32_t i = 0; i < MemberCellCount; ++i) {
        if (DungeonThinkNextStageCell* cell = getMemberCell(i)) {
            cell->SetModelDrawerEnabled(enabled);
        }
    }
}

// Also the No button of the keep item alert: the choice is dropped, and the kept flags stay as
// they were.
void DungeonThinkNextStagePanel::alertOKButtonClick()
{
    AbstractPanel::alertOKButtonClick();
    setModelDrawerEnabled(true);
}

// Returns true only if an alert was really added. No lottery row, an empty message or no root
// gives false and leaves the models on.
bool DungeonThinkNextStagePanel::showNextStageLotteryResult()
{
    const DungeonController* c = controller();
    const MasterDungeonLottery* row = c ? c->NextStageLotteryResult() : nullptr;
    AbstractRoot* root = Root();
    if (!row || row->Message().empty() || !root) {
        return false;
    }
    setModelDrawerEnabled(false);
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, row->Message(),
                        alertButton(SystemText::OK, &GetGameObject(), "lotteryResultOKButtonClick", false, true), std::nullopt,
                        true);
    return true;
}

void DungeonThinkNextStagePanel::lotteryResultOKButtonClick()
{
    playSE("se_ok");
    setModelDrawerEnabled(true);
}

// Shows the premium notice only when premium is what is lacking: the player may enter dungeons,
// the area needs premium, the dungeon is active, it is not midnight and the licence test passes.
// Otherwise it returns false and changes nothing.
bool DungeonThinkNextStagePanel::checkPremiumOut()
{
    HumanData* player = playerData();
    const AreaName area = DungeonController::CurrentArea();
    if (!player || !player->IsCanDungeon() || PremiumData::IsPremium() || !AreaData::IsPremiumArea(area)) {
        return false;
    }
    const MasterDungeon* dungeon = Master::GetDungeonRecord(area);
    if (!dungeon || !dungeon->IsActiveDate() || isMidNight() || !AreaData::TestDungeonLicense(player, area, false, true)) {
        return false;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return false;
    }
    playSE("se_ok");
    setModelDrawerEnabled(false);
    // The OK button leads on to insert9605 and its shop, so the models stay off until shopClosed.
    root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                        StringExt::FormatText(SystemTextExt::Text(SystemText::PremiumDungeonCannotEnter), {itemName(PremiumItemId)}),
                        alertButton(SystemText::OK, &GetGameObject(), "insert9605", false, true), std::nullopt, true);
    return true;
}

// Opens the premium shop from the notice's OK button. The models are not switched on here, because
// the shop takes the alert's place.
void DungeonThinkNextStagePanel::insert9605()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        engine::Ref<DungeonThinkNextStagePanel> self(this);
        root->AddShopPanel(PremiumShopId, [self] {
            if (DungeonThinkNextStagePanel* p = self.Get()) {
                p->shopClosed();
            }
        });
    }
}

// Common end of both shop visits, premium and keep item. The count is written again because the
// player may have bought keep items meanwhile.
void DungeonThinkNextStagePanel::shopClosed()
{
    setModelDrawerEnabled(true);
    if (engine::UILabel* label = KeepItemCountLabel()) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveNumFormat),
                                             {std::to_string(keepItemHaveCount())}));
    }
}

// CheckDungeonLicense returns a text only when entry is refused, and that text becomes the alert's
// message. No text means nothing is shown and the result is false.
bool DungeonThinkNextStagePanel::showCannotExploreAlert()
{
    const std::optional<std::string> refusal = AreaData::CheckDungeonLicense(DungeonController::CurrentArea(), playerData());
    AbstractRoot* root = Root();
    if (!refusal || !root) {
        return false;
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, *refusal,
                        alertButton(SystemText::OK, &GetGameObject(), "cannotExploreOk"),
                        SystemTextExt::Text(SystemText::DungeonCannotExplore), true);
    setModelDrawerEnabled(false);
    return true;
}

// A player who is not under manual control has the current action reset before the alert is closed
// in the usual way. alertOKButtonClick then brings the models back.
void DungeonThinkNextStagePanel::cannotExploreOk()
{
    if (HumanData* player = playerData(); player && !player->IsManual()) {
        player->ResetAction();
    }
    alertOKButtonClick();
}

// Asks before items are spent on the kept companions. With enough items the second button is Yes;
// without, it is a red Shop button and the text says so.
void DungeonThinkNextStagePanel::showKeepItemUseAlert()
{
    const std::optional<std::string> name = keepItemName();
    AbstractRoot* root = Root();
    if (!name || !root) {
        return;
    }
    const bool enough = isHaveKeepItem();
    // Both texts take the same arguments in the same order: item name, number of kept companions,
    // number owned. Two kept companions and three items give the name, 2 and 3.
    const std::string text =
        StringExt::FormatText(SystemTextExt::Text(enough ? SystemText::DungeonKeepItemUseConfirm : SystemText::DungeonKeepItemNotHave),
                              {*name, std::to_string(KeepCount()), std::to_string(keepItemHaveCount())});
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.push_back(alertButton(SystemText::No, &GetGameObject(), "alertOKButtonClick"));
    if (enough) {
        buttons.push_back(alertButton(SystemText::Yes, &GetGameObject(), "itemUseYesButtonClick"));
    } else {
        buttons.push_back(alertButton(SystemText::Shop, &GetGameObject(), "goShopButtonClick", true));
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, text, std::move(buttons), std::nullopt, true);
    setModelDrawerEnabled(false);
}

// Carries out the confirmed keep: pays the items, updates the kept companions' retire rates, then
// moves to the next stage.
void DungeonThinkNextStagePanel::itemUseYesButtonClick()
{
    playSE("se_ok");
    const int32_t keep = KeepCount();
    HumanData* player = playerData();
    // The count is tested again at the moment of payment, not taken from when the alert was built.
    // With 1 item and 2 kept companions nothing is spent, the models come back and the panel stays
    // open.
    if (!player || keepItemHaveCount() < keep) {
        setModelDrawerEnabled(true);
        return;
    }
    // The price is one item for each kept cell, so two kept companions give a change of -2.
    player->AddItem(KeepItemId, -keep);
    for (int32_t i = 1; i < MemberCellCount; ++i) {
        DungeonThinkNextStageCell* cell = getMemberCell(i);
        // Only kept cells whose member is still found in the party are updated; the others keep
        // the rate set in initialize.
        PartyManager::PartyData::PartyMember* pm = cell && cell->IsKeep() ? cell->GetPartyMember() : nullptr;
        if (pm) {
            pm->UpdateRetireRate(true);
        }
    }
    // Comes last, so that the payment and the new rates are in place before the controller changes
    // the stage and the panel closes.
    changeNextStage();
}

// The models stay off while the shop is open; shopClosed switches them on and updates the count.
// The player then has to confirm the keep again.
void DungeonThinkNextStagePanel::goShopButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        engine::Ref<DungeonThinkNextStagePanel> self(this);
        root->AddShopPanel(KeepItemShopId, [self] {
            if (DungeonThinkNextStagePanel* p = self.Get()) {
                p->shopClosed();
            }
        });
    }
}

// Closes through Close and not CloseButtonClick, which would ask whether to end the run. The panel
// closes even without a controller.
void DungeonThinkNextStagePanel::changeNextStage()
{
    if (DungeonController* c = controller()) {
        c->ChangeNextStage();
    }
    Close();
}

// After the last stage the panel goes straight to the results. Between stages leaving means ending
// the run, so the player is asked first.
void DungeonThinkNextStagePanel::CloseButtonClick()
{
    if (isFinish()) {
        stageClearAlertOKButtonClick();
        return;
    }
    AbstractRoot* root = Root();
    // Without a root the question can't be shown, so the click has no effect and the panel stays
    // open.
    if (!root) {
        return;
    }
    setModelDrawerEnabled(false);
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.push_back(alertButton(SystemText::No, &GetGameObject(), "stageClearAlertNoButtonClick"));
    buttons.push_back(alertButton(SystemText::Yes, &GetGameObject(), "stageClearAlertYesButtonClick"));
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::StageClearConfirmMessage),
                        std::move(buttons), std::nullopt, true);
}

// The player stays on the panel with the kept flags unchanged, so only the models need switching
// on.
void DungeonThinkNextStagePanel::stageClearAlertNoButtonClick() { setModelDrawerEnabled(true); }

void DungeonThinkNextStagePanel::stageClearAlertYesButtonClick()
{
    // Set only when the player chose to stop between stages; the direct path at the finish does
    // not touch this setting.
    DungeonController::setAutoExploreFinish(false);
    stageClearAlertOKButtonClick();
}

// Shared end of both ways out, the finished dungeon and the confirmed stop. The result panel is
// added to the dungeon screen before this panel closes, and is left out if there is no controller
// or screen.
void DungeonThinkNextStagePanel::stageClearAlertOKButtonClick()
{
    if (DungeonController* c = controller()) {
        if (DungeonScreen* screen = c->Screen()) {
            screen->AddResultExpPanel();
        }
    }
    // The base version is named on purpose. The panel's own CloseButtonClick would call this
    // method again without end at the finish, or ask the question a second time between stages.
    AbstractPanel::CloseButtonClick();
}

} // namespace kingdom
