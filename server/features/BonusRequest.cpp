// BonusRequest: the parameters of the three forms.
#include "server/features/BonusRequest.h"

#include "core/util/EnumUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Builds the parameter map of each constructor form before the HttpRequest base, which takes the
// map as a constructor argument. Each form starts from WorldData::MakeSkipParam with the mode's
// name, and the claim and caravan forms then add to or replace what the mode form set. The
// constructors store the mode beside the map, so it does not depend on the text that is sent.
RequestParams modeParams(BonusRequest::GiftMode mode)
{
    RequestParams params = WorldData::MakeSkipParam();
    params[std::string(BonusRequest::keyGiftMode)] = std::string(EnumUtility::GetName(mode));
    return params;
}

RequestParams claimParams(const std::vector<uint32_t>& get)
{
    RequestParams params = modeParams(BonusRequest::GiftMode::Get);
    // Ids replace the mode name under the same key, so {3, 8} sends "3,8"; an empty list leaves
    // "Get" standing.
    if (!get.empty()) {
        std::string joined;
        for (const uint32_t id : get) {
            joined += (joined.empty() ? "" : ",") + std::to_string(id);
        }
        params[std::string(BonusRequest::keyGiftMode)] = joined;
    }
    return params;
}

RequestParams startParams(uint32_t oID, const std::string& when)
{
    RequestParams params = modeParams(BonusRequest::GiftMode::OfflineStart);
    params["offline_id"] = std::to_string(oID);
    params["offline_date"] = when;
    return params;
}

} // namespace

BonusRequest::BonusRequest(GiftMode gMode, SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(modeParams(gMode), std::move(successDelegate), std::move(errorDelegate)), mode(gMode)
{
}

// Mode() answers Get here even when "gift_mode" carries ids.
BonusRequest::BonusRequest(const std::vector<uint32_t>& get, SuccessDelegate successDelegate, ErrorDelegate errorDelegate)
    : HttpRequest(claimParams(get), std::move(successDelegate), std::move(errorDelegate)), mode(GiftMode::Get)
{
}

BonusRequest::BonusRequest(uint32_t oID, const std::string& when, SuccessDelegate successDelegate,
                           ErrorDelegate errorDelegate)
    : HttpRequest(startParams(oID, when), std::move(successDelegate), std::move(errorDelegate)),
      mode(GiftMode::OfflineStart)
{
}

} // namespace kingdom
