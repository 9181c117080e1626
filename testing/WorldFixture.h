// WorldFixture: a small empty kingdom for record and registry tests (progress record, citizen registry, seeded random source) with helpers that build beings, profiles and households.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/being/AnimalData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Random.h"
#include "server/user/User.h"
#include "society/CompanyData.h"
#include "society/GenerationData.h"
#include "society/KingData.h"
#include "testing/RecordFileFixture.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Sets the fields of a being that its rules or the older-save reader fill, which join later.
class AnimalDataTestAccess {
public:
    static void SetHungry(AnimalData& a, uint8_t value) { a.hungry = value; }
    static void SetHappy(AnimalData& a, int8_t value) { a.happy = value; }
    static void SetFatigue(AnimalData& a, int32_t value) { a.fatiguePoint = value; }
    static void SetNowPoint(AnimalData& a, std::shared_ptr<GamePoint> point) { a.nowPoint = std::move(point); }
    static void SetFriends(AnimalData& a, std::optional<std::vector<FriendInfo>> friends) { a.friendInfos = std::move(friends); }
    static void SetOldFriends(AnimalData& a, std::optional<std::vector<std::shared_ptr<FriendData>>> friends)
    {
        a.listFriends = std::move(friends);
    }
    static const auto& OldFriends(const AnimalData& a) { return a.listFriends; }
    static void SetEquipWeapon(AnimalData& a, const WeaponData& weapon) { a.equipWeapon = weapon; }
    static void SetWeapons(AnimalData& a, std::optional<std::vector<WeaponData>> list) { a.weapons = std::move(list); }
    static const auto& Weapons(const AnimalData& a) { return a.weapons; }
    static void SetSkills(AnimalData& a, std::optional<std::vector<SkillData>> list) { a.skills = std::move(list); }
    static const auto& Skills(const AnimalData& a) { return a.skills; }
    static void SetEquipSkills(AnimalData& a, std::optional<std::vector<SkillData>> list) { a.equipSkills = std::move(list); }
    static void SetActionData(AnimalData& a, std::shared_ptr<ActionData> action) { a.actionData = std::move(action); }
    static void SetLastActionDate(AnimalData& a, std::shared_ptr<GameDate> date) { a.lastActionDate = std::move(date); }
    static void SetEnchant(AnimalData& a, std::shared_ptr<EnchantData> enchant) { a.enchantData = std::move(enchant); }
    // The set as stored, without making one.
    static const auto& StoredEnchant(const AnimalData& a) { return a.enchantData; }
    static void SetParam(AnimalData& a, AnimalData::ParamCode code, const AnimalData::Param& value)
    {
        a.param[static_cast<size_t>(code)] = value;
    }
};

namespace testing {

// Each test starts from an empty registry with a new progress record and citizen registry, the
// English texts, and the random source seeded (the seed is printed on failure).
class WorldFixture : public ::testing::Test {
protected:
    static constexpr int32_t Seed = 20240611;

    void SetUp() override
    {
        WorldData::Reset();
        User::ResetClassState();
        SaveManager::Reset();
        // The title conversions are read from the resources of the test that first used them.
        JobTitle::ResetConvert();
        LanguageSettings::SetCurrentLanguage(Languages::English);
        engine::Random::InitState(Seed);
        EngineUtility::SetEnableRandomAwake();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
    }

    void TearDown() override
    {
        if (HasFailure()) {
            std::cout << "random seed " << Seed << "\n";
        }
        SaveManager::Reset();
        WorldData::Reset();
        User::ResetClassState();
        JobTitle::ResetConvert();
    }

    SaveInfo& Info() { return *WorldData::SaveData(); }
    // The kingdom clock's value (a new kingdom: one period before the start date).
    int32_t Today() { return Info().Today()->Value(); }

    // A household read from its saved form: id, family name, leader (and partner) in their slots.
    static std::shared_ptr<FamilyData> MakeFamily(uint32_t id, const std::string& name, uint32_t leader,
                                                  uint32_t partner = 0, std::vector<uint32_t> children = {})
    {
        SaveManagerTestAccess::OpenWrite();
        SaveManager::Write(id);
        SaveManager::Write(name);
        SaveManager::Write(static_cast<const GameDate*>(nullptr));
        SaveManager::Write(static_cast<uint16_t>(AreaName::area_castletown_1_1_1F));
        std::vector<std::pair<uint8_t, uint32_t>> members;
        if (leader != 0) {
            members.emplace_back(0, leader);
        }
        if (partner != 0) {
            members.emplace_back(1, partner);
        }
        for (size_t i = 0; i < children.size(); ++i) {
            members.emplace_back(static_cast<uint8_t>(2 + i), children[i]);
        }
        SaveManager::Write(static_cast<uint8_t>(members.size()));
        for (const auto& [slot, who] : members) {
            SaveManager::Write(slot);
            SaveManager::Write(who);
        }
        SaveManager::Write(static_cast<const GameDate*>(nullptr));
        const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
        SaveManagerTestAccess::OpenRead(bytes);
        std::shared_ptr<FamilyData> family = FamilyData::Load5792();
        SaveManager::Reset();
        return family;
    }

    // A citizen with a profile, entered in the being map and the citizen registry. bornDaysAgo
    // below 0 makes an unborn citizen.
    std::shared_ptr<HumanData> AddCitizen(const std::string& name, uint32_t familyId = 0, int32_t bornDaysAgo = 30 * 7,
                                          ProfileData::SexCode sex = ProfileData::SexCode::Male)
    {
        auto man = AnimalData::Create<HumanData>(Info().Today().get());
        if (!man) {
            ADD_FAILURE() << "no id left";
            return nullptr;
        }
        const GameDate birth(Today() - bornDaysAgo * 16);
        auto prof = std::make_shared<ProfileData>(man->ManId(), familyId, name, birth, sex, nullptr);
        man->SetProfile(prof);
        WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
        WorldData::AddAnimal(man);
        WorldData::Companys()->AddListHuman(man);
        return man;
    }

    // The citizen dies today.
    void Kill(const std::shared_ptr<HumanData>& man) { man->Profile()->Kill(GameDate(Today())); }

    // The citizen becomes the reigning monarch.
    void Crown(const std::shared_ptr<HumanData>& man) { ASSERT_TRUE(Info().KingData()->Chain().NewGeneration(man->ManId())); }

    // The ids of a list of citizens, 0 for an empty entry.
    static std::vector<uint32_t> Ids(const std::vector<std::shared_ptr<HumanData>>& list)
    {
        std::vector<uint32_t> ids;
        for (const auto& man : list) {
            ids.push_back(man ? man->ManId() : 0);
        }
        return ids;
    }

    // A household whose leader and partner moved in from their households of birth.
    std::shared_ptr<FamilyData> Household(uint32_t id, const std::shared_ptr<HumanData>& leader,
                                          const std::shared_ptr<HumanData>& partner = nullptr)
    {
        auto family = MakeFamily(id, "House" + std::to_string(id), leader->ManId(), partner ? partner->ManId() : 0);
        WorldData::ListFamilys().push_back(family);
        leader->Profile()->SetMarriage(id);
        if (partner) {
            partner->Profile()->SetMarriage(id);
        }
        return family;
    }

    // A being of a kind, entered in the being map.
    template <class Kind>
    std::shared_ptr<Kind> AddBeing()
    {
        auto mob = AnimalData::Create<Kind>(Info().Today().get());
        WorldData::AddAnimal(mob);
        return mob;
    }

    static void MoveTo(AnimalData& mob, AreaName area)
    {
        AnimalDataTestAccess::SetNowPoint(mob, std::make_shared<GamePoint>(area));
    }
};

} // namespace testing
} // namespace kingdom
