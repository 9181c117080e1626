// Reading and checking the app's settings file.
#include "core/system/AppSettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace kingdom {

// Reads the JSON settings file into static strings that the whole process shares and the accessors
// hand out by reference. Load parses and checks the entire file into locals first and copies them
// to the fields only after the last check, so a refused file leaves the earlier settings in force.
// UseServer may then replace the application and asset addresses, and Reset empties everything
// again. There is no locking here, so changes must not overlap with reads from other threads.
bool AppSettings::loaded = false;
std::string AppSettings::cipherKey;
std::string AppSettings::appServerUrl;
std::vector<std::string> AppSettings::assetServerUrls;
std::string AppSettings::webServerUrl;
std::string AppSettings::storeUrl;
std::string AppSettings::supportMail;
std::string AppSettings::forceLoginKey;
std::string AppSettings::adUnitId;
std::string AppSettings::adRequestKeyword;
std::string AppSettings::guestPassword;

namespace {
// One address per cache flag; UseServer also fills exactly this many.
constexpr size_t AssetServerUrlCount = 2;

// Returns false so that a check in Load can log its reason and leave in one statement. The reason
// goes to the log as it is, so it must not contain a setting's value.
bool Fail(const std::string& path, const std::string& reason)
{
    engine::Debug::LogError("settings file '" + path + "' not used: " + reason);
    return false;
}
} // namespace

// Counts bytes, not letters: 30 ASCII letters and one two-byte UTF-8 letter pass the length test
// with 32 bytes but fail on the first byte of 0x80 or more.
bool AppSettings::IsValidCipherKey(std::string_view key)
{
    if (key.size() != 32) {
        return false;
    }
    for (char c : key) {
        // The cast matters where char is signed: there the byte 0xC3 is negative and would compare
        // as below 0x80.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool AppSettings::Load(const std::string& path)
{
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined is reported as not
    // existing.
    if (!std::filesystem::exists(path, ec)) {
        return Fail(path, "the file does not exist");
    }
    std::ifstream in(path, std::ios::binary);
    // On some platforms a directory opens as a stream without error, so it is ruled out
    // separately.
    if (!in || std::filesystem::is_directory(path, ec)) {
        return Fail(path, "the file cannot be opened");
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto root = engine::Json::Parse(text.str());
    if (!root) {
        return Fail(path, "the file is not JSON");
    }
    if (!root->is_object()) {
        return Fail(path, "the file is not a JSON object");
    }
    auto key = engine::Json::GetString(*root, "cipher_key");
    auto app = engine::Json::GetString(*root, "app_server_url");
    auto web = engine::Json::GetString(*root, "web_server_url");
    auto guest = engine::Json::GetString(*root, "guest_password");
    // Optional: the app's page in the device's store, the support address and the key of a forced login.
    auto store = engine::Json::GetString(*root, "store_url");
    auto support = engine::Json::GetString(*root, "support_mail");
    auto forceLogin = engine::Json::GetString(*root, "force_login_key");
    // Optional: the rewarded-video placement at the advertising service and its request keyword.
    auto adUnit = engine::Json::GetString(*root, "ad_unit_id");
    auto adKeyword = engine::Json::GetString(*root, "ad_request_keyword");
    const engine::JsonValue* assets = engine::Json::GetArray(*root, "asset_server_urls");
    // Once this loop has passed, the four optionals hold values and may be dereferenced below.
    for (const auto& [name, found] : {std::pair{"cipher_key", key.has_value()}, std::pair{"app_server_url", app.has_value()},
                                      std::pair{"web_server_url", web.has_value()},
                                      std::pair{"guest_password", guest.has_value()}}) {
        if (!found) {
            return Fail(path, "\"" + std::string(name) + "\" is missing or not a text");
        }
    }
    // An optional entry may be left out, but when it is there it is a text like the others.
    for (const char* name : {"store_url", "support_mail", "force_login_key", "ad_unit_id", "ad_request_keyword"}) {
        // GetString gives no value for an absent and for a mistyped entry alike. Has tells them
        // apart: no "store_url" is accepted, "store_url": 7 is refused.
        if (engine::Json::Has(*root, name) && !engine::Json::IsString(*root, name)) {
            return Fail(path, "\"" + std::string(name) + "\" is not a text");
        }
    }
    if (!assets) {
        return Fail(path, "\"asset_server_urls\" is missing or not a list");
    }
    if (!IsValidCipherKey(*key)) {
        // The key itself never reaches the log; its length says what is wrong.
        const bool ascii = std::all_of(key->begin(), key->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // Content is reported before length: a key of 10 characters with a non-ASCII one among
        // them gets the second message.
        return Fail(path, ascii ? "the cipher key has " + std::to_string(key->size()) + " characters, not 32"
                                : std::string("the cipher key holds a character that is not ASCII"));
    }
    // Collected locally, because a later item can still be refused after earlier ones were taken.
    std::vector<std::string> assetUrls;
    for (const auto& item : *assets) {
        auto url = engine::Json::AsString(item);
        if (!url) {
            return Fail(path, "an asset server address is not a text");
        }
        assetUrls.push_back(std::move(*url));
    }
    if (assetUrls.size() != AssetServerUrlCount) {
        return Fail(path, "asset_server_urls must hold two addresses");
    }
    // Nothing below can refuse the file any more. A new check belongs above this line, or a
    // refused file would leave a mix of old and new settings.
    cipherKey = std::move(*key);
    appServerUrl = std::move(*app);
    webServerUrl = std::move(*web);
    guestPassword = std::move(*guest);
    // An optional entry left out becomes empty, even if an earlier load had set it.
    storeUrl = store.value_or("");
    supportMail = support.value_or("");
    forceLoginKey = forceLogin.value_or("");
    adUnitId = adUnit.value_or("");
    adRequestKeyword = adKeyword.value_or("");
    assetServerUrls = std::move(assetUrls);
    loaded = true;
    return true;
}

namespace {
std::string WithSlash(std::string url)
{
    // The empty text also becomes "/"; testing it first keeps back() from being called on an empty
    // string.
    if (url.empty() || url.back() != '/') {
        url += '/';
    }
    return url;
}
} // namespace

bool AppSettings::IsServerUrl(std::string_view url)
{
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (url.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '/') {
            return true;
        }
    }
    return false;
}

// Takes the addresses unchecked; IsServerUrl is the separate test for them.
void AppSettings::UseServer(std::string appUrl, std::optional<std::string> assetUrl)
{
    appServerUrl = WithSlash(std::move(appUrl));
    if (assetUrl) {
        const std::string asset = WithSlash(std::move(*assetUrl));
        assetServerUrls = {asset, asset};
    } else {
        assetServerUrls = {appServerUrl + "cache/", appServerUrl + "nocache/"};
    }
}

std::string AppSettings::DefaultPath()
{
    // A sibling of the built-in root: "/src/assets" leads to "/src/devserver/dev_settings.json".
    // With a trailing slash, parent_path would only strip that slash.
    return (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "devserver" / "dev_settings.json").string();
}

// The fields are listed by hand, so a new setting must be added here too or it would outlive the
// reset.
void AppSettings::Reset()
{
    loaded = false;
    cipherKey.clear();
    appServerUrl.clear();
    assetServerUrls.clear();
    webServerUrl.clear();
    guestPassword.clear();
    storeUrl.clear();
    supportMail.clear();
    forceLoginKey.clear();
    adUnitId.clear();
    adRequestKeyword.clear();
}

} // namespace kingdom
