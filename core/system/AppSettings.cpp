// Reading and checking the app's settings file.
#include "core/system/AppSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/codec/Json.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace kingdom {

bool AppSettings::loaded = false;
std::string AppSettings::cipherKey;
std::string AppSettings::appServerUrl;
std::vector<std::string> AppSettings::assetServerUrls;
std::string AppSettings::webServerUrl;
std::string AppSettings::guestPassword;

namespace {
constexpr size_t AssetServerUrlCount = 2;

bool Fail(const std::string& path, std::string_view reason)
{
    engine::Debug::LogError("settings file '" + path + "' not used: " + std::string(reason));
    return false;
}
} // namespace

bool AppSettings::IsValidCipherKey(std::string_view key)
{
    if (key.size() != 32) {
        return false;
    }
    for (char c : key) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool AppSettings::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Fail(path, "cannot be opened");
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto root = engine::Json::Parse(text.str());
    if (!root || !root->is_object()) {
        return Fail(path, "not a JSON object");
    }
    auto key = engine::Json::GetString(*root, "cipher_key");
    auto app = engine::Json::GetString(*root, "app_server_url");
    auto web = engine::Json::GetString(*root, "web_server_url");
    auto guest = engine::Json::GetString(*root, "guest_password");
    const engine::JsonValue* assets = engine::Json::GetArray(*root, "asset_server_urls");
    if (!key || !app || !web || !guest || !assets) {
        return Fail(path, "an entry is missing or not a text");
    }
    if (!IsValidCipherKey(*key)) {
        return Fail(path, "the cipher key is not 32 ASCII characters");
    }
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
    cipherKey = std::move(*key);
    appServerUrl = std::move(*app);
    webServerUrl = std::move(*web);
    guestPassword = std::move(*guest);
    assetServerUrls = std::move(assetUrls);
    loaded = true;
    return true;
}

std::string AppSettings::DefaultPath()
{
    return (std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "testing" / "dev_settings.json").string();
}

void AppSettings::Reset()
{
    loaded = false;
    cipherKey.clear();
    appServerUrl.clear();
    assetServerUrls.clear();
    webServerUrl.clear();
    guestPassword.clear();
}

} // namespace kingdom
