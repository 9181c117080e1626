// ItemFusionInfoDrawer: one crafting recipe: the product's picture, name and description, the two materials with held and needed numbers coloured by sufficiency, the chosen number and the most that can be made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/ItemData.h"
#include "master/MasterItemFusion.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class ItemInfoDrawer;
class MasterItem;

// Fields (paths from the drawer's object): "Icon", "NameLabel", "DescriptionLabel", "CountLabel",
// "Material1Info", "Material1NumLabel", "Material2Info", "Material2NumLabel".
class ItemFusionInfoDrawer : public AbstractWidget {
public:
    static constexpr std::string_view materialNumFormat = "{0}/{1}";

    std::string_view TypeName() const override { return "ItemFusionInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A product never made shows as a faint black silhouette, and in read-only mode as "???".
    void Initialize(std::shared_ptr<MasterItemFusion> itemFusion, bool isReadOnly);
    void SetFusionCount(int32_t count);

    const std::shared_ptr<MasterItemFusion>& ItemFusion() const { return itemFusion; }
    const MasterItem* FinishedItem() const;
    const MasterItem* MaterialItem_1() const;
    const MasterItem* MaterialItem_2() const;
    bool IsNeedMaterial_1() const { return MaterialItem_1() != nullptr; }
    bool IsNeedMaterial_2() const { return MaterialItem_2() != nullptr; }
    int32_t needMaterialNum_1() const;
    int32_t needMaterialNum_2() const;
    int32_t haveMaterialNum_1() const;
    int32_t haveMaterialNum_2() const;
    bool isHaveMaterialItem_1() const;
    bool isHaveMaterialItem_2() const;
    bool IsHaveMaterialItem() const { return isHaveMaterialItem_1() && isHaveMaterialItem_2(); }
    // The bag cannot take one more product.
    bool IsLimitStackItem() const;
    // Not read-only, enough of both materials for the chosen number and room for the product.
    bool isFusion() const;
    // The most products the materials and the bag's room allow.
    int32_t FusionMax() const;
    bool IsReadOnly() const { return isReadOnly; }
    int32_t FusionCount() const { return fusionCount; }

    engine::UITexture* Icon() const;
    engine::UILabel* NameLabel() const { return label(nameLabelPath); }
    engine::UILabel* DescriptionLabel() const { return label(descriptionLabelPath); }
    engine::UILabel* CountLabel() const { return label(countLabelPath); }
    ItemInfoDrawer* Material1Info() const { return drawer(material1InfoPath); }
    engine::UILabel* Material1NumLabel() const { return label(material1NumLabelPath); }
    ItemInfoDrawer* Material2Info() const { return drawer(material2InfoPath); }
    engine::UILabel* Material2NumLabel() const { return label(material2NumLabelPath); }

protected:
    void OnDestroy() override;

private:
    engine::UILabel* label(const std::string& path) const;
    ItemInfoDrawer* drawer(const std::string& path) const;

    std::string iconPath, nameLabelPath, descriptionLabelPath, countLabelPath, material1InfoPath, material1NumLabelPath,
        material2InfoPath, material2NumLabelPath;
    std::shared_ptr<MasterItemFusion> itemFusion;
    bool isReadOnly = false;
    int32_t fusionCount = 1;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
};

} // namespace kingdom
