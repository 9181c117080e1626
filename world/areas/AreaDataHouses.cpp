// AreaData: house categories and their labels, the player's locks on houses, and house prices.
#include "world/areas/AreaData.h"

#include "world/registry/WorldData.h"

#include "core/resources/SystemTextExt.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

// Answers questions about houses from the area table, the player's achievements and the family. A
// category maps to a label id and then to its text. The lock test feeds HomePrice, which returns a
// marker instead of a price while a house is locked, and the fountain price is a cached HomePrice
// result.
std::optional<int32_t> AreaData::GetHomeCategoryLabelId(HomeCategory category)
{
    const int32_t value = static_cast<int32_t>(category);
    if (value < 0 || value > static_cast<int32_t>(HomeCategory::Tavern)) {
        return std::nullopt;
    }
    // Relies on the label texts standing in the same order as the categories: value 3 gives
    // HomeCategoryAll + 3.
    return static_cast<int32_t>(SystemText::HomeCategoryAll) + value;
}

std::optional<std::string> AreaData::GetHomeCategoryLabel(HomeCategory category)
{
    const std::optional<int32_t> id = GetHomeCategoryLabelId(category);
    if (!id) {
        return std::nullopt;
    }
    return SystemTextExt::GetText(static_cast<SystemText>(*id));
}

bool AreaData::isAchievementCompleted(AchievementData::Kind kind)
{
    const std::shared_ptr<AchievementData>& record = WorldData::Achievement();
    return record && record->IsCompleted(kind);
}

// Returns the category whose lock still holds, so Unknown means that nothing locks the house. Only
// the player can be locked out, and a house that passes his TestHome is exempt.
AreaData::HomeCategory AreaData::IsUnlockedHouse(const HumanData* pc, AreaName house)
{
    if (!pc || !pc->IsPlayer() || pc->TestHome(house)) {
        return HomeCategory::Unknown;
    }
    const HomeCategory keyword = GetHomeKeyword(house);
    AchievementData::Kind needed;
    switch (keyword) {
    case HomeCategory::Castle: needed = AchievementData::Kind::Knight; break;
    case HomeCategory::Gunner: needed = AchievementData::Kind::Gunner; break;
    case HomeCategory::Farmer: needed = AchievementData::Kind::Farmer; break;
    case HomeCategory::Fountain: needed = AchievementData::Kind::Rich; break;
    default: return HomeCategory::Unknown;
    }
    return isAchievementCompleted(needed) ? HomeCategory::Unknown : keyword;
}

int32_t AreaData::HomePrice(AreaName key, const HumanData* man)
{
    if (IsUnlockedHouse(man, key) != HomeCategory::Unknown) {
        // Callers must check for -2 before treating the result as money.
        return -2;
    }
    const areaInfo row = getAreaInfo(key);
    if (!man) {
        return row.Price;
    }
    const HumanData::Group group = man->Company();
    const bool member = (row.Discount == AreaType::Magic && group == HumanData::Group::Gunner) ||
                        (row.Discount == AreaType::Knight && group == HumanData::Group::Knight) ||
                        (row.Discount == AreaType::Farm && group == HumanData::Group::Farmer);
    // Members of the matching group pay a tenth, rounded down: 505 becomes 50.
    return member ? row.Price / 10 : row.Price;
}

// False only in the three categories below, for the family's leader or a wife whose husband leads
// it. Missing data gives true.
bool AreaData::TestEnableLeaderHouse(const HumanData* man)
{
    if (!man) {
        return true;
    }
    const HomeCategory category = GetHomeKeyword(man->HomeArea());
    if (category != HomeCategory::Unique && category != HomeCategory::Residence && category != HomeCategory::Striker) {
        return true;
    }
    const std::shared_ptr<FamilyData> family = man->Familys();
    if (!family) {
        return true;
    }
    const uint32_t leader = family->Leader();
    if (leader == man->ManId()) {
        return false;
    }
    if (man->IsFemale()) {
        if (const std::shared_ptr<HumanData> husband = man->GetHusband(); husband && husband->ManId() == leader) {
            return false;
        }
    }
    return true;
}

int32_t AreaData::GetFoutainPrice()
{
    // Zero marks the price as not yet worked out. Passing no man leaves out both lock and
    // discount, so the cached value suits every caller.
    if (cacheFountainPrice == 0) {
        cacheFountainPrice = HomePrice(AreaName::area_fountain_1_1_1, nullptr);
    }
    return cacheFountainPrice;
}

} // namespace kingdom
