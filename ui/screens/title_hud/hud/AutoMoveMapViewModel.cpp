// AutoMoveMapViewModel: one button per area with a map type, the special buttons for home, farm, tavern and library, and the message.
#include "ui/screens/title_hud/hud/AutoMoveMapViewModel.h"

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/title_hud/hud/AutoMoveCellView.h"
#include "ui/screens/title_hud/hud/AutoMovePanel.h"
#include "ui/screens/title_hud/hud/NoMoveNotice.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills the auto-move map with its area buttons. The field paths name four ready-made special
// cells and the message parts; Initialize then creates a cell for each Normal area, reuses the
// special cells for home, farm, tavern and library, and shows the cannot-move notice. Both kinds
// of cell go through initializeCell, which hands them the panel that receives their presses. Areas
// without a map type get no button.
void AutoMoveMapViewModel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListViewModel::ReadFields(fields);
    engine::Fields::Read(fields, "MyHomeCell", myHomeCellPath);
    engine::Fields::Read(fields, "MyFarmCell", myFarmCellPath);
    engine::Fields::Read(fields, "TavernCell", tavernCellPath);
    engine::Fields::Read(fields, "LibraryCell", libraryCellPath);
    engine::Fields::Read(fields, "MessageObject", messageObjectPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

// Null for an unset path, which the callers treat as a part that is not there.
engine::GameObject* AutoMoveMapViewModel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Null when the held panel is of another type; the cells then have nobody to report a press to.
AutoMovePanel* AutoMoveMapViewModel::autoMovePanel() const { return dynamic_cast<AutoMovePanel*>(panel); }

void AutoMoveMapViewModel::Initialize(IModel* model)
{
    AbstractListViewModel::Initialize(model);
    createMoveButtons();
    if (engine::GameObject* message = child(messageObjectPath)) {
        ShowNoMoveNotice(*message, child(messageLabelPath));
    }
}

void AutoMoveMapViewModel::createMoveButtons()
{
    // The order matters: the switch below picks the cells by index, 0 home, 1 farm, 2 tavern, 3
    // library.
    engine::GameObject* special[] = {child(myHomeCellPath), child(myFarmCellPath), child(tavernCellPath), child(libraryCellPath)};
    // Hiding them first serves two ends: a cell that no area claims stays hidden, and setUpSpecial
    // reads hidden as still free.
    for (engine::GameObject* cell : special) {
        if (cell) {
            cell->SetActive(false);
        }
    }
    const HumanData* player = WorldData::PlayerData();
    const AreaName home = player ? player->HomeArea() : AreaName::unknown;
    const AreaName farm = player ? player->FarmArea() : AreaName::unknown;
    // Takes a cell only while it is hidden. Once its view has shown it, a second area of the same
    // map type leaves it unchanged, so the first in enum order keeps it.
    const auto setUpSpecial = [this](engine::GameObject* cell, AreaName area, AreaData::MapType type) {
        if (cell && !cell->ActiveSelf()) {
            initializeCell(cell, area, type, AreaData::GetAutoMovePositionX(area), AreaData::GetAutoMovePositionY(area));
        }
    };
    for (const EnumItem& item : EnumUtility::Items<AreaName>()) {
        const AreaName area = static_cast<AreaName>(static_cast<int32_t>(item.value));
        const AreaData::MapType type = AreaData::GetMapType(area);
        switch (type) {
        case AreaData::MapType::None:
            break;
        case AreaData::MapType::Normal:
            createCell(area, type, AreaData::GetAutoMovePositionX(area), AreaData::GetAutoMovePositionY(area));
            break;
        case AreaData::MapType::MyHome:
            // Several areas may carry this map type, but just the player's own home gets the
            // button. The test against unknown keeps a player without a home from matching an
            // unknown area.
            if (home != AreaName::unknown && area == home) {
                setUpSpecial(special[0], area, type);
            }
            break;
        case AreaData::MapType::MyFarm:
            if (farm != AreaName::unknown && area == farm) {
                setUpSpecial(special[1], area, type);
            }
            break;
        case AreaData::MapType::Tavern:
            setUpSpecial(special[2], area, type);
            break;
        case AreaData::MapType::Library:
            setUpSpecial(special[3], area, type);
            break;
        }
    }
}

// The base makes the object; when it gives none, null is returned and nothing is set up.
engine::GameObject* AutoMoveMapViewModel::createCell(AreaName area, AreaData::MapType type, float x, float y)
{
    engine::GameObject* go = AbstractListViewModel::createCell();
    if (go) {
        initializeCell(go, area, type, x, y);
    }
    return go;
}

void AutoMoveMapViewModel::initializeCell(engine::GameObject* go, AreaName area, AreaData::MapType type, float x, float y)
{
    if (!go) {
        return;
    }
    // Sets 24 for Japanese and 20 otherwise. This also covers the special cells, whose label the
    // view leaves alone because their type is not Normal.
    if (engine::UILabel* label = go->GetComponentInChildren<engine::UILabel>(true)) {
        label->SetFontSize(LanguageSettings::IsJapanese() ? japaneseFontSize : otherFontSize);
    }
    // A view on the object itself takes precedence over one further down.
    AutoMoveCellView* view = go->GetComponent<AutoMoveCellView>();
    if (!view) {
        view = go->GetComponentInChildren<AutoMoveCellView>(true);
    }
    if (view) {
        view->Initialize(autoMovePanel(), area, type, x, y);
    }
}

// The cells go before the base tears down its own part.
void AutoMoveMapViewModel::OnDestroy()
{
    destroyCellList();
    AbstractListViewModel::OnDestroy();
}

} // namespace kingdom
