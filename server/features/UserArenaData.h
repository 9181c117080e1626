// UserArenaData: one player's PvP arena run on the server ("pvp.php"): status, counters, the fighter records, the win bonuses and the arena ticket stocks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"
#include "people/profile/ProfileData.h"
#include "platform/codec/JsonFwd.h"
#include "server/features/FighterForms.h"
#include "server/http/RequestParams.h"

namespace kingdom {

class AccessoryData;
class AnimalData;
class AppearanceData;
class CostumeData;
class EnchantData;
class HumanData;
class JobTitle;
class PvpArenaRequest;
class SlotPC;

// Each command needs a status and starts only while no command of this object is in flight (from
// its making until its last send, re-sent copies included). The five ticket stocks are one value for
// the whole program. Main thread only.
class UserArenaData {
public:
#define KINGDOM_ARENA_STATUS(X) X(Unknown, 0) X(Entry, 1) X(Start, 2) X(Next, 3) X(Wait, 4)
    KINGDOM_ENUM_IN_CLASS(StatusArena, int32_t, KINGDOM_ARENA_STATUS)
#undef KINGDOM_ARENA_STATUS
#define KINGDOM_ARENA_COMMAND(X) X(init, 0) X(entry, 1) X(pay, 2) X(lose, 3) X(win, 4) X(next, 5) X(abort, 6)
    KINGDOM_ENUM_IN_CLASS(kindCom, int32_t, KINGDOM_ARENA_COMMAND)
#undef KINGDOM_ARENA_COMMAND

    using CallbackSuccess = std::function<void()>;
    using CallbackFailed = std::function<void()>;

    // One fighter: the snapshot of a citizen that the arena exchanges, with its power points.
    class UserArenaPlayer {
    public:
        static constexpr std::array<int32_t, 6> skillRarityPointTable{30, 50, 75, 90, 115, 130};
        static constexpr std::array<float, 5> weaponRarityPointTable{1.0f, 2.0f, 2.5f, 3.0f, 3.5f};

        UserArenaPlayer() = default;
        // From a citizen (none: only the account number is set).
        UserArenaPlayer(const HumanData* pc, std::optional<std::string> win);
        // From a stored character slot; weapon, skills and power come from the player citizen.
        UserArenaPlayer(const SlotPC* slot, std::optional<std::string> win);
        // A record of an answer ("myData", "enemyData"); nullopt when a required number is
        // missing or does not read.
        static std::optional<UserArenaPlayer> FromJson(const engine::JsonValue& record);
        // The exchange form: an object of texts.
        engine::JsonValue ToJson() const;

        uint32_t Who() const { return who; }
        const std::string& Fullname() const { return name; }
        int32_t PowerPoint() const { return powerPoint; }
        uint32_t CostumeId() const { return costumeId; }
        int32_t Age() const { return age; }
        ProfileData::SexCode Sex() const { return sex; }
        const WeaponData& GetWeapon() const { return equipWeapon; }
        const std::shared_ptr<JobTitle>& Job() const { return job; }
        const std::shared_ptr<AppearanceData>& GetAppearanceData() const { return face; }
        const std::shared_ptr<EnchantData>& GetEnchantData() const { return enchantData; }
        const std::optional<std::string>& WinMessage() const { return msgWin; }
        // Agility 0, Strength 1, Spirit 2; 0 for other codes.
        int32_t GetParam(int32_t code) const;
        std::shared_ptr<CostumeData> GetCostumeData() const;
        std::shared_ptr<AccessoryData> GetAccessoryData() const;
        uint32_t GetAccessory(int32_t type) const;
        SkillData GetSkill(SkillSlot slot) const;

        // The first costume item of the item table whose first or second effect value is the
        // costume; 0 for 0 or none.
        static uint32_t wrapCostume5054(uint32_t costumeId);
        // The power points of a being; 0 for none.
        static int32_t CalcPowerPoint(const AnimalData* ad);

    private:
        uint32_t who = 0;
        std::string name;
        int32_t speed = 0;
        int32_t stamina = 0;
        int32_t spirit = 0;
        int32_t powerPoint = 0;
        uint32_t costumeId = 0;
        int32_t age = 0;
        ProfileData::SexCode sex = ProfileData::SexCode::Unknown;
        uint32_t accessoryGlass = 0;
        uint32_t accessoryShoulder = 0;
        uint32_t accessoryHead = 0;
        uint32_t accessoryHip = 0;
        WeaponData equipWeapon;
        std::optional<fighter_forms::SkillMap> equipSkill;
        std::shared_ptr<JobTitle> job;
        std::shared_ptr<AppearanceData> face;
        std::shared_ptr<EnchantData> enchantData;
        std::optional<std::string> msgWin;
    };

    static constexpr int32_t LimitCountBattles = 15;
    static constexpr int32_t RetryCount = 10;
    static constexpr std::string_view keyMyData = "myData";
    static constexpr std::string_view keyEnemyData = "enemyData";
    static constexpr std::string_view keyEnemyId = "enemy_id";
    static constexpr std::string_view keyTicketLeft = "left_ticket";
    static constexpr std::string_view keyTicketUsed = "use_ticket";
    static constexpr std::string_view keyComplimentaryLeft = "left_complimentary";
    static constexpr std::string_view keyComplimentaryUsed = "use_complimentary";
    static constexpr std::string_view keyPreferentialLeft = "left_preferential";
    static constexpr std::string_view keyPreferentialUsed = "use_preferential";
    static constexpr std::string_view keyAnnihilationLeft = "left_killyou";
    static constexpr std::string_view keyExperienceLeft = "left_experience";
    static constexpr std::string_view keyPoint = "points";
    static constexpr std::string_view keyCount = "counts";
    static constexpr std::string_view keyTotalWin = "total_win";
    static constexpr std::string_view keyStatus = "status";
    static constexpr std::string_view keyUseTicket = "use_ticket";
    static constexpr std::string_view keyUseComplimentary = "use_complimentary";
    static constexpr std::string_view keyUsePreferential = "use_preferential";
    static constexpr std::string_view keyUseExperience = "use_experience";
    static constexpr std::string_view keyCmd = "cmd";
    static constexpr std::string_view keyEventId = "event_id";
    static constexpr std::string_view keyBonus = "win_bonus";

    // Sends init for the event.
    UserArenaData(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG);
    // Sends init for event 0 with the ticket additions (all 0 when from a gift).
    UserArenaData(int32_t ticket, int32_t preferential, int32_t complimentary, int32_t annihilation, int32_t experience,
                  bool fromGift);

    // ---- Commands (false, with the failure callback at once, when refused) ----
    bool StartEntry(uint32_t eventId, const UserArenaPlayer& pvpPc, CallbackSuccess cbOK, CallbackFailed cbNG);
    bool StartPay(uint32_t eventId, int32_t count, CallbackSuccess cbOK, CallbackFailed cbNG, int32_t complimentary,
                  int32_t preferential, int32_t experience);
    bool StartLose(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG);
    bool StartWin(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG);
    bool StartNext(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG);
    // Refused silently (no callback) outside Entry and Next or while a command is in flight.
    bool StartAbort(uint32_t eventId, CallbackSuccess cbOK, CallbackFailed cbNG);
    // Asks the server to drop a run the restored world no longer knows.
    static void CancelPVP();

    // ---- Ticket additions (the bag calls them; each clears the player's bag cache) ----
    static void AddTicket(int32_t count, bool fromGift);
    static void AddPreferential(int32_t count, bool fromGift);
    static void AddComplimentary(int32_t count, bool fromGift);
    // A negative count uses tickets.
    static void AddAnnihilation(int32_t count, bool fromGift);
    static void AddFreeExperienceTicket(int32_t count, bool fromGift);

    // ---- Queries ----
    StatusArena Status() const;
    bool IsEnable() const { return !IsConnection(); }
    bool IsConnection() const;
    bool IsError() const;
    kindCom Communication() const;
    static int32_t CountTickets() { return countTickets; }
    static int32_t CountExperience() { return countExperience; }
    static int32_t CountAnnihilation() { return countAnnihilation; }
    static int32_t CountPreferential() { return countPreferential; }
    static int32_t CountComplimentary() { return countComplimentary; }
    int32_t UsedTicketCount() const;
    int32_t UsedPreferentialCount() const;
    int32_t UsedComplimentaryCount() const;
    int32_t CurrentScore() const;
    int32_t CountBattles() const;
    int32_t TotalWinCount() const;
    std::vector<int32_t> WinBonusList() const;
    // 3 with a complimentary ticket used, else 2 with a preferential one, else 1.
    int32_t BoostValue() const;
    // The bonus of that many straight wins, clamped to the list; 0 without a list.
    int32_t WinBonus(int32_t winCount) const;
    uint32_t EnemyIdValue() const;

    const std::optional<UserArenaPlayer>& MyArena() const;
    const std::optional<UserArenaPlayer>& YouArena() const;
    std::optional<std::string> MyName() const;
    int32_t MySpeed() const;
    int32_t MyStamina() const;
    int32_t MySpirit() const;
    uint32_t MyCostume() const;
    int32_t MyAge() const;
    ProfileData::SexCode MySex() const;
    uint32_t MyAccessory(int32_t type) const;
    WeaponData MyWeapon() const;
    SkillData MySkill(SkillSlot slot) const;
    std::shared_ptr<AppearanceData> MyFace() const;
    int32_t MyPower() const;
    std::optional<std::string> MyWinMessage() const;
    std::shared_ptr<EnchantData> MyEnchantData() const;
    uint32_t EnemyId() const;
    std::optional<std::string> EnemyName() const;
    int32_t EnemySpeed() const;
    int32_t EnemyStamina() const;
    int32_t EnemySpirit() const;
    ProfileData::SexCode EnemySex() const;
    int32_t EnemyAge() const;
    uint32_t EnemyAccessory(int32_t type) const;
    WeaponData EnemyWeapon() const;
    SkillData EnemySkill(SkillSlot slot) const;
    std::shared_ptr<AppearanceData> EnemyFace() const;
    int32_t EnemyPower() const;
    std::shared_ptr<JobTitle> EnemyJob() const;
    std::shared_ptr<EnchantData> EnemyEnchantData() const;
    std::optional<std::string> EnemyWinMessage() const;
    // The costume item, or 0 when its costume for the opponent's sex stops ghost talk.
    uint32_t EnemyCostume() const;

    // ---- The opponent in the world ----

    // The opponent as a citizen of the arena for the battle, made once per opponent record (an
    // opponent citizen already in the world is reused); none without an opponent, a player with
    // a valid home, or a known sex.
    std::shared_ptr<HumanData> EnemyHumanData();
    // Retires every arena opponent citizen of the world.
    static void FinishdEnemy();
    // The opponent's name as first and family name: split at the separator's first character,
    // the parts taken alternately from the front (first name) and the back (family name).
    static std::pair<std::string, std::string> SplitEnemyName(const std::string& name, const std::string& separator);

    // The shared stocks back to 0.
    static void ResetClassState();

private:
    struct Run;

    UserArenaData();
    void startInitialLoad(uint32_t eventId, int32_t ticket, int32_t preferential, int32_t complimentary,
                          int32_t annihilation, int32_t experience, CallbackSuccess cbOK, CallbackFailed cbNG);
    bool beginCom(StatusArena need, kindCom next, CallbackSuccess cbOK, CallbackFailed cbNG, RequestParams arg);
    static void onFinishedLoad(const std::shared_ptr<Run>& run, const engine::JsonValue* answer);
    static void onErrorLoad(const std::shared_ptr<Run>& run);
    const UserArenaPlayer* my() const;
    const UserArenaPlayer* you() const;

    // The run's state lives as long as this object or a request of it, so that the answer of a
    // throwaway ticket object still reaches the stocks.
    std::shared_ptr<Run> run;

    static inline int32_t countTickets = 0;
    static inline int32_t countExperience = 0;
    static inline int32_t countAnnihilation = 0;
    static inline int32_t countPreferential = 0;
    static inline int32_t countComplimentary = 0;
};

} // namespace kingdom
