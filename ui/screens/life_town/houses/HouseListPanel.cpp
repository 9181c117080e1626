// HouseListPanel: the complex's houses, the house cells with their buttons, and leaving the complex.
#include "ui/screens/life_town/houses/HouseListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "field/zones/ZoneDoorPlate.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/houses/DoorPlatePanel.h"
#include "world/areas/AreaData.h"
#include "world/areas/LinkAreaData.h"

namespace kingdom {

namespace {

// Area types King (5) to Priest (11): an empty house of these offers neither information nor moving.
bool houseListNoInfoType(AreaName house)
{
    const auto type = static_cast<int32_t>(AreaData::GetAreaType(house));
    // Both ends are included and the comparison is on raw enum numbers, so renumbering or
    // inserting area types shifts which houses match: 5 and 11 do, 4 and 12 do not.
    return type >= 5 && type <= 11;
}

} // namespace

// The steps depend on each other: humans must be filled before createCellList, which makes one
// cell per entry. The row number is the only link between a leader and a house, since the cells
// hand the same index to GetTargetHouse, so the order of Leaders has to match the plate's order of
// houses.
void HouseListPanel::Initialize(DoorPlatePanel* parent)
{
    parentPanel = parent;
    alreadyClosed = false;
    initialize();
    ZoneDoorPlate* plate = parent ? parent->DoorPlate() : nullptr;
    std::optional<std::string> title;
    if (plate) {
        // The heading is the name of the first area linked to the plate's first house, so the
        // order of the link list decides it. With no plate or no link the title stays empty.
        const std::vector<AreaName>* adjoin = LinkAreaData::GetAdjoin(plate->GetTargetHouse(0));
        if (adjoin && !adjoin->empty()) {
            title = AreaData::GetAreaName(adjoin->front());
        }
        humans = plate->Leaders();
    }
    addCommonParts(title, true, true);
    createCellList();
    refleshScrollView();
}

void HouseListPanel::addMaskCollider() { AbstractPanel::addMaskCollider(engine::Color{0, 0, 0, 1}, nullptr); }

// A null leader still gets a cell, because skipping it would shift the rows after it. With leaders
// {A, null, B}, row 1 shows a vacant house and B stays at index 2, matching the third house of the
// plate.
void HouseListPanel::createCellList()
{
    for (size_t i = 0; i < humans.size(); ++i) {
        engine::GameObject* go = createCell();
        if (HouseListCell* cell = go ? go->GetComponent<HouseListCell>() : nullptr) {
            cell->Initialize(this, humans[i].get(), static_cast<int32_t>(i));
        }
    }
}

void HouseListPanel::Update()
{
    AbstractListPanel::Update();
    // Update runs repeatedly, so the flag limits the window sound to the first run.
    if (!openSoundPlayed) {
        openSoundPlayed = true;
        playSE("se_winopen");
    }
}

// Gives null when there is no object for the row or the object carries no HouseListCell, so
// callers have to check the result.
HouseListCell* HouseListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<HouseListCell>() : nullptr;
}

// Choosing a row has no effect of its own here; the row's go and info buttons do the work through
// the door plate panel.
void HouseListPanel::SelectCell(HouseListCell* /*cell*/) {}

void HouseListPanel::OpenHouseInfo(int32_t index)
{
    if (DoorPlatePanel* parent = parentPanel.Get()) {
        parent->HouseInfo(index);
    }
}

void HouseListPanel::CloseButtonClick()
{
    // A tap is dropped while buttons are disabled; Close has its own guard and can also be called
    // without this check.
    if (!isEnableButtons()) {
        return;
    }
    AbstractListPanel::CloseButtonClick();
}

void HouseListPanel::Close()
{
    // Two flags are needed: when the player leaves by a scene change, the base Close is not
    // reached from here, so isClosed alone would not stop a second request to leave.
    if (alreadyClosed || isClosed) {
        return;
    }
    // Set before LeaveEntranceHall, so a Close arriving while the departure is under way returns
    // at the guard above.
    alreadyClosed = true;
    DoorPlatePanel* parent = parentPanel.Get();
    if (parent && parent->LeaveEntranceHall()) {
        // The scene change removes the panels.
        return;
    }
    // Without a way out the list and the visit end here, so the player is not left stuck.
    AbstractListPanel::Close();
    if (parent) {
        parent->Close();
    }
}

// ---- The house cell ----

void HouseListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    // Only paths are stored here. The objects are looked up at each use, so a field left out
    // simply leads to a null widget later.
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", namePath);
    engine::Fields::Read(fields, "AreaNameLabel", areaNamePath);
    engine::Fields::Read(fields, "InfoButton", infoButtonPath);
}

bool HouseListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static and shared by all cells, which is why each handler receives its cell as
    // a parameter. Names not found here go on to the base class.
    static const engine::MessageTable<HouseListCell> table{
        {"GoButtonClick", [](HouseListCell& c, const std::any&) { c.GoButtonClick(); }},
        {"InfoButtonClick", [](HouseListCell& c, const std::any&) { c.InfoButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

// An empty path means the optional field was not given; it yields null without a search, and the
// label and button getters pass that null on.
engine::GameObject* HouseListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* HouseListCell::NameLabel() const
{
    engine::GameObject* o = child(namePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* HouseListCell::AreaNameLabel() const
{
    engine::GameObject* o = child(areaNamePath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* HouseListCell::InfoButton() const { return child(infoButtonPath); }

engine::UILabel* HouseListCell::InfoButtonLabel() const
{
    engine::GameObject* button = InfoButton();
    engine::GameObject* label = button ? button->FindChild("Label") : nullptr;
    return label ? label->GetComponent<engine::UILabel>() : nullptr;
}

// The cell learns its house by asking the door plate for its index, going through the list panel
// and that panel's parent. If a link in this chain is missing, the house is unknown and its name
// label is blank. A null humanData means that nobody leads the house, which selects the vacant
// text and the button's other role.
void HouseListCell::Initialize(HouseListPanel* parent, HumanData* humanData, int32_t cellIndex)
{
    parentPanel = parent;
    index = cellIndex;
    DoorPlatePanel* doorPlatePanel = parent ? parent->ParentPanel() : nullptr;
    ZoneDoorPlate* plate = doorPlatePanel ? doorPlatePanel->DoorPlate() : nullptr;
    const AreaName house = plate ? plate->GetTargetHouse(index) : AreaName::unknown;
    if (engine::UILabel* label = NameLabel()) {
        label->SetText(humanData ? humanData->AutoNameLong().value_or("") : SystemTextExt::Text(SystemText::VacantHouse));
    }
    if (engine::UILabel* label = AreaNameLabel()) {
        label->SetText(house == AreaName::unknown ? std::string() : AreaData::GetAreaName(house).value_or(""));
    }
    // One button serves two purposes, and occupancy is tested before the area type. An occupied
    // house of type 7 keeps its information button, a vacant one of type 7 has the button hidden,
    // and a vacant one of type 4 or 12 offers moving.
    if (humanData) {
        if (engine::UILabel* label = InfoButtonLabel()) {
            label->SetText(SystemTextExt::Text(SystemText::HouseInfo));
        }
    } else if (houseListNoInfoType(house)) {
        if (engine::GameObject* button = InfoButton()) {
            button->SetActive(false);
        }
    } else if (engine::UILabel* label = InfoButtonLabel()) {
        label->SetText(SystemTextExt::Text(SystemText::Moving));
    }
}

void HouseListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (HouseListPanel* parent = parentPanel.Get()) {
        parent->SelectCell(this);
    }
}

void HouseListCell::GoButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    // Calls the base click directly rather than this class's OnClick, so the panel's SelectCell is
    // not involved when the go button is tapped.
    AbstractListCell::OnClick();
    HouseListPanel* parent = parentPanel.Get();
    DoorPlatePanel* doorPlatePanel = parent ? parent->ParentPanel() : nullptr;
    ZoneDoorPlate* plate = doorPlatePanel ? doorPlatePanel->DoorPlate() : nullptr;
    if (plate) {
        // The target is resolved from the index at the moment of the tap, as the cell does not
        // store its area.
        doorPlatePanel->ChangeArea(plate->GetTargetHouse(index));
    }
}

void HouseListCell::InfoButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    if (HouseListPanel* parent = parentPanel.Get()) {
        // Occupied and vacant rows take the same route with only the index, so what opens for each
        // is decided in the door plate panel, not here.
        parent->OpenHouseInfo(index);
    }
}

engine::GameObject* AbstractRoot::AddHouseListPanel(DoorPlatePanel* parentPanel)
{
    return AddPlainPanel<HouseListPanel>("HouseListPanel", parentPanel);
}

} // namespace kingdom
