// DungeonAutoMoveListViewModel: the rows of the category's dungeons, the blocking message and the list's scrolling.
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListViewModel.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/battle_events/dungeon/DungeonAutoMoveListCellView.h"
#include "ui/screens/title_hud/hud/AutoMovePanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds one dungeon tab: Initialize lets the base set itself up, adds a row for each recorded
// dungeon of Category, then shows or hides the blocking message. Category comes from ReadFields,
// so the fields must be read before Initialize. Message() reads the world's clock and player,
// while each row judges its own Go button separately. The message is worked out once per
// Initialize; Start and OnEnable touch just the scroll position.
void DungeonAutoMoveListViewModel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListViewModel::ReadFields(fields);
    std::string category;
    // Without the field, Category keeps its default, None.
    if (engine::Fields::Read(fields, "Category", category)) {
        Category = EnumUtility::Parse<MasterDungeon::Categories>(category);
    }
    engine::Fields::Read(fields, "MessageObject", messageObjectPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

engine::GameObject* DungeonAutoMoveListViewModel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Null when the base's panel is of another type; rows then get a null panel and their Go click
// does nothing.
AutoMovePanel* DungeonAutoMoveListViewModel::autoMovePanel() const { return dynamic_cast<AutoMovePanel*>(panel); }

void DungeonAutoMoveListViewModel::Initialize(IModel* model)
{
    AbstractListViewModel::Initialize(model);
    createMoveCells();
    showMessage();
}

void DungeonAutoMoveListViewModel::createMoveCells()
{
    for (const AreaName area : MasterDungeon::GetCategoryAreas(Category)) {
        const MasterDungeon* dungeon = Master::GetDungeonRecord(area);
        // An area without a master record gets no cell, so a row's index can differ from the
        // area's place in the category: if the second of three areas has no record, the third
        // becomes row 1.
        if (!dungeon) {
            continue;
        }
        engine::GameObject* cell = createCell();
        DungeonAutoMoveListCellView* view = cell ? cell->GetComponentInChildren<DungeonAutoMoveListCellView>(true) : nullptr;
        if (view) {
            view->Initialize(autoMovePanel(), *dungeon);
        }
    }
    resetPositionCoroutine();
}

std::optional<SystemText> DungeonAutoMoveListViewModel::Message()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Tested before the player, so the night message wins over the other reasons and needs no
    // player.
    if (info && info->Today() && info->Today()->IsMidNight()) {
        return SystemText::DungeonCancelNight;
    }
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return std::nullopt;
    }
    // A player free to move can still be held by an engagement; the schedule is asked with the
    // unknown area because the message belongs to the whole tab, not to one dungeon.
    if (!player->IsHomeRestraint() && !player->IsDeadViewPC()) {
        const GameSystem* gs = GameSystem::Instance();
        ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
        if (schedule && schedule->TestReserve(player, AreaName::unknown)) {
            return SystemText::DungeonCancelEnter;
        }
        return std::nullopt;
    }
    // Reached just for a restrained player or one in the dead view. The order matters: with both a
    // baby and a critical condition, BornNoMov is shown.
    if (player->IsHaveBaby()) {
        return SystemText::BornNoMov;
    }
    if (player->IsCriticalCondition()) {
        return SystemText::DailyCriticalNoMove;
    }
    return std::nullopt;
}

void DungeonAutoMoveListViewModel::showMessage()
{
    engine::GameObject* message = MessageObject();
    if (!message) {
        return;
    }
    const std::optional<SystemText> text = Message();
    // Without a reason the object is hidden and its label keeps the old text, unseen.
    message->SetActive(text.has_value());
    engine::GameObject* labelObject = child(messageLabelPath);
    if (engine::UILabel* label = labelObject ? labelObject->GetComponent<engine::UILabel>() : nullptr; label && text) {
        label->SetText(SystemTextExt::GetText(*text).value_or(""));
    }
}

void DungeonAutoMoveListViewModel::Start()
{
    AbstractListViewModel::Start();
    resetPositionCoroutine();
}

void DungeonAutoMoveListViewModel::OnEnable()
{
    AbstractListViewModel::OnEnable();
    resetScrollViewPosition();
}

void DungeonAutoMoveListViewModel::OnDestroy()
{
    // Coroutines stop before the cells go, so none is left to work on a destroyed list.
    StopAllCoroutines();
    destroyCellList();
    AbstractListViewModel::OnDestroy();
}

} // namespace kingdom
