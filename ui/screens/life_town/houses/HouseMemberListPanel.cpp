// HouseMemberListPanel: the residents of a house and each one's arrived-home mark.
#include "ui/screens/life_town/houses/HouseMemberListPanel.h"

#include "field/zones/ZoneDoorPlate.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "world/areas/AreaData.h"

namespace kingdom {

// The residents must be fetched before createCellList, which makes one cell per entry of humans.
// The index is a house's position on the door plate, not a resident's. Without a plate the house
// is unknown and no residents are loaded, but the panel is still set up.
void HouseMemberListPanel::Initialize(ZoneDoorPlate* doorPlate, int32_t index, CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    const AreaName house = doorPlate ? doorPlate->GetTargetHouse(index) : AreaName::unknown;
    addCommonParts(AreaData::GetAreaName(house), true, true);
    if (doorPlate) {
        humans = doorPlate->GetHouseMember(index);
    }
    initialize();
    createCellList();
    refleshScrollView();
}

// Rows follow the order of humans. The index passed to a cell is the resident's position in this
// list, unlike the house index given to the panel's Initialize.
void HouseMemberListPanel::createCellList()
{
    for (size_t i = 0; i < humans.size(); ++i) {
        engine::GameObject* go = createCell();
        if (HouseMemberListCell* cell = go ? go->GetComponent<HouseMemberListCell>() : nullptr) {
            cell->Initialize(this, humans[i].get(), static_cast<int32_t>(i));
        }
    }
}

void HouseMemberListPanel::Update()
{
    AbstractListPanel::Update();
    // Limits the window sound to the first update of the panel.
    if (!openSoundPlayed) {
        openSoundPlayed = true;
        playSE("se_winopen");
    }
}

HouseMemberListCell* HouseMemberListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<HouseMemberListCell>() : nullptr;
}

void HouseMemberListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "ArrivedHomeMark", arrivedHomeMarkPath);
}

AnimalInfoDrawer* HouseMemberListCell::InfoDrawer() const { return GetGameObject().GetComponent<AnimalInfoDrawer>(); }

engine::GameObject* HouseMemberListCell::ArrivedHomeMark() const
{
    // The mark is optional: an empty path gives null, and Initialize then leaves the mark out.
    return arrivedHomeMarkPath.empty() ? nullptr : GetGameObject().FindChild(arrivedHomeMarkPath);
}

void HouseMemberListCell::Initialize(HouseMemberListPanel* parent, HumanData* humanData, int32_t cellIndex)
{
    parentPanel = parent;
    index = cellIndex;
    // The resident's details are filled in by the drawer on the same object; this cell adds only
    // the mark.
    if (AnimalInfoDrawer* drawer = InfoDrawer()) {
        drawer->Initialize(humanData);
    }
    if (engine::GameObject* mark = ArrivedHomeMark()) {
        // The mark is set both on and off, so the state it had in the template that cells are
        // cloned from does not matter. A null resident stops the test before any call on it, and a
        // living resident who has not arrived home gets no mark.
        mark->SetActive(humanData && humanData->IsLiving() && humanData->IsArrivedHome());
    }
}

engine::GameObject* AbstractRoot::AddHouseMemberListPanel(ZoneDoorPlate* doorPlate, int32_t index,
                                                          AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<HouseMemberListPanel>("HouseMemberListPanel", doorPlate, index, std::move(closeDelegate));
}

} // namespace kingdom
