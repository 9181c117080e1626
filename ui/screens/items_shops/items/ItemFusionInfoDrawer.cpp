// ItemFusionInfoDrawer: the recipe's product and materials, their counts and colours, and the numbers a craft depends on.
#include "ui/screens/items_shops/items/ItemFusionInfoDrawer.h"

#include <algorithm>

#include "core/util/StringExt.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one recipe and answers what can be made from it, finding its widgets by path on each
// access instead of keeping pointers. Initialize stores the recipe, fills the product's widgets,
// hands the materials to two nested drawers and ends in SetFusionCount, whose number multiplies
// the needed amounts. Held amounts are read from the player's data on each call, so isFusion and
// FusionMax follow the bag, while labels and colours change only when Initialize or SetFusionCount
// runs again.
void ItemFusionInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "CountLabel", countLabelPath);
    engine::Fields::Read(fields, "Material1Info", material1InfoPath);
    engine::Fields::Read(fields, "Material1NumLabel", material1NumLabelPath);
    engine::Fields::Read(fields, "Material2Info", material2InfoPath);
    engine::Fields::Read(fields, "Material2NumLabel", material2NumLabelPath);
}

engine::UILabel* ItemFusionInfoDrawer::label(const std::string& path) const
{
    // An empty path, a missing object or a missing component all give null, so callers test the
    // result before use.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ItemInfoDrawer* ItemFusionInfoDrawer::drawer(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

engine::UITexture* ItemFusionInfoDrawer::Icon() const
{
    engine::GameObject* o = iconPath.empty() ? nullptr : GetGameObject().FindChild(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

void ItemFusionInfoDrawer::OnDestroy()
{
    // A picture request may still be pending, and it was given this drawer and its texture widget,
    // so it is flagged before the drawer goes.
    if (iconLoadInfo) {
        iconLoadInfo->Cancel = true;
    }
    AbstractWidget::OnDestroy();
}

const MasterItem* ItemFusionInfoDrawer::FinishedItem() const { return itemFusion ? itemFusion->FinishedItem() : nullptr; }
const MasterItem* ItemFusionInfoDrawer::MaterialItem_1() const { return itemFusion ? itemFusion->MaterialItem_1() : nullptr; }
const MasterItem* ItemFusionInfoDrawer::MaterialItem_2() const { return itemFusion ? itemFusion->MaterialItem_2() : nullptr; }

int32_t ItemFusionInfoDrawer::needMaterialNum_1() const
{
    // IsNeedMaterial_1 is true only with a recipe that has a first material, which makes the
    // dereference valid. With 2 per product and fusionCount 3 the need is 6.
    return IsNeedMaterial_1() ? fusionCount * static_cast<int32_t>(itemFusion->MaterialNum_1()) : 0;
}

int32_t ItemFusionInfoDrawer::needMaterialNum_2() const
{
    return IsNeedMaterial_2() ? fusionCount * static_cast<int32_t>(itemFusion->MaterialNum_2()) : 0;
}

int32_t ItemFusionInfoDrawer::haveMaterialNum_1() const
{
    const HumanData* player = WorldData::PlayerData();
    // Without player data the player counts as holding none, so a needed material then reads as
    // missing.
    return IsNeedMaterial_1() && player ? player->CountItem(itemFusion->MaterialItemId_1()) : 0;
}

int32_t ItemFusionInfoDrawer::haveMaterialNum_2() const
{
    const HumanData* player = WorldData::PlayerData();
    return IsNeedMaterial_2() && player ? player->CountItem(itemFusion->MaterialItemId_2()) : 0;
}

bool ItemFusionInfoDrawer::isHaveMaterialItem_1() const
{
    // An unused slot counts as satisfied, so a recipe with one material depends on that material
    // alone.
    return !IsNeedMaterial_1() || haveMaterialNum_1() >= needMaterialNum_1();
}

bool ItemFusionInfoDrawer::isHaveMaterialItem_2() const
{
    return !IsNeedMaterial_2() || haveMaterialNum_2() >= needMaterialNum_2();
}

bool ItemFusionInfoDrawer::IsLimitStackItem() const
{
    const HumanData* player = WorldData::PlayerData();
    // Asks about room for one product, whatever fusionCount is; the limit on larger numbers comes
    // from FusionMax.
    return itemFusion && player && player->IsLimitStackItem(itemFusion->FinishedItemId(), 1);
}

bool ItemFusionInfoDrawer::isFusion() const { return !isReadOnly && IsHaveMaterialItem() && !IsLimitStackItem(); }

int32_t ItemFusionInfoDrawer::FusionMax() const
{
    const HumanData* player = WorldData::PlayerData();
    if (!itemFusion || !player || IsLimitStackItem()) {
        return 0;
    }
    // Starts from the bag's room, and each needed material can only lower it. Room 10, 7 held at 2
    // each gives 3, then 5 held at 3 each gives 1.
    int32_t m = player->RemainingStackItem(itemFusion->FinishedItemId());
    auto limitBy = [&m](int32_t held, int32_t perProduct) {
        // Never negative, as std::clamp needs its upper bound to be no less than 0. A per-product
        // amount of 0 gives 0 here, avoiding a division by zero.
        const int32_t most = held >= 1 && perProduct > 0 ? held / perProduct : 0;
        m = std::clamp(m, 0, most);
    };
    if (IsNeedMaterial_1()) {
        limitBy(haveMaterialNum_1(), itemFusion->MaterialNum_1());
    }
    if (IsNeedMaterial_2()) {
        limitBy(haveMaterialNum_2(), itemFusion->MaterialNum_2());
    }
    return m;
}

void ItemFusionInfoDrawer::Initialize(std::shared_ptr<MasterItemFusion> recipe, bool readOnly)
{
    itemFusion = std::move(recipe);
    isReadOnly = readOnly;
    const MasterItem* product = FinishedItem();
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    const bool cooked = itemFusion && achievement && achievement->IsCooked(itemFusion->FinishedItemId());
    // Without a product the recipe and mode are already stored, but the widgets and fusionCount
    // keep their earlier values.
    if (!product) {
        return;
    }
    if (engine::UITexture* icon = Icon()) {
        // The earlier request is flagged before its handle is overwritten, because the drawer
        // could not reach it afterwards.
        if (iconLoadInfo) {
            iconLoadInfo->Cancel = true;
        }
        // Emptied before the new request, so the former recipe's picture does not stay up
        // meanwhile, and a picture set by the request is not wiped.
        icon->SetEnabled(false);
        icon->SetMainTexture(nullptr);
        iconLoadInfo = UiUtility::Icon(this, icon, product->PictureName().value_or(""),
                                       AssetBundleManager::FileType::ItemTexture, false);
        // White leaves the picture's own colours; black at 50/255, about a fifth opaque, leaves
        // only its outline. This depends on cooked alone, so it applies when crafting too.
        icon->SetColor(cooked ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 50.0f / 255.0f));
    }
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(isReadOnly && !cooked ? std::string("???") : product->Name().value_or(""));
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        description->SetText(GetKinsokuText(description, product->Description()).value_or(""));
    }
    if (ItemInfoDrawer* m1 = Material1Info()) {
        // The count passed is 0 because held and needed numbers go to the separate number label;
        // an unused slot is given the empty item.
        m1->Initialize(IsNeedMaterial_1() ? ItemData(itemFusion->MaterialItemId_1(), 0) : ItemData::None());
    }
    if (ItemInfoDrawer* m2 = Material2Info()) {
        m2->Initialize(IsNeedMaterial_2() ? ItemData(itemFusion->MaterialItemId_2(), 0) : ItemData::None());
    }
    // Comes last so that the name colours are applied after the material drawers' own Initialize,
    // and it resets the chosen number to 1 for each recipe.
    SetFusionCount(1);
}

void ItemFusionInfoDrawer::SetFusionCount(int32_t count)
{
    // Stored first, since the sufficiency tests and needed amounts below read it. The value is not
    // limited to FusionMax here.
    fusionCount = count;
    if (engine::UILabel* countLabel = CountLabel()) {
        countLabel->SetText(std::to_string(count));
    }
    const engine::Color colour1 = isHaveMaterialItem_1() ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor;
    const engine::Color colour2 = isHaveMaterialItem_2() ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor;
    if (ItemInfoDrawer* m1 = Material1Info()) {
        m1->SetNameLabelColor(colour1);
    }
    if (ItemInfoDrawer* m2 = Material2Info()) {
        m2->SetNameLabelColor(colour2);
    }
    auto numbers = [](bool needed, int32_t held, int32_t need) {
        // With 5 held, 2 per product and a count of 3 this gives "5/6", in the warning colour; an
        // unused slot gives empty text.
        return needed ? StringExt::FormatText(std::string(materialNumFormat), {std::to_string(held), std::to_string(need)})
                      : std::string();
    };
    if (engine::UILabel* n1 = Material1NumLabel()) {
        n1->SetText(numbers(IsNeedMaterial_1(), haveMaterialNum_1(), needMaterialNum_1()));
        n1->SetColor(colour1);
    }
    if (engine::UILabel* n2 = Material2NumLabel()) {
        n2->SetText(numbers(IsNeedMaterial_2(), haveMaterialNum_2(), needMaterialNum_2()));
        n2->SetColor(colour2);
    }
}

} // namespace kingdom
