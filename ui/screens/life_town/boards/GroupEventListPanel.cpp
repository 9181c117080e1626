// GroupEventListPanel: the events by group and cup year, the rows' three lines and the description alert.
#include "ui/screens/life_town/boards/GroupEventListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fills the three-line list with the events of one group and shows an event's description when its
// row is tapped. Initialize hands the list two callbacks, one for a row's texts and one for a tap,
// then chooses the events and opens the list with their number. Both callbacks turn a row index
// back into an event through the stored list, so its order is the order on screen. The texts are
// fetched from the schedule manager at each call and become empty strings when there is none.
ScheduleSystem* schedule()
{
    GameSystem* gs = GameSystem::Instance();
    return gs ? gs->ScheduleManager() : nullptr;
}

} // namespace

// The cup year matters only to knights, strikers and gunners.
std::vector<GroupEventListPanel::EventLabel> GroupEventListPanel::Events(HumanData::Group group, bool cupYear)
{
    using G = HumanData::Group;
    switch (group) {
    case G::Knight:
        // The dragon cup takes the place of the knights' own cup, so the list has three rows in
        // either case.
        return {EventLabel::KnightNewYear, cupYear ? EventLabel::DragonDropCup1 : EventLabel::KnightCup1,
                EventLabel::KnightYearEnd};
    case G::Striker:
        return {EventLabel::StrikersNewYear, cupYear ? EventLabel::DragonDropCup1 : EventLabel::StrikersLeague1,
                EventLabel::StrikersYearEnd};
    case G::Gunner:
        // Gunners have no contest of their own to replace: a cup year adds a row, giving four
        // events instead of three.
        if (cupYear) {
            return {EventLabel::GunnerNewYear, EventLabel::DragonDropCup1, EventLabel::GunnerYearEnd,
                    EventLabel::GunnerElection};
        }
        return {EventLabel::GunnerNewYear, EventLabel::GunnerYearEnd, EventLabel::GunnerElection};
    case G::Farmer:
        return {EventLabel::FarmerNewYear,       EventLabel::FarmerWheatCropBeg,  EventLabel::FarmerFestival,
                EventLabel::StarDay,             EventLabel::FarmerFruitCropBeg, EventLabel::FarmerWheatPlantBeg,
                EventLabel::FarmerYearEnd};
    case G::School:
        return {EventLabel::Admission, EventLabel::School, EventLabel::Graduation};
    // Other groups get an empty list, which opens with zero rows.
    default:
        return {};
    }
}

std::string GroupEventListPanel::title(EventLabel ev)
{
    const ScheduleSystem* s = schedule();
    return s ? s->GetTitle(ev) : std::string();
}

std::string GroupEventListPanel::day(EventLabel ev)
{
    const ScheduleSystem* s = schedule();
    return s ? s->GetDayString(ev).value_or("") : std::string();
}

std::string GroupEventListPanel::area(EventLabel ev)
{
    const ScheduleSystem* s = schedule();
    const AreaName where = s ? s->FindArea(ev) : AreaName::unknown;
    // The name is looked up only for an area that passes IsEnable; otherwise, or if the area has
    // no name, the text is empty.
    return AreaNameExt::IsEnable(where) ? AreaData::GetAreaName(where).value_or("") : std::string();
}

std::string GroupEventListPanel::description(EventLabel ev)
{
    const ScheduleSystem* s = schedule();
    return s ? s->GetDescription(ev).value_or("") : std::string();
}

std::optional<std::vector<std::string>> GroupEventListPanel::makeCellData(std::optional<EventLabel> ev)
{
    if (!ev) {
        return std::nullopt;
    }
    // The order here is the order of the lines in the row. A missing day or area still yields its
    // line, with the format filled by an empty string.
    return std::vector<std::string>{
        title(*ev),
        StringExt::FormatText(SystemTextExt::Text(SystemText::EventDateFormat), {day(*ev)}),
        StringExt::FormatText(SystemTextExt::Text(SystemText::EventLocationFormat), {area(*ev)}),
    };
}

void GroupEventListPanel::Initialize(HumanData::Group group)
{
    // The callbacks hold this reference instead of a bare pointer and test it on each call, so a
    // call after the panel is gone does nothing or returns no lines.
    const engine::Ref<GroupEventListPanel> self(this);
    takeParts(
        [self](int32_t index) {
            const GroupEventListPanel* p = self.Get();
            // With three events, indexes 0 to 2 give an event, while -1 and 3 give an empty row.
            const bool in = p && index >= 0 && static_cast<size_t>(index) < p->list.size();
            return makeCellData(in ? std::optional(p->list[static_cast<size_t>(index)]) : std::nullopt)
                .value_or(std::vector<std::string>{});
        },
        [self](int32_t index) {
            if (GroupEventListPanel* p = self.Get()) {
                p->selectRow(index);
            }
        });
    const GameDate* today = WorldData::Today();
    // Has to be filled before open, whose row count comes from it. The callbacks given above read
    // it only when called. Without a current date the year counts as one without a cup.
    list = Events(group, today && today->IsDDCupYear());
    // Without its parts the panel shows nothing, but the event list is already set and can be
    // read.
    if (!hasParts()) {
        return;
    }
    microWindowLabel->SetText(SystemTextExt::Text(SystemText::HumanListNoCell));
    open(SystemTextExt::JoinWords(
             {HumanData::GetGroupName(group).value_or(""), SystemTextExt::Text(SystemText::EventList)}),
         static_cast<int>(list.size()));
}

void GroupEventListPanel::selectRow(int32_t index)
{
    AbstractRoot* root = Root();
    if (!root || index < 0 || static_cast<size_t>(index) >= list.size()) {
        return;
    }
    const EventLabel ev = list[static_cast<size_t>(index)];
    // The button names its handler by string on this panel's object, so renaming that handler
    // means changing the text here as well.
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, description(ev),
                        AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                "alertCloseButtonClick", true, AtlasImage::button_foot_green, false, true),
                        title(ev), true);
}

engine::GameObject* AbstractRoot::AddGroupEventListPanel(HumanData::Group group)
{
    return Text3LineListPanel::OpenOn<GroupEventListPanel>(*this, "Text3LineNodeListPanel", group);
}

} // namespace kingdom
