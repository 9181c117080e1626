// QuestInfoDrawer: filling a mission's widgets, its progress lines and check marks, its guide character and its Go button.
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/characters/lists/GoMeetItem.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/life_town/guides/GuideView.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills the widgets of one mission from its quest, its master row and the player. Reading the
// fields stores only paths and formats; the widgets are looked up below this object when they are
// needed, and one that is not found is skipped. Initialize settles the quest, its id and the
// report flags first, because the progress lines and the Go button are worked out from them. The
// last two functions take a quest of their own and lead to its owner by way of an item.
void QuestInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
    engine::Fields::Read(fields, "OwnerLabel", ownerLabelPath);
    engine::Fields::Read(fields, "OwnerFormat", OwnerFormat);
    engine::Fields::Read(fields, "RewardLabels", rewardLabelPaths);
    engine::Fields::Read(fields, "RewardObjects", rewardObjectPaths);
    engine::Fields::Read(fields, "LeftDayLabel", leftDayLabelPath);
    engine::Fields::Read(fields, "LeftDayFormat", LeftDayFormat);
    engine::Fields::Read(fields, "ProgressLabel", progressLabelPath);
    engine::Fields::Read(fields, "ProgressObject", progressObjectPath);
    engine::Fields::Read(fields, "ProgressCheckObjects", progressCheckPaths);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "GoButton", goButtonPath);
    engine::Fields::Read(fields, "RealLeftDayLabel", realLeftDayLabelPath);
    engine::Fields::Read(fields, "RealLeftDayFormat", RealLeftDayFormat);
    engine::Fields::Read(fields, "GameLeftDayLabel", gameLeftDayLabelPath);
    engine::Fields::Read(fields, "GameLeftDayFormat", GameLeftDayFormat);
    engine::Fields::Read(fields, "GuideImage", guideImagePath);
    engine::Fields::Read(fields, "ProgressHeaderLabel", progressHeaderLabelPath);
}

// An empty path means the widget is not configured and gives null without a search. No pointer is
// kept, so each call searches again.
engine::GameObject* QuestInfoDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* QuestInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// An index past the configured paths gives null, as in the two lookups by index below, so callers
// need to test only the pointer.
engine::UILabel* QuestInfoDrawer::RewardLabel(size_t index) const
{
    return index < rewardLabelPaths.size() ? label(rewardLabelPaths[index]) : nullptr;
}

engine::GameObject* QuestInfoDrawer::RewardObject(size_t index) const
{
    return index < rewardObjectPaths.size() ? child(rewardObjectPaths[index]) : nullptr;
}

engine::GameObject* QuestInfoDrawer::ProgressCheckObject(size_t index) const
{
    return index < progressCheckPaths.size() ? child(progressCheckPaths[index]) : nullptr;
}

GuideView* QuestInfoDrawer::GuideImage() const
{
    engine::GameObject* o = child(guideImagePath);
    return o ? o->GetComponent<GuideView>() : nullptr;
}

// Can be called again on the same widgets, so it also clears or hides what an earlier mission
// filled. With notOrder no quest is kept and the texts come from the master row. Without humanData
// the area is unknown and the progress stays empty.
void QuestInfoDrawer::Initialize(HumanData* humanData, const QuestData::Current& shown, bool notOrder)
{
    const MasterQuest* row = shown.GetMaster();
    // Without the reset, a quest kept by an earlier call would survive a notOrder call and supply
    // its id and the Progress header.
    quest.reset();
    if (!notOrder) {
        quest = shown;
    }
    MissionUtility& utility = UiUtility::Mission();
    const MissionUtility::MissionUtilityInfo info(Quest(), row, humanData);
    // The two flags and questId must be set before the drawing below: drawProgress looks up the
    // needs by questId, and isEnableGoButton reads all three.
    isWaitReport = utility.IsWaitReport(info);
    isEnableButtonReport = utility.IsEnableButtonReport(info);
    // The kept quest's id comes first, then the row's, and 0 when there is neither.
    questId = quest ? quest->QuestID() : (row ? row->QuestId() : 0);
    area = humanData ? humanData->AreaQuest(questId) : AreaName::unknown;

    utility.TitleLabel(TitleLabel(), info);
    utility.OwnerLabel(OwnerLabel(), info, OwnerFormat);
    utility.LimitDaysLabel(LeftDayLabel(), info, LeftDayFormat);
    utility.PreEndLabel(RealLeftDayLabel(), info, RealLeftDayFormat);
    utility.GameLeftDayLabel(GameLeftDayLabel(), info, GameLeftDayFormat);

    const std::vector<std::string> lines = utility.RewardTexts(info);
    // The loop runs over the labels, not the texts. With three labels and two texts the third
    // label is emptied; with two labels and three texts the third text is not shown.
    for (size_t i = 0; i < rewardLabelPaths.size(); ++i) {
        if (engine::UILabel* reward = RewardLabel(i)) {
            reward->SetText(i < lines.size() ? lines[i] : std::string());
        }
    }
    for (size_t i = 0; i < rewardObjectPaths.size(); ++i) {
        if (engine::GameObject* object = RewardObject(i)) {
            object->SetActive(i < lines.size());
        }
    }

    if (engine::UILabel* header = ProgressHeaderLabel()) {
        header->SetText(SystemTextExt::Text(quest ? SystemText::Progress : SystemText::RequestedItem));
    }
    if (engine::GameObject* progress = ProgressObject()) {
        progress->SetActive(true);
    }
    drawProgress(humanData);

    if (GuideView* guide = GuideImage(); guide && row) {
        const std::string message = utility.MessageText(info);
        const std::string_view character = EnumUtility::GetName(row->Character());
        // A character whose enum value has no name falls back to Wiala, so the guide still gets
        // the message.
        if (character.empty()) {
            guide->ChangeData(GuideCharacter::Wiala, message, GuideView::PanelType::Mission, nullptr);
        } else {
            guide->ChangeData(character, message, GuideView::PanelType::Mission, nullptr);
        }
    }
    if (engine::GameObject* go = GoButton()) {
        go->SetActive(isEnableGoButton(info));
    }
}

// Builds two lists of equal length, a text and a mark for each need. The texts are joined in one
// label, while the marks go by index to separate check objects. Without the label it returns at
// once and leaves the check objects as they are.
void QuestInfoDrawer::drawProgress(HumanData* humanData)
{
    engine::UILabel* progressLabel = ProgressLabel();
    if (!progressLabel) {
        return;
    }
    std::vector<std::string> lines;
    std::vector<bool> marks;
    const std::string format = SystemTextExt::Text(SystemText::MissionProgressFormat);
    // Adding both together keeps mark i beside line i. Holding 3 of 5 gives an unchecked line, 5
    // of 5 a checked one.
    const auto add = [&](std::optional<std::string> name, int32_t held, int32_t needed) {
        lines.push_back(StringExt::FormatText(format, {std::move(name), std::to_string(held), std::to_string(needed)}));
        marks.push_back(held >= needed);
    };
    const std::optional<QuestData::QuestArg> needs = HumanData::GetNeedInfoQuest(questId);
    if (needs && humanData) {
        // A missing item list becomes an empty one. value_or returns the vector by value, so it
        // lives until the loop ends.
        for (const ItemData& item : needs->Items().value_or(std::vector<ItemData>())) {
            // A skipped item adds neither line nor mark, so the next need moves up to its check
            // object.
            if (item.IsExist()) {
                add(item.Name(), humanData->CountItem(item.Id()), item.Count());
            }
        }
        // Needs of 0 get no line. The order of these blocks fixes which check object belongs to
        // which need.
        if (needs->Gold() > 0) {
            add(SystemTextExt::Text(SystemText::Money), humanData->Money(), needs->Gold());
        }
        if (needs->JobPoint() > 0) {
            add(SystemTextExt::Text(SystemText::JobP), humanData->JobPointLocal(), needs->JobPoint());
        }
        if (needs->ExplorePoint() > 0) {
            add(SystemTextExt::Text(SystemText::ExploreP), humanData->ExplorePointLocal(), needs->ExplorePoint());
        }
        if (needs->SchoolPoint() > 0) {
            add(SystemTextExt::Text(SystemText::SchoolP), humanData->SchoolPointLocal(), needs->SchoolPoint());
        }
        for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
            if (const int32_t needed = needs->Param3S(static_cast<int32_t>(code)); needed > 0) {
                add(AnimalData::GetParamText(code), humanData->GetParam(code).Now, needed);
            }
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += text.empty() ? line : "\n" + line;
    }
    progressLabel->SetText(std::move(text));
    // Check objects beyond the marks are hidden. With two needs and four objects the last two go
    // off, and with no needs all of them do.
    for (size_t i = 0; i < progressCheckPaths.size(); ++i) {
        if (engine::GameObject* check = ProgressCheckObject(i)) {
            check->SetActive(i < marks.size() && marks[i]);
        }
    }
}

// There are two reasons to go: the mission has an area the contractor can travel to, or it waits
// for a report to a living human owner. An enabled report button rules out both.
bool QuestInfoDrawer::isEnableGoButton(const MissionUtility::MissionUtilityInfo& info) const
{
    HumanData* contractor = info.Contractor;
    if (!info.Quest || !contractor || contractor->IsHomeRestraint() || contractor->IsDeadViewPC() ||
        isEnableButtonReport) {
        return false;
    }
    const AreaName target = contractor->AreaQuest(questId);
    // A mission with an area is decided here alone and never reaches the owner check. The
    // contractor must be elsewhere and pass the licence test, and area_fomos also needs the boost.
    if (target != AreaName::unknown) {
        return target != contractor->NowArea() && AreaData::TestDungeonLicense(contractor, target, true, false) &&
               (target != AreaName::area_fomos || WorldData::IsBoost());
    }
    const MasterQuest* row = info.Quest->GetMaster();
    AnimalData* owner = info.Quest->Owner();
    return isWaitReport && row && row->Owner() == MasterQuest::OwnerType::Human && owner && owner->IsLiving();
}

// Returns without opening anything, and without calling useDelegate, when the quest, the root or
// the player is missing. The panel receives the item with the number the player holds, so the
// count may be 0.
void QuestInfoDrawer::OpenGoMeet(QuestData::Current* quest, std::function<void(const ItemData&)> useDelegate)
{
    AbstractRoot* root = AbstractRoot::Find();
    const HumanData* player = WorldData::PlayerData();
    if (!quest || !root || !player) {
        return;
    }
    constexpr uint32_t meetItem = ItemLabel::FriendListAutoMove;
    root->AddGoMeetConfirmPanel(quest->Owner(), ItemData(meetItem, player->CountItem(meetItem)), std::move(useDelegate));
}

// A null quest gives false before its owner is read; otherwise the result is that of
// UseGoMeetItem.
bool QuestInfoDrawer::MeetOwner(QuestData::Current* quest, const ItemData& item)
{
    return quest && UseGoMeetItem(quest->Owner(), item);
}

} // namespace kingdom
