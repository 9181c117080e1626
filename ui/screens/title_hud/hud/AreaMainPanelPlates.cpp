// AreaMainPanel: the name plates over the creatures, the player's action key and the zone markers.
#include <nlohmann/json.hpp>

#include "core/util/WidgetUtility.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/zones/ZoneGarden.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "ui/screens/title_hud/hud/ZoneCell.h"

namespace kingdom {

// Manages the name plates over creatures, the action key's press and the zone markers. Plates and
// markers are both copied from a template by cloneUnder but tracked differently: plates are held
// in namePlates, markers are gathered from their parent's children on each call. AddNamePlateCell
// names the copy after the creature's view object, and FindNamePlate relies on that name.
// updateNamePlates refreshes the plates and drops those whose creature has no actor. The paths
// read here come first, since parents and templates are looked up by them.
void AreaMainPanel::readPlateFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "PlayerNamePlate", playerNamePlatePath);
    engine::Fields::Read(fields, "NamePlateCellsParent", namePlateCellsParentPath);
    engine::Fields::Read(fields, "NamePlateCellTemplate", namePlateCellTemplatePath);
    engine::Fields::Read(fields, "ZoneCellsParent", zoneCellsParentPath);
    engine::Fields::Read(fields, "ZoneCellTemplate", zoneCellTemplatePath);
}

namespace {

// A copy of the template under the parent, at scale 1 and active.
engine::GameObject* cloneUnder(engine::GameObject* parent, engine::GameObject* templ)
{
    if (!parent || !templ) {
        return nullptr;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(*templ, parent);
    if (copy) {
        // Scale and active state are set afresh, so a template kept inactive or scaled still gives
        // a visible copy of normal size.
        copy->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
        copy->SetActive(true);
    }
    return copy;
}

} // namespace

// ---- Name plates ----

PlayerNamePlateCell* AreaMainPanel::PlayerNamePlate() const
{
    engine::GameObject* o = child(playerNamePlatePath);
    return o ? o->GetComponent<PlayerNamePlateCell>() : nullptr;
}

NamePlateCell* AreaMainPanel::AddNamePlateCell(AnimalData* data)
{
    engine::GameObject* copy = cloneUnder(child(namePlateCellsParentPath), child(namePlateCellTemplatePath));
    if (!copy) {
        return nullptr;
    }
    NamePlateCell* cell = copy->GetComponent<NamePlateCell>();
    if (cell) {
        cell->Initialize(data);
        // Listed only when the copy carries a cell; the list is what the find, speak and update
        // methods walk.
        namePlates.emplace_back(cell);
    }
    if (data) {
        copy->SetName(data->ViewObjectName());
    }
    return cell;
}

void AreaMainPanel::RemoveNamePlateCell(NamePlateCell* cell)
{
    // A null cell matches nothing, not even a list entry whose own plate is gone, so the
    // dereference further down is reached with a listed plate only. A cell that isn't in the list
    // is left alone.
    const auto found = std::find_if(namePlates.begin(), namePlates.end(),
                                    [cell](const engine::Ref<NamePlateCell>& c) { return cell && c.Get() == cell; });
    if (found == namePlates.end()) {
        return;
    }
    namePlates.erase(found);
    engine::Destroy(&cell->GetGameObject());
}

NamePlateCell* AreaMainPanel::FindNamePlate(const AnimalData* data) const
{
    if (!data) {
        return nullptr;
    }
    // Compares object names rather than data pointers, so a different AnimalData with the same
    // view-object name finds the plate too.
    const std::string name = data->ViewObjectName();
    for (const engine::Ref<NamePlateCell>& c : namePlates) {
        if (NamePlateCell* cell = c.Get(); cell && cell->GetGameObject().Name() == name) {
            return cell;
        }
    }
    return nullptr;
}

void AreaMainPanel::AddSpeakMessage(uint32_t who, int32_t talkId)
{
    for (const engine::Ref<NamePlateCell>& c : namePlates) {
        NamePlateCell* cell = c.Get();
        // The id is read from the data the plate shows now; plates that are gone or show no data
        // are passed over.
        const AnimalData* shown = cell ? cell->Data() : nullptr;
        if (shown && shown->AnimalId() == who) {
            cell->AddSpeakMessage(talkId);
            return;
        }
    }
}

void AreaMainPanel::SetNamePlatesActive(bool isActive) { setActive(child(namePlateCellsParentPath), isActive); }

std::vector<NamePlateCell*> AreaMainPanel::NamePlates() const
{
    // Returns a fresh list without the plates that are gone, so callers may add or remove plates
    // while walking it.
    std::vector<NamePlateCell*> list;
    for (const engine::Ref<NamePlateCell>& c : namePlates) {
        if (NamePlateCell* cell = c.Get()) {
            list.push_back(cell);
        }
    }
    return list;
}

void AreaMainPanel::updateNamePlates()
{
    // A plate whose creature's actor is gone is removed; the list may shrink meanwhile.
    for (NamePlateCell* cell : NamePlates()) {
        const AnimalData* shown = cell->Data();
        // A plate without data goes the same way. NamePlates() gave a copy, so erasing from
        // namePlates here doesn't disturb the loop.
        if (!shown || !shown->ViewObject()) {
            RemoveNamePlateCell(cell);
        } else {
            cell->updateNamePlate(false);
        }
    }
    if (PlayerNamePlateCell* plate = PlayerNamePlate()) {
        plate->UpdatePlayerPlate();
    }
}

bool AreaMainPanel::isEnableActionButton() const
{
    const PlayerNamePlateCell* plate = PlayerNamePlate();
    const engine::UIGrid* grid = plate ? plate->EventMenuGrid() : nullptr;
    return grid && grid->GetGameObject().ChildCount() > 0;
}

void AreaMainPanel::ActionButtonClick()
{
    if (!isEnableActionButton()) {
        return;
    }
    PlayerNamePlateCell* plate = PlayerNamePlate();
    // The gate counted the children of the grid's object, while this asks the grid for its own
    // list. It is checked again because back() on an empty list is undefined.
    const std::vector<engine::GameObject*> list = plate->EventMenuGrid()->GetChildList();
    if (list.empty()) {
        return;
    }
    const std::optional<std::string> method =
        WidgetUtility::ButtonGetMethodName(list.back()->GetComponent<engine::UIButton>());
    if (method && !method->empty()) {
        // The button isn't clicked itself: the method name it is wired to goes to the plate's
        // object as a message. A button without a method name does nothing.
        plate->GetGameObject().SendMessage(*method);
    }
}

// ---- Zone markers ----

ZoneCell* AreaMainPanel::AddZoneCell(Zone* zone, AtlasImage icon, const std::optional<std::string>& name)
{
    engine::GameObject* copy = cloneUnder(child(zoneCellsParentPath), child(zoneCellTemplatePath));
    if (!copy) {
        return nullptr;
    }
    ZoneCell* cell = copy->GetComponent<ZoneCell>();
    if (cell) {
        cell->Initialize(zone, icon, name);
    }
    if (zone) {
        // The marker takes the name of its zone's object; without a zone it keeps the name the
        // clone came with.
        copy->SetName(zone->GetGameObject().Name());
    }
    return cell;
}

std::vector<ZoneCell*> AreaMainPanel::zoneCells() const
{
    std::vector<ZoneCell*> cells;
    if (engine::GameObject* parent = child(zoneCellsParentPath)) {
        // Read from the hierarchy each time, so there is no marker list to keep in step. Children
        // without a ZoneCell are passed over.
        for (engine::GameObject* c : parent->Children()) {
            if (ZoneCell* cell = c->GetComponent<ZoneCell>()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void AreaMainPanel::ZoneInfoButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    for (ZoneCell* cell : zoneCells()) {
        // A marker held by ShowZoneInfo or ShowZoneFarmInfo stays as it is; Normal would replace
        // its lasting mode.
        if (cell->ShowMode() != ZoneCell::ShowModes::Infinity) {
            cell->Show(ZoneCell::ShowModes::Normal);
        }
    }
    playSE("se_help");
}

void AreaMainPanel::ShowZoneInfo(WorldData::Tag tag)
{
    for (ZoneCell* cell : zoneCells()) {
        if (cell->Tag() == tag) {
            cell->Show(ZoneCell::ShowModes::Infinity);
        }
    }
}

void AreaMainPanel::ZoneInfoHide(WorldData::Tag tag)
{
    for (ZoneCell* cell : zoneCells()) {
        // Hides whatever the mode, so a marker that the help button brought up goes as well.
        if (cell->Tag() == tag) {
            cell->Hide();
        }
    }
}

namespace {

bool isFarmBlock(const ZoneCell& cell, int32_t blockNo)
{
    // The cast gives null for a marker without a zone or with a zone of another class, and the
    // test below then fails before BlockNo is read.
    const auto* farm = dynamic_cast<const ZoneFarm*>(cell.Zone());
    return cell.Tag() == WorldData::Tag::Farm && farm && farm->BlockNo() == blockNo;
}

} // namespace

void AreaMainPanel::ShowZoneFarmInfo(int32_t blockNo)
{
    for (ZoneCell* cell : zoneCells()) {
        // Farm markers share one tag, so ShowZoneInfo would hold all of them; the block number
        // narrows it to the field that is meant.
        if (isFarmBlock(*cell, blockNo)) {
            cell->Show(ZoneCell::ShowModes::Infinity);
        }
    }
}

void AreaMainPanel::ZoneFarmInfoHide(int32_t blockNo)
{
    for (ZoneCell* cell : zoneCells()) {
        if (isFarmBlock(*cell, blockNo)) {
            cell->Hide();
        }
    }
}

} // namespace kingdom
