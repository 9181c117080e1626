// DoorPlatePanel: opening on a door plate, the moving check and dialogs, paying and moving, and walking into a house; the root's opener.
#include "ui/screens/life_town/houses/DoorPlatePanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "field/zones/ZoneDoorPlate.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "talk/TelopData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Added to the error code to get the text id, so Minor (1) gives 644 and Gunner (7) gives 650. The
// texts must stay in the same order as the codes, without gaps.
constexpr int32_t MovingErrorTextBase = 643;

// The method is passed by name, and the name has to be a key in HandleMessage's table, or the tap
// will not reach the panel's method. Renaming a handler means changing both places.
AlertPanel::ButtonParam doorPlateButton(SystemText text, engine::GameObject* target, const char* method)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(text), target, std::string(method), true,
                                   AtlasImage::button_foot_green, false, true);
}

// An area without a name gives an empty string, so the dialogs can put the result into their texts
// without a check.
std::string doorPlateAreaName(AreaName area) { return AreaData::GetAreaName(area).value_or(""); }

} // namespace

bool DoorPlatePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first message, and shared by all panels of this class, so the entries
    // take the panel as a parameter and capture nothing. confirmYesButtonClick is not listed
    // because coinEffectStart calls it directly. A name the table does not know goes on to the
    // base class.
    static const engine::MessageTable<DoorPlatePanel> table{
        {"movingBackButtonClick", [](DoorPlatePanel& p, const std::any&) { p.movingBackButtonClick(); }},
        {"movingBuyButtonClick", [](DoorPlatePanel& p, const std::any&) { p.movingBuyButtonClick(); }},
        {"confirmNoButtonClick", [](DoorPlatePanel& p, const std::any&) { p.confirmNoButtonClick(); }},
        {"coinEffectStart", [](DoorPlatePanel& p, const std::any&) { p.coinEffectStart(); }},
        {"confirmAlertOKButtonClick", [](DoorPlatePanel& p, const std::any&) { p.confirmAlertOKButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// With no plate or no houses the panel exists but opens nothing and never takes the pause.
// Otherwise one house goes straight to HouseInfo(0), and two or more go to the house list.
void DoorPlatePanel::Initialize(ZoneDoorPlate* plate)
{
    initialize();
    if (!plate || !plate->TargetHouses() || plate->TargetHouses()->empty()) {
        return;
    }
    doorPlate = plate;
    plate->Reload();
    if (isHousingComplex()) {
        openHousingComplexListPanel();
    } else {
        HouseInfo(0);
    }
    pause.Hold(WorldData::PauseMode::Etc);
}

// Decides who ends the visit: with several houses the list stays open under the dialogs and the
// visit goes on, with one house there is nothing to return to. A plate that has gone away counts
// as no complex.
bool DoorPlatePanel::isHousingComplex() const
{
    ZoneDoorPlate* plate = doorPlate.Get();
    return plate && plate->TargetHouses() && plate->TargetHouses()->size() > 1;
}

void DoorPlatePanel::openHousingComplexListPanel()
{
    if (AbstractRoot* root = Root()) {
        root->AddHouseListPanel(this);
    }
}

void DoorPlatePanel::HouseInfo(int32_t index)
{
    ZoneDoorPlate* plate = doorPlate.Get();
    if (!plate) {
        return;
    }
    // Stored before the branch, because openMovingPanel takes no argument and reads the house from
    // currentIndex.
    currentIndex = index;
    // A house without a leader counts as empty, so it is offered for moving in instead of listing
    // residents.
    if (!plate->GetLeader(index)) {
        openMovingPanel();
        return;
    }
    if (AbstractRoot* root = Root()) {
        // The callback holds a Ref and not a bare this, so it does nothing if the panel is gone by
        // the time the resident list closes.
        const engine::Ref<DoorPlatePanel> self(this);
        root->AddHouseMemberListPanel(plate, index, [self] {
            if (DoorPlatePanel* p = self.Get()) {
                p->houseMemberListPanelClosed();
            }
        });
    }
}

void DoorPlatePanel::houseMemberListPanelClosed()
{
    if (!isHousingComplex()) {
        Close();
    }
}

// The pause is released and leaving is set before the walk starts. A Close that comes during or
// after it then sees leaving and does not send the player to the hall's exit as well.
void DoorPlatePanel::ChangeArea(AreaName areaName)
{
    pause.Release();
    leaving = true;
    if (HumanData* player = playerData()) {
        player->ChangeCurrentArea(areaName, true);
    }
}

bool DoorPlatePanel::LeaveEntranceHall()
{
    // Asks WorldData's saved current area, not the player's own. Code that places the player by
    // hand must set both, or the exit is looked up for the wrong place.
    const AreaName exit = AreaData::GetEntranceAreaExit(WorldData::LoadCurrentAreaName());
    if (exit == AreaName::unknown) {
        return false;
    }
    ChangeArea(exit);
    return true;
}

// The first reason that applies wins: a child is told Minor even for a locked house. A price of 0
// marks a house that is not for sale, so it is refused before the locks are looked at.
DoorPlatePanel::MovingErrorCode DoorPlatePanel::checkMovingError(const HumanData* player, AreaName house)
{
    if (!player || !player->IsAdult()) {
        return MovingErrorCode::Minor;
    }
    if (!player->TestHouseMovingPrivilege()) {
        return MovingErrorCode::NoPrivilege;
    }
    if (AreaData::HomePrice(house, player) == 0) {
        return MovingErrorCode::SpecialHouse;
    }
    // Despite its name the call returns a category and not a yes or no: the kind of house that is
    // still locked for this player. Any category not listed here means that the move is allowed.
    switch (AreaData::IsUnlockedHouse(player, house)) {
    case AreaData::HomeCategory::Castle:
        return MovingErrorCode::Castle;
    case AreaData::HomeCategory::Gunner:
        return MovingErrorCode::Gunner;
    case AreaData::HomeCategory::Farmer:
        return MovingErrorCode::Farmer;
    case AreaData::HomeCategory::Fountain:
        return MovingErrorCode::Fountain;
    default:
        return MovingErrorCode::OK;
    }
}

SystemText DoorPlatePanel::MovingErrorText(MovingErrorCode code)
{
    return static_cast<SystemText>(MovingErrorTextBase + static_cast<int32_t>(code));
}

std::string DoorPlatePanel::homeAreaText() const
{
    const HumanData* player = playerData();
    return player ? doorPlateAreaName(player->HomeArea()) : std::string();
}

std::string DoorPlatePanel::movingAreaText() const { return doorPlateAreaName(movingArea); }

std::string DoorPlatePanel::moneyText() const
{
    const HumanData* player = playerData();
    return EngineUtility::CommaNumber3(player ? player->Money() : 0);
}

// The balance as it would be after the move: 20,000 with a price of 12,000 shows as 8,000. It
// reads movingPrice, so openMovingPanel must have run before.
std::string DoorPlatePanel::movedMoneyText() const
{
    const HumanData* player = playerData();
    return EngineUtility::CommaNumber3((player ? player->Money() : 0) - movingPrice);
}

void DoorPlatePanel::openMovingPanel()
{
    ZoneDoorPlate* plate = doorPlate.Get();
    AbstractRoot* root = Root();
    const HumanData* player = playerData();
    if (!plate || !root) {
        return;
    }
    // Area and price are stored in the panel because the later steps (the confirmation, the
    // purchase and the final walk) work from them and not from the plate.
    movingArea = plate->GetTargetHouse(currentIndex);
    movingPrice = AreaData::HomePrice(movingArea, player);
    const MovingErrorCode code = checkMovingError(player, movingArea);
    // Money equal to the price is enough: 12,000 buys a house for 12,000, while 11,999 does not.
    const bool enough = player && player->Money() >= movingPrice;
    std::string message;
    if (code != MovingErrorCode::OK) {
        message = SystemTextExt::Text(MovingErrorText(code));
    } else {
        std::string money = moneyText();
        if (!enough) {
            // Colour markup for the label: a short balance of 11,999 becomes [ff0000]11,999[-] and
            // is drawn in red, with the closing tag ending the colour.
            money = "[ff0000]" + money + "[-]";
        }
        message = StringExt::FormatText(
            SystemTextExt::Text(SystemText::MovingConfirmFormat),
            {EngineUtility::CommaNumber3(movingPrice),
             SystemTextExt::Text(enough ? SystemText::MovingOKConfirm : SystemText::WarningMoneyShortage), money});
    }
    // Back is offered in each case. Moving is added only when there is neither an error nor a
    // shortage, and this is what keeps the purchase out of reach, since the later steps do not
    // repeat the check.
    std::vector<AlertPanel::ButtonParam> buttons{doorPlateButton(SystemText::Back, &GetGameObject(), "movingBackButtonClick")};
    if (code == MovingErrorCode::OK && enough) {
        buttons.push_back(doorPlateButton(SystemText::Moving, &GetGameObject(), "movingBuyButtonClick"));
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message), std::move(buttons), movingAreaText(), true);
}

void DoorPlatePanel::movingBackButtonClick()
{
    playSE("se_cancel");
    // In a complex the house list is still open and takes over again, so only a single house's
    // visit ends here.
    if (!isHousingComplex()) {
        Close();
    }
}

void DoorPlatePanel::movingBuyButtonClick()
{
    if (AbstractRoot* root = Root()) {
        // The order of the four values must match the places in the format text: present home, new
        // home, money now, money after paying.
        std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::MovingBuyConfirmFormat),
                                                    {homeAreaText(), movingAreaText(), moneyText(), movedMoneyText()});
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message),
                            {doorPlateButton(SystemText::Quit, &GetGameObject(), "confirmNoButtonClick"),
                             doorPlateButton(SystemText::Moving, &GetGameObject(), "coinEffectStart")},
                            std::nullopt, true);
    }
    playSE("se_ok");
}

void DoorPlatePanel::confirmNoButtonClick()
{
    playSE("se_cancel");
    // The moving dialog is built anew and not brought back, so price, money and buttons follow
    // what the player has at this moment.
    openMovingPanel();
}

void DoorPlatePanel::coinEffectStart()
{
    AbstractRoot* root = Root();
    // Saved before the effect is created, because the effect's callback restores the colour from
    // this field and then completes the purchase.
    savedMaskColor = GetMaskColliderColor();
    const engine::Ref<DoorPlatePanel> self(this);
    engine::GameObject* effect = root ? root->AddCoinEffectPanel(false, true, false, [self] {
        if (DoorPlatePanel* p = self.Get()) {
            p->SetMaskColliderColor(p->savedMaskColor);
            p->confirmYesButtonClick();
        }
    })
                                      : nullptr;
    if (!effect) {
        // Without the effect the purchase still goes on, or the visit would hang here.
        confirmYesButtonClick();
        return;
    }
    engine::Color clear = savedMaskColor;
    clear.a = 0;
    SetMaskColliderColor(clear);
}

void DoorPlatePanel::confirmYesButtonClick()
{
    HumanData* player = playerData();
    if (!player) {
        return;
    }
    // Must be read before ChangeNewHouse, which changes the home this price is asked for. A
    // present home with the price 0 makes the move count as independence.
    const bool independence = AreaData::HomePrice(player->HomeArea(), player) == 0;
    player->ChangeNewHouse(movingArea, independence, true);
    WorldData::SavePC(true, false);
    const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages();
    // Read after the move, so that the last message is the news the move itself produced. With no
    // telop or no message the alert opens with an empty text.
    std::string news = telop ? telop->GetLastMessage().value_or("") : std::string();
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(news),
                            doorPlateButton(SystemText::OK, &GetGameObject(), "confirmAlertOKButtonClick"), std::nullopt,
                            true);
    }
    playSE("se_ok");
}

void DoorPlatePanel::confirmAlertOKButtonClick()
{
    playSE("se_ok");
    // The visit is not closed here: ChangeArea ends the pause and marks the panel as leaving, and
    // the scene change does the rest.
    ChangeArea(movingArea);
}

void DoorPlatePanel::Close()
{
    if (isClosed) {
        return;
    }
    // Released whichever way the visit ends. After a ChangeArea the pause has already been given
    // up.
    pause.Release();
    // Nobody walks in an entrance hall (the walk takes no destination there, whatever exits its scene
    // holds): a visit there that ends without a move into another area (a single house's Back, its
    // residents closed) leads out, or the player would stay with nothing open.
    if (!leaving) {
        // The result is not needed: outside an entrance hall, or in one without an exit, the
        // player stays where he is and the panel still closes.
        LeaveEntranceHall();
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddDoorPlatePanel(ZoneDoorPlate* doorPlate)
{
    return AddPlainPanel<DoorPlatePanel>("DoorPlatePanel", doorPlate);
}

} // namespace kingdom
