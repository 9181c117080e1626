// SlotPC: a stored character brought into the world as a temporary citizen (the limited-event party).
#include "world/save/SlotPC.h"

#include "people/looks/AppearanceData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The first hidden arena opponent of the world.
std::shared_ptr<HumanData> hiddenEnemy()
{
    // The scan stops at the first match in the map's order. An entry that passes both flags but is
    // no HumanData fails the cast, and the search goes on.
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        if (mob && mob->IsEnemyPvP() && mob->IsHide()) {
            if (std::shared_ptr<HumanData> man = std::dynamic_pointer_cast<HumanData>(mob)) {
                return man;
            }
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<HumanData> SlotPC::CreateTempHumanData(const WeaponData& weapon, const std::map<SkillSlot, SkillData>* skills)
{
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // All three are needed further down: the player for both areas, the profile for name, sex and
    // age, the save info for today's date. Checking them first means a refused call has changed
    // nothing in the world.
    if (!player || !profData || !info) {
        return nullptr;
    }
    const AreaName home = player->HomeArea();
    const std::string family = profData->FamilyName();
    // The citizen gets looks of its own: changing them must not change the slot's.
    const auto looks = [this] {
        return profData->Appearance() ? std::make_shared<AppearanceData>(*profData->Appearance()) : nullptr;
    };
    std::shared_ptr<HumanData> man = hiddenEnemy();
    if (!man) {
        man = HumanData::NewGrown(profData->Name(), family, info->Today().get(), profData->Sex(), profData->Age(), looks(),
                                  nullptr, home, nullptr);
        if (!man) {
            return nullptr;
        }
    }
    man->SetHappy(0);
    man->SetDungeonFlag(false);
    man->ResetWrapSlotPC();
    // A reused citizen still carries the person it stood for before, so identity and looks are
    // written here for both paths. Each looks() call builds a separate object.
    man->RecycleEnemyPvP(profData->Sex(), profData->Age(), home, profData->Name(), looks());
    // The family name is not among the arguments above, so the household is renamed separately.
    if (const std::shared_ptr<FamilyData> household = man->Familys()) {
        household->SetName(family);
    }
    man->ChangeToEnemyPvP(*this, weapon, skills);
    WorldData::AddAnimal(man);
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->AddListHuman(man);
    }
    // The citizen appears where the player is now, while its home is the player's home area.
    man->InitNowArea(player->NowArea());
    return man;
}

} // namespace kingdom
