// BackLogData: today's messages of the start-of-day pipeline, shared by every reader and kept in "BackLog.txt".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kingdom {

// Every object works on one cache shared by all of them; the cache belongs to one day (year × 30 +
// day of the kingdom clock) and is read again from the file on the first use of a later day. An
// object writes the file when it is disposed, and only when it added a message itself.
//
// The file: the day key in decimal and "\n", then each non-empty message with its line breaks
// written as "\r", followed by "\n"; UTF-8 without a byte-order mark.
class BackLogData {
public:
    static constexpr std::string_view fileName = "BackLog.txt";

    // The day's messages.
    class LogData {
    public:
        uint64_t Key = 0;
        std::optional<std::vector<std::string>> Value;

        bool IsValid() const { return Value.has_value(); }
        // Empties and drops the messages.
        void Dispose();
        // Starts the day's empty list and takes the messages of a file text of the same day.
        void loadData(uint64_t key, std::string_view text);
        // The file text; none without a list.
        std::optional<std::string> SaveData() const;

    private:
        bool disposed = false;
    };

    // Reads the file into the cache unless the cache already serves today.
    BackLogData();
    ~BackLogData();
    BackLogData(const BackLogData&) = delete;
    BackLogData& operator=(const BackLogData&) = delete;

    // Appends the message without its "\r"; nothing for an empty text or while the cache does not
    // serve today.
    void Add(std::string_view text);
    int32_t Count() const;
    // The message at the index; empty outside 0 .. Count - 1.
    std::string operator[](int32_t index) const;
    // Once: writes the file when this object added a message.
    void Dispose();

    // Removes the file and the cache.
    static void Delete();
    // The cache exists and belongs to today.
    static bool IsValid();
    // Drops the cache without touching the file (a new process).
    static void ResetClassState();

private:
    // year × 30 + day of the kingdom clock; 0 without a kingdom record or clock.
    static uint64_t getDate();
    static void load();
    static void save(const std::string& text);

    bool disposed = false;
    bool updateFlag = false;

    static inline std::unique_ptr<LogData> logData;
};

} // namespace kingdom
