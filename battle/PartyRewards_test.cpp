// Tests of a run's rewards: sharing among the members, swaps for owned weapons, receiving at the end of a membership, the child's bonus, the ends of a membership and the amulets.
#include <gtest/gtest.h>

#include <map>

#include "battle/PartyTestKit.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/Random.h"

namespace kingdom::party_rewards_test {
namespace {

using PartyData = PartyManager::PartyData;
using PartyMember = PartyData::PartyMember;
using testing::AddDungeon;
using testing::AddStage;
using testing::AddWeapon;
using testing::PartyDungeon;
using Access = HumanDataTestAccess;

// The two named areas differ in what an owned weapon can turn into. PartyDungeon, which the tests
// use beside them, stands for a dungeon with neither dust nor a swap item.
constexpr AreaName DustDungeon = AreaName::dungeon_1_m; // dust 900, no swap item
constexpr AreaName SwapDungeon = AreaName::dungeon_1_s; // dust 900, swap item 950
constexpr uint32_t Potion = 800;
constexpr uint32_t Dust = 900;
constexpr uint32_t Swap = 950;
constexpr uint32_t Powerup3 = 960;
constexpr uint32_t Amulet20 = 970;

// Builds the row through MasterItem::FromJson, so numbers are passed as strings, as in the other
// master rows here. A failed ASSERT_TRUE returns from this helper alone: the test is marked as
// failed, but its next lines still run.
void AddItem(uint32_t id, const char* type, engine::JsonValue extra = engine::JsonValue::object())
{
    // The id and type are written last and replace any such keys that a caller put into extra.
    extra["item_id"] = std::to_string(id);
    extra["type"] = type;
    std::optional<MasterItem> row = MasterItem::FromJson(extra);
    ASSERT_TRUE(row);
    Master::AddItemRecord(*row);
}

class PartyRewardsTest : public testing::PartyFixture {
protected:
    void SetUp() override
    {
        PartyFixture::SetUp();
        // The 7 and 1 given here come back in the AddStage call below, as do 8 and 1 for the swap
        // dungeon.
        AddDungeon(DustDungeon, 7, 1, {{"dust_item_id", std::to_string(Dust)}});
        AddStage(7, 1, {{"step", "10"}});
        AddDungeon(SwapDungeon, 8, 1, {{"dust_item_id", std::to_string(Dust)}, {"swap_item_id", std::to_string(Swap)}});
        AddStage(8, 1, {{"step", "10"}});
        AddItem(Potion, "Food", {{"point_type", "Explore"}, {"point", "3"}});
        AddItem(Dust, "Material");
        AddItem(Swap, "Material");
        // Of the three powerups just this one fits a weapon of rarity 3: 961 has the rarity but is
        // a Charges item, and 962 has rarity 2. That makes the random choice in the swap test
        // predictable.
        AddItem(Powerup3, "Powerup", {{"rarity", "3"}});
        AddItem(961, "Powerup", {{"rarity", "3"}, {"category", "Charges"}});
        AddItem(962, "Powerup", {{"rarity", "2"}});
        AddItem(Amulet20, "Amulet", {{"attribute", "Bag"}, {"effect_value", "20"}});
        // One weapon has a rarity for which a powerup exists; the other has rarity 0, for which
        // there is none, so it falls through to dust.
        AddWeapon(301, "Slash", {{"rarity", "3"}});
        AddWeapon(302, "Slash", {{"rarity", "0"}});
    }

    // A departed party of three citizens (the first leads) in the area's dungeon.
    std::shared_ptr<PartyData> PartyOfThree(AreaName area)
    {
        // Each call replaces the whole list. Gathered and the loops in the tests read members, so
        // they see the citizens of the latest party.
        members = {Citizen("Ada", area), Citizen("Bo", area), Citizen("Cy", area)};
        auto pd = Parties().CreateParty(area, members[0].get());
        for (size_t i = 1; i < members.size(); ++i) {
            // An EXPECT is used because the ASSERT macros need a function that returns void, and
            // this one returns the party.
            EXPECT_TRUE(Parties().AddParty(members[0].get(), members[i].get()));
        }
        Parties().Departure(pd);
        return pd;
    }

    // Each member's gathered rewards as id -> count.
    std::vector<std::map<uint32_t, int32_t>> Gathered(const PartyData& pd)
    {
        // The result keeps the order of members, so index 1 is Bo's share. Each member must still
        // be found in the party, even if he has left it, because the lookup is dereferenced at
        // once.
        std::vector<std::map<uint32_t, int32_t>> all;
        for (const auto& man : members) {
            std::map<uint32_t, int32_t> got;
            if (const auto& list = pd.FindMember(man->ManId())->Rewards()) {
                for (const RewardData& r : *list) {
                    // Several entries of one id are summed, so the tests don't depend on how a
                    // share is split into entries.
                    got[r.Id()] += r.Num();
                }
            }
            // A member without rewards adds an empty map, which keeps the indexes in step with
            // members.
            all.push_back(got);
        }
        return all;
    }

    std::vector<std::shared_ptr<HumanData>> members;
};

TEST_F(PartyRewardsTest, ItemsAreSharedEquallyAndTheRestGoesOutInRandomOrder)
{
    struct Case {
        const char* what;
        AreaName area;
        int32_t count;
        // The first shape must be the larger share, because the loop below counts how often each
        // member gets exactly that one.
        std::vector<std::map<uint32_t, int32_t>> shapes; // the shares, whoever gets which
    };
    // Worked example: 5 potions for 3 members make 1 each with 2 left over, so two members hold 2
    // and one holds 1. With 2 potions the equal share is 0, two members get 1 each, and the third
    // gets a dust if the dungeon has one.
    const Case cases[] = {
        {"5 for 3", PartyDungeon, 5, {{{Potion, 2}}, {{Potion, 2}}, {{Potion, 1}}}},
        {"2 for 3 with dust", DustDungeon, 2, {{{Potion, 1}}, {{Potion, 1}}, {{Dust, 1}}}},
        {"2 for 3 without dust", PartyDungeon, 2, {{{Potion, 1}}, {{Potion, 1}}, {}}},
        {"6 for 3", PartyDungeon, 6, {{{Potion, 2}}, {{Potion, 2}}, {{Potion, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts per member how often he got the larger share. The total over all the seeds shows
        // that the rest doesn't always go to the same places in the list.
        std::vector<int32_t> extras(3, 0);
        for (int32_t seed = 1; seed <= 30; ++seed) {
            // Fixed seeds make a failure repeatable, and the seed number is printed with it.
            engine::Random::InitState(seed);
            auto pd = PartyOfThree(c.area);
            pd->AddReward(ArticleType::Item, Potion, c.count, RewardData::TreasureTypes::Normal);
            std::vector<std::map<uint32_t, int32_t>> got = Gathered(*pd);
            for (size_t i = 0; i < got.size(); ++i) {
                extras[i] += got[i] == c.shapes.front() ? 1 : 0;
            }
            // Who gets which share is random, so both sides are sorted before they are compared.
            // An empty map sorts first, which lets the case without dust match its {} shape.
            std::vector<std::map<uint32_t, int32_t>> sorted = got;
            std::vector<std::map<uint32_t, int32_t>> expected = c.shapes;
            std::sort(sorted.begin(), sorted.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(sorted, expected) << "seed " << seed;
            for (const auto& man : members) {
                // value_or returns a vector by value, which the loop keeps alive, and gives an
                // empty one for a member without rewards. The dust handed out in place of a potion
                // is checked here too and must carry the same treasure type.
                for (const RewardData& r : pd->FindMember(man->ManId())->Rewards().value_or(std::vector<RewardData>{})) {
                    EXPECT_EQ(r.TreasureType(), static_cast<int32_t>(RewardData::TreasureTypes::Normal));
                }
            }
            // Everybody leaves and the party is cleaned up before the next seed builds a new one
            // in the same area.
            for (const auto& man : members) {
                pd->Exit(man->ManId());
            }
            Parties().CleanPartys();
        }
        // With 6 for 3 all shares are equal, so each count is 30. In the other cases every member
        // must have had the larger share at least once in 30 rounds.
        for (int32_t n : extras) {
            EXPECT_GT(n, 0) << "every member is sometimes among the first";
        }
    }
}

TEST_F(PartyRewardsTest, PetsAndWrapSlotsShareNothingAndNothingIsSharedWithoutReceivers)
{
    auto pd = PartyOfThree(PartyDungeon);
    auto imu = AddBeing<ImuData>();
    MoveTo(*imu, PartyDungeon);
    ASSERT_TRUE(Parties().AddParty(members[0].get(), imu.get()));
    // Ada and Bo are now the members who can receive: the pet never does, and Cy holds a wrap slot
    // without being the player.
    Access::wrapSlotNo(*members[2]) = 1;
    pd->AddReward(ArticleType::Item, Potion, 4, RewardData::TreasureTypes::Normal);
    EXPECT_EQ(pd->FindMember(imu->AnimalId())->RewardCount(), 0);
    EXPECT_EQ(pd->FindMember(members[2]->ManId())->RewardCount(), 0) << "a wrap slot that is not the player";
    std::vector<std::map<uint32_t, int32_t>> got = Gathered(*pd);
    EXPECT_EQ(got[0][Potion] + got[1][Potion], 4);

    // Once both receivers have left, the pet and Cy remain, so the next reward finds nobody to go
    // to.
    pd->Exit(members[0]->ManId());
    pd->Exit(members[1]->ManId());
    pd->AddReward(ArticleType::Item, Potion, 4, RewardData::TreasureTypes::Normal);
    EXPECT_EQ(pd->FindMember(imu->AnimalId())->RewardCount(), 0) << "the reward is lost";
    pd->AddReward(ArticleType::Item, 0, 4, RewardData::TreasureTypes::Normal);
    pd->AddReward(ArticleType::Item, Potion, 0, RewardData::TreasureTypes::Normal);
    EXPECT_EQ(pd->FindMember(members[2]->ManId())->RewardCount(), 0);
}

TEST_F(PartyRewardsTest, AnOwnedWeaponBecomesTheSwapItemAPowerupOfItsRarityOrDust)
{
    struct Case {
        const char* what;
        AreaName area;
        uint32_t weapon;
        uint32_t ownersGet; // 0: nothing
    };
    // The cases follow the order of preference. Weapon 301 would also match a powerup of rarity 3,
    // but the dungeon's swap item comes first. Without one the powerup is taken, then dust, then
    // nothing.
    const Case cases[] = {
        {"the dungeon's swap item", SwapDungeon, 301, Swap},
        {"a powerup of the weapon's rarity that is no charges item", DustDungeon, 301, Powerup3},
        {"dust for a weapon of rarity 0", DustDungeon, 302, Dust},
        {"nothing without dust", PartyDungeon, 302, 0},
    };
    engine::Random::InitState(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pd = PartyOfThree(c.area);
        // Equipping the weapon is what makes Bo an owner. The other two don't have it and must get
        // the weapon itself.
        AnimalDataTestAccess::SetEquipWeapon(*members[1], WeaponData(c.weapon, 0, 1));
        pd->AddReward(ArticleType::Weapon, c.weapon, 5, RewardData::TreasureTypes::Monster);
        std::vector<std::map<uint32_t, int32_t>> got = Gathered(*pd);
        EXPECT_EQ(got[0], (std::map<uint32_t, int32_t>{{c.weapon, 1}})) << "one weapon each, whatever the count";
        EXPECT_EQ(got[2], (std::map<uint32_t, int32_t>{{c.weapon, 1}}));
        // The map stays empty when nothing is expected, so the comparison also catches an entry
        // that should not be there.
        std::map<uint32_t, int32_t> owner;
        if (c.ownersGet != 0) {
            owner[c.ownersGet] = 1;
        }
        EXPECT_EQ(got[1], owner);
        // DeadEnd ends the memberships without handing over what was gathered.
        for (const auto& man : members) {
            pd->DeadEnd(man->ManId());
        }
    }
}

TEST_F(PartyRewardsTest, LeavingReceivesTheRewardsAndTheClearPointsDyingLosesThem)
{
    auto pd = PartyOfThree(PartyDungeon);
    pd->Data()->AddClearPoint(10);
    pd->AddReward(ArticleType::Item, Potion, 6, RewardData::TreasureTypes::Normal);
    // The reference is used again after Exit, so the member's record has to outlive the
    // membership.
    PartyMember& ada = *pd->FindMember(members[0]->ManId());
    EXPECT_EQ(ada.RewardExplorePointTotal(), 6) << "two potions of 3 explore points";
    EXPECT_EQ(Parties().RewardExplorePointTotal(members[0]->ManId()), 6);
    ASSERT_TRUE(Parties().Rewards(members[0]->ManId()));
    // Index 0 is read back below as Agility. The experience waits with the member until he leaves,
    // so the value before is taken after this line.
    ada.AddRewardExp(0, 10);
    const int32_t expBefore = members[0]->GetParam(AnimalData::ParamCode::Agility).Exp;
    const int32_t pointsBefore = members[0]->ExplorePointTotal();

    ASSERT_TRUE(pd->Exit(members[0]->ManId()));
    EXPECT_EQ(ada.RewardCount(), 0);
    EXPECT_EQ(members[0]->BagItems()->at(Potion), 2);
    // A non-player citizen's explore points count twice: 2 x 6 for the potions, 2 x 10 for the run.
    EXPECT_EQ(members[0]->ExplorePointTotal() - pointsBefore, 32);
    EXPECT_GT(members[0]->GetParam(AnimalData::ParamCode::Agility).Exp, expBefore);

    const int32_t deadBefore = members[1]->ExplorePointTotal();
    // Half of the run's 10 points is 5, and a non-player citizen's points count twice, which makes
    // 10. The 6 explore points of his two potions are missing from the sum, because dying loses
    // them.
    ASSERT_TRUE(pd->DeadEnd(members[1]->ManId()));
    // The bag may not exist at all for a citizen who never received anything, so it is tested
    // before it is searched.
    EXPECT_FALSE(members[1]->BagItems() && members[1]->BagItems()->contains(Potion)) << "the rewards are lost";
    EXPECT_EQ(members[1]->ExplorePointTotal() - deadBefore, 10) << "half the run's points, doubled";
    EXPECT_EQ(members[1]->NowFatigue(), members[1]->MaxFatigue());
}

TEST_F(PartyRewardsTest, AFullBagTakesDustOnlyWhereThereIsSomeAlready)
{
    for (const bool holdsDust : {false, true}) {
        SCOPED_TRACE(holdsDust ? "holds dust" : "holds none");
        auto pd = PartyOfThree(DustDungeon);
        SaveManager::DictUintInt bag;
        // Fills the bag with as many different ids as its limit allows, one of each. In the second
        // round dust takes the place of the first id, so the bag is just as full but already has
        // an entry for dust.
        for (uint32_t i = 0; i < HumanData::LimitBagNPC; ++i) {
            AddItem(2000 + i, "Material");
            bag.insert({holdsDust && i == 0 ? Dust : 2000 + i, 1});
        }
        Access::bagItems(*members[0]) = bag;
        ASSERT_TRUE(members[0]->IsLimitBag());
        // Given to Ada's record directly, past the sharing, so that she has exactly 2 dust.
        pd->FindMember(members[0]->ManId())->AddReward(RewardData(ArticleType::Item, Dust, 2, RewardData::TreasureTypes::Normal));
        pd->Exit(members[0]->ManId());
        const auto& after = members[0]->BagItems();
        // One dust held and 2 received make 3. Without an entry for dust the full bag opens no new
        // one, and the 2 are lost.
        EXPECT_EQ(after->contains(Dust) ? after->at(Dust) : 0, holdsDust ? 3 : 0);
        for (const auto& man : members) {
            pd->Exit(man->ManId());
        }
    }
}

TEST_F(PartyRewardsTest, AChildWithHisParentDoublesOnlyParametersBelowTheirMaximum)
{
    constexpr uint32_t FamilyId = 900;
    auto player = testing::AddKingdomCitizen("Pat", 20, ProfileData::SexCode::Male, FamilyId);
    auto child = testing::AddKingdomCitizen("Tim", 4, ProfileData::SexCode::Male, FamilyId);
    auto stranger = testing::AddKingdomCitizen("Sam", 4, ProfileData::SexCode::Male);
    // The family record names Pat as a parent and Tim as the child. Sam has no family here and so
    // serves as the measure without a bonus.
    WorldData::ListFamilys().push_back(MakeFamily(FamilyId, "Oak", player->ManId(), 0, {child->ManId()}));
    HumanData::SetPlayerId(player->ManId());
    for (const auto& kid : {child, stranger}) {
        MoveTo(*kid, PartyDungeon);
        // Both children start with the same values: Agility at 10 of 50 has room to grow, Strength
        // at 50 of 50 has none.
        AnimalData::Param below;
        below.Now = 10;
        below.Max = 50;
        AnimalData::Param full;
        full.Now = 50;
        full.Max = 50;
        AnimalDataTestAccess::SetParam(*kid, AnimalData::ParamCode::Agility, below);
        AnimalDataTestAccess::SetParam(*kid, AnimalData::ParamCode::Strength, full);
    }
    MoveTo(*player, PartyDungeon);
    auto pd = Parties().CreateParty(PartyDungeon, player.get());
    Parties().AddParty(player.get(), child.get());
    Parties().AddParty(player.get(), stranger.get());
    for (const auto& kid : {child, stranger}) {
        PartyMember& pm = *pd->FindMember(kid->ManId());
        pm.AddRewardExp(0, 10); // North forest: 12
        pm.AddRewardExp(1, 10); // 10
    }
    const auto gained = [](const HumanData& kid, AnimalData::ParamCode code, int32_t before) {
        return kid.GetParam(code).Exp - before;
    };
    // Holds Agility first and Strength second for each child, taken before anybody leaves.
    std::map<uint32_t, std::pair<int32_t, int32_t>> before;
    for (const auto& kid : {child, stranger}) {
        before[kid->ManId()] = {kid->GetParam(AnimalData::ParamCode::Agility).Exp, kid->GetParam(AnimalData::ParamCode::Strength).Exp};
    }
    ASSERT_TRUE(pd->IsParentParty(child->ManId()));
    // The child leaves while the player is still in the party, since the bonus depends on the
    // parent being there.
    pd->Exit(child->ManId());
    pd->Exit(stranger->ManId());
    const int32_t strangerAgility = gained(*stranger, AnimalData::ParamCode::Agility, before[stranger->ManId()].first);
    const int32_t strangerStrength = gained(*stranger, AnimalData::ParamCode::Strength, before[stranger->ManId()].second);
    // Without this a gain of 0 would pass the next check, because twice 0 is 0.
    ASSERT_GT(strangerAgility, 0);
    EXPECT_EQ(gained(*child, AnimalData::ParamCode::Agility, before[child->ManId()].first), 2 * strangerAgility);
    EXPECT_EQ(gained(*child, AnimalData::ParamCode::Strength, before[child->ManId()].second), strangerStrength)
        << "a parameter at its maximum is not doubled";
}

TEST_F(PartyRewardsTest, AnAmuletRaisesHitPointsByItsShareAndIsUsedUp)
{
    auto pd = PartyOfThree(PartyDungeon);
    PartyMember& ada = *pd->FindMember(members[0]->ManId());
    Access::bagItems(*members[0]) = SaveManager::DictUintInt{{Amulet20, 2}};
    ASSERT_GT(ada.MaxHP(), 0);
    // Starting from half leaves room for the rise, so the maximum can't cut it off.
    ada.SetNowHP(ada.MaxHP() / 2);
    const int32_t half = ada.NowHP();
    const int32_t prev = ada.PrevHP();
    EXPECT_FALSE(ada.IsUseAmulet());
    ASSERT_TRUE(ada.UseAmulet(ada.FindBagItem(ItemType::Amulet)));
    EXPECT_TRUE(ada.IsUseAmulet());
    // The share is cut to a whole number: with a maximum of 58 the amulet is worth 11.6, which
    // adds 11 to the half of 29 and gives 40.
    EXPECT_EQ(ada.NowHP(), half + static_cast<int32_t>(20.0f / 100.0f * static_cast<float>(ada.MaxHP())));
    // The earlier value must not follow the rise.
    EXPECT_EQ(ada.PrevHP(), prev);
    ada.RemoveAmulet();
    EXPECT_FALSE(ada.IsUseAmulet());
    EXPECT_EQ(members[0]->BagItems()->at(Amulet20), 1);
    EXPECT_FALSE(ada.UseAmulet(ItemData(Potion, 1))) << "no amulet";
}

} // namespace
} // namespace kingdom::party_rewards_test
