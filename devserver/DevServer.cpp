// DevServer: start and stop, the form and the envelope, the session check and the answer's info.
#include "devserver/DevServer.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

#include <httplib.h>

#include "platform/codec/Base64.h"
#include "platform/codec/Hex.h"
#include "platform/codec/Rijndael.h"
#include "devserver/AccountScripts.h"
#include "devserver/SaveScripts.h"
#include "devserver/ArenaScripts.h"
#include "devserver/GemScripts.h"
#include "devserver/GiftScripts.h"
#include "devserver/MailScripts.h"
#include "devserver/MigrantScripts.h"
#include "devserver/UserScripts.h"
#include "devserver/DevSettings.h"
#include "devserver/AdScripts.h"

// Routes that other parts of the project add to the server, mounted when they are in the tree.
#if __has_include("devserver/MasterRoutes.h")
#include "devserver/MasterRoutes.h"
// Set only when the header is in the tree; the constructor tests it before naming anything that
// header declares, so the server also builds without it.
#define KINGDOM_DEVSERVER_MASTER_ROUTES 1
#endif
#if __has_include("devserver/AssetRoutes.h")
#include "devserver/AssetRoutes.h"
#define KINGDOM_DEVSERVER_ASSET_ROUTES 1
#endif

namespace kingdom::devserver {

namespace {

// The constructor appends "([^/]+)" to this, so a script name is a single path segment:
// "/qpx04/save2.php" gives "save2.php".
constexpr std::string_view ScriptPrefix = "/qpx04/";
// The largest request body the script routes take (a server save of a large kingdom fits well).
constexpr size_t MaxBodyBytes = size_t{64} << 20;
constexpr std::string_view CustomHeaderName = "X-VESSGARD";
// handle compares the value exactly, case included, while HTTP header names match in either case.
constexpr std::string_view CustomHeaderValue = "VessgardApplication";
// The result code of an answer that announces maintenance.
constexpr std::string_view HttpMaintenanceCode = "Err:996";

// application/x-www-form-urlencoded decoding of one name or value.
std::string FormDecode(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A Base64 plus sign must therefore arrive as "%2B"; sent bare it becomes a space and the
        // field no longer holds the same text.
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && engine::HexValue(text[i + 1]) >= 0 && engine::HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(engine::HexValue(text[i + 1]) * 16 + engine::HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The first value of each field of a form body.
std::map<std::string, std::string> ParseForm(std::string_view body)
{
    std::map<std::string, std::string> fields;
    size_t start = 0;
    // The bound is inclusive because start may equal the size, as after "a=1&" or with an empty
    // body; that gives one empty pair, which is skipped. The last pair sets end to the size, so
    // start passes it and the loop ends.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            std::string name = FormDecode(pair.substr(0, eq));
            // A field without "=" gets an empty value. Only the first "=" splits, so the "=" fill
            // at the end of a Base64 value stays in the value.
            std::string value = eq == std::string_view::npos ? std::string() : FormDecode(pair.substr(eq + 1));
            // emplace leaves an existing entry alone, which is what makes the first of several
            // equal names win.
            fields.emplace(std::move(name), std::move(value));
        }
        start = end + 1;
    }
    return fields;
}

// The temporary bundle folders of the servers without a data folder, removed with their server.
std::map<const DevServer*, std::filesystem::path>& ownedBundleRoots()
{
    static std::map<const DevServer*, std::filesystem::path> roots;
    return roots;
}

// Guards ownedBundleRoots, which all servers of the process share; hold it for every access to the
// map.
std::mutex& ownedBundleMutex()
{
    static std::mutex m;
    return m;
}

// A view, not a copy: the text must outlive every use of the span.
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

// Builds the state, the script table and the routes, but opens no port. Failures are not thrown:
// they are kept in error or startRefusal, and Start decides from startRefusal and the cipher key
// whether to serve.
DevServer::DevServer(DevServerOptions options) : options(std::move(options)), server(std::make_unique<httplib::Server>())
{
    // The parameter of the same name has been moved from, so the body must read the member through
    // this->options.
    if (this->options.settingsFile.empty()) {
        this->options.settingsFile = DevSettings::DefaultPath();
    }
    std::string reason;
    std::optional<DevSettings> settings = DevSettings::Load(this->options.settingsFile, reason);
    if (settings) {
        cipherKey = settings->cipherKey;
        state = std::make_unique<DevServerState>(settings->guestPassword, this->options.dataDir);
        state->adsPerDay = settings->adsPerDay;
    } else {
        error = reason;
        // The state is created even without settings, so that later code can use it unchecked. The
        // cipher key stays empty, which makes Start refuse.
        state = std::make_unique<DevServerState>(std::string(), this->options.dataDir);
    }
    state->refusedSaves = std::max(this->options.refusedSaves, 0);
    state->deviceClock = this->options.deviceClock;
    // An unreadable data folder forbids the start, because handle saves after each script it runs
    // and would write over the accounts that could not be loaded.
    if (!state->LoadError().empty()) {
        startRefusal = state->LoadError();
    }

    RegisterAccountScripts(scripts);
    RegisterSaveScripts(scripts);
    RegisterUserScripts(scripts);
    RegisterMailScripts(scripts);
    RegisterArenaScripts(scripts);
    RegisterMigrantScripts(scripts);
    RegisterGemScripts(scripts);
    RegisterGiftScripts(scripts);
    RegisterAdScripts(scripts);
#ifdef KINGDOM_DEVSERVER_MASTER_ROUTES
    if (!this->options.eventTable.empty()) {
        if (const std::optional<std::filesystem::path> table = SampleEventTable(this->options.eventTable)) {
            state->eventTableFile = table->string();
        } else {
            startRefusal = "there is no event table '" + this->options.eventTable + "' in " +
                           (SampleMasterFolder() / "events").string();
        }
    }
    // A named master folder takes precedence: nothing is then seeded into the data folder, even
    // when one is set.
    if (!this->options.masterDir.empty()) {
        RegisterMasterRoutes(*this, this->options.masterDir);
    } else {
        if (!this->options.dataDir.empty()) {
            std::string seedError;
            if (!SeedMasterFolder(std::filesystem::path(this->options.dataDir) / "master", &seedError)) {
                // Kept for Error() only. Unlike startRefusal, this text does not make Start
                // refuse.
                error = "the master tables could not be placed in the data folder: " + seedError;
            }
        }
        RegisterMasterRoutes(*this);
    }
#endif
#ifdef KINGDOM_DEVSERVER_ASSET_ROUTES
    // The bundles are packed from the checkout's sources at every start, so they follow them;
    // without a data folder into a temporary one of the server's own.
    std::filesystem::path bundleRoot = this->options.dataDir;
    if (bundleRoot.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-devserver-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so pattern holds the real path
        // afterwards. If it fails, bundleRoot stays empty and no asset routes are mounted.
        if (::mkdtemp(pattern.data())) {
            bundleRoot = pattern;
            std::lock_guard lock(ownedBundleMutex());
            // Only folders created here are entered, so the destructor never deletes a data folder
            // the caller named.
            ownedBundleRoots()[this] = bundleRoot;
        }
    }
    if (!bundleRoot.empty()) {
        std::string packError;
        if (!PackDevBundles(bundleRoot, &packError)) {
            error = "the asset bundles could not be packed: " + packError;
        }
        MountAssetRoutes(*server, bundleRoot / "bundles");
    }
#endif

    // In seconds: an idle connection is dropped soon instead of holding one of the server's worker
    // threads.
    server->set_keep_alive_timeout(1);
    // A grown kingdom's server save is a form body of many kilobytes: the body is read here, whole, as
    // the game sent it, up to a bound, instead of through the form parser and its 8 KB limit.
    server->set_payload_max_length(MaxBodyBytes);
    server->Post(std::string(ScriptPrefix) + "([^/]+)", [this](const httplib::Request& req, httplib::Response& res,
                                                              const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        int status = 200;
        std::string answer;
        std::optional<HostileAnswer> hostile;
        double silence = 0;
        // handle takes and releases the state lock itself. What follows works on its outputs
        // alone, and only breaks the transport where the switch asks for it.
        handle(req.matches[1], body, req.get_header_value("Content-Type"),
               req.get_header_value(std::string(CustomHeaderName)), status, answer, hostile, silence);
        if (hostile == HostileAnswer::Silence) {
            // Outside the state lock: the other calls go on meanwhile.
            std::this_thread::sleep_for(std::chrono::duration<double>(silence));
        }
        // The extra byte keeps the promised length above zero even when the answer is empty.
        if (hostile == HostileAnswer::Reset) {
            // The headers promise a body that never comes: the connection closes under the client.
            res.set_content_provider(answer.size() + 1, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        // Replaces whatever handle left, including a 403 or 404, since the switch is read before
        // those checks.
        if (hostile == HostileAnswer::Status500) {
            status = 500;
            answer = "Internal Server Error";
        }
        res.status = status;
        res.set_content(answer, "text/plain; charset=utf-8");
    });
}

DevServer::~DevServer()
{
    // Serving must end first: the routes use this object and the bundle folder, and destroying a
    // thread that is still joinable would end the process.
    Stop();
    std::filesystem::path own;
    {
        // The path is copied out and the entry erased under the lock; the slow removal of the
        // files then runs without holding up other servers.
        std::lock_guard lock(ownedBundleMutex());
        if (const auto it = ownedBundleRoots().find(this); it != ownedBundleRoots().end()) {
            own = it->second;
            ownedBundleRoots().erase(it);
        }
    }
    if (!own.empty()) {
        // The error code overload does not throw, as a destructor must not; a folder that cannot
        // be removed is left behind.
        std::error_code ec;
        std::filesystem::remove_all(own, ec);
    }
}

// Checks the refusals, binds, then listens on a thread of its own. Binding comes first so that the
// port is known, and a taken port reported, before the thread exists.
bool DevServer::Start()
{
    if (IsRunning()) {
        return true;
    }
    if (!startRefusal.empty()) {
        error = startRefusal;
        return false;
    }
    if (cipherKey.empty()) {
        // A reason the constructor recorded, such as unreadable settings, says more than the
        // general text and is kept.
        if (error.empty()) {
            error = "no cipher key";
        }
        return false;
    }
    if (options.port == 0) {
        port = server->bind_to_any_port(options.host);
    } else {
        port = server->bind_to_port(options.host, options.port) ? options.port : -1;
    }
    if (port <= 0) {
        error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
        // Back to 0, so that Port() and BaseUrl() do not show the -1 of a failed bind.
        port = 0;
        return false;
    }
    // listen_after_bind blocks until the server is stopped, hence the separate thread.
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() only reaches a server that has begun listening.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!server->is_running()) {
        error = "the server did not start";
        Stop();
        return false;
    }
    return true;
}

// May be called repeatedly: after the join the thread is no longer joinable. Do not call it from a
// script handler, since the join waits for the listening thread, which in turn waits for its
// running handlers.
void DevServer::Stop()
{
    if (server) {
        server->stop();
    }
    if (thread.joinable()) {
        thread.join();
    }
}

bool DevServer::IsRunning() const
{
    return server && server->is_running();
}

std::string DevServer::BaseUrl() const
{
    // The port is 0 until Start has bound one, so ask for the address only after a successful
    // start.
    return "http://" + options.host + ":" + std::to_string(port) + "/";
}

void DevServer::Register(std::string script, ScriptAccess access, ScriptHandler handler)
{
    // handle holds this same mutex while a handler runs, and it is not recursive: a handler that
    // calls Register, Unregister, Received or WithState would deadlock.
    std::lock_guard lock(mutex);
    scripts.Register(std::move(script), access, std::move(handler));
}

void DevServer::Unregister(std::string_view script)
{
    std::lock_guard lock(mutex);
    scripts.Unregister(script);
}

httplib::Server& DevServer::HttpServer()
{
    return *server;
}

std::vector<ReceivedCall> DevServer::Received() const
{
    std::lock_guard lock(mutex);
    // A copy made under the lock, so the caller can walk it while further calls arrive.
    return received;
}

void DevServer::ClearReceived()
{
    std::lock_guard lock(mutex);
    received.clear();
}

std::string DevServer::EncodeAnswer(const engine::JsonValue& answer) const
{
    const std::string text = engine::Json::Dump(answer);
    // Zero bytes fill the last block and no length is sent. JSON text never ends in a zero byte,
    // so the reader can strip them without loss. The cipher key must have been loaded.
    const std::vector<uint8_t> cipher = engine::Rijndael256::EncryptEcbZeroFill(Bytes(cipherKey), Bytes(text));
    return "." + engine::Base64::Encode(cipher) + "\n";
}

std::optional<std::string> DevServer::DecodeAcc(const std::string& acc) const
{
    auto cipher = engine::Base64::Decode(acc);
    if (!cipher || cipherKey.empty()) {
        return std::nullopt;
    }
    auto plain = engine::Rijndael256::DecryptEcb(Bytes(cipherKey), *cipher);
    if (!plain) {
        return std::nullopt;
    }
    std::string text(plain->begin(), plain->end());
    // Removes the zero fill of the last block; without this the trailing zero bytes would reach
    // the JSON parser.
    while (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

engine::JsonValue DevServer::makeInfo(const ScriptReply& reply, const DevAccount* account) const
{
    engine::JsonValue info = engine::JsonValue::object();
    info["$_sys_ver_$"] = state->serverStamp;
    info["$_sys_time_$"] = std::to_string(state->ServerSeconds());
    info["$_sys_result_$"] = reply.code;
    if (state->refreshCode) {
        info["$_sys_refresh_$"] = *state->refreshCode;
    }
    // A count set in the state wins over the account's own; with neither, the field is left out.
    if (state->adLeft) {
        info["$_sys_ad_left_$"] = std::to_string(*state->adLeft);
    } else if (account) {
        info["$_sys_ad_left_$"] = std::to_string(AdsLeftToday(*account, *state));
    }
    if (state->cacheMode) {
        info["$_sys_cache_$"] = *state->cacheMode;
    }
    if (state->serviceMode) {
        info["$_sys_service_$"] = *state->serviceMode;
    }
    // Copied last, so a script's own entries replace the defaults above. The "$_sys_service_$" of
    // a maintenance answer overrides serviceMode this way.
    if (reply.info.is_object()) {
        for (auto it = reply.info.begin(); it != reply.info.end(); ++it) {
            info[it.key()] = it.value();
        }
    }
    return info;
}

void DevServer::handle(const std::string& script, const std::string& body, const std::string& contentType,
                       const std::string& customHeader, int& status, std::string& answer,
                       std::optional<HostileAnswer>& hostile, double& silenceSeconds)
{
    // Held to the end, handler included, which is what runs the scripts one at a time and keeps
    // account pointers from changing under them.
    std::lock_guard lock(mutex);
    if (const auto it = state->hostile.find(script); it != state->hostile.end()) {
        hostile = it->second;
        // A switch set for the script goes before the save outage and does not use up its count.
        // With refusedSaves at 2 and no switch, the first two uploads get 500 and the third runs.
        silenceSeconds = state->silenceSeconds;
    } else if (script == "save2.php" && state->refusedSaves > 0) {
        --state->refusedSaves;
        hostile = HostileAnswer::Status500;
    }
    ReceivedCall call;
    call.at = std::chrono::steady_clock::now();
    call.script = script;
    call.contentType = contentType;
    call.customHeader = customHeader;
    if (customHeader != CustomHeaderValue) {
        status = 403;
        answer = "forbidden";
        // Refused calls are recorded too, but before the form is read, so their acc, json and
        // params stay empty.
        received.push_back(std::move(call));
        return;
    }
    const auto form = ParseForm(body);
    if (auto it = form.find("acc"); it != form.end()) {
        call.acc = it->second;
    }
    if (auto it = form.find("lang"); it != form.end()) {
        call.lang = it->second;
    }
    engine::JsonValue params;
    if (auto text = DecodeAcc(call.acc)) {
        call.json = *text;
        // Text that deciphers but is no JSON object stays visible in call.json, while params
        // remains null and leads to BadRequest below.
        if (auto parsed = engine::Json::Parse(*text); parsed && parsed->is_object()) {
            params = std::move(*parsed);
        }
    }
    call.params = params;
    // Recorded before the script is looked up, so calls that end in 404 or a broken answer are
    // listed as well.
    received.push_back(call);

    const ScriptRegistry::Entry* entry = scripts.Find(script);
    // A registered script need not be in the catalogue; only a name found in neither place is a
    // 404.
    if (!entry && !ScriptRegistry::InCatalogue(script)) {
        status = 404;
        answer = "not found";
        return;
    }
    ScriptReply reply;
    DevAccount* account = nullptr;
    uint32_t accountId = 0;
    // One hour ahead on the server's clock, so a fixed clock gives a fixed text: at second 0 it is
    // "1970-01-01 01:00:00".
    const std::string maintenanceEnd = state->SecondsText(state->ServerSeconds() + 3600);
    if (hostile == HostileAnswer::Status500) {
        // A server error before the script ran: nothing changes, the session's key included.
        return;
    }
    if (hostile == HostileAnswer::MaintenanceText) {
        status = 200;
        answer = "MAINTENANCE=" + maintenanceEnd + ",https://maintenance.example/\n";
        return;
    }
    // The maintenance kinds come before the parameter checks, so they answer even an undecodable
    // request, and no handler runs or state is saved.
    if (hostile == HostileAnswer::MaintenanceNotice) {
        reply = ScriptReply::Ok({{"end_maintenance", maintenanceEnd}});
    } else if (hostile == HostileAnswer::MaintenanceService) {
        reply = ScriptReply::Error(HttpMaintenanceCode);
        reply.info["$_sys_service_$"] = "Maintenance";
    } else if (!params.is_object()) {
        reply = ScriptReply::Error(ServerCode::BadRequest);
    } else if (!entry) {
        reply = ScriptReply::Error(ServerCode::NotBuilt);
    } else {
        bool allowed = true;
        if (entry->access == ScriptAccess::User) {
            const auto uid = ParamText(params, "user_id");
            const auto key = ParamText(params, "crypt_key");
            // A missing or malformed id becomes 0, which is treated as no account.
            const uint32_t id = uid ? ParseNumber<uint32_t>(*uid).value_or(0) : 0;
            account = id ? state->FindById(id) : nullptr;
            // An empty stored key means no session. Without that test a logged-out account would
            // accept an empty crypt_key. Save does not write the key, so accounts read back after
            // a restart need a new login.
            if (!account || account->cryptKey.empty() || !key || *key != account->cryptKey) {
                allowed = false;
                account = nullptr;
                reply = ScriptReply::Error(ServerCode::BadSession);
                reply.result = std::string(ServerCode::BadSessionText);
            } else {
                // The skip counter travels with the common parameters after every change.
                if (auto count = ParamText(params, "skip_count")) {
                    // A count that is not a number leaves the old value. These fields are stored
                    // before the handler runs, so it sees the new ones.
                    if (auto value = ParseNumber<int32_t>(*count)) {
                        account->skipCount = *value;
                    }
                }
                if (auto date = ParamText(params, "skip_date")) {
                    account->skipDate = *date;
                }
                if (auto uniq = ParamText(params, "user_uniq")) {
                    account->uniq = *uniq;
                }
            }
        }
        if (allowed) {
            // The id is kept because the handler may remove the account, which would leave the
            // pointer dangling; the account is looked up afresh afterwards.
            accountId = account ? account->id : 0;
            ScriptCall scriptCall{script, params, call.lang, account};
            reply = entry->handler(scriptCall, *state);
            // The key changes only on success, so after an error reply the client can go on with
            // the key it holds.
            if (entry->access == ScriptAccess::User && reply.IsOk()) {
                // The account may be gone (removal) or logged out; otherwise the key rolls.
                if (DevAccount* still = state->FindById(accountId); still && !still->cryptKey.empty()) {
                    reply.result["user_id"] = std::to_string(still->id);
                    // The previous key stops working here. When a switch then garbles or withholds
                    // the answer, the client never learns the new key, and repeating the call with
                    // the old one gives BadSession.
                    reply.result["crypt_key"] = state->IssueCryptKey(*still);
                    AddPremium(*still, reply.result);
                }
            }
            // Also after an error reply, since the skip fields may have changed before the handler
            // ran.
            state->Save();
        }
    }

    status = 200;
    // A plain body is sent unenciphered, a raw answer enciphered but without "result" and "info".
    // Neither is touched by the OldStamp and WrongKey switches, which act on the full envelope
    // only.
    if (reply.plainBody) {
        answer = *reply.plainBody;
    } else if (reply.rawAnswer) {
        answer = EncodeAnswer(*reply.rawAnswer);
    } else {
        engine::JsonValue whole = engine::JsonValue::object();
        whole["result"] = reply.result;
        // The account the answer goes to: the caller's, or the one a login or creation names.
        DevAccount* to = accountId ? state->FindById(accountId) : nullptr;
        if (!to && reply.result.is_object()) {
            if (auto uid = ParamText(reply.result, "user_id")) {
                to = state->FindById(ParseNumber<uint32_t>(*uid).value_or(0));
            }
        }
        whole["info"] = makeInfo(reply, to);
        // Set after makeInfo, so it also replaces a stamp the script itself supplied.
        if (hostile == HostileAnswer::OldStamp) {
            whole["info"]["$_sys_ver_$"] = "1001010000";
        }
        answer = EncodeAnswer(whole);
        if (hostile == HostileAnswer::WrongKey) {
            const std::string text = engine::Json::Dump(whole);
            // The reversed key has the same length, so the cipher still takes it. If both begin
            // with the same character, its lowest bit is flipped so that they surely differ:
            // "abcd" gives "dcba", but "abca" gives "acba" and then a changed first byte.
            std::string otherKey(cipherKey.rbegin(), cipherKey.rend());
            otherKey[0] = static_cast<char>(otherKey[0] == cipherKey[0] ? otherKey[0] ^ 1 : otherKey[0]);
            answer = "." + engine::Base64::Encode(engine::Rijndael256::EncryptEcbZeroFill(Bytes(otherKey), Bytes(text))) + "\n";
        }
    }
    // These kinds spoil only the finished body: the script has run, its changes are saved, and the
    // status stays 200.
    if (hostile == HostileAnswer::Garbage) {
        answer = "<html><body>502 Bad Gateway</body></html>";
    } else if (hostile == HostileAnswer::Empty) {
        answer.clear();
    } else if (hostile == HostileAnswer::Truncated) {
        // Integer division: 101 characters become 50, and the closing line feed is lost with the
        // rest.
        answer.resize(answer.size() / 2);
    }
}

} // namespace kingdom::devserver
