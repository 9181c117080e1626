// HumanData: the status labels of a citizen's day (dates, matches, marriage, funerals, happiness, smell, hunger) and the funeral day tests.
#include "people/citizen/HumanData.h"

#include "core/resources/SystemTextExt.h"
#include "people/family/BloodData.h"
#include "people/citizen/CoupleDate.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Looks the text up by id on each call; the optional passes through, so an id without text gives
// no label.
std::optional<std::string> label(SystemText id) { return SystemTextExt::GetText(id); }

// A date counts only when it exists and names someone: Who() == 0 is taken as no partner.
bool namesPartner(const std::shared_ptr<CoupleDate>& date) { return date && date->Who() != 0; }

// Gives the citizen recorded as dead for the asked day. It is null when there is no save, no id
// recorded, or an id that leads to no citizen, so callers need just one null test.
std::shared_ptr<HumanData> deadOf(bool tomorrow)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return nullptr;
    }
    const std::optional<ManID>& dead = tomorrow ? info->TomorrowDead() : info->TodayDead();
    return dead ? dead->Data() : nullptr;
}

} // namespace

// A shared home area decides before any kinship is looked up, so even a cousin or an unrelated
// housemate counts as near. A null citizen never does.
bool HumanData::testNearFamily(const HumanData* man) const
{
    if (!man) {
        return false;
    }
    if (HomeArea() == man->HomeArea()) {
        return true;
    }
    using Relation = BloodData::Relation;
    // The relation is compared as a number, so the order of the enum matters: a value added
    // between Mother and GreatGrandChild, or between Fiance and BestFriend, would count as near
    // family at once.
    const auto rel = static_cast<int32_t>(BloodData::GetRelation(Profile(), man->Profile()));
    const bool kin = rel >= static_cast<int32_t>(Relation::Mother) && rel <= static_cast<int32_t>(Relation::GreatGrandChild);
    const bool close = rel >= static_cast<int32_t>(Relation::Fiance) && rel <= static_cast<int32_t>(Relation::BestFriend);
    return kin || close;
}

bool HumanData::isTodayFuneral() const
{
    const std::shared_ptr<HumanData> dead = deadOf(false);
    return dead && testNearFamily(dead.get());
}

bool HumanData::isTomorrowFuneral() const
{
    const std::shared_ptr<HumanData> dead = deadOf(true);
    return dead && testNearFamily(dead.get());
}

// Today's date hides tomorrow's when both are set.
std::optional<std::string> HumanData::StrStatusDate() const
{
    if (namesPartner(TodayDate())) {
        return label(SystemText::TodayDateLabel);
    }
    if (namesPartner(TomorrowDate())) {
        return label(SystemText::TomorrowDateLabel);
    }
    return std::nullopt;
}

std::optional<std::string> HumanData::StrStatusMatch() const
{
    if (IsTodayFight()) {
        return label(SystemText::TodayBattleLabel);
    }
    if (IsTomorrowFight()) {
        return label(SystemText::TomorrowBattleLabel);
    }
    return std::nullopt;
}

// An unmarried adult can only get the engaged label. For a wife the baby, the near birth and the
// reported pregnancy come before the newlywed label; a husband goes straight to the newlywed test.
std::optional<std::string> HumanData::StrStatusMarriage()
{
    if (!IsMarriaged()) {
        return IsAdult() && GetFiance() ? label(SystemText::EngagedLabel) : std::nullopt;
    }
    if (!IsMale()) {
        if (IsHaveBaby()) {
            return label(SystemText::TodayHaveBaby);
        }
        if (TestNearBorn()) {
            return label(SystemText::NearHaveBaby);
        }
        const std::shared_ptr<HumanData> spouse = GetHusband();
        if (!spouse) {
            return std::nullopt;
        }
        // Pregnancy shows once either spouse has reported it to the other; until then the newlywed
        // test below still applies.
        if (IsPregnancy() && (IsAlreadyReportPregnancy(spouse.get(), true) || spouse->IsAlreadyReportPregnancy(this, true))) {
            return label(SystemText::PregnancyLabel);
        }
    }
    return IsNewMarriage() ? label(SystemText::NewMarryLabel) : std::nullopt;
}

// The first state that fits wins, so the order is the priority. The dead must be caught before the
// funeral test: they share their own home area, so testNearFamily would accept them for their own
// funeral.
std::optional<std::string> HumanData::StrStatusFuneral() const
{
    if (IsTraveler()) {
        return std::nullopt;
    }
    if (!IsLiving()) {
        return label(SystemText::DeadLabel);
    }
    if (IsCriticalCondition()) {
        return label(SystemText::CriticalConditionLabel);
    }
    if (isTodayFuneral()) {
        return label(SystemText::FuneralTodayLabel);
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info && info->Today() && info->Today()->IsNight() && isTomorrowFuneral()) {
        return label(SystemText::FuneralTomorrowLabel);
    }
    return isMotyu() ? label(SystemText::MotyuLabel) : std::nullopt;
}

// The two marks win over the number, and the unhappy mark wins over the happy one. The bounds are
// strict: 95 and -95 give no label, 96 and -96 do.
std::optional<std::string> HumanData::StrStatusHappy() const
{
    if (IsUnHappy()) {
        return label(SystemText::VeryUnhappyLabel);
    }
    if (IsHappy()) {
        return label(SystemText::VeryHappyLabel);
    }
    if (Happy() < -95) {
        return label(SystemText::UnhappyLabel);
    }
    if (Happy() > 95) {
        return label(SystemText::HappyLabel);
    }
    return std::nullopt;
}

std::optional<std::string> HumanData::StrStatusSmell() const
{
    switch (MySmell()) {
    case Smell::Good:
        return label(SystemText::GoodSmellLabel);
    case Smell::Bad:
        return label(SystemText::BadSmellLabel);
    case Smell::Hell:
        return label(SystemText::HellSmellLabel);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> HumanData::StrStatusHungry() const
{
    if (IsTalkHungry()) {
        return label(SystemText::HungryLabel);
    }
    return IsFullyFed() ? label(SystemText::FullyFedLabel) : std::nullopt;
}

} // namespace kingdom
