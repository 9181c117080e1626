// SaveManager: opening, closing and compressing record files in the file store.
#include "core/storage/SaveManager.h"

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "platform/device/BoundedFile.h"
#include "platform/engine/Debug.h"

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
    FileSystem* store = Store();
    if (!store) {
        return LoadOpen(SlotFile{}, unzip, ReadForm::None);
    }
    SlotFile file = store->ReadSlotFile(name, engine::BoundedFile::DataFileBytes, unzip);
    if (file.outcome == SlotFile::Outcome::Refused) {
        engine::Debug::LogError("file store: " + file.why + "; it is refused as damaged");
    }
    ReadForm form = file.plain ? ReadForm::Plain : ReadForm::Compressed;
    if (file.outcome == SlotFile::Outcome::Read && !file.plain && unzip) {
        // After a server save the compressed file is the newest form and its record says so; a
        // compressed file that its record does not describe is older than the plain file that was
        // lost. A staged server copy has no records of its own: its files are the newest form.
        const std::optional<FileSystem::CommitRecord> record = FileSystem::CommittedRecord(FileSystem::getSaveFolder() + std::string(name));
        if (record && !FileSystem::IsRecordedContent(*record, file.path, static_cast<int64_t>(file.bytes.size()), file.check)) {
            form = ReadForm::OlderCompressed;
        }
    }
    return LoadOpen(std::move(file), unzip, form);
}

bool SaveManager::LoadOpen(SlotFile&& file, bool unzip, ReadForm form)
{
    isError = false;
    CloseAll();
    fixName.clear();
    readForm = ReadForm::None;
    lastReadStamp.reset();
    if (file.outcome != SlotFile::Outcome::Read) {
        isError = true;
        return false;
    }
    lastReadStamp = ReadStamp{file.bytes.size(), file.check};
    if (!file.plain && unzip) {
        std::optional<std::vector<uint8_t>> bytes = FileSystem::CompressZip::Decompress(file.bytes);
        if (!bytes) {
            isError = true;
            return false;
        }
        loadStream = std::move(bytes);
    } else {
        loadStream = std::move(file.bytes);
    }
    fixName = std::move(file.path);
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
