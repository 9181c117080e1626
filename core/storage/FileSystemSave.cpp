// The file store's save runs with their two-phase commit, version text and local save.
#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "core/storage/FileSystem.h"
#include "core/system/LocalEventPoint.h"
#include "core/system/NoticeInfo.h"
#include "core/system/ServerSaveConditionRecord.h"
#include "core/util/DateTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MailboxOldPattern = "pl_mbox*";
constexpr std::string_view MailboxRecordName = "pl_mbox8885";
// The marker's line that asks the commit to delete the slot's quick-save files.
constexpr std::string_view DropQuickSaveLine = "-pc_autosave_d";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty()) {
        return text;
    }
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A name that the commit may take from its marker: a bare "tmp_" file name of the save root.
bool IsCommitName(std::string_view name)
{
    return name.starts_with(FileSystem::tmpSaveFolder) && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

} // namespace

// ---- Save runs ----

void FileSystem::CreateSaveTemp()
{
    // A commit that could not be finished at start owns the "tmp_" files it lists: finish it first.
    if (IsFileExists(commitMarkerName)) {
        RecoverInterruptedCommit();
    }
    AbandonSaveTemp();
}

void FileSystem::AbandonSaveTemp()
{
    // The world's temporary files, the temporary quick save and slot record, from one listing.
    const std::string quickSave = std::string(tmpSaveFolder) + std::string(quickSaveName);
    const std::string slotRecord = std::string(tmpSaveFolder) + std::string(slotRecordName);
    for (const std::string& name : ListFiles(std::string(tmpSaveFolder) + "*")) {
        if (name.starts_with("tmp_ws") || name.starts_with(quickSave) || name == slotRecord) {
            DeleteFile(name);
        }
    }
}

bool FileSystem::FinalyzeSaveTemp(bool delOrg, bool dropQuickSave)
{
    const std::string& root = FilePath();
    if (root.empty()) {
        return false;
    }
    const std::string prefix = getSaveFolder();
    const std::string slotRecord = std::string(tmpSaveFolder) + std::string(slotRecordName);
    DeleteFile(slotRecord); // left by a run that was never committed
    std::vector<std::string> names = ListFiles(std::string(tmpSaveFolder) + "*");
    // The record of each new file, check value included, made from its bytes before anything moves
    // (a rename keeps a file's time and size).
    std::map<std::string, CommitRecord> made;
    for (const std::string& name : names) {
        const std::optional<CommitRecord> record = RecordOfFile(FullPath(name));
        if (!record) {
            // Committed without its record, the file would be refused by the next load.
            engine::Debug::LogError("file store: the record of " + name + " cannot be made; the save is not committed");
            return false;
        }
        made.emplace(SafeSaveKey(ReplaceAll(name, tmpSaveFolder, prefix), prefix), *record);
    }
    // The slot's record file is one more file of the set, so that it always describes the files
    // that the commit leaves in the slot.
    if (const std::optional<std::string> next = nextSlotRecord(prefix, made, dropQuickSave)) {
        if (!WriteFile(slotRecord, TextBytes(*next))) {
            DeleteFile(slotRecord);
            return false;
        }
        names.push_back(slotRecord);
    }
    if (names.empty()) {
        return !dropQuickSave || FinishCommit(prefix, true);
    }

    // The marker records the whole set before anything moves: a crash in the middle of the renames
    // is finished from it at the next start, so a mixed set of old and new files never loads. The
    // quick save that a full save replaces is listed too: laid over the new creature files at the
    // next load, the older quick save would mix the two saves.
    std::string marker = prefix + "\n" + (delOrg ? "1" : "0") + "\n";
    for (const std::string& name : names) {
        marker += name + "\n";
    }
    if (dropQuickSave) {
        marker += std::string(DropQuickSaveLine) + "\n";
    }
    if (!WriteFile(commitMarkerWriting, TextBytes(marker))) {
        DeleteFile(commitMarkerWriting);
        return false;
    }
    // The records of the new files (a rename keeps a file's time and size) go into the preference
    // store now, so that the store is written once and flushed with the set; it takes its place after
    // the files. Until the marker is in place a failure gives the records their earlier values back.
    // The quick save that the commit deletes loses its record with it.
    std::vector<std::pair<std::string, std::optional<std::string>>> earlier;
    const auto keepEarlier = [&earlier](const std::string& key) {
        earlier.emplace_back(key, engine::PlayerPrefs::HasKey(key)
                                      ? std::optional<std::string>(engine::PlayerPrefs::GetString(key))
                                      : std::nullopt);
    };
    for (const auto& [key, record] : made) {
        keepEarlier(key);
        engine::PlayerPrefs::SetString(key, RecordText(record));
    }
    if (dropQuickSave && engine::PlayerPrefs::HasKey(quickSaveName)) {
        keepEarlier(std::string(quickSaveName));
        engine::PlayerPrefs::DeleteKey(quickSaveName);
    }
    const auto giveUp = [&] {
        for (auto it = earlier.rbegin(); it != earlier.rend(); ++it) {
            if (it->second) {
                engine::PlayerPrefs::SetString(it->first, *it->second);
            } else {
                engine::PlayerPrefs::DeleteKey(it->first);
            }
        }
        DeleteFile(commitMarkerName);
        DeleteFile(commitMarkerWriting);
        return false;
    };
    std::string prefsTemp;
    if (!engine::PlayerPrefs::WriteStaged(prefsTemp)) {
        return giveUp();
    }
    // The new files, the marker and the store reach the disk in one round before any rename, so a
    // power cut after a rename can never leave a renamed file empty; then the marker's own rename
    // is made durable.
    std::vector<std::string> flushed;
    flushed.reserve(names.size() + 2);
    for (const std::string& name : names) {
        flushed.push_back(FullPath(name));
    }
    flushed.push_back(FullPath(commitMarkerWriting));
    if (!prefsTemp.empty()) {
        flushed.push_back(prefsTemp);
    }
    if (!FlushRound(flushed)) {
        return giveUp();
    }
    commitPoint("marker written");
    std::error_code ec;
    fs::rename(FullPath(commitMarkerWriting), FullPath(commitMarkerName), ec);
    if (ec || !FlushToDisk("")) {
        engine::Debug::LogError("file store: cannot write the commit marker: " + ec.message());
        return giveUp();
    }
    commitPoint("marker in place");

    if (!CommitFiles(names, prefix, delOrg, true)) {
        return false; // the marker stays: the next start finishes the commit
    }
    return FinishCommit(prefix, dropQuickSave, !prefsTemp.empty());
}

bool FileSystem::CommitFiles(const std::vector<std::string>& tmpNames, const std::string& prefix, bool delOrg,
                             bool recorded)
{
    for (const std::string& tmpName : tmpNames) {
        const std::string newName = ReplaceAll(tmpName, tmpSaveFolder, prefix);
        const std::string newPath = FullPath(newName);
        std::error_code ec;
        fs::rename(FullPath(tmpName), newPath, ec); // replaces a file of the new name
        if (!ec) {
            commitPoint("renamed " + newName);
        } else if (ec != std::errc::no_such_file_or_directory) {
            engine::Debug::LogError("file store: cannot commit " + tmpName + ": " + ec.message());
            return false;
        } else if (!IsFileExists(newName)) {
            // Neither form exists: not part of what can be committed any more.
            engine::Debug::LogWarning("file store: committed file " + newName + " is missing");
            continue;
        }
        // A commit finished at start may have renamed the file already: it is in place either way.
        const bool isSlotRecord = newName == prefix + std::string(slotRecordName);
        if (delOrg && !isSlotRecord && newName.find(orgFileKey) == std::string::npos &&
            fs::remove(FullPath(newName + std::string(orgFileKey)), ec)) {
            commitPoint("deleted " + newName + std::string(orgFileKey));
        }
        if (recorded || isSlotRecord) {
            continue;
        }
        // The record is made from the file in place; an earlier record would not describe it.
        if (const std::optional<CommitRecord> record = RecordOfFile(newPath)) {
            engine::PlayerPrefs::SetString(SafeSaveKey(newName, prefix), RecordText(*record));
        } else {
            engine::PlayerPrefs::DeleteKey(SafeSaveKey(newName, prefix));
        }
    }
    // The renames themselves survive a power cut only once the folder is on disk.
    if (!FlushToDisk("")) {
        return false;
    }
    commitPoint("files in place");
    return true;
}

bool FileSystem::FinishCommit(const std::string& prefix, bool dropQuickSave, bool prefsStaged)
{
    if (dropQuickSave) {
        // Only deleted names need the folder flushed; without a quick save there is nothing to flush.
        const std::vector<std::string> quickSaves = ListFiles(prefix + std::string(quickSaveName) + "*");
        bool deleted = true;
        for (const std::string& name : quickSaves) {
            std::error_code ec;
            fs::remove(FullPath(name), ec);
            deleted = deleted && !ec;
        }
        if (!deleted || (!quickSaves.empty() && !FlushToDisk(""))) {
            engine::Debug::LogError("file store: cannot delete the quick save " + prefix + std::string(quickSaveName));
            return false;
        }
        commitPoint("quick save deleted");
        if (!prefsStaged) {
            engine::PlayerPrefs::DeleteKey(quickSaveName);
        }
    }
    // Without the records durable the commit is not finished either.
    if (prefsStaged) {
        if (!engine::PlayerPrefs::CommitStaged() || !FlushPath(engine::PlayerPrefs::Folder(), true)) {
            return false;
        }
    } else if (!engine::PlayerPrefs::Save()) {
        return false;
    }
    commitPoint("records saved");
    std::error_code ec;
    fs::remove(FullPath(commitMarkerName), ec);
    if (ec || !FlushToDisk("")) {
        engine::Debug::LogError("file store: cannot remove the commit marker");
        return false;
    }
    commitPoint("marker removed");
    return true;
}

bool FileSystem::IsCommitPending() { return IsFileExists(commitMarkerName); }

bool FileSystem::RecoverInterruptedCommit()
{
    if (FilePath().empty()) {
        return false;
    }
    DeleteFile(commitMarkerWriting); // a marker never finished: its commit never started
    auto bytes = ReadFile(commitMarkerName);
    if (!bytes) {
        return false;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    const bool wellFormed = lines.size() >= 2 && lines[0].size() == 4 && lines[0].starts_with("sv") &&
                            lines[0].ends_with("_") && (lines[1] == "0" || lines[1] == "1");
    std::vector<std::string> names;
    bool dropQuickSave = false;
    for (size_t i = 2; wellFormed && i < lines.size(); ++i) {
        if (IsCommitName(lines[i])) {
            names.push_back(lines[i]);
        } else if (lines[i] == DropQuickSaveLine) {
            dropQuickSave = true;
        }
    }
    if (!wellFormed) {
        engine::Debug::LogError("file store: the commit marker is unreadable and was removed");
        DeleteFile(commitMarkerName);
        FlushToDisk("");
        return false;
    }
    engine::Debug::LogWarning("file store: finishing a save commit that was interrupted");
    return CommitFiles(names, lines[0], lines[1] == "1") && FinishCommit(lines[0], dropQuickSave);
}

// ---- Safe-save records ----

std::string FileSystem::SafeSaveKey(std::string_view fileName) { return SafeSaveKey(fileName, getSaveFolder()); }

std::string FileSystem::SafeSaveKey(std::string_view fileName, std::string_view prefix)
{
    std::string key = ReplaceAll(std::string(fileName), prefix, "");
    return ReplaceAll(std::move(key), orgFileKey, "");
}

bool FileSystem::IsBrokenSave()
{
    const bool was = isBrokenSave;
    isBrokenSave = false;
    return was;
}

void FileSystem::SetBrokenSave() { isBrokenSave = true; }

// ---- Version text, first play, local save ----

bool FileSystem::WriteVersionText(std::string_view name, std::string_view version)
{
    return FileWriteByFullPath(MakeDocumentSavePath(name, true, true), TextBytes(version));
}

bool FileSystem::IsFirstPlay()
{
    FileSystem* store = Current();
    return !store || store->ListFiles(getSaveFolder() + "ws*").empty();
}

void FileSystem::DeleteLocalSaveData(bool /*backup*/)
{
    deleteMailbox();
    DeleteFiles(getSaveFolder() + "ws*");
    DeleteFile(getSaveFolder() + std::string(slotRecordName));
    DeleteLocalSavePC();
    resetLocalSaveRecords();
}

void FileSystem::deleteMailbox()
{
    DeleteFiles(MailboxOldPattern);
    DeleteFiles(getSaveFolder() + std::string(MailboxRecordName) + "*");
}

void FileSystem::resetLocalSaveRecords()
{
    LocalEventPoint::Reset();
    ServerSaveConditionRecord::Reset();
    NoticeInfo::Reset();
    SaveInfo::ResetRentalWeaponId();
}

void FileSystem::DeleteLocalSavePC()
{
    // The record goes first: a quick save left by a crash between the two is one that no record
    // names, never a recorded one that is missing.
    const std::vector<std::string> quickSaves = ListFiles(getSaveFolder() + std::string(quickSaveName) + "*");
    if (!dropQuickSaveRecord() && !quickSaves.empty()) {
        engine::Debug::LogError("file store: the quick save's record cannot be removed; the quick save stays");
        return;
    }
    for (const std::string& name : quickSaves) {
        DeleteFile(name);
    }
}

std::optional<std::string> FileSystem::KeepSlotAside()
{
    const std::string prefix = getSaveFolder();
    const std::vector<std::string> names = ListFiles(prefix + "*");
    if (names.empty() || FilePath().empty()) {
        return std::nullopt;
    }
    // A folder is never matched by the slot's name patterns, which list regular files only.
    const std::string stamp = prefix + "kept_" + DateTime::Now().ToString("yyyyMMdd-HHmmss");
    std::string folder = stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(FullPath(folder), ec); ++n) {
        folder = stamp + "-" + std::to_string(n);
    }
    const fs::path target = FullPath(folder);
    bool copied = fs::create_directory(target, ec) && !ec;
    for (size_t i = 0; copied && i < names.size(); ++i) {
        copied = fs::copy_file(FullPath(names[i]), target / names[i], ec) && !ec;
    }
    if (copied) {
        // The copies reach the disk before anything replaces the slot.
        for (const std::string& name : names) {
            copied = copied && FlushToDisk(folder + "/" + name);
        }
        copied = copied && FlushPath(FullPath(folder), true) && FlushToDisk("");
    }
    if (!copied) {
        engine::Debug::LogError("file store: the slot could not be kept aside in " + folder + ": " + ec.message());
        fs::remove_all(target, ec);
        return std::nullopt;
    }
    engine::Debug::LogWarning("file store: the slot's files are kept aside in " + FullPath(folder));
    return folder;
}

// ---- Starting data ----

int32_t FileSystem::StartingMoney(int32_t age, bool isAdult, bool isChild, int32_t group, int32_t r)
{
    constexpr int32_t ageAdult = 6;
    if (isAdult) {
        const bool wellPaid = group >= 1 && group <= 6; // Royal, Temple, Knight, Striker, Gunner, Farmer
        return (age - ageAdult + 1) * (wellPaid ? 2500 : 1000) + r;
    }
    if (isChild) {
        return age * 100 + r;
    }
    return 0;
}

} // namespace kingdom
