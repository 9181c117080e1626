// JobTitle: the history rules, groups, labels, text form and saved record of a job title.
#include "people/profile/JobTitle.h"

#include <algorithm>
#include <array>

#include <tsl/ordered_map.h>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EnumUtility.h"
#include "people/being/RecordText.h"
#include "society/KingData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Index = JobTitle::Index;
using G = HumanData::Group;

// The male text serves only the male sex, and every other sex takes the second one. A title with
// no separate forms repeats one text in both columns, so lookups need no special case.
struct Row {
    Index title;
    SystemText male;
    SystemText other;
    G group;
};

// The size is written by hand and has to follow the list: a row too many does not compile, while a
// row too few leaves a zeroed row at the end. A lookup of 0 still stops at the Unknown row,
// because that one comes first.
constexpr std::array<Row, 36> rows{{
    {Index::Unknown, SystemText::Unclear, SystemText::Unclear, G::People},
    {Index::King, SystemText::KingMale, SystemText::KingFemale, G::Royal},
    {Index::KingHusband, SystemText::KingHusbandMale, SystemText::KingHusbandFemale, G::Royal},
    {Index::KingSuccessor, SystemText::KingSuccessorMale, SystemText::KingSuccessorFemale, G::Royal},
    {Index::KingChild, SystemText::KingChildMale, SystemText::KingChildFemale, G::Royal},
    {Index::KingHusbandOld, SystemText::KingHusbandOldMale, SystemText::KingHusbandOldFemale, G::Royal},
    {Index::KingChildOld, SystemText::KingChildOldMale, SystemText::KingChildOldFemale, G::Royal},
    {Index::Chairperson, SystemText::Chairperson, SystemText::Chairperson, G::People},
    {Index::ChairpersonOld, SystemText::ChairpersonOld, SystemText::ChairpersonOld, G::People},
    {Index::KnightCaptain, SystemText::KnightCaptain, SystemText::KnightCaptain, G::Knight},
    {Index::KnightHeavy, SystemText::KnightHeavy, SystemText::KnightHeavy, G::Knight},
    {Index::KnightLight, SystemText::KnightLight, SystemText::KnightLight, G::Knight},
    {Index::StrikerCaptain, SystemText::StrikerCaptain, SystemText::StrikerCaptain, G::Striker},
    {Index::StrikerLeader, SystemText::StrikerLeader, SystemText::StrikerLeader, G::Striker},
    {Index::Striker, SystemText::Striker, SystemText::Striker, G::Striker},
    {Index::StrikerHonorary, SystemText::StrikerHonorary, SystemText::StrikerHonorary, G::Striker},
    {Index::GunnerMaster, SystemText::GunnerMaster, SystemText::GunnerMaster, G::Gunner},
    {Index::GunnerLeader, SystemText::GunnerLeader, SystemText::GunnerLeader, G::Gunner},
    {Index::Gunner, SystemText::Gunner, SystemText::Gunner, G::Gunner},
    {Index::FarmerLeader, SystemText::FarmerLeader, SystemText::FarmerLeader, G::Farmer},
    {Index::FarmerSubLeader, SystemText::FarmerSubLeader, SystemText::FarmerSubLeader, G::Farmer},
    {Index::FarmerCaretakers, SystemText::FarmerCaretakers, SystemText::FarmerCaretakers, G::Farmer},
    {Index::FarmerAdmin, SystemText::FarmerAdmin, SystemText::FarmerAdmin, G::Farmer},
    {Index::PriestMaster, SystemText::PriestMaster, SystemText::PriestMaster, G::Temple},
    {Index::Priest, SystemText::Priest, SystemText::Priest, G::Temple},
    {Index::MikoMaster, SystemText::MikoMaster, SystemText::MikoMaster, G::Temple},
    {Index::Miko, SystemText::Miko, SystemText::Miko, G::Temple},
    {Index::People, SystemText::People, SystemText::People, G::People},
    {Index::Student, SystemText::Student, SystemText::Student, G::School},
    {Index::Toddler, SystemText::Toddler, SystemText::Toddler, G::School},
    {Index::Baby, SystemText::Baby, SystemText::Baby, G::People},
    {Index::Traveler, SystemText::Traveler, SystemText::Traveler, G::Traveler},
    {Index::Imu, SystemText::Imu, SystemText::Imu, G::People},
    {Index::Mofu, SystemText::Mofu, SystemText::Mofu, G::People},
    {Index::Rada, SystemText::Rada, SystemText::Rada, G::People},
    {Index::BeforeKing, SystemText::BeforeKing, SystemText::BeforeKing, G::Royal},
}};

// Searches by number because the title numbers have gaps (11 is followed by 14), so a number is no
// position in the table. Number 12 gives null. The pointer refers to the constant table and stays
// valid.
const Row* FindRow(uint8_t title)
{
    for (const Row& row : rows) {
        if (static_cast<uint8_t>(row.title) == title) {
            return &row;
        }
    }
    return nullptr;
}

// The order is a priority: OldLabelIndex tries these from left to right, whatever their order in
// the history.
constexpr std::array<Index, 3> oldLabels{Index::KingHusbandOld, Index::KingChildOld, Index::ChairpersonOld};

// Posts whose holder keeps the post when a royal past is recorded.
constexpr std::array<Index, 10> keptPosts{Index::Chairperson,  Index::KnightCaptain, Index::StrikerCaptain,
                                          Index::StrikerLeader, Index::GunnerMaster,  Index::FarmerLeader,
                                          Index::PriestMaster,  Index::Priest,        Index::MikoMaster,
                                          Index::Miko};

// One table shared by all job titles. The optional tells "not loaded yet" from "loaded, but
// without entries".
std::optional<tsl::ordered_map<Index, Index>>& ConvertTable()
{
    static std::optional<tsl::ordered_map<Index, Index>> table;
    return table;
}

} // namespace

// The first call loads the table and later calls reuse it until ResetConvert. Unknown doubles as
// the answer "no conversion", which SetValue relies on.
Index JobTitle::convertLabel(Index title)
{
    std::optional<tsl::ordered_map<Index, Index>>& table = ConvertTable();
    if (!table) {
        const std::optional<std::vector<std::string>> lines = ResourceLoad::Textlines("JobConvert");
        // The table stays unset here, so the next call tries the resource again, and until then
        // every title counts as having no conversion.
        if (!lines) {
            return Index::Unknown;
        }
        // Set before the lines are read, so a text without usable lines also counts as loaded and
        // is not read again on each call.
        table.emplace();
        for (const std::string& line : *lines) {
            if (line.empty()) {
                continue;
            }
            // The parts are views into the line, so they are used only while the line lives. A
            // line with fewer than two parts is skipped, and a later line for the same title
            // replaces the earlier one.
            const std::vector<std::string_view> parts = RecordText::Split(line);
            if (parts.size() >= 2) {
                (*table)[EnumUtility::Parse<Index>(parts[0])] = EnumUtility::Parse<Index>(parts[1]);
            }
        }
    }
    auto it = table->find(title);
    return it == table->end() ? Index::Unknown : it->second;
}

void JobTitle::ResetConvert()
{
    ConvertTable().reset();
}

bool JobTitle::HistoryHolds(Index title) const
{
    return listOld && std::find(listOld->begin(), listOld->end(), title) != listOld->end();
}

// Adds without looking for duplicates. Most callers ask HistoryHolds first, but the chairperson
// rule in SetValue needs the repeated entry.
void JobTitle::Append(Index title)
{
    if (!listOld) {
        listOld.emplace();
    }
    listOld->push_back(title);
}

// The first rule that fits decides, so the order of the branches matters. Each one settles both
// the history and whether the current title changes.
void JobTitle::SetValue(Index n)
{
    const Index o = Value();
    if (n == o) {
        return;
    }
    // Unknown is never written to the history by this method, so a first title such as Baby leaves
    // the history at none.
    if (o == Index::Unknown) {
        jv = static_cast<uint8_t>(n);
        return;
    }
    const Index c = convertLabel(o);
    // The history gets the converted title in place of the one given up: with the shipped table,
    // KingHusband changing to People records KingHusbandOld. A title with a conversion never
    // reaches the rules below.
    if (c != Index::Unknown) {
        if (!HistoryHolds(c)) {
            Append(c);
        }
        jv = static_cast<uint8_t>(n);
        return;
    }
    // The royal rule below dereferences the list when it erases, so the list has to exist by then.
    if (!listOld) {
        listOld.emplace();
    }
    const bool royalPast = n == Index::KingHusbandOld || n == Index::KingChildOld;
    // The new title goes only into the history and the current post stays. Without a conversion
    // table, a PriestMaster with KingChild and KingHusband behind it who is set to KingChildOld
    // remains PriestMaster, with the history {KingChildOld}.
    if (royalPast && std::find(keptPosts.begin(), keptPosts.end(), o) != keptPosts.end()) {
        std::erase_if(*listOld, [](Index t) { return t == Index::KingHusband || t == Index::KingChild; });
        if (!HistoryHolds(n)) {
            Append(n);
        }
        return;
    }
    // A leader is appended even when already listed, since getLastLeader reads from the end. With
    // {KnightCaptain, FarmerLeader} and KnightCaptain as current title, the history ends in a
    // second KnightCaptain and the chairperson's group is Knight, not Farmer. If the newest leader
    // is already this title, the general rule below adds nothing.
    if (n == Index::Chairperson && IsLeaderTitle(o) && o != getLastLeader()) {
        Append(o);
        jv = static_cast<uint8_t>(n);
        return;
    }
    // A title held again keeps its first place in the history and is not moved to the end.
    if (!HistoryHolds(o)) {
        Append(o);
    }
    jv = static_cast<uint8_t>(n);
}

// Only these four posts count. StrikerLeader and GunnerLeader do not, despite their names, so they
// never set a chairperson's group through getLastLeader.
bool JobTitle::IsLeaderTitle(Index title)
{
    return title == Index::KnightCaptain || title == Index::StrikerCaptain || title == Index::GunnerMaster ||
           title == Index::FarmerLeader;
}

Index JobTitle::getLastLeader() const
{
    if (listOld) {
        for (auto it = listOld->rbegin(); it != listOld->rend(); ++it) {
            if (IsLeaderTitle(*it)) {
                return *it;
            }
        }
    }
    return Index::Unknown;
}

HumanData::Group JobTitle::GroupOf(uint8_t title)
{
    const Row* row = FindRow(title);
    return row ? row->group : G::People;
}

HumanData::Group JobTitle::Group() const
{
    const G own = GroupOf(jv);
    // Any group but People is final, so the history matters only for titles that the table puts
    // under People.
    if (own != G::People) {
        return own;
    }
    if (Value() != Index::Chairperson && Value() != Index::ChairpersonOld) {
        return G::People;
    }
    const Index leader = getLastLeader();
    if (leader != Index::Unknown) {
        return GroupOf(static_cast<uint8_t>(leader));
    }
    if (listOld) {
        // Reached when no leader title was held. Groups other than Royal and Striker are passed
        // over: {KingChild, Striker, Gunner} gives Striker, while {Gunner} alone gives People.
        for (auto it = listOld->rbegin(); it != listOld->rend(); ++it) {
            const G group = GroupOf(static_cast<uint8_t>(*it));
            if (group == G::Royal || group == G::Striker) {
                return group;
            }
        }
    }
    return G::People;
}

std::optional<SystemText> JobTitle::GetIndexLabelId(uint8_t index, ProfileData::SexCode sex)
{
    const Row* row = FindRow(index);
    if (!row) {
        return std::nullopt;
    }
    return sex == ProfileData::SexCode::Male ? row->male : row->other;
}

// The result is none in two cases: the number has no row, or the text lookup itself finds nothing.
std::optional<std::string> JobTitle::GetIndexLabel(uint8_t index, ProfileData::SexCode sex)
{
    const std::optional<SystemText> id = GetIndexLabelId(index, sex);
    return id ? SystemTextExt::GetText(*id) : std::nullopt;
}

std::optional<std::string> JobTitle::GetIndexLabel(ProfileData::SexCode sex, bool isLife) const
{
    // Only the label changes; the stored title stays King. With isLife false the King label is
    // used whatever the coronation state.
    if (Value() == Index::King && isLife) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // Missing save info or king data counts as not crowned, so the label falls back to
        // BeforeKing.
        const bool crowned = info && info->KingData() && info->KingData()->IsCoronation();
        if (!crowned) {
            return GetIndexLabel(static_cast<uint8_t>(Index::BeforeKing), sex);
        }
    }
    return GetIndexLabel(jv, sex);
}

Index JobTitle::OldLabelIndex() const
{
    if (listOld) {
        // With the history {ChairpersonOld, KingHusbandOld} this returns KingHusbandOld, because
        // the label order wins over age.
        for (Index label : oldLabels) {
            if (HistoryHolds(label)) {
                return label;
            }
        }
    }
    return Index::Unknown;
}

std::optional<std::string> JobTitle::GetOldIndexLabel(ProfileData::SexCode sex) const
{
    const Index old = OldLabelIndex();
    // Unknown has a row of its own with the text Unclear, so without this check a citizen with no
    // former post would get that label instead of none.
    if (old == Index::Unknown) {
        return std::nullopt;
    }
    return GetIndexLabel(static_cast<uint8_t>(old), sex);
}

bool JobTitle::TestOldLabel(Index old) const { return HistoryHolds(old); }

bool JobTitle::IsTitle(Index title) const { return Value() == title || HistoryHolds(title); }

// Writes the whole history, without the 255 entry limit of Save5792.
std::string JobTitle::ToStringForSavePVP() const
{
    std::string text = std::to_string(jv);
    if (listOld) {
        for (Index entry : *listOld) {
            text += ',';
            text += std::to_string(static_cast<uint8_t>(entry));
        }
    }
    return text;
}

bool JobTitle::FromStringForLoadPVP(std::string_view text)
{
    const std::optional<std::vector<uint8_t>> numbers = RecordText::ParseByteList(text);
    // Parsing is complete before any field is touched, so a bad text leaves title and history as
    // they were.
    if (!numbers) {
        return false;
    }
    jv = numbers->front();
    // Replaces the earlier history. A text with one number leaves a present but empty list,
    // whereas Load5792 leaves none for a count of 0; both are saved as count 0.
    listOld.emplace();
    for (size_t i = 1; i < numbers->size(); ++i) {
        listOld->push_back(static_cast<Index>((*numbers)[i]));
    }
    return true;
}

void JobTitle::Save5792() const
{
    SaveManager::Write(jv);
    // No history and an empty one share the count 0, so the difference between them is lost in the
    // record.
    if (!listOld || listOld->empty()) {
        SaveManager::Write(static_cast<uint8_t>(0));
        return;
    }
    // A history longer than the count byte can say keeps its newest entries, so the file stays
    // readable and the latest posts (which the leader checks look at) survive.
    size_t count = std::min(listOld->size(), MaxSavedHistory);
    SaveManager::Write(static_cast<uint8_t>(count));
    // Starts past the oldest entries that do not fit: with 300 entries the count is 255 and the
    // loop begins at index 45.
    for (size_t i = listOld->size() - count; i < listOld->size(); ++i) {
        SaveManager::Write(static_cast<uint8_t>((*listOld)[i]));
    }
}

// Reads the bytes in the order Save5792 writes them. Numbers without a named title are kept, so
// saving again gives the same bytes.
std::shared_ptr<JobTitle> JobTitle::Load5792()
{
    auto title = std::make_shared<JobTitle>();
    title->jv = SaveManager::ReadByte();
    uint8_t count = SaveManager::ReadByte();
    if (count != 0) {
        title->listOld.emplace();
        title->listOld->reserve(count);
        for (uint8_t i = 0; i < count; ++i) {
            title->listOld->push_back(static_cast<Index>(SaveManager::ReadByte()));
        }
    }
    return title;
}

} // namespace kingdom
