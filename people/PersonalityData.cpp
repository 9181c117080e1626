// PersonalityData: the daily mood draw, the trait tests, toys, labels, text form and saved record of a personality.
#include "people/PersonalityData.h"

#include <cstdlib>

#include "core/resources/SystemTextExt.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "people/RecordText.h"

namespace kingdom {

namespace {

// The label texts start at this id: entry 16 x gentle + 4 x diligence + positive.
constexpr int32_t firstLabelId = 1320;
// Three traits of four ranks each give 4 x 4 x 4 = 64 labels.
constexpr int32_t labelCount = 64;

// The chance is per mille: 20 succeeds on about 2 % of draws, and 1000 on every draw.
bool Draw(int32_t chance)
{
    return EngineUtility::RangeRandom(0, 1000) < chance;
}

// Both stop at the ends of the scale instead of wrapping the unsigned byte. A loaded rank above 3
// is not raised, but it can be lowered, for example from 9 to 8.
uint8_t RaiseRank(uint8_t rank) { return rank < 3 ? static_cast<uint8_t>(rank + 1) : rank; }
uint8_t LowerRank(uint8_t rank) { return rank > 0 ? static_cast<uint8_t>(rank - 1) : rank; }

} // namespace

PersonalityData::PersonalityData(Rank p, Rank d, Rank g)
    : vp(static_cast<uint8_t>(p)), vd(static_cast<uint8_t>(d)), vg(static_cast<uint8_t>(g))
{
    Reset();
}

PersonalityData::PersonalityData(const PersonalityData& other) : vp(other.vp), vd(other.vd), vg(other.vg)
{
    Reset();
}

std::shared_ptr<PersonalityData> PersonalityData::FromSaveString(std::string_view text)
{
    const std::optional<std::vector<uint8_t>> parts = RecordText::ParseByteList(text);
    // Text that does not parse or has fewer than three values gives null, while values after the
    // third are ignored. Ranks are not checked against the scale, and the flags, which the text
    // does not carry, are drawn anew.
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

// Acts only when both flags of a pair are set. The two low ranks lose bit1 and the others lose
// bit2: with Positive and Passive both drawn, rank 1 keeps Passive and rank 2 keeps Positive.
void PersonalityData::conflictMeasures(uint8_t& bits, personalFlags bit1, personalFlags bit2, uint8_t rank)
{
    const auto b1 = static_cast<uint8_t>(bit1);
    const auto b2 = static_cast<uint8_t>(bit2);
    if ((bits & b1) != 0 && (bits & b2) != 0) {
        bits &= static_cast<uint8_t>(~(rank < static_cast<uint8_t>(Rank::High) ? b1 : b2));
    }
}

// Each trait gets two independent draws, one for its own flag at the rank's rate and one for the
// opposite flag at the reversed rank's rate. A pair can therefore come out with both flags or with
// neither; conflictMeasures settles the first case, and the second stays as a neutral day.
// Building the set in a local makes the new flags replace the old ones instead of adding to them.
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
    roll(rate[reverse[At(vp)]], personalFlags::Passive);
    roll(rate[reverse[At(vd)]], personalFlags::Inactive);
    roll(rate[reverse[At(vg)]], personalFlags::Cruel);
    conflictMeasures(bits, personalFlags::Positive, personalFlags::Passive, vp);
    conflictMeasures(bits, personalFlags::Diligence, personalFlags::Inactive, vd);
    conflictMeasures(bits, personalFlags::Gentle, personalFlags::Cruel, vg);
    vf = bits;
}

std::string PersonalityData::ToString() const
{
    const int32_t index = 4 * (4 * vg + vd) + vp;
    // The ranks are tested one by one because the index alone can hide a bad one: vp 4 with vd 0
    // and vg 0 gives index 4, the same as vp 0 with vd 1. For the valid ranks vp 2, vd 0, vg 3 the
    // index is 4 x (4 x 3 + 0) + 2 = 50, which is text 1370.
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

bool PersonalityData::TestChangeDiscussion() const
{
    // The result is negated, so a higher rate in the table makes true less likely.
    return !Draw(discussRate[At(vp)]);
}

int32_t PersonalityData::CalcCharm(const PersonalityData& you) const
{
    // Differences in vp and vg raise the charm, and a difference in vd lowers it. With ranks 0 to
    // 3 the result runs from 27 - 27 = 0 to 27 + 54 = 81, and equal ranks give 27.
    return 27 + 9 * (std::abs(vp - you.vp) + std::abs(vg - you.vg) - std::abs(vd - you.vd));
}

// Each toy works on about 2 % of uses. The two steps are bounded separately, so with vp already at
// 3 the toy can still lower vd. Today's flags stay as they are until the next Reset.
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

bool PersonalityData::Copy(const PersonalityData* other)
{
    // An equal personality must return before Reset, or copying it would redraw today's flags.
    // Equality looks at the ranks alone, so differing flags do not count as a difference.
    if (!other || IsEqual(other)) {
        return false;
    }
    vp = other->vp;
    vd = other->vd;
    vg = other->vg;
    Reset();
    return true;
}

bool PersonalityData::IsEqual(const PersonalityData* other) const
{
    return other && vp == other->vp && vd == other->vd && vg == other->vg;
}

void PersonalityData::Save5792() const
{
    SaveManager::Write(vp);
    SaveManager::Write(vd);
    SaveManager::Write(vg);
    SaveManager::Write(vf);
}

std::shared_ptr<PersonalityData> PersonalityData::Load5792()
{
    std::shared_ptr<PersonalityData> personality(new PersonalityData());
    // The order must match Save5792. Bytes above 3 are kept as ranks, so code that uses a rank as
    // an index has to bound it first.
    personality->vp = SaveManager::ReadByte();
    personality->vd = SaveManager::ReadByte();
    personality->vg = SaveManager::ReadByte();
    personality->vf = SaveManager::ReadByte();
    return personality;
}

} // namespace kingdom
