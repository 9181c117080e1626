// The game's folder of files: save root, whole files, zlib files, save runs, safe-save records, the server copy of the save and object files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <tsl/ordered_map.h>

#include "core/storage/SlotFile.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/device/DeviceFile.h"
#include "platform/engine/Component.h"

namespace kingdom {

class HumanData;
class SaveVersion;

// A component of the persistent game-system object. The save root is "<base>/Contents/" with the
// base from the platform's data folder; file names are relative to it unless an operation says
// "path". The static operations work on the file store of the running game (the latest FileSystem
// created, while it lives); without one they report false / null.
//
// When the save root cannot be found (empty), nothing is written or read: writes give false,
// reads null, and no file lands in the process's working folder.
class FileSystem : public engine::Component {
public:
    static constexpr std::string_view contentsFolder = "/Contents/";
    static constexpr std::string_view tmpSaveFolder = "tmp_";
    static constexpr std::string_view orgFileKey = "_org";
    // The quick save's file and preference key, beside the slot's world files.
    static constexpr std::string_view quickSaveName = "pc_autosave_d";
    // Present in the save root only while a commit renames its files (see FinalyzeSaveTemp).
    static constexpr std::string_view commitMarkerName = "save_commit";
    // The marker is first written under this name and then renamed, so it is never seen half written.
    static constexpr std::string_view commitMarkerWriting = "save_commit_w";

    // Becomes Current(), computes the save root and finishes an interrupted commit.
    FileSystem();

    std::string_view TypeName() const override { return "FileSystem"; }

    // The file store of the running game: the latest created, null once it is destroyed.
    static FileSystem* Current() { return current.Get(); }

    // ---- Save root and names ----

    // The save root, ending in "/"; computed when still empty (at most 6 attempts), then cached.
    // Empty when no base folder can be found.
    const std::string& FilePath();
    // The current slot's prefix, "sv1_" .. "sv9_".
    static std::string getSaveFolder();
    // Save root + ("tmp_" when tmp, else the slot prefix) + name + ("_org" when plain); isCache
    // changes nothing. Empty when the save root is empty.
    std::string MakeDocumentSavePath(std::string_view name, bool plain, bool tmp, bool isCache = false);

    // ---- Whole files (names relative to the save root) ----

    bool IsFileExists(std::string_view name);
    // Creates or truncates the file and writes all bytes; false on any error.
    bool WriteFile(std::string_view name, std::span<const uint8_t> bytes);
    // The whole content; nullopt when missing or unreadable.
    std::optional<std::vector<uint8_t>> ReadFile(std::string_view name);
    // The slot's file of this name (slot prefix added) as a load reads it, each form opened at most
    // once and without blocking: the plain "_org" form when anything has that name (plainFirst), else
    // the compressed form, read whole into its bytes when it is a regular file of at most `bound`
    // bytes; refused, naming it, when it is not (a FIFO, a device, a folder, a larger file, which is
    // not read). Nothing is logged: the reader tells a refusal as it sees fit.
    SlotFile ReadSlotFile(std::string_view name, uint64_t bound, bool plainFirst = true);
    void DeleteFile(std::string_view name);
    // Renames a file, replacing one of the new name; false when it cannot.
    bool RenameFile(std::string_view from, std::string_view to);
    // Deletes every regular file of the save root whose name matches the pattern ('*' matches any
    // run of characters, every other character itself), e.g. "tmp_ws*".
    void DeleteFiles(std::string_view pattern);
    // The names (not paths) of the save root's files that match the pattern, sorted.
    std::vector<std::string> ListFiles(std::string_view pattern);
    // As WriteFile for an absolute path (its folder must exist).
    static bool FileWriteByFullPath(const std::string& path, std::span<const uint8_t> bytes);

    // zlib files: exactly one zlib stream (level 6) of the whole content, nothing else.
    class CompressZip {
    public:
        // Creates or truncates the file at path; false on any error.
        static bool Compress(const std::string& path, std::span<const uint8_t> bytes);
        // Inflates the whole file; nullopt when it cannot be opened, is not one valid zlib stream,
        // or inflates to no bytes.
        static std::optional<std::vector<uint8_t>> Decompress(const std::string& path);
        // Inflates the stored bytes of such a file, with the same answers.
        static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> stream);
        // A bound on the inflated size of one file, so that a hostile file cannot exhaust memory.
        static constexpr size_t MaxInflatedSize = size_t{256} * 1024 * 1024;
    };

    // ---- Save runs ----

    // Starts a save run: deletes the leftover temporary files of earlier runs ("tmp_ws*" and the
    // quick save "tmp_pc_autosave_d*"). Pending files of other writers under "tmp_" names stay.
    void CreateSaveTemp();
    // Commits every "tmp_" file into the current slot: writes the commit marker, renames each file
    // ("tmp_" -> slot prefix), with delOrg deletes the plain "_org" twin of each compressed file,
    // writes the safe-save records, with dropQuickSave deletes the slot's quick-save files (a full
    // save replaces them), flushes the preference store, then removes the marker.
    // False when a step failed; the files not yet moved keep their "tmp_" names and the marker
    // stays, so that the next start finishes the commit, the quick save's deletion included.
    bool FinalyzeSaveTemp(bool delOrg, bool dropQuickSave = false);
    // Ends a save run that is not committed: deletes the temporary files that the run's own steps
    // write ("tmp_ws*" and "tmp_pc_autosave_d*"), so a later commit never picks up a half set.
    void AbandonSaveTemp();
    // Finishes a commit that a crash interrupted (the marker is still there): renames the rest of
    // the recorded "tmp_" set, writes their records and removes the marker. Runs at creation.
    // True when a commit was finished; false when there was none or it failed again.
    bool RecoverInterruptedCommit();
    // A commit marker is in the save root: a commit was interrupted and is not finished yet.
    bool IsCommitPending();

    // For tests that stop the process in the middle of a commit: called at each point of a commit
    // at which a crash leaves the disk in another state (after the marker is written, after each
    // rename, ...), with a short name of the point. None outside such tests.
    using CommitPointHook = std::function<void(std::string_view point)>;
    static void SetCommitPointHook(CommitPointHook hook) { commitPointHook = std::move(hook); }

    // What a flush asks of the disk: to have a file's data (with its size) on the disk, or to have
    // a folder's entries on the disk.
    // WriteBack only asks the disk to start writing a file's data; a Data flush of it follows.
    enum class FlushKind { WriteBack, Data, Folder };
    // For tests that follow the order of the flushes: while set, every flush of the store calls the
    // hook with its kind and the file's (or folder's) name instead of the disk, and the hook's
    // answer is the flush's result.
    using FlushHook = std::function<bool(FlushKind kind, std::string_view name)>;
    static void SetFlushHook(FlushHook hook) { flushHook = std::move(hook); }
    // For tests of a disk that fills: while set, each whole-file write asks the hook with the
    // file's name how many of its bytes fit; fewer than all makes the write fail after them.
    using WriteFaultHook = std::function<std::optional<size_t>(std::string_view name)>;
    static void SetWriteFaultHook(WriteFaultHook hook) { writeFaultHook = std::move(hook); }
    // A file being written before it takes its name starts with this (no name pattern of the
    // store matches it); one left by a crash is removed at the next start.
    static constexpr std::string_view writingPrefix = engine::DeviceFile::WritingPrefix;

    // Writes the whole file at path: a file of a save run ("tmp_" name) in place, any other first
    // under a writing name, flushed, then renamed over the old one, so that a failure or a crash
    // leaves the old file whole. Either name is made anew: what else stands there (a FIFO, a link, a
    // folder) is refused, as a full disk is. False on any error, with why naming the file.
    static bool WriteWhole(const std::string& path, std::span<const uint8_t> bytes, std::string& why);
    // One flush of an open file or folder, through the hook when one is set. path names it.
    static bool Sync(int fd, FlushKind kind, std::string_view path);

    // ---- The record of the slot's last commit ----

    // What a commit recorded of one file it wrote: the file's last-write time and size and, for a
    // commit of this build, the check value (zlib crc32) of its stored bytes; the records of earlier
    // builds have none. As a safe-save record it reads "<time>,<size>,<check in 8 hex digits>".
    struct CommitRecord {
        std::string time;
        int64_t size = 0;
        std::optional<uint32_t> check;
        bool operator==(const CommitRecord&) const = default;
    };
    // Where the records of the slot's world files come from: nowhere, the slot's record file, or
    // the safe-save records in the preference store.
    enum class RecordSource { None, SlotFile, Preferences };
    struct SlotRecords {
        RecordSource source = RecordSource::None;
        std::map<std::string, CommitRecord> files; // by record key: "ws_info", "pc_autosave_d"
    };
    // The slot's record file (after the slot prefix): every commit that changes what the slot holds
    // writes it, with the size and check value of each of the slot's world files and of its quick
    // save (no time, so that the same save writes the same file), and commits it with its files; it
    // keeps the slot guarded when the preference store is lost or cleared.
    static constexpr std::string_view slotRecordName = "slot_record";
    // The current slot's records: its record file when that reads whole (a damaged one is logged),
    // else the world files' safe-save records; none for a staged server copy, which its batch check
    // value guards.
    static SlotRecords ReadSlotRecords();
    // The record of the slot's file of this name (any of its forms), as ReadSlotRecords gives it.
    static std::optional<CommitRecord> CommittedRecord(std::string_view fileName);

    // The records a world load holds the slot's files to, read once as it begins: the slot's record
    // file (when it reads whole) and the preferences' records of the same files. While they agree they
    // guard as one. Where they disagree, the one that every file read matches (size and check value)
    // guards the load and the other gives way, named in a warning: a file that one records and the
    // other does not counts against the one that does not, and no file passes by one record while
    // another passes by the other. A file that neither lets pass refuses the slot. None for a staged
    // server copy, which its batch check value guards.
    class SlotGuard {
    public:
        // The current slot's records; a record file that is refused or does not read whole is logged,
        // and the preferences' records guard alone.
        static SlotGuard Read();
        // Where the records come from as the load begins: the record file when it reads whole, else
        // the preferences, else none (a slot of an older build, or both records lost).
        RecordSource Source() const { return source; }
        // The record of the file of this key ("ws_info") from the records that guard it (one of an
        // earlier build, without check value, included); none when they hold none.
        std::optional<CommitRecord> Record(std::string_view key) const;
        // The most bytes the file may hold: the largest size that a guarding record with a check value
        // holds, within the data folder's bound; the data folder's bound without one.
        uint64_t Bound(std::string_view key) const;
        struct Verdict {
            // A guarding record with a check value holds the file as it was read.
            bool vouched = false;
            // No record that still guards lets it pass: the slot is refused, for this record (the
            // record file's where both records fail it).
            bool refused = false;
            std::optional<CommitRecord> record;
        };
        // Holds the file read (or missing) to the records: a record that fails it gives way, with a
        // warning, while the other still guards; the verdict tells what is left.
        Verdict Judge(std::string_view key, const SlotFile& file);
        // Records with check values guard the slot and none that guards names the file of this key:
        // whatever stands at its names is no file of the slot's last save (an older quick save put
        // back after a full save deleted its own, say), which a load passes over unread. Every
        // commit of this build records each file it leaves in the slot and drops the records of the
        // files it deletes; only records without check values (an earlier build's) leave that untold.
        bool PassesOver(std::string_view key) const;

    private:
        struct Side {
            bool guards = false;
            std::map<std::string, CommitRecord> files;
            // The record of the key with a check value, while the side guards.
            const CommitRecord* Checked(std::string_view key) const;
            // The side guards and holds a record of the key, one of an earlier build included.
            bool Names(std::string_view key) const;
            // The side guards with records that carry check values, which a commit of this build writes
            // for every file it leaves in the slot.
            bool GuardsWithChecks() const;
        };
        // The warning of a side that gives way at the file of this key while the other guards on.
        void tellGivenWay(bool recordFileGaveWay, std::string_view key, bool present) const;

        RecordSource source = RecordSource::None;
        std::string prefix;
        Side recordFile;
        Side preferences;
    };
    // Whether the stored bytes of the slot's file of this name, of this size and check value, are what
    // its record was written for: by size and check value when the record has one, else by the file's
    // last-write time and size. None without a record or without the file.
    static std::optional<bool> IsCommittedContent(std::string_view fileName, int64_t size, uint32_t check);
    // The same for the record given and the file at path, which is there.
    static bool IsRecordedContent(const CommitRecord& record, const std::string& path, int64_t size, uint32_t check);
    // The record of the file at path, check value included; none when it cannot be read.
    static std::optional<CommitRecord> RecordOfFile(const std::string& path);
    // The text of a record as the safe-save records hold it.
    static std::string RecordText(const CommitRecord& record);
    // A check value as the records write it: eight lower-case hex digits.
    static std::string HexCheck(uint32_t check);
    // The bytes of a text, as the file calls take them.
    static std::span<const uint8_t> TextBytes(std::string_view text);

    // ---- Safe-save records and the broken-save mark ----

    // Stores "<last-write time>,<size>" under the file's base name; false when the file is missing.
    static bool UpdateSafeSave(std::string_view fileName);
    // Compares the plain ("_org") form of the file with its record; see the source for the rules.
    static bool IsSafeSave(std::string_view fileName);
    // Whether the file of exactly this name holds what its record was written for, as
    // IsCommittedContent tells it for the file's bytes; none when it has no record or does not exist.
    static std::optional<bool> IsRecordedFile(std::string_view fileName);
    // The record key of a file name: the slot prefix and every "_org" removed.
    static std::string SafeSaveKey(std::string_view fileName);
    // Returns the broken-save mark and clears it.
    static bool IsBrokenSave();
    static void SetBrokenSave();
    // Removes the records of every world save file and of the quick save, clears the broken-save
    // mark and flushes the preference store.
    static void CleanSafeSave();

    // ---- Version text, first play, local save ----

    // Writes the UTF-8 bytes of the version to "tmp_" + name + "_org".
    bool WriteVersionText(std::string_view name, std::string_view version);
    // The slot's plain version text when it is a known save version; else an older generation's
    // serialized version object (a text); null when nothing is found.
    std::shared_ptr<SaveVersion> ReadVersionText(std::string_view name);
    // The same from the slot's version file as ReadSlotFile read it (the plain text read once).
    std::shared_ptr<SaveVersion> ReadVersionText(std::string_view name, const SlotFile& file);
    // True when there is no file store or no file matches slot prefix + "ws*".
    static bool IsFirstPlay();
    // Deletes the world save, the mailbox files and the quick save of the slot and resets the
    // event-point, server-condition and notice preference records and the rental-weapon ids.
    // The flag changes nothing.
    void DeleteLocalSaveData(bool backup = false);
    // Deletes every file matching slot prefix + "pc_autosave_d*".
    void DeleteLocalSavePC();
    // Copies every file of the current slot (slot prefix + "*") into a new folder of the save root
    // named after the slot and the device's date and time ("sv1_kept_20251230-140533"), so that a
    // slot about to be replaced stays there for repair. The folder's name; none when the slot holds
    // no file or a copy failed (nothing is left of the attempt then).
    std::optional<std::string> KeepSlotAside();

    // ---- Starting data ----

    // Starting money of one citizen of a new game: adults by institution, children by age, others
    // nothing. r is the draw 0..999. Group values 1..6 are the well-paid institutions. The new-game
    // set-up adds it only when it is at least 1.
    static int32_t StartingMoney(int32_t age, bool isAdult, bool isChild, int32_t group, int32_t r);
    // A citizen without money gets his starting money, with a new draw; one who has money keeps it.
    static void GiveStartingMoney(HumanData& man);
    // The file part of a new game's set-up: a random starting kingdom is copied into the slot and
    // every other world file of the slot removed. False, with the local save deleted, when a
    // starting file is missing or cannot be written.
    bool CopyInitialData();
    // The same for the starting kingdom ResourceLoad::Iz names.
    bool CopyStartingKingdom();
    // A new game's starting world: the starting data is copied into the slot and loaded, and the
    // citizens other than the player who have no money get their starting money. False, with the
    // local save deleted, when the copy or the load fails.
    bool LoadInitialData();

    // The user name of the stored account; none without an account or name.
    static std::optional<std::string> getLocalname();

    // ---- Server copy of the save ----

    // Draws the batch check value that every file of the next upload carries (never 0).
    void CreateServerChecker();
    uint32_t ServerChecker() const { return serverSaveChecker; }
    // The server copy of one save file, {"<name>": "<text>"} as JSON text: the plain version text
    // for the version file, else the Base64 of the stored bytes followed by the check value's four
    // bytes, lowest first. None when the file is missing or empty.
    std::optional<std::string> ConvertServerData(std::string_view fileName);
    // Restores the slot from a server copy (the members of the answer in order). The whole answer
    // is checked first: exactly the server-save files, each once, with one shared non-zero check
    // value and a known version. Only then are the files written under "tmp_" names, the local
    // save deleted and the files committed. False, with the slot as it was, when any check or
    // temporary write fails. The "reload_gift" entries become the pending gifts on success.
    bool RecoverWorldFromServer(const nlohmann::ordered_json& answer);
    // The first half of a restore that must not touch the slot before what replaces it has loaded:
    // the same checks, then the files written as the temporary set of a save ("tmp_" names); the
    // slot stays as it was. False, with no temporary file left, when a check or write fails. The
    // "reload_gift" entries wait for the commit.
    bool StageWorldFromServer(const nlohmann::ordered_json& answer);
    // While set, the slot prefix is the temporary one ("tmp_"), so that a world load reads the
    // staged set; set only around that load.
    static void SetReadStaged(bool value) { readStaged = value; }
    static bool IsReadStaged() { return readStaged; }
    // Replaces the slot with the staged set: the slot's world files that the set does not hold,
    // the quick save and the mailbox go first (a crash then leaves the old set without them, which
    // loads), then the set is committed as a save commits (marker, renames, plain twins removed),
    // then the records that go with a local save are reset and the staged gifts become pending.
    // False without a staged set or when the commit failed (the marker finishes it at the next start).
    bool CommitStagedWorld();
    // Drops a staged set that is not to be committed, with its gifts.
    void AbandonStagedWorld();
    // The gifts to hand to the player again after a restore (item id -> count); none when none.
    using ReloadGifts = tsl::ordered_map<uint32_t, int32_t>;
    static const std::optional<ReloadGifts>& PendingReloadGifts() { return reloadGifts; }
    static void ClearReloadGift() { reloadGifts.reset(); }
    // Gives the pending gifts of a server restore to the living player (bag items only), then forgets them.
    static void AddReloadGift();

    // ---- Object files ----

    // Serializes, enciphers and writes the object; the result of the write.
    bool WriteCryptoObj(std::string_view name, const engine::SerialValue& object);
    // With silent set, null at once when the file is missing. Null when the file is missing,
    // empty, cannot be deciphered or does not deserialize.
    std::optional<engine::SerialValue> ReadCryptoObj(std::string_view name, bool silent);
    // Serializes the object plainly to "tmp_" + name + "_org" (committed with the next save run);
    // when that fails, zlib-compressed straight to slot prefix + name. True when either succeeded.
    bool WriteCompressObj(std::string_view name, const engine::SerialValue& object);
    // The slot's plain form first (and a broken-save mark when it fails its safe-save record),
    // else the slot's zlib form; null when nothing deserializes.
    std::optional<engine::SerialValue> ReadCompressObj(std::string_view name, bool silent);
    // Writes the bytes zlib-compressed to slot prefix + name.
    bool writeBufGip(std::string_view name, std::span<const uint8_t> bytes);

    // Typed forms over engine::SerialTraits<T>.
    template <class T>
    bool WriteCryptoObj(std::string_view name, const T& object)
    {
        return WriteCryptoObj(name, engine::SerialTraits<T>::To(object));
    }
    template <class T>
    std::optional<T> ReadCryptoObj(std::string_view name, bool silent)
    {
        auto value = ReadCryptoObj(name, silent);
        return value ? engine::SerialTraits<T>::From(*value) : std::nullopt;
    }
    template <class T>
    bool WriteCompressObj(std::string_view name, const T& object)
    {
        return WriteCompressObj(name, engine::SerialTraits<T>::To(object));
    }
    template <class T>
    std::optional<T> ReadCompressObj(std::string_view name, bool silent)
    {
        auto value = ReadCompressObj(name, silent);
        return value ? engine::SerialTraits<T>::From(*value) : std::nullopt;
    }

private:
    std::string filePath;
    uint32_t serverSaveChecker = 0;
    static inline std::optional<ReloadGifts> reloadGifts;
    static inline std::optional<ReloadGifts> stagedGifts;
    static inline bool readStaged = false;
    static engine::Ref<FileSystem> current;
    static bool isBrokenSave;
    static inline CommitPointHook commitPointHook;
    static inline FlushHook flushHook;
    static inline WriteFaultHook writeFaultHook;
    static void commitPoint(std::string_view point)
    {
        if (commitPointHook) {
            commitPointHook(point);
        }
    }

    static std::string SafeSaveKey(std::string_view fileName, std::string_view prefix);
    static bool UpdateSafeSave(std::string_view fileName, std::string_view prefix);
    // The record keys that the slot's record file holds: the world save files' and the quick save's.
    static const std::vector<std::string>& SlotRecordKeys();
    static bool IsSlotRecordKey(std::string_view key);
    // The records of the slot of that prefix, from its record file or else the preferences; tell:
    // a record file that does not read whole is logged.
    SlotRecords readSlotRecords(const std::string& prefix, bool tell);
    // The records of the slot's record file; none when it is missing, refused or does not read whole
    // (tell: logged then, but for a missing one).
    std::optional<std::map<std::string, CommitRecord>> readRecordFile(const std::string& prefix, bool tell);
    // The preferences' records of the slot's files.
    static std::map<std::string, CommitRecord> preferenceRecords();
    // The text of the slot's next record file when a commit of the records made (by key) changes
    // it: the slot's records with the made ones in place, without the files that the slot no longer
    // holds and, with dropQuickSave, without the quick save's. None when the file stays as it is.
    std::optional<std::string> nextSlotRecord(const std::string& prefix, const std::map<std::string, CommitRecord>& made,
                                              bool dropQuickSave);
    // Takes the quick save's record out of the slot's record file and the preferences, before the
    // quick save itself is deleted outside a commit. False when the record file cannot be written.
    bool dropQuickSaveRecord();
    std::string ComputeFilePath();
    std::string FullPath(std::string_view name);
    // Flushes the file of the save root `name` to the disk; an empty name flushes the save root
    // folder itself (its entries, so that renames survive a power cut). False when it cannot.
    bool FlushToDisk(std::string_view name);
    // Flushes the file (or folder) at an absolute path; false, logged, when it cannot.
    static bool FlushPath(const std::string& path, bool folder);
    // Flushes the files at the absolute paths in one round: the write-back of every file is started
    // first, then each is waited for, so the disk works on all of them at once. False, logged, when
    // one cannot be opened or flushed.
    static bool FlushRound(const std::vector<std::string>& paths);
    // Renames the set into place; recorded: the safe-save records of the set are already made
    // (from the files before their renames), else each is made from its file in place.
    bool CommitFiles(const std::vector<std::string>& tmpNames, const std::string& prefix, bool delOrg,
                     bool recorded = false);
    // Before a commit of a whole world set (the "tmp_" names given): deletes the slot's world files
    // that the set does not replace; the plain twins of replaced files go with the commit itself.
    void deleteWorldFilesBesides(const std::vector<std::string>& tmpNames);
    // The parts of DeleteLocalSaveData besides the world files: the mailbox files and the records.
    void deleteMailbox();
    static void resetLocalSaveRecords();
    // The last steps of a commit whose files are in place: the quick save's deletion when asked,
    // the preference store, the marker's removal, each made durable before the next. prefsStaged:
    // the store's temporary file was written and flushed with the set; it only takes its place.
    bool FinishCommit(const std::string& prefix, bool dropQuickSave, bool prefsStaged = false);
};

} // namespace kingdom
