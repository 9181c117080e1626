// SmallKingdom: the tests' small kingdom for save and load runs: a fresh progress record, institutions and weather, and citizens with their profiles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "core/resources/LanguageSettings.h"
#include "core/util/EngineUtility.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/FriendInfo.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// An empty kingdom on a seeded random source: a new progress record, no institutions' members,
// the nine weather zones.
inline void StartEmptyKingdom(uint32_t seed)
{
    LanguageSettings::SetCurrentLanguage(Languages::English);
    engine::Random::InitState(seed);
    EngineUtility::SetEnableRandomAwake();
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    WorldData::initWeathers();
}

// A citizen of that age and sex with a new profile in the household, registered with the world
// and the institutions. With familyId 0 the citizen leads a household of its own, founded for it
// (a living citizen without a household is not something the game can keep).
inline std::shared_ptr<HumanData> AddKingdomCitizen(const std::string& name, uint8_t age, ProfileData::SexCode sex,
                                                    uint32_t familyId = 0)
{
    const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
    auto man = AnimalData::Create<HumanData>(today.get());
    const GameDate birth(today->Value() - (age * ProfileData::DaysOfYear + 1) * 16);
    auto prof = std::make_shared<ProfileData>(man->ManId(), name, birth, age, sex, nullptr);
    if (familyId == 0) {
        if (std::shared_ptr<FamilyData> family = FamilyData::Create(man->ManId(), name + "s", AreaName::unknown)) {
            familyId = family->FamilyId();
            WorldData::ListFamilys().push_back(std::move(family));
        }
    }
    prof->SetNewPerson(familyId);
    man->SetProfile(prof);
    WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
    WorldData::AddAnimal(man);
    WorldData::Companys()->AddListHuman(man);
    return man;
}

// The smallest kingdom worth saving: the player (a man of 20) and one fur animal.
inline void MakeSmallKingdom(uint32_t seed)
{
    StartEmptyKingdom(seed);
    auto player = AddKingdomCitizen("Alan", 20, ProfileData::SexCode::Male);
    HumanData::SetPlayerId(player->ManId());
    WorldData::AddAnimal(AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get()));
}

// A citizen of that age and sex in no household yet, with a lifespan as every newcomer draws, less
// the years already lived (without one the whole kingdom would be due to die, the eldest first).
inline std::shared_ptr<HumanData> AddLivingCitizen(uint8_t age, ProfileData::SexCode sex)
{
    const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
    auto man = AnimalData::Create<HumanData>(today.get());
    man->SetLife(static_cast<int16_t>(std::clamp(GameDate::InitialLifeDay(), -32768, 32767)));
    man->DecLifeYear(age);
    const GameDate birth(today->Value() - (age * ProfileData::DaysOfYear + 1) * 16);
    auto prof = std::make_shared<ProfileData>(man->ManId(), "Name", birth, age, sex, nullptr);
    man->SetProfile(prof);
    WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
    WorldData::AddAnimal(man);
    WorldData::Companys()->AddListHuman(man);
    return man;
}

// A kingdom of the population in married couples with two children each, every household in the
// castle town; the first husband plays. The benchmarks measure it and the round-trip tests keep it.
inline void MakeFamilyKingdom(int32_t population, uint32_t seed)
{
    StartEmptyKingdom(seed);
    // The drops record of a new game: the bazaar, table food, litter and feed lie in it.
    WorldData::InitializeDrops();
    const std::shared_ptr<GameDate> today = WorldData::SaveData()->Today();
    const auto citizen = [](uint8_t age, ProfileData::SexCode sex) { return AddLivingCitizen(age, sex); };
    uint32_t playerId = 0;
    for (int32_t made = 0; made < population; made += 4) {
        auto husband = citizen(12, ProfileData::SexCode::Male);
        auto wife = citizen(11, ProfileData::SexCode::Female);
        auto family = FamilyData::CreateMarried("Family", AreaName::area_castletown_1_1_1F, husband->ManId(),
                                                wife->ManId(), today.get());
        husband->Profile()->SetMarriage(family->FamilyId());
        wife->Profile()->SetMarriage(family->FamilyId());
        for (int32_t c = 0; c < 2; ++c) {
            auto kid = citizen(static_cast<uint8_t>(2 + c), ProfileData::SexCode::Male);
            kid->Profile()->SetNewPerson(family->FamilyId());
            family->AddChild(kid->ManId());
        }
        WorldData::ListFamilys().push_back(family);
        if (playerId == 0) {
            playerId = husband->ManId();
        }
    }
    for (const auto& entry : WorldData::DictAnimals()) {
        if (HumanData* man = entry.second->GetHuman()) {
            man->UpdateSum();
        }
    }
    HumanData::SetPlayerId(playerId);
}

// Pairs of singles in the castle town, a man of 11 and a woman of 10, each in a household of
// their own and each the other's old lover: the couples that get engaged and wed within a month.
inline void AddOldLovers(int32_t pairs)
{
    for (int32_t pair = 0; pair < pairs; ++pair) {
        std::shared_ptr<HumanData> lovers[2];
        for (int32_t i = 0; i < 2; ++i) {
            auto man = AddLivingCitizen(static_cast<uint8_t>(11 - i), i == 0 ? ProfileData::SexCode::Male : ProfileData::SexCode::Female);
            if (std::shared_ptr<FamilyData> family = FamilyData::Create(man->ManId(), "Single", AreaName::area_castletown_1_1_1F)) {
                man->Profile()->SetNewPerson(family->FamilyId());
                WorldData::ListFamilys().push_back(std::move(family));
            }
            // Commoners: a citizen of no institution may not marry.
            man->SetCompany(HumanData::Group::People);
            man->UpdateSum();
            lovers[i] = std::move(man);
        }
        if (!lovers[0]->MakeSilentCouple(lovers[1].get())) {
            continue;
        }
        for (FriendRank rank : {FriendRank::HandLover, FriendRank::KissLover, FriendRank::OldLover}) {
            lovers[0]->StepupLove(lovers[1].get(), rank);
            lovers[1]->StepupLove(lovers[0].get(), rank);
        }
    }
}

// Spreads the adults of the kingdom over every institution in turn (royals, temple, knights,
// strikers, gunners, farmers, people, travellers), puts the children of school age into the
// school, and makes the first farmer the bazaar's shop owner. Every citizen starts at home, its
// last action now, fairly hungry and with 5,000 in money. The shop owner, or none without a farmer.
inline HumanData* GiveEveryGroup()
{
    using Group = HumanData::Group;
    const Group groups[] = {Group::Royal,  Group::Temple, Group::Knight, Group::Striker,
                            Group::Gunner, Group::Farmer, Group::People, Group::Traveler};
    size_t next = 0;
    HumanData* owner = nullptr;
    for (const auto& entry : WorldData::DictAnimals()) {
        HumanData* man = entry.second ? entry.second->GetHuman() : nullptr;
        if (man == nullptr) {
            continue;
        }
        man->ChangeCurrentArea(man->HomeArea(), false);
        man->UpdateTimer(WorldData::SaveData()->Today().get());
        man->SetHungry(6);
        man->SetMoney(5000);
        if (man->IsAdult()) {
            man->SetCompany(groups[next++ % std::size(groups)]);
            if (man->IsFarmer() && owner == nullptr) {
                owner = man;
            }
        } else if (man->Age() >= ProfileData::AgeStudent) {
            man->SetCompany(Group::School);
        }
    }
    if (owner != nullptr && WorldData::Companys()->Farmers) {
        WorldData::Companys()->Farmers->SetShopManId(ManID(owner->ManId()));
    }
    return owner;
}

} // namespace kingdom::testing
