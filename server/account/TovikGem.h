// TovikGem: the class-wide keeper of the gem balance on the device and the gem records it sends on every change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"

namespace kingdom {

class MasterRequest;
class UserGemRequest;

class TovikGem {
public:
#define KINGDOM_TOVIK_GEM_ACT(X) X(use, 0) X(gift, 1)
    KINGDOM_ENUM_IN_CLASS(actGem, int32_t, KINGDOM_TOVIK_GEM_ACT)
#undef KINGDOM_TOVIK_GEM_ACT
#define KINGDOM_TOVIK_GEM_KEY(X) X(user_id, 0) X(gem, 1) X(action, 2) X(item_id, 3) X(change_val, 4) X(client_id, 5)
    KINGDOM_ENUM_IN_CLASS(keyGem, int32_t, KINGDOM_TOVIK_GEM_KEY)
#undef KINGDOM_TOVIK_GEM_KEY

    // The key of the balance object in login and create answers.
    static constexpr std::string_view keyJson = "gem_data";
    // The sends a gem record is allowed.
    static constexpr int32_t RecordRetryCount = 10000;

    // The balance, read as a signed integer.
    static int32_t GetGemCount() { return static_cast<int32_t>(gem); }
    // A login or create answer was applied since the last reset.
    static bool IsReady() { return isReady; }
    // Applies a login or create answer (none: the balance becomes 0).
    static void Login(const nlohmann::ordered_json* answer);
    // Balance 0 and not ready (the title screen on entry).
    static void ResetGemCache();
    // Asks the server for the version table, so that a maintenance or an unsupported server shows
    // before gems are spent.
    static void SetReady();
    // Spends gems (use below 0): the balance falls (not below 0) and a "use" record is sent.
    // False without effect for use 0 or above.
    static bool SetUse(int32_t use, uint32_t what, int32_t bonusLottery);
    // Receives gems (give 1 or more): the balance grows and a "gift" record is sent.
    static bool SetGift(int32_t give);
    // The balance the server reports after a sale purchase.
    static void ChangeLimitBuy7744(uint32_t val) { gem = val; }
    // The retry of the gem records after a communication error: the gem records retry on their own,
    // so it has nothing to do.
    static void RetrySaveGem() {}
    // A gem record was saved / used up its sends; nothing further happens.
    static void DoneSaveGem() {}
    static void ErrorSaveGem() {}

    // The gem-record requests sent and not yet pruned, oldest first.
    static const std::vector<std::shared_ptr<UserGemRequest>>& ListCom() { return listCom; }
    static const std::shared_ptr<MasterRequest>& RefCheckMaintenance() { return refCheckMaintenance; }
    // Back to the start of the program.
    static void ResetClassState();

private:
    static void writeGemDB(actGem act, int32_t bonusLottery);

    static inline uint32_t gem = 0;
    static inline bool isReady = false;
    static inline actGem action = actGem::use;
    static inline uint32_t item_id = 0;
    static inline int32_t change_val = 0;
    static inline std::string client_id;
    static inline std::vector<std::shared_ptr<UserGemRequest>> listCom;
    static inline std::shared_ptr<MasterRequest> refCheckMaintenance;
};

} // namespace kingdom
