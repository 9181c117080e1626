// UuidPlugin: the install id's sources in their order, its generator, and the forwarders to the device.
#include "server/device/UuidPlugin.h"

#include <vector>

#include "core/util/Utf16.h"
#include "platform/device/Clipboard.h"
#include "platform/device/SecureRandom.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/device/AndroidTools.h"
#include "server/device/AndroidUuidPlugin.h"

namespace kingdom {

// Finds the install id by asking the engine preference first and the Android stores second, and
// generates one when neither holds a long enough text. Validity is a matter of length alone,
// tested by isEmptyUUID on both reads and in SetUUID. An id found on the Android side is copied
// into the preference only, while a generated one passes through SetUUID to both sides. The
// remaining methods hand their work to the device classes.
std::string UuidPlugin::GetUUID()
{
    std::string stored = engine::PlayerPrefs::GetString(key, "");
    if (!isEmptyUUID(stored)) {
        return stored;
    }
    // Only the Android stores are read here: a device id from the fallbacks never becomes the id.
    std::string android = AndroidUuidPlugin::getUUID();
    if (!isEmptyUUID(android)) {
        engine::PlayerPrefs::SetString(key, android);
        engine::PlayerPrefs::Save();
        return android;
    }
    std::string made = makeUUID();
    // If generation failed, the text is empty and SetUUID ignores it, so nothing is stored and the
    // next call tries again.
    SetUUID(made);
    return made;
}

void UuidPlugin::SetUUID(std::string_view uuid)
{
    // Checking before either write keeps a short text from replacing a good id in one of the
    // stores.
    if (isEmptyUUID(uuid)) {
        return;
    }
    engine::PlayerPrefs::SetString(key, uuid);
    engine::PlayerPrefs::Save();
    AndroidUuidPlugin::SetUUID(uuid);
}

void UuidPlugin::DelUUID()
{
    engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
    AndroidUuidPlugin::DelUUID();
}

std::string UuidPlugin::makeUUID()
{
    constexpr uint32_t alphabetSize = static_cast<uint32_t>(Alphabet.size()); // 63
    std::string id;
    id.reserve(Length);
    // Rejection sampling keeps every character uniform: bytes at or above the largest multiple of
    // the range are drawn again.
    std::vector<uint8_t> pool;
    size_t next = 0;
    // The pool and its read position are captured by reference, so bytes left from one draw serve
    // the next and the source is asked only once per 64 bytes.
    auto draw = [&](uint32_t range) -> std::optional<uint32_t> {
        // For a range of 63 the limit is 252, so bytes 252 to 255 are redrawn; for 62 it is 248.
        // Without this the first few characters would come up more often.
        const uint32_t limit = 256 - 256 % range;
        // The bound ends the loop even if the source keeps returning bytes at or above the limit.
        for (int attempts = 0; attempts < 1024; ++attempts) {
            if (next == pool.size()) {
                pool = engine::SecureRandom::Bytes(64);
                next = 0;
                if (pool.empty()) {
                    return std::nullopt;
                }
            }
            const uint32_t byte = pool[next++];
            if (byte < limit) {
                return byte % range;
            }
        }
        return std::nullopt;
    };
    // The first character is never the hyphen.
    auto first = draw(alphabetSize - 1);
    if (!first) {
        engine::Debug::LogError("UuidPlugin: the random source failed; no install id was made");
        return {};
    }
    // The draw gives 0 to 61, and adding 1 skips the hyphen at index 0.
    id.push_back(Alphabet[*first + 1]);
    while (static_cast<int32_t>(id.size()) < Length) {
        auto r = draw(alphabetSize);
        if (!r) {
            engine::Debug::LogError("UuidPlugin: the random source failed; no install id was made");
            // The characters drawn so far are dropped, so a caller never receives a partial id.
            return {};
        }
        id.push_back(Alphabet[*r]);
    }
    return id;
}

bool UuidPlugin::isEmptyUUID(const std::optional<std::string_view>& uuid)
{
    // The null test must come first, since the later tests dereference the optional. Length counts
    // UTF-16 units, not bytes: 40 is rejected, while 41 or more passes whatever the characters
    // are.
    return !uuid || uuid->empty() || Utf16::Length(*uuid) < Length;
}

bool UuidPlugin::IsConnectingToInternetForAndroid()
{
    return AndroidUuidPlugin::IsConnectingToInternet() == 1;
}

void UuidPlugin::SetClipBoard(const std::optional<std::string_view>& text)
{
    if (text) {
        engine::Clipboard::SetText(*text);
    }
}

void UuidPlugin::WriteImageToAlbum(std::span<const uint8_t> pngData, const std::optional<std::string_view>& fileName)
{
    if (!pngData.empty() && fileName) {
        AndroidTools::WritePublicPicture(*fileName, pngData);
    }
}

// Despite the similar name this is not GetUUID: it skips the preference and the length check, and
// it can return a device id when the Android stores are empty.
std::string UuidPlugin::getUUID() { return AndroidUuidPlugin::GetUUID(); }

// Unlike SetUUID, this accepts a text of any length and leaves the preference unchanged.
void UuidPlugin::setUUID(std::string_view uuid) { AndroidUuidPlugin::SetUUID(uuid); }

void UuidPlugin::delUUID() { AndroidUuidPlugin::DelUUID(); }

std::string UuidPlugin::getSERIAL() { return AndroidUuidPlugin::GetSerialID(); }

} // namespace kingdom
