// Tests of the job title: the history rules, groups, labels, the text form, the saved record and the shipped conversion table.
#include "people/profile/JobTitle.h"

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "people/being/RecordText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::job_title_test {
namespace {

using Bytes = std::vector<uint8_t>;
using J = JobTitle::Index;
using G = HumanData::Group;

// Titles set one after another from Unknown (no "JobConvert" resource is loaded in these tests).
JobTitle Through(const std::vector<J>& titles)
{
    JobTitle title;
    for (J t : titles) {
        title.SetValue(t);
    }
    return title;
}

std::vector<J> HistoryOf(const JobTitle& title)
{
    return title.History().value_or(std::vector<J>{});
}

TEST(JobTitleRules, HistoryAndGroupAfterChangesOfTitle)
{
    struct Case {
        std::vector<J> titles;
        J current;
        std::vector<J> history;
        G group;
    };
    const std::vector<Case> cases = {
        {{J::Baby}, J::Baby, {}, G::People},
        {{J::KnightCaptain, J::Chairperson}, J::Chairperson, {J::KnightCaptain}, G::Knight},
        {{J::KnightCaptain, J::FarmerLeader, J::Chairperson}, J::Chairperson, {J::KnightCaptain, J::FarmerLeader},
         G::Farmer},
        // The same title twice adds nothing; a title already in the history is not added again.
        {{J::People, J::People, J::Gunner, J::People, J::Gunner, J::People}, J::People, {J::People, J::Gunner},
         G::People},
        // A leader title met again before becoming chairperson is appended once more.
        {{J::KnightCaptain, J::FarmerLeader, J::KnightCaptain, J::Chairperson}, J::Chairperson,
         {J::KnightCaptain, J::FarmerLeader, J::KnightCaptain}, G::Knight},
        // The newest leader is not added twice.
        {{J::FarmerLeader, J::People, J::FarmerLeader, J::Chairperson}, J::Chairperson,
         {J::FarmerLeader, J::People}, G::Farmer},
        // A chairperson without a leader past takes the newest royal or striker group.
        {{J::KingChild, J::Striker, J::Gunner, J::Chairperson}, J::Chairperson,
         {J::KingChild, J::Striker, J::Gunner}, G::Striker},
        {{J::Gunner, J::Chairperson}, J::Chairperson, {J::Gunner}, G::People},
    };
    for (const Case& c : cases) {
        const JobTitle title = Through(c.titles);
        EXPECT_EQ(title.Value(), c.current);
        EXPECT_EQ(HistoryOf(title), c.history);
        EXPECT_EQ(title.Group(), c.group);
    }
    EXPECT_FALSE(Through({J::Baby}).History().has_value()) << "Unknown to Baby keeps no history";
}

TEST(JobTitleRules, ARoyalPastIsRecordedWhileThePostIsKept)
{
    JobTitle title = Through({J::KingChild, J::KingHusband, J::PriestMaster});
    title.SetValue(J::KingChildOld);
    EXPECT_EQ(title.Value(), J::PriestMaster);
    EXPECT_EQ(HistoryOf(title), (std::vector<J>{J::KingChildOld}));
    EXPECT_EQ(title.OldLabelIndex(), J::KingChildOld);
    EXPECT_TRUE(title.IsTitle(J::KingChildOld));
    EXPECT_TRUE(title.IsTitle(J::PriestMaster));
    EXPECT_FALSE(title.IsTitle(J::KingChild));
    EXPECT_TRUE(title.TestOldLabel(J::KingChildOld));

    // Anyone else takes the old title as the current one.
    JobTitle people = Through({J::People, J::KingHusbandOld});
    EXPECT_EQ(people.Value(), J::KingHusbandOld);
    EXPECT_EQ(people.OldLabelIndex(), J::Unknown);
}

TEST(JobTitleLabels, TitlesWithoutARowHaveNoLabelAndGroupAsPeople)
{
    for (uint8_t value : {12, 13, 18, 46, 48, 255}) {
        EXPECT_EQ(JobTitle::GetIndexLabelId(value, ProfileData::SexCode::Male), std::nullopt) << int(value);
        EXPECT_EQ(JobTitle::GroupOf(value), G::People) << int(value);
    }
    EXPECT_EQ(JobTitle::GetIndexLabelId(1, ProfileData::SexCode::Male), SystemText::KingMale);
    EXPECT_EQ(JobTitle::GetIndexLabelId(1, ProfileData::SexCode::Unknown), SystemText::KingFemale);
    EXPECT_EQ(JobTitle::GetIndexLabelId(0, ProfileData::SexCode::Female), SystemText::Unclear);
    EXPECT_EQ(JobTitle::GroupOf(40), G::School);
    EXPECT_EQ(JobTitle::GroupOf(47), G::Royal);
}

TEST(JobTitleText, ChairpersonWhoWasKnightCaptainAndBack)
{
    const JobTitle chair = Through({J::KnightCaptain, J::Chairperson});
    EXPECT_EQ(chair.ToStringForSavePVP(), "7,9");
    EXPECT_EQ(JobTitle(J::People).ToStringForSavePVP(), "38");

    JobTitle read;
    ASSERT_TRUE(read.FromStringForLoadPVP("7,9"));
    EXPECT_EQ(read.Value(), J::Chairperson);
    EXPECT_EQ(HistoryOf(read), (std::vector<J>{J::KnightCaptain}));
    ASSERT_TRUE(read.FromStringForLoadPVP("38"));
    ASSERT_TRUE(read.History().has_value()) << "one part gives an empty history, not none";
    EXPECT_TRUE(read.History()->empty());

    // Texts that are not numbers of a byte change nothing.
    for (const char* bad : {"", "7,x", "7,,9", "256", "-1", "7;9"}) {
        JobTitle kept = chair;
        EXPECT_FALSE(kept.FromStringForLoadPVP(bad)) << bad;
        EXPECT_EQ(kept.ToStringForSavePVP(), "7,9") << bad;
    }
}

TEST(JobTitleRecord, CurrentTitleThenHistoryOldestFirst)
{
    SaveManagerTestAccess::OpenWrite();
    JobTitle(JobTitle::Index::Baby).Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{41, 0})) << "no history: count 0";

    // A chairperson who was knight captain, then farmer leader.
    EXPECT_EQ(ResaveRecord<JobTitle>({7, 2, 9, 24}), (Bytes{7, 2, 9, 24}));
    // A saved history of length 0 loads as none and saves as the count 0 again.
    EXPECT_EQ(ResaveRecord<JobTitle>({38, 0}), (Bytes{38, 0}));
    // Unnamed title numbers are kept as they are.
    EXPECT_EQ(ResaveRecord<JobTitle>({12, 1, 46}), (Bytes{12, 1, 46}));

    SaveManagerTestAccess::OpenRead({38, 0});
    EXPECT_FALSE(JobTitle::Load5792()->History().has_value());
    SaveManager::Reset();
}

TEST(JobTitleRecord, CopyKeepsTheHistory)
{
    SaveManagerTestAccess::OpenRead({7, 1, 9});
    auto title = JobTitle::Load5792();
    JobTitle copy(*title);
    SaveManagerTestAccess::OpenWrite();
    copy.Save5792();
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{7, 1, 9}));
    SaveManager::Reset();
}

TEST(JobTitleRecord, ThroughTheRecordWriterBehindAPresenceByte)
{
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(std::make_shared<JobTitle>(JobTitle::Index::Traveler));
    SaveManager::Write(std::shared_ptr<JobTitle>());
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{1, 42, 0, 0}));

    SaveManagerTestAccess::OpenRead({1, 42, 0, 0});
    EXPECT_NE(SaveManager::ReadJobTitle(), nullptr);
    EXPECT_EQ(SaveManager::ReadJobTitle(), nullptr);
    EXPECT_TRUE(SaveManager::Dispose());
}

// The shipped "JobConvert": every line names two titles, and a consort or child of the king who
// takes another title keeps the former post in the history.
TEST(JobTitleConvert, EveryShippedLineNamesTwoTitles)
{
    engine::Runtime runtime;
    engine::Resources::SetRoot("");
    engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    EnumUtility::ResetErrorForTests();
    JobTitle::ResetConvert();
    const std::optional<std::vector<std::string>> lines = ResourceLoad::Textlines("JobConvert");
    ASSERT_TRUE(lines) << "resources/Text/JobConvert.txt is missing";
    int32_t rows = 0;
    for (const std::string& line : *lines) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> parts = RecordText::Split(line);
        ASSERT_EQ(parts.size(), 2u) << "JobConvert: " << line;
        for (std::string_view part : parts) {
            EXPECT_NE(EnumUtility::Parse<J>(part), J::Unknown) << "JobConvert: " << line;
        }
        EXPECT_FALSE(EnumUtility::IsEnumError()) << "JobConvert: " << line << ": " << EnumUtility::ErrorEnum();
        EXPECT_EQ(JobTitle::convertLabel(EnumUtility::Parse<J>(parts[0])), EnumUtility::Parse<J>(parts[1])) << line;
        ++rows;
    }
    EXPECT_GT(rows, 0);

    JobTitle consort(J::KingHusband);
    consort.SetValue(J::People);
    EXPECT_EQ(HistoryOf(consort), (std::vector<J>{J::KingHusbandOld}));
    EXPECT_EQ(consort.OldLabelIndex(), J::KingHusbandOld);
    JobTitle::ResetConvert();
    EnumUtility::ResetErrorForTests();
}

} // namespace
} // namespace kingdom::job_title_test
