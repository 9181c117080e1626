// TovikGem: the balance from login answers.
#include "server/account/TovikGem.h"

#include "core/util/EngineUtility.h"
#include "platform/codec/Json.h"

namespace kingdom {

void TovikGem::Login(const nlohmann::ordered_json* answer)
{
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

void TovikGem::ResetGemCache()
{
    gem = 0;
    isReady = false;
}

} // namespace kingdom
