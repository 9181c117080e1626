// HairAndFaceChangeItemCell: one cost-item indicator of the hair and face page: the item's icon and how many the player holds.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class HumanData;

class HairAndFaceChangeItemCell : public engine::Component {
public:
    enum class ItemIconType : int32_t { MagicalMakeup = 0, HairColor = 1, BarberKit = 2, HairCatalog = 3 };
    // The item of each indicator; the hair colour one is always given its dye.
    static constexpr std::array<uint32_t, 4> idArray{2501, std::numeric_limits<uint32_t>::max(), 2500, 2502};
    // Counts of cost items on the hair and face page: held, and none held.
    static constexpr engine::Color HeldColor{84.0f / 255.0f, 55.0f / 255.0f, 51.0f / 255.0f, 1.0f};
    static constexpr engine::Color MissingColor{1.0f, 0.0f, 0.0f, 1.0f};

    std::string_view TypeName() const override { return "HairAndFaceChangeItemCell"; }
    // Fields: {"itemIconType": n, "ItemIcon": "<path>", "ItemCount": "<path>"}; paths from the cell's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows item Id with the count the target holds; hidden for id 0 or without showFlag.
    void Set(const HumanData* target, uint32_t Id, bool showFlag);
    // The same with the indicator's own item.
    void Set(const HumanData* target, bool showFlag) { Set(target, GetItemId(), showFlag); }
    uint32_t GetItemId() const;
    void IconLoadCancel();

    ItemIconType IconType() const { return itemIconType; }
    // The item last set (0: none).
    uint32_t ShownId() const { return shownId; }
    engine::UITexture* ItemIcon() const;
    engine::UILabel* ItemCount() const;

protected:
    void OnDestroy() override { IconLoadCancel(); }

private:
    ItemIconType itemIconType = ItemIconType::MagicalMakeup;
    std::string iconPath, countPath;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
    uint32_t shownId = 0;
};

} // namespace kingdom
