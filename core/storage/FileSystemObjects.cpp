// The file store's object files: serialized objects stored enciphered, plain or zlib-compressed.
#include <filesystem>

#include "core/storage/Cipher.h"
#include "core/storage/FileSystem.h"
#include "core/util/Utf16.h"
#include "platform/engine/Debug.h"
#include "world/save/SaveVersion.h"

namespace kingdom {

namespace {

// Deciphered bytes carry up to 31 bytes of zero fill after the serialized value. The serialized
// form is self-delimiting, so at most one of the candidate lengths reads as a whole value.
std::optional<engine::SerialValue> ReadFilled(std::span<const uint8_t> bytes)
{
    size_t length = bytes.size();
    for (size_t fill = 0; fill < 32; ++fill) {
        if (auto value = engine::ObjectSerializer::Read(bytes.first(length))) {
            return value;
        }
        if (length == 0 || bytes[length - 1] != 0) {
            break;
        }
        --length;
    }
    return std::nullopt;
}

} // namespace

bool FileSystem::WriteCryptoObj(std::string_view name, const engine::SerialValue& object)
{
    const std::vector<uint8_t> bytes = engine::ObjectSerializer::Write(object);
    if (bytes.empty()) {
        engine::Debug::LogError("file store: cannot serialize " + std::string(name));
        return false;
    }
    auto cipher = Cipher::EncryptArray(bytes);
    if (!cipher) {
        return false;
    }
    return WriteFile(name, *cipher);
}

std::optional<engine::SerialValue> FileSystem::ReadCryptoObj(std::string_view name, bool silent)
{
    // A missing file reads as nothing without a word; anything else in its place is named by the read.
    auto bytes = ReadFile(name);
    if (!bytes || bytes->empty()) {
        if (!silent) {
            engine::Debug::LogWarning("file store: no object file " + std::string(name));
        }
        return std::nullopt;
    }
    auto plain = Cipher::DecryptArray(*bytes);
    std::optional<engine::SerialValue> value = plain ? ReadFilled(*plain) : std::nullopt;
    if (!value && !silent) {
        engine::Debug::LogWarning("file store: object file " + std::string(name) + " is unreadable");
    }
    return value;
}

bool FileSystem::WriteCompressObj(std::string_view name, const engine::SerialValue& object)
{
    const std::vector<uint8_t> bytes = engine::ObjectSerializer::Write(object);
    if (bytes.empty()) {
        engine::Debug::LogError("file store: cannot serialize " + std::string(name));
        return false;
    }
    if (FileWriteByFullPath(MakeDocumentSavePath(name, true, true), bytes)) {
        return true;
    }
    return CompressZip::Compress(MakeDocumentSavePath(name, false, false), bytes);
}

std::optional<engine::SerialValue> FileSystem::ReadCompressObj(std::string_view name, bool silent)
{
    const std::string slotName = getSaveFolder() + std::string(name);
    const std::string plainName = slotName + std::string(orgFileKey);
    // Each form is read only when it is a regular file (a missing one silently, anything else named).
    if (auto bytes = ReadFile(plainName)) {
        if (auto value = engine::ObjectSerializer::Read(*bytes)) {
            if (!IsSafeSave(slotName)) {
                SetBrokenSave();
            }
            return value;
        }
    }
    const std::string path = FullPath(slotName);
    auto bytes = path.empty() ? std::nullopt : CompressZip::Decompress(path);
    auto value = bytes ? engine::ObjectSerializer::Read(*bytes) : std::nullopt;
    if (!value && !silent) {
        engine::Debug::LogWarning("file store: object file " + slotName + " is unreadable");
    }
    return value;
}

bool FileSystem::writeBufGip(std::string_view name, std::span<const uint8_t> bytes)
{
    return CompressZip::Compress(MakeDocumentSavePath(name, false, false), bytes);
}

std::shared_ptr<SaveVersion> FileSystem::ReadVersionText(std::string_view name)
{
    SlotFile file;
    if (std::optional<std::vector<uint8_t>> bytes = ReadFile(getSaveFolder() + std::string(name) + std::string(orgFileKey))) {
        file.outcome = SlotFile::Outcome::Read;
        file.plain = true;
        file.bytes = std::move(*bytes);
    }
    return ReadVersionText(name, file);
}

std::shared_ptr<SaveVersion> FileSystem::ReadVersionText(std::string_view name, const SlotFile& file)
{
    if (file.outcome == SlotFile::Outcome::Read && file.plain) {
        std::string_view raw(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        std::string text = Utf16::ToUtf8(Utf16::ToUtf16(raw));
        if (!text.empty()) {
            auto version = std::make_shared<SaveVersion>(text);
            if (version->IsCurrentVersion()) {
                return version;
            }
        }
    }
    // An older generation kept its version as a serialized object: its text.
    auto value = ReadCompressObj(name, true);
    if (const std::string* text = value ? value->Get<std::string>() : nullptr) {
        return std::make_shared<SaveVersion>(*text);
    }
    return nullptr;
}

} // namespace kingdom
