// DailyAngel: the kingdom's growth of the day: the couple check of the census, the birthday glasses, and the people supplement (settling travellers, conceptions, couples, engagements and new adults).
#include "world/calendar/DailyAngel.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "people/looks/AccessoryData.h"
#include "people/citizen/HumanData.h"
#include "people/being/NameData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "talk/TalkEffect.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Turns the census lists into changes of the population. During the census, wives are sorted into
// childless couples and the mother with the fewest children; afterwards the supplement runs up to
// four rounds that settle a traveller, try for a conception, pair singles and move lovers towards
// a wedding. A round in which nobody settled or conceived may add a new adult, and that success is
// what allows another round. The lists are not rebuilt between rounds, so the later steps test
// people again before acting on them.
size_t childCount(const HumanData& mama)
{
    const std::shared_ptr<ProfileData> profile = mama.Profile();
    const std::optional<std::vector<uint32_t>> children = profile ? profile->Children() : std::nullopt;
    return children ? children->size() : 0;
}

// The unborn child of mama, named and of the sex the kingdom wants next; its id, 0 when none.
uint32_t conceive(const std::shared_ptr<HumanData>& mama)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return 0;
    }
    const ProfileData::SexCode sex = info->NextBabySex();
    const std::shared_ptr<HumanData> baby = WorldData::CreateBaby(mama, NameData::Name(sex).value_or(""), sex, true);
    if (!baby) {
        return 0;
    }
    // Recorded only once the baby exists; addNewBaby reads this id to refuse a second conception
    // on the same day.
    info->SetTodayBaby(baby->ManId());
    return baby->ManId();
}

} // namespace

void DailyAngel::makeCoupleList(const HumanPtr& hd)
{
    if (!hd || hd->IsPregnancy() || hd->IsPlayer() || !hd->IsLiving()) {
        return;
    }
    const HumanPtr husband = hd->GetHusband();
    if (!husband || husband->IsPlayer() || !husband->IsLiving()) {
        return;
    }
    const bool mayConceive = !TalkEffect::TestInfertility(hd.get(), false) && WorldData::TestMakeBabyLife(hd.get());
    const size_t children = childCount(*hd);
    if (children > 0) {
        // Keeps the mother with the fewest children, the first of equals: with 3, 1 and 1 children
        // in census order, the second replaces the first and the third is turned away.
        if (minChildMama && children >= childCount(*minChildMama)) {
            return;
        }
        // A mother who may not conceive leaves the earlier choice in place.
        if (mayConceive) {
            minChildMama = hd;
        }
    } else if (mayConceive) {
        listNoChildCouple.push_back(hd);
    }
}

void DailyAngel::giveBirthdayGlasses()
{
    // A morning with birthdays brings a gift about one time in ten; without birthdays no random
    // number is drawn.
    if (listBirthday.empty() || EngineUtility::Random() % 10 != 0) {
        return;
    }
    // Equal values keep their census order, so a seeded run repeats.
    std::stable_sort(listBirthday.begin(), listBirthday.end(), [](const HumanPtr& a, const HumanPtr& b) {
        // The lowest positive minus diligence value comes first: 30 - 50 = -20 goes ahead of 40 -
        // 10 = 30.
        return a->PositiveValue() - a->DiligenceValue() < b->PositiveValue() - b->DiligenceValue();
    });
    for (const HumanPtr& man : listBirthday) {
        const int32_t age = man->Age();
        // Age must equal one of the four thresholds exactly, so the gift marks the birthday on
        // which a new stage of life is reached.
        if (man->IsPlayer() || man->IsEquipGlass() ||
            (age != ProfileData::AgeOld && age != ProfileData::AgePrime && age != ProfileData::AgeAdult &&
             age != ProfileData::AgeStudent)) {
            continue;
        }
        man->SetAccessory(AccessoryType::Glass, EngineUtility::Random() % 2 != 0 ? 2411u : 2401u, true);
        return;
    }
}

void DailyAngel::dailyPhaseSupplementPeople()
{
    // A false answer ends the rounds early, so a morning adds at most four new adults.
    for (int32_t call = 0; call < 4 && appendPeople(); ++call) {
    }
    pauseFlag = false;
}

bool DailyAngel::appendPeople()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys) {
        companys->CleanupListHuman();
    }
    const std::shared_ptr<CompanyTraveler> travellers = companys ? companys->Traveler : nullptr;
    const HumanPtr settled = travellers ? travellers->Travel2People(getTravelSex()) : nullptr;
    const bool conceived = addNewBaby();
    // Without a player the age is that of an unmarried player.
    HumanData* pc = WorldData::PlayerData();
    const int32_t age = ProfileData::AgeAdult + (pc && pc->IsMarriaged() ? 1 : 3);
    // Pairing and courtship run in each round, whatever came of the traveller and the baby, so
    // lovers can climb several ranks in one morning.
    makeCouple(age);
    stepupLover(age);
    // Only the new adult depends on this test: a count of 60 still lets one in, 61 does not.
    if (settled || conceived || (companys && companys->AllCount() > 60)) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return false;
    }
    const ProfileData::SexCode sex = info->NextSex();
    const HumanPtr man =
        WorldData::CreateAdult(NameData::Name(sex).value_or(""), NameData::Family().value_or(""), sex);
    if (!man) {
        return false;
    }
    man->StopWalk();
    return true;
}

bool DailyAngel::addNewBaby()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || info->TodayBaby() != 0) {
        return false;
    }
    if (!listNoChildCouple.empty()) {
        for (const HumanPtr& mama : listNoChildCouple) {
            const HumanPtr husband = mama ? mama->GetHusband() : nullptr;
            // Players are excluded again here, although makeCoupleList already left them out.
            if (!mama || mama->IsPlayer() || !husband || husband->IsPlayer()) {
                continue;
            }
            if (conceive(mama) != 0) {
                return true;
            }
        }
        // Reached when no childless couple conceived; emptying the list keeps later rounds from
        // asking them again.
        listNoChildCouple.clear();
    }
    const GameDate* today = info->Today().get();
    // On a working day 349 beings still allow this birth and 350 do not. A holiday lifts the
    // limit, and childless couples, handled above, are not subject to it.
    if (!minChildMama || (today && !today->IsHoliday() && WorldData::AnimalsCount() > 349)) {
        return false;
    }
    // Moving her out means she is asked once: if the conception fails, later rounds find no mother
    // here.
    const HumanPtr mama = std::move(minChildMama);
    minChildMama.reset();
    return conceive(mama) != 0;
}

bool DailyAngel::makeCouple(int32_t age)
{
    if (listSingleMale.empty() || listSingleFemale.empty()) {
        return false;
    }
    const auto candidates = [age](const HumanList& singles, bool travellers) {
        HumanList list;
        for (const HumanPtr& man : singles) {
            if (man && !man->IsView() && man->IsCanLover() && man->Age() >= age && (travellers || !man->IsTraveler())) {
                list.push_back(man);
            }
        }
        return list;
    };
    HumanList men = candidates(listSingleMale, false);
    HumanList women = candidates(listSingleFemale, false);
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const int32_t population = companys ? companys->CountPeople(HumanData::Group::People) + companys->FetusCount() +
                                              companys->BabyCount() + companys->ChildCount()
                                        : 0;
    // From 160 people on, pairing needs at least 60 free candidates, travellers not counted: 30
    // men and 29 women stop here, 30 and 30 go on.
    if (population >= 160 && men.size() + women.size() < 60) {
        return false;
    }
    if (makeNewCouple(age, &men, &women)) {
        return true;
    }
    // Both lists are built anew, since the first attempt removed the women it drew and travellers
    // were left out of it.
    men = candidates(listSingleMale, true);
    women = candidates(listSingleFemale, true);
    // Travellers of an age that counts 14 or more citizens stay single.
    for (int32_t i = age; i <= 15; ++i) {
        int32_t count = 0;
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            const auto* man = animal && animal->IsHuman() ? dynamic_cast<const HumanData*>(animal.get()) : nullptr;
            // Counts all living humans of that age except PvP enemies, whether married, single or
            // travelling. Ages above 15 are not checked, so travellers older than that stay in the
            // lists.
            count += man && man->IsLiving() && !man->IsEnemyPvP() && man->Age() == i;
        }
        if (count >= 14) {
            for (HumanList* list : {&men, &women}) {
                std::erase_if(*list, [i](const HumanPtr& man) { return man->IsTraveler() && man->Age() == i; });
            }
        }
    }
    return makeNewCouple(age, &men, &women);
}

bool DailyAngel::makeNewCouple(int32_t /*age*/, const HumanList* men, HumanList* women)
{
    if (!men || !women || men->empty()) {
        return false;
    }
    // The list of women shrinks while the counter rises: about half of them are drawn at most.
    for (size_t i = 0; i < women->size(); ++i) {
        // The loop condition guarantees a non-empty list for the draw. With three women, two are
        // drawn: after the second, i is 2 and one woman remains. The pointer is copied because the
        // erase below removes her entry.
        const HumanPtr woman = (*women)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(women->size())))];
        const uint32_t who = woman->ManId();
        std::erase_if(*women, [who](const HumanPtr& man) { return man->ManId() == who; });
        for (size_t j = 0; j < men->size(); ++j) {
            // Men stay in the list, so there are as many tries as men, but one may be drawn twice
            // and another not at all.
            const HumanPtr& man = (*men)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(men->size())))];
            // Two travellers are not paired with each other; the try is used up all the same.
            if (man->IsTraveler() && woman->IsTraveler()) {
                continue;
            }
            if (man->MakeSilentCouple(woman.get())) {
                return true;
            }
        }
    }
    return false;
}

bool DailyAngel::stepupLover(int32_t age)
{
    HumanList candidates;
    for (const HumanList* list : {&listSingleMale, &listSingleFemale}) {
        for (const HumanPtr& man : *list) {
            // Takes those no longer free for a new lover, and strictly older than age, where
            // makeCouple also accepts age itself. If both partners qualify, the pair can come up
            // from each side and gain impression twice.
            if (man && !man->IsCanLover() && man->Age() > age) {
                candidates.push_back(man);
            }
        }
    }
    // Raises one side's rank by one when the impression allows the next step.
    const auto step = [](const HumanPtr& from, const HumanPtr& to, FriendRank& rank) {
        if ((rank == FriendRank::FreshLover || rank == FriendRank::HandLover || rank == FriendRank::KissLover) &&
            from->TestLoveNextStep(to.get(), true)) {
            // Adds one to the enum value, so the ranks from FreshLover up to the one after
            // KissLover must stay consecutive. The caller's rank is updated as well, which lets
            // the engagement test below see the new step.
            const FriendRank next = static_cast<FriendRank>(static_cast<int32_t>(rank) + 1);
            from->StepupLove(to.get(), next);
            rank = next;
            return true;
        }
        return false;
    };
    for (const HumanPtr& man : candidates) {
        const HumanPtr partner = man->GetAllLover();
        if (!partner || !partner->IsLiving() || partner->IsPlayer()) {
            continue;
        }
        man->AddImpression(partner.get(), 15);
        partner->AddImpression(man.get(), 15);
        FriendRank a = man->FindFriendRank(partner->ManId());
        step(man, partner, a);
        FriendRank b = partner->FindFriendRank(man->ManId());
        const bool climbing = b == FriendRank::FreshLover || b == FriendRank::HandLover || b == FriendRank::KissLover;
        // A partner who could still climb but was refused ends the pair's turn. One who is past
        // climbing also gets false from step, but goes on to the engagement test.
        if (!step(partner, man, b) && climbing) {
            continue;
        }
        if (a != FriendRank::OldLover || b != FriendRank::OldLover) {
            continue;
        }
        const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
        // The wedding is booked before the engagement, so a refused booking leaves the two as they
        // were; a refused engagement has to undo the booking below.
        if (!weddings || !weddings->SetWedding(man.get(), partner.get())) {
            continue;
        }
        if (man->SetFiance(partner.get())) {
            man->cleanDateReserve(partner.get());
            partner->cleanDateReserve(man.get());
        } else {
            // The man is passed first and the woman second, whichever of them was the candidate.
            weddings->CancelWedding(man->IsMale() ? man.get() : partner.get(), man->IsMale() ? partner.get() : man.get());
        }
    }
    // Tells whether there was anyone to consider, not whether a couple advanced.
    return !candidates.empty();
}

} // namespace kingdom
