// AdShowRequest: the parameters and the granted item.
#include "server/features/AdShowRequest.h"

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A free function, because it runs while the base class is being constructed, when no member of
// AdShowRequest may be used yet. A null row leaves the key out; success() then reads the id as 0
// and grants nothing.
RequestParams adParams(const MasterShop* shop)
{
    RequestParams params = WorldData::MakeSkipParam();
    if (shop && shop->Id() != 0) {
        params[std::string(AdShowRequest::keyShop)] = std::to_string(shop->Id());
    }
    return params;
}

} // namespace

AdShowRequest::AdShowRequest(const MasterShop* shop) : HttpRequest(adParams(shop), nullptr, nullptr) {}

void AdShowRequest::success()
{
    // The row is looked up again by the id that was sent, and no pointer is kept while the request
    // runs. A missing key or an empty value gives 0, which skips the lookup.
    const auto it = Param().find(std::string(keyShop));
    const uint32_t id = it != Param().end() && it->second ? EngineUtility::ParseUInt(*it->second) : 0;
    const MasterShop* shop = id != 0 ? Master::FindMasterShop(id) : nullptr;
    HumanData* player = WorldData::PlayerData();
    if (shop && shop->IsAdCurrency() && shop->IsItem() && player) {
        const int32_t num = shop->Num();
        player->AddItem(shop->ArticleId(), num, false, false);
        // Saved before the alert is built, so the grant is kept even when no root is found to show
        // it.
        WorldData::SavePC(false, true);
        if (RootServices* root = RootServices::Find()) {
            const std::string name = shop->Name().value_or("");
            // An amount of 1 gives name and text alone; 5 gives the name, the cross, the formatted
            // 5 and then the text.
            const std::string message =
                num > 1 ? StringExt::FormatText("{0}Ｘ{1}{2}", {name, StringExt::FormatText(SystemTextExt::Text(SystemText::AmountFormat), {std::to_string(num)}),
                                                                  SystemTextExt::Text(SystemText::LoginBonusItemGet)})
                        : StringExt::FormatText("{0}{1}", {name, SystemTextExt::Text(SystemText::LoginBonusItemGet)});
            root->AddAlertPanel(RootServices::AlertType::Normal, message,
                                AlertButton(SystemTextExt::Text(SystemText::Close), nullptr, std::nullopt, true,
                                                        AtlasImage::button_foot_green, false, true),
                                std::nullopt, false);
            if (GameSystem* system = GameSystem::Instance()) {
                if (AudioSystem* audio = system->AudioManager()) {
                    audio->PlaySE("se_buy");
                }
            }
        }
    }
    // Runs in every case, also when nothing was granted.
    HttpRequest::success();
}

} // namespace kingdom
