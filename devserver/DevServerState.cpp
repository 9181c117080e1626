// DevServerState: accounts and their keys, the data folder and the server clock.
#include "devserver/DevServerState.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>

#include "platform/device/BoundedFile.h"
#include "platform/device/DeviceFile.h"
#include "platform/device/SecureRandom.h"
#include "platform/engine/DeviceClock.h"

namespace kingdom::devserver {

namespace {
constexpr std::string_view Alnum = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Lower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view AccountsFile = "accounts.json";
constexpr std::string_view WorldsFolder = "worlds";
// The most the accounts file and each account's world copy are read of; a larger file (or one that
// is no regular file) is refused, naming it, and the server does not start.
constexpr uint64_t MaxAccountsBytes = 64 * 1024 * 1024;
constexpr uint64_t MaxWorldCopyBytes = 64 * 1024 * 1024;

// Writes the text whole through a writing file that is flushed, closed and renamed over the file,
// and then flushes the folder: a full disk or a crash leaves the old file or the new one.
bool WriteWhole(const std::filesystem::path& path, const std::string& text)
{
    std::string error;
    if (!engine::DeviceFile::Write(path.string(), text, error)) {
        std::fprintf(stderr, "kingdom-devserver: %s cannot be written: %s\n", path.string().c_str(), error.c_str());
        return false;
    }
    return true;
}

// The JSON object of a file of the data folder; none when the file is missing. A file that is there
// but cannot be read (no regular file, or larger than maxBytes), is empty or holds no JSON object
// gives the reason, naming it.
std::optional<engine::JsonValue> ReadObject(const std::filesystem::path& path, uint64_t maxBytes, std::string& why)
{
    const engine::BoundedFile::Result text = engine::BoundedFile::Read(path.string(), maxBytes);
    if (text.outcome == engine::BoundedFile::Outcome::Missing) {
        return std::nullopt;
    }
    const bool read = text.outcome == engine::BoundedFile::Outcome::Read;
    std::optional<engine::JsonValue> root = read && !text.bytes.empty() ? engine::Json::Parse(text.bytes) : std::nullopt;
    if (!root || !root->is_object()) {
        why = (!read ? text.why : path.string() + (text.bytes.empty() ? " is empty" : " holds no JSON object")) +
              "; the development server does not start over it (move it away to start without its accounts)";
        return std::nullopt;
    }
    return root;
}
} // namespace

DevServerState::DevServerState(std::string guestPassword, std::string dataDir)
    : guestPassword(std::move(guestPassword)), dataDir(std::move(dataDir))
{
    Load();
}

DevAccount* DevServerState::FindById(uint32_t id)
{
    auto it = accounts.find(id);
    return it != accounts.end() ? &it->second : nullptr;
}

DevAccount* DevServerState::FindByName(std::string_view name)
{
    for (auto& [id, account] : accounts) {
        if (account.name == name) {
            return &account;
        }
    }
    return nullptr;
}

DevAccount& DevServerState::CreateAccount(std::string name, std::string pass)
{
    DevAccount account;
    account.id = nextId++;
    account.name = std::move(name);
    account.pass = std::move(pass);
    account.nickname = account.name;
    account.createDate = NowText();
    account.skipDate = account.createDate;
    auto [it, inserted] = accounts.insert_or_assign(account.id, std::move(account));
    return it->second;
}

bool DevServerState::RemoveAccount(uint32_t id)
{
    if (worldCopies.erase(id) > 0 && !dataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(dataDir) / WorldsFolder / (std::to_string(id) + ".json"), ec);
    }
    return accounts.erase(id) > 0;
}

const engine::JsonValue* DevServerState::WorldCopy(uint32_t id) const
{
    const auto it = worldCopies.find(id);
    return it != worldCopies.end() && it->second.is_object() && !it->second.empty() ? &it->second : nullptr;
}

bool DevServerState::StoreWorldFiles(uint32_t id, const engine::JsonValue& files)
{
    engine::JsonValue& copy = worldCopies[id];
    if (!copy.is_object()) {
        copy = engine::JsonValue::object();
    }
    for (const auto& [name, value] : files.items()) {
        copy[name] = value;
    }
    if (dataDir.empty()) {
        return true;
    }
    return WriteWhole(std::filesystem::path(dataDir) / WorldsFolder / (std::to_string(id) + ".json"), engine::Json::Dump(copy));
}

std::string DevServerState::NewGuestName()
{
    while (true) {
        // The game knows a guest's account by the "Guest" its name begins with.
        std::string name = "Guest" + RandomText(10, Alnum);
        if (!FindByName(name)) {
            return name;
        }
    }
}

std::string DevServerState::NewGuestPassword()
{
    return RandomText(8, Lower);
}

std::string DevServerState::IssueCryptKey(DevAccount& account)
{
    account.cryptKey = RandomText(CryptKeyLength, Alnum);
    return account.cryptKey;
}

std::string DevServerState::IssueLoginKey(DevAccount& account)
{
    account.loginKey = RandomText(LoginKeyLength, Alnum);
    return account.loginKey;
}

bool DevServerState::IsValidName(std::string_view name)
{
    return !name.empty() && name.size() <= 32 && name != "anonymous";
}

std::vector<DevAccount> DevServerState::Accounts() const
{
    std::vector<DevAccount> list;
    for (const auto& [id, account] : accounts) {
        list.push_back(account);
    }
    return list;
}

std::string DevServerState::RandomText(size_t length, std::string_view alphabet)
{
    std::string text;
    const size_t limit = 256 - 256 % alphabet.size();
    while (text.size() < length) {
        std::vector<uint8_t> bytes = engine::SecureRandom::Bytes(length * 2);
        if (bytes.empty()) {
            break;
        }
        for (uint8_t b : bytes) {
            if (b < limit && text.size() < length) {
                text.push_back(alphabet[b % alphabet.size()]);
            }
        }
    }
    return text;
}

uint64_t DevServerState::RandomSeed()
{
    const std::vector<uint8_t> bytes = engine::SecureRandom::Bytes(8);
    uint64_t seed = 0;
    for (const uint8_t b : bytes) {
        seed = (seed << 8) | b;
    }
    return bytes.empty() ? std::random_device{}() : seed;
}

int64_t DevServerState::ServerSeconds() const
{
    if (fixedClock) {
        return *fixedClock;
    }
    if (deviceClock) {
        // The device's local time counts as the server zone's (whole seconds, rounded down).
        const int64_t ticks = engine::DeviceClock::Now() - engine::DeviceClock::UnixEpochTicks;
        const int64_t perSecond = engine::DeviceClock::TicksPerSecond;
        return ticks / perSecond - (ticks % perSecond < 0 ? 1 : 0);
    }
    // The wall-clock time of the server's zone, counted as if it were UTC (the game reads it so).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(timegm(&local));
}

std::string DevServerState::NowText() const
{
    return SecondsText(ServerSeconds());
}

std::string DevServerState::SecondsText(int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[80]; // room for any int fields, so the format can never truncate
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

bool DevServerState::Save()
{
    if (dataDir.empty()) {
        return true;
    }
    engine::JsonValue root = engine::JsonValue::object();
    root["next_id"] = nextId;
    engine::JsonValue list = engine::JsonValue::array();
    for (const auto& [id, a] : accounts) {
        // Sessions end with the server: the crypt key is not kept.
        list.push_back({{"id", a.id},           {"name", a.name},         {"pass", a.pass},
                        {"login_key", a.loginKey}, {"nickname", a.nickname}, {"group", a.group},
                        {"gem", a.gem},         {"skip_count", a.skipCount}, {"skip_date", a.skipDate},
                        {"create_date", a.createDate}, {"uniq", a.uniq}, {"ad_day", a.adDay}, {"ad_used", a.adUsed}, {"tables", a.tables},
                        {"ranking", a.ranking}});
    }
    root["accounts"] = std::move(list);
    return WriteWhole(std::filesystem::path(dataDir) / AccountsFile, engine::Json::Dump(root));
}

void DevServerState::Load()
{
    if (dataDir.empty()) {
        return;
    }
    const std::optional<engine::JsonValue> root = ReadObject(std::filesystem::path(dataDir) / AccountsFile, MaxAccountsBytes, loadError);
    if (!root) {
        return;
    }
    if (auto next = engine::Json::GetInt(*root, "next_id")) {
        nextId = static_cast<uint32_t>(*next);
    }
    const engine::JsonValue* list = engine::Json::GetArray(*root, "accounts");
    if (!list) {
        return;
    }
    for (const engine::JsonValue& item : *list) {
        DevAccount a;
        a.id = static_cast<uint32_t>(engine::Json::GetInt(item, "id").value_or(0));
        a.name = engine::Json::GetString(item, "name").value_or("");
        a.pass = engine::Json::GetString(item, "pass").value_or("");
        if (a.id == 0 || a.name.empty()) {
            continue;
        }
        a.loginKey = engine::Json::GetString(item, "login_key").value_or("");
        a.nickname = engine::Json::GetString(item, "nickname").value_or("");
        a.group = engine::Json::GetInt32(item, "group").value_or(1);
        a.gem = engine::Json::GetInt(item, "gem").value_or(0);
        a.skipCount = engine::Json::GetInt32(item, "skip_count").value_or(24);
        a.skipDate = engine::Json::GetString(item, "skip_date").value_or("");
        a.createDate = engine::Json::GetString(item, "create_date").value_or("");
        a.uniq = engine::Json::GetString(item, "uniq").value_or("");
        a.adDay = engine::Json::GetString(item, "ad_day").value_or("");
        a.adUsed = engine::Json::GetInt32(item, "ad_used").value_or(0);
        if (const engine::JsonValue* tables = engine::Json::GetObject(item, "tables")) {
            a.tables = *tables;
        }
        if (const engine::JsonValue* ranking = engine::Json::GetObject(item, "ranking")) {
            a.ranking = *ranking;
        }
        nextId = std::max(nextId, a.id + 1);
        const uint32_t id = a.id;
        accounts.insert_or_assign(id, std::move(a));
        std::string why;
        if (std::optional<engine::JsonValue> copy =
                ReadObject(std::filesystem::path(dataDir) / WorldsFolder / (std::to_string(id) + ".json"), MaxWorldCopyBytes,
                           why)) {
            worldCopies[id] = std::move(*copy);
        } else if (!why.empty() && loadError.empty()) {
            loadError = why;
        }
    }
}

} // namespace kingdom::devserver
