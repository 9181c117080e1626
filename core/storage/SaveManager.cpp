// SaveManager: the byte layout of every primitive value, texts, arrays, lists and dictionaries.
#include "core/storage/SaveManager.h"

#include <bit>
#include <cstring>

#include <utf8.h>

#include "core/util/Utf16.h"
#include "economy/ItemData.h"
#include "platform/codec/CountBound.h"

namespace kingdom {

// Turns typed values into the bytes of a record file and back, working on one in-memory buffer at
// a time that is held in static state. Writers pass their bytes down to Append, which adds them to
// saveStream; readers go through Take, which copies from loadStream at loadPos. Larger values are
// built from the smaller ones and carry no type marks, so a reader must mirror its writer field by
// field. Both directions share isError, and once it is set neither Append nor Take moves any data.
// Element counts are checked against the bytes left before storage for the elements is allocated.
bool SaveManager::isError = false;
bool SaveManager::isZip = false;
std::string SaveManager::fixName;
std::optional<std::vector<uint8_t>> SaveManager::saveStream;
std::vector<uint8_t> SaveManager::spareStream;
std::optional<std::vector<uint8_t>> SaveManager::loadStream;
// Stays between 0 and the size of loadStream; the subtraction in Take relies on this, as it would
// wrap around otherwise.
size_t SaveManager::loadPos = 0;
bool SaveManager::readPastEnd = false;
SaveManager::ReadForm SaveManager::readForm = SaveManager::ReadForm::None;

namespace {

// Little-endian bytes of an unsigned value of N bytes.
template <class U>
void PutLittle(uint8_t* out, U value)
{
    // Shifting the value instead of copying its memory gives the same file on a machine of either
    // byte order: 0x1234 becomes 34 12.
    for (size_t i = 0; i < sizeof(U); ++i) {
        out[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

template <class U>
U GetLittle(const uint8_t* in)
{
    U value = 0;
    for (size_t i = 0; i < sizeof(U); ++i) {
        // The inner cast widens the byte before the shift; a plain uint8_t would be promoted to
        // int, which is too narrow for the shifts by 32 and more of a 64-bit value.
        value = static_cast<U>(value | (static_cast<U>(in[i]) << (8 * i)));
    }
    return value;
}

// The text as the file holds it: valid UTF-8 (a malformed sequence becomes U+FFFD, as the
// runtime's encoder does for a lone surrogate), cut to the length byte's reach at the end of a
// whole character.
std::string StoredText(std::string_view text)
{
    // Valid UTF-8 comes back unchanged from the round trip through UTF-16: only other text is converted.
    std::string bytes = utf8::is_valid(text.begin(), text.end()) ? std::string(text)
                                                                  : Utf16::ToUtf8(Utf16::ToUtf16(text));
    if (bytes.size() > SaveManager::MaxTextBytes) {
        size_t cut = SaveManager::MaxTextBytes;
        // bytes[cut] is the first byte to be dropped. While it is a continuation byte (10xxxxxx),
        // the cut would split a character, so it moves back to that character's lead byte. With
        // 254 ASCII letters and one three-byte character, the size is 257, cut goes from 255 to
        // 254, and the 254 letters are kept.
        while (cut > 0 && (static_cast<uint8_t>(bytes[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        bytes.resize(cut);
    }
    return bytes;
}

} // namespace

// --- State ---

bool SaveManager::IsSaveOpen()
{
    // After an error the buffer may still exist, but it counts as closed.
    return !isError && saveStream.has_value();
}

bool SaveManager::IsLoadOpen()
{
    return !isError && loadStream.has_value();
}

// Leaves isError and fixName alone: Dispose still has to report the flag after this call, and
// callers clear the name themselves.
void SaveManager::CloseAll()
{
    // The files of a save run come one after another: the next one writes into this storage
    // instead of growing a new buffer through the same sizes again.
    if (saveStream && saveStream->capacity() <= SpareStreamLimit && saveStream->capacity() > spareStream.capacity()) {
        // clear() drops the bytes but keeps the capacity, which is what the move hands on to
        // spareStream.
        saveStream->clear();
        spareStream = std::move(*saveStream);
    }
    // Needed even after the move above, because a moved-from optional still holds a value and
    // IsSaveOpen would go on answering true.
    saveStream.reset();
    loadStream.reset();
    loadPos = 0;
    readPastEnd = false;
}

void SaveManager::Reset()
{
    // CloseAll may pass the storage of an open save stream to spareStream, and that storage
    // outlives the reset.
    CloseAll();
    fixName.clear();
    isError = false;
    isZip = false;
    readForm = ReadForm::None;
    lastReadStamp.reset();
}

void SaveManager::OpenSaveStream()
{
    // The spare storage changes owner here, so the open stream and spareStream never share a
    // buffer.
    std::vector<uint8_t>& stream = saveStream.emplace(std::move(spareStream));
    spareStream = std::vector<uint8_t>();
    stream.clear();
    // Does nothing when the reused storage is already at least this large.
    stream.reserve(SaveStreamReserve);
}

bool SaveManager::Dispose()
{
    // The error flag survives the closing, so IsError() still answers for this file until the next
    // open or Reset.
    CloseAll();
    fixName.clear();
    return !isError;
}

bool SaveManager::DisposeWhole()
{
    // Must be worked out before Dispose, which resets both loadPos and readPastEnd. The position
    // alone is not enough: a value cut short also moves loadPos to the end, so such a file would
    // look fully read.
    const bool whole = IsLoadOpen() && !readPastEnd && loadPos == loadStream->size();
    // Dispose stands first so that it runs in either case; behind a false `whole` it would be
    // skipped and the stream would stay open.
    return Dispose() && whole;
}

bool SaveManager::CheckCount(int64_t count, size_t leastBytes)
{
    // A count read past the end is 0 and passes here, so an older, shorter file gives an empty
    // value and no error. It passes with the error flag already set too, so a true result does not
    // prove that the file is still good.
    if (count == 0) {
        return true;
    }
    if (isError || !engine::CountFits(count, leastBytes, RemainingLoadBytes())) {
        isError = true;
        return false;
    }
    return true;
}

bool SaveManager::Append(const void* data, size_t size)
{
    // Writing with no open stream only returns false; it does not raise the error flag.
    if (isError || !saveStream) [[unlikely]] {
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    saveStream->insert(saveStream->end(), bytes, bytes + size);
    return true;
}

// Inline: the readers of numbers take a few bytes each, and a call per value costs more than the copy.
inline bool SaveManager::Take(void* out, size_t size)
{
    // Comparing the bytes left with size, rather than adding size to loadPos, cannot overflow for
    // a large size.
    if (!isError && loadStream && loadStream->size() - loadPos >= size) [[likely]] {
        std::memcpy(out, loadStream->data() + loadPos, size);
        loadPos += size;
        return true;
    }
    // The readers of numbers pass uninitialised storage and ignore the result, so the output must
    // be filled on every failure.
    std::memset(out, 0, size);
    // With 3 bytes left, ReadUInt gives 0 and moves to the end, so the next reader does not take
    // those 3 bytes for a field of its own. After an error the position stays where it was.
    if (IsLoadOpen()) {
        // A short value reads as 0; what was left of it is used up.
        loadPos = loadStream->size();
        readPastEnd = true;
    }
    return false;
}

bool SaveManager::WritePresentCount(size_t count)
{
    // Checked before the presence byte goes out; otherwise a refused list would leave a lone 1 in
    // the buffer.
    if (count > MaxCount) {
        return WriteCount(count); // sets the error flag, writes nothing
    }
    return Write(static_cast<uint8_t>(1)) && WriteCount(count);
}

bool SaveManager::WriteCount(size_t count)
{
    if (!IsSaveOpen()) {
        return false;
    }
    if (count > MaxCount) {
        // A 16-bit count that wrapped would make the rest of the file unreadable.
        isError = true;
        return false;
    }
    return Write(static_cast<uint16_t>(count));
}

// --- Numbers ---

bool SaveManager::Write(uint8_t value)
{
    return Append(&value, 1);
}

bool SaveManager::Write(int8_t value)
{
    // Signed values travel as the unsigned value with the same bits: -1 is stored as FF, and
    // ReadSByte casts it back to -1.
    return Write(static_cast<uint8_t>(value));
}

bool SaveManager::Write(bool value)
{
    return Write(static_cast<uint8_t>(value ? 1 : 0));
}

bool SaveManager::Write(uint16_t value)
{
    uint8_t bytes[2];
    PutLittle(bytes, value);
    return Append(bytes, sizeof bytes);
}

bool SaveManager::Write(int16_t value)
{
    return Write(static_cast<uint16_t>(value));
}

bool SaveManager::Write(uint32_t value)
{
    uint8_t bytes[4];
    PutLittle(bytes, value);
    return Append(bytes, sizeof bytes);
}

bool SaveManager::Write(int32_t value)
{
    return Write(static_cast<uint32_t>(value));
}

bool SaveManager::Write(uint64_t value)
{
    uint8_t bytes[8];
    PutLittle(bytes, value);
    return Append(bytes, sizeof bytes);
}

bool SaveManager::Write(int64_t value)
{
    return Write(static_cast<uint64_t>(value));
}

bool SaveManager::Write(float value)
{
    // The bits are stored, not a converted number, so negative zero and fractions come back
    // exactly. 1.0f is 0x3F800000, written as 00 00 80 3F.
    return Write(std::bit_cast<uint32_t>(value));
}

bool SaveManager::Write(double value)
{
    return Write(std::bit_cast<uint64_t>(value));
}

uint8_t SaveManager::ReadByte()
{
    uint8_t value;
    Take(&value, 1);
    return value;
}

int8_t SaveManager::ReadSByte()
{
    return static_cast<int8_t>(ReadByte());
}

bool SaveManager::ReadBool()
{
    // Accepts any non-zero byte as true, unlike ReadPresence, which flags values above 1 as
    // damage.
    return ReadByte() != 0;
}

bool SaveManager::ReadPresence()
{
    // Past the end this is 0, so a missing field reads as absent without an error.
    const uint8_t mark = ReadByte();
    if (mark > 1) {
        isError = true;
    }
    return mark == 1;
}

uint16_t SaveManager::ReadUShort()
{
    uint8_t bytes[2];
    Take(bytes, sizeof bytes);
    return GetLittle<uint16_t>(bytes);
}

int16_t SaveManager::ReadShort()
{
    return static_cast<int16_t>(ReadUShort());
}

uint32_t SaveManager::ReadUInt()
{
    uint8_t bytes[4];
    Take(bytes, sizeof bytes);
    return GetLittle<uint32_t>(bytes);
}

int32_t SaveManager::ReadInt()
{
    return static_cast<int32_t>(ReadUInt());
}

uint64_t SaveManager::ReadULong()
{
    uint8_t bytes[8];
    Take(bytes, sizeof bytes);
    return GetLittle<uint64_t>(bytes);
}

int64_t SaveManager::ReadLong()
{
    return static_cast<int64_t>(ReadULong());
}

float SaveManager::ReadFloat()
{
    return std::bit_cast<float>(ReadUInt());
}

double SaveManager::ReadDouble()
{
    return std::bit_cast<double>(ReadULong());
}

// --- Raw bytes and texts ---

bool SaveManager::Write(std::span<const uint8_t> bytes)
{
    // The size is not stored, so the reader has to know it from elsewhere to pass it to
    // ReadByteArray.
    if (bytes.empty()) {
        return false;
    }
    return Append(bytes.data(), bytes.size());
}

std::vector<uint8_t> SaveManager::ReadByteArray(int32_t n)
{
    if (n <= 0 || !IsLoadOpen()) {
        return {};
    }
    // Asking for 10 bytes with 4 left returns nothing, not the 4. isError stays clear, so only
    // DisposeWhole reports the shortage.
    if (!engine::CountFits(n, 1, RemainingLoadBytes())) {
        // Fewer bytes than asked: the rest is used up, as for a short number, and nothing is allocated.
        loadPos = loadStream->size();
        readPastEnd = true;
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(n));
    if (!Take(bytes.data(), bytes.size())) {
        return {};
    }
    return bytes;
}

bool SaveManager::Write(std::string_view text)
{
    if (text.empty()) {
        return Write(static_cast<uint8_t>(0));
    }
    std::string bytes = StoredText(text);
    // A present text of length 0 must not be written, because ReadString treats it as damage.
    if (bytes.empty()) {
        return Write(static_cast<uint8_t>(0));
    }
    // The length fits its byte because StoredText returns at most 255 bytes. A two-byte character
    // alone is stored as 01 02 and then its two bytes.
    return Write(static_cast<uint8_t>(1)) && Write(static_cast<uint8_t>(bytes.size())) &&
           Append(bytes.data(), bytes.size());
}

std::string SaveManager::ReadString()
{
    if (!IsLoadOpen() || !ReadPresence()) {
        return {};
    }
    uint8_t length = ReadByte();
    // The writer stores an empty text as absent, so 0 here means damage, or a file that ends
    // before the length byte, which also reads as 0.
    if (length == 0) {
        isError = true;
        return {};
    }
    std::string bytes(length, '\0');
    if (!Take(bytes.data(), bytes.size())) {
        isError = true;
        return {};
    }
    // Bytes that are not UTF-8 decode to U+FFFD, so the text in memory is always valid; valid
    // UTF-8 would come back unchanged from that round trip.
    if (utf8::is_valid(bytes.begin(), bytes.end())) {
        return bytes;
    }
    // The result can exceed 255 bytes, as U+FFFD takes three bytes in UTF-8; StoredText cuts it if
    // it is written again.
    return Utf16::ToUtf8(Utf16::ToUtf16(bytes));
}

// --- References and item stacks ---

bool SaveManager::Write(const ManID& value)
{
    return Write(static_cast<uint8_t>(1)) && Write(value.Who());
}

bool SaveManager::Write(const std::optional<ManID>& value)
{
    if (!value) {
        return Write(static_cast<uint8_t>(0));
    }
    // The overload for a plain ManID writes the presence byte itself, so none is added here.
    return Write(*value);
}

std::optional<ManID> SaveManager::ReadManID()
{
    if (!ReadPresence()) {
        return std::nullopt;
    }
    uint32_t who = ReadUInt();
    // The id's four bytes are already consumed at this point, so the next field is still read from
    // its right place.
    if (who == 0) {
        return std::nullopt;
    }
    return ManID(who);
}

bool SaveManager::Write(const ItemData& value)
{
    return Write(value.id) && Write(value.count);
}

ItemData SaveManager::ReadItemData()
{
    // Read into locals to fix the order: C++ does not specify the order in which function
    // arguments are evaluated, so two reads inside the constructor call could swap the fields.
    uint32_t id = ReadUInt();
    int32_t count = ReadInt();
    return ItemData(id, count);
}

// --- Arrays ---

bool SaveManager::Write(const std::vector<uint32_t>& values)
{
    if (!WriteCount(values.size())) {
        return false;
    }
    for (uint32_t v : values) {
        if (!Write(v)) {
            return false;
        }
    }
    return true;
}

bool SaveManager::Write(const std::vector<int32_t>& values)
{
    if (!WriteCount(values.size())) {
        return false;
    }
    for (int32_t v : values) {
        if (!Write(v)) {
            return false;
        }
    }
    return true;
}

std::vector<uint32_t> SaveManager::ReadArrayUInt()
{
    uint16_t count = ReadUShort();
    // Each element takes 4 bytes, so a count of 1000 needs 4000 bytes left. Failing that, the
    // error flag is set and the vector below is not allocated.
    if (count == 0 || !CheckCount(count, 4)) {
        return {};
    }
    std::vector<uint32_t> values(count);
    for (uint32_t& v : values) {
        v = ReadUInt();
    }
    if (isError) {
        return {};
    }
    return values;
}

std::vector<int32_t> SaveManager::ReadArrayInt()
{
    uint16_t count = ReadUShort();
    if (count == 0 || !CheckCount(count, 4)) {
        return {};
    }
    std::vector<int32_t> values(count);
    for (int32_t& v : values) {
        v = ReadInt();
    }
    if (isError) {
        return {};
    }
    return values;
}

// --- Dictionaries and lists ---

namespace {

// Presence byte and count of a list being read, its elements taking at least leastBytes each;
// nullopt when absent or when the count cannot fit (the error flag is then set).
std::optional<uint16_t> ReadHead(size_t leastBytes)
{
    if (!SaveManager::ReadPresence()) {
        return std::nullopt;
    }
    // If the file ends right after the presence byte, the count reads as 0 and the caller returns
    // an empty list, not null.
    const uint16_t count = SaveManager::ReadUShort();
    if (!SaveManager::CheckCount(count, leastBytes)) {
        return std::nullopt;
    }
    return count;
}

} // namespace

bool SaveManager::Write(const std::optional<DictUintInt>& dict)
{
    // Null still writes its 0 byte, yet the result is false; the error flag tells this case from a
    // refused count.
    if (!dict) {
        Write(static_cast<uint8_t>(0));
        return false;
    }
    if (!WritePresentCount(dict->size())) {
        return false;
    }
    for (const auto& [key, value] : *dict) {
        if (!Write(key) || !Write(value)) {
            return false;
        }
    }
    return true;
}

std::optional<SaveManager::DictUintInt> SaveManager::ReadDictUintInt()
{
    // The least size of an entry is 4 bytes of key and 4 of value.
    std::optional<uint16_t> count = ReadHead(8);
    if (!count) {
        return std::nullopt;
    }
    DictUintInt dict;
    for (uint16_t i = 0; i < *count; ++i) {
        uint32_t key = ReadUInt();
        int32_t value = ReadInt();
        // The map keeps insertion order, so entries stay in file order. A repeated key keeps its
        // first place and takes the last value.
        dict.insert_or_assign(key, value);
    }
    if (isError) {
        return std::nullopt;
    }
    return dict;
}

bool SaveManager::Write(const std::optional<std::vector<std::optional<ManID>>>& list)
{
    if (!list) {
        Write(static_cast<uint8_t>(0));
        return false;
    }
    if (!WritePresentCount(list->size())) {
        return false;
    }
    for (const std::optional<ManID>& id : *list) {
        if (!Write(id)) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<std::optional<ManID>>> SaveManager::ReadListManID()
{
    // A null entry is a single 0 byte, while a present one takes five, so only 1 byte per entry
    // can be demanded.
    std::optional<uint16_t> count = ReadHead(1);
    if (!count) {
        return std::nullopt;
    }
    std::vector<std::optional<ManID>> list;
    list.reserve(*count);
    for (uint16_t i = 0; i < *count; ++i) {
        list.push_back(ReadManID());
    }
    if (isError) {
        return std::nullopt;
    }
    return list;
}

std::optional<std::vector<uint32_t>> SaveManager::ReadListHumanData2()
{
    // The entries are bare four-byte ids without a presence byte of their own, so ReadListManID
    // cannot read these bytes.
    return ReadListUInt();
}

bool SaveManager::Write(const std::optional<std::vector<uint32_t>>& list)
{
    if (!list) {
        // Unlike the other list overloads here, this one reports a written null as true.
        return Write(static_cast<uint8_t>(0));
    }
    if (!WritePresentCount(list->size())) {
        return false;
    }
    for (uint32_t v : *list) {
        if (!Write(v)) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<uint32_t>> SaveManager::ReadListUInt()
{
    std::optional<uint16_t> count = ReadHead(4);
    if (!count) {
        return std::nullopt;
    }
    std::vector<uint32_t> list(*count);
    for (uint32_t& v : list) {
        v = ReadUInt();
    }
    if (isError) {
        return std::nullopt;
    }
    return list;
}

bool SaveManager::Write(const std::optional<std::vector<uint16_t>>& list)
{
    if (!list) {
        Write(static_cast<uint8_t>(0));
        return false;
    }
    if (!WritePresentCount(list->size())) {
        return false;
    }
    for (uint16_t v : *list) {
        if (!Write(v)) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<uint16_t>> SaveManager::ReadListUShort()
{
    // Two bytes per element: a count of 300 needs 600 bytes left.
    std::optional<uint16_t> count = ReadHead(2);
    if (!count) {
        return std::nullopt;
    }
    std::vector<uint16_t> list(*count);
    for (uint16_t& v : list) {
        v = ReadUShort();
    }
    if (isError) {
        return std::nullopt;
    }
    return list;
}

bool SaveManager::Write(const std::optional<std::vector<std::string>>& list)
{
    if (!list) {
        Write(static_cast<uint8_t>(0));
        return false;
    }
    if (!WritePresentCount(list->size())) {
        return false;
    }
    for (const std::string& text : *list) {
        // An empty text still takes its one absent byte, so the later texts keep their positions
        // in the list.
        if (!Write(text)) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<std::string>> SaveManager::ReadListString()
{
    // The least size is 1 because an empty text is one byte.
    std::optional<uint16_t> count = ReadHead(1);
    if (!count) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    list.reserve(*count);
    // ReadString can raise the error flag in the middle of the list, and every further read would
    // only add an empty text.
    for (uint16_t i = 0; i < *count && !isError; ++i) {
        list.push_back(ReadString());
    }
    // One damaged text discards the whole list; the texts read before it are not returned.
    if (isError) {
        return std::nullopt;
    }
    return list;
}

} // namespace kingdom
