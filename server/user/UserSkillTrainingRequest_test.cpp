// Tests of the skill training: the medals taken with the answer, the unknown skill and the training road through the development server.
#include "server/user/UserSkillTrainingRequest.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "devserver/DevServerState.h"
#include "devserver/GemScripts.h"

namespace kingdom::user_skill_training_request_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Runs skill trainings through the development server and checks what reaches the user tables. A
// test seeds the client's lists with Hold, may replace the reply of "training.php" with Answer,
// then calls Train and reads back the skills, the medal count and the calls received. Hold must
// come before Train, because both the check that the skill is held and the taking of medals work
// on those lists.
class UserSkillTrainingRequestTest : public testing::UserServerFixture {
protected:
    // The medal is the only item row, and Medals() relies on that by reading the first row. Skill
    // 11 starts at 10 experience in a slot, skill 12 at 0 without one.
    void Hold(int32_t medals)
    {
        User::SetSkill(std::make_shared<std::vector<SkillData>>(
            std::vector<SkillData>{SkillData(11, SkillSlot::Skill_1, 10), SkillData(12, SkillSlot::None, 0)}));
        auto medal = std::make_shared<UserItem>(UserItem::Medal, medals);
        User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(std::vector<std::shared_ptr<UserItem>>{medal}));
    }
    void Answer(engine::JsonValue result)
    {
        // The reply is captured by value because the handler runs later, after Answer has
        // returned.
        fixture.Server().Register("training.php", ScriptAccess::User,
                                  [result](const ScriptCall&, DevServerState&) { return ScriptReply::Ok(result); });
    }
    // Trains and waits; the result the action got (none when it did not run).
    std::optional<bool> Train(uint32_t skill, int32_t medals)
    {
        // Shared storage keeps the result alive for a callback that runs after this call. The
        // empty optional separates "did not run" from false.
        auto result = std::make_shared<std::optional<bool>>();
        UserSkillTrainingRequest::SkillTraining(skill, medals, [result](bool ok) { *result = ok; });
        EXPECT_TRUE(Idle());
        return *result;
    }
    int32_t Medals() const { return User::Item()->front()->Count(); }
};

TEST_F(UserSkillTrainingRequestTest, TheAnswerMergesTheSkillAndTakesTheMedals)
{
    Hold(5);
    Answer({{"1", {{"skill_id", "11"}, {"slot", "1"}, {"exp", "310"}}}, {"2", {{"skill_id", "13"}, {"slot", "0"}, {"exp", "0"}}}});
    EXPECT_EQ(Train(11, 3), true);
    ASSERT_EQ(User::Skill()->size(), 3u);
    // Merging removes the held row 11 and appends the answered rows, so the order becomes 12, 11,
    // 13.
    EXPECT_EQ((*User::Skill())[0].SkillId(), 12u);
    EXPECT_EQ((*User::Skill())[1].SkillId(), 11u);
    EXPECT_EQ((*User::Skill())[1].Exp(), 310);
    EXPECT_EQ((*User::Skill())[2].SkillId(), 13u);
    // 5 - 3 = 2. The answer has no item rows, so the client takes the medals itself.
    EXPECT_EQ(Medals(), 2);
    const auto calls = Calls("training.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params.value("target", ""), "skill_training");
    EXPECT_EQ(calls[0].params.value("skill_id", ""), "11");
    EXPECT_EQ(calls[0].params.value("use_medal", ""), "3");
}

TEST_F(UserSkillTrainingRequestTest, TooFewMedalsHeldStayAsTheyAre)
{
    Hold(2);
    Answer({{"1", {{"skill_id", "11"}, {"slot", "1"}, {"exp", "310"}}}});
    // Three medals asked with two held: the training succeeds, but the count stays 2 instead of
    // becoming 0 or -1.
    EXPECT_EQ(Train(11, 3), true);
    EXPECT_EQ(Medals(), 2);
}

TEST_F(UserSkillTrainingRequestTest, TheMedalsAreTakenAlsoWithoutAResultAction)
{
    Hold(5);
    // With no skill rows to merge, the medals must still go.
    Answer(engine::JsonValue::object());
    ASSERT_TRUE(UserSkillTrainingRequest::SkillTraining(11, 3, nullptr));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Medals(), 2);
}

TEST_F(UserSkillTrainingRequestTest, AnUnknownSkillAnswersFalseWithoutARequest)
{
    Hold(5);
    // Calls from the setup must finish first, or the event count taken next could grow for another
    // reason.
    ASSERT_TRUE(Idle());
    const size_t events = Calls("kpi.php").size();
    EXPECT_EQ(Train(99, 1), false);
    EXPECT_EQ(Train(0, 1), false);
    EXPECT_TRUE(Calls("training.php").empty());
    EXPECT_EQ(Calls("kpi.php").size(), events) << "no usage event either";
}

TEST_F(UserSkillTrainingRequestTest, AFailureIsNotSentAgainAndStoresItsCode)
{
    Hold(5);
    fixture.Server().Register("training.php", ScriptAccess::User,
                              [](const ScriptCall&, DevServerState&) { return ScriptReply::Error("Err:500"); });
    EXPECT_EQ(Train(11, 3), false);
    EXPECT_EQ(Calls("training.php").size(), 1u);
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::SkillSaveFailed);
    // Medals are taken on success only, so a failed training costs none.
    EXPECT_EQ(Medals(), 5);
}

// The server takes three of five medals and gives the skill their experience.
TEST_F(UserSkillTrainingRequestTest, TheDevelopmentServerTrainsAHeldSkill)
{
    Hold(5);
    fixture.Server().WithState([&](DevServerState& state) {
        // Hold fills only the client's tables. The development server keeps its own, so they are
        // seeded with matching values.
        devserver::DevAccount& account = *state.FindById(AccountId());
        account.tables["user_skill"] = {{"1", {{"skill_id", "11"}, {"slot", "1"}, {"exp", "10"}}}};
        account.tables["user_item"] = {{"1", {{"item_id", "3201"}, {"count", "5"}, {"repayment", "0"}}}};
        return 0;
    });
    EXPECT_EQ(Train(11, 3), true);
    EXPECT_EQ(Medals(), 2);
    // The answered row replaces the held skill 11 and moves it behind 12, which makes it the last
    // one.
    ASSERT_EQ(User::Skill()->size(), 2u);
    // The sample medal row gives 100 a medal.
    EXPECT_EQ(User::Skill()->back().Exp(), 10 + 3 * 100);
    EXPECT_EQ(Stored("user_item")["1"].value("count", ""), "2");

    EXPECT_EQ(Train(11, 3), false) << "the server holds only two medals now";
    EXPECT_EQ(Medals(), 2);
}

} // namespace
} // namespace kingdom::user_skill_training_request_test
