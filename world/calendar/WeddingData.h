// WeddingData: the kingdom's wedding calendar: the fourteen wedding days of the year, the bookings of engaged pairs and the record "ws_wedding".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/being/ManID.h"

namespace kingdom {

class HumanData;

// Weddings happen only on the fixed wedding days. Bookings are kept in booking order, which is
// also ascending date order; a citizen is in at most one booking. A booking whose partners were
// cleared stays as an empty entry until the daily clean-up or the next booking's trim removes it.
class WeddingData {
public:
    // One date of the calendar: a 0-based day of the year and a year.
    class MarryDay {
    public:
        // The wedding days, 0-based, ascending.
        static constexpr std::array<int32_t, 14> weddingDays{3, 5, 6, 7, 8, 11, 13, 14, 15, 16, 20, 22, 23, 27};
        static constexpr int32_t CountWeddingDays = static_cast<int32_t>(weddingDays.size());

        // The date, revised onto a wedding day.
        MarryDay(int32_t year, int32_t day);

        int32_t Day() const { return day; }
        int32_t Year() const { return year; }
        // The next wedding day after this one.
        void Next();
        // The first wedding day not before the day; past the last one, the first of the next year.
        void revise();
        // Sets both as given, without revision.
        void ChangeDate(int32_t newYear, int32_t newDay);

        bool IsToday() const;
        // Same year as today and the day after today's (never across the year end).
        bool IsTomorrow() const;
        // A later year, or this year on today or later: today counts as future.
        bool IsFuture() const;
        // Strictly earlier than the other date.
        bool IsBefore(const MarryDay& other) const
        {
            return year != other.year ? year < other.year : day < other.day;
        }

        // day, then year, each signed 32 bits.
        void Save5792() const;
        static MarryDay Load5792();

    private:
        int32_t day;
        int32_t year;
    };

    // One booking: a groom, a bride and the wedding day. An entry of the free-day list has
    // neither groom nor bride.
    class Info {
    public:
        Info(std::optional<ManID> male, std::optional<ManID> female, const MarryDay& marryDay);
        // A free wedding day.
        explicit Info(const MarryDay& marryDay) : marryDay(marryDay) {}

        // The partners' records; null when unset or no longer in the world.
        std::shared_ptr<HumanData> Male() const;
        std::shared_ptr<HumanData> Female() const;
        const std::optional<ManID>& MaleId() const { return male; }
        const std::optional<ManID>& FemaleId() const { return female; }
        const MarryDay& Date() const { return marryDay; }
        int32_t Year() const { return marryDay.Year(); }
        int32_t Day() const { return marryDay.Day(); }
        bool IsFuture() const { return marryDay.IsFuture(); }
        bool IsToday() const { return marryDay.IsToday(); }
        bool IsTomorrow() const { return marryDay.IsTomorrow(); }
        // Past, or missing a partner that resolves.
        bool IsDust() const;
        // Both partners are set and resolve.
        bool HasCouple() const { return Male() && Female(); }
        // "Year {0}, Day {1}" with the 1-based day; none without the text.
        std::optional<std::string> StrDate() const;
        // The citizen is the groom or the bride (by id); false for null.
        bool Check(const HumanData* man) const;
        void ChangeDate(const MarryDay& date) { marryDay.ChangeDate(date.Year(), date.Day()); }
        // Clears groom and bride.
        void Cancel();

        // Presence byte 1, the date, then groom and bride each as presence byte and id.
        void Save5792() const;
        // Null for an entry written without a date.
        static std::shared_ptr<Info> Load5792();

    private:
        std::optional<ManID> male;
        std::optional<ManID> female;
        MarryDay marryDay;
    };

    using InfoList = std::vector<std::shared_ptr<Info>>;

    // Above this many bookings a pair of non-player citizens is refused.
    static constexpr int32_t limitWeddingNPC = 22;

    // A calendar for a new world: empty and marked changed.
    WeddingData() = default;

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }
    const InfoList& Bookings() const { return weddingList; }

    // The first booking dated today or later, or null.
    std::shared_ptr<Info> Near() const;
    // The first booking dated today, or null.
    std::shared_ptr<Info> Today() const;
    // The first booking of this year dated the day after today, or null.
    std::shared_ptr<Info> Tomorrow() const;
    // The first booking on exactly that date, or null.
    std::shared_ptr<Info> TestMarryDay(int32_t year, int32_t day) const;
    // The first booking of the citizen as groom or bride, or null (also for null).
    std::shared_ptr<Info> Find(const HumanData* man) const;

    // Books the pair on the first wedding day after the last booking (and never today); null when
    // either is null or already booked, or when neither is the player and more than 22 bookings
    // are held. The man of the pair is the groom.
    std::shared_ptr<Info> SetWedding(HumanData* left, HumanData* right);
    // Cancels the engagement of each given citizen and blanks their bookings (they stay listed).
    // Always false.
    bool CancelWedding(HumanData* male, HumanData* female);
    // The daily clean-up: drops past and broken bookings, cancelling the partners' engagements,
    // and moves the later bookings forward onto the freed wedding days.
    void CleanupOldWedding();
    // A new list: the bookings, then free wedding days up to 14 entries (at least one free day).
    InfoList ReservedList() const;

    // count (uint16), then each booking.
    void Save5792() const;
    // A loaded calendar is not marked changed and keeps its dates as stored.
    static std::shared_ptr<WeddingData> Load5792();

private:
    // Removes the trailing future bookings whose partners are both gone.
    void cleanupLastReserve();
    std::shared_ptr<Info> createWedding(HumanData* male, HumanData* female);

    bool changed = true;
    InfoList weddingList;
};

} // namespace kingdom
