// Tests of the development server on its own: refused calls, the envelope it speaks, scripts not built and the data folder.
#include "devserver/DevServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/device/DeviceFile.h"
#include "platform/engine/DeviceClock.h"
#include "platform/net/HttpForm.h"
#include "devserver/DevServerState.h"

namespace kingdom::devserver {
namespace {

// Runs a development server inside the test process and talks to it over loopback HTTP, as a
// client would, while reading or setting its state directly where a call cannot reach. A test
// starts a DevServer, sends a script call with Post, opens the envelope with Decode and checks the
// "info" and "result" parts. WithState reaches the same state between calls, for clocks, switches
// and stored copies. Tests that restart a server keep the first one in an inner scope, so that it
// is gone before the next reads the folder. The folder path is fixed for the process, so the tests
// count on running one after another and on being cleaned up between.
class DevServerTest : public ::testing::Test {
protected:
    // Only clears the path, without creating the folder: a test given this data folder also covers
    // the first start, when there is none. The process id keeps two test runs at the same time
    // apart, but an id can come round again, hence the removal of leftovers.
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("kingdom_devserver_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override
    {
        // The device clock is shared by the whole process, so a time set by one test would reach
        // the next. Resetting it here also covers a test that an ASSERT ended early.
        engine::DeviceClock::UseSystem();
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail a test that passed.
        std::filesystem::remove_all(folder, ignored);
    }
    // Posts parameters as the game does and returns the body.
    static httplib::Result Post(DevServer& server, const std::string& script, const engine::JsonValue& params,
                                bool withHeader = true)
    {
        const std::string acc = server.EncodeAnswer(params); // "." + Base64 + "\n" of the same cipher
        // Drops the leading "." and the closing newline, which belong to the answer's envelope and
        // not to a request: ".QUJD\n" has 6 characters, and substr(1, 4) leaves "QUJD".
        const std::string base64 = acc.substr(1, acc.size() - 2);
        // A new client for each call, so a connection broken by one answer cannot disturb the
        // next. The port is asked for here, so the server must have been started.
        httplib::Client client("127.0.0.1", server.Port());
        // Patient on a loaded machine: the sanitized server can take seconds to answer.
        client.set_read_timeout(30, 0);
        httplib::Headers headers;
        if (withHeader) {
            // The header the server knows its game by; without it the call is refused with 403,
            // which the first test checks through withHeader.
            headers.emplace("X-VESSGARD", "VessgardApplication");
        }
        // Base64 may hold "+", "/" and "=", and a form body reads "+" as a space, so the text is
        // escaped first. The result is false when no whole answer came, so a caller must check it
        // before using the status or body where that can happen.
        return client.Post(("/qpx04/" + script).c_str(), headers,
                           "acc=" + engine::HttpForm::EncodeComponent(base64) + "&lang=en",
                           "application/x-www-form-urlencoded");
    }
    // Opens an answer: the text between the leading "." and the first newline is deciphered and
    // parsed. With ".QUJD\n" the newline is at 5, so substr(1, 4) gives "QUJD". A text that does
    // not decipher or parse gives a default JsonValue, so the caller's own checks report the
    // failure.
    engine::JsonValue Decode(DevServer& server, const std::string& body)
    {
        // EXPECT and not ASSERT, since a fatal check needs a function that returns void.
        EXPECT_FALSE(body.empty());
        EXPECT_EQ(body.front(), '.');
        auto text = server.DecodeAcc(body.substr(1, body.find('\n') - 1));
        EXPECT_TRUE(text);
        auto json = engine::Json::Parse(text.value_or(""));
        return json.value_or(engine::JsonValue());
    }
    std::filesystem::path folder;
};

// One folder is used by two servers in turn. The first goes through the refusals and creates the
// accounts; the second can only know "frank" from what the first wrote.
TEST_F(DevServerTest, AnswersScriptsRefusesStrangersAndKeepsAccountsInItsFolder)
{
    DevServerOptions options;
    options.dataDir = folder.string();
    {
        DevServer server(options);
        ASSERT_TRUE(server.Start()) << server.Error();
        auto refused = Post(server, "login.php", {{"user_name", "x"}}, false);
        ASSERT_TRUE(refused);
        // A caller without the header gets a bare HTTP status and not an envelope, so there is
        // nothing to decode here; the same goes for the unknown script below.
        EXPECT_EQ(refused->status, 403);
        auto unknown = Post(server, "nothing.php", engine::JsonValue::object());
        ASSERT_TRUE(unknown);
        EXPECT_EQ(unknown->status, 404);

        // A script of the protocol without a handler.
        server.Unregister("gift.php");
        auto notBuilt = Post(server, "gift.php", engine::JsonValue::object());
        ASSERT_TRUE(notBuilt);
        engine::JsonValue answer = Decode(server, notBuilt->body);
        // A script the protocol knows but nobody handles differs from an unknown one: the answer
        // is a normal envelope with an error code, not a 404.
        EXPECT_EQ(answer["info"]["$_sys_result_$"], "Err:501");
        EXPECT_EQ(answer["info"]["$_sys_ver_$"], "2610011724");

        auto created = Post(server, "create.php", {{"user_name", "frank"}, {"user_pass", "pw"}});
        ASSERT_TRUE(created);
        answer = Decode(server, created->body);
        EXPECT_EQ(answer["info"]["$_sys_result_$"], "Done.");
        EXPECT_TRUE(answer["result"].contains("crypt_key"));
        // The four calls so far are login, nothing, gift and create, so the refused and unknown
        // ones are recorded as well.
        EXPECT_EQ(server.Received().size(), 4u);
        EXPECT_EQ(server.Received().back().params["user_name"], "frank");
        // A form body far over the form parser's 8 KB (a grown kingdom's server save) is taken whole.
        const std::string big(64 * 1024, 'k');
        // The note alone is 65536 characters, and Base64 adds about a third to that before the
        // form is parsed.
        auto large = Post(server, "create.php", {{"user_name", "gale"}, {"user_pass", "pw"}, {"note", big}});
        ASSERT_TRUE(large);
        EXPECT_EQ(large->status, 200);
        EXPECT_EQ(Decode(server, large->body)["info"]["$_sys_result_$"], "Done.");
        EXPECT_EQ(server.Received().back().params["note"], big);
        // The new account owns its starting sword, equipped, and its first skill.
        server.WithState([](DevServerState& state) {
            DevAccount* frank = state.FindByName("frank");
            // A fatal check in a lambda leaves only the lambda, not the test. It still protects
            // the lines below it from a null account.
            ASSERT_NE(frank, nullptr);
            // Rows are found by the server's row key as text, and their values are texts too, so
            // "101" is compared and not the number 101.
            EXPECT_EQ(frank->tables["user_weapon"]["1"]["weapon_id"], "101");
            EXPECT_EQ(frank->tables["user_weapon"]["1"]["equip_flag"], "1");
            EXPECT_EQ(frank->tables["user_skill"]["1"]["skill_id"], "1");
        });
        server.Stop();
    }
    DevServer again(options);
    ASSERT_TRUE(again.Start());
    auto login = Post(again, "login.php", {{"user_name", "frank"}, {"user_pass", "pw"}});
    ASSERT_TRUE(login);
    EXPECT_EQ(Decode(again, login->body)["info"]["$_sys_result_$"], "Done.");
}

// Every answer to an account reports its adverts left today; the test switch overrides the count.
TEST_F(DevServerTest, TheAdvertCountIsPerAccountAndDay)
{
    DevServer server;
    ASSERT_TRUE(server.Start()) << server.Error();
    server.WithState([](DevServerState& state) {
        // A fixed clock keeps the whole count on one server day, so a run across midnight cannot
        // reset it halfway.
        state.fixedClock = 1900000000; // 2030-03-17, mid-morning
        return 0;
    });
    engine::JsonValue answer = Decode(server, Post(server, "create.php", {{"user_name", "ann"}, {"user_pass", "pw"}})->body);
    EXPECT_EQ(answer["info"]["$_sys_ad_left_$"], "5");
    // Calls a script as the account created above, adding its id and session key to the
    // parameters.
    const auto call = [&](const std::string& script, engine::JsonValue params) {
        params["user_id"] = answer["result"]["user_id"];
        params["crypt_key"] = answer["result"]["crypt_key"];
        engine::JsonValue reply = Decode(server, Post(server, script, params)->body);
        // An answer that carries a new session key replaces the kept one, because the previous key
        // stops working once another is issued. The result need not be an object, so that is
        // checked before looking inside.
        if (reply["result"].is_object() && reply["result"].contains("crypt_key")) {
            answer["result"]["crypt_key"] = reply["result"]["crypt_key"];
        }
        return reply;
    };
    engine::JsonValue ad = call("ad.php", {{"ad_shop", "9003"}});
    EXPECT_EQ(ad["info"]["$_sys_result_$"], "Done.");
    // One advert reported of the five allowed a day: 5 - 1 = 4.
    EXPECT_EQ(ad["info"]["$_sys_ad_left_$"], "4");
    EXPECT_EQ(call("ad.php", {{"ad_shop", "101"}})["info"]["$_sys_result_$"], "Err:160") << "not paid by advert";

    server.WithState([](DevServerState& state) {
        // One advert is already used, so the count itself would give 4; a 9 can only come from the
        // switch.
        state.adLeft = 9;
        return 0;
    });
    EXPECT_EQ(call("read.php", {{"target", "user_item"}})["info"]["$_sys_ad_left_$"], "9");
    server.WithState([](DevServerState& state) {
        // The switch must go first, or it would hide the daily count. Adding 86400 seconds lands
        // on the next date whatever the hour, so the used advert no longer counts and 5 are left
        // again.
        state.adLeft.reset();
        state.fixedClock = *state.fixedClock + 24 * 60 * 60;
        return 0;
    });
    EXPECT_EQ(call("read.php", {{"target", "user_item"}})["info"]["$_sys_ad_left_$"], "5") << "a new day";
    server.Unregister("gift.php");
    // This call carries no user id, so there is no account whose adverts could be counted.
    EXPECT_FALSE(Decode(server, Post(server, "gift.php", engine::JsonValue::object())->body)["info"].contains("$_sys_ad_left_$"))
        << "no account, no count";
}

// With the device clock as its clock, the server tells the device's time in its answers (whole
// seconds) and moves with it; without it, the machine's time.
TEST_F(DevServerTest, TheDeviceClockIsTheServersClockWhenAskedFor)
{
    constexpr int64_t day = 24 * 60 * 60;
    constexpr int64_t deviceSeconds = 1772431200; // 2026-03-02 06:00:00
    // Sets the clock nine tenths into the second: the answer must still give 1772431200, so a
    // server that rounded up to 1772431201 would fail. The multiplication comes before the
    // division to keep the integer result exact.
    engine::DeviceClock::SetFixed(engine::DeviceClock::UnixEpochTicks + deviceSeconds * engine::DeviceClock::TicksPerSecond +
                                  engine::DeviceClock::TicksPerSecond * 9 / 10);
    DevServerOptions options;
    options.deviceClock = true;
    DevServer server(options);
    ASSERT_TRUE(server.Start()) << server.Error();
    // The second server runs in the same process under the same fixed device clock, with only the
    // option different, so the option alone decides which time is told.
    DevServer machine;
    ASSERT_TRUE(machine.Start()) << machine.Error();
    const auto timeOf = [&](DevServer& which, const engine::JsonValue& params) {
        return Decode(which, Post(which, "create.php", params)->body)["info"];
    };
    const engine::JsonValue created = timeOf(server, {{"user_name", "ann"}, {"user_pass", "pw"}});
    EXPECT_EQ(created["$_sys_time_$"], std::to_string(deviceSeconds));
    EXPECT_NE(timeOf(machine, {{"user_name", "bob"}, {"user_pass", "pw"}})["$_sys_time_$"], std::to_string(deviceSeconds))
        << "the machine's time where the device clock is not asked for";

    // The clock moves while the server runs, so a time read once at the start would fail here. The
    // date goes from the 2nd to the 3rd and the hour stays.
    engine::DeviceClock::Advance(day * engine::DeviceClock::TicksPerSecond);
    EXPECT_EQ(server.WithState([](DevServerState& state) { return state.NowText(); }), "2026-03-03 06:00:00");
}

// A new data folder gets the shipped master tables; the world copies the accounts save are kept
// there too, so a restarted server restores them.
TEST_F(DevServerTest, ADataFolderGetsTheMasterTablesAndKeepsTheWorldCopiesOverARestart)
{
    DevServerOptions options;
    options.dataDir = folder.string();
    const engine::JsonValue files = {{"ws_info", "AAAA"}, {"ws_version", "save201912240"}};
    engine::JsonValue pair;
    {
        DevServer server(options);
        ASSERT_TRUE(server.Start()) << server.Error();
        // Checked before any call is sent, so the start itself must have filled the folder.
        EXPECT_TRUE(std::filesystem::exists(folder / "master" / "master_exp.json"));
        const engine::JsonValue check = Decode(server, Post(server, "check.php", engine::JsonValue::object())->body);
        EXPECT_TRUE(check["result"].contains("master_exp")) << "the check names the seeded tables";
        pair = Decode(server, Post(server, "create.php", {{"user_name", "keeper"}, {"user_pass", "pw"}})->body)["result"];
        // The files travel as one JSON text inside the "savedata" parameter, not as a nested
        // object.
        engine::JsonValue save = {{"user_id", pair["user_id"]}, {"crypt_key", pair["crypt_key"]}, {"savedata", engine::Json::Dump(files)}};
        const engine::JsonValue saved = Decode(server, Post(server, "save2.php", save)->body);
        EXPECT_EQ(saved["info"]["$_sys_result_$"], "Done.");
    }
    DevServer again(options);
    ASSERT_TRUE(again.Start()) << again.Error();
    const engine::JsonValue login = Decode(again, Post(again, "login.php", {{"user_name", "keeper"}, {"user_pass", "pw"}})->body);
    ASSERT_EQ(login["info"]["$_sys_result_$"], "Done.");
    // The restarted server is asked with the id and key from this login, not with the pair the
    // first server gave out.
    const engine::JsonValue recov = Decode(again, Post(again, "recov2.php",
                                                       {{"user_id", login["result"]["user_id"]},
                                                        {"crypt_key", login["result"]["crypt_key"]}})->body);
    EXPECT_EQ(recov["info"]["$_sys_result_$"], "Done.");
    EXPECT_EQ(recov["result"]["ws_info"], "AAAA");
    EXPECT_EQ(recov["result"]["ws_version"], "save201912240");
}

// While it lives, no file of the process may grow past the given size, as on a disk with that much
// room left: a write past it fails (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    // The order matters. The old limit is kept first for the destructor, and the signal is ignored
    // before the limit drops, because SIGXFSZ by default ends the process. Only the soft limit is
    // lowered: a process may raise that again up to its hard limit without special rights.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        // Fatal checks cannot be used in a constructor, so a limit that could not be set is
        // reported without stopping the test.
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    // Undoes the steps in reverse, so the signal is still ignored until the old limit is back.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }
    // A copy would put the limit and handler back a second time, perhaps while the other object
    // still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*oldHandler)(int) = nullptr;
};

// The file's text, or none when nothing is at the path. The error text is dropped, since the
// callers only compare contents.
std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    std::string error;
    return std::filesystem::exists(path) ? engine::DeviceFile::Read(path.string(), error) : std::nullopt;
}

// The accounts file on a disk that is full, or has room for part of it: the write fails and the
// file is the one written before, whole, with no writing file left beside it; the next write that
// fits replaces it.
TEST_F(DevServerTest, OnAFullDiskTheAccountsFileIsTheOldOneOrTheNewOneNeverEmpty)
{
    // Works on the state without a server, so that nothing but Save writes while the limit holds.
    DevServerState state("guest", folder.string());
    state.CreateAccount("anna", "pw");
    ASSERT_TRUE(state.Save());
    const std::optional<std::string> before = ReadText(folder / "accounts.json");
    ASSERT_TRUE(before && before->find("anna") != std::string::npos);
    // From here "bert" is in memory only, and the file on disk still holds "anna" alone.
    state.CreateAccount("bert", "pw");
    // With 0 bytes of room the first byte already fails; with 40 the write can begin and then
    // stops partway. These are the two ways to end with an empty or a cut file.
    for (const rlim_t room : {rlim_t{0}, rlim_t{40}}) {
        SCOPED_TRACE(room);
        {
            // The limit covers the whole process, so its scope holds the save and nothing else;
            // the checks after it run under the old limit.
            const FileSizeLimit full(room);
            EXPECT_FALSE(state.Save());
        }
        EXPECT_EQ(ReadText(folder / "accounts.json"), before);
        std::vector<std::string> names;
        // Lists the folder instead of looking for one known name, so a leftover writing file is
        // found whatever it is called.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{"accounts.json"}) << "nothing half written is left";
    }
    // No account is added again: the failed saves must have left "bert" in memory for this one to
    // write.
    ASSERT_TRUE(state.Save());
    DevServerState again("guest", folder.string());
    EXPECT_EQ(again.LoadError(), "");
    ASSERT_EQ(again.Accounts().size(), 2u);
    EXPECT_NE(again.FindByName("bert"), nullptr);
}

// A data folder whose accounts file (or an account's world copy) is there but empty, unreadable or
// no JSON object is not taken for a folder without accounts: the server does not start, and says
// which file; the file stays as it is.
TEST_F(DevServerTest, AnEmptyOrUnreadableAccountsFileStopsTheServerAtItsStartNamingIt)
{
    DevServerOptions options;
    options.dataDir = folder.string();
    {
        // Makes a valid folder first, with one account and one world copy, for the cases below to
        // damage.
        DevServer server(options);
        ASSERT_TRUE(server.Start()) << server.Error() << ": a folder without accounts starts empty";
        const engine::JsonValue pair = Decode(server, Post(server, "create.php", {{"user_name", "keeper"}, {"user_pass", "pw"}})->body)["result"];
        const engine::JsonValue files = {{"ws_info", "AAAA"}, {"ws_version", "save201912240"}};
        engine::JsonValue save = {{"user_id", pair["user_id"]}, {"crypt_key", pair["crypt_key"]}, {"savedata", engine::Json::Dump(files)}};
        ASSERT_EQ(Decode(server, Post(server, "save2.php", save)->body)["info"]["$_sys_result_$"], "Done.");
    }
    const std::filesystem::path accounts = folder / "accounts.json";
    const std::optional<std::string> whole = ReadText(accounts);
    std::filesystem::path world;
    // The copy is named after the account's id, which the server chose, so it is found by listing.
    // With one account there is one entry to find.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "worlds")) {
        world = entry.path();
    }
    ASSERT_FALSE(world.empty());
    struct Case {
        const char* what;
        std::filesystem::path file;
        std::optional<std::string> text; // none: a folder in the file's place, which cannot be read
    };
    const Case cases[] = {
        {"an empty accounts file", accounts, ""},
        {"an accounts file cut short", accounts, whole->substr(0, whole->size() / 2)},
        {"an accounts file that cannot be read", accounts, std::nullopt},
        {"an empty world copy", world, ""},
    };
    // Each case damages one file, tries a start and puts the file back, so that no case fails
    // because of the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the file is removed, since this is the only copy to restore from.
        const std::optional<std::string> kept = ReadText(c.file);
        std::filesystem::remove(c.file);
        if (c.text) {
            std::string error;
            ASSERT_TRUE(engine::DeviceFile::Write(c.file.string(), *c.text, error)) << error;
        } else {
            // A folder at the path exists but gives no text. This also works when the tests run as
            // root, whom missing read permission would not stop.
            std::filesystem::create_directory(c.file);
        }
        {
            // The server is destroyed before the file is looked at, so a write during its shutdown
            // would be noticed too.
            DevServer server(options);
            EXPECT_FALSE(server.Start());
            EXPECT_NE(server.Error().find(c.file.string()), std::string::npos) << server.Error();
        }
        if (c.text) {
            EXPECT_EQ(ReadText(c.file), c.text) << "the file is left as it is";
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(c.file));
        }
        std::filesystem::remove_all(c.file);
        std::string error;
        ASSERT_TRUE(engine::DeviceFile::Write(c.file.string(), *kept, error));
    }
    // With every file restored the same folder starts again, which shows that the damage alone had
    // stopped it.
    DevServer server(options);
    EXPECT_TRUE(server.Start()) << server.Error();
}

// A save outage refuses the first world-save uploads with HTTP 500, storing nothing, and takes the
// ones after them; other scripts answer as ever meanwhile.
TEST_F(DevServerTest, ASaveOutageRefusesTheFirstUploadsAndTakesTheNext)
{
    DevServerOptions options;
    options.refusedSaves = 2;
    DevServer server(options);
    ASSERT_TRUE(server.Start()) << server.Error();
    const engine::JsonValue pair =
        Decode(server, Post(server, "create.php", {{"user_name", "keeper"}, {"user_pass", "pw"}})->body)["result"];
    ASSERT_TRUE(pair.contains("user_id"));
    engine::JsonValue save = {{"user_id", pair["user_id"]}, {"crypt_key", pair["crypt_key"]},
                              {"savedata", engine::Json::Dump(engine::JsonValue{{"ws_info", "AAAA"}})}};
    // The answer gives the id as text, while the state's accounts and copies are found by number.
    const uint32_t id = static_cast<uint32_t>(std::stoul(pair["user_id"].get<std::string>()));
    // Each refusal uses up one of the two, 2 to 1 to 0, and the copy must still be missing after
    // each. The third upload is then the first to be stored.
    for (int refused = 0; refused < 2; ++refused) {
        const auto answer = Post(server, "save2.php", save);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 500) << "upload " << refused + 1;
        EXPECT_FALSE(server.WithState([id](DevServerState& state) { return state.WorldCopy(id) != nullptr; }));
    }
    // Sends the very same parameters again: the refusals must not have cost the session key.
    const engine::JsonValue saved = Decode(server, Post(server, "save2.php", save)->body);
    EXPECT_EQ(saved["info"]["$_sys_result_$"], "Done.");
    EXPECT_TRUE(server.WithState([id](DevServerState& state) { return state.WorldCopy(id) != nullptr; }));
}

// A chosen event table is served as the limited-event table, in the check and the load, also with
// a data folder of its own; the other tables stay; a name without such a table stops the start.
TEST_F(DevServerTest, AChosenEventTableIsServedAsTheLimitedEventTable)
{
    // The data folder is used only in the second round, so it is still missing when that server
    // starts and gets its tables then.
    for (const bool ownFolder : {false, true}) {
        SCOPED_TRACE(ownFolder ? "data folder" : "memory");
        DevServerOptions options;
        options.eventTable = "arena";
        if (ownFolder) {
            options.dataDir = folder.string();
        }
        DevServer server(options);
        ASSERT_TRUE(server.Start()) << server.Error();
        const engine::JsonValue check = Decode(server, Post(server, "check.php", engine::JsonValue::object())->body);
        EXPECT_TRUE(check["result"].contains("master_limited_event"));
        EXPECT_TRUE(check["result"].contains("master_exp"));
        const engine::JsonValue events =
            Decode(server, Post(server, "load.php", {{"table_name", "master_limited_event"}, {"table_date", ""}})->body)["result"];
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events["0"]["type"], "PvP");
        EXPECT_EQ(events["0"]["event_id"], "3");
        // Dates written year first sort as texts in time order, so a plain comparison is enough:
        // "2099-01-01" is greater than "2099", its own beginning.
        EXPECT_GT(events["0"]["period_date"].get<std::string>(), std::string("2099"));
    }
    // The second name leads by a path to a table that does exist among the master tables. It must
    // be refused all the same, since it is not the name of an event table.
    for (const char* name : {"no_such_table", "../master/master_exp"}) {
        DevServerOptions options;
        options.eventTable = name;
        DevServer server(options);
        EXPECT_FALSE(server.Start()) << name;
        EXPECT_NE(server.Error().find("event table"), std::string::npos) << server.Error();
    }
}

// The hostile switches break the transport or the envelope of one script and leave the others.
TEST_F(DevServerTest, AHostileSwitchBreaksTheAnswersOfItsScriptOnly)
{
    DevServer server;
    ASSERT_TRUE(server.Start()) << server.Error();
    // Sets how "check.php" breaks from the next call on, replacing the way set before; without a
    // kind all the entries go.
    const auto set = [&](std::optional<HostileAnswer> kind) {
        server.WithState([&](DevServerState& state) {
            if (kind) {
                state.hostile["check.php"] = *kind;
            } else {
                state.hostile.clear();
            }
            state.silenceSeconds = 0.5;
            return 0;
        });
    };
    set(HostileAnswer::Status500);
    auto result = Post(server, "check.php", engine::JsonValue::object());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 500);
    set(HostileAnswer::Reset);
    // The client reports a dropped connection as no result at all, unlike the empty body below,
    // which comes with a complete answer.
    EXPECT_FALSE(Post(server, "check.php", engine::JsonValue::object())) << "the connection closes before the body";
    set(HostileAnswer::Empty);
    auto empty = Post(server, "check.php", engine::JsonValue::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->body, "");
    set(HostileAnswer::Garbage);
    // An envelope begins with ".", so any other first character shows that the body is none.
    EXPECT_NE(Post(server, "check.php", engine::JsonValue::object())->body.front(), '.');
    set(HostileAnswer::WrongKey);
    const std::string wrong = Post(server, "check.php", engine::JsonValue::object())->body;
    ASSERT_EQ(wrong.front(), '.');
    // The shape is right but the key is not. Deciphering may then fail or give nonsense, and both
    // count: a failure becomes an empty text, which does not parse either.
    EXPECT_FALSE(engine::Json::Parse(server.DecodeAcc(wrong.substr(1, wrong.find('\n') - 1)).value_or("")));
    set(HostileAnswer::MaintenanceText);
    // rfind from position 0 looks only at the start of the body, so 0 means that it begins with
    // this text.
    EXPECT_EQ(Post(server, "check.php", engine::JsonValue::object())->body.rfind("MAINTENANCE=", 0), 0u);
    set(HostileAnswer::MaintenanceService);
    const engine::JsonValue service = Decode(server, Post(server, "check.php", engine::JsonValue::object())->body);
    EXPECT_EQ(service["info"]["$_sys_service_$"], "Maintenance");
    EXPECT_EQ(service["info"]["$_sys_result_$"], "Err:996");
    set(HostileAnswer::OldStamp);
    const engine::JsonValue old = Decode(server, Post(server, "check.php", engine::JsonValue::object())->body);
    // Only the stamp is off. The script itself ran and succeeded, so a client can tell this answer
    // from a good one by the stamp alone.
    EXPECT_NE(old["info"]["$_sys_ver_$"], DevServerState::DefaultServerStamp);
    EXPECT_EQ(old["info"]["$_sys_result_$"], "Done.");
    // Another script answers as ever.
    const engine::JsonValue created = Decode(server, Post(server, "create.php", {{"user_name", "ann"}, {"user_pass", "pw"}})->body);
    // The old stamp is still set for "check.php" at this point, so this shows that the switch
    // stays with its script.
    EXPECT_EQ(created["info"]["$_sys_result_$"], "Done.");
    set(std::nullopt);
    // Once the entry is erased the script recovers at once, without restarting the server.
    EXPECT_EQ(Decode(server, Post(server, "check.php", engine::JsonValue::object())->body)["info"]["$_sys_result_$"], "Done.");
}

} // namespace
} // namespace kingdom::devserver
