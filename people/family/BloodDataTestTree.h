// BloodDataTestTree: a test fixture that builds family trees: adult and child citizens born into households, marriages out of the household of birth, deaths.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/KingData.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaName.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

class KinTree : public WorldFixture {
protected:
    using Sex = ProfileData::SexCode;
    static constexpr Sex F = Sex::Female;
    static constexpr Sex M = Sex::Male;

    // A citizen of that age (years), born daysEarlier days before the birthday of that age, into
    // the household with id birthFamily (0: none). The household itself is made by House.
    std::shared_ptr<HumanData> Person(const std::string& name, Sex sex, uint8_t age, uint32_t birthFamily,
                                      int32_t daysEarlier = 0)
    {
        auto man = AnimalData::Create<HumanData>(Info().Today().get());
        const GameDate birth(Today() - (age * ProfileData::DaysOfYear + 1 + daysEarlier) * 16);
        auto prof = std::make_shared<ProfileData>(man->ManId(), name, birth, age, sex, nullptr);
        prof->SetNewPerson(birthFamily);
        man->SetProfile(prof);
        WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
        WorldData::AddAnimal(man);
        WorldData::Companys()->AddListHuman(man);
        return man;
    }

    // A household with those members, each household in a home of its own.
    std::shared_ptr<FamilyData> House(uint32_t id, uint32_t leader, uint32_t partner = 0,
                                      std::vector<uint32_t> children = {})
    {
        std::shared_ptr<FamilyData> family = MakeFamily(id, "House" + std::to_string(id), leader, partner, children);
        family->ChangeHome(static_cast<AreaName>(static_cast<int32_t>(AreaName::area_castletown_1_1_1F) + nextHome++));
        WorldData::ListFamilys().push_back(family);
        return family;
    }

    static uint32_t Id(const std::shared_ptr<HumanData>& man) { return man->ManId(); }

    // The person leaves the household of birth for the household founded by marriage.
    static void MarryInto(const std::shared_ptr<HumanData>& man, uint32_t familyId)
    {
        man->Profile()->SetMarriage(familyId);
    }

    void Kill(const std::shared_ptr<HumanData>& man) { man->Profile()->Kill(*Info().Today()); }

    KingData& King() { return *Info().KingData(); }

    // The monarch's record now names man as the reigning king.
    void Crown(const std::shared_ptr<HumanData>& man) { ASSERT_TRUE(King().Chain().NewGeneration(Id(man))); }

private:
    int32_t nextHome = 1;
};

} // namespace kingdom::testing
