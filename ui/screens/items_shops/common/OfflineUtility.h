// OfflineUtility: fills the labels and icons that show one caravan offer: its time, price, money held, materials and end date.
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

// Every operation leaves a missing widget alone. A material slot without an item is shown as not
// needed; a needed one turns the warning colour while the player holds too few.
class OfflineUtility {
public:
    void RequirTimeLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    void PriceLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    // The player's money; the offer is not read.
    void MoneyLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    // The material's picture, or a cleared texture when the slot is empty; always a handle the
    // caller can cancel.
    std::shared_ptr<UiUtility::IconLoadInfo> Material1Icon(engine::Component* owner, engine::UITexture* texture,
                                                           const OfflineData::OfflineInfo& info);
    std::shared_ptr<UiUtility::IconLoadInfo> Material2Icon(engine::Component* owner, engine::UITexture* texture,
                                                           const OfflineData::OfflineInfo& info);
    void Material1NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    void Material2NeedCountLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    void Material1NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    void Material2NameLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    void Material1NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    void Material2NumLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);
    // The end of the offer when it comes within a year; empty otherwise.
    void LimitDateLabel(engine::UILabel* label, const OfflineData::OfflineInfo& info);

private:
    std::shared_ptr<UiUtility::IconLoadInfo> materialIconLoader(engine::Component* owner, engine::UITexture* texture,
                                                                const ItemData& material);
    void materialNameLabel(engine::UILabel* label, const ItemData& material, bool have);
    void materialNumLabel(engine::UILabel* label, const ItemData& material, bool have, int32_t held);
    void materialNeedCountLabel(engine::UILabel* label, const ItemData& material, bool have);
};

} // namespace kingdom
