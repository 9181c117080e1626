// The file store's save runs with their two-phase commit, safe-save records, version text and local save.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <set>
#include <system_error>

#include <sys/stat.h>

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

constexpr std::string_view QuickSaveName = "pc_autosave_d";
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

std::span<const uint8_t> SaveAsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// What a safe-save record holds of a file: its last-write time as a decimal count of the file
// clock's ticks (no comma, fixed form) and its size, both from one stat. None when it is missing.
struct FileStamp {
    std::string time;
    int64_t size;
};
std::optional<FileStamp> StampOf(const std::string& path)
{
    struct ::stat st{};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    // The file clock's count for the stat's time, as std::filesystem::last_write_time gives it.
    const auto sys = std::chrono::sys_seconds(std::chrono::seconds(st.st_mtim.tv_sec)) +
                     std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    const auto time = std::chrono::file_clock::from_sys(sys);
    return FileStamp{std::to_string(std::chrono::duration_cast<fs::file_time_type::duration>(time.time_since_epoch()).count()),
                     static_cast<int64_t>(st.st_size)};
}

std::optional<int64_t> ParseDecimal(std::string_view text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The parts of a record "<time>,<size>"; none when it has no comma or no decimal size.
struct RecordParts {
    std::string_view time;
    int64_t size;
};
std::optional<RecordParts> ParseRecord(std::string_view record)
{
    const size_t comma = record.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view sizePart = record.substr(comma + 1);
    const auto size = ParseDecimal(sizePart.substr(0, sizePart.find(',')));
    if (!size) {
        return std::nullopt;
    }
    return RecordParts{record.substr(0, comma), *size};
}

// Whether the file at path has the last-write time and size of the record "<time>,<size>".
bool RecordMatches(const std::string& record, const std::string& path)
{
    const std::optional<RecordParts> parts = ParseRecord(record);
    if (!parts) {
        return false;
    }
    const std::optional<FileStamp> stamp = StampOf(path);
    return stamp && stamp->time == parts->time && stamp->size == parts->size;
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
    // The world's temporary files and the temporary quick save, from one listing.
    const std::string quickSave = std::string(tmpSaveFolder) + std::string(QuickSaveName);
    for (const std::string& name : ListFiles(std::string(tmpSaveFolder) + "*")) {
        if (name.starts_with("tmp_ws") || name.starts_with(quickSave)) {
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
    const std::vector<std::string> names = ListFiles(std::string(tmpSaveFolder) + "*");
    const std::string prefix = getSaveFolder();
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
    if (!WriteFile(commitMarkerWriting, SaveAsBytes(marker))) {
        DeleteFile(commitMarkerWriting);
        return false;
    }
    // The records of the new files (a rename keeps a file's time and size) go into the preference
    // store now, so that the store is written once and flushed with the set; it takes its place after
    // the files. Until the marker is in place a failure gives the records their earlier values back.
    std::vector<std::pair<std::string, std::optional<std::string>>> earlier;
    for (const std::string& name : names) {
        const std::string key = SafeSaveKey(ReplaceAll(name, tmpSaveFolder, prefix), prefix);
        earlier.emplace_back(key, engine::PlayerPrefs::HasKey(key)
                                      ? std::optional<std::string>(engine::PlayerPrefs::GetString(key))
                                      : std::nullopt);
        if (const std::optional<FileStamp> stamp = StampOf(FullPath(name))) {
            engine::PlayerPrefs::SetString(key, stamp->time + "," + std::to_string(stamp->size));
        }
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
        std::optional<FileStamp> stamp;
        if (!ec) {
            commitPoint("renamed " + newName);
        } else if (ec != std::errc::no_such_file_or_directory) {
            engine::Debug::LogError("file store: cannot commit " + tmpName + ": " + ec.message());
            return false;
        } else if (stamp = StampOf(newPath); !stamp) {
            // Neither form exists: not part of what can be committed any more.
            engine::Debug::LogWarning("file store: committed file " + newName + " is missing");
            continue;
        }
        // A commit finished at start may have renamed the file already: it is in place either way.
        if (delOrg && newName.find(orgFileKey) == std::string::npos &&
            fs::remove(FullPath(newName + std::string(orgFileKey)), ec)) {
            commitPoint("deleted " + newName + std::string(orgFileKey));
        }
        if (recorded) {
            continue;
        }
        // The record is made from one stat of the file in place.
        if (!stamp) {
            stamp = StampOf(newPath);
        }
        if (stamp) {
            engine::PlayerPrefs::SetString(SafeSaveKey(newName, prefix), stamp->time + "," + std::to_string(stamp->size));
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
        const std::vector<std::string> quickSaves = ListFiles(prefix + std::string(QuickSaveName) + "*");
        bool deleted = true;
        for (const std::string& name : quickSaves) {
            std::error_code ec;
            fs::remove(FullPath(name), ec);
            deleted = deleted && !ec;
        }
        if (!deleted || (!quickSaves.empty() && !FlushToDisk(""))) {
            engine::Debug::LogError("file store: cannot delete the quick save " + prefix + std::string(QuickSaveName));
            return false;
        }
        commitPoint("quick save deleted");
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

bool FileSystem::UpdateSafeSave(std::string_view fileName) { return UpdateSafeSave(fileName, getSaveFolder()); }

// The commit passes its own slot prefix: a commit finished at start-up runs before the world has
// told which slot is current.
bool FileSystem::UpdateSafeSave(std::string_view fileName, std::string_view prefix)
{
    FileSystem* store = Current();
    const std::optional<FileStamp> stamp = store ? StampOf(store->FullPath(fileName)) : std::nullopt;
    if (!stamp) {
        return false;
    }
    engine::PlayerPrefs::SetString(SafeSaveKey(fileName, prefix), stamp->time + "," + std::to_string(stamp->size));
    return true;
}

bool FileSystem::IsSafeSave(std::string_view fileName)
{
    FileSystem* store = Current();
    if (!store) {
        return false;
    }
    std::string plain(fileName);
    if (plain.find(orgFileKey) == std::string::npos) {
        plain += orgFileKey;
    }
    if (!store->IsFileExists(plain)) {
        return false;
    }
    const std::string record = engine::PlayerPrefs::GetString(SafeSaveKey(fileName));
    return record.empty() || RecordMatches(record, store->FullPath(plain));
}

std::optional<bool> FileSystem::IsRecordedFile(std::string_view fileName)
{
    FileSystem* store = Current();
    if (!store || !store->IsFileExists(fileName)) {
        return std::nullopt;
    }
    const std::string record = engine::PlayerPrefs::GetString(SafeSaveKey(fileName));
    if (record.empty()) {
        return std::nullopt;
    }
    return RecordMatches(record, store->FullPath(fileName));
}

std::optional<int64_t> FileSystem::RecordedSize(std::string_view fileName)
{
    const std::optional<RecordParts> parts = ParseRecord(engine::PlayerPrefs::GetString(SafeSaveKey(fileName)));
    return parts ? std::optional<int64_t>(parts->size) : std::nullopt;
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
    return FileWriteByFullPath(MakeDocumentSavePath(name, true, true), SaveAsBytes(version));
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
    DeleteFiles(getSaveFolder() + std::string(QuickSaveName) + "*");
}

void FileSystem::deleteWorldFilesBesides(const std::vector<std::string>& tmpNames)
{
    const std::string prefix = getSaveFolder();
    std::set<std::string> replaced;
    for (const std::string& name : tmpNames) {
        replaced.insert(prefix + name.substr(tmpSaveFolder.size()));
    }
    for (const std::string& name : ListFiles(prefix + "ws*")) {
        // A plain twin of a replaced file goes with the commit itself.
        const std::string stored = name.ends_with(orgFileKey) ? name.substr(0, name.size() - orgFileKey.size()) : name;
        if (!replaced.contains(name) && !replaced.contains(stored)) {
            DeleteFile(name);
        }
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
