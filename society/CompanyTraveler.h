// CompanyTraveler: the travellers staying in the kingdom with their days left, with its saved record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/ManID.h"
#include "people/ProfileData.h"

namespace kingdom {

// Arrivals, departures, settling and guests come with the travellers' own rules; this holds the
// stays and their record.
class CompanyTraveler {
public:
    static constexpr int32_t AgeMin = 6;
    static constexpr int32_t AgeMax = 15;
    static constexpr int32_t lengthMigrant = 28;

    // One traveller's stay.
    class PackTravel {
    public:
        PackTravel(std::optional<ManID> who, int32_t left) : who(std::move(who)), left(left) {}
        uint32_t Id() const { return who ? who->Who() : 0; }
        const std::optional<ManID>& Who() const { return who; }
        int32_t Left() const { return left; }
        void SetLeft(int32_t n) { left = n; }
        int32_t DecLeft() { return --left; }

    private:
        std::optional<ManID> who;
        int32_t left = 0;
    };

    // No travellers, changed.
    CompanyTraveler() = default;

    // ---- The day's comings and goings ----

    // A new traveller of that sex (Unknown: any) in a free traveller home, or null.
    // pending: the travellers' arrivals
    std::shared_ptr<HumanData> Welcome(ProfileData::SexCode /*sex*/) { return nullptr; }
    // The full name of the traveller who leaves today, or none.
    // pending: the travellers' stays counted down and their departures
    std::optional<std::string> GoodBye() { return std::nullopt; }
    // The commoner who sets out as a traveller today, or null.
    // pending: the commoners who leave as travellers
    std::shared_ptr<HumanData> People2Travel() { return nullptr; }
    // The player's days left as a traveller, -1 when the player is not travelling.
    // pending: the player's own stay as a traveller
    int32_t LeftDayTravelerPC() const { return -1; }

    const std::vector<PackTravel>& LeftTravel() const { return leftTravel; }
    std::vector<PackTravel>& LeftTravel() { return leftTravel; }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // Entry count (byte), per stay the traveller as a citizen reference and the days left (int32).
    void Save5792() const;
    static std::shared_ptr<CompanyTraveler> Load5792();

private:
    bool changed = true;
    std::vector<PackTravel> leftTravel;
};

} // namespace kingdom
