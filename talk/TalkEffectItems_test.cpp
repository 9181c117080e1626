// Tests of the talk effects that move items, money and quests between the talkers, the dungeon choice of a pair and the quest order of the player's choices.
#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Random.h"
#include "talk/SortTalkByQuest.h"
#include "talk/TalkCondition.h"
#include "talk/TalkData.h"
#include "talk/TalkEffect.h"
#include "testing/MasterRows.h"
#include "testing/RootServicesSpy.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::talk_effect_items_test {
namespace {

using Sex = ProfileData::SexCode;
using HumanPtr = std::shared_ptr<HumanData>;
using G = TalkEffect::dungeonGroup;

// SetUp writes a master row for each of these four ids. Tests below add their own rows from 5005,
// 5100 and 5200 upward, so a new shared id has to stay clear of those.
constexpr uint32_t Coat = 5001;
constexpr uint32_t Ring = 5002;
constexpr uint32_t Glasses = 5003;
constexpr uint32_t Flower = 5004;

// Master rows, the dungeon list and the talk tables are class-wide state, not members of this
// fixture. They are therefore put back both before and after a test, so that neither an earlier
// suite nor a test here can leak into the next.
class TalkEffectItemsTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the lines below already work on the world it builds.
        WorldFixture::SetUp();
        Master::Initialize();
        TalkEffect::ResetDungeonList();
        TalkData::ResetClassState();
        // The day is pinned, so that no result hangs on the date a fresh world happens to start
        // with.
        Info().Today()->Set(GameDate(2, 10, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        testing::AddBagItemRow(Coat, {{"type", "Costume"}, {"flags", "256"}, {"effect_value", "50"}, {"effect_value2", "51"}});
        // The effect_value2 of 30 comes back as the rise in impression when the ring is given away
        // below.
        testing::AddBagItemRow(Ring, {{"type", "Engage"}, {"flags", "4"}, {"effect_value2", "30"}, {"price", "100"}});
        // The effect_value of 1 points at the accessory row 1 added next, whose type "Glass" lets
        // the glasses turn up under AccessoryType::Glass. Change one number and the other must
        // follow.
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"effect_value", "1"}});
        testing::AddAccessoryRow(1, "Glass");
        testing::AddBagItemRow(Flower, {{"type", "Decoration"}, {"flags", "4"}, {"effect_value2", "5"}});
    }
    // The order mirrors SetUp: what this class added goes first and the base world last.
    // Initializing Master again keeps the item rows of this suite out of the next one.
    void TearDown() override
    {
        TalkEffect::ResetDungeonList();
        TalkData::ResetClassState();
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // Each person gets a home of their own, counted up from the first castle town house: the first
    // lives at the named area itself, the second one enum value further. The cast does not check
    // the value, so a test that makes many people relies on the enum having houses in a row there.
    HumanPtr Citizen(const std::string& name, uint8_t age = 20, Sex sex = Sex::Male)
    {
        HumanPtr man = testing::AddKingdomCitizen(name, age, sex);
        man->Familys()->ChangeHome(static_cast<AreaName>(static_cast<int32_t>(AreaName::area_castletown_1_1_1F) + homes++));
        return man;
    }
    // The player is an ordinary male citizen of 20 whose id is then registered. A second call
    // would move the player id to the new man.
    HumanPtr Player(const std::string& name = "Alan")
    {
        HumanPtr man = Citizen(name);
        Info().SetPlayerId(man->ManId());
        return man;
    }
    // The item goes into the bag first and then into the hand; the held one still counts in
    // CountItem. A failed ASSERT here leaves only this helper, and the calling test runs on.
    static void Hold(const HumanPtr& man, uint32_t item, int32_t count = 1)
    {
        ASSERT_GT(man->AddItem(item, count), 0) << item;
        ASSERT_TRUE(man->SetHandItem(item, false)) << item;
    }
    // The effects take raw pointers, so the caller's shared pointers keep both talkers alive
    // during the call. The speaker comes first, and the last number is the option chosen in the
    // talk.
    static void Run(int32_t slot, const std::shared_ptr<AnimalData>& spk, const std::shared_ptr<AnimalData>& lsn, int32_t o = 0)
    {
        TalkEffect::Execute(slot, spk.get(), lsn.get(), o);
    }

    // GoogleTest builds a new fixture object for each test, so the count starts at 0 every time.
    int32_t homes = 0;
};

// The gift leaves both the bag and the hand of the giver even though the receiver does not put it
// on. A refusal thus costs the item, unlike the full bag further down, where the giver keeps it.
TEST_F(TalkEffectItemsTest, AnImuThatRefusesACostumeStillTakesItFromTheGiver)
{
    HumanPtr a = Citizen("Abe");
    auto imu = AddBeing<ImuData>();
    Hold(a, Coat);
    Run(27, a, imu);
    EXPECT_EQ(a->CountItem(Coat), 0);
    EXPECT_EQ(a->HandItemId(), 0u);
    EXPECT_EQ(imu->CurrentCostumeItemId(), 0u) << "an adult's costume is not for an imu";
}

TEST_F(TalkEffectItemsTest, AnUnusableEngageGiftIsNotKeptButPleases)
{
    // The player gives, so that no liking between two citizens scales the impression.
    HumanPtr a = Player();
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    Hold(a, Ring);
    Run(0, a, b); // the two know each other
    // Read after slot 0 and before the gift, so that the difference covers slot 29 alone and not
    // the change that getting acquainted may bring.
    const int32_t before = b->FindFriend(a->AnimalId()).Impression();
    Run(29, a, b);
    EXPECT_EQ(a->CountItem(Ring), 0);
    EXPECT_EQ(b->CountItem(Ring), 0);
    EXPECT_EQ(b->HandItemId(), 0u) << "a citizen other than the player puts the gift away";
    // The gift's value and the talk's own point.
    EXPECT_EQ(b->FindFriend(a->AnimalId()).Impression(), before + 30 + 1);
}

// Slot 28 puts the glasses on the listener and slot 116 takes them off the speaker, which is why
// the two change places between the runs. In between, the glasses count as a gift of the player's
// and the costume button is off.
TEST_F(TalkEffectItemsTest, GlassesThePlayerGaveStayInTheBagWhenHandedBack)
{
    HumanPtr player = Player();
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    Hold(player, Glasses);
    Run(28, player, b);
    ASSERT_EQ(b->GetCurrentAccessory(AccessoryType::Glass), Glasses);
    EXPECT_TRUE(b->IsGaveGlass());
    EXPECT_FALSE(b->IsTalkCostumeButtonEnable());
    // Taken while the glasses are worn, so the later comparison shows that taking them off does
    // not slip a copy into her bag.
    const int32_t held = b->CountItem(Glasses);
    Run(116, b, player);
    EXPECT_EQ(b->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_EQ(b->CountItem(Glasses), held) << "no copy is handed over";
    // Worn things are out of the bag; a gift of the player's taken off goes back to the player.
    EXPECT_EQ(player->CountItem(Glasses), 1);
}

TEST_F(TalkEffectItemsTest, AFullBagReceivesNoGift)
{
    HumanPtr player = Player();
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    // Stored items of a former table fill the bag.
    auto& bag = HumanDataTestAccess::bagItems(*player);
    // The bag is an optional map. Emplacing it drops whatever the player had, so the loop ends
    // with exactly LimitBagPCDefault different items.
    bag.emplace();
    for (uint32_t id = 0; id < static_cast<uint32_t>(HumanData::LimitBagPCDefault); ++id) {
        (*bag)[90000 + id] = 1;
    }
    // The map was written directly, past AddItem, so the cache has to be rebuilt by hand before
    // the effect looks at the bag.
    player->RefreshBagCache(false);
    Hold(b, Flower);
    Run(30, b, player);
    // The gift is all or nothing: with no room on the other side, the flower stays in the giver's
    // bag and in his hand.
    EXPECT_EQ(b->CountItem(Flower), 1) << "nothing left the giver";
    EXPECT_EQ(b->HandItemId(), Flower);
    EXPECT_EQ(player->CountItem(Flower), 0);
}

// Slot 36 sells the item in the speaker's hand for less than its price, and slot 102 passes on the
// sum given as the option.
TEST_F(TalkEffectItemsTest, SalePricesAndPocketMoney)
{
    struct Case {
        int32_t price;
        int32_t paid; // 0: no sale
    };
    // A price of 15 brings 10 and a price of 2 brings 1. A price of 1 would bring 0, and then the
    // sale falls through instead of handing the item over for nothing.
    const std::vector<Case> cases = {{1, 0}, {2, 1}, {15, 10}};
    uint32_t item = 5100;
    for (const Case& c : cases) {
        testing::AddBagItemRow(item, {{"price", std::to_string(c.price)}});
        HumanPtr s = Citizen("Sel" + std::to_string(c.price));
        HumanPtr l = Citizen("Buy" + std::to_string(c.price));
        // Two are held, so that losing the one sold can be told from losing the whole stack.
        Hold(s, item, 2);
        s->SetMoney(0);
        l->SetMoney(100);
        Run(36, s, l);
        EXPECT_EQ(s->Money(), c.paid) << c.price;
        EXPECT_EQ(l->Money(), 100 - c.paid) << c.price;
        EXPECT_EQ(s->CountItem(item), c.paid ? 1 : 2) << "the seller loses the one sold";
        EXPECT_EQ(l->CountItem(item), c.paid ? 1 : 0) << c.price;
        // Each case has its own id, 5100 to 5102, so that no price row is written twice.
        ++item;
    }
    HumanPtr s = Citizen("Pa");
    HumanPtr l = Citizen("Kid", 8);
    s->SetMoney(50);
    l->SetMoney(0);
    // Asking for 60 out of 50 moves nothing at all; the sum is not cut down to the 50 there is.
    // The 20 asked for next then leaves 30 and 20.
    Run(102, s, l, 60);
    EXPECT_EQ(s->Money(), 50) << "no more than the speaker holds";
    EXPECT_EQ(l->Money(), 0);
    Run(102, s, l, 20);
    EXPECT_EQ(s->Money(), 30);
    EXPECT_EQ(l->Money(), 20);
}

// A seller holding one travel gift of price 100 and a buyer with money: the rates, the refusals,
// and a second purchase of the same offer in one talk.
TEST_F(TalkEffectItemsTest, ATravelGiftIsSoldAtItsRateOnlyWhileTheSellerHoldsIt)
{
    constexpr uint32_t Gift = 5200;
    testing::AddBagItemRow(Gift, {{"flags", "4"}, {"price", "100"}});
    struct Case {
        // The runs of one case follow each other on the same two people, so a later run sees the
        // money and bag left by the earlier one.
        std::vector<std::pair<int32_t, int32_t>> runs; // slot, option
        int32_t money;
        int32_t paid;
        int32_t bought;
    };
    // At price 100 the slots 63, 64 and 65 charge 130, 100 and 70. Option 1 names the single gift,
    // while 0 and 4 name none. A purse of 99 is one short of 100. In the last case the second run
    // finds the gift gone, so 100 is paid once, not 200.
    const std::vector<Case> cases = {
        {{{63, 1}}, 1000, 130, 1},         {{{64, 1}}, 1000, 100, 1}, {{{65, 1}}, 1000, 70, 1},
        {{{64, 0}, {64, 4}}, 1000, 0, 0},  {{{64, 1}}, 99, 0, 0},     {{{64, 1}, {64, 1}}, 1000, 100, 1},
    };
    int32_t n = 0;
    for (const Case& c : cases) {
        // The trace takes the number before it is raised, so a failure message shows the index of
        // the case in the list.
        SCOPED_TRACE(n);
        HumanPtr buyer = Citizen("Buy" + std::to_string(n));
        HumanPtr seller = Citizen("Sel" + std::to_string(n));
        ++n;
        Run(0, buyer, seller); // the two know each other
        Run(0, seller, buyer);
        // The gift only lies in the seller's bag; unlike the sale by slot 36, it is not put in the
        // hand.
        ASSERT_GT(seller->AddItem(Gift, 1), 0);
        buyer->SetMoney(c.money);
        seller->SetMoney(0);
        for (const auto& [slot, option] : c.runs) {
            Run(slot, buyer, seller, option);
        }
        // Money and gift are checked on both sides, so that neither can be made or lost in the
        // trade.
        EXPECT_EQ(buyer->Money(), c.money - c.paid);
        EXPECT_EQ(seller->Money(), c.paid);
        EXPECT_EQ(buyer->CountItem(Gift), c.bought);
        EXPECT_EQ(seller->CountItem(Gift), 1 - c.bought);
    }
}

TEST_F(TalkEffectItemsTest, ACheapTravelGiftKeepsAPriceAndThePlayerTakesTheGiftInHand)
{
    constexpr uint32_t Cheap = 5201;
    testing::AddBagItemRow(Cheap, {{"flags", "4"}, {"price", "2"}});
    // The two rates on a price of 2 give 2.6 and 1.4, and the sums charged are 3 and 1. The result
    // is a whole number, and even the low rate does not bring it to 0.
    for (const auto& [slot, price] : std::vector<std::pair<int32_t, int32_t>>{{63, 3}, {65, 1}}) {
        HumanPtr buyer = Citizen("Buy" + std::to_string(slot));
        HumanPtr seller = Citizen("Sel" + std::to_string(slot));
        ASSERT_GT(seller->AddItem(Cheap, 1), 0);
        buyer->SetMoney(10);
        Run(slot, buyer, seller, 1);
        EXPECT_EQ(buyer->Money(), 10 - price) << slot;
        EXPECT_EQ(buyer->CountItem(Cheap), 1) << slot;
    }
    // Slot 64 charges the plain price, so 10 becomes 8. The gift is also in the player's hand
    // afterwards, not just in the bag.
    HumanPtr player = Player();
    HumanPtr seller = Citizen("Sel");
    ASSERT_GT(seller->AddItem(Cheap, 1), 0);
    player->SetMoney(10);
    Run(64, player, seller, 1);
    EXPECT_EQ(player->Money(), 8);
    EXPECT_EQ(player->HandItemId(), Cheap);
}

// The egg is the listener's and need only be in the bag. One run changes the life of both talkers
// and uses the egg up.
TEST_F(TalkEffectItemsTest, TheLifeEggWorksOnlyWhenHeld)
{
    // The row has no fields of its own; the effect goes by the id.
    testing::AddBagItemRow(TalkEffect::ItemLifeEgg, {});
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    a->SetLife(40);
    b->SetLife(90);
    Run(103, a, b);
    EXPECT_EQ(a->Life(), 40) << "no egg, no change";
    b->AddItem(TalkEffect::ItemLifeEgg, 1);
    Run(103, a, b);
    EXPECT_EQ(a->Life(), 100);
    EXPECT_EQ(b->Life(), 220);
    EXPECT_EQ(b->CountItem(TalkEffect::ItemLifeEgg), 0);
}

TEST_F(TalkEffectItemsTest, MadeLunchNeedsAQualifyingRow)
{
    testing::AddBagItemRow(1300, {{"type", "Food"}, {"flags", "128"}});
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    // Slot 126 runs first, while the listener's hand is still empty. A fitting row for slot 125 is
    // already in the table, so 126 fails because that row does not qualify, not because there is
    // no food.
    Run(126, a, b);
    EXPECT_EQ(b->HandItemId(), 0u) << "no child lunch in the table";
    Run(125, a, b);
    EXPECT_EQ(b->CountItem(1300), 1);
}

// ---- Dungeon choice ----

TEST_F(TalkEffectItemsTest, DungeonChoiceByGroupPairs)
{
    HumanPtr knight = Citizen("Kay");
    // The group is written straight into the stored field through the test access, without going
    // through a career in the world.
    HumanDataTestAccess::hcg(*knight) = static_cast<uint8_t>(HumanData::Group::Knight);
    HumanPtr man = Citizen("Cid");
    // The last argument is an index that runs on through all fitting pairs: 0 and 1 fall to the
    // first pair, 2 to the next one.
    EXPECT_EQ(TalkEffect::GetDungeonList(knight.get(), man.get(), 0), AreaName::dungeon_1_k);
    EXPECT_EQ(TalkEffect::GetDungeonList(knight.get(), man.get(), 1), AreaName::dungeon_2_k);
    // The pair (knight_major, citizen) has two; the next fitting pair is (none, none).
    EXPECT_EQ(TalkEffect::GetDungeonList(knight.get(), man.get(), 2), AreaName::dungeon_1_s);
    // Beyond the last match, below zero or without a listener the answer is unknown, so a caller
    // can count upward until it meets that value.
    EXPECT_EQ(TalkEffect::GetDungeonList(knight.get(), man.get(), 3), AreaName::unknown);
    EXPECT_EQ(TalkEffect::GetDungeonList(knight.get(), man.get(), -1), AreaName::unknown);
    EXPECT_EQ(TalkEffect::GetDungeonList(knight.get(), nullptr, 0), AreaName::unknown);
}

TEST_F(TalkEffectItemsTest, ADragonSlayerLeadsWithTheGroupOfWhomHeInvites)
{
    HumanPtr hero = Citizen("Hero");
    hero->SetDragonSlayer();
    HumanPtr gunner = Citizen("Gus");
    HumanDataTestAccess::hcg(*gunner) = static_cast<uint8_t>(HumanData::Group::Gunner);
    // The hero has no group set here, so the gunner_major at the front comes from the listener.
    const std::vector<G> order = TalkEffect::makeGroupList(hero.get(), gunner.get());
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order[0], G::gunner_major);
    EXPECT_EQ(order[1], G::none);
    EXPECT_EQ(order[4], G::warrior_major);
    // For a speaker who is no dragon slayer his own group leads. The unnamed citizen's pointer
    // lives to the end of this statement, long enough for the call.
    const std::vector<G> plain = TalkEffect::makeGroupList(gunner.get(), Citizen("Cid").get());
    EXPECT_EQ(plain[0], G::gunner_major);
    // A dragon slayer passes for a group he does not belong to; the gunner does not.
    EXPECT_TRUE(TalkEffect::testGroupDungeon(hero.get(), G::knight_major));
    EXPECT_FALSE(TalkEffect::testGroupDungeon(gunner.get(), G::knight_major));
}

// ---- Quests ----

class TalkQuestTest : public TalkEffectItemsTest {
protected:
    // Quest state is cleared and a fresh achievement record set before the two people are made, so
    // each test starts with no quest taken or completed. The base runs first, as Citizen needs its
    // world.
    void SetUp() override
    {
        TalkEffectItemsTest::SetUp();
        QuestData::ResetClassState();
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        player = Player();
        giver = Citizen("Bess", 20, Sex::Female);
    }
    void TearDown() override
    {
        QuestData::ResetClassState();
        TalkEffectItemsTest::TearDown();
    }
    // The extra fields come by value and the fixed ones are written over them, so a caller can add
    // needs but cannot replace the title or the reward of 10 gold. The owner decides who offers
    // the quest: "Human" a citizen, "Tavern" or "Library" a steward.
    static void AddQuest(uint32_t id, const char* owner, const char* group = "NPC", engine::JsonValue fields = engine::JsonValue::object())
    {
        fields["quest_id"] = std::to_string(id);
        fields["owner"] = owner;
        fields["group"] = group;
        fields["title"] = "Quest " + std::to_string(id);
        fields["message"] = "Done " + std::to_string(id);
        fields["reward_type1"] = "Gold";
        fields["reward_count1"] = "10";
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>(fields));
    }
    // A new condition is built for each question, so no answer is carried over. Who speaks and who
    // listens matters to many of the ids.
    static bool Slot(int32_t id, const std::shared_ptr<AnimalData>& spk, const std::shared_ptr<AnimalData>& lsn)
    {
        return TalkCondition(spk.get(), lsn.get()).isCondition(id);
    }

    HumanPtr player;
    HumanPtr giver;
};

// With the player speaking, 340 and 485 stand for the first and second quest on offer, and 486
// fails because there is no third. With the citizen speaking, 339, 483 and 484 answer in the same
// way.
TEST_F(TalkQuestTest, ACitizenWithTwoQuestsForThePlayer)
{
    AddQuest(21, "Human");
    AddQuest(22, "Human");
    EXPECT_TRUE(Slot(340, player, giver));
    EXPECT_TRUE(Slot(485, player, giver));
    EXPECT_FALSE(Slot(486, player, giver));
    EXPECT_FALSE(Slot(339, player, giver));
    EXPECT_TRUE(Slot(339, giver, player));
    EXPECT_TRUE(Slot(483, giver, player));
    EXPECT_FALSE(Slot(484, giver, player));
    EXPECT_FALSE(Slot(340, giver, Citizen("Cid"))) << "between two citizens";
    // The index starts at 0, so 1 gives the second quest, 22. Past the end the answer is 0, which
    // means no quest.
    EXPECT_EQ(SortTalkByQuest::getQuestOwnHumanIndex(player.get(), giver.get(), 1), 22u);
    EXPECT_EQ(SortTalkByQuest::getQuestOwnHumanIndex(player.get(), giver.get(), 2), 0u);
}

TEST_F(TalkQuestTest, TwentyCurrentQuestsOfferNoMore)
{
    // Ids 100 to 119 make the twenty. Their owner "Unknown" is neither a citizen nor a steward, so
    // they fill the player's list without being on offer from anyone here.
    for (uint32_t id = 100; id < 120; ++id) {
        AddQuest(id, "Unknown", "Mission");
        ASSERT_TRUE(player->BeginQuest(id, nullptr)) << id;
    }
    AddQuest(21, "Human");
    EXPECT_FALSE(Slot(340, player, giver));
    auto tavern = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_tavern1);
    WorldData::AddAnimal(tavern);
    // The limit holds for a steward's quest as well as for a citizen's.
    AddQuest(30, "Tavern");
    EXPECT_FALSE(Slot(141, tavern, player));
}

TEST_F(TalkQuestTest, StewardsInEitherOrderAndOnlyTheirOwnKind)
{
    auto library = AnimalData::Create<StewardData>(Info().Today().get(), AreaName::area_library);
    WorldData::AddAnimal(library);
    // The tavern quest is there so that the refusal of slot 141 below rests on the kind of steward
    // and not on a lack of tavern quests.
    AddQuest(30, "Tavern");
    AddQuest(40, "Library", "NPC", {{"need_type1", "Gold"}, {"need_count1", "50"}});
    EXPECT_TRUE(Slot(140, library, player));
    EXPECT_TRUE(Slot(140, player, library));
    EXPECT_FALSE(Slot(141, library, player)) << "a library steward passes no tavern slot";
    EXPECT_TRUE(Slot(384, library, player));
    EXPECT_FALSE(Slot(383, library, player));
    Run(37, library, player, 0);
    ASSERT_NE(player->Quests()->FindCurrent(40), nullptr);
    // The quest needs 50 gold: with 0 the report slot stays shut, with the 60 set below it opens,
    // whichever of the two speaks.
    player->SetMoney(0);
    EXPECT_FALSE(Slot(142, player, library)) << "taken but not yet fulfilled";
    EXPECT_EQ(SortTalkByQuest::getNowBookQuestIndex(player.get(), library.get(), 0), 40u) << "the getter asks no readiness";
    player->SetMoney(60);
    EXPECT_TRUE(Slot(142, player, library));
    EXPECT_TRUE(Slot(142, library, player));
    EXPECT_FALSE(Slot(487, player, library));
}

// ---- Quest order ----

class SortTalkByQuestTest : public TalkQuestTest {
protected:
    // Lines at their ids, each with the conditions given.
    static void Lines(const std::vector<std::pair<int32_t, std::string>>& lines)
    {
        // A line's place in the table is its id, so ids must stay below 1000. Places not named
        // keep an empty entry.
        std::vector<TalkData::msgData> table(1000);
        for (const auto& [id, checks] : lines) {
            table[static_cast<size_t>(id)] = TalkData::msgData::Parse("{ " + std::to_string(id) + ", 1, {" + checks +
                                                                      "}, { }, 1, \"\", 0, 0, 0, \"line\", \"\" },");
        }
        // The whole set of tables is replaced, so a second call would not add to the first.
        TalkData::SetTables(std::move(table), {}, {});
    }
    // A missing result becomes an empty list, so a comparison with any expected lines fails
    // instead of throwing.
    std::vector<int32_t> Sorted(const std::vector<int32_t>& list)
    {
        return SortTalkByQuest::Execute(list, player.get(), giver.get()).value_or(std::vector<int32_t>{});
    }
};

TEST_F(SortTalkByQuestTest, TutorialThenEventThenTheRest)
{
    AddQuest(21, "Human", "Event");
    AddQuest(22, "Human", "Tutorial");
    // 340 names the first new quest of the citizen, 485 the second.
    Lines({{900, "0"}, {500, "340"}, {700, "485"}, {30, "340"}, {20, "0"}, {10, "0"}});
    EXPECT_EQ(Sorted({900, 500, 700, 60}), (std::vector<int32_t>{700, 500, 900, 60}));
    EXPECT_EQ(Sorted({900, 60}), (std::vector<int32_t>{900, 60})) << "one line and its total";
    EXPECT_EQ(Sorted({900, 20, 10, 5}), (std::vector<int32_t>{900, 20, 10, 5})) << "no quest line: unchanged";
    // No list in gives no list out, which is not the same as an empty one.
    EXPECT_FALSE(SortTalkByQuest::Execute(std::nullopt, player.get(), giver.get()));
}

TEST_F(SortTalkByQuestTest, OtherGroupsDoNotMoveALineForward)
{
    AddQuest(21, "Human", "Daily");
    Lines({{30, "340"}, {20, "0"}, {10, "0"}});
    EXPECT_EQ(Sorted({30, 20, 10}), (std::vector<int32_t>{20, 30, 10}));
}

TEST_F(SortTalkByQuestTest, AQuestWithoutAMasterRowIsPassedOver)
{
    AddQuest(21, "Human", "Tutorial");
    // 341 names no quest here (none taken); 340 names 21.
    Lines({{50, "341, 340"}, {40, "0"}});
    // The checks of a line are gone through until one yields a quest: 341 yields none, so 340
    // decides and the line counts as a Tutorial line.
    SortTalkByQuest record(50, player.get(), giver.get());
    ASSERT_NE(record.Quest(), nullptr);
    EXPECT_EQ(record.Quest()->QuestId(), 21u);
    EXPECT_EQ(Sorted({40, 50, 2}), (std::vector<int32_t>{50, 40, 2}));
}

// The player opens a talk: the citizen's quest line comes first, saying it takes the quest, and
// the report line later completes it.
TEST_F(SortTalkByQuestTest, TheScreensRoadTakesAndReportsAQuest)
{
    AddQuest(21, "Human", "Event", {{"need_type1", "Gold"}, {"need_count1", "5"}});
    std::vector<TalkData::msgData> table(30);
    const auto line = [](int32_t id, const std::string& checks, const std::string& answers, int32_t effect) {
        return TalkData::msgData::Parse("{ " + std::to_string(id) + ", 1, {" + checks + "}, { " + answers + " }, 1, \"\", 0, " +
                                        std::to_string(effect) + ", 0, \"line\", \"\" },");
    };
    table[5] = line(5, "0", "", 0);
    table[9] = line(9, "340", "10", 88);
    table[10] = line(10, "0", "", 0);
    table[12] = line(12, "341", "13", 0);
    table[13] = line(13, "0", "", 90);
    // Only 5, 9 and 12 may open a talk; 10 and 13 are reached as answers.
    TalkData::SetTables(std::move(table), {5, 9, 12}, {});
    MoveTo(*player, AreaName::area_castletown_1);
    MoveTo(*giver, AreaName::area_castletown_1);
    const std::optional<std::vector<int32_t>> openers = TalkData::CreateTalkStartList(player.get(), giver.get());
    ASSERT_TRUE(openers);
    const std::optional<std::vector<int32_t>> choices = SortTalkByQuest::Execute(openers, player.get(), giver.get());
    ASSERT_TRUE(choices);
    ASSERT_EQ(choices->size(), 3u) << "5, 9 and the total";
    EXPECT_EQ(choices->front(), 9);
    // The player's line takes the quest from the listener.
    TalkData::ExecuteEffect(9, player.get(), giver.get());
    ASSERT_NE(player->Quests()->FindCurrent(21), nullptr);
    player->SetMoney(50);
    const std::optional<std::vector<int32_t>> later = TalkData::CreateTalkStartList(player.get(), giver.get());
    ASSERT_TRUE(later);
    EXPECT_NE(std::find(later->begin(), later->end(), 12), later->end()) << "the report line";
    TalkData::ExecuteEffect(13, giver.get(), player.get());
    EXPECT_EQ(player->Quests()->FindCurrent(21), nullptr);
    EXPECT_TRUE(player->IsCompletedQuest(21));
}

// The hair style slot (32) on the root's stand-in: with the player taking part the field's root opens
// the hair change of the speaker on the listener; between two other citizens nothing opens.
TEST_F(TalkEffectItemsTest, TheHairStyleSlotOpensTheHairChangeOnlyWithThePlayer)
{
    constexpr uint32_t Scissors = 5005;
    testing::AddBagItemRow(Scissors, {{"type", "Barber"}});
    // The spy has to stand in before the first run and stay until the last count, since it records
    // the calls the effect makes on the root.
    testing::RootServicesSpy root;
    HumanPtr player = Player();
    HumanPtr bea = Citizen("Bea", 20, Sex::Female);
    Hold(player, Scissors);
    Run(32, player, bea);
    std::vector<testing::RootServicesSpy::Call> opened = root.Of("AddHairChangePanel");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, player.get()) << "the speaker pays";
    EXPECT_EQ(opened[0].second, bea.get()) << "on the listener";
    EXPECT_EQ(opened[0].number, 0) << "no stored character";

    HumanPtr cal = Citizen("Cal");
    Hold(cal, Scissors);
    Run(32, cal, player);
    // The vector is a copy of the calls so far, so it is fetched again. The spy keeps adding up,
    // which makes this the second call and not a new first one.
    opened = root.Of("AddHairChangePanel");
    ASSERT_EQ(opened.size(), 2u) << "the player listening takes part too";
    EXPECT_EQ(opened[1].first, cal.get());
    EXPECT_EQ(opened[1].second, player.get());

    HumanPtr dee = Citizen("Dee", 20, Sex::Female);
    HumanPtr eli = Citizen("Eli");
    // The speaker holds scissors here as well, so the count stays at 2 because the player is
    // absent and not because the tool is.
    Hold(dee, Scissors);
    Run(32, dee, eli);
    EXPECT_EQ(root.Count("AddHairChangePanel"), 2u) << "without the player nothing opens";
}

} // namespace
} // namespace kingdom::talk_effect_items_test
