// Tests of the alliance list: the list answer, the decisions and their requests, the file, the panel's rows, and the development server's alliances.
#include "server/features/AllianceManager.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/util/StringExt.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/alliance/AlliancePanel.h"
#include "ui/framework/alliance/TouchAlliancePanel.h"
#include "server/features/UserAllianceRequest.h"
#include "server/user/UserServerFixture.h"
#include "app/UiHelper.h"
#include "devserver/MailScripts.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::alliance_manager_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using Level = AllianceData::IndexLevel;

// Builds one record of a list answer, with its numbers as strings, the form in which
// AllianceData::FromJson reads them here.
engine::JsonValue Row(uint32_t user, uint32_t alliance, int32_t level, std::string name)
{
    return {{"user_id", std::to_string(user)}, {"alliance_id", std::to_string(alliance)},
            {"level", std::to_string(level)}, {"user_name", std::move(name)}};
}

// Puts a manager of its own on an extra object. A test either fixes the answer with Answer or
// leaves the development server's script in place; List then asks for the list, and Levels tells
// which decisions reached the server.
class AllianceManagerTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        me = WorldData::MyAccountNumber();
        holder = engine::GameObject::Create("Mail");
        manager = holder->AddComponent<AllianceManager>();
    }
    void TearDown() override
    {
        // Removed at once and before the base's TearDown, so the manager does not outlive the game
        // it belongs to.
        engine::DestroyImmediate(holder);
        UserServerFixture::TearDown();
    }

    // Replaces the script for every command, so decisions get this answer too. The list is
    // captured by value because the handler runs after this method has returned.
    void Answer(engine::JsonValue list)
    {
        fixture.Server().Register("alliance.php", ScriptAccess::User,
                                  [list](const ScriptCall&, devserver::DevServerState&) { return ScriptReply::Ok(list); });
    }
    bool List()
    {
        HttpRequest::Make<UserAllianceRequest>(manager);
        return Idle();
    }
    // Gives each decision as command and level, such as "Deny:1", in the order received. List
    // calls are left out, so only decisions are compared.
    std::vector<std::string> Levels()
    {
        std::vector<std::string> levels;
        for (const auto& call : Calls("alliance.php")) {
            if (call.params.value("alliance_cmd", "") != "List") {
                levels.push_back(call.params.value("alliance_cmd", "") + ":" + call.params.value("alliance_lvl", ""));
            }
        }
        return levels;
    }
    uint32_t AddAccount(const std::string& name)
    {
        return fixture.Server().WithState([&](devserver::DevServerState& state) { return state.CreateAccount(name, "pw").id; });
    }

    uint32_t me = 0;
    engine::GameObject* holder = nullptr;
    AllianceManager* manager = nullptr;
};

TEST_F(AllianceManagerTest, ListKeepsTheLaterRecordOfAPairAndReportsItsEndOnce)
{
    // The first and third rows name the same two accounts in opposite order, so only the later one
    // stays. The fourth has no readable number and is dropped. Four rows thus leave two, Bob and
    // then Ann2.
    Answer({{"a", Row(me, 7, 0, "Ann")}, {"b", Row(me, 8, 2, "Bob")}, {"c", Row(7, me, 2, "Ann2")}, {"d", {{"user_id", "x"}}}});
    ASSERT_TRUE(List());
    ASSERT_EQ(manager->AllianceList().size(), 2u);
    EXPECT_EQ(manager->AllianceList()[0]->YouName(), "Bob");
    EXPECT_EQ(manager->AllianceList()[1]->YouName(), "Ann2");
    EXPECT_EQ(manager->AllianceList()[1]->Level(), Level::Allow);
    EXPECT_TRUE(manager->IsLoadEnd());
    EXPECT_FALSE(manager->IsLoadEnd());

    // The list was written: a new manager reads it back.
    auto* second = holder->AddComponent<AllianceManager>();
    // No frame has run since the component was added, so the list was read while it was being
    // added.
    ASSERT_EQ(second->AllianceList().size(), 2u);
    EXPECT_EQ(second->AllianceList()[1]->UserId(), 7u);
    EXPECT_FALSE(second->ChangedFlag());
}

TEST_F(AllianceManagerTest, DecisionsChangeTheListAndAreSentAfterTheWrite)
{
    // Two invitations to the player, from 5 and 6, and one approved alliance from the player to 9.
    // The first two can only be told apart by their order in the list.
    Answer({{"0", Row(5, me, 0, "Ann")}, {"1", Row(6, me, 0, "Bob")}, {"2", Row(me, 9, 2, "Cid")}});
    ASSERT_TRUE(List());
    // Forgets the List call, so that the first received call below is the first decision.
    fixture.Server().ClearReceived();
    EXPECT_FALSE(manager->Allow(0)) << "nothing selected";
    // Finds the record of 5, the first that invites the player, and removes it. The same id in the
    // next call therefore reaches the record of 6.
    EXPECT_TRUE(manager->Deny(me)) << "FindAlliance by the invited account";
    EXPECT_TRUE(manager->Allow(me));
    ASSERT_TRUE(manager->FindAlliance(9));
    // The 0 stands for the record of 9 that FindAlliance has just selected.
    EXPECT_TRUE(manager->Delete(0));
    ASSERT_TRUE(Idle());
    // Each decision is written and sent on its own, so the order is that of the calls. The deleted
    // record was at level 2, yet 3 is sent: the level follows the command.
    EXPECT_EQ(Levels(), (std::vector<std::string>{"Deny:1", "Allow:2", "Delete:3"}));
    const auto calls = Calls("alliance.php");
    EXPECT_EQ(calls[0].params.value("alliance_usr", ""), "5");
    EXPECT_EQ(calls[0].params.value("alliance_ali", ""), std::to_string(me));
    // Only the approved record stays; the denied and the deleted one have left.
    ASSERT_EQ(manager->AllianceList().size(), 1u);
    EXPECT_EQ(manager->AllianceList()[0]->UserId(), 6u);
    EXPECT_EQ(manager->AllianceList()[0]->Level(), Level::Allow);
    EXPECT_FALSE(manager->CurrentAlliance());
}

TEST_F(AllianceManagerTest, AFailedWriteKeepsTheDecisionForTheNextWrite)
{
    Answer({{"0", Row(me, 5, 2, "Ann")}, {"1", Row(me, 6, 2, "Bob")}});
    ASSERT_TRUE(List());
    fixture.Server().ClearReceived();
    const std::string path = FileSystem::Current()->FilePath() + std::string(AllianceManager::allianceFile);
    // A directory in place of the file makes the write fail. The file has to go first, since no
    // directory can be made under a name that a file holds.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    // True although nothing could be written: the decision waits in its queue.
    EXPECT_TRUE(manager->Delete(5));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Levels().empty());
    EXPECT_TRUE(manager->ChangedFlag());
    std::filesystem::remove_all(path);
    EXPECT_TRUE(manager->Delete(6));
    ASSERT_TRUE(Idle());
    // One Delete for account 5, kept from the failed write, and one for 6, both sent by the same
    // successful write.
    EXPECT_EQ(Levels(), (std::vector<std::string>{"Delete:3", "Delete:3"}));
    EXPECT_FALSE(manager->ChangedFlag());
}

// The development server keeps the alliances of both sides; only the invited side decides.
TEST_F(AllianceManagerTest, DevelopmentServerKeepsBothSides)
{
    const uint32_t ann = AddAccount("ann");
    const uint32_t bob = AddAccount("bob");
    const uint32_t cid = AddAccount("cid");
    // Four invitations, of which three involve the player: from ann, from bob and to cid. The one
    // from ann to cid must not appear in the player's list.
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        ASSERT_TRUE(devserver::AddAllianceInvitation(state, ann, me));
        ASSERT_TRUE(devserver::AddAllianceInvitation(state, bob, me));
        ASSERT_TRUE(devserver::AddAllianceInvitation(state, me, cid));
        ASSERT_TRUE(devserver::AddAllianceInvitation(state, ann, cid)); // not the player's
    });
    ASSERT_TRUE(List());
    ASSERT_EQ(manager->AllianceList().size(), 3u);
    ASSERT_TRUE(manager->FindAlliance(cid));
    EXPECT_EQ(manager->CurrentAlliance()->YouName(), "cid");

    EXPECT_TRUE(manager->Allow(cid)) << "the device lets the inviting side try";
    ASSERT_TRUE(Idle());
    const std::string cidLevel = fixture.Server().WithState([&](devserver::DevServerState& state) {
        // Reads the player's own table on the server, where a record is keyed by the other side's
        // account.
        return state.FindById(me)->tables["user_alliance"][std::to_string(cid)].value("level", "");
    });
    EXPECT_EQ(cidLevel, "0") << "only the invited side approves";
    // Selects ann's invitation, the first to the player. Once Deny(0) has removed it, Allow with
    // the same id reaches bob's.
    ASSERT_TRUE(manager->FindAlliance(me));
    EXPECT_TRUE(manager->Deny(0));
    EXPECT_TRUE(manager->Allow(me));
    ASSERT_TRUE(Idle());
    // The new list replaces the device's own: cid was set to Allow here, but the server still has
    // it pending, so it returns to Pending.
    ASSERT_TRUE(List());
    ASSERT_EQ(manager->AllianceList().size(), 2u) << "ann's denied invitation is gone";
    EXPECT_EQ(manager->AllianceList()[0]->YouName(), "cid");
    EXPECT_EQ(manager->AllianceList()[0]->Level(), Level::Pending) << "cid has not decided";
    EXPECT_EQ(manager->AllianceList()[1]->YouName(), "bob");
    EXPECT_EQ(manager->AllianceList()[1]->Level(), Level::Allow);
}

std::string RowText(engine::GameObject& panel, int32_t index)
{
    engine::GameObject* row = panel.FindChild(std::string(AlliancePanel::gridPath) + "/" + AlliancePanel::RowName(index));
    engine::GameObject* label = row ? row->FindChild("Label") : nullptr;
    return label ? label->GetComponent<engine::UILabel>()->Text() : "<none>";
}

TEST_F(AllianceManagerTest, PanelRowsFollowTheList)
{
    std::vector<uint32_t> ids;
    for (int i = 1; i <= 5; ++i) {
        ids.push_back(AddAccount("a" + std::to_string(i)));
    }
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        for (uint32_t id : ids) {
            devserver::AddAllianceInvitation(state, me, id);
        }
    });
    // The test's root in place of the title's own, so that every window opens in it.
    std::vector<engine::GameObject*> titleRoots;
    // The roots are collected first and destroyed in a second loop, because destroying them
    // changes the set being walked.
    for (engine::GameObject* o : fixture.Game().Runtime().ActiveScene().Roots()) {
        if (o->Name() == "UI Root") {
            titleRoots.push_back(o);
        }
    }
    for (engine::GameObject* o : titleRoots) {
        engine::DestroyImmediate(o);
    }
    AbstractRoot* root = testing::UiHelper::MakeRoot();
    ASSERT_NE(root, nullptr);
    engine::GameObject* object = root->AddAlliancePanel();
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<AlliancePanel>();
    EXPECT_EQ(panel->Condition(), AlliancePanel::ListCondition::Unknown);
    // The rows exist only after the list answer, so the condition has to leave Unknown before they
    // are read.
    ASSERT_TRUE(fixture.RunUntil([&] { return panel->Condition() == AlliancePanel::ListCondition::Ok; }));
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    const std::string pending = SystemTextExt::GetText(SystemText::PendingAlliance).value_or("");
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(RowText(*object, i), StringExt::FormatText(pending, {"a" + std::to_string(i + 1)}));
    }
    EXPECT_EQ(RowText(*object, 5), "<none>");
    // Row numbers start at 0, so aList_001 is the second row and belongs to a2.
    engine::GameObject* back = object->FindChild(std::string(AlliancePanel::gridPath) + "/aList_001/back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<TouchAlliancePanel>()->TouchCode(), ids[1]);

    // Approving a2 turns its row into the bare name; refusing a4 and deleting a5 leave 3 records,
    // so rows 3 and 4 go.
    panel->ViewAlliance(ids[1]);
    panel->sureAllow();
    EXPECT_EQ(RowText(*object, 1), "a2");
    panel->ViewAlliance(ids[3]);
    panel->sureDisable();
    panel->ViewAlliance(ids[4]);
    panel->sureDelete();
    EXPECT_EQ(panel->Manager()->AllianceList().size(), 3u);
    EXPECT_EQ(RowText(*object, 0), StringExt::FormatText(pending, {"a1"}));
    EXPECT_EQ(RowText(*object, 1), "a2");
    EXPECT_EQ(RowText(*object, 2), StringExt::FormatText(pending, {"a3"}));
    EXPECT_EQ(RowText(*object, 3), "<none>");
    EXPECT_EQ(RowText(*object, 4), "<none>");

    // A decision without a selected alliance opens an error window and changes nothing.
    const int32_t panels = root->PanelCount();
    // The last deletion cleared the selection, so this call has no record to decide on.
    panel->sureDelete();
    EXPECT_EQ(root->PanelCount(), panels + 1);
    EXPECT_EQ(panel->Manager()->AllianceList().size(), 3u);

    // Closing must release the Etc pause that the open panel held.
    panel->Close();
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

} // namespace
} // namespace kingdom::alliance_manager_test
