// JobTitle: a citizen's current job title and the titles it held before: labels, institution groups, the history rules, text form and saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"

namespace kingdom {

class JobTitle {
public:
    // The titles; stored as one unsigned byte, the numbers are not contiguous.
#define KINGDOM_JOB_TITLE_INDEX(X)                                                                   \
    X(Unknown, 0) X(King, 1) X(KingHusband, 2) X(KingSuccessor, 3) X(KingChild, 4)                   \
    X(KingHusbandOld, 5) X(KingChildOld, 6) X(Chairperson, 7) X(ChairpersonOld, 8)                   \
    X(KnightCaptain, 9) X(KnightHeavy, 10) X(KnightLight, 11) X(StrikerCaptain, 14)                  \
    X(StrikerLeader, 15) X(Striker, 16) X(StrikerHonorary, 17) X(GunnerMaster, 19)                   \
    X(GunnerLeader, 20) X(Gunner, 21) X(FarmerLeader, 24) X(FarmerSubLeader, 25)                     \
    X(FarmerCaretakers, 26) X(FarmerAdmin, 27) X(PriestMaster, 30) X(Priest, 31) X(MikoMaster, 32)   \
    X(Miko, 33) X(People, 38) X(Student, 39) X(Toddler, 40) X(Baby, 41) X(Traveler, 42) X(Imu, 43)   \
    X(Mofu, 44) X(Rada, 45) X(BeforeKing, 47)
    KINGDOM_ENUM_IN_CLASS(Index, uint8_t, KINGDOM_JOB_TITLE_INDEX)
#undef KINGDOM_JOB_TITLE_INDEX

    // The history holds at most this many entries in the file (its count is one byte).
    static constexpr size_t MaxSavedHistory = 255;

    JobTitle() = default;
    explicit JobTitle(Index init) : jv(static_cast<uint8_t>(init)) {}
    JobTitle(const JobTitle& copy) = default;
    JobTitle& operator=(const JobTitle&) = default;

    // The current title; setting it writes the history by the title rules.
    Index Value() const { return static_cast<Index>(jv); }
    void SetValue(Index n);
    // The current title without history.
    Index indexValue() const { return static_cast<Index>(jv); }
    void SetIndexValue(Index value) { jv = static_cast<uint8_t>(value); }
    // Former titles, oldest first; none until the first.
    const std::optional<std::vector<Index>>& History() const { return listOld; }

    // The institution group of the title (a chairperson belongs to the group of its former post).
    HumanData::Group Group() const;
    // The newest leader title of the history, Unknown without one.
    Index getLastLeader() const;
    static bool IsLeaderTitle(Index title);
    // The group of a title number; People for numbers without a row.
    static HumanData::Group GroupOf(uint8_t title);

    // The label id of a title for a sex (the male label for Male, the other for any other sex);
    // none for a number without a label.
    static std::optional<SystemText> GetIndexLabelId(uint8_t index, ProfileData::SexCode sex);
    // That label's text.
    static std::optional<std::string> GetIndexLabel(uint8_t index, ProfileData::SexCode sex);
    // The current title's label; a living king not crowned yet reads as BeforeKing.
    std::optional<std::string> GetIndexLabel(ProfileData::SexCode sex, bool isLife) const;
    // The first former-post title (KingHusbandOld, KingChildOld, ChairpersonOld) in the history.
    Index OldLabelIndex() const;
    std::optional<std::string> GetOldIndexLabel(ProfileData::SexCode sex) const;
    bool TestOldLabel(Index old) const;
    // The title is the current one or in the history.
    bool IsTitle(Index title) const;

    // "7,9": the current number, then ",{entry}" for each history entry.
    std::string ToStringForSavePVP() const;
    // Reads that text; an empty text changes nothing, and so does a text whose parts are not all
    // numbers from 0 to 255.
    bool FromStringForLoadPVP(std::string_view text);

    // Current title (1 byte), history count (1 byte, 0 for none), the entries oldest first.
    void Save5792() const;
    static std::shared_ptr<JobTitle> Load5792();

    // The former title a title turns into, from the resource "JobConvert"; Unknown without a line.
    static Index convertLabel(Index title);
    // Forgets the conversion table (tests).
    static void ResetConvert();

private:
    bool HistoryHolds(Index title) const;
    void Append(Index title);

    uint8_t jv = 0;                           // the current title
    std::optional<std::vector<Index>> listOld; // former titles, oldest first; none until the first
};

} // namespace kingdom
