// Tests of the server save and restore against the development server: the upload of the save files, upload failures, the restore and rejected restores.
#include "server/world/UserWorldSaveRequest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/SmallKingdom.h"

#include "core/resources/LanguageSettings.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "people/profile/ProfileData.h"
#include "platform/codec/Base64.h"
#include "platform/engine/Random.h"
#include "server/account/CreateRequest.h"
#include "server/http/HttpSystem.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/world/UserWorldRecovRequest.h"
#include "society/CompanyData.h"
#include "testing/ServerGameFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeatherData.h"
#include "world/registry/WorldData.h"

namespace kingdom::user_world_save_request_test {
namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

// Each test begins with a running server, a new account and a small kingdom in the world registry
// that this fixture has not yet saved. The tests then compare the slot's files byte by byte with
// what was uploaded or restored.
class ServerSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        ASSERT_TRUE(fixture.WaitTitleStarted());
        auto create = HttpRequest::Make<CreateRequest>("saver", "secret", nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
        MakeKingdom();
    }

    // The call is static, so what it resets does not end with the fixture object.
    void TearDown() override { WeatherData::ResetResource(); }

    static void MakeKingdom()
    {
        testing::MakeSmallKingdom(20240614);
    }

    // Runs a server save to its end; true when the success callback ran.
    bool ServerSave(bool* failed = nullptr)
    {
        bool ok = false;
        bool ng = false;
        GameSystem* system = GameSystem::Instance();
        // The same two flags as in the run that ServerSaveRetry starts.
        system->StartSaveProc([&] { ok = true; }, [&] { ng = true; }, true, false);
        // Waits for the end of the run and not for a callback, so a run that ends without calling
        // either one is caught below instead of timing out.
        EXPECT_TRUE(fixture.RunUntil([&] { return !system->IsNowSaving(); }));
        if (failed) {
            *failed = ng;
        }
        // Exactly one callback must have run: neither and both leave the two flags equal.
        EXPECT_NE(ok, ng);
        return ok;
    }

    std::filesystem::path Root() { return fixture.Game().DataFolder() / "Contents"; }

    Files SlotFiles()
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(Root())) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Other files in the folder do not enter the comparison.
            if (entry.is_regular_file() && name.rfind("sv1_ws", 0) == 0) {
                std::ifstream in(entry.path(), std::ios::binary);
                // Read as binary, so that no byte is changed on the way and two maps are equal
                // only with the same names and the same contents.
                files[name] = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return files;
    }

    // The "savedata" texts the server received, in order.
    std::vector<std::string> Uploads()
    {
        std::vector<std::string> texts;
        for (const auto& call : fixture.Server().Received()) {
            if (call.script == "save2.php") {
                // A call without the parameter still adds an empty text, so it shows in the count
                // and fails to parse instead of going unnoticed.
                texts.push_back(devserver::ParamText(call.params, "savedata").value_or(""));
            }
        }
        return texts;
    }

    testing::ServerGameFixture fixture;
};

TEST_F(ServerSaveTest, AServerSaveUploadsTheNineteenFilesInOrderWithOneCheckValue)
{
    ASSERT_TRUE(ServerSave());
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Finished);
    EXPECT_FLOAT_EQ(GameSystem::Instance()->StepSaving(), 1.0f);

    const std::vector<std::string> names = WorldData::GetSaveFileNames(true);
    const std::vector<std::string> texts = Uploads();
    // Checked first because the loop uses one index for both lists; pairing them by index is also
    // what proves the order.
    ASSERT_EQ(texts.size(), names.size());
    std::optional<std::vector<uint8_t>> check;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::optional<engine::JsonValue> one = engine::Json::Parse(texts[i]);
        // One member for each upload: two files sent in one call would fail here.
        ASSERT_TRUE(one && one->is_object() && one->size() == 1u);
        ASSERT_TRUE(one->contains(names[i]));
        const std::string value = one->at(names[i]).get<std::string>();
        // The version is sent as plain text with no check value, so it must leave the loop before
        // the Base64 decoding.
        if (names[i] == "ws_version") {
            EXPECT_EQ(value, "save201912240");
            continue;
        }
        const std::optional<std::vector<uint8_t>> bytes = engine::Base64::Decode(value);
        // More than four bytes means that the check value can be split off and at least one byte
        // of the file remains.
        ASSERT_TRUE(bytes && bytes->size() > 4);
        const std::vector<uint8_t> tail(bytes->end() - 4, bytes->end());
        EXPECT_NE(tail, std::vector<uint8_t>(4, 0));
        // The first encoded file only supplies the value; each later one is compared with the one
        // before it, so all of them must share it.
        if (check) {
            EXPECT_EQ(tail, *check);
        }
        check = tail;
        // The stored file of the slot, as it is, before the check value.
        const Files slot = SlotFiles();
        ASSERT_TRUE(slot.contains("sv1_" + names[i]));
        // The upload without its last four bytes must equal the stored file. With 104 decoded
        // bytes, for example, the first 100 are compared with the slot and the last 4 are the
        // check value.
        EXPECT_EQ(std::vector<uint8_t>(bytes->begin(), bytes->end() - 4), slot.at("sv1_" + names[i]));
    }
    // Without the point-receive mark no save carries it.
    EXPECT_FALSE(fixture.Server().Received().empty());
    // Looks through the calls of all scripts, not only the uploads.
    for (const auto& call : fixture.Server().Received()) {
        EXPECT_FALSE(call.params.contains("enable7748"));
    }
}

TEST_F(ServerSaveTest, ThePointReceiveMarkTravelsWithTheSave)
{
    GameSystem::EnablePointReceive();
    ASSERT_TRUE(ServerSave());
    size_t marked = 0;
    for (const auto& call : fixture.Server().Received()) {
        if (call.script == "save2.php") {
            // A missing parameter gives an empty optional, which is not equal to "true", so an
            // unmarked upload fails here.
            EXPECT_EQ(devserver::ParamText(call.params, "enable7748"), "true");
            ++marked;
        }
    }
    // Without this count the loop would also pass if nothing had been uploaded.
    EXPECT_EQ(marked, WorldData::GetSaveFileNames(true).size());
    // The mark is set and cleared through static calls, so it is taken back here and not left to
    // the fixture.
    GameSystem::ClearPointReceiveMark();
}

TEST_F(ServerSaveTest, ACompletedSaveMakesTheConsumptionFinalWithOneItemWrite)
{
    const auto row = [](uint32_t id, int32_t count, int32_t repayment) {
        // The numbers are passed as text. A row that cannot be read becomes a null pointer.
        auto read = UserItem::FromJson({{"item_id", std::to_string(id)}, {"count", std::to_string(count)},
                                        {"repayment", std::to_string(repayment)}});
        return read ? std::make_shared<UserItem>(*read) : nullptr;
    };
    // Two of the three items have a repayment count to settle, 3 and 1, and the middle one has
    // none. One write for the whole table is expected, not one for each item.
    User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
        std::vector<std::shared_ptr<UserItem>>{row(10, 2, 3), row(11, 4, 0), row(12, 1, 1)}));
    // Leaves out the calls made while the account was set up, so only writes from the save onward
    // are counted.
    fixture.Server().ClearReceived();
    ASSERT_TRUE(ServerSave());
    // ServerSave returns when the save run ends, and the item write may still be under way then.
    ASSERT_TRUE(fixture.RunUntil([&] { return !GameSystem::Instance()->HttpManager()->IsCommunication(); }));
    // The counts must be zero on the device too, not just sent to the server.
    for (const auto& item : *User::Item()) {
        EXPECT_EQ(item->RepaymentCount(), 0) << item->ItemId();
    }
    size_t writes = 0;
    for (const auto& call : fixture.Server().Received()) {
        if (call.script == "write.php" && call.params.value("target", std::string()) == "user_item") {
            ++writes;
        }
    }
    EXPECT_EQ(writes, 1u);
    // The list is set through a static call, so it is removed again by hand.
    User::SetItem(nullptr);
}

TEST_F(ServerSaveTest, AnUploadErrorStopsTheUploadAndStoresTheCode)
{
    int calls = 0;
    fixture.Server().Register("save2.php", devserver::ScriptAccess::User,
                              [&](const devserver::ScriptCall&, devserver::DevServerState&) {
                                  // Calls 1 and 2 are accepted and call 3 is refused, so the
                                  // failure falls in the middle of the upload.
                                  return ++calls < 3 ? devserver::ScriptReply::Ok()
                                                     : devserver::ScriptReply::Error(devserver::ServerCode::BadRequest);
                              });
    bool failed = false;
    EXPECT_FALSE(ServerSave(&failed));
    EXPECT_TRUE(failed);
    // Exactly three: a fourth call would mean that the upload went on after the refusal.
    EXPECT_EQ(calls, 3);
    // The first failure of an ordinary save raises the code; a failed retry would not.
    EXPECT_EQ(GameSystem::Instance()->IsHttpFailed(), GameSystem::HttpErrorCode::WorldSaveFailed);
    // The condition stays at the upload step, which ServerSaveRetry reads as a server that is
    // behind.
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::ServerSaving);
    EXPECT_LT(GameSystem::Instance()->StepSaving(), 1.0f);
}

TEST_F(ServerSaveTest, TheServerCopyRestoresTheSlot)
{
    ASSERT_TRUE(ServerSave());
    // The expected result of the restore. The five files below are not part of the server copy, so
    // they are taken out of it.
    Files saved = SlotFiles();
    for (const std::string name : {"ws_battle", "ws_freehouse", "ws_telop", "ws_weather", "ws_actives"}) {
        // erase gives the number of removed entries, so this also shows that the local save had
        // written each of these files.
        ASSERT_EQ(saved.erase("sv1_" + name), 1u) << name;
    }
    // With the slot emptied, files found later can only have come from the server.
    FileSystem::Current()->DeleteLocalSaveData();
    ASSERT_TRUE(SlotFiles().empty());

    int ok = 0;
    int ng = 0;
    auto recov = HttpRequest::Make<UserWorldRecovRequest>([&](HttpRequest*) { ++ok; }, [&](HttpRequest*) { ++ng; });
    ASSERT_TRUE(fixture.RunUntil([&] { return recov->IsFinished(); }));
    EXPECT_FALSE(recov->IsError());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ng, 0);
    EXPECT_EQ(SlotFiles(), saved);
    // The save had left Finished; Unknown shows that the restore reset the condition.
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Unknown);

    // The restored slot is a world the load accepts; the five files a server save leaves out come
    // back in their default state: the weather drawn anew, the free houses worked out from the
    // homes, empty news and battle lists, an empty active list.
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    ASSERT_TRUE(WorldData::Weathers());
    EXPECT_FALSE(WorldData::Weathers()->empty());
    EXPECT_TRUE(WorldData::AreaFreeHouseNormal());
    EXPECT_TRUE(WorldData::ListBattles().empty());
    EXPECT_NE(WorldData::TelopMessages(), nullptr);
    EXPECT_TRUE(WorldData::ListActiveAnimals().empty());
}

// A staged restore leaves the slot as it was until its commit; loading the staged copy reads the
// server's kingdom; the commit then replaces the slot as the immediate restore does.
TEST_F(ServerSaveTest, AStagedCopyLoadsBesideTheSlotAndReplacesItOnlyWhenCommitted)
{
    ASSERT_TRUE(ServerSave());
    // What the slot must hold after the commit: the first kingdom without the files that are not
    // uploaded.
    Files copy = SlotFiles();
    for (const std::string name : {"ws_battle", "ws_freehouse", "ws_telop", "ws_weather", "ws_actives"}) {
        ASSERT_EQ(copy.erase("sv1_" + name), 1u) << name;
    }
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    // Another kingdom, with one more citizen, is played on the device and saved there.
    const auto hasBea = [] {
        for (const auto& [id, creature] : WorldData::DictAnimals()) {
            // The dictionary also holds creatures that are not people; the cast gives null for
            // those and they are passed over.
            const auto* human = dynamic_cast<const HumanData*>(creature.get());
            if (human && human->FullName() == std::optional<std::string>("Bea Beas")) {
                return true;
            }
        }
        return false;
    };
    // Checked before she is added, as the later checks tell the two kingdoms apart by her alone.
    ASSERT_FALSE(hasBea());
    testing::MakeSmallKingdom(20240620);
    testing::AddKingdomCitizen("Bea", 30, ProfileData::SexCode::Female);
    // Saved on the device only, so the server keeps the first kingdom while the slot now holds the
    // second.
    ASSERT_TRUE(WorldData::Save());
    ASSERT_TRUE(hasBea()) << "two kingdoms that can be told apart";
    const Files local = SlotFiles();
    // If both sets were equal, the comparisons below could not show which one is in the slot.
    ASSERT_NE(local, copy);

    int ok = 0;
    auto recov = HttpRequest::Make<UserWorldRecovRequest>([&](HttpRequest*) { ++ok; }, nullptr,
                                                          UserWorldRecovRequest::Restore::Staged);
    ASSERT_TRUE(fixture.RunUntil([&] { return recov->IsFinished(); }));
    EXPECT_FALSE(recov->IsError());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(SlotFiles(), local) << "staging touches nothing of the slot";
    // Replaces the world in the registry, while the slot's files still belong to the other
    // kingdom.
    ASSERT_TRUE(UserWorldRecovRequest::LoadStaged());
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_FALSE(hasBea()) << "the staged copy is what loaded";
    // The load must have switched the flag back, or the next ordinary load would read the staged
    // set.
    EXPECT_FALSE(FileSystem::IsReadStaged());

    // Dropped, the copy leaves nothing behind.
    UserWorldRecovRequest::AbandonStaged();
    EXPECT_EQ(SlotFiles(), local);
    // After the drop there is nothing to commit, so the call has to report failure.
    EXPECT_FALSE(UserWorldRecovRequest::CommitStaged()) << "nothing staged";

    // Staged again and committed: the slot holds the copy's files and none of the device's others.
    recov = HttpRequest::Make<UserWorldRecovRequest>(nullptr, nullptr, UserWorldRecovRequest::Restore::Staged);
    ASSERT_TRUE(fixture.RunUntil([&] { return recov->IsFinished(); }));
    ASSERT_TRUE(UserWorldRecovRequest::CommitStaged());
    // The maps must match in names as well, so the five files that the device's own save wrote
    // have to be gone after the commit.
    EXPECT_EQ(SlotFiles(), copy);
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Unknown);
}

// A server without a copy answers "no data": an immediate restore drops the local save as the
// answer asks, a staged one leaves it to its owner.
TEST_F(ServerSaveTest, NoDataDropsTheLocalSaveOnlyForAnImmediateRestore)
{
    ASSERT_TRUE(WorldData::Save());
    const Files local = SlotFiles();
    ASSERT_FALSE(local.empty());
    // The staged request goes first, because the immediate one empties the slot and would leave
    // nothing to compare.
    auto staged = HttpRequest::Make<UserWorldRecovRequest>(nullptr, nullptr, UserWorldRecovRequest::Restore::Staged);
    ASSERT_TRUE(fixture.RunUntil([&] { return staged->IsFinished(); }));
    // Both requests end in error; the difference is only in what happens to the slot.
    EXPECT_TRUE(staged->IsError());
    EXPECT_EQ(SlotFiles(), local);
    auto now = HttpRequest::Make<UserWorldRecovRequest>(nullptr, nullptr);
    ASSERT_TRUE(fixture.RunUntil([&] { return now->IsFinished(); }));
    EXPECT_TRUE(now->IsError());
    EXPECT_TRUE(SlotFiles().empty());
}

TEST_F(ServerSaveTest, ARestoreThatDoesNotFitEndsInErrorAndChangesNothing)
{
    ASSERT_TRUE(ServerSave());
    // The save before this supplies both things that must survive: the files and the condition
    // Finished.
    const Files before = SlotFiles();
    fixture.Server().Register("recov2.php", devserver::ScriptAccess::User,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) {
                                  // The script answers Ok, so the request reaches success() and
                                  // the refusal comes from the restore itself. The copy names just
                                  // two files, far fewer than a server save uploads.
                                  engine::JsonValue copy = engine::JsonValue::object();
                                  copy["ws_version"] = "save201912240";
                                  copy["ws_info"] = "AAAAAAAA";
                                  return devserver::ScriptReply::Ok(copy);
                              });
    int ok = 0;
    int ng = 0;
    auto recov = HttpRequest::Make<UserWorldRecovRequest>([&](HttpRequest*) { ++ok; }, [&](HttpRequest*) { ++ng; });
    ASSERT_TRUE(fixture.RunUntil([&] { return recov->IsFinished(); }));
    // success() sets this condition itself, so an owner that polls the request sees the failure as
    // well.
    EXPECT_EQ(recov->Condition(), HttpRequest::ReqCondition::Error);
    EXPECT_TRUE(recov->IsError());
    EXPECT_EQ(ok, 0);
    // The error callback runs once, although the answer had first been taken as a success.
    EXPECT_EQ(ng, 1);
    EXPECT_EQ(SlotFiles(), before);
    // Still the state left by the save: a refused copy never gets as far as the reset.
    EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::Finished);
}

} // namespace
} // namespace kingdom::user_world_save_request_test
