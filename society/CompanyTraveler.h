// CompanyTraveler: the travellers staying in the kingdom with their days left, with its saved record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/being/ManID.h"
#include "people/profile/ProfileData.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AppearanceData;
class HumanData;
class MigrantData;
class PersonalityData;

// Travellers live for a number of days in the traveller homes (taverns) and then leave unless they
// settle as commoners; commoners crowded out of the houses become travellers for a day.
class CompanyTraveler {
public:
    static constexpr int32_t AgeMin = 6;
    static constexpr int32_t AgeMax = 15;
    static constexpr int32_t lengthMigrant = 28;
    static constexpr int32_t playerStay = 30;
    static constexpr int32_t makeRoomTries = 4;

    // Answers a guest request with the new traveller, or null when none was made.
    using MigrantCallback = std::function<void(const std::shared_ptr<HumanData>& mig)>;

    // One traveller's stay.
    class PackTravel {
    public:
        PackTravel(std::optional<ManID> who, int32_t left) : who(std::move(who)), left(left) {}
        uint32_t Id() const { return who ? who->Who() : 0; }
        const std::optional<ManID>& Who() const { return who; }
        int32_t Left() const { return left; }
        void SetLeft(int32_t n) { left = n; }
        int32_t DecLeft() { return --left; }
        std::shared_ptr<HumanData> Data() const { return who ? who->Data() : nullptr; }
        bool TestWho(const HumanData* man) const;

    private:
        std::optional<ManID> who;
        int32_t left = 0;
    };

    // No travellers, changed.
    CompanyTraveler() = default;

    const std::vector<PackTravel>& LeftTravel() const { return leftTravel; }
    std::vector<PackTravel>& LeftTravel() { return leftTravel; }

    // A traveller home no traveller in good health lives in; with rnd one is offered only with
    // the chance free / all. Unknown when none.
    AreaName ScanFreeHome(bool rnd) const;
    int32_t CountFreeHome() const { return static_cast<int32_t>(freeHomes().size()); }
    // Sets the days left of the citizen's stay, adding a stay at the end when there is none.
    void setLeftTravel(const std::shared_ptr<HumanData>& who, int32_t left);
    // A stay of 10 to 14 days.
    void SetupDefaultLife(const std::shared_ptr<HumanData>& man);
    // The arriving traveller (a departed one reused when more than 3 exist), or null.
    std::shared_ptr<HumanData> Welcome(ProfileData::SexCode sex);
    // Every stay counts down; the first that ends leaves (the player falls ill instead). Its full
    // name, or none.
    std::optional<std::string> GoodBye();
    // A commoner of the largest age group, crowded out, becomes a traveller for a day; or null.
    std::shared_ptr<HumanData> People2Travel();
    // A traveller who settles as a commoner, or null.
    std::shared_ptr<HumanData> Travel2People(ProfileData::SexCode sex);
    // The traveller settles in a free house; false, nothing changed, without one.
    bool ChangeTraveler2People(const std::shared_ptr<HumanData>& hd);
    // The first living non-player traveller who can settle, settled, for the strikers; or null.
    std::shared_ptr<HumanData> ScanNewStriker();
    // The players of earlier games who left (critically ill) are deleted.
    void CleanOldTravelPC();
    // The new player: a traveller of 30 days in a free traveller home (the shortest stays, at most
    // four, make room), else a commoner in a free house; with its starting kit, at the port. Null
    // when neither can be made.
    std::shared_ptr<HumanData> MakePlayer(const std::string& name, const std::string& family, ProfileData::SexCode sex,
                                          const std::shared_ptr<AppearanceData>& appear,
                                          const std::shared_ptr<PersonalityData>& personality, bool isSetGlass);
    // The player's days left, -1 without a stay.
    int32_t LeftDayTravelerPC() const;
    int32_t DebugCountMeibo() const { return static_cast<int32_t>(leftTravel.size()); }
    // Not empty, no symbol or pictograph, exactly 28 characters.
    static bool CheckMakeGuestPassword(const std::string& pass);
    // Fetches another kingdom's migrant by its code and makes it a traveller here. False at once
    // (cb never called) while a guest request runs; false with cb(null) for a bad code or without
    // a free traveller home; otherwise true, and cb is called with the answer.
    bool MakeGuest(const std::string& pass, MigrantCallback cb);
    // The guest request's answers.
    void successGuest();
    void errorGuest();
    // The guest request in progress, null when none.
    const std::shared_ptr<MigrantData>& MigrantGuestRequest() const { return migrantGuestRequest; }

    bool IsChanged() const { return changed; }
    void SetIsChanged(bool value) { changed = value; }

    // Entry count (byte), per stay the traveller as a citizen reference and the days left (int32).
    void Save5792() const;
    static std::shared_ptr<CompanyTraveler> Load5792();

private:
    std::vector<AreaName> freeHomes() const;
    void removeEntries(uint32_t who);

    bool changed = true;
    std::vector<PackTravel> leftTravel;
    std::shared_ptr<MigrantData> migrantGuestRequest;
    MigrantCallback cbMigrant;
    // A request answered after this registry was replaced (a new game, a load) finds it gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace kingdom
