// DungeonAutoMoveListCellView: filling a dungeon row and the Go button that picks the dungeon on the auto-move screen.
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListCellView.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterDungeon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/title_hud/hud/AutoMovePanel.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills one row from a dungeon record and passes a press of its Go button on to the owning panel
// as an area number. ReadFields stores only child paths, which the getters look up on each call,
// so the paths must be read before Initialize runs. Initialize also keeps the panel and area that
// GoButtonClick needs, and decides once whether the button shows; a later change of hour or player
// state does not update it.
void DungeonAutoMoveListCellView::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "DifficultyLabel", difficultyLabelPath);
    engine::Fields::Read(fields, "LicenseLabel", licenseLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "GoButton", goButtonPath);
}

bool DungeonAutoMoveListCellView::HandleMessage(std::string_view name, const std::any& argument)
{
    // Static, so one table serves all rows; the handler therefore takes the row as a parameter
    // instead of capturing this.
    static const engine::MessageTable<DungeonAutoMoveListCellView> table{
        {"GoButtonClick", [](DungeonAutoMoveListCellView& c, const std::any&) { c.GoButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractWidget::HandleMessage(name, argument);
}

engine::UILabel* DungeonAutoMoveListCellView::label(const std::string& path) const
{
    // An unset path gives null like a child without a UILabel, and Initialize then skips that
    // text.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* DungeonAutoMoveListCellView::GoButton() const
{
    return goButtonPath.empty() ? nullptr : GetGameObject().FindChild(goButtonPath);
}

bool DungeonAutoMoveListCellView::IsGoEnabled(AreaName area)
{
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const bool midnight = info && info->Today() && info->Today()->IsMidNight();
    // The null test on player must stay first, since the later operands dereference it. A missing
    // save or date counts as not midnight, but a missing player refuses.
    return player && !midnight && !player->IsHomeRestraint() && !player->IsDeadViewPC() &&
           AreaData::TestDungeonLicense(player, area, true, false);
}

void DungeonAutoMoveListCellView::Initialize(AutoMovePanel* panel, const MasterDungeon& dungeon)
{
    parentPanel = panel;
    area = dungeon.Area();
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(dungeon.Name());
    }
    if (engine::UILabel* difficulty = DifficultyLabel()) {
        // Without a system text the format is "{0}", so the row shows the bare difficulty text.
        const std::string format = SystemTextExt::GetText(SystemText::DifficultyFormat).value_or("{0}");
        difficulty->SetText(StringExt::FormatText(format, {dungeon.DifficultyText()}));
    }
    if (engine::UILabel* license = LicenseLabel()) {
        license->SetText(dungeon.LicenseText().value_or(""));
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        description->SetText(GetKinsokuText(description, dungeon.Description()).value_or(""));
    }
    if (engine::GameObject* go = GoButton()) {
        // A refused dungeon keeps its row and texts; just the button is hidden.
        go->SetActive(IsGoEnabled(area));
    }
}

void DungeonAutoMoveListCellView::GoButtonClick()
{
    // With no panel to reach, the click does nothing.
    if (AutoMovePanel* panel = parentPanel.Get()) {
        panel->SetAreaNumber(static_cast<int32_t>(area));
    }
}

} // namespace kingdom
