// The settings the app reads at start: the cipher key, the server base addresses, the guest password, the store page and the support address.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kingdom {

// A JSON object file:
//   "cipher_key"        text of exactly 32 ASCII characters (the cipher of local files and requests)
//   "app_server_url"    base address of the application server
//   "asset_server_urls" the two base addresses of the asset server (cache enabled, cache disabled)
//   "web_server_url"    base address of the web pages
//   "guest_password"    the password of the guest account known to the server
//   "store_url"         optional: the app's page in the device's store
//   "support_mail"      optional: the address that support inquiries are mailed to
//   "force_login_key"   optional: the key that asks the server to end another device's session
//   "ad_unit_id"        optional: the unit id of the rewarded-video placement at the advertising service
//   "ad_request_keyword" optional: the one keyword of every advert request
// The repository ships only the development settings (devserver/dev_settings.json); a production
// build supplies its own file. The key is never written to the log.
class AppSettings {
public:
    // Reads the file. On success every setting is replaced; on failure (missing file, not a JSON
    // object, a missing or mistyped entry, a key that is not 32 ASCII characters) nothing changes
    // and the reason is logged.
    static bool Load(const std::string& path);
    // The development settings shipped with the sources, used when the app is given no file.
    static std::string DefaultPath();
    // True once a settings file was read.
    static bool IsLoaded() { return loaded; }

    static const std::string& CipherKey() { return cipherKey; }
    static const std::string& AppServerUrl() { return appServerUrl; }
    static const std::vector<std::string>& AssetServerUrls() { return assetServerUrls; }
    static const std::string& WebServerUrl() { return webServerUrl; }
    static const std::string& GuestPassword() { return guestPassword; }
    // Empty when the file names none.
    static const std::string& StoreUrl() { return storeUrl; }
    // Empty when the file names none.
    static const std::string& SupportMail() { return supportMail; }
    static const std::string& ForceLoginKey() { return forceLoginKey; }
    static const std::string& AdUnitId() { return adUnitId; }
    static const std::string& AdRequestKeyword() { return adRequestKeyword; }

    // Point the game at another server (the development server on a free port, for example);
    // nothing else changes, the loaded mark included.
    static void SetAppServerUrl(std::string url) { appServerUrl = std::move(url); }
    static void SetAssetServerUrls(std::vector<std::string> urls) { assetServerUrls = std::move(urls); }
    // The game server at a base address (a "/" is added when it lacks one) and, unless an asset
    // address is given, the asset server on the same host: "<base>cache/" and "<base>nocache/"
    // for the two cache flags, as the development server serves them; a given asset address
    // serves both flags.
    static void UseServer(std::string appUrl, std::optional<std::string> assetUrl = std::nullopt);
    // A base address the settings can take: "http://" or "https://" and a host.
    static bool IsServerUrl(std::string_view url);

    // A valid cipher key: exactly 32 characters, each ASCII.
    static bool IsValidCipherKey(std::string_view key);

    // Back to the start state: nothing loaded, every setting empty.
    static void Reset();

private:
    static bool loaded;
    static std::string cipherKey;
    static std::string appServerUrl;
    static std::vector<std::string> assetServerUrls;
    static std::string webServerUrl;
    static std::string guestPassword;
    static std::string storeUrl;
    static std::string supportMail;
    static std::string forceLoginKey;
    static std::string adUnitId;
    static std::string adRequestKeyword;
};

} // namespace kingdom
