// PersonalityData: the daily mood draw, the trait tests, toys, labels, text form and saved record of a personality.
#include "people/profile/PersonalityData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/being/RecordText.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/FriendInfo.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The label texts start at this id: entry 16 x gentle + 4 x diligence + positive.
constexpr int32_t firstLabelId = 1320;
// Three ranks of four steps each give 4 x 4 x 4 labels.
constexpr int32_t labelCount = 64;

// The chance is in thousandths: 20 passes about 2 times in 100. A chance of 0 or less never
// passes, so callers may add and subtract weights without clamping.
bool Draw(int32_t chance)
{
    return EngineUtility::RangeRandom(0, 1000) < chance;
}

// The birth date's clock value; a citizen without one counts as the earliest born.
int32_t BirthValueOf(const HumanData& man)
{
    const std::shared_ptr<GameDate> birth = man.BirthDay();
    return birth ? birth->Value() : INT32_MIN;
}

// The index of the citizen of that id among the candidates, -1 when not among them.
int32_t IndexOf(const std::vector<std::shared_ptr<HumanData>>& candidates, uint32_t id)
{
    // Empty entries are skipped, yet the result is still a position in the full list. If an id
    // occurs twice, the first place counts.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i] && candidates[i]->ManId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// On the four policy assembly days (0-based days 2, 10, 18, 26) the council seat whose member
// proposes; Limit on every other day.
CompanyLeaders::Groups ProposerSeatToday()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return CompanyLeaders::Groups::Limit;
    }
    switch (info->Today()->ValueDay()) {
    case 2:
        return CompanyLeaders::Groups::Knight;
    case 10:
        return CompanyLeaders::Groups::Gunner;
    case 18:
        return CompanyLeaders::Groups::Striker;
    case 26:
        return CompanyLeaders::Groups::Farmer;
    default:
        return CompanyLeaders::Groups::Limit;
    }
}

// Ranks run from 0 to 3; at either end the rank stays as it is instead of wrapping around.
uint8_t RaiseRank(uint8_t rank) { return rank < 3 ? static_cast<uint8_t>(rank + 1) : rank; }
uint8_t LowerRank(uint8_t rank) { return rank > 0 ? static_cast<uint8_t>(rank - 1) : rank; }

} // namespace

PersonalityData::PersonalityData(Rank p, Rank d, Rank g)
    : vp(static_cast<uint8_t>(p)), vd(static_cast<uint8_t>(d)), vg(static_cast<uint8_t>(g))
{
    Reset();
}

// Copies the ranks but draws a new mood, so a copy can differ from its source in vf.
PersonalityData::PersonalityData(const PersonalityData& other) : vp(other.vp), vd(other.vd), vg(other.vg)
{
    Reset();
}

// Needs at least three numbers and ignores further ones; otherwise the result is null. The text
// carries no mood, so Reset draws one once the ranks are in place.
std::shared_ptr<PersonalityData> PersonalityData::FromSaveString(std::string_view text)
{
    const std::optional<std::vector<uint8_t>> parts = RecordText::ParseByteList(text);
    if (!parts || parts->size() < 3) {
        return nullptr;
    }
    std::shared_ptr<PersonalityData> personality(new PersonalityData());
    personality->vp = (*parts)[0];
    personality->vd = (*parts)[1];
    personality->vg = (*parts)[2];
    personality->Reset();
    return personality;
}

std::shared_ptr<PersonalityData> PersonalityData::CreateRandom()
{
    const Rank p = EnumUtility::Random<Rank>();
    const Rank d = EnumUtility::Random<Rank>();
    const Rank g = EnumUtility::Random<Rank>();
    return std::make_shared<PersonalityData>(p, d, g);
}

// Acts only when both opposite flags are set. A rank below High drops bit1, and High or above
// drops bit2, so the flag that suits the rank survives.
void PersonalityData::conflictMeasures(uint8_t& bits, personalFlags bit1, personalFlags bit2, uint8_t rank)
{
    const auto b1 = static_cast<uint8_t>(bit1);
    const auto b2 = static_cast<uint8_t>(bit2);
    if ((bits & b1) != 0 && (bits & b2) != 0) {
        bits &= static_cast<uint8_t>(~(rank < static_cast<uint8_t>(Rank::High) ? b1 : b2));
    }
}

// Draws the mood flags anew from the three ranks, which stay unchanged. Each rank gets one draw
// for its trait and one for the opposite, so a pair may also end with neither flag set.
void PersonalityData::Reset()
{
    uint8_t bits = 0;
    auto roll = [&bits](int32_t chance, personalFlags flag) {
        if (Draw(chance)) {
            bits |= static_cast<uint8_t>(flag);
        }
    };
    roll(rate[At(vp)], personalFlags::Positive);
    roll(rate[At(vd)], personalFlags::Diligence);
    roll(rate[At(vg)], personalFlags::Gentle);
    // The opposite trait uses the same rate table, entered through the reversed rank.
    roll(rate[reverse[At(vp)]], personalFlags::Passive);
    roll(rate[reverse[At(vd)]], personalFlags::Inactive);
    roll(rate[reverse[At(vg)]], personalFlags::Cruel);
    // Has to follow all the draws, since a conflict shows only when both flags of a pair have had
    // their chance.
    conflictMeasures(bits, personalFlags::Positive, personalFlags::Passive, vp);
    conflictMeasures(bits, personalFlags::Diligence, personalFlags::Inactive, vd);
    conflictMeasures(bits, personalFlags::Gentle, personalFlags::Cruel, vg);
    vf = bits;
}

std::string PersonalityData::ToString() const
{
    const int32_t index = 4 * (4 * vg + vd) + vp;
    // Each rank is checked by itself because a rank that is too large could still give a valid
    // index: vp 4 with vd 0 would read the label of vp 0 with vd 1. For vg 2, vd 1 and vp 3 the
    // index is 39 and the label id 1359.
    if (vp > 3 || vd > 3 || vg > 3 || index >= labelCount) {
        return "unknown";
    }
    std::optional<std::string> label = SystemTextExt::GetText(static_cast<SystemText>(firstLabelId + index));
    return label ? *label : std::string("unknown");
}

std::string PersonalityData::ToSaveString() const
{
    return std::to_string(vp) + "," + std::to_string(vd) + "," + std::to_string(vg);
}

bool PersonalityData::TestDateGentleTalkClear() const
{
    return Draw(gentleRate[At(vg)]);
}

// The draw is negated, so a higher rate makes a change less likely.
bool PersonalityData::TestChangeDiscussion() const
{
    return !Draw(discussRate[At(vp)]);
}

// The base chance comes from vp alone. When both citizens are given, their tie shifts it towards
// or away from the reference's vote; if either is null, the base chance stands.
bool PersonalityData::TestApprovalOrDisapproval(const HumanData* man, const HumanData* pc, uint32_t answer,
                                                bool reverse) const
{
    int32_t chance = approvalRate[At(vp)];
    if (man && pc) {
        // The reference's vote counts as a disapproval when it is 0, except when the member who
        // proposes today is the player.
        bool disapproves = answer == 0;
        const CompanyLeaders::Groups seat = ProposerSeatToday();
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        // Only a disapproval needs the lookup. It is lifted when the proposer is the player; an
        // empty seat or another proposer leaves it in force.
        if (disapproves && seat != CompanyLeaders::Groups::Limit && companys && companys->Leaders) {
            const std::shared_ptr<HumanData> proposer = companys->Leaders->GetMember(seat);
            disapproves = !(proposer && proposer->IsPlayer());
        }
        int32_t weight = 0;
        // The closest tie is tested first and one weight applies, so a pair that passes both the
        // blood relation test and BestFriend gets 600, not 1000.
        if (man->ManId() == pc->ManId()) {
            weight = 1000;
        } else if (BloodData::TestSpeakRelation3(man, pc)) {
            weight = 600;
        } else if (man->TestOverFriend(pc, FriendRank::BestFriend)) {
            weight = 400;
        } else if (man->TestOverFriend(pc, FriendRank::Friends)) {
            weight = 200;
        }
        // The weight is negated because the result is negated too, so the tie pulls the same way
        // in both modes. From a base of 300 with an approving friend (200), the normal chance of
        // true is 500; reversed, the draw has 100 and the negated result is true about 900 times
        // in 1000.
        if (reverse) {
            weight = -weight;
        }
        chance += disapproves ? -weight : weight;
    }
    const bool result = Draw(chance);
    return reverse ? !result : result;
}

// Returns a position in the candidate list, or -1 without a voter or candidates. A branch that
// finds nobody falls through to the uniform pick at the end.
int32_t PersonalityData::PickupChairpersonCandidate(const HumanData* me,
                                                    const std::vector<std::shared_ptr<HumanData>>& candidates)
{
    if (!me || candidates.empty()) {
        return -1;
    }
    // Without a personality neither branch applies: the pick is the uniform one.
    if (const std::shared_ptr<PersonalityData>& personality = me->Personality()) {
        const std::array<int32_t, 2>& thresholds = leaderRate[At(personality->vg)];
        // One draw is compared with both thresholds: below the first is the leader branch, from
        // there to below the second the friend branch, and the rest goes to the uniform pick.
        const int32_t r = EngineUtility::RangeRandom(0, 1000);
        if (r < thresholds[0]) {
            // Leader branch: oneself when standing, else the strongest, the youngest among equals.
            const int32_t self = IndexOf(candidates, me->ManId());
            if (self >= 0) {
                return self;
            }
            std::vector<std::shared_ptr<HumanData>> ranked;
            for (const auto& c : candidates) {
                if (c) {
                    ranked.push_back(c);
                }
            }
            if (!ranked.empty()) {
                std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
                    return a->TotalValue3S() > b->TotalValue3S();
                });
                const int32_t best = ranked.front()->TotalValue3S();
                // Only those equal to the best value remain, so the sort by birth cannot lift a
                // weaker candidate. Both sorts are stable, so candidates equal in value and birth
                // keep their list order.
                std::erase_if(ranked, [best](const auto& c) { return c->TotalValue3S() < best; });
                std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
                    return BirthValueOf(*a) > BirthValueOf(*b);
                });
                return IndexOf(candidates, ranked.front()->ManId());
            }
        } else if (r < thresholds[1] && me->ListFriends()) {
            // Friend branch: the first close-enough relation that stands as a candidate.
            for (const FriendInfo& info : *me->ListFriends()) {
                if (!info.IsExist()) {
                    continue;
                }
                // Stops the search instead of skipping the entry, so this relies on the friend
                // list running from the highest rank to the lowest.
                if (static_cast<uint8_t>(info.Rank()) < static_cast<uint8_t>(FriendRank::Friends)) {
                    break;
                }
                const int32_t index = IndexOf(candidates, info.Who());
                if (index >= 0) {
                    return index;
                }
            }
        }
    }
    return EngineUtility::RangeRandom(0, static_cast<int32_t>(candidates.size()));
}

// With ranks from 0 to 3 the result runs from 0 to 81. Differences in vp and vg raise it and a
// difference in vd lowers it: 3, 3 and 0 give 27 + 9 x 6 = 81, while 0, 0 and 3 give 0. Swapping
// the two personalities changes nothing.
int32_t PersonalityData::CalcCharm(const PersonalityData& you) const
{
    return 27 + 9 * (std::abs(vp - you.vp) + std::abs(vg - you.vg) - std::abs(vd - you.vd));
}

// The two steps are independent: with vp already 3, vd still drops. The mood in vf is not redrawn
// here, so it follows the new ranks only from the next Reset.
void PersonalityData::UseToyA()
{
    if (Draw(20)) {
        vp = RaiseRank(vp);
        vd = LowerRank(vd);
    }
}

void PersonalityData::UseToyB()
{
    if (Draw(20)) {
        vd = RaiseRank(vd);
        vg = LowerRank(vg);
    }
}

void PersonalityData::UseToyC()
{
    if (Draw(20)) {
        vg = RaiseRank(vg);
        vp = LowerRank(vp);
    }
}

void PersonalityData::DecGentle()
{
    vg = LowerRank(vg);
}

// Returns true only if the ranks changed. Equal ranks return before Reset, so the current mood is
// not drawn again for nothing.
bool PersonalityData::Copy(const PersonalityData* other)
{
    if (!other || IsEqual(other)) {
        return false;
    }
    vp = other->vp;
    vd = other->vd;
    vg = other->vg;
    Reset();
    return true;
}

// Compares the ranks only; two personalities with different moods can be equal. Null is never
// equal.
bool PersonalityData::IsEqual(const PersonalityData* other) const
{
    return other && vp == other->vp && vd == other->vd && vg == other->vg;
}

// Unlike the text form, the record includes the mood, so saving and loading does not change it.
void PersonalityData::Save5792() const
{
    SaveManager::Write(vp);
    SaveManager::Write(vd);
    SaveManager::Write(vg);
    SaveManager::Write(vf);
}

// Reads four bytes in the order of Save5792. Reset is not called, as it would replace the saved
// mood with a new draw.
std::shared_ptr<PersonalityData> PersonalityData::Load5792()
{
    std::shared_ptr<PersonalityData> personality(new PersonalityData());
    personality->vp = SaveManager::ReadByte();
    personality->vd = SaveManager::ReadByte();
    personality->vg = SaveManager::ReadByte();
    personality->vf = SaveManager::ReadByte();
    return personality;
}

} // namespace kingdom
