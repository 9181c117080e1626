// DailyAngel: the morning census (ageing, today's babies, the singles, the perfume of the day), the choice of the day's critically ill person and the sex wanted for travellers.
#include "world/calendar/DailyAngel.h"

#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/KingData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Walks the registry once, counts a day for each living citizen and sorts people into the lists
// that the rest of the day change works from: birthdays, births, singles and couples. During the
// same walk kitokuUpdate is asked about those whose life has run out, and kitoku ends up holding
// at most one of them. The lists are appended to and not emptied here, so a second census on the
// same object would count people twice. getTravelSex reads the lists of singles and needs a
// finished census.
void DailyAngel::census(int32_t tomorrow)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const bool beforeBegin = today && today->IsBeforeBegin();
    const bool tomorrowHoliday = GameDate(tomorrow).IsHoliday();
    const bool newYear = today && today->ValueDay() == 0;
    HumanData* pc = WorldData::PlayerData();
    // The registry may change while citizens age (a new job's kit); walk a copy.
    std::vector<std::shared_ptr<AnimalData>> animals;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        animals.push_back(animal);
    }
    for (const std::shared_ptr<AnimalData>& animal : animals) {
        if (!animal || !animal->IsHuman() || animal->IsEnemyPvP()) {
            continue;
        }
        const HumanPtr man = std::dynamic_pointer_cast<HumanData>(animal);
        if (!man) {
            continue;
        }
        if (man->IsLiving()) {
            if (beforeBegin && !man->IsActive() && man->NowPoint()) {
                man->NowPoint()->Random();
            }
            man->ClrHaveBaby();
            if (man->IncDay()) {
                listBirthday.push_back(man);
                if (pc && man->ManId() == pc->ManId()) {
                    birthdayPC = true;
                }
                if (man->Age() == 1) {
                    man->ChangeToToddler();
                }
                if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
                    companys->DistributionByNewJob(man, true, false, false);
                }
            } else if (man->IsBaby() && man->IsBirthday()) {
                // IncDay answered false, so this baby's birthday is today without a year being
                // completed: it was born today. Nobody can land in both lists.
                listBorn.push_back(man);
            }
            if (!man->IsPlayer()) {
                if (man->IsAdult() && !man->IsTraveler()) {
                    if (!man->IsMarriaged()) {
                        (man->IsFemale() ? listSingleFemale : listSingleMale).push_back(man);
                    } else if (man->IsFemale()) {
                        // Wives alone are passed on, so a couple is counted once; the husband is
                        // looked up from her.
                        makeCoupleList(man);
                    }
                }
                man->DecPerfume();
            }
            // Life is read after IncDay has taken today's share. No one is chosen on the eve of a
            // holiday.
            if (man->Life() <= 0 && !tomorrowHoliday && kitokuUpdate(man)) {
                kitoku = man;
            }
        }
        // Stands outside the check for the living, so the dead are reset on day 0 too.
        if (newYear) {
            man->ResetLocalPoint1st();
        }
    }
}

bool DailyAngel::kitokuUpdate(const HumanPtr& hd) const
{
    if (!hd) {
        return false;
    }
    if (kitoku) {
        const std::shared_ptr<GameDate> mine = hd->BirthDay();
        const std::shared_ptr<GameDate> theirs = kitoku->BirthDay();
        // The earliest birth date wins and a tie keeps the earlier find: with 500 held, 400
        // replaces it and a later 450 is refused.
        if (!mine || !theirs || mine->Value() >= theirs->Value()) {
            return false;
        }
    }
    if (hd->IsKing()) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (info && info->KingData()) {
            const HumanPtr successor = WorldData::FindLifeHuman(info->KingData()->SuccessorId());
            // A king is spared while his living successor is a minor; if no successor is found,
            // this rule does not hold him back.
            if (successor && !successor->IsAdult()) {
                return false;
            }
        }
        // Without a date the day is -1, which matches none of the king's spared days.
        const int32_t day = info && info->Today() ? info->Today()->ValueDay() : -1;
        if (day == 1 || day == 9 || day == 17 || day == 25) {
            return false;
        }
    }
    if (listBorn.empty()) {
        return true;
    }
    const HumanPtr& baby = listBorn.front();
    // Only the first birth in the list is compared; sharing its family, its home area or a
    // relation spares the candidate.
    if (hd->FamilyId() == baby->FamilyId() || AreaNameExt::IsEqual(hd->HomeArea(), baby->HomeArea()) ||
        BloodData::TestSpeakRelation3(baby.get(), hd.get())) {
        return false;
    }
    return true;
}

ProfileData::SexCode DailyAngel::getTravelSex() const
{
    const size_t f = listSingleFemale.size();
    const size_t m = listSingleMale.size();
    // Asks for the scarcer sex when it has two singles or fewer: 5 women and 2 men give Male, 5
    // and 3 give Unknown, and equal numbers give Unknown.
    if (f > m) {
        return m <= 2 ? ProfileData::SexCode::Male : ProfileData::SexCode::Unknown;
    }
    return f <= 2 && f < m ? ProfileData::SexCode::Female : ProfileData::SexCode::Unknown;
}

} // namespace kingdom
