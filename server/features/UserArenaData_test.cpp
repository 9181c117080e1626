// Tests of the arena: fighter records and their power points, the answers' counters and achievements, the commands' rules and re-sends, the tickets in the bag, and a run against the development server.
#include "server/features/UserArenaData.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "economy/EnchantData.h"
#include "master/MasterLimitedEvent.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "people/looks/CostumeData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "server/features/PvpArenaRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "devserver/ArenaScripts.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::user_arena_data_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using Player = UserArenaData::UserArenaPlayer;
using Kind = AchievementData::Kind;
using Status = UserArenaData::StatusArena;

// Each test gets a small kingdom, fresh user data and a scripted pvp.php. A test that registers no
// answers of its own talks to the development server's script instead.
class UserArenaDataTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        UserArenaData::ResetClassState();
        testing::MakeSmallKingdom(20261227);
        User::ResetUserData();
        // The player is looked up only after the kingdom has been made, because the pointer
        // belongs to that kingdom.
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        UserArenaData::ResetClassState();
        UserServerFixture::TearDown();
    }

    // pvp.php answers the given results in turn (the last one again and again).
    void Answers(std::vector<engine::JsonValue> results, std::string code = "Done.")
    {
        // The counter is shared because a lambda's captured copies are const inside its body, and
        // a copied handler must go on counting from the same place. With two results, calls one,
        // two and three get results 0, 1 and 1. The list needs at least one entry, since size() -
        // 1 wraps around at zero.
        auto index = std::make_shared<size_t>(0);
        fixture.Server().Register("pvp.php", ScriptAccess::User, [results, code, index](const ScriptCall&, devserver::DevServerState&) {
            ScriptReply reply = ScriptReply::Ok(results[std::min(*index, results.size() - 1)]);
            ++*index;
            // The code is replaced after Ok has built the reply, so a test can send a failure code
            // such as "Err:100" together with a result body.
            reply.code = code;
            return reply;
        });
    }
    // A running PvP event, asked about once already, so that answers keep the arena achievements.
    void HoldPvpEvent()
    {
        // The dates run from 2000 to 2099, so the event counts as running whenever the tests are
        // run. Its id 31 is the one the tests pass to their commands.
        auto event = MasterLimitedEvent::FromJson({{"event_id", "31"}, {"name", "Arena"}, {"type", "PvP"},
                                                   {"description", ""}, {"beg_date", "2000-01-01 00:00:00"},
                                                   {"period_date", "2099-01-01 00:00:00"}, {"end_date", "2099-01-01 00:00:00"},
                                                   {"url", ""}, {"banner", ""}, {"date", "2000-01-01 00:00:00"}});
        // A failed ASSERT leaves only this helper and not the test that called it. The test goes
        // on without the event, and its later checks fail too.
        ASSERT_TRUE(event);
        Master::AddLimitedEventRecord(*event);
        // The return value is dropped on purpose: the call is made for what it leaves behind,
        // which the next answers depend on.
        AchievementData::IsCancelAchievement();
    }
    std::vector<devserver::ReceivedCall> Pvp() { return Calls("pvp.php"); }
    static void SkillRow(uint32_t id, int32_t rarity)
    {
        auto row = MasterSkill::FromJson({{"id", std::to_string(id)}, {"rarity", std::to_string(rarity)}});
        ASSERT_TRUE(row);
        Master::AddSkillRecord(*row);
    }
    static void WeaponRow(uint32_t id, int32_t rarity, int32_t levelMax)
    {
        auto row = MasterWeapon::FromJson(
            {{"id", std::to_string(id)}, {"rarity", std::to_string(rarity)}, {"level_max", std::to_string(levelMax)}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
    }

    // Not owned here. It is set anew in SetUp and stays usable while that test's kingdom exists.
    HumanData* player = nullptr;
};

TEST_F(UserArenaDataTest, PowerPointsCombineSkillsWeaponAndAbilities)
{
    // The expected value below has no term for enchantments, so the player must wear none or the
    // comparison would mean nothing.
    ASSERT_FALSE(player->WrapEnchant() && player->WrapEnchant()->CountEquip() > 0);
    // Widening the first operand makes the whole sum 64-bit.
    const int64_t abilities = int64_t{player->WrapAgilityBoost()} + player->WrapStrengthBoost() + player->WrapSpiritBoost();
    struct Case {
        std::vector<int32_t> skillRarities;
        std::optional<std::pair<int32_t, int32_t>> weapon; // rarity, level max
        int32_t skillPart;
        float multiplier;
        int32_t level, levelMax;
    };
    // Six skills of rarity 5 and a single one of rarity 9 both give 780, so the skill part is not
    // a plain sum over the skills. The weapon multiplier is 1.0 without a weapon or at rarity 0,
    // 2.5 at rarity 3 and 3.5 at rarity 9.
    const std::vector<Case> cases = {
        {{}, std::nullopt, 0, 1.0f, 1, 1},
        {{1, 1, 5}, std::nullopt, 456, 1.0f, 1, 1},
        {{5, 5, 5, 5, 5, 5}, std::nullopt, 780, 1.0f, 1, 1},
        {{9}, std::nullopt, 780, 1.0f, 1, 1},
        {{}, std::make_pair(0, 10), 0, 1.0f, 1, 10},
        {{}, std::make_pair(9, 1), 0, 3.5f, 1, 1},
        {{2}, std::make_pair(3, 1), 450, 2.5f, 1, 1},
    };
    // Skills are placed by their position in the case, with the sixth in the special slot. A case
    // may therefore list six rarities at most.
    const std::array<SkillSlot, 6> slots{SkillSlot::Skill_1, SkillSlot::Skill_2, SkillSlot::Skill_3,
                                         SkillSlot::Skill_4, SkillSlot::Skill_5, SkillSlot::SpSkill};
    // Ids keep rising across the cases, so a master row from an earlier case is never reused with
    // another rarity.
    uint32_t nextId = 100;
    for (const Case& c : cases) {
        std::vector<SkillData> skills;
        for (size_t i = 0; i < c.skillRarities.size(); ++i) {
            SkillRow(++nextId, c.skillRarities[i]);
            skills.emplace_back(nextId, slots[i], 0);
        }
        // Set even when the list is empty, as otherwise the skills of the previous case would
        // still count. The weapon list below is set each time for the same reason.
        User::SetSkill(std::make_shared<std::vector<SkillData>>(skills));
        std::vector<WeaponData> weapons;
        if (c.weapon) {
            WeaponRow(++nextId, c.weapon->first, c.weapon->second);
            weapons.emplace_back(nextId, 0, 1);
        }
        User::SetWeapon(std::make_shared<std::vector<WeaponData>>(weapons));
        // Level 1 of 10 gives 0.1 / 3 + 0.9, about 0.933, while level 1 of 1 gives about 1.233.
        // The result is cut to an integer and not rounded, so a change in the order of these float
        // steps could shift it by one.
        const float factor = static_cast<float>(c.level) / static_cast<float>(c.levelMax) / 3.0f + 0.9f;
        const auto expected = static_cast<int32_t>(factor * (c.multiplier * static_cast<float>(abilities + c.skillPart)));
        EXPECT_EQ(Player::CalcPowerPoint(player), expected) << "skills " << c.skillRarities.size() << " weapon " << c.weapon.has_value();
    }
    EXPECT_EQ(Player::CalcPowerPoint(nullptr), 0);
    ASSERT_TRUE(Idle());
}

TEST_F(UserArenaDataTest, RecordRoundTripsAndReadsOlderForms)
{
    SkillRow(11, 2);
    WeaponRow(21, 2, 5);
    User::SetSkill(std::make_shared<std::vector<SkillData>>(std::vector{SkillData(11, SkillSlot::Skill_2, 7)}));
    User::SetWeapon(std::make_shared<std::vector<WeaponData>>(std::vector{WeaponData(21, 3, 1)}));
    const Player mine(player, std::string("Yes!"));
    EXPECT_EQ(mine.Who(), WorldData::MyAccountNumber());
    EXPECT_EQ(mine.CostumeId(), Player::wrapCostume5054(CostumeData::DefaultCostumeId(player)))
        << "a citizen without a costume item gets its default costume's item";
    // The keys are compared as an ordered list, so the order in which ToJson writes them is
    // checked along with their presence. Of the skill slots only the filled one, skill2, appears.
    const engine::JsonValue json = mine.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    std::vector<std::string> expected{"who",  "name", "speed", "stamina", "spirit", "power", "costume",
                                      "age",  "sex",  "glass", "shoulder", "head",  "hip",   "weapon",
                                      "skill2", "job", "face", "msg_win"};
    // Whether the generated player has enchant data is not fixed by this test, so the key is
    // expected only when the record holds some. It comes last.
    if (mine.GetEnchantData()) {
        expected.push_back("enchant");
    }
    EXPECT_EQ(keys, expected);
    const std::optional<Player> back = Player::FromJson(json);
    ASSERT_TRUE(back);
    // Comparing the whole JSON again also covers the fields that have no getter check here.
    EXPECT_EQ(back->ToJson(), json);
    EXPECT_EQ(back->GetSkill(SkillSlot::Skill_2).SkillId(), 11u);
    EXPECT_EQ(back->GetWeapon().WeaponId(), 21u);
    EXPECT_EQ(back->WinMessage(), "Yes!");

    // Optional parts may be missing or empty without spoiling the record: no head accessory reads
    // as 0, and an empty enchant or skill object reads as none.
    engine::JsonValue older = json;
    older.erase("head");
    older["enchant"] = "{}";
    older["weapon"] = R"({"weapon_id":"21","exp":"0"})";
    older["skill1"] = "{}";
    const std::optional<Player> read = Player::FromJson(older);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetAccessory(static_cast<int32_t>(AccessoryType::Head)), 0u);
    EXPECT_EQ(read->GetEnchantData(), nullptr);
    EXPECT_FALSE(read->GetWeapon().IsExist()) << "two entries are too few";
    EXPECT_FALSE(read->GetSkill(SkillSlot::Skill_1).IsExist());

    // This change comes last because it makes the whole record unreadable, unlike the optional
    // parts above, which merely end up empty.
    older["power"] = "strong";
    EXPECT_FALSE(Player::FromJson(older)) << "a required number that does not read";
    EXPECT_EQ(Player::wrapCostume5054(0), 0u);
}

TEST_F(UserArenaDataTest, ASlotRecordWearsItsCostumeItemElseItsDefaultCostumesItem)
{
    const auto slotWearing = [](uint32_t worn) {
        auto prof = std::make_shared<ProfileData>(0, 0, "Sly", GameDate(200, 1, GameDate::Hour::Morning, GameDate::Koku::First),
                                                  ProfileData::SexCode::Male, nullptr);
        return std::make_shared<SlotPC>(1, std::make_shared<JobTitle>(JobTitle::Index::People), prof, std::nullopt,
                                        std::make_shared<CostumeData>(worn), nullptr, nullptr, nullptr, nullptr);
    };
    // The default row is asked from a slot without a costume item. Both item rows below are built
    // from it, so the test does not depend on which row it is.
    const uint32_t defaultRow = slotWearing(0)->DefaultCostumeId();
    ASSERT_NE(defaultRow, 0u);
    struct Case {
        uint32_t worn;
        bool defaultHasItem;
        const char* costume;
    };
    // A worn item wins whether or not the default costume has an item. With nothing worn, the
    // default row is looked up: it gives 8801 when that item exists and "0" when it does not.
    const Case cases[] = {{0, true, "8801"}, {0, false, "0"}, {8805, true, "8805"}, {8805, false, "8805"}};
    for (const Case& c : cases) {
        // Master data is cleared for each case, since the second one needs item 8801, added by the
        // first, to be gone.
        Master::Initialize();
        // 8805 dresses another costume row; 8801, when there, the slot's default row.
        testing::AddCostumeItemRow(8805, defaultRow + 1, defaultRow + 1);
        if (c.defaultHasItem) {
            testing::AddCostumeItemRow(8801, defaultRow, defaultRow);
        }
        // The temporary slot lives only to the end of this declaration, so ToJson below has to
        // work from what the constructor took over.
        const Player record(slotWearing(c.worn).get(), std::nullopt);
        EXPECT_EQ(record.ToJson().value("costume", ""), c.costume) << "worn " << c.worn << " default item " << c.defaultHasItem;
    }
}

TEST_F(UserArenaDataTest, AnswersSetCountersAchievementsAndBonuses)
{
    HoldPvpEvent();
    ASSERT_TRUE(WorldData::Achievement());
    // The kingdom's days have begun, so achievements can complete.
    WorldData::SaveData()->Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // The bonuses arrive unsorted and with one empty value, which is dropped: 150, 100, "" and 120
    // become 100, 120, 150. The boost of 3 is the complimentary 1 plus the preferential 2. Ten
    // battles complete both ten-win achievements.
    Answers({{{"status", "Entry"}, {"counts", "10"}, {"win_bonus", {{"a", "150"}, {"b", "100"}, {"c", ""}, {"d", "120"}}},
              {"use_complimentary", "1"}, {"use_preferential", "2"}, {"left_ticket", "x"}}});
    UserArenaData arena(31, nullptr, nullptr);
    ASSERT_TRUE(Idle());
    AchievementData& achievement = *WorldData::Achievement();
    EXPECT_TRUE(achievement.IsCompleted(Kind::QuestArena_win10));
    EXPECT_TRUE(achievement.IsCompleted(Kind::QusetArena_Straight10));
    EXPECT_EQ(arena.Status(), Status::Entry);
    EXPECT_EQ(arena.CountBattles(), 10);
    EXPECT_EQ(arena.WinBonusList(), (std::vector<int32_t>{100, 120, 150}));
    // WinBonus counts from 1 and is held within the list: 0 and 1 both give the first entry, and 5
    // gives the last of the three.
    EXPECT_EQ(arena.WinBonus(0), 100);
    EXPECT_EQ(arena.WinBonus(1), 100);
    EXPECT_EQ(arena.WinBonus(5), 150);
    EXPECT_EQ(arena.BoostValue(), 3);
    EXPECT_EQ(UserArenaData::CountTickets(), 0) << "a counter that does not read keeps its value";

    // The same answer again completes nothing; a new event's first answer withdraws the straight ones.
    achievement.Cancel(Kind::QuestArena_win10);
    Answers({{{"status", "Entry"}, {"counts", "10"}, {"win_bonus", {{"0", "300"}}}}});
    // The abort serves only to fetch another answer. The count stays at 10, so the achievement
    // withdrawn by hand just before must not complete again, and the straight one must stay.
    ASSERT_TRUE(arena.StartAbort(31, nullptr, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(achievement.IsCompleted(Kind::QuestArena_win10));
    EXPECT_TRUE(achievement.IsCompleted(Kind::QusetArena_Straight10));
    EXPECT_EQ(arena.WinBonusList(), (std::vector<int32_t>{100, 120, 150})) << "a later bonus does not replace it";
    // With the stored event id at 0, the next answer for event 31 looks like the first of a new
    // event. The last scripted result is repeated, so the id is the only thing that has changed.
    engine::PlayerPrefs::SetInt(std::string(AchievementData::keyPvpEventId), 0);
    ASSERT_TRUE(arena.StartAbort(31, nullptr, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(achievement.IsCompleted(Kind::QusetArena_Straight10));
}

TEST_F(UserArenaDataTest, CommandsKeepToTheirStatusAndToOneInFlight)
{
    Answers({{{"status", "Unknown"}}});
    UserArenaData arena(31, nullptr, nullptr);
    bool failed = false;
    // A refused command returns false and calls its failure callback before returning, without
    // waiting for the server.
    EXPECT_FALSE(arena.StartPay(31, 1, nullptr, [&] { failed = true; }, 0, 0, 0));
    EXPECT_TRUE(failed) << "the failure callback runs at once";
    EXPECT_EQ(arena.Status(), Status::Wait) << "the init is queued";
    // Cleared so that the next check sees the callback of StartEntry and not the one already run
    // by StartPay.
    failed = false;
    EXPECT_FALSE(arena.StartEntry(31, Player(player, std::nullopt), nullptr, [&] { failed = true; }));
    EXPECT_TRUE(failed) << "a second command while the first is queued";
    EXPECT_FALSE(arena.StartAbort(31, nullptr, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(arena.Status(), Status::Unknown);
    // Only the init from the constructor has reached the server; the three refused commands sent
    // nothing.
    EXPECT_EQ(Pvp().size(), 1u);

    // A command that keeps failing is sent ten times, then stores IlligalPvP.
    fixture.Server().ClearReceived();
    Answers({engine::JsonValue::object()}, "Err:100");
    bool called = false;
    ASSERT_TRUE(arena.StartEntry(31, Player(player, std::nullopt), nullptr, [&] { called = true; }));
    // Stops in the middle of the series, once the second call has arrived. The arena must count as
    // busy between re-sends too, or another command could slip in.
    ASSERT_TRUE(fixture.RunUntil([&] { return Pvp().size() >= 2; }));
    EXPECT_TRUE(arena.IsConnection()) << "a re-sent copy is still in flight";
    EXPECT_FALSE(arena.StartEntry(31, Player(player, std::nullopt), nullptr, nullptr));
    ASSERT_TRUE(Idle());
    // The ten calls include the first send, so there are nine repeats. The failure callback runs
    // for the command as a whole once these are used up.
    EXPECT_EQ(Pvp().size(), 10u);
    EXPECT_TRUE(called);
    EXPECT_TRUE(arena.IsError());
    EXPECT_EQ(fixture.Game().System()->IsHttpFailed(), GameSystem::HttpErrorCode::IlligalPvP);
}

TEST_F(UserArenaDataTest, TicketAdditionsSendTheirKeys)
{
    Answers({{{"status", "Unknown"}}});
    // These three calls are static and need no arena object. They are sent in the order they were
    // made, which is why the checks below can pick them by index. A negative amount goes out
    // unchanged as "-2".
    UserArenaData::AddAnnihilation(-2, false);
    UserArenaData::AddTicket(3, true);
    UserArenaData::CancelPVP();
    ASSERT_TRUE(Idle());
    const auto calls = Pvp();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].params.value("add_killyou", ""), "-2");
    EXPECT_EQ(calls[0].params.value("cmd", ""), "init");
    EXPECT_FALSE(calls[1].params.contains("buy_ticket")) << "gifts add nothing on the server";
    EXPECT_EQ(calls[2].params.value("pvp_cancel", ""), "true");
    EXPECT_EQ(calls[2].params.value("event_id", ""), "0");
}

// A whole run against the development server: tickets, entry, pay, win, next, abort.
TEST_F(UserArenaDataTest, AWholeRunAgainstTheDevelopmentServer)
{
    HoldPvpEvent();
    // The ticket items need master rows with these ids before they can be added to the player's
    // bag.
    AddItemRow(4700, {{"name", "Arena Ticket"}, {"type", "Currency"}, {"category", "Ticket"}});
    AddItemRow(4603, {{"name", "Annihilation"}, {"type", "Currency"}, {"category", "Ticket"}});
    const uint32_t me = WorldData::MyAccountNumber();
    // The tickets are credited on the server before the arena is built, because the client learns
    // its count of 997 from the answer to the init.
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        devserver::CreditArenaTicket(*state.FindById(me), 4700, 997);
    });
    UserArenaData arena(31, nullptr, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(UserArenaData::CountTickets(), 997);
    // AddItem returns what was really added: from 997 only 2 of the 5 fit under the limit. Taking
    // one from an empty count changes nothing and returns 0.
    EXPECT_EQ(player->AddItem(4700, 5), 2) << "capped at 999";
    EXPECT_EQ(player->AddItem(4603, -1), 0) << "nothing to take";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(UserArenaData::CountTickets(), 999);
    const std::vector<ItemData>& bag = player->bagItemList();
    ASSERT_FALSE(bag.empty());
    EXPECT_EQ(bag.back().id, 4700u);
    EXPECT_EQ(bag.back().count, 999);

    bool entered = false;
    ASSERT_TRUE(arena.StartEntry(31, Player(player, std::string("Ha")), [&] { entered = true; }, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(entered);
    EXPECT_EQ(arena.Status(), Status::Entry);
    EXPECT_EQ(arena.MyName(), player->FullName());
    EXPECT_EQ(arena.EnemyName(), "Arena Guard");
    EXPECT_EQ(arena.WinBonus(2), 120);
    // Paying is possible now that the status is Entry. Two of the 999 tickets are spent, which
    // leaves 997 and moves the run to Start.
    ASSERT_TRUE(arena.StartPay(31, 2, nullptr, nullptr, 0, 0, 0));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(arena.Status(), Status::Start);
    EXPECT_EQ(UserArenaData::CountTickets(), 997);
    EXPECT_EQ(arena.UsedTicketCount(), 2);
    EXPECT_EQ(arena.BoostValue(), 1);
    ASSERT_TRUE(arena.StartWin(31, nullptr, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(arena.Status(), Status::Next);
    EXPECT_EQ(arena.CountBattles(), 1);
    EXPECT_EQ(arena.TotalWinCount(), 1);
    EXPECT_EQ(arena.CurrentScore(), 100);
    // The first win has moved the status on to Next, so the same battle cannot be won twice.
    // StartNext leads back to Entry, and the abort ends the run at Unknown.
    EXPECT_FALSE(arena.StartWin(31, nullptr, nullptr)) << "not in Start";
    ASSERT_TRUE(arena.StartNext(31, nullptr, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(arena.Status(), Status::Entry);
    ASSERT_TRUE(arena.StartAbort(31, nullptr, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(arena.Status(), Status::Unknown);
}

} // namespace
} // namespace kingdom::user_arena_data_test
