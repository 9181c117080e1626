// MissionListCell: the row's drawer and stickers, the tap that marks the mission read, and the Go button.
#include "ui/screens/items_shops/missions/MissionListCell.h"

#include "master/MasterQuest.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/screens/items_shops/common/MissionUtility.h"
#include "ui/screens/items_shops/missions/MissionListPanel.h"
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills one row of the mission list from a QuestData::Current and turns taps on it into actions.
// The QuestInfoDrawer on the same object holds the mission, so Initialize has to run before Quest,
// OnClick or GoButtonClick have anything to work on. The read state comes from the player's own
// mission list instead, and a tap writes it there before the details open. Go either starts the
// automatic move to the mission's area or first asks for an item, and the parent panel closes once
// the move is arranged.
void MissionListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "NewMark", newMarkPath);
    engine::Fields::Read(fields, "ReportMark", reportMarkPath);
    engine::Fields::Read(fields, "GroupMark", groupMarkPath);
    engine::Fields::Read(fields, "GroupLabel", groupLabelPath);
    engine::Fields::Read(fields, "TutorialColor", TutorialColor);
    engine::Fields::Read(fields, "MissionColor", MissionColor);
    engine::Fields::Read(fields, "EventColor", EventColor);
}

bool MissionListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MissionListCell> table{
        {"GoButtonClick", [](MissionListCell& c, const std::any&) { c.GoButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

engine::GameObject* MissionListCell::child(const std::string& path) const
{
    // An unset path gives null, so a layout may leave a sticker out; the callers test for null.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

QuestInfoDrawer* MissionListCell::Drawer() const { return GetGameObject().GetComponent<QuestInfoDrawer>(); }

QuestData::Current* MissionListCell::Quest() const
{
    const QuestInfoDrawer* drawer = Drawer();
    return drawer ? drawer->Quest() : nullptr;
}

engine::UISprite* MissionListCell::GroupMark() const
{
    engine::GameObject* o = child(groupMarkPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UILabel* MissionListCell::GroupLabel() const
{
    engine::GameObject* o = child(groupLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Runs again on the same cell whenever the panel rebuilds its rows, so each sticker is set both
// ways, on or off, and nothing of the previous mission stays. The drawer goes first because
// IsWaitReport and Quest read what it holds.
void MissionListCell::Initialize(MissionListPanel* parent, const QuestData::Current& quest)
{
    parentPanel = parent;
    QuestInfoDrawer* drawer = Drawer();
    if (drawer) {
        drawer->Initialize(WorldData::PlayerData(), quest, false);
    }
    if (engine::GameObject* report = ReportMark()) {
        report->SetActive(drawer && drawer->IsWaitReport());
    }
    const MasterQuest::ViewGroup group = HumanData::GroupQuest(quest.QuestID());
    const std::string text = MasterQuest::GetViewGroupText(group).value_or("");
    if (engine::UISprite* mark = GroupMark()) {
        // A group without a text hides the sticker, and the label below then gets an empty string.
        mark->GetGameObject().SetActive(!text.empty());
        if (!text.empty()) {
            mark->SetColor(MissionUtility::GroupColor(group, TutorialColor, MissionColor, EventColor));
        }
    }
    if (engine::UILabel* label = GroupLabel()) {
        label->SetText(text);
    }
    refleshNewMark();
}

void MissionListCell::refleshNewMark()
{
    engine::GameObject* mark = NewMark();
    if (!mark) {
        return;
    }
    // The book, not the drawer's copy, knows whether the mission was read since.
    bool isNew = false;
    const HumanData* player = WorldData::PlayerData();
    const auto* stored = player ? player->ListCurrentQuest() : nullptr;
    // stored points to a holder that may itself be empty, hence the two tests. A mission that is
    // no longer in the player's list counts as not new.
    if (const QuestData::Current* quest = Quest(); quest && stored && *stored) {
        for (const QuestData::Current& entry : **stored) {
            if (entry.QuestID() == quest->QuestID()) {
                isNew = entry.IsNew();
                break;
            }
        }
    }
    mark->SetActive(isNew);
}

void MissionListCell::OnClick()
{
    AbstractListCell::OnClick();
    const QuestData::Current* quest = Quest();
    // SetReadedQuest has to come before refleshNewMark, which looks the flag up in the player's
    // list, and both come before SelectCell opens the details.
    if (HumanData* player = WorldData::PlayerData(); player && quest) {
        player->SetReadedQuest(quest->QuestID());
    }
    refleshNewMark();
    if (MissionListPanel* parent = parentPanel.Get()) {
        parent->SelectCell(this);
    }
}

void MissionListCell::GoButtonClick()
{
    playSE("se_ok");
    const QuestInfoDrawer* drawer = Drawer();
    HumanData* player = WorldData::PlayerData();
    if (!drawer || !player) {
        return;
    }
    // Only a mission without a known area goes on to the item choice below.
    if (drawer->Area() != AreaName::unknown) {
        player->StartAutoMove(drawer->Area());
        if (MissionListPanel* parent = parentPanel.Get()) {
            parent->Close();
        }
        return;
    }
    // The item is chosen later, when a rebuild may have removed this cell; the Ref then yields
    // null and the choice is dropped.
    engine::Ref<MissionListCell> self(this);
    QuestInfoDrawer::OpenGoMeet(drawer->Quest(), [self](const ItemData& item) {
        if (MissionListCell* cell = self.Get()) {
            cell->useAutoMoveItem(item);
        }
    });
}

void MissionListCell::useAutoMoveItem(const ItemData& item)
{
    const QuestInfoDrawer* drawer = Drawer();
    QuestInfoDrawer::MeetOwner(drawer ? drawer->Quest() : nullptr, item);
    if (MissionListPanel* parent = parentPanel.Get()) {
        parent->Close();
    }
}

} // namespace kingdom
