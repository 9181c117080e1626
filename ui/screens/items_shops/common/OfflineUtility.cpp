// OfflineUtility: the texts, colours and icons of one caravan on offer.
#include "ui/screens/items_shops/common/OfflineUtility.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fills label texts, colours and icon loads from the info of a single offer. The public methods
// for slot 1 and slot 2 only collect that slot's values and hand them to a shared private helper
// per widget kind, so both slots follow the same rules. A slot counts as needed when its item
// exists, and this function turns the held flag into the default or the warning colour. The one
// instance sits in a static pointer that Offline() fills on first use and SetOffline(nullptr)
// empties.
const engine::Color& offlineTextColor(bool isHave)
{
    return isHave ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor;
}

// Takes the value by copy, so the temporaries built by the callers can be moved on into the
// argument list.
std::string offlineFormat(SystemText id, std::string value)
{
    return StringExt::FormatText(SystemTextExt::Text(id), {std::move(value)});
}

} // namespace

// Empty until the first Offline() call and again after SetOffline(nullptr), so reach the object
// through Offline(), which rebuilds it.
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
    // Null destroys the instance, and a reference taken earlier from Offline() must not be used
    // afterwards. A non-null pointer leaves the instance as it is.
    if (!value) {
        offline.reset();
    }
}

void OfflineUtility::RequirTimeLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    if (label) {
        label->SetText(offlineFormat(SystemText::RequirTimeFormat, info.Time()));
    }
}

void OfflineUtility::PriceLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    if (label) {
        label->SetText(offlineFormat(SystemText::MoneyFormat, EngineUtility::CommaNumber3(info.Gold())));
    }
}

void OfflineUtility::MoneyLabel(engine::UILabel* label, const OfflineData::OfflineInfo& /*info*/) const
{
    if (!label) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    // Without a player the label still gets its format, with 0 as the amount.
    label->SetText(offlineFormat(SystemText::HaveMoneyFormat, EngineUtility::CommaNumber3(player ? player->Money() : 0)));
}

std::shared_ptr<UiUtility::IconLoadInfo> OfflineUtility::Material1Icon(engine::Component* owner, engine::UITexture* texture,
                                                                       const OfflineData::OfflineInfo& info) const
{
    return materialIconLoader(owner, texture, isNeedMaterial1(info), materialItem1(info));
}

std::shared_ptr<UiUtility::IconLoadInfo> OfflineUtility::Material2Icon(engine::Component* owner, engine::UITexture* texture,
                                                                       const OfflineData::OfflineInfo& info) const
{
    return materialIconLoader(owner, texture, isNeedMaterial2(info), materialItem2(info));
}

void OfflineUtility::Material1NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    materialNeedCountLabel(label, isNeedMaterial1(info), isHaveMaterial1(info), needMaterialNum1(info));
}

void OfflineUtility::Material2NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    materialNeedCountLabel(label, isNeedMaterial2(info), isHaveMaterial2(info), needMaterialNum2(info));
}

void OfflineUtility::Material1NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    materialNameLabel(label, isNeedMaterial1(info), isHaveMaterial1(info), materialItem1(info));
}

void OfflineUtility::Material2NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    materialNameLabel(label, isNeedMaterial2(info), isHaveMaterial2(info), materialItem2(info));
}

void OfflineUtility::Material1NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    materialNumLabel(label, isNeedMaterial1(info), isHaveMaterial1(info), haveMaterialNum1(info), needMaterialNum1(info));
}

void OfflineUtility::Material2NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    materialNumLabel(label, isNeedMaterial2(info), isHaveMaterial2(info), haveMaterialNum2(info), needMaterialNum2(info));
}

void OfflineUtility::LimitDateLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const
{
    if (!label) {
        return;
    }
    // The arguments 1, 0, 0 set a reach of one year from now. With the clock at 2030-06-01, an end
    // of 2030-07-01 comes back as a date, while one in 2099 comes back as MaxValue.
    const DateTime until = EngineUtility::TestLimitDate(info.EndDate(), 1, 0, 0);
    // MaxValue means there is no date to show, and the empty text then clears what a reused label
    // showed before.
    label->SetText(until != DateTime::MaxValue() ? UiUtility::GetQuestRealEndDateFormat(GameSystem::Date2String(until))
                                                 : std::string());
}

int32_t OfflineUtility::needMaterialNum1(const OfflineData::OfflineInfo& info) { return info.MaterialItem1().Count(); }

int32_t OfflineUtility::needMaterialNum2(const OfflineData::OfflineInfo& info) { return info.MaterialItem2().Count(); }

std::shared_ptr<UiUtility::IconLoadInfo> OfflineUtility::materialIconLoader(engine::Component* owner, engine::UITexture* texture,
                                                                            bool isNeed, const ItemData& item)
{
    // A load starts only with both a texture to fill and an item in the slot; an item without a
    // picture name passes an empty one.
    if (texture && isNeed) {
        return UiUtility::Icon(owner, texture, item.PictureName().value_or(""), AssetBundleManager::FileType::ItemTexture, true);
    }
    // An empty slot drops the old picture as well as turning transparent, so a reused cell does
    // not keep the icon of its previous offer.
    if (texture) {
        texture->SetAlpha(0.0f);
        texture->SetMainTexture(nullptr);
    }
    // Returned instead of null, so a caller can set Cancel on the result without testing it first.
    return std::make_shared<UiUtility::IconLoadInfo>();
}

void OfflineUtility::materialNameLabel(engine::UILabel* label, bool isNeed, bool isHave, const ItemData& item)
{
    if (!label) {
        return;
    }
    label->SetText(isNeed ? item.Name().value_or("") : std::string("-"));
    // An empty slot asks for nothing and so takes the default colour, whatever isHave says.
    label->SetColor(offlineTextColor(!isNeed || isHave));
}

void OfflineUtility::materialNumLabel(engine::UILabel* label, bool isNeed, bool isHave, int32_t have, int32_t need)
{
    if (!label) {
        return;
    }
    // Leaves before the counts are used: an empty slot shows its own text and not "0" against "0".
    if (!isNeed) {
        label->SetText(SystemTextExt::Text(SystemText::MaterialEmpty));
        label->SetColor(AbstractRoot::DefaultTextColor);
        return;
    }
    // The held count goes in first and the needed one second, so 2 held of 3 needed passes "2",
    // "3".
    label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::MaterialNumFormat),
                                         {std::to_string(have), std::to_string(need)}));
    label->SetColor(offlineTextColor(isHave));
}

void OfflineUtility::materialNeedCountLabel(engine::UILabel* label, bool isNeed, bool isHave, int32_t need)
{
    if (!label) {
        return;
    }
    // Only the text is cleared here. The colour stays as it was, since an empty label draws
    // nothing, and the next needed material sets it again.
    if (!isNeed) {
        label->SetText(std::string());
        return;
    }
    label->SetText(std::to_string(need));
    label->SetColor(offlineTextColor(isHave));
}

} // namespace kingdom
