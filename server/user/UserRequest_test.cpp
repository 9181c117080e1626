// Tests of the user-table reads and writes against the development server: a round trip of every table, the answers' rows, the re-sends of the retrying writes and failed reads.
#include "server/user/UserRequest.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "server/user/UserDict.h"
#include "server/user/UserItem.h"
#include "server/user/UserRename.h"
#include "server/user/UserServerFixture.h"
#include "server/user/UserTableWriteRequest.h"
#include "testing/SmallKingdom.h"
#include "devserver/UserScripts.h"
#include "world/registry/WorldData.h"

namespace kingdom::user_request_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using devserver::DevServerState;

// A write of any table, for what the game never sends.
class RawWrite : public WriteRequest {
public:
    // Takes the table by name, so a test can aim a write at user_sale or user_mailbox.
    RawWrite(const std::string& table, const Rows& rows) : WriteRequest(makeParam(table, rows), nullptr, nullptr) {}
};

// The static User tables hold the player's rows and the development server holds its own. A test
// changes one side, runs the queue out with Idle and checks the other: Stored shows the server's
// rows, Calls the requests it received and StoredCode the error the game kept. FailWrites puts a
// failing script in front of the real write script.
class UserRequestTest : public testing::UserServerFixture {
protected:
    // Reads every table but the mailbox, as the game start does; true when all succeeded.
    bool ReadAll()
    {
        // Empties the local tables first, so whatever is found afterwards came from the server.
        User::ResetUserData();
        // Holding the requests lets their state be checked after the queue has let go of them.
        std::vector<std::shared_ptr<UserRequest>> reads = {
            HttpRequest::Make<UserSkillRequest>(),  HttpRequest::Make<UserWeaponRequest>(),
            HttpRequest::Make<UserItemRequest>(),   HttpRequest::Make<UserRightRequest>(),
            HttpRequest::Make<UserRenameRequest>(), HttpRequest::Make<UserDictRequest>(),
            HttpRequest::Make<UserSaleRequest>()};
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns a
        // bool.
        EXPECT_TRUE(Idle());
        bool ok = true;
        for (const auto& read : reads) {
            EXPECT_TRUE(read->IsFinished());
            EXPECT_FALSE(read->IsError()) << User::GetName(read->Table());
            ok = ok && read->IsFinished() && !read->IsError();
        }
        return ok;
    }

    // Puts rows into the account's table on the server.
    void Seed(std::string_view table, engine::JsonValue rows)
    {
        // The account must already have a number on the server: the row found by this id is used
        // without a check.
        const uint32_t id = EngineUtility::ParseUInt(Queue().UserNumberOnServer().value_or(""));
        fixture.Server().WithState([&](DevServerState& state) {
            state.FindById(id)->tables[std::string(table)] = std::move(rows);
            return 0;
        });
    }

    // write.php fails the first `failures` calls, then writes.
    void FailWrites(int failures, std::string_view code = "Err:500")
    {
        // The counter is shared, not copied, because the script is a const lambda and could not
        // change a plain captured number.
        auto left = std::make_shared<int>(failures);
        fixture.Server().Register("write.php", ScriptAccess::User,
                                  [left, code = std::string(code)](const ScriptCall& call, DevServerState& state) {
                                      // Any count but 0 fails. With 3 the counter goes 3, 2, 1 and
                                      // the fourth call writes; with -1 it moves away from 0, so
                                      // every call fails.
                                      if (*left != 0) {
                                          --*left;
                                          return ScriptReply::Error(code);
                                      }
                                      return devserver::WriteScript(call, state);
                                  });
    }

    // SkillData's constructor marks a skill as changed, so all skills given here are due for the
    // next save unless a test clears the mark.
    void MarkedSkills(std::vector<SkillData> skills)
    {
        User::SetSkill(std::make_shared<std::vector<SkillData>>(std::move(skills)));
    }

    // Despite its name, IsHttpFailed gives the stored error code, NoError when there is none.
    GameSystem::HttpErrorCode StoredCode() { return fixture.Game().System()->IsHttpFailed(); }
};

TEST_F(UserRequestTest, EveryTableComesBackAsItWasWritten)
{
    // The item's master row is needed before the steps below: item 30 is a right to use and has a
    // dictionary type.
    AddItemRow(30, {{"category", "RightToUse"}, {"flags", "1"}, {"dict_type", "Relic"}});
    testing::MakeSmallKingdom(20240616);
    const HumanData& player = *WorldData::PlayerData();

    MarkedSkills({SkillData(11, SkillSlot::Skill_3, 250), SkillData(12, SkillSlot::None, 0)});
    User::SetWeapon(std::make_shared<std::vector<WeaponData>>(std::vector<WeaponData>{WeaponData(101, 40, 3)}));
    User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
        std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(30, 4), std::make_shared<UserItem>(31, 9)}));
    (*User::Item())[0]->SetCount(2);
    EXPECT_TRUE(UserSkillWriteRequest::SaveSkill());
    EXPECT_TRUE(UserWeaponWriteRequest::SaveWeapon());
    EXPECT_TRUE(UserItemWriteRequest::SaveChages(false));
    EXPECT_TRUE(User::addRightRecord(30, UserRight::Type::Weapon));
    EXPECT_TRUE(User::ChangeItemName(30, "Old Crown"));
    EXPECT_TRUE(User::DiscoverItem(player, 30));
    // The writes must be through before ReadAll, which throws the local tables away.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::NoError);
    // A save returns true only when it had something to send, and the first save cleared the
    // marks.
    EXPECT_FALSE(UserSkillWriteRequest::SaveSkill()) << "nothing changed since";

    ASSERT_TRUE(ReadAll());
    ASSERT_TRUE(User::Skill() && User::Weapon() && User::Item() && User::Right() && User::RenameItem() && User::DictItem());
    ASSERT_EQ(User::Skill()->size(), 2u);
    // A row read from the server is unmarked while a newly built SkillData is marked, so the
    // expected skill has its mark cleared before the comparison.
    EXPECT_EQ((*User::Skill())[0], [] {
        SkillData skill(11, SkillSlot::Skill_3, 250);
        skill.SetIsChanged(false);
        return skill;
    }());
    ASSERT_EQ(User::Weapon()->size(), 1u);
    EXPECT_EQ(User::Weapon()->front().Status(), 3);
    EXPECT_EQ(User::Weapon()->front().Exp(), 40);
    ASSERT_EQ(User::Item()->size(), 2u);
    // The item was made with 4 and then set to 2 before the save, so the 2 shows that the later
    // count was written.
    EXPECT_EQ((*User::Item())[0]->Count(), 2);
    EXPECT_EQ((*User::Item())[0]->RepaymentCount(), 0) << "a right is no rollback target";
    EXPECT_EQ((*User::Item())[1]->Count(), 9);
    ASSERT_EQ(User::Right()->size(), 1u);
    EXPECT_EQ(User::Right()->front()->ArticleType(), UserRight::Type::Weapon);
    ASSERT_EQ(User::RenameItem()->size(), 1u);
    EXPECT_EQ(User::RenameItem()->front()->Name(), "Old Crown");
    ASSERT_EQ(User::DictItem()->size(), 1u);
    EXPECT_EQ(User::DictItem()->front()->Name(), player.FullName());
    EXPECT_EQ(User::DictItem()->front()->FindDateValue(), WorldData::SaveData()->Today()->Value());
    ASSERT_TRUE(User::Sale());
    EXPECT_TRUE(User::Sale()->empty());
    for (const auto& call : Calls("read.php")) {
        EXPECT_EQ(call.params["date"], "2014-01-01 00:00:00");
    }
}

TEST_F(UserRequestTest, ThePlayersKitComesBackFromTheServer)
{
    AddWeaponRow(101, 2);
    AddWeaponRow(102, 3);
    testing::MakeSmallKingdom(20261227);
    HumanData& player = *WorldData::PlayerData();
    // Clears the tables after the kingdom is made, so the kit holds just what is added below and
    // 101 is the first weapon.
    User::ResetUserData();
    ASSERT_TRUE(player.AddWeapon(101));
    ASSERT_TRUE(player.AddWeapon(102));
    ASSERT_TRUE(player.AddSkill(SkillData(11, SkillSlot::Skill_1, 5), false));
    ASSERT_EQ(player.Weapon().WeaponId(), 101u) << "the first weapon is equipped";
    ASSERT_TRUE(Idle());
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::NoError);

    // ReadAll resets the tables, so the equipped weapon can only be known from the rows the server
    // gives back. The player object is the same one throughout and finds its kit in the new
    // tables.
    ASSERT_TRUE(ReadAll());
    EXPECT_EQ(player.Weapon().WeaponId(), 101u);
    EXPECT_TRUE(player.IsHaveWeapon(102));
    EXPECT_TRUE(player.IsHaveSkill(11));
}

TEST_F(UserRequestTest, AReadMergesItemsByIdAndSkipsBadRows)
{
    // Rows "a" and "b" name the same item: the count goes from the held 1 to 2 and then to 7,
    // replaced and not added up. In "c" the count "many" does not read, so item 6 is left out and
    // the read still succeeds.
    Seed("user_item", {{"a", {{"item_id", "5"}, {"count", "2"}}},
                       {"b", {{"item_id", "5"}, {"count", "7"}}},
                       {"c", {{"item_id", "6"}, {"count", "many"}}}});
    User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
        std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(5, 1)}));
    // With a player present, the item read also goes through its bag refresh.
    testing::MakeSmallKingdom(20240617);
    auto read = HttpRequest::Make<UserItemRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(read->IsError());
    ASSERT_EQ(User::Item()->size(), 1u);
    EXPECT_EQ(User::Item()->front()->ItemId(), 5u);
    EXPECT_EQ(User::Item()->front()->Count(), 7);
    EXPECT_EQ(User::Item()->front()->RepaymentCount(), 0);
}

TEST_F(UserRequestTest, ADeletedWeaponLeavesTheListWithItsAnswer)
{
    User::SetWeapon(std::make_shared<std::vector<WeaponData>>(std::vector<WeaponData>{WeaponData(101, 0, 1), WeaponData(102, 5, 0)}));
    ASSERT_TRUE(UserWeaponWriteRequest::SaveWeapon());
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Stored("user_weapon").size(), 2u);

    (*User::Weapon())[0].SetDeleteMark();
    // The first save cleared the change marks, so the delete mark alone makes the weapon due for a
    // write again.
    ASSERT_TRUE(UserWeaponWriteRequest::SaveWeapon());
    ASSERT_TRUE(Idle());
    const auto writes = Calls("write.php", "user_weapon");
    ASSERT_EQ(writes.size(), 2u);
    // The deleted weapon is sent as a full row with delete_flag added, still with its equip_flag
    // of "1".
    EXPECT_EQ(writes[1].params["1"], R"({"weapon_id":"101","exp":"0","equip_flag":"1","delete_flag":"1"})");
    ASSERT_EQ(User::Weapon()->size(), 1u);
    EXPECT_EQ(User::Weapon()->front().WeaponId(), 102u);
    EXPECT_EQ(Stored("user_weapon").size(), 1u) << "the server dropped it too";
}

TEST_F(UserRequestTest, ARetryingWriteIsSentTenTimesThenMarksItsRowsAgain)
{
    FailWrites(-1);
    MarkedSkills({SkillData(11, SkillSlot::Skill_1, 0), SkillData(12, SkillSlot::None, 0)});
    (*User::Skill())[1].SetIsChanged(false);
    ASSERT_TRUE(UserSkillWriteRequest::SaveSkill());
    // The mark is cleared when the write is made, before the first send. The retries therefore
    // repeat the row built then and do not look at the table again.
    EXPECT_FALSE((*User::Skill())[0].IsChanged());
    ASSERT_TRUE(Idle());
    const auto writes = Calls("write.php", "user_skill");
    ASSERT_EQ(writes.size(), 10u);
    for (const auto& call : writes) {
        EXPECT_EQ(call.params["1"], R"({"skill_id":"11","slot":"1","exp":"0"})");
        // Skill 12 was unmarked, so it gets no row. Every one of the ten sends carries skill 11
        // alone.
        EXPECT_FALSE(call.params.contains("2"));
    }
    // After the tenth failure just the skill that was sent is marked again; skill 12 stays as it
    // was.
    EXPECT_TRUE((*User::Skill())[0].IsChanged());
    EXPECT_FALSE((*User::Skill())[1].IsChanged());
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::SkillSaveFailed);
    EXPECT_TRUE(UserSkillWriteRequest::SaveSkill()) << "the next write sends them again";
}

TEST_F(UserRequestTest, AWriteThatSucceedsOnTheFourthSendStoresNoCode)
{
    FailWrites(3);
    User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
        std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(40, 3)}));
    ASSERT_TRUE(UserItemWriteRequest::SaveChages(false));
    ASSERT_TRUE(Idle());
    // Three failed sends and one good one. The error code is stored only when the write gives up,
    // so the failures in between leave no trace.
    EXPECT_EQ(Calls("write.php", "user_item").size(), 4u);
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::NoError);
    EXPECT_FALSE(User::Item()->front()->IsChanged());
    EXPECT_EQ(Stored("user_item").size(), 1u);
}

TEST_F(UserRequestTest, InMaintenanceAWriteIsSentOnceAndStoresItsCodeAtOnce)
{
    FailWrites(-1);
    // The write fails here as in the retry test; the service mode is what cuts ten sends down to
    // one.
    fixture.Server().WithState([](DevServerState& state) {
        state.serviceMode = "Maintenance";
        return 0;
    });
    User::SetWeapon(std::make_shared<std::vector<WeaponData>>(std::vector<WeaponData>{WeaponData(101, 0, 1)}));
    ASSERT_TRUE(UserWeaponWriteRequest::SaveWeapon());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("write.php").size(), 1u);
    EXPECT_FALSE(User::Weapon()->front().IsChanged()) << "not marked again";
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::WeaponSaveFailed);
}

TEST_F(UserRequestTest, SingleRowWritesAreSentOnce)
{
    FailWrites(-1);
    // Returns true although the write will fail: the name is changed locally first, and the result
    // of the send does not undo it.
    EXPECT_TRUE(User::ChangeItemName(30, "Crown"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Calls("write.php").size(), 1u);
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::RenameSaveFailed);
    EXPECT_FALSE(User::RenameItem()->front()->IsChanged()) << "kept as made, not sent again";
}

TEST_F(UserRequestTest, AFailedRightsReadLeavesNoListAndARightCanStillBeAdded)
{
    // Starts with an empty list, so the null found after the read shows that the failure removed
    // it.
    User::SetRight(std::make_shared<std::vector<std::shared_ptr<UserRight>>>());
    fixture.Server().Register("read.php", ScriptAccess::User, [](const ScriptCall& call, DevServerState& state) {
        // Fails the rights table only; every other target goes to the real read script.
        return call.params.value("target", std::string()) == "user_right" ? ScriptReply::Error("Err:500")
                                                                          : devserver::ReadScript(call, state);
    });
    auto read = HttpRequest::Make<UserRightRequest>();
    auto skills = HttpRequest::Make<UserSkillRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(read->IsError());
    EXPECT_FALSE(User::Right());
    EXPECT_FALSE(skills->IsError());
    ASSERT_TRUE(User::Skill()) << "the other reads are not touched";

    // Adding a right has to work from a null list, without a new read first.
    EXPECT_TRUE(User::addRightRecord(7, UserRight::Type::Skill));
    ASSERT_TRUE(User::Right());
    ASSERT_TRUE(Idle());
    ASSERT_EQ(User::Right()->size(), 1u) << "the write answer's whole table";
    EXPECT_EQ(User::Right()->front()->ItemId(), 7u);
    EXPECT_EQ(Stored("user_right").size(), 1u);
}

TEST_F(UserRequestTest, TheServerRefusesWritesItDoesNotTake)
{
    User::RowSet rows;
    // The count is the number 5 and not the text "5", which is enough for the row to be refused.
    rows.insert_or_assign("1", engine::JsonValue{{"item_id", "5"}, {"count", 5}});
    auto numberRow = HttpRequest::Make<UserItemWriteRequest>(rows, 1);
    User::RowSet sale;
    sale.insert_or_assign("1", engine::JsonValue{{"id", "1"}, {"sale_id", "2"}, {"buy_count", "3"}});
    auto saleWrite = HttpRequest::Make<RawWrite>("user_sale", sale);
    auto mailWrite = HttpRequest::Make<RawWrite>("user_mailbox", sale);
    User::RowSet right;
    right.insert_or_assign("1", engine::JsonValue{{"item_id", "5"}, {"article_type", "Costume"}});
    auto rightWrite = HttpRequest::Make<UserRightWriteRequest>(right);
    // All four writes wait in the queue together, and each is answered for itself: a refusal does
    // not keep the next one from being sent.
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(numberRow->IsError()) << "a count that is no text";
    EXPECT_TRUE(saleWrite->IsError()) << "sales change only through the sale script";
    EXPECT_TRUE(mailWrite->IsError());
    EXPECT_TRUE(rightWrite->IsError()) << "no such article type";
    // A refused write must leave nothing behind, so the tables are checked as well as the error
    // flags.
    EXPECT_TRUE(Stored("user_item").empty());
    EXPECT_TRUE(Stored("user_sale").empty());
}

} // namespace
} // namespace kingdom::user_request_test
