// Tests of death: the player's heir, what the player lent coming back, the quest clean-up, leaving the kingdom's lists and a second death.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "economy/EnchantData.h"
#include "economy/ItemData.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterItem.h"
#include "master/MasterQuest.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanySchool.h"
#include "society/CompanyTemple.h"
#include "society/RankManager.h"
#include "talk/TelopData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_death_test {
namespace {

using Group = HumanData::Group;
using Kind = AchievementData::Kind;
using Sex = ProfileData::SexCode;
using testing::AddAccessoryRow;
using testing::AddBagItemRow;
using testing::AddCostumeItemRow;
using testing::AddCostumeRow;

// Item ids shared by the cases; each test adds the master rows for the ids it uses.
constexpr uint32_t Glasses = 7001;
constexpr uint32_t Head = 7004;
constexpr uint32_t Hip = 7005;
constexpr uint32_t Costume = 6001;
constexpr uint32_t SphereA = 8101;
constexpr uint32_t SphereB = 8102;
// Registered with the attribute Enchant instead of Sphere, so it can be lent like a sphere but
// must not come back like one.
constexpr uint32_t Material = 8103;
constexpr AreaName Dungeon = AreaName::dungeon_1;
constexpr AreaName Home = AreaName::area_castletown_1_1_1F;

// Sets up a small world in which deaths can be played through, with helpers that build citizens, a
// player and families linked the way the heir search reads them.
class HumanDataDeathTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        CostumeData::ResetResource();
        // CancelQuestAchievement returns early when no achievement data is set, so the quest test
        // needs this.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        // Play has begun: the clock stands on the start date.
        Info().Today()->Set(GameDate::beginDateValue, 0.0f);
        // The changed mark is read through static calls and would otherwise carry over from one
        // test to the next.
        AnimalData::ResetClassState();
    }
    // Takes back the global objects that the tests put in place, before the base fixture ends its
    // own world.
    void TearDown() override
    {
        WorldData::SetAchievement(nullptr);
        WorldData::SetDungeonPartys(nullptr);
        Master::Initialize();
        CostumeData::ResetResource();
        WorldFixture::TearDown();
    }

    // A familyId of 0 stands for a citizen without a birth family; Child passes the id of the
    // parents' family instead.
    static std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age, uint32_t familyId = 0,
                                              Sex sex = Sex::Male)
    {
        return testing::AddKingdomCitizen(name, age, sex, familyId);
    }
    // The player is an ordinary citizen whose id is stored in the save, which is why the role can
    // move to an heir by changing that id.
    std::shared_ptr<HumanData> Player(const std::string& name = "Pia")
    {
        auto man = Citizen(name, 20);
        Info().SetPlayerId(man->ManId());
        return man;
    }
    // A married couple at home with their children (listed in birth-household order).
    std::shared_ptr<FamilyData> Couple(const std::shared_ptr<HumanData>& husband, const std::shared_ptr<HumanData>& wife)
    {
        // The link runs both ways: the family holds the ids of the couple, and each profile gets
        // the family id. The family must also be in the world's list to be found by id.
        auto family =
            FamilyData::CreateMarried("Stone", Home, husband->ManId(), wife->ManId(), Info().Today().get());
        WorldData::ListFamilys().push_back(family);
        husband->Profile()->SetMarriage(family->FamilyId());
        wife->Profile()->SetMarriage(family->FamilyId());
        return family;
    }
    // Sets both directions of kinship, the child's birth family and the family's list of children,
    // so that parents, children and brothers can all be looked up.
    static std::shared_ptr<HumanData> Child(const std::shared_ptr<FamilyData>& family, const std::string& name, uint8_t age)
    {
        auto kid = Citizen(name, age, family->FamilyId());
        family->AddChild(kid->ManId());
        return kid;
    }
};

// ---- The heir ----

TEST_F(HumanDataDeathTest, TheHeirIsTheFirstFittingCitizenByKinshipThenFriendsThenTheRegister)
{
    // One way the player's surroundings can look at death, with the heir that the search should
    // reach.
    struct Case {
        const char* story;
        // Builds the world around the dying player; returns the expected heir (null: none).
        std::function<std::shared_ptr<HumanData>(const std::shared_ptr<HumanData>&)> build;
    };
    const std::vector<Case> cases = {
        {"a living toddler child",
         [this](const std::shared_ptr<HumanData>& pc) {
             auto wife = Citizen("Wyn", 20, 0, Sex::Female);
             auto family = Couple(pc, wife);
             // The wife is alive as well, so this shows that children come before the spouse, and
             // that age 1 is already old enough.
             return Child(family, "Tod", 1);
         }},
        {"a newborn child is skipped for the living spouse",
         [this](const std::shared_ptr<HumanData>& pc) {
             auto wife = Citizen("Wyn", 20, 0, Sex::Female);
             auto family = Couple(pc, wife);
             // At age 0 the child still counts as a baby and fails the heir test, which leaves the
             // search to reach the wife.
             Child(family, "Bab", 0);
             return wife;
         }},
        {"a friend before the register",
         [](const std::shared_ptr<HumanData>& pc) {
             // Registered before the friend, so this citizen would win if the register were
             // searched first.
             Citizen("Reg", 30);
             auto baby = Citizen("Ina", 0);
             auto pal = Citizen("Pal", 25);
             // The baby heads the friend list and must be passed over there too; the second friend
             // is the expected one.
             AnimalDataTestAccess::SetFriends(*pc, std::vector<FriendInfo>{FriendInfo(baby), FriendInfo(pal)});
             return pal;
         }},
        {"without family or friends the first settled citizen of the register",
         [](const std::shared_ptr<HumanData>&) {
             // The traveller, the baby and the opponent all enter the register before the settled
             // adult. The first pass skips all three, each for a different reason, and still finds
             // the last one.
             auto traveller = Citizen("Tra", 30);
             traveller->SetCompany(Group::Traveler);
             Citizen("Ina", 0);
             auto opponent = Citizen("Opp", 30);
             opponent->SetIsEnemyPvP(true);
             return Citizen("Set", 30);
         }},
        {"with only travellers left the first traveller",
         [](const std::shared_ptr<HumanData>&) {
             // No settled citizen fits, so the first pass ends empty and the second one, which
             // admits travellers, finds this one.
             auto traveller = Citizen("Tra", 30);
             traveller->SetCompany(Group::Traveler);
             return traveller;
         }},
        {"nobody", [](const std::shared_ptr<HumanData>&) { return std::shared_ptr<HumanData>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // Each case needs an empty world, or citizens of the case before would still stand in the
        // register. The new save also brings a new calendar, so the date is set again before any
        // death.
        WorldData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        Info().Today()->Set(GameDate::beginDateValue, 0.0f);
        auto pc = Player();
        const std::shared_ptr<HumanData> expected = c.build(pc);
        pc->Kill();
        ASSERT_FALSE(pc->IsLiving());
        // DeadPlayer gives the stored id and GetDeadPlayer the citizen behind it; both must lead
        // back to the one who died.
        if (expected) {
            EXPECT_EQ(HumanData::PlayerId(), expected->ManId());
            ASSERT_TRUE(expected->DeadPlayer());
            EXPECT_EQ(expected->DeadPlayer()->Who(), pc->ManId());
            EXPECT_EQ(expected->GetDeadPlayer(), pc);
        } else {
            EXPECT_EQ(HumanData::PlayerId(), pc->ManId()) << "the player id stays with the dead";
        }
    }
}

TEST_F(HumanDataDeathTest, ADeathBeforeTheStartReturnsNothingAndChoosesNoHeir)
{
    AddBagItemRow(Glasses, {{"type", "Accessory"}, {"effect_value", "1"}});
    AddAccessoryRow(1, "Glass");
    // One step before the start date, which is the period when Kill lends nothing back and seeks
    // no heir.
    Info().Today()->Set(GameDate::beginDateValue - 1, 0.0f);
    auto pc = Player();
    auto wife = Citizen("Wyn", 20, 0, Sex::Female);
    auto kid = Child(Couple(pc, wife), "Tod", 1);
    // The single pair goes through the player's bag to the child, leaving the bag at 0, so a
    // returned pair would show as a count of 1.
    pc->AddItem(Glasses, 1);
    ASSERT_TRUE(kid->SetAccessory(pc.get(), AccessoryType::Glass, Glasses, true));
    // The piece carries the gift mark, so the early date is the one thing that keeps it on the
    // child.
    kid->SetIsGaveGlass(true);

    kid->Kill();
    EXPECT_FALSE(kid->IsLiving());
    EXPECT_EQ(kid->GetCurrentAccessory(AccessoryType::Glass), Glasses) << "nothing comes back";
    EXPECT_EQ(pc->CountItem(Glasses), 0);
    // A living wife is there to inherit, so an unchanged player id shows that the search was not
    // made at all.
    pc->Kill();
    EXPECT_EQ(HumanData::PlayerId(), pc->ManId()) << "no heir before the start";
    EXPECT_FALSE(wife->DeadPlayer());
}

// ---- What the player lent ----

TEST_F(HumanDataDeathTest, ThePlayersGiftsComeBackAndTheCitizensOwnThingsStay)
{
    // Gives the three items the effect values 1, 2 and 3 in turn, matching the accessory rows
    // added below.
    uint32_t row = 1;
    for (uint32_t item : {Glasses, Head, Hip}) {
        AddBagItemRow(item, {{"type", "Accessory"}, {"effect_value", std::to_string(row++)}});
    }
    AddAccessoryRow(1, "Glass");
    AddAccessoryRow(2, "Head");
    AddAccessoryRow(3, "Hip");
    AddCostumeItemRow(Costume, 50, 51);
    AddCostumeRow(50, "AdultMale");
    auto pc = Player();
    auto man = Citizen("Ned", 30);
    for (uint32_t item : {Glasses, Head, Costume}) {
        pc->AddItem(item, 1);
    }
    // The glasses and the head piece come out of the player's bag and get gift marks, as the
    // costume does further down.
    ASSERT_TRUE(man->SetAccessory(pc.get(), AccessoryType::Glass, Glasses, true));
    ASSERT_TRUE(man->SetAccessory(pc.get(), AccessoryType::Head, Head, true));
    man->SetIsGaveGlass(true);
    man->SetIsGaveHead(true);
    // The hip piece comes from the citizen's own bag and gets no gift mark, so it has to stay on.
    man->AddItem(Hip, 1);
    ASSERT_TRUE(man->SetAccessory(AccessoryType::Hip, Hip, true));
    ASSERT_TRUE(man->SetCostume(pc.get(), Costume));
    man->SetIsGaveCostume(true);

    // The player keeps what it wears.
    pc->AddItem(Hip, 1);
    ASSERT_TRUE(pc->SetAccessory(AccessoryType::Hip, Hip, true));
    // RetrieveEquips returns at once for the player, so a piece the player wears is not touched
    // even when the call is made directly.
    pc->RetrieveEquips();
    EXPECT_EQ(pc->GetCurrentAccessory(AccessoryType::Hip), Hip);

    man->RetrieveEquips();
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Head), 0u);
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Hip), Hip) << "its own hip piece stays";
    EXPECT_EQ(man->CurrentCostumeItemId(), 0u) << "the gift costume comes off";
    // A count of 1 for each gift shows that it went back to the bag it came from, once and not
    // twice.
    EXPECT_EQ(pc->CountItem(Glasses), 1);
    EXPECT_EQ(pc->CountItem(Head), 1);
    EXPECT_EQ(pc->CountItem(Costume), 1);
}

TEST_F(HumanDataDeathTest, LentSpheresComeBackToThePlayersBagAndEveryLendMarkIsCleared)
{
    for (uint32_t id : {SphereA, SphereB}) {
        // The Sphere attribute is what the lending code looks at when it decides whether an entry
        // returns.
        std::optional<MasterItem> sphere = MasterItem::FromJson(
            {{"item_id", std::to_string(id)}, {"attribute", "Sphere"}, {"type", "None"}});
        ASSERT_TRUE(sphere);
        Master::AddItemRecord(*sphere);
    }
    std::optional<MasterItem> material =
        MasterItem::FromJson({{"item_id", std::to_string(Material)}, {"attribute", "Enchant"}, {"type", "None"}});
    ASSERT_TRUE(material);
    Master::AddItemRecord(*material);
    auto pc = Player();
    auto man = Citizen("Ned", 30);
    auto lent = std::make_shared<EnchantData>(5);
    // The four entries cover a lent sphere, a lent material, a second lent sphere and an unlent
    // sphere of the same kind. Two entries should return: one SphereA and one SphereB.
    lent->SetEquips(std::vector<EnchantData::EquipData>{{ItemData(SphereA, 1), true},
                                                        {ItemData(Material, 3), true},
                                                        {ItemData(SphereB, 1), true},
                                                        {ItemData(SphereB, 1), false}});
    AnimalDataTestAccess::SetEnchant(*man, lent);
    // The player gets a separate copy, so the marks of the two can be checked independently.
    auto own = std::make_shared<EnchantData>(*lent);
    AnimalDataTestAccess::SetEnchant(*pc, own);

    pc->RetrieveEnchant();
    // The mark is still set because the call for the player returns before ClearLendFlag.
    EXPECT_TRUE(own->Equips()->front().Lend) << "nothing for the player";

    man->RetrieveEnchant();
    EXPECT_EQ(pc->CountItem(SphereA), 1);
    // A count of 2 would mean that the unlent SphereB had been taken as well.
    EXPECT_EQ(pc->CountItem(SphereB), 1) << "only the lent sphere";
    EXPECT_EQ(pc->CountItem(Material), 0) << "a material is no sphere";
    // The material's mark must be gone too, although the material itself was not handed back.
    for (const EnchantData::EquipData& entry : *lent->Equips()) {
        EXPECT_FALSE(entry.Lend);
    }
}

// A citizen dies holding two spheres and a material that the player lent: the ticker tells of each
// sphere that came back, and of nothing else.
TEST_F(HumanDataDeathTest, EachLentSphereThatComesBackAtADeathIsToldOnTheTicker)
{
    // The rows carry names here because the ticker lines quote them.
    for (const auto& [id, name] : {std::pair{SphereA, "Red sphere"}, std::pair{SphereB, "Blue sphere"}}) {
        std::optional<MasterItem> sphere = MasterItem::FromJson(
            {{"item_id", std::to_string(id)}, {"attribute", "Sphere"}, {"type", "None"}, {"name", name}});
        ASSERT_TRUE(sphere);
        Master::AddItemRecord(*sphere);
    }
    std::optional<MasterItem> material = MasterItem::FromJson(
        {{"item_id", std::to_string(Material)}, {"attribute", "Enchant"}, {"type", "None"}, {"name", "Dust"}});
    ASSERT_TRUE(material);
    Master::AddItemRecord(*material);
    WorldData::resetCalendarRecords();
    WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
    const std::shared_ptr<TelopData>& ticker = WorldData::TelopMessages();
    ticker->EnableTelop();
    auto pc = Player();
    auto man = Citizen("Ned", 30);
    auto lent = std::make_shared<EnchantData>(5);
    // The material sits between the spheres, so the first line must be about the red sphere and
    // the last about the blue one.
    lent->SetEquips(std::vector<EnchantData::EquipData>{
        {ItemData(SphereA, 1), true}, {ItemData(Material, 3), true}, {ItemData(SphereB, 1), true}});
    AnimalDataTestAccess::SetEnchant(*man, lent);

    // Goes through the whole death instead of calling RetrieveEnchant alone, so a line from any
    // other step would raise the count above 2.
    man->Kill();
    EXPECT_EQ(pc->CountItem(SphereA), 1);
    EXPECT_EQ(pc->CountItem(SphereB), 1);
    ASSERT_EQ(ticker->Count(), 2) << "one line a sphere, none for the material";
    const std::string gaveBack = "gave back the ";
    EXPECT_NE(ticker->GetMessage().value_or("").find("Ned"), std::string::npos);
    // The full stop after the name pins the end of the sentence, with nothing such as an amount
    // following the item.
    EXPECT_NE(ticker->GetMessage().value_or("").find(gaveBack + "Red sphere."), std::string::npos);
    EXPECT_NE(ticker->GetLastMessage().value_or("").find(gaveBack + "Blue sphere."), std::string::npos);
}

// ---- Quests given by the dead ----

TEST_F(HumanDataDeathTest, TheDeadsQuestsAreWithdrawnAndOnlyAchievementsThatAgreeInPositionAreCancelled)
{
    // Quest 1 needs and rewards Marriage, Rich | Knight; quest 2 has lists of different lengths.
    const auto quest = [](const char* id, std::vector<const char*> need, std::vector<const char*> reward) {
        engine::JsonValue json = {{"quest_id", id}, {"owner", "Human"}, {"title", "T"}, {"message", "M"}};
        for (size_t i = 0; i < need.size(); ++i) {
            // The JSON keys count from 1 while the lists built from them count from 0, so
            // need_achievement1 becomes index 0.
            json["need_type" + std::to_string(i + 1)] = "Achievement";
            json["need_achievement" + std::to_string(i + 1)] = need[i];
        }
        for (size_t i = 0; i < reward.size(); ++i) {
            json["reward_type" + std::to_string(i + 1)] = "Achievement";
            json["reward_achievement" + std::to_string(i + 1)] = reward[i];
        }
        std::optional<MasterQuest> row = MasterQuest::FromJson(json);
        ASSERT_TRUE(row);
        Master::AddQuestRecord(*row);
    };
    quest("1", {"Marriage", "Rich"}, {"Marriage", "Knight"});
    // One need against two rewards: Farmer agrees at index 0, yet the unequal lengths must keep it
    // from being cancelled.
    quest("2", {"Farmer"}, {"Farmer", "Gunner"});
    quest("3", {"Gunner"}, {"Gunner"});
    AchievementData& achievement = *WorldData::Achievement();
    // Everything starts completed, because a cancel shows only on an achievement that was
    // complete.
    for (Kind kind : {Kind::Marriage, Kind::Rich, Kind::Knight, Kind::Farmer, Kind::Gunner}) {
        achievement.SetComplete(kind);
    }
    auto pc = Player();
    auto giver = Citizen("Giv", 30);
    auto other = Citizen("Oth", 30);
    const DateTime begun(2024, 5, 7, 9, 30, 0);
    auto& book = HumanDataTestAccess::questData(*pc);
    // The quest book and its current list are both optional, and clearDeadQuestPC does nothing
    // while either is absent.
    book.emplace();
    book->ListCurrent().emplace();
    // The giver's quests, 1 and 2, stand on both sides of quest 3 from the other citizen. Removing
    // them must neither skip an entry nor hit the one between.
    book->ListCurrent()->emplace_back(1, 5, giver->ManId(), begun);
    book->ListCurrent()->emplace_back(3, 5, other->ManId(), begun);
    book->ListCurrent()->emplace_back(2, 5, giver->ManId(), begun);

    // The withdrawal is reached through the death of a non-player, with that citizen's id passed
    // to clearDeadQuestPC.
    giver->Kill();
    ASSERT_EQ(book->ListCurrent()->size(), 1u);
    EXPECT_EQ(book->ListCurrent()->front().QuestID(), 3u);
    EXPECT_FALSE(achievement.IsCompleted(Kind::Marriage)) << "needed and rewarded at index 0";
    EXPECT_TRUE(achievement.IsCompleted(Kind::Rich)) << "index 1 disagrees";
    EXPECT_TRUE(achievement.IsCompleted(Kind::Knight));
    EXPECT_TRUE(achievement.IsCompleted(Kind::Farmer)) << "lists of different lengths cancel nothing";
    EXPECT_TRUE(achievement.IsCompleted(Kind::Gunner));

    // Id 0: every quest whose giver is no longer living.
    other->Profile()->Kill(*Info().Today());
    pc->clearDeadQuestPC(0);
    EXPECT_TRUE(book->ListCurrent()->empty());
    EXPECT_FALSE(achievement.IsCompleted(Kind::Gunner));
}

// ---- Leaving the kingdom ----

TEST_F(HumanDataDeathTest, TheDeadLeavesPartyInstitutionsAndAreaAndASecondKillChangesNothing)
{
    // The dungeon row and its one stage give the party created below a place to be.
    auto row = MasterDungeon::FromJson({{"id", "3"}, {"area", "dungeon_1"}, {"first_stage_id", "1"}});
    ASSERT_TRUE(row);
    Master::AddDungeonRecord(*row);
    auto stage = MasterDungeonStage::FromJson({{"dungeon_id", "3"}, {"stage_id", "1"}, {"step", "10"}});
    ASSERT_TRUE(stage);
    Master::AddDungeonStageRecord(*stage);
    WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
    // Somebody else has to be the player, so that the death below takes the path of an ordinary
    // citizen.
    Player();
    auto man = Citizen("Ned", 30);
    MoveTo(*man, Dungeon);
    ASSERT_TRUE(WorldData::DungeonPartys()->CreateParty(Dungeon, man.get()));
    CompanyData& companys = *WorldData::Companys();
    // Writes the same citizen straight into a temple rank, the farmers' shop and a school class,
    // so one death has to clear three different kinds of post.
    companys.Temples->DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::PriestSlave)] = ManID(man->ManId());
    companys.Farmers->SetShopManId(ManID(man->ManId()));
    companys.School->FirstGrader()->push_back(ManID(man->ManId()));
    // Puts the citizen in the list of animals shown in the current area, which Kill must also
    // clear.
    WorldData::AppendCurrentAreaAnimals(man);
    ASSERT_TRUE(WorldData::Companys()->FindHuman(man->ManId()));

    man->Kill();
    const std::shared_ptr<GameDate> death = man->DeathDay();
    ASSERT_TRUE(death);
    // The death day equals today's date, the start date set by the fixture.
    EXPECT_EQ(death->Value(), GameDate::beginDateValue);
    EXPECT_EQ(WorldData::DungeonPartys()->Find(man->ManId()), nullptr);
    EXPECT_EQ(companys.FindHuman(man->ManId()), nullptr);
    EXPECT_EQ(companys.Temples->WhoPriestSlave(), 0u);
    EXPECT_FALSE(companys.Farmers->ShopManId());
    EXPECT_TRUE(companys.School->FirstGrader()->empty());
    for (const auto& mob : WorldData::CurrentAreaAnimals()) {
        EXPECT_NE(mob->AnimalId(), man->ManId());
    }

    // A second death moves nothing: the death day stays, the registry does not change.
    Info().Today()->Set(GameDate::beginDateValue + 16, 0.0f);
    // Clears the changed mark. If it is still clear after the second Kill, that call returned
    // before its MarkChanged.
    AnimalData::ChangeCancel(false);
    man->Kill();
    // The calendar now stands 16 steps later, so a rewritten death day would differ from the start
    // date.
    EXPECT_EQ(man->DeathDay()->Value(), GameDate::beginDateValue);
    EXPECT_FALSE(AnimalData::IsChanged());
}

TEST_F(HumanDataDeathTest, CriticalConditionAndCleanUp)
{
    auto man = Citizen("Ned", 30);
    AnimalData::ChangeCancel(false);
    man->SetCriticalCondition();
    EXPECT_TRUE(man->IsCriticalCondition());
    EXPECT_TRUE(AnimalData::IsChanged());

    // Held here so that the object found after Clean can be compared with the one linked before
    // it.
    const std::shared_ptr<ProfileData> prof = man->Profile();
    AnimalData::ChangeCancel(false);
    man->Clean();
    EXPECT_TRUE(AnimalData::IsChanged());
    // The unknown tribe shows that the base class was cleaned too, not just the profile link.
    EXPECT_EQ(man->Tribe(), AnimalData::TribeCode::Unknown);
    EXPECT_EQ(man->Profile(), prof) << "the link is looked up again by id";
}

} // namespace
} // namespace kingdom::human_data_death_test
