// AchievementListPanel: opening, the rows of four by tab, the details area and closing; the root's opener.
#include "ui/screens/items_shops/missions/AchievementListPanel.h"

#include <algorithm>
#include <cstddef>

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/missions/AchievementInfoDrawer.h"
#include "ui/screens/items_shops/missions/AchievementListCell.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the player's medals in rows of four and shows a tapped one in a details area. Initialize
// finds the parts, sets up the filter, the grid's row callback and the close button, and then
// builds the first list. From then on a tab change runs createList, which rebuilds
// achievementInfoList and gives the grid the number of rows; the grid's callback fills each row
// object from that list by index. Taps come back from the cells through SelectCell. The world
// pause is held from Initialize until Close or OnDestroy.
void AchievementListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "DetailsDrawer", detailsDrawerPath);
}

bool AchievementListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all panels of this type, which is why each entry takes the panel as
    // an argument instead of capturing one.
    static const engine::MessageTable<AchievementListPanel> table{
        {"CloseDetailsPanelButtonClick", [](AchievementListPanel& p, const std::any&) { p.CloseDetailsPanelButtonClick(); }},
        {"DebugInfoButtonClick", [](AchievementListPanel& p, const std::any&) { p.DebugInfoButtonClick(); }},
    };
    // The panel's own names are tried first; the base class sees a message only when the table
    // didn't handle it.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* AchievementListPanel::child(const std::string& path) const
{
    // An empty path means the optional field was not given. It yields null here, so the getters
    // below need just one check on the object.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* AchievementListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}
ScrollObject* AchievementListPanel::scroll() const
{
    engine::GameObject* o = child(scrollObjectPath);
    return o ? o->GetComponent<ScrollObject>() : nullptr;
}
engine::UILabel* AchievementListPanel::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UIPopupList* AchievementListPanel::FilterPullDown() const
{
    engine::GameObject* o = child(filterPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}
AchievementInfoDrawer* AchievementListPanel::DetailsDrawer() const
{
    engine::GameObject* o = child(detailsDrawerPath);
    return o ? o->GetComponent<AchievementInfoDrawer>() : nullptr;
}
FooterButton* AchievementListPanel::CloseFooter() const
{
    engine::GameObject* o = child(closeButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}
bool AchievementListPanel::IsDetailsShown() const
{
    const AchievementInfoDrawer* details = DetailsDrawer();
    return details && details->GetGameObject().ActiveSelf();
}

void AchievementListPanel::Initialize()
{
    // Asked only for its side effect: outside a running arena event the arena medals are dropped.
    if (AchievementData* achievement = WorldData::Achievement().get()) {
        achievement->IsCompleted(AchievementData::Kind::QuestArena_win1);
    }
    addCommonParts(SystemTextExt::GetText(SystemText::Achievement), true, true);
    initialize();
    // Taken before the parts are checked, so the early exit below also leaves through closing with
    // the pause held.
    pause.Hold(WorldData::PauseMode::Etc);

    LightweightGrid* grid = Grid();
    ScrollObject* scrollObject = scroll();
    engine::UILabel* micro = MicroWindowLabel();
    engine::UIPopupList* pullDown = FilterPullDown();
    AchievementInfoDrawer* details = DetailsDrawer();
    FooterButton* closeButton = CloseFooter();
    // BindGrid stands last because it dereferences the scroll object and the grid; the
    // short-circuit reaches it only when all six parts were found. On this exit initFlag stays
    // false, so createList keeps doing nothing.
    if (!grid || !scrollObject || !micro || !pullDown || !details || !closeButton ||
        !ItemSelectList::BindGrid(*scrollObject, *grid, nullptr)) {
        CloseButtonClick();
        return;
    }
    details->GetGameObject().SetActive(false);
    micro->SetText(SystemTextExt::Text(SystemText::ListNoCell));
    micro->GetGameObject().SetActive(false);

    // The callbacks below may be held by other objects, so they capture a Ref and check it instead
    // of using a bare this.
    const engine::Ref<AchievementListPanel> self(this);
    static const std::vector<FilterType> tabs{FilterType::All,
                                              FilterType::Achievement_Status,
                                              FilterType::Achievement_Friends,
                                              FilterType::Achievement_Earn,
                                              FilterType::Achievement_Make,
                                              FilterType::Achievement_Battle,
                                              FilterType::Achievement_Dungeon,
                                              FilterType::Achievement_Activity};
    // Choosing a tab runs createList. Should the filter call back while it is still being set up,
    // initFlag is false and nothing is built yet.
    filter.Initialize(
        [self] {
            if (AchievementListPanel* p = self.Get()) {
                p->createList();
            }
        },
        nullptr, JoyPad::Popup::Create(pullDown, {}), tabs, FilterType::All);

    // Installed before createList calls the grid's Set, so the rows asked for from then on can be
    // filled.
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        AchievementListPanel* p = self.Get();
        AchievementListCell* cell = row ? row->GetComponent<AchievementListCell>() : nullptr;
        if (!p || !cell) {
            return;
        }
        // With three rows, index 2 is the last one inside; -1 or 3 gives the cell no kinds, which
        // hides it. The cell receives its own copy of the kinds, so clearing achievementInfoList
        // for another tab doesn't change a row already shown.
        const bool inside = index >= 0 && static_cast<size_t>(index) < p->achievementInfoList.size();
        cell->Initialize(p, inside ? p->achievementInfoList[static_cast<size_t>(index)].data
                                   : std::vector<AchievementData::Kind>{});
    };
    closeButton->SetButtonEvent(this, [self] {
        if (AchievementListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    // Set once the filter and the row callback are ready; createList returns at once until then.
    initFlag = true;
    createList();
}

void AchievementListPanel::createList()
{
    if (!initFlag) {
        return;
    }
    // Emptied before the record is looked up, so with no achievement record the list has no rows
    // rather than the former ones.
    achievementInfoList.clear();
    if (AchievementData* achievement = WorldData::Achievement().get()) {
        std::vector<AchievementData::Kind> kept;
        for (AchievementData::Kind kind : achievement->ActiveList()) {
            // The order of ActiveList is kept, so it decides both the row and the slot of a medal.
            if (filter.ValidityCheck(kind)) {
                kept.push_back(kind);
            }
        }
        // Rows of LineIconNum kinds, the last one shorter. A plain loop: the ranges-based chunking
        // does not build with clang against this standard library.
        const size_t perRow = static_cast<size_t>(AchievementListCell::LineIconNum);
        // Nine kept kinds start rows at 0, 4 and 8; the last row ends at min(9, 12) = 9 and holds
        // one kind. No kept kinds make no row.
        for (size_t first = 0; first < kept.size(); first += perRow) {
            const auto from = kept.begin() + static_cast<std::ptrdiff_t>(first);
            const auto to = kept.begin() + static_cast<std::ptrdiff_t>(std::min(kept.size(), first + perRow));
            achievementInfoList.push_back({std::vector<AchievementData::Kind>(from, to)});
        }
    }
    if (LightweightGrid* grid = Grid()) {
        // The grid counts rows, not medals: nine medals are passed as 3. It is also called with 0
        // rows, so a tab without medals replaces the former list.
        grid->Set(static_cast<int>(achievementInfoList.size()), 0);
    }
}

void AchievementListPanel::SelectCell(AchievementData::Kind kind)
{
    // Cells pass None for a tap on an empty slot; the details area then stays as it was, open or
    // closed.
    if (kind == AchievementData::Kind::None) {
        return;
    }
    if (AchievementInfoDrawer* details = DetailsDrawer()) {
        // Filled before it is switched on, so the area doesn't appear with the labels of the medal
        // shown before.
        details->Initialize(kind);
        details->GetGameObject().SetActive(true);
    }
}

void AchievementListPanel::CloseDetailsPanelButtonClick()
{
    if (AchievementInfoDrawer* details = DetailsDrawer()) {
        // Hides the area without touching the drawer, which keeps its kind and any medal load
        // until the next SelectCell.
        details->GetGameObject().SetActive(false);
    }
}

void AchievementListPanel::DebugInfoButtonClick()
{
    // The achievement debugging aid exists only in debug builds of the game; this build has none.
}

void AchievementListPanel::Close()
{
    // A repeated call ends here, so the pause release and the base class's closing steps run once
    // through this path.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void AchievementListPanel::OnDestroy()
{
    if (LightweightGrid* grid = Grid()) {
        // The grid must not go on calling into a panel that is being destroyed.
        grid->onInitializeItem = nullptr;
    }
    // Covers a panel destroyed without Close; after a normal Close this is a second Release.
    pause.Release();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddAchievementListPanel()
{
    return AddPlainPanel<AchievementListPanel>("AchievementListPanel");
}

} // namespace kingdom
