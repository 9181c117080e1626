// SmallKingdom: the tests' small kingdom for save and load runs: a fresh progress record, institutions and weather, and citizens with their profiles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/resources/LanguageSettings.h"
#include "core/util/EngineUtility.h"
#include "people/HumanData.h"
#include "people/MofuData.h"
#include "people/ProfileData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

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

// A citizen of that age and sex with a new profile in the household (0: none yet), registered
// with the world and the institutions.
inline std::shared_ptr<HumanData> AddKingdomCitizen(const std::string& name, uint8_t age, ProfileData::SexCode sex,
                                                    uint32_t familyId = 0)
{
    const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
    auto man = AnimalData::Create<HumanData>(today.get());
    const GameDate birth(today->Value() - (age * ProfileData::DaysOfYear + 1) * 16);
    auto prof = std::make_shared<ProfileData>(man->ManId(), name, birth, age, sex, nullptr);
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

} // namespace kingdom::testing
