// PremiumData: the end date taken from answers.
#include "server/features/PremiumData.h"

#include "core/system/GameSystem.h"
#include "platform/codec/Json.h"

namespace kingdom {

namespace {
DateTime Now() { return GameSystem::CorrectedNow(); }
} // namespace

bool PremiumData::UpdatePremium(const nlohmann::ordered_json& json)
{
    std::optional<std::string> text = engine::Json::GetString(json, "premium");
    if (!text || text->empty()) {
        return false;
    }
    endPremium = GameSystem::DateString2Time(*text, Now());
    return true;
}

bool PremiumData::IsPremium()
{
    return Now() < endPremium;
}

} // namespace kingdom
