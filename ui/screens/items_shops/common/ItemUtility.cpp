// ItemUtility: whether a placed item may be taken back into the player's bag; UiUtility: its shared instance.
#include "ui/screens/items_shops/common/ItemUtility.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/HumanData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "world/WorldData.h"

namespace kingdom {

ItemUtility& UiUtility::Item()
{
    if (!item) {
        item = std::make_unique<ItemUtility>();
    }
    return *item;
}

bool ItemUtility::CheckRemoveDropItem(AbstractRoot* root, engine::GameObject* parent,
                                      const std::string& alertCloseButtonClick,
                                      const std::shared_ptr<DropData::DropInfo>& drop)
{
    if (!drop || !drop->Item().IsExist() || drop->Item().Count() <= 0) {
        return true;
    }
    HumanData* player = WorldData::PlayerData();
    if (!player || !player->IsLimitStackItem(drop->ItemId(), 1)) {
        return true;
    }
    AbstractRoot::playSE("se_ok");
    if (root) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                            StringExt::FormatText(SystemTextExt::GetText(SystemText::ItemLimitHave).value_or(""),
                                                  {drop->Item().Name()}),
                            AlertPanel::ButtonParam(SystemTextExt::GetText(SystemText::OK).value_or(""), parent,
                                                    alertCloseButtonClick, true, AtlasImage::button_foot_green, false,
                                                    true),
                            std::nullopt, true);
    }
    return false;
}

} // namespace kingdom
