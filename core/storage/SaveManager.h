// SaveManager: the one typed writer and reader of the game's binary record files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/storage/SlotFile.h"
#include "people/being/ManID.h"

namespace kingdom {

class AccessoryData;
class CostumeData;
class DateTime;
class EnchantData;
class GameDate;
class HumanData;
class ItemData;
class JobTitle;
class NativeAbility;
class PersonalityData;

// A static registry with exactly one record file open at a time, for writing or for reading.
// A file is the plain concatenation of its fields, little-endian, without header or tags; each
// saved class writes its fields through Write in a fixed order and reads them back in the same
// order. The calling order is CreateOpen, writes, CloseSave; or LoadOpen, reads, Dispose.
//
// Errors are sticky: once IsError() is set, every Write returns false without writing and every
// read gives its zero result without reading, until the next CreateOpen or LoadOpen clears it.
// Numbers, bytes and presence bytes read past the end of the data give 0 without an error, so an
// older, shorter file reads with defaults; a text cut short is an error. A reader whose file can
// never be shorter ends with DisposeWhole, which tells a file cut short from a whole one.
//
// Null values: where the file cannot tell null from empty (texts, arrays, raw bytes) the C++
// type is the plain container and empty stands for null; where it can (lists, dictionaries,
// references and nested records) null is an empty std::optional or shared_ptr.
class SaveManager {
public:
    using DictUintInt = tsl::ordered_map<uint32_t, int32_t>;

    // Longest UTF-8 form of a text (one length byte) and most elements of a counted value.
    static constexpr size_t MaxTextBytes = 255;
    // What a new save stream reserves (below the allocator's threshold for a mapping of its own).
    static constexpr size_t SaveStreamReserve = 64 * 1024;
    // Largest storage of a closed save stream that the next file of the run reuses.
    static constexpr size_t SpareStreamLimit = 4 * 1024 * 1024;
    static constexpr size_t MaxCount = 65535;

    // --- Opening and closing ---

    // Starts a new file in memory for the save file `name` ("tmp_" name when isTmp, "_org" plain
    // name unless IsServerSave). isCache changes nothing. False (error flag set) without the
    // game-system object or its file store.
    static bool CreateOpen(std::string_view name, bool isTmp = false, bool isCache = false);
    // Writes the buffer to the path chosen at CreateOpen (zlib when IsServerSave) and closes.
    // True only when at least one byte was written and the file was written; the error flag is
    // set to the opposite of the result.
    static bool CloseSave();
    // Opens slot prefix + name for reading: with unzip the plain "_org" file when it exists, else
    // the compressed file unpacked whole; without unzip the stored file as it is. False (error
    // flag set) when no suitable file exists or it unpacks to nothing.
    static bool LoadOpen(std::string_view name, bool unzip);
    // Which form of the file the last LoadOpen read: the plain "_org" file, the compressed file, or
    // the compressed file although its plain twin is missing and the file's safe-save record
    // describes another file (an older form than the one the last save wrote; the reader tells what
    // that cost). None when nothing was read.
    enum class ReadForm { None, Plain, Compressed, OlderCompressed };
    // Opens for reading a slot file that the file store has read (FileSystem::ReadSlotFile), taking
    // its bytes as they are: a plain form as read, a compressed one unpacked whole with unzip; form
    // says which form it is (plain, compressed, or the older compressed twin of a lost plain file).
    // False (error flag set) when it was not read, or does not unpack or unpacks to nothing.
    static bool LoadOpen(SlotFile&& file, bool unzip, ReadForm form);
    static ReadForm LastReadForm() { return readForm; }
    // The size and check value (zlib crc32) of the stored bytes that the last LoadOpen read (before
    // they were inflated); none when nothing was read.
    struct ReadStamp {
        size_t size = 0;
        uint32_t check = 0;
    };
    static const std::optional<ReadStamp>& LastReadStamp() { return lastReadStamp; }
    // Closes whatever is open without writing; true when no error was flagged.
    static bool Dispose();
    // As Dispose, for a file that must have been read whole: true only when no error was flagged,
    // no value was read past the end of the data and no byte is left unread.
    static bool DisposeWhole();
    // The stored bytes of slot prefix + name (not unpacked) with the 4 bytes of code appended,
    // lowest first. Empty (error flag set) when the file is missing; empty without the flag for an
    // empty file.
    static std::vector<uint8_t> ReadSaveFile(std::string_view name, uint32_t code);

    // The compress flag: files are written zlib-compressed and without the "_org" suffix.
    static bool IsServerSave() { return isZip; }
    static void SetIsServerSave(bool value) { isZip = value; }
    // The error flag of the open (or last) file.
    static bool IsError() { return isError; }
    // The bytes left unread in the open load stream; 0 when none is open. A reader checks a stored
    // count against it before it builds that many records.
    static size_t RemainingLoadBytes()
    {
        return loadStream && loadPos < loadStream->size() ? loadStream->size() - loadPos : 0;
    }
    // A count just read: true when that many elements of at least leastBytes each can still follow
    // (always for 0). A count that cannot fit, or is negative, is damage: it sets the error flag, so
    // the file reads as failed, and the caller reads no element. Single values keep reading as 0
    // past the end; only counts and lengths are bounded.
    static bool CheckCount(int64_t count, size_t leastBytes);

    // Back to the start state: nothing open, no error, IsServerSave clear.
    static void Reset();

    // --- Writing (each true when the bytes were added to the open buffer) ---

    static bool Write(uint8_t value);
    static bool Write(int8_t value);
    static bool Write(bool value);
    static bool Write(int16_t value);
    static bool Write(uint16_t value);
    static bool Write(int32_t value);
    static bool Write(uint32_t value);
    static bool Write(int64_t value);
    static bool Write(uint64_t value);
    static bool Write(float value);
    static bool Write(double value);

    // Raw bytes, no length; false without an error for an empty array.
    static bool Write(std::span<const uint8_t> bytes);

    // A text: presence byte, length byte, UTF-8 bytes; an empty text is written as absent. A text
    // longer than 255 bytes is cut to at most 255 at a character boundary.
    static bool Write(std::string_view text);
    static bool Write(const std::string& text) { return Write(std::string_view(text)); }
    static bool Write(const char* text) { return Write(text ? std::string_view(text) : std::string_view()); }

    // A date and time as its text "yyyy-MM-dd HH:mm:ss".
    static bool Write(const DateTime& value);

    // A reference to a citizen: presence byte, then the id.
    static bool Write(const ManID& value);
    static bool Write(const std::optional<ManID>& value);

    // A game date: presence byte, then the date's own record (null writes the 0 alone).
    static bool Write(const GameDate* value);
    static bool Write(const std::shared_ptr<GameDate>& value) { return Write(value.get()); }

    // An item stack: id, count; no presence byte.
    static bool Write(const ItemData& value);

    // Arrays: count, then the elements; no presence byte (an empty array is the count 0).
    static bool Write(const std::vector<uint32_t>& values);
    static bool Write(const std::vector<int32_t>& values);

    // Dictionary, lists: presence byte, count, elements. More than 65,535 elements set the error
    // flag and write nothing.
    static bool Write(const std::optional<DictUintInt>& dict);
    static bool Write(const std::optional<std::vector<std::optional<ManID>>>& list);
    // Citizens by id, 0 for a null entry.
    static bool Write(const std::optional<std::vector<std::shared_ptr<HumanData>>>& list);
    static bool Write(const std::optional<std::vector<uint32_t>>& list);
    static bool Write(const std::optional<std::vector<uint16_t>>& list);
    static bool Write(const std::optional<std::vector<std::string>>& list);

    // Nested records: presence byte, then the record's own Save5792.
    static void Write(const std::shared_ptr<JobTitle>& value);
    static void Write(const std::shared_ptr<CostumeData>& value);
    static void Write(const std::shared_ptr<AccessoryData>& value);
    static void Write(const std::shared_ptr<PersonalityData>& value);
    static void Write(const std::shared_ptr<NativeAbility>& value);
    static void Write(const std::shared_ptr<EnchantData>& value);

    // --- Reading (each gives its zero result for absent, exhausted or failed data) ---

    static uint8_t ReadByte();
    static int8_t ReadSByte();
    static bool ReadBool();
    // A presence byte: true for 1, false for 0. Any other value is damage: it sets the error flag
    // and reads as absent. Every value behind a presence byte is read through it.
    static bool ReadPresence();
    static int16_t ReadShort();
    static uint16_t ReadUShort();
    static int32_t ReadInt();
    static uint32_t ReadUInt();
    static int64_t ReadLong();
    static uint64_t ReadULong();
    static float ReadFloat();
    static double ReadDouble();

    // Exactly n bytes; empty when n <= 0 or fewer than n remain.
    static std::vector<uint8_t> ReadByteArray(int32_t n);

    // Empty for an absent text; a present text of length 0 or cut short sets the error flag.
    static std::string ReadString();
    // The largest date for an absent text, 2001-01-01 00:00:00 for one that is not a date.
    static DateTime ReadDateTime();

    // Null when absent or when the id is 0.
    static std::optional<ManID> ReadManID();
    static std::shared_ptr<GameDate> ReadGameDate();
    static ItemData ReadItemData();

    // Empty for the count 0 or when the error flag is set after the elements.
    static std::vector<uint32_t> ReadArrayUInt();
    static std::vector<int32_t> ReadArrayInt();

    // Null when absent or when the error flag is set after the elements.
    static std::optional<DictUintInt> ReadDictUintInt();
    static std::optional<std::vector<std::optional<ManID>>> ReadListManID();
    // Each non-zero id resolved through the world registry (unknown or 0: a null entry).
    static std::optional<std::vector<std::shared_ptr<HumanData>>> ReadListHumanData();
    // The same bytes as ids, for readers that resolve the citizens later.
    static std::optional<std::vector<uint32_t>> ReadListHumanData2();
    static std::optional<std::vector<uint32_t>> ReadListUInt();
    static std::optional<std::vector<uint16_t>> ReadListUShort();
    static std::optional<std::vector<std::string>> ReadListString();

    // Null when absent.
    static std::shared_ptr<JobTitle> ReadJobTitle();
    static std::shared_ptr<CostumeData> ReadCostumeData();
    static std::shared_ptr<AccessoryData> ReadAccessoryData();
    static std::shared_ptr<PersonalityData> ReadPersonalityData();
    static std::shared_ptr<NativeAbility> ReadNativeAbility();
    static std::shared_ptr<EnchantData> ReadEnchantData(bool dataCorrection);

private:
    friend class SaveManagerTestAccess; // tests open in-memory buffers without the file store

    // The raw append and take of the open file; both honour the sticky error flag.
    static bool Append(const void* data, size_t size);
    static bool Take(void* out, size_t size);
    static bool WriteCount(size_t count);
    static bool WritePresentCount(size_t count);
    static bool IsSaveOpen();
    static bool IsLoadOpen();
    static void CloseAll();
    static void OpenSaveStream();

    static bool isError;
    static bool isZip;
    static std::string fixName;
    static std::optional<std::vector<uint8_t>> saveStream;
    static std::vector<uint8_t> spareStream; // storage of the last save stream, for the next file
    static std::optional<std::vector<uint8_t>> loadStream;
    static size_t loadPos;
    static bool readPastEnd; // a value of the open load stream was cut short by its end
    static ReadForm readForm;
    static inline std::optional<ReadStamp> lastReadStamp;
};

} // namespace kingdom
