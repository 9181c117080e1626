// OfflineUtility: the caravan offer's terms written into labels and icons, in the warning colour where the player falls short.
#include "ui/screens/items_shops/common/OfflineUtility.h"

#include <string>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "people/HumanData.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

const engine::Color& shortageColor(bool have) { return have ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor; }

} // namespace

std::unique_ptr<OfflineUtility> UiUtility::offline;

OfflineUtility& UiUtility::Offline()
{
    if (!offline) {
        offline = std::make_unique<OfflineUtility>();
    }
    return *offline;
}

void UiUtility::SetOffline(const OfflineUtility* value)
{
    if (!value) {
        offline.reset();
    }
}

void OfflineUtility::RequirTimeLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    if (label) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::RequirTimeFormat), {info.Time()}));
    }
}

void OfflineUtility::PriceLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    if (label) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::MoneyFormat),
                                             {EngineUtility::CommaNumber3(info.Gold())}));
    }
}

void OfflineUtility::MoneyLabel(engine::UILabel* label, const OfflineData::OfflineInfo& /*info*/)
{
    if (label) {
        const HumanData* player = WorldData::PlayerData();
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveMoneyFormat),
                                             {EngineUtility::CommaNumber3(player ? player->Money() : 0)}));
    }
}

std::shared_ptr<UiUtility::IconLoadInfo> OfflineUtility::materialIconLoader(engine::Component* owner,
                                                                            engine::UITexture* texture,
                                                                            const ItemData& material)
{
    if (texture && material.IsExist()) {
        return UiUtility::Icon(owner, texture, material.PictureName().value_or(""), AssetBundleManager::FileType::ItemTexture,
                               true);
    }
    if (texture) {
        texture->SetAlpha(0);
        texture->SetMainTexture(nullptr);
    }
    return std::make_shared<UiUtility::IconLoadInfo>();
}

std::shared_ptr<UiUtility::IconLoadInfo> OfflineUtility::Material1Icon(engine::Component* owner, engine::UITexture* texture,
                                                                       const OfflineData::OfflineInfo& info)
{
    return materialIconLoader(owner, texture, info.MaterialItem1());
}

std::shared_ptr<UiUtility::IconLoadInfo> OfflineUtility::Material2Icon(engine::Component* owner, engine::UITexture* texture,
                                                                       const OfflineData::OfflineInfo& info)
{
    return materialIconLoader(owner, texture, info.MaterialItem2());
}

void OfflineUtility::materialNameLabel(engine::UILabel* label, const ItemData& material, bool have)
{
    if (!label) {
        return;
    }
    if (!material.IsExist()) {
        label->SetText("-");
        label->SetColor(AbstractRoot::DefaultTextColor);
        return;
    }
    label->SetText(material.Name().value_or(""));
    label->SetColor(shortageColor(have));
}

void OfflineUtility::materialNumLabel(engine::UILabel* label, const ItemData& material, bool have, int32_t held)
{
    if (!label) {
        return;
    }
    if (!material.IsExist()) {
        label->SetText(SystemTextExt::Text(SystemText::MaterialEmpty));
        label->SetColor(AbstractRoot::DefaultTextColor);
        return;
    }
    label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::MaterialNumFormat),
                                         {std::to_string(held), std::to_string(material.Count())}));
    label->SetColor(shortageColor(have));
}

void OfflineUtility::materialNeedCountLabel(engine::UILabel* label, const ItemData& material, bool have)
{
    if (!label) {
        return;
    }
    if (!material.IsExist()) {
        label->SetText("");
        return;
    }
    label->SetText(std::to_string(material.Count()));
    label->SetColor(shortageColor(have));
}

void OfflineUtility::Material1NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    materialNameLabel(label, info.MaterialItem1(), info.IsHaveMaterialItem1());
}

void OfflineUtility::Material2NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    materialNameLabel(label, info.MaterialItem2(), info.IsHaveMaterialItem2());
}

void OfflineUtility::Material1NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    materialNumLabel(label, info.MaterialItem1(), info.IsHaveMaterialItem1(), info.HaveMaterialNum1());
}

void OfflineUtility::Material2NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    materialNumLabel(label, info.MaterialItem2(), info.IsHaveMaterialItem2(), info.HaveMaterialNum2());
}

void OfflineUtility::Material1NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    materialNeedCountLabel(label, info.MaterialItem1(), info.IsHaveMaterialItem1());
}

void OfflineUtility::Material2NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    materialNeedCountLabel(label, info.MaterialItem2(), info.IsHaveMaterialItem2());
}

void OfflineUtility::LimitDateLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info)
{
    if (!label) {
        return;
    }
    const DateTime limit = EngineUtility::TestLimitDate(info.EndDate(), 1, 0, 0);
    label->SetText(limit == DateTime::MaxValue() ? std::string()
                                                  : UiUtility::GetQuestRealEndDateFormat(GameSystem::Date2String(limit)));
}

} // namespace kingdom
