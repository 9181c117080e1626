// OfflineUtility: the labels and icons that show one caravan on offer (time, price, money, materials, end date).
#pragma once

#include <memory>

#include "server/features/OfflineData.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class Component;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

// Keeps no state; every operation does nothing for a missing widget. A material slot whose item
// does not exist is empty and reads as held.
class OfflineUtility {
public:
    void RequirTimeLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    void PriceLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    // The player's money; info is not read.
    void MoneyLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    // Always a handle the caller may cancel: the load's, or a fresh one when nothing loads.
    std::shared_ptr<UiUtility::IconLoadInfo> Material1Icon(engine::Component* owner, engine::UITexture* texture,
                                                           const OfflineData::OfflineInfo& info) const;
    std::shared_ptr<UiUtility::IconLoadInfo> Material2Icon(engine::Component* owner, engine::UITexture* texture,
                                                           const OfflineData::OfflineInfo& info) const;
    void Material1NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    void Material2NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    void Material1NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    void Material2NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    void Material1NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    void Material2NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;
    // The end of the offer when it comes within a year; empty otherwise.
    void LimitDateLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info) const;

private:
    static const ItemData& materialItem1(const OfflineData::OfflineInfo& info) { return info.MaterialItem1(); }
    static const ItemData& materialItem2(const OfflineData::OfflineInfo& info) { return info.MaterialItem2(); }
    static int32_t haveMaterialNum1(const OfflineData::OfflineInfo& info) { return info.HaveMaterialNum1(); }
    static int32_t haveMaterialNum2(const OfflineData::OfflineInfo& info) { return info.HaveMaterialNum2(); }
    static int32_t needMaterialNum1(const OfflineData::OfflineInfo& info);
    static int32_t needMaterialNum2(const OfflineData::OfflineInfo& info);
    static bool isHaveMaterial1(const OfflineData::OfflineInfo& info) { return info.IsHaveMaterialItem1(); }
    static bool isHaveMaterial2(const OfflineData::OfflineInfo& info) { return info.IsHaveMaterialItem2(); }
    static bool isNeedMaterial1(const OfflineData::OfflineInfo& info) { return info.MaterialItem1().IsExist(); }
    static bool isNeedMaterial2(const OfflineData::OfflineInfo& info) { return info.MaterialItem2().IsExist(); }

    static std::shared_ptr<UiUtility::IconLoadInfo> materialIconLoader(engine::Component* owner, engine::UITexture* texture,
                                                                       bool isNeed, const ItemData& item);
    static void materialNameLabel(engine::UILabel* label, bool isNeed, bool isHave, const ItemData& item);
    static void materialNumLabel(engine::UILabel* label, bool isNeed, bool isHave, int32_t have, int32_t need);
    static void materialNeedCountLabel(engine::UILabel* label, bool isNeed, bool isHave, int32_t need);
};

} // namespace kingdom
