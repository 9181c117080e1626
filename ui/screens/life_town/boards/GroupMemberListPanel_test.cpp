// Tests of the institutions' lists: the events by group and cup year with a row's description, the empty note of a group without events, and the roster's points, labels, order and thousands separators.
#include "ui/screens/life_town/boards/GroupMemberListPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanySchool.h"
#include "society/EarnedPoints.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/boards/GroupEventListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/widgets/TextLineCell.h"
#include "world/registry/WorldData.h"

namespace kingdom::group_member_list_panel_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using V = GroupMemberListPanel::ViewFilter;
using G = HumanData::Group;

// Drives the institutions' event and roster panels in a small kingdom made afresh for each test,
// and reads the result from their labels, grids and pull-downs. SetUp puts the schedule and game
// systems in place before the kingdom. Member adds citizens with chosen points and Knights enrols
// them; this has to happen before the panel opens, as the roster takes its members once on
// opening. Open waits two frames and fetches the panel, after which Row finds a row on show and
// Names gives the order of the list.
std::string Text(SystemText id) { return SystemTextExt::Text(id); }

class InstitutionListsTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The game-system object with its schedule, which reads the shipped event texts; made
        // before the kingdom, as the schedule clears the world registry when it starts.
        engine::GameObject* system = engine::GameObject::Create("GameSystem");
        system->AddComponent<ScheduleSystem>();
        system->AddComponent<GameSystem>();
        testing::MakeSmallKingdom(16107);
        // Drops the texts cached up to this point, so the tests look them up anew.
        SystemTextExt::ClearCache();
    }
    // A citizen of the group with these job (or school) and explore points this year.
    std::shared_ptr<HumanData> Member(const std::string& name, uint8_t age, int32_t job, int32_t explore)
    {
        std::shared_ptr<HumanData> man = testing::AddKingdomCitizen(name, age, ProfileData::SexCode::Male);
        // The same split as in getPoint: a child earns school points and an adult job points. Age
        // 5 counts as a child here and age 30 as an adult.
        EarnedPoints* work = man->IsChild() ? man->SchoolPoint() : man->JobPoint();
        EXPECT_NE(work, nullptr);
        EXPECT_NE(man->ExplorePoint(), nullptr);
        // EXPECT_NE records a failure without stopping, so the pointer is tested again before it
        // is used. Zero points are simply not added.
        if (work && job > 0) {
            work->AddPoint(job);
        }
        if (man->ExplorePoint() && explore > 0) {
            man->ExplorePoint()->AddPoint(explore);
        }
        return man;
    }
    void Knights(const std::vector<std::shared_ptr<HumanData>>& members)
    {
        CompanyKnight& knights = *WorldData::Companys()->Knights;
        // Replaces the list of ids with an empty one, so the knights are exactly the given members
        // in the given order, whatever the kingdom started with.
        knights.ListKnightsId().emplace();
        for (const auto& m : members) {
            // Membership is written on both sides, in the citizen's own company and in the
            // knights' ids, so that the two agree.
            m->SetCompany(G::Knight);
            knights.ListKnightsId()->push_back(ManID(m->ManId()));
        }
    }
    // The argument is evaluated before the body runs, so the object already exists when the two
    // frames pass. A null object gives null, which the callers catch with ASSERT_NE.
    template <class P>
    P* Open(engine::GameObject* object)
    {
        Frames(2);
        return object ? object->GetComponent<P>() : nullptr;
    }
    // Rows are found by the number they carry and not by their place in the grid's list. Entries
    // without an object are passed over, and an index that is not on show gives null.
    static TextLineCell* Row(LightweightGrid* grid, int index)
    {
        for (const LightweightGrid::ObjectInfo& info : grid->List()) {
            if (info.Obj && info.Number == index) {
                return info.Obj->GetComponent<TextLineCell>();
            }
        }
        return nullptr;
    }
    // Reads the ordered list and not listAll, so the result follows the chosen order.
    static std::vector<std::string> Names(const GroupMemberListPanel& panel)
    {
        std::vector<std::string> names;
        for (const auto& m : panel.List()) {
            names.push_back(m->Profile()->Name());
        }
        return names;
    }
};

// The second argument of Events marks a cup year. The knights have three events either way, since
// one cup replaces the other, while the gunners go from three to four, with the cup right after
// the new year.
TEST_F(InstitutionListsTest, ACupYearPutsTheDragonCupInTheKnightsAndStrikersPlaceAndAddsItToTheGunners)
{
    EXPECT_EQ(GroupEventListPanel::Events(G::Knight, false),
              (std::vector<Label>{Label::KnightNewYear, Label::KnightCup1, Label::KnightYearEnd}));
    EXPECT_EQ(GroupEventListPanel::Events(G::Knight, true),
              (std::vector<Label>{Label::KnightNewYear, Label::DragonDropCup1, Label::KnightYearEnd}));
    EXPECT_EQ(GroupEventListPanel::Events(G::Striker, true),
              (std::vector<Label>{Label::StrikersNewYear, Label::DragonDropCup1, Label::StrikersYearEnd}));
    EXPECT_EQ(GroupEventListPanel::Events(G::Gunner, false),
              (std::vector<Label>{Label::GunnerNewYear, Label::GunnerYearEnd, Label::GunnerElection}));
    EXPECT_EQ(GroupEventListPanel::Events(G::Gunner, true),
              (std::vector<Label>{Label::GunnerNewYear, Label::DragonDropCup1, Label::GunnerYearEnd, Label::GunnerElection}));
    EXPECT_EQ(GroupEventListPanel::Events(G::Farmer, false).size(), 7u);
    EXPECT_EQ(GroupEventListPanel::Events(G::School, true),
              (std::vector<Label>{Label::Admission, Label::School, Label::Graduation}));
    // The temple has no events even in a cup year, and a missing event gives no value instead of a
    // row of empty lines.
    EXPECT_TRUE(GroupEventListPanel::Events(G::Temple, true).empty());
    EXPECT_FALSE(GroupEventListPanel::makeCellData(std::nullopt).has_value());
}

TEST_F(InstitutionListsTest, TheTempleShowsOnlyTheEmptyNoteAndAKnightsRowAlertsItsTitleAndDescription)
{
    auto* temple = Open<GroupEventListPanel>(root->AddGroupEventListPanel(G::Temple));
    ASSERT_NE(temple, nullptr);
    ASSERT_NE(temple->Grid(), nullptr);
    EXPECT_EQ(temple->Grid()->Max(), 0);
    EXPECT_EQ(temple->MicroWindowLabel()->Text(), Text(SystemText::HumanListNoCell));
    // The temple's panel is closed and given two frames to go before the knights' panel is opened
    // below.
    temple->CloseButtonClick();
    Frames(2);

    // The first row is the knights' new year, read from the shipped table as it stands.
    const std::optional<nlohmann::ordered_json> table = ResourceLoad::Json("EventName_en");
    // Stops the test here, because at throws when the key is missing.
    ASSERT_TRUE(table && table->contains("KnightNewYear"));
    const nlohmann::ordered_json& entry = table->at("KnightNewYear");
    // A missing key reads as an empty string. The two asserts below keep an empty day or
    // description from matching an equally empty label.
    const std::string title = entry.value("title", "");
    const std::string day = entry.value("day", "");
    const std::string description = entry.value("description", "");
    ASSERT_FALSE(day.empty()) << "the table gives the new year's days";
    ASSERT_FALSE(description.empty()) << "the table describes the new year";

    auto* knights = Open<GroupEventListPanel>(root->AddGroupEventListPanel(G::Knight));
    ASSERT_NE(knights, nullptr);
    ASSERT_EQ(knights->Grid()->Max(), 3);
    TextLineCell* row = Row(knights->Grid(), 0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Label(2), nullptr);
    EXPECT_EQ(row->Label(0)->Text(), title);
    // The expected line is put together from the format text and the table's day, so rewording
    // either one does not break the test.
    EXPECT_EQ(row->Label(1)->Text(), StringExt::FormatText(Text(SystemText::EventDateFormat), {day}));
    EXPECT_EQ(row->Label(2)->Text(), StringExt::FormatText(Text(SystemText::EventLocationFormat), {"Castle Garden"}));
    // The tap is aimed at the row's own object, so the whole way from the row to the alert is
    // tried.
    ASSERT_TRUE(testing::UiHelper::TapObject(row->GetGameObject()));
    Frames(2);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr) << "the row's description opens";
    EXPECT_EQ(alert->TitleText().value_or(""), title);
    EXPECT_EQ(alert->MessageText(), description);
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
}

TEST_F(InstitutionListsTest, TheKnightsRosterKeepsItsOrderSortsByTheChosenPointsAndReadsThousands)
{
    // The last two numbers are job and explore points. Abel leads in job points and trails in
    // explore points, while Bert and Carl tie at 900 explore points, which lets the test tell the
    // filters apart and see how ties are kept.
    const auto a = Member("Abel", 30, 12345, 10);
    const auto b = Member("Bert", 31, 50, 900);
    const auto c = Member("Carl", 32, 700, 900);
    Knights({a, b, c});
    auto* panel = Open<GroupMemberListPanel>(root->AddGroupMemberListPanel(G::Knight));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentViewFilter(), V::YearPoint) << "the first entry is applied";
    EXPECT_FALSE(panel->SortFlag());
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Abel", "Bert", "Carl"})) << "the knights' own order";
    JoyPad::Popup* filter = panel->FilterPopup();
    JoyPad::Popup* sort = panel->SortPopup();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(sort, nullptr);
    ASSERT_NE(filter->BasePopup(), nullptr);
    // Knights are offered the four kinds of points, and their own order beside the two by points.
    EXPECT_EQ(filter->BasePopup()->Items().size(), 4u);
    EXPECT_EQ(sort->BasePopup()->Items().size(), 3u);

    // Choosing an entry by its text runs its action at once, so the new order can be read without
    // waiting a frame.
    sort->SetValue(Text(SystemText::SortPointDescending));
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Bert", "Carl", "Abel"})) << "equal points keep their order";
    // The chosen order stays in force when the filter changes: 12345, 700 and 50 job points give
    // Abel, Carl, Bert.
    filter->SetValue(Text(SystemText::PointLocal) + Text(SystemText::JobPoint));
    EXPECT_EQ(panel->CurrentViewFilter(), V::YearJob);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Abel", "Carl", "Bert"})) << "re-sorted by the new points";
    // Now 50, 700 and 12345. The names match the first sorted result by chance of the numbers; the
    // view is still YearJob.
    sort->SetValue(Text(SystemText::SortPointAscending));
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Bert", "Carl", "Abel"}));

    const std::vector<std::string> lines = *panel->makeCellData(a.get());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\u3000"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], Text(SystemText::PointLocal) + Text(SystemText::JobPoint) + "\u2026" + "12,345");
    // Index 2 is the last of the three rows, where ascending order puts Abel. Reading its label
    // shows that the grid took up the new order and not just the list.
    TextLineCell* row = Row(panel->Grid(), 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Label(1)->Text(), lines[1]) << "the last row is the highest";
}

TEST_F(InstitutionListsTest, TheSchoolsRosterOpensOnSchoolPointsHighestFirstWithTheChildsLabel)
{
    const auto low = Member("Lena", 4, 5, 0);
    const auto high = Member("Hugo", 5, 90, 0);
    ASSERT_TRUE(high->IsChild());
    CompanySchool& school = *WorldData::Companys()->School;
    // The lower pupil is entered first, so Hugo on top comes from the sorting and not from the
    // order of entry.
    school.FirstGrader()->push_back(ManID(low->ManId()));
    school.FirstGrader()->push_back(ManID(high->ManId()));
    auto* panel = Open<GroupMemberListPanel>(root->AddGroupMemberListPanel(G::School));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->ListAll().size(), 2u);
    // These values come from the first entries of the school's pull-downs, as the panel's own
    // defaults are YearPoint and unsorted.
    EXPECT_EQ(panel->CurrentViewFilter(), V::YearJob);
    EXPECT_TRUE(panel->SortFlag());
    EXPECT_FALSE(panel->ReverseFlag());
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"Hugo", "Lena"}));
    EXPECT_EQ(panel->FilterPopup()->BasePopup()->Items().size(), 2u);
    EXPECT_EQ(panel->SortPopup()->BasePopup()->Items().size(), 2u) << "no institution order for the school";
    EXPECT_EQ(panel->subject(high.get()), Text(SystemText::PointLocal) + Text(SystemText::SchoolPoint));
    // Ada is not on the school's roster. The label depends on the member and the current view
    // alone, so the panel can be asked about her too.
    const auto adult = Member("Ada", 30, 1, 0);
    EXPECT_EQ(panel->subject(adult.get()), Text(SystemText::PointLocal) + Text(SystemText::JobPoint))
        << "an adult and a child read different labels for the same points";
    EXPECT_EQ(panel->getPoint(high.get()), 90);
}

TEST_F(InstitutionListsTest, ARosterRowOpensTheMembersCardAndAnEmptyRosterShowsTheNote)
{
    // No farmers are enrolled by this test, so the roster opens with no rows.
    auto* empty = Open<GroupMemberListPanel>(root->AddGroupMemberListPanel(G::Farmer));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Grid()->Max(), 0);
    EXPECT_EQ(empty->MicroWindowLabel()->Text(), Text(SystemText::HumanListNoCell));
    empty->CloseButtonClick();
    Frames(2);

    // Enrolled before the panel is opened, because an open roster does not ask for its members
    // again.
    Knights({Member("Abel", 30, 1, 1)});
    auto* panel = Open<GroupMemberListPanel>(root->AddGroupMemberListPanel(G::Knight));
    ASSERT_NE(panel, nullptr);
    TextLineCell* row = Row(panel->Grid(), 0);
    ASSERT_NE(row, nullptr);
    row->OnClick();
    Frames(2);
    engine::GameObject* top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and allows anything after it.
    EXPECT_EQ(top->Name().rfind("FamilyTreeProfilePanel", 0), 0u) << top->Name();
}

} // namespace
} // namespace kingdom::group_member_list_panel_test
