// The file store's records of a commit: the safe-save records with the check values of the committed files, the slot's record file beside its files, and the lookups a load makes in them.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include <sys/stat.h>

#include "core/storage/FileSystem.h"
#include "platform/codec/Zlib.h"
#include "platform/device/BoundedFile.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace kingdom {

namespace fs = std::filesystem;

namespace {

// The first line of a slot's record file, and the word before the file's own check value.
constexpr std::string_view SlotRecordHead = "slot record";
constexpr std::string_view SlotRecordCheck = "check ";
// The most the record file is read of (a slot's records take a few hundred bytes).
constexpr uint64_t MaxSlotRecordBytes = 64 * 1024;

// A file's last-write time as a decimal count of the file clock's ticks (no comma, fixed form) and
// its size, both from one stat. None when it is missing or no regular file.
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

std::optional<uint32_t> ParseHexCheck(std::string_view text)
{
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.size() != 8 || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A record "<time>,<size>" of an earlier build or "<time>,<size>,<check>"; none when it has no
// comma, no decimal size, or a third part that is no check value.
std::optional<FileSystem::CommitRecord> ParseCommitRecord(std::string_view text)
{
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(comma + 1);
    const size_t second = rest.find(',');
    const std::optional<int64_t> size = ParseDecimal(rest.substr(0, second));
    if (!size) {
        return std::nullopt;
    }
    FileSystem::CommitRecord record{std::string(text.substr(0, comma)), *size, std::nullopt};
    if (second != std::string_view::npos) {
        record.check = ParseHexCheck(rest.substr(second + 1));
        if (!record.check) {
            return std::nullopt;
        }
    }
    return record;
}

// Whether the file at path has the last-write time and size of the record.
bool StampMatches(const FileSystem::CommitRecord& record, const std::string& path)
{
    const std::optional<FileStamp> stamp = StampOf(path);
    return stamp && stamp->time == record.time && stamp->size == record.size;
}

// The records of a slot's record file; none when it is not one whole record file. Each line after
// the head is "<key> <size>,<check value>" (no time: the same save writes the same file); the last
// is "check <check value of every byte before it>".
std::optional<std::map<std::string, FileSystem::CommitRecord>> ParseSlotRecord(std::string_view text)
{
    const size_t last = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string_view::npos;
    if (last == std::string_view::npos || !text.ends_with('\n')) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(0, last + 1);
    const std::string_view checkLine = text.substr(last + 1, text.size() - last - 2);
    const std::optional<uint32_t> check =
        checkLine.starts_with(SlotRecordCheck) ? ParseHexCheck(checkLine.substr(SlotRecordCheck.size())) : std::nullopt;
    if (!check || *check != engine::Zlib::Crc32(FileSystem::TextBytes(body)) || !body.starts_with(std::string(SlotRecordHead) + "\n")) {
        return std::nullopt;
    }
    std::map<std::string, FileSystem::CommitRecord> files;
    for (std::string_view lines = body.substr(SlotRecordHead.size() + 1); !lines.empty();) {
        const size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end + 1);
        const size_t space = line.find(' ');
        const size_t comma = line.find(',');
        const std::optional<int64_t> size =
            space < comma && comma != std::string_view::npos ? ParseDecimal(line.substr(space + 1, comma - space - 1)) : std::nullopt;
        const std::optional<uint32_t> check = size ? ParseHexCheck(line.substr(comma + 1)) : std::nullopt;
        if (!check || !files.emplace(std::string(line.substr(0, space)), FileSystem::CommitRecord{"", *size, check}).second) {
            return std::nullopt;
        }
    }
    return files;
}

// The text of a slot's record file: the records that carry a check value (an earlier build's record
// of a file stays in the preferences until a commit writes the file again).
std::string SlotRecordText(const std::map<std::string, FileSystem::CommitRecord>& files)
{
    std::string text = std::string(SlotRecordHead) + "\n";
    for (const auto& [key, record] : files) {
        if (record.check) {
            text += key + " " + std::to_string(record.size) + "," + FileSystem::HexCheck(*record.check) + "\n";
        }
    }
    return text + std::string(SlotRecordCheck) + FileSystem::HexCheck(engine::Zlib::Crc32(FileSystem::TextBytes(text))) + "\n";
}

// Takes the records of the keys out of the slot's record file (written again when it held one of
// them) and out of the preferences (saved when they held one); false when a write failed.
bool DropRecords(FileSystem& store, const std::string& prefix, FileSystem::SlotRecords records, const std::set<std::string>& keys)
{
    size_t dropped = 0;
    for (const std::string& key : keys) {
        dropped += records.files.erase(key);
    }
    if (records.source == FileSystem::RecordSource::SlotFile && dropped > 0 &&
        !store.WriteFile(prefix + std::string(FileSystem::slotRecordName), FileSystem::TextBytes(SlotRecordText(records.files)))) {
        return false;
    }
    bool held = false;
    for (const std::string& key : keys) {
        held = held || engine::PlayerPrefs::HasKey(key);
        engine::PlayerPrefs::DeleteKey(key);
    }
    return !held || engine::PlayerPrefs::Save();
}

} // namespace

std::string FileSystem::RecordText(const CommitRecord& record)
{
    std::string text = record.time + "," + std::to_string(record.size);
    if (record.check) {
        text += "," + FileSystem::HexCheck(*record.check);
    }
    return text;
}

std::optional<FileSystem::CommitRecord> FileSystem::RecordOfFile(const std::string& path)
{
    const std::optional<FileStamp> stamp = StampOf(path);
    std::string error;
    const std::optional<std::string> bytes = stamp ? engine::DeviceFile::Read(path, error) : std::nullopt;
    if (!bytes || static_cast<int64_t>(bytes->size()) != stamp->size) {
        return std::nullopt;
    }
    return CommitRecord{stamp->time, stamp->size, engine::Zlib::Crc32(FileSystem::TextBytes(*bytes))};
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
    if (record.empty()) {
        return true;
    }
    const std::optional<CommitRecord> parsed = ParseCommitRecord(record);
    return parsed && StampMatches(*parsed, store->FullPath(plain));
}

std::optional<bool> FileSystem::IsRecordedFile(std::string_view fileName)
{
    FileSystem* store = Current();
    const std::optional<std::vector<uint8_t>> bytes = store ? store->ReadFile(fileName) : std::nullopt;
    return bytes ? IsCommittedContent(fileName, static_cast<int64_t>(bytes->size()), engine::Zlib::Crc32(*bytes)) : std::nullopt;
}

std::optional<bool> FileSystem::IsCommittedContent(std::string_view fileName, int64_t size, uint32_t check)
{
    FileSystem* store = Current();
    const std::optional<CommitRecord> record = CommittedRecord(fileName);
    if (!store || !record || !store->IsFileExists(fileName)) {
        return std::nullopt;
    }
    return IsRecordedContent(*record, store->FullPath(fileName), size, check);
}

bool FileSystem::IsRecordedContent(const CommitRecord& record, const std::string& path, int64_t size, uint32_t check)
{
    if (record.check) {
        return size == record.size && check == *record.check;
    }
    return StampMatches(record, path);
}

std::string FileSystem::HexCheck(uint32_t check)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", check);
    return text;
}

std::span<const uint8_t> FileSystem::TextBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// ---- The slot's records ----

FileSystem::SlotRecords FileSystem::ReadSlotRecords()
{
    FileSystem* store = Current();
    if (!store || IsReadStaged()) {
        return {};
    }
    return store->readSlotRecords(getSaveFolder(), true);
}

FileSystem::SlotRecords FileSystem::readSlotRecords(const std::string& prefix, bool tell)
{
    if (std::optional<std::map<std::string, CommitRecord>> files = readRecordFile(prefix, tell)) {
        return SlotRecords{RecordSource::SlotFile, std::move(*files)};
    }
    SlotRecords records{RecordSource::None, preferenceRecords()};
    records.source = records.files.empty() ? RecordSource::None : RecordSource::Preferences;
    return records;
}

std::optional<std::map<std::string, FileSystem::CommitRecord>> FileSystem::readRecordFile(const std::string& prefix, bool tell)
{
    const std::string name = prefix + std::string(slotRecordName);
    // A record file far larger than any slot's records, or no regular file, is damaged: it is not read.
    const engine::BoundedFile::Result read = engine::BoundedFile::Read(FullPath(name), MaxSlotRecordBytes);
    if (read.outcome == engine::BoundedFile::Outcome::Refused && tell) {
        engine::Debug::LogWarning("file store: the slot's record file " + name + " is refused as damaged (" + read.why +
                                  "); the records in the preferences are used");
    }
    if (read.outcome != engine::BoundedFile::Outcome::Read) {
        return std::nullopt;
    }
    const std::string_view text = read.bytes;
    // A save asks for the records more than once: the last record text read whole and its records
    // serve again while the file holds the same bytes.
    thread_local std::pair<std::string, std::map<std::string, CommitRecord>> lastParsed;
    if (!lastParsed.first.empty() && text == lastParsed.first) {
        return lastParsed.second;
    }
    if (std::optional<std::map<std::string, CommitRecord>> files = ParseSlotRecord(text)) {
        lastParsed = {std::string(text), *files};
        return files;
    }
    if (tell) {
        engine::Debug::LogWarning("file store: the slot's record file " + name +
                                  " does not read whole; the records in the preferences are used");
    }
    return std::nullopt;
}

std::map<std::string, FileSystem::CommitRecord> FileSystem::preferenceRecords()
{
    std::map<std::string, CommitRecord> files;
    for (const std::string& key : SlotRecordKeys()) {
        if (const std::optional<CommitRecord> record = ParseCommitRecord(engine::PlayerPrefs::GetString(key))) {
            files.emplace(key, *record);
        }
    }
    return files;
}

// ---- The records a load holds the slot to ----

const FileSystem::CommitRecord* FileSystem::SlotGuard::Side::Checked(std::string_view key) const
{
    if (!guards) {
        return nullptr;
    }
    const auto found = files.find(std::string(key));
    return found != files.end() && found->second.check ? &found->second : nullptr;
}

bool FileSystem::SlotGuard::Side::Names(std::string_view key) const { return guards && files.contains(std::string(key)); }

bool FileSystem::SlotGuard::Side::GuardsWithChecks() const
{
    return guards && std::any_of(files.begin(), files.end(), [](const auto& entry) { return entry.second.check.has_value(); });
}

FileSystem::SlotGuard FileSystem::SlotGuard::Read()
{
    SlotGuard guard;
    FileSystem* store = Current();
    if (!store || IsReadStaged()) {
        return guard;
    }
    guard.prefix = getSaveFolder();
    if (std::optional<std::map<std::string, CommitRecord>> files = store->readRecordFile(guard.prefix, true)) {
        guard.recordFile = Side{true, std::move(*files)};
        guard.source = RecordSource::SlotFile;
    }
    guard.preferences.files = preferenceRecords();
    if (guard.source == RecordSource::None) {
        // Alone, the preferences guard as they are, records of an earlier build included.
        guard.preferences.guards = !guard.preferences.files.empty();
        guard.source = guard.preferences.guards ? RecordSource::Preferences : RecordSource::None;
    } else {
        // Beside the record file only records with check values can tell which of the two the slot's
        // files match; preferences that hold none (lost, or of an earlier build) leave it to the file.
        guard.preferences.guards = std::any_of(guard.preferences.files.begin(), guard.preferences.files.end(),
                                               [](const auto& entry) { return entry.second.check.has_value(); });
    }
    return guard;
}

std::optional<FileSystem::CommitRecord> FileSystem::SlotGuard::Record(std::string_view key) const
{
    for (const Side* side : {&recordFile, &preferences}) {
        if (const auto found = side->files.find(std::string(key)); side->guards && found != side->files.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

uint64_t FileSystem::SlotGuard::Bound(std::string_view key) const
{
    std::optional<uint64_t> bound;
    for (const Side* side : {&recordFile, &preferences}) {
        if (const CommitRecord* record = side->Checked(key)) {
            bound = std::max(bound.value_or(0), static_cast<uint64_t>(std::max<int64_t>(record->size, 0)));
        }
    }
    return bound ? std::min(*bound, engine::BoundedFile::DataFileBytes) : engine::BoundedFile::DataFileBytes;
}

bool FileSystem::SlotGuard::PassesOver(std::string_view key) const
{
    return !recordFile.Names(key) && !preferences.Names(key) && (recordFile.GuardsWithChecks() || preferences.GuardsWithChecks());
}

FileSystem::SlotGuard::Verdict FileSystem::SlotGuard::Judge(std::string_view key, const SlotFile& file)
{
    const bool present = file.outcome == SlotFile::Outcome::Read;
    const CommitRecord* inFile = recordFile.Checked(key);
    const CommitRecord* inPreferences = preferences.Checked(key);
    const auto holds = [&](const CommitRecord& record) {
        return present && static_cast<int64_t>(file.bytes.size()) == record.size && file.check == *record.check;
    };
    // A side fails the file when its record does not hold it (or the file is missing), or when it has
    // no record of a file that is there and that the other side records.
    const auto fails = [&](const Side& side, const CommitRecord* mine, const CommitRecord* other) {
        return side.guards && (mine ? !holds(*mine) : present && other != nullptr);
    };
    const bool fileFails = fails(recordFile, inFile, inPreferences);
    const bool preferencesFail = fails(preferences, inPreferences, inFile);
    recordFile.guards = recordFile.guards && !fileFails;
    preferences.guards = preferences.guards && !preferencesFail;
    Verdict verdict;
    if ((fileFails || preferencesFail) && !recordFile.guards && !preferences.guards) {
        verdict.refused = true;
        // A side that fails for want of a record leaves the other side's record to name.
        const CommitRecord* named = fileFails && inFile ? inFile : inPreferences ? inPreferences : inFile;
        if (named) {
            verdict.record = *named;
        }
        return verdict;
    }
    if (fileFails || preferencesFail) {
        tellGivenWay(fileFails, key, present);
    }
    verdict.vouched = (recordFile.guards && inFile && holds(*inFile)) || (preferences.guards && inPreferences && holds(*inPreferences));
    return verdict;
}

void FileSystem::SlotGuard::tellGivenWay(bool recordFileGaveWay, std::string_view key, bool present) const
{
    const std::string recordFileName = prefix + std::string(slotRecordName);
    const std::string file(key);
    const std::string pronoun = recordFileGaveWay ? "it" : "they";
    const std::string why = !present ? pronoun + " record" + (recordFileGaveWay ? "s" : "") + " the save file " + file + ", which is missing"
                            : (recordFileGaveWay ? recordFile : preferences).files.contains(file)
                                ? "the save file " + file + " is not as " + pronoun + " record" + (recordFileGaveWay ? "s" : "") + " it"
                                : pronoun + " hold" + (recordFileGaveWay ? "s" : "") + " no record of the save file " + file;
    if (recordFileGaveWay) {
        engine::Debug::LogWarning("file store: the slot's record file " + recordFileName +
                                  " is older than the slot's last save or damaged (" + why +
                                  "); the records in the preferences, which every file read so far matches, guard the load");
    } else {
        engine::Debug::LogWarning("file store: the records of the slot " + prefix +
                                  " in the preferences are older than its last save or damaged (" + why + "); the slot's record file " +
                                  recordFileName + ", which every file read so far matches, guards the load");
    }
}

std::optional<FileSystem::CommitRecord> FileSystem::CommittedRecord(std::string_view fileName)
{
    FileSystem* store = Current();
    const std::string key = SafeSaveKey(fileName);
    // Only the slot's world files and its quick save have records of the slot.
    if (!store || IsReadStaged() || !IsSlotRecordKey(key)) {
        return std::nullopt;
    }
    const SlotRecords records = store->readSlotRecords(getSaveFolder(), false);
    const auto found = records.files.find(key);
    return found == records.files.end() ? std::nullopt : std::optional<CommitRecord>(found->second);
}

std::optional<std::string> FileSystem::nextSlotRecord(const std::string& prefix, const std::map<std::string, CommitRecord>& made,
                                                      bool dropQuickSave)
{
    const std::string name = prefix + std::string(slotRecordName);
    const SlotRecords current = readSlotRecords(prefix, false);
    std::map<std::string, CommitRecord> files = current.files;
    // A file that the slot no longer holds (replaced by a set that lacks it) has no record any more.
    std::erase_if(files, [&](const auto& entry) {
        return !made.contains(entry.first) && !IsFileExists(prefix + entry.first) &&
               !IsFileExists(prefix + entry.first + std::string(orgFileKey));
    });
    for (const auto& [key, record] : made) {
        if (IsSlotRecordKey(key)) {
            files.insert_or_assign(key, record);
        }
    }
    if (dropQuickSave) {
        files.erase(std::string(quickSaveName));
    }
    if (files.empty() && !IsFileExists(name)) {
        return std::nullopt;
    }
    std::string text = SlotRecordText(files);
    const std::optional<std::vector<uint8_t>> old = current.source == RecordSource::SlotFile ? ReadFile(name) : std::nullopt;
    if (old && std::string_view(reinterpret_cast<const char*>(old->data()), old->size()) == text) {
        return std::nullopt;
    }
    return text;
}

bool FileSystem::dropQuickSaveRecord()
{
    const std::string prefix = getSaveFolder();
    return DropRecords(*this, prefix, readSlotRecords(prefix, false), {std::string(quickSaveName)});
}

void FileSystem::deleteWorldFilesBesides(const std::vector<std::string>& tmpNames)
{
    const std::string prefix = getSaveFolder();
    std::set<std::string> replaced;
    for (const std::string& name : tmpNames) {
        replaced.insert(prefix + name.substr(tmpSaveFolder.size()));
    }
    std::vector<std::string> doomed;
    std::set<std::string> keys;
    for (const std::string& name : ListFiles(prefix + "ws*")) {
        // A plain twin of a replaced file goes with the commit itself.
        const std::string stored = name.ends_with(orgFileKey) ? name.substr(0, name.size() - orgFileKey.size()) : name;
        if (!replaced.contains(name) && !replaced.contains(stored)) {
            doomed.push_back(name);
            keys.insert(SafeSaveKey(name, prefix));
        }
    }
    // Their records go first: a crash before the commit then leaves files that no record names (which
    // the next load passes over, naming them), never recorded ones that are missing.
    if (!doomed.empty() && !DropRecords(*this, prefix, readSlotRecords(prefix, false), keys)) {
        engine::Debug::LogError("file store: the records of the files that the new set replaces cannot be removed");
    }
    for (const std::string& name : doomed) {
        DeleteFile(name);
    }
}

} // namespace kingdom
