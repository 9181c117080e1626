// DevServerState: the development server's accounts, sessions, clock and switches, kept in memory and optionally in a data folder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Json.h"

namespace kingdom::devserver {

struct DevAccount {
    uint32_t id = 0;
    std::string name;
    std::string pass;
    std::string cryptKey; // the current session key; empty when logged out
    std::string loginKey;
    std::string nickname;
    int32_t group = 1;    // 2: staff
    int64_t gem = 0;
    int32_t skipCount = 24;
    std::string skipDate; // "yyyy-MM-dd HH:mm:ss"
    std::string createDate;
    std::string uniq;     // the install id last seen
    std::string adDay;    // the server's day ("yyyy-MM-dd") of the adverts counted in adUsed
    int32_t adUsed = 0;   // rewarded adverts reported on adDay
    // The user tables by name ("user_skill"), each an object of rows by the server's row key; every
    // row is an object of texts.
    engine::JsonValue tables = engine::JsonValue::object();
    // Event points by event id: {"fixed": n, "pending": n}, the pending ones earned since the last fix.
    engine::JsonValue ranking = engine::JsonValue::object();
};

// Ways an answer can break on purpose (tests of a hostile server): the connection dropped after
// the headers, no answer until the client gives up, an HTTP error status (before the script runs,
// so that nothing changes), a body that is no envelope, an empty body, the envelope cut in the
// middle, the envelope in another cipher key;
// and the three forms of a maintenance in place of the script's answer: a notice in the result
// ("end_maintenance"), a plain text ("MAINTENANCE=<end>,<page>") and the service mode
// ("$_sys_service_$" "Maintenance" with the code "Err:996"); and a good answer from a server build
// that the client does not accept ("$_sys_ver_$" not one of its stamps).
enum class HostileAnswer {
    Reset,
    Silence,
    Status500,
    Garbage,
    Empty,
    Truncated,
    WrongKey,
    MaintenanceNotice,
    MaintenanceText,
    MaintenanceService,
    OldStamp,
};

// Not thread-safe by itself: the server locks it for every call, tests through DevServer::WithState.
class DevServerState {
public:
    // The accepted build stamp answered by default.
    static constexpr std::string_view DefaultServerStamp = "2610011724";
    static constexpr size_t CryptKeyLength = 16;
    static constexpr size_t LoginKeyLength = 24;

    // With a data folder, the accounts are read from it now and written back after every change.
    DevServerState(std::string guestPassword, std::string dataDir);

    const std::string& GuestPassword() const { return guestPassword; }
    // Test switch: while set, every login answers "already login!" (the account is busy on another
    // device) unless it carries this login key, the forced login.
    std::optional<std::string> alreadyLoginUntilKey;
    // New accounts get the welcome mails (the data folder's "welcome_mails.json", or the shipped one
    // when it holds none), as a real server sends them; a test that needs an empty box switches it off.
    bool welcomeMails = true;
    // Empty when the server keeps everything in memory only.
    const std::string& DataDir() const { return dataDir; }
    // Why the data folder's state could not be read (its accounts file or a world copy is there but
    // cannot be read, is empty or holds no JSON object), naming the file; empty when it was read.
    // The server does not start then, so that the folder's accounts are never replaced by none.
    const std::string& LoadError() const { return loadError; }

    // ---- Accounts ----
    DevAccount* FindById(uint32_t id);
    DevAccount* FindByName(std::string_view name);
    // A new account (the caller checked the name); created now.
    DevAccount& CreateAccount(std::string name, std::string pass);
    bool RemoveAccount(uint32_t id);
    // A free generated name and a password of 8 lower-case letters for the guest login.
    std::string NewGuestName();
    std::string NewGuestPassword();
    // A new session key (the previous one stops working) and login key.
    std::string IssueCryptKey(DevAccount& account);
    std::string IssueLoginKey(DevAccount& account);
    // Writes the accounts to the data folder (nothing without one); false when that failed.
    bool Save();

    // ---- Server copies of the world save ----

    // The account's copy (file name -> stored text); null when it has none.
    const engine::JsonValue* WorldCopy(uint32_t id) const;
    // Keeps the files in the account's copy (a file sent again replaces the one kept) and, with a
    // data folder, writes the copy to "<data folder>/worlds/<id>.json"; false when that failed.
    bool StoreWorldFiles(uint32_t id, const engine::JsonValue& files);
    std::vector<DevAccount> Accounts() const;
    // A name is usable for an account: 1 to 32 bytes, not the guest identity.
    static bool IsValidName(std::string_view name);

    // ---- Answer switches (tests) ----
    std::string serverStamp = std::string(DefaultServerStamp);
    std::optional<std::string> serviceMode;  // "$_sys_service_$" when set
    std::optional<std::string> refreshCode;  // "$_sys_refresh_$" when set
    // Setting: the rewarded adverts each account may watch a day, reported as "$_sys_ad_left_$"
    // (less those watched today) in every answer to the account.
    int32_t adsPerDay = 5;
    std::optional<int32_t> adLeft;           // "$_sys_ad_left_$" for every answer when set (overrides the count)
    std::optional<std::string> cacheMode;    // "$_sys_cache_$" when set
    // Scripts whose answers break on purpose, until the entry is erased.
    std::map<std::string, HostileAnswer, std::less<>> hostile;
    // How long a HostileAnswer::Silence keeps the client waiting.
    double silenceSeconds = 2.0;
    // World-save uploads ("save2.php") still to refuse with HTTP 500, one less for each refused.
    int32_t refusedSaves = 0;
    // The file served and read as the limited-event table in place of the master folder's own;
    // empty: the folder's own.
    std::string eventTableFile;
    // Seconds since 1970 of the server clock; when unset, the device clock's (deviceClock) or the
    // machine's local wall time.
    std::optional<int64_t> fixedClock;
    bool deviceClock = false;

    int64_t ServerSeconds() const;
    // The server clock as "yyyy-MM-dd HH:mm:ss".
    std::string NowText() const;
    static std::string SecondsText(int64_t seconds);
    // A seed for the server's own draws, from the secure source (which a seeded run makes repeat).
    static uint64_t RandomSeed();

    // Usage events received ("kpi.php"), oldest first.
    std::vector<engine::JsonValue> usageEvents;

private:
    std::string RandomText(size_t length, std::string_view alphabet);
    void Load();

    std::string guestPassword;
    std::string dataDir;
    std::string loadError;
    std::map<uint32_t, DevAccount> accounts;
    std::map<uint32_t, engine::JsonValue> worldCopies;
    uint32_t nextId = 1001;
};

} // namespace kingdom::devserver
