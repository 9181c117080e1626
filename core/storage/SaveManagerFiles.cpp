// SaveManager: opening, closing and compressing record files in the file store.
#include "core/storage/SaveManager.h"

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "platform/codec/Zlib.h"

namespace kingdom {

namespace {

// The file store of the running game; null without the game-system object or its store.
FileSystem* Store()
{
    GameSystem* game = GameSystem::Instance();
    return game ? game->FileManager() : nullptr;
}

} // namespace

bool SaveManager::CreateOpen(std::string_view name, bool isTmp, bool isCache)
{
    isError = false;
    CloseAll();
    fixName.clear();
    FileSystem* store = Store();
    if (!store) {
        isError = true;
        return false;
    }
    std::string path = store->MakeDocumentSavePath(name, !isZip, isTmp, isCache);
    if (path.empty()) {
        // No save root: nothing may land in the working folder.
        isError = true;
        return false;
    }
    fixName = std::move(path);
    // Room for a creature file of a large kingdom, so that its records are not copied as it grows.
    OpenSaveStream();
    return true;
}

bool SaveManager::CloseSave()
{
    bool ok = IsSaveOpen() && !saveStream->empty() && !fixName.empty();
    if (ok) {
        ok = isZip ? FileSystem::CompressZip::Compress(fixName, *saveStream)
                   : FileSystem::FileWriteByFullPath(fixName, *saveStream);
    }
    CloseAll();
    fixName.clear();
    isError = !ok;
    return ok;
}

bool SaveManager::LoadOpen(std::string_view name, bool unzip)
{
    isError = false;
    CloseAll();
    fixName.clear();
    FileSystem* store = Store();
    if (!store) {
        isError = true;
        return false;
    }
    const std::string prefix = FileSystem::getSaveFolder();
    const std::string plainName = prefix + std::string(name) + std::string(FileSystem::orgFileKey);
    const std::string storedName = prefix + std::string(name);

    std::optional<std::vector<uint8_t>> bytes;
    readForm = ReadForm::None;
    lastReadStamp.reset();
    ReadForm form = ReadForm::None;
    if (unzip && store->IsFileExists(plainName)) {
        // A local save leaves the plain twin, which is the newest form.
        fixName = store->MakeDocumentSavePath(name, true, false);
        bytes = store->ReadFile(plainName);
        form = ReadForm::Plain;
        if (bytes) {
            lastReadStamp = ReadStamp{bytes->size(), engine::Zlib::Crc32(*bytes)};
        }
    } else if (std::optional<std::vector<uint8_t>> stored = store->ReadFile(storedName)) {
        lastReadStamp = ReadStamp{stored->size(), engine::Zlib::Crc32(*stored)};
        // After a server save the compressed file is the newest form and its record says so; a
        // compressed file that its record does not describe is older than the plain file that was
        // lost. A staged server copy has no records of its own: its files are the newest form.
        const bool older = unzip && FileSystem::IsCommittedContent(storedName, static_cast<int64_t>(lastReadStamp->size),
                                                                   lastReadStamp->check) == false;
        form = older ? ReadForm::OlderCompressed : ReadForm::Compressed;
        fixName = store->MakeDocumentSavePath(name, false, false);
        if (unzip) {
            bytes = FileSystem::CompressZip::Decompress(*stored);
        } else {
            bytes = std::move(stored);
        }
    }
    if (!bytes) {
        fixName.clear();
        isError = true;
        return false;
    }
    loadStream = std::move(bytes);
    loadPos = 0;
    readForm = form;
    return true;
}

std::vector<uint8_t> SaveManager::ReadSaveFile(std::string_view name, uint32_t code)
{
    FileSystem* store = Store();
    std::optional<std::vector<uint8_t>> bytes;
    if (store) {
        bytes = store->ReadFile(FileSystem::getSaveFolder() + std::string(name));
    }
    if (!bytes) {
        isError = true;
        return {};
    }
    if (bytes->empty()) {
        return {};
    }
    for (int i = 0; i < 4; ++i) {
        bytes->push_back(static_cast<uint8_t>(code >> (8 * i)));
    }
    return std::move(*bytes);
}

} // namespace kingdom
