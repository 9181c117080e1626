// HumanData: the reasons why a citizen may not hand in its resignation, and the luck test.
#include "people/citizen/HumanData.h"

#include "battle/DragonDropCup.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The last day of the year (counted from 0) on which the desk takes notices.
constexpr int32_t lastResignationDay = 26;

} // namespace

// The cup itself decides for how long its champion is held. Without a company record or a cup
// nobody is the winner.
bool HumanData::isDDCupWinner() const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->DDCup && companys->DDCup->IsDisableCostumePeople(this);
}

// True means that notices are refused: GetResignError reports a closed desk on it. Day 26 still
// gives false and day 27 gives true. Without save data or a current date the answer is false.
bool HumanData::isAcceptingResignationNotices() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->ValueDay() > lastResignationDay;
}

bool HumanData::isImportantPosition() const
{
    if (IsTemple() || IsStriker() || IsKing()) {
        return true;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Leaders && companys->Leaders->IsMember(this);
}

bool HumanData::isCupEntry() const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return false;
    }
    if (const CompanyKnight* knights = companys->Knights.get()) {
        using Category = CompanyKnight::Category;
        // An entry holds the knight only until that tournament has a winner. The two categories
        // are tested separately, so a finished one does not hide an entry in the other.
        if (!knights->GetTournamentWinner(Category::Chivalric) && knights->IsChivalricEntry(this)) {
            return true;
        }
        if (!knights->GetTournamentWinner(Category::Choose) && knights->IsChoiceEntry(this)) {
            return true;
        }
    }
    // The dragon cup is checked outside the knights' block, so it counts even when there is no
    // knights' company.
    const DragonDropCup* cup = companys->DDCup.get();
    return cup && !cup->TournamentWinner() && cup->IsEntry(this);
}

// Knights and gunners have a special wording here, while the other groups use their plain group
// name, which may be missing.
std::optional<std::string> HumanData::ResignationCompanyText() const
{
    switch (Company()) {
    case Group::Knight: return SystemTextExt::GetText(SystemText::CompanyKnight2);
    case Group::Gunner: return SystemTextExt::GetText(SystemText::CompanyGunner2);
    default: return GetGroupName(Company());
    }
}

// An empty string means that the citizen may resign. The first reason that applies is the one
// reported, so the order of the checks is the order of precedence: a council member on day 27 is
// told about the closed desk, not about the position.
std::string HumanData::GetResignError() const
{
    if (isDDCupWinner()) {
        return SystemTextExt::Text(SystemText::CannotResignDragon);
    }
    if (isAcceptingResignationNotices()) {
        return SystemTextExt::Text(SystemText::CannotResignDeskClosed);
    }
    if (isImportantPosition()) {
        return StringExt::FormatText(SystemTextExt::Text(SystemText::CannotResignHead), {ResignationCompanyText()});
    }
    if (isCupEntry()) {
        return SystemTextExt::Text(SystemText::CannotResignTournament);
    }
    if (isCostumeLicenceItem(CurrentCostumeItemId())) {
        return SystemTextExt::Text(SystemText::CannotResignCostume);
    }
    return std::string();
}

// Bonuses add up, so a lucky farmer with correct 20 reaches 20 + 5 + 10 + 10 = 45 and hits on a
// draw below 45. Being a farmer and holding the farmer licence give 10 once, not twice.
bool HumanData::HitOrMiss(int32_t correct) const
{
    // The sum is kept in 64 bits because correct may be close to the 32-bit limit, where adding
    // even 5 would overflow.
    int64_t chance = int64_t{correct} + 5;
    if (IsFarmer() || IsCostumeLicence(Group::Farmer)) {
        chance += 10;
    }
    if (IsLucky()) {
        chance += 10;
    }
    if (IsBirthday()) {
        chance += 5;
    }
    if (WorldData::IsBoost()) {
        chance += 35;
    }
    return EngineUtility::RangeRandom(0, 100) < chance;
}

} // namespace kingdom
