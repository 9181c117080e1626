// TovikGem: the balance from login answers, its changes and their gem records.
#include "server/account/TovikGem.h"

#include <algorithm>
#include <limits>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/MasterRequest.h"
#include "platform/codec/Json.h"
#include "server/device/UuidPlugin.h"
#include "server/user/UserGemRequest.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps one gem balance for the whole program in static members. Login sets it from an answer,
// while SetUse and SetGift change it on the device at once and report the change without waiting
// for the server. Both fill gem, item_id and change_val before calling writeGemDB, which builds
// the record from those shared fields, so that order must be kept.
void TovikGem::Login(const nlohmann::ordered_json* answer)
{
    // An answer without "gem_data" still marks the balance ready, as 0; a call with no answer
    // leaves the flag as it was.
    if (answer) {
        isReady = true;
    }
    const nlohmann::ordered_json* data = answer ? engine::Json::GetObject(*answer, keyJson) : nullptr;
    if (data) {
        // Answers carry numbers as decimal text; a JSON number is taken as well.
        int64_t value = 0;
        if (auto text = engine::Json::GetString(*data, "gem")) {
            value = EngineUtility::ParseLong(*text);
        } else if (auto number = engine::Json::GetInt(*data, "gem")) {
            value = *number;
        }
        gem = static_cast<uint32_t>(value);
        return;
    }
    gem = 0;
    item_id = 0;
    change_val = 0;
    client_id.clear();
}

// Records already sent stay in listCom; ResetClassState drops those too.
void TovikGem::ResetGemCache()
{
    gem = 0;
    isReady = false;
}

void TovikGem::SetReady()
{
    refCheckMaintenance = HttpRequest::Make<MasterRequest>(Master::Type::Version);
}

bool TovikGem::SetUse(int32_t use, uint32_t what, int32_t bonusLottery)
{
    if (use >= 0) {
        return false;
    }
    GameSystem::AddGem(use, false);
    // The sum is signed and 64 bits wide, so overspending shows as a negative number instead of
    // wrapping: 80 - 200 = -120 gives 0, while change_val keeps -200.
    const int64_t after = int64_t{gem} + use;
    gem = after < 0 ? 0 : static_cast<uint32_t>(after);
    item_id = what;
    change_val = use;
    writeGemDB(actGem::use, bonusLottery);
    return true;
}

bool TovikGem::SetGift(int32_t give)
{
    if (give < 1) {
        return false;
    }
    GameSystem::AddGem(give, false);
    // The balance is read back as a signed count, so it stops at the largest one.
    gem = static_cast<uint32_t>(std::min<int64_t>(int64_t{gem} + give, std::numeric_limits<int32_t>::max()));
    // Zero makes writeGemDB leave the item out, so the item of an earlier use does not slip into a
    // gift.
    item_id = 0;
    change_val = give;
    writeGemDB(actGem::gift, 0);
    return true;
}

void TovikGem::writeGemDB(actGem act, int32_t bonusLottery)
{
    action = act;
    client_id = UuidPlugin::GetUUID();
    UserGemRequest::Record record;
    record[std::string(EnumUtility::GetName(keyGem::user_id))] = std::to_string(WorldData::MyAccountNumber());
    record[std::string(EnumUtility::GetName(keyGem::gem))] = std::to_string(gem);
    record[std::string(EnumUtility::GetName(keyGem::action))] = std::string(EnumUtility::GetName(action));
    if (item_id != 0) {
        record[std::string(EnumUtility::GetName(keyGem::item_id))] = std::to_string(item_id);
    }
    record[std::string(EnumUtility::GetName(keyGem::change_val))] = std::to_string(change_val);
    record[std::string(EnumUtility::GetName(keyGem::client_id))] = client_id;
    if (action == actGem::use && bonusLottery != 0) {
        record["bonus_lottery"] = std::to_string(bonusLottery);
    }
    // Finished requests are dropped only when a new record is written, so until then they remain
    // visible in ListCom().
    std::erase_if(listCom, [](const std::shared_ptr<UserGemRequest>& request) { return !request || request->IsFinished(); });
    listCom.push_back(HttpRequest::Make<UserGemRequest>(std::move(record), RecordRetryCount));
}

void TovikGem::ResetClassState()
{
    gem = 0;
    isReady = false;
    action = actGem::use;
    item_id = 0;
    change_val = 0;
    client_id.clear();
    listCom.clear();
    refCheckMaintenance.reset();
}

} // namespace kingdom
