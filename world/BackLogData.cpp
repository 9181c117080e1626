// BackLogData: the day key, reading and writing "BackLog.txt" and the shared cache.
#include "world/BackLogData.h"

#include <algorithm>

#include "core/storage/FileSystem.h"
#include "core/util/IntegerText.h"
#include "core/util/Utf16.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Holds the day's messages in one static cache and copies them to a text file that starts with the
// day's key. Constructing an object loads the cache unless it already serves today; Add changes
// the cache and marks that object, and Dispose, called by the destructor at the latest, writes the
// whole list if the mark is set. Validity is tested against the clock on each use, so once the day
// changes, adding, reading and writing stop until a new object loads again.
void BackLogData::LogData::Dispose()
{
    if (disposed) {
        return;
    }
    disposed = true;
    Value.reset();
}

void BackLogData::LogData::loadData(uint64_t key, std::string_view text)
{
    Key = key;
    // The list exists before the text is judged, so an unusable file still leaves a valid, empty
    // log that Add can fill.
    Value.emplace();
    if (text.empty()) {
        return;
    }
    std::vector<std::string_view> parts;
    for (size_t begin = 0;;) {
        const size_t end = text.find('\n', begin);
        // A text that ends in a line break yields an empty last part: "6005\nfirst\n" splits into
        // "6005", "first" and "". The loop over the messages skips it.
        parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) {
            break;
        }
        begin = end + 1;
    }
    uint64_t stored = 0;
    // Only a file of the same day counts: with key 6005, a first line of 6004 leaves the list
    // empty. A stored 0 is refused even when the key is 0, the value used without a clock.
    if (IntegerText::ParseUnsigned(parts[0], 8, stored) != IntegerText::Status::Ok || stored == 0 || stored != key) {
        return;
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty()) {
            continue;
        }
        std::string message(parts[i]);
        std::replace(message.begin(), message.end(), '\r', '\n');
        Value->push_back(std::move(message));
    }
}

std::optional<std::string> BackLogData::LogData::SaveData() const
{
    if (!Value) {
        return std::nullopt;
    }
    std::string text = std::to_string(Key) + "\n";
    for (const std::string& message : *Value) {
        // A text of nothing but "\r" passes Add's check and becomes an empty message; Count
        // includes it, the file does not.
        if (message.empty()) {
            continue;
        }
        std::string line = message;
        std::replace(line.begin(), line.end(), '\n', '\r');
        text += line;
        text += '\n';
    }
    return text;
}

BackLogData::BackLogData()
{
    if (!IsValid()) {
        load();
    }
}

BackLogData::~BackLogData()
{
    Dispose();
}

void BackLogData::Add(std::string_view text)
{
    if (!IsValid() || text.empty()) {
        return;
    }
    std::string message(text);
    // In the file "\r" stands for a line break inside a message, so one kept here would come back
    // as "\n" after a reload.
    std::erase(message, '\r');
    logData->Value->push_back(std::move(message));
    updateFlag = true;
}

int32_t BackLogData::Count() const
{
    return IsValid() ? static_cast<int32_t>(logData->Value->size()) : 0;
}

std::string BackLogData::operator[](int32_t index) const
{
    // Count is 0 when the cache is missing or of another day, so this check also guards the access
    // to the list below.
    if (index < 0 || index >= Count()) {
        return {};
    }
    return (*logData->Value)[static_cast<size_t>(index)];
}

void BackLogData::Dispose()
{
    if (disposed) {
        return;
    }
    // Set before the mark is looked at: an Add after this point still reaches the cache, but this
    // object writes no more.
    disposed = true;
    if (!updateFlag) {
        return;
    }
    updateFlag = false;
    if (!IsValid()) {
        return;
    }
    if (const std::optional<std::string> text = logData->SaveData(); text && !text->empty()) {
        save(*text);
    }
}

void BackLogData::Delete()
{
    FileSystem* files = FileSystem::Current();
    if (files && files->IsFileExists(fileName)) {
        files->DeleteFile(fileName);
    }
    ResetClassState();
}

bool BackLogData::IsValid()
{
    return logData && logData->IsValid() && logData->Key == getDate();
}

void BackLogData::ResetClassState()
{
    if (logData) {
        logData->Dispose();
        logData.reset();
    }
}

uint64_t BackLogData::getDate()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return 0;
    }
    const GameDate& today = *info->Today();
    // Day 5 of year 200 gives 200 × 30 + 5 = 6005. The year is widened first, so the product is
    // formed in 64 bits.
    return static_cast<uint64_t>(int64_t{today.ValueYear()} * GameDate::LimitDay + today.ValueDay());
}

void BackLogData::load()
{
    std::string text;
    FileSystem* files = FileSystem::Current();
    // A missing file, or anything else in its place (which the read names), starts the log empty.
    if (const std::optional<std::vector<uint8_t>> bytes = files ? files->ReadFile(fileName) : std::nullopt) {
        // Invalid sequences read as U+FFFD, as any UTF-8 decoding does.
        text = Utf16::ToUtf8(Utf16::ToUtf16(std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                              bytes->size())));
    }
    auto next = std::make_unique<LogData>();
    next->loadData(getDate(), text);
    ResetClassState();
    logData = std::move(next);
}

void BackLogData::save(const std::string& text)
{
    // A failed write is not reported: the day's messages stay in the cache.
    if (FileSystem* files = FileSystem::Current()) {
        files->WriteFile(fileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
}

} // namespace kingdom
