// GroupMemberListPanel: the members by group, the points and order pull-downs, the sorted rows and the member's card.
#include "ui/screens/life_town/boards/GroupMemberListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/MemberList.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Turns an institution's members into a roster whose rows are worked out on demand. Initialize
// takes the members once into listAll, fills the two pull-downs and only then sets isInitialize,
// so that a choice made while they are being filled sets the view and order fields without
// building rows. Later choices change those fields and go through refresh to createList, which
// copies listAll into list, orders it and gives the grid its count. The row callbacks index into
// list, so list has to be rebuilt before the grid is told of it.
std::string joined(SystemText a, SystemText b) { return SystemTextExt::Text(a) + SystemTextExt::Text(b); }

size_t slot(GroupMemberListPanel::ViewFilter f) { return static_cast<size_t>(f); }

} // namespace

GroupMemberListPanel::GroupMemberListPanel()
{
    using V = ViewFilter;
    adultSubjects[slot(V::YearPoint)] = joined(SystemText::PointLocal, SystemText::ExplorePoint);
    adultSubjects[slot(V::YearJob)] = joined(SystemText::PointLocal, SystemText::JobPoint);
    adultSubjects[slot(V::TotalPoint)] = joined(SystemText::PointTotal, SystemText::ExplorePoint);
    adultSubjects[slot(V::TotalJob)] = joined(SystemText::PointTotal, SystemText::JobPoint);
    // Children share the explore labels, so the copy is made once the four adult labels are set,
    // and then slots 1 and 3 are replaced with school points.
    childSubjects = adultSubjects;
    childSubjects[slot(V::YearJob)] = joined(SystemText::PointLocal, SystemText::SchoolPoint);
    childSubjects[slot(V::TotalJob)] = joined(SystemText::PointTotal, SystemText::SchoolPoint);
}

std::vector<std::shared_ptr<HumanData>> GroupMemberListPanel::members(HumanData::Group group)
{
    // Missing company data, a missing institution and a group without a case below give an empty
    // vector, so the caller can treat the groups alike.
    const std::shared_ptr<CompanyData>& c = WorldData::Companys();
    if (!c) {
        return {};
    }
    using G = HumanData::Group;
    switch (group) {
    case G::Knight:
        return c->Knights ? c->Knights->ListKnights() : std::vector<std::shared_ptr<HumanData>>{};
    case G::Striker:
        return c->Strikers ? c->Strikers->ListFamilyStrikers() : std::vector<std::shared_ptr<HumanData>>{};
    case G::Gunner:
        return c->Gunners ? c->Gunners->CurrentMembers().value_or(std::vector<std::shared_ptr<HumanData>>{})
                          : std::vector<std::shared_ptr<HumanData>>{};
    case G::Farmer:
        return c->Farmers ? c->Farmers->AllMembers().value_or(std::vector<std::shared_ptr<HumanData>>{})
                          : std::vector<std::shared_ptr<HumanData>>{};
    case G::School:
        return c->School ? c->School->AllStudents() : std::vector<std::shared_ptr<HumanData>>{};
    default:
        return {};
    }
}

void GroupMemberListPanel::Initialize(HumanData::Group group)
{
    // The row callbacks run after this call, so they hold a Ref and ask it for the panel each time
    // instead of keeping a raw pointer.
    const engine::Ref<GroupMemberListPanel> self(this);
    MemberList* node = takeParts<MemberList>(
        [self](int32_t index) {
            const GroupMemberListPanel* p = self.Get();
            const bool in = p && index >= 0 && static_cast<size_t>(index) < p->list.size();
            return in ? p->makeCellData(p->list[static_cast<size_t>(index)].get()).value_or(std::vector<std::string>{})
                      : std::vector<std::string>{};
        },
        [self](int32_t index) {
            if (GroupMemberListPanel* p = self.Get()) {
                p->selectRow(index);
            }
        });
    // Nothing below can be filled without the node and the parts. Leaving here keeps isInitialize
    // false, so refresh stays without effect.
    if (!node || !hasParts()) {
        CloseButtonClick();
        return;
    }
    microWindowLabel->SetText(SystemTextExt::Text(SystemText::HumanListNoCell));
    listAll = members(group);
    // For groups other than the school the middle word is empty and leaves no second gap: School
    // Student roster, but Knights roster.
    const std::string title = SystemTextExt::JoinWords(
        {HumanData::GetGroupName(group).value_or(""),
         group == HumanData::Group::School ? SystemTextExt::Text(SystemText::Student) : std::string(),
         SystemTextExt::Text(SystemText::Roster)});
    filter = JoyPad::Popup::Create(node->filterObject(), {});
    sort = JoyPad::Popup::Create(node->sortObject(), {});
    setFilters(group);
    setSorts(group);
    // Set after both pull-downs have their defaults, so the rows are built once here and not once
    // for each of them.
    isInitialize = true;
    createList();
    open(title, static_cast<int>(list.size()));
}

void GroupMemberListPanel::setFilters(HumanData::Group group)
{
    JoyPad::Popup* pull = filter.Get();
    if (!pull) {
        return;
    }
    using V = ViewFilter;
    using G = HumanData::Group;
    const std::array<std::string, 4>& labels = group == G::School ? childSubjects : adultSubjects;
    // The first entry decides the opening view: YearPoint for these three groups, YearJob for
    // farmers, the school and the rest, which are offered no explore points.
    const bool four = group == G::Knight || group == G::Striker || group == G::Gunner;
    const std::vector<V> entries = four ? std::vector<V>{V::YearPoint, V::YearJob, V::TotalPoint, V::TotalJob}
                                        : std::vector<V>{V::YearJob, V::TotalJob};
    pull->Clear();
    const engine::Ref<GroupMemberListPanel> self(this);
    for (V entry : entries) {
        pull->Add({labels[slot(entry)], "", [self, entry] {
                       if (GroupMemberListPanel* p = self.Get()) {
                           p->viewFilter = entry;
                           p->refresh();
                       }
                   }});
    }
    pull->SetDefault();
}

void GroupMemberListPanel::setSorts(HumanData::Group group)
{
    JoyPad::Popup* pull = sort.Get();
    if (!pull) {
        return;
    }
    const engine::Ref<GroupMemberListPanel> self(this);
    // Makes the action of one order entry: (false, false) leaves the institution's own order,
    // (true, false) puts the highest first and (true, true) the lowest. Reversed counts only
    // together with sorted.
    const auto order = [self](bool sorted, bool reversed) {
        return [self, sorted, reversed] {
            if (GroupMemberListPanel* p = self.Get()) {
                p->sortFlag = sorted;
                p->reverseFlag = reversed;
                p->refresh();
            }
        };
    };
    pull->Clear();
    // Without this entry the school's first choice is points descending, so its roster opens
    // sorted while the others open in the order the institution gave.
    if (group != HumanData::Group::School) {
        pull->Add({SystemTextExt::Text(SystemText::SortJobDescending), "", order(false, false)});
    }
    pull->Add({SystemTextExt::Text(SystemText::SortPointDescending), "", order(true, false)});
    pull->Add({SystemTextExt::Text(SystemText::SortPointAscending), "", order(true, true)});
    pull->SetDefault();
}

void GroupMemberListPanel::refresh()
{
    if (isInitialize) {
        createList();
    }
}

void GroupMemberListPanel::createList()
{
    list.clear();
    if (!listAll.empty()) {
        // Starting again from listAll brings back the institution's order after an earlier sort.
        list = listAll;
        if (sortFlag) {
            // Stable, so equal points keep the institution's order: Abel 10, Bert 900 and Carl 900
            // give Bert, Carl, Abel. The comparison reads viewFilter through getPoint, so a new
            // filter can change the order as well as the numbers.
            std::stable_sort(list.begin(), list.end(),
                             [this](const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
                                 return getPoint(a.get()) > getPoint(b.get());
                             });
            if (reverseFlag) {
                // Ties turn round too: the same three now read Abel, Carl, Bert.
                std::reverse(list.begin(), list.end());
            }
        }
    }
    if (LightweightGrid* grid = lightweightGrid.Get()) {
        grid->Set(static_cast<int>(list.size()));
    }
}

// The job views mean school points for a child, judged by the member and not by the panel's group.
// A missing member counts as 0.
int32_t GroupMemberListPanel::getPoint(const HumanData* data) const
{
    if (!data) {
        return 0;
    }
    const bool child = data->IsChild();
    switch (viewFilter) {
    case ViewFilter::YearPoint:
        return data->ExplorePointLocal();
    case ViewFilter::YearJob:
        return child ? data->SchoolPointLocal() : data->JobPointLocal();
    case ViewFilter::TotalPoint:
        return data->ExplorePointTotal();
    case ViewFilter::TotalJob:
        return child ? data->SchoolPointTotal() : data->JobPointTotal();
    }
    return 0;
}

const std::string& GroupMemberListPanel::subject(const HumanData* data) const
{
    // The same child test as in getPoint, so a row's label and number speak of the same kind of
    // points. Without a member the adult label is used.
    const std::array<std::string, 4>& set = data && data->IsChild() ? childSubjects : adultSubjects;
    return set[slot(viewFilter)];
}

std::optional<std::vector<std::string>> GroupMemberListPanel::makeCellData(const HumanData* data) const
{
    if (!data) {
        return std::nullopt;
    }
    // A full-width space parts title and name, an ellipsis parts label and points, and 12345 reads
    // as 12,345.
    return std::vector<std::string>{
        StringExt::FormatText("{0}\u3000{1}", {data->JobTitleLabel(), data->AutoNameLong()}),
        StringExt::FormatText("{0}\u2026{1}", {subject(data), EngineUtility::CommaNumber3(getPoint(data))}),
    };
}

void GroupMemberListPanel::selectRow(int32_t index)
{
    AbstractRoot* root = Root();
    // The entry itself is tested as well as the index, because Profile is called on it below.
    if (!root || index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) {
        return;
    }
    root->AddFamilyTreeProfilePanel(list[static_cast<size_t>(index)]->Profile(), nullptr);
}

engine::GameObject* AbstractRoot::AddGroupMemberListPanel(HumanData::Group group)
{
    return Text3LineListPanel::OpenOn<GroupMemberListPanel>(*this, "MemberListPanel", group);
}

} // namespace kingdom
