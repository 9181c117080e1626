// AndroidUuidPlugin: shared preferences and external file of the install id, device ids with their fallbacks, connectivity.
#include "server/device/AndroidUuidPlugin.h"

#include <cstdio>
#include <vector>

#include "platform/device/AndroidDevice.h"
#include "platform/device/ConnectivityManager.h"
#include "platform/device/ExternalFiles.h"
#include "platform/device/SecureRandom.h"
#include "platform/device/SharedPreferences.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/Debug.h"
#include "server/device/AndroidTools.h"

namespace kingdom {

// Keeps the install id in two Android stores and supplies device ids through a chain of fallbacks.
// A write goes to the shared preferences and then to the external file, while a read tries the
// file first, so the file wins when both hold text. A device id lookup falls from the IMEI or
// serial to the engine's identifier, then to ANDROID_ID, then to a random GUID, and a failed
// platform call is logged before the next source is tried. The class holds no state between calls.
int AndroidUuidPlugin::getSdkVer()
{
    return AndroidTools::GetSdkInt();
}

void AndroidUuidPlugin::SetUUID(std::string_view str)
{
    auto put = engine::SharedPreferences::PutString(PREFS_NAME, key, str);
    if (put.Failed()) {
        engine::Debug::Log("Error writing SharedPreferences: " + put.error);
    }
    // Without an external directory the shared preferences hold the only copy, and the skipped
    // file is not logged.
    if (engine::ExternalFiles::Directory()) {
        auto written = engine::ExternalFiles::WriteText(PREFS_NAME, str);
        if (written.Failed()) {
            engine::Debug::Log("Error writing external file: " + written.error);
        }
    }
}

std::string AndroidUuidPlugin::GetUUID()
{
    // There is no length check here: any non-empty stored text wins over the IMEI, even one that
    // UuidPlugin::isEmptyUUID would reject.
    std::string stored = getUUID();
    return stored.empty() ? getIMEI() : stored;
}

std::string AndroidUuidPlugin::getUUID()
{
    if (engine::ExternalFiles::Directory()) {
        auto file = engine::ExternalFiles::ReadText(PREFS_NAME);
        if (file.Failed()) {
            engine::Debug::Log("Error reading external file: " + file.error);
        } else if (!file.value.empty()) {
            return file.value;
        }
    }
    // A missing key yields the empty default and a failed read yields empty text as well, so
    // callers see both as "no id" and only the log tells them apart.
    auto prefs = engine::SharedPreferences::GetString(PREFS_NAME, key, "");
    if (prefs.Failed()) {
        engine::Debug::Log("Error reading SharedPreferences: " + prefs.error);
        return {};
    }
    return prefs.value;
}

std::string AndroidUuidPlugin::getIMEI()
{
    // From Q (API level 29) on, the IMEI is not even queried. At level 28 the query is made, and
    // the fallback is used only if it fails.
    if (getSdkVer() >= AndroidTools::VERSION_CODES::Q) {
        return getSafeDeviceId();
    }
    auto imei = engine::AndroidDevice::Imei();
    if (imei.Failed()) {
        engine::Debug::Log("IMEI取得エラー (代替IDを使用): " + imei.error);
        return getSafeDeviceId();
    }
    return imei.value;
}

std::string AndroidUuidPlugin::GetSerialID()
{
    if (getSdkVer() >= AndroidTools::VERSION_CODES::Q) {
        return getSafeDeviceId();
    }
    auto serial = engine::AndroidDevice::Serial();
    if (serial.Failed()) {
        engine::Debug::Log("SerialID取得エラー (代替IDを使用): " + serial.error);
        return getSafeDeviceId();
    }
    return serial.value;
}

std::string AndroidUuidPlugin::getSafeDeviceId()
{
    std::string id = engine::SystemInfo::DeviceUniqueIdentifier();
    // The text "n/a" counts as missing, because accepting it would give the same id to every
    // device that reports it.
    if (id.empty() || id == "n/a") {
        return getAndroidId();
    }
    return id;
}

std::string AndroidUuidPlugin::getAndroidId()
{
    auto id = engine::AndroidDevice::AndroidId();
    if (id.Failed()) {
        engine::Debug::Log("ANDROID_ID 取得エラー: " + id.error);
        // This GUID is not stored anywhere here, so callers cannot rely on getting the same value
        // from a later failing call.
        return NewGuidText();
    }
    return id.value;
}

int AndroidUuidPlugin::IsConnectingToInternet()
{
    auto connected = engine::ConnectivityManager::IsConnected();
    if (connected.Failed()) {
        engine::Debug::Log("IsConnectingToInternet エラー: " + connected.error);
        return 0;
    }
    return connected.value ? 1 : 0;
}

std::string AndroidUuidPlugin::NewGuidText()
{
    std::vector<uint8_t> bytes = engine::SecureRandom::Bytes(16);
    if (bytes.size() != 16) {
        bytes.assign(16, 0);
    }
    // Version 4 (random), variant 1.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Keeping the low six bits and setting the top one makes this byte's first hex digit 8, 9, a
    // or b; 0xFF, for example, becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    char hex[3];
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The hyphens go in front of bytes 4, 6, 8 and 10, so 16 bytes give 32 digits and 4
        // hyphens, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

} // namespace kingdom
