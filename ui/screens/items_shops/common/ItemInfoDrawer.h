// ItemInfoDrawer: shows one item stack in whichever widgets a screen template binds; UserDictInfoDrawer: the same for a dictionary entry with its discoverer and date.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "server/user/UserDict.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class GameObject;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class HumanData;

class ItemInfoDrawer : public engine::Component {
public:
    std::string_view TypeName() const override { return "ItemInfoDrawer"; }
    // Fields (paths relative to the drawer's object; an absent one leaves the widget unbound):
    // "Icon", "NameLabel", "NumLabel", "DescriptionLabel", "EffectValueLabel", "PointLabel",
    // "WarningLabel", "EnchantNameLabel", "EnchantEffectLabel", "EquipmentMark", "TypeLabel",
    // "ExistOnlyObjects": [paths]; "NumFormat" (a system text name), "EffectValueLabelFormat",
    // "NameAndNumFlag".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Fills every bound widget for the item; an item that does not exist empties them.
    void Initialize(const ItemData& item);
    void Initialize(uint32_t itemId, int32_t count) { Initialize(ItemData(itemId, count)); }

    const ItemData& Item() const { return item; }
    static HumanData* playerData();
    // The name label's colour; clear without a name label.
    engine::Color NameLabelColor() const;
    void SetNameLabelColor(const engine::Color& color);
    // Makes the current icon load leave the texture alone when it finishes.
    void IconLoadCancel();

    // A widget a holder binds here (a list cell pointing the drawer at its own row) wins over the
    // template's path.
    void SetIcon(engine::UITexture* texture);
    void SetNameLabel(engine::UILabel* value);
    void SetNumLabel(engine::UILabel* value);
    void SetTypeLabel(engine::UILabel* value);
    void SetEquipmentMark(engine::GameObject* value);

    engine::UITexture* Icon() const;
    engine::UILabel* NameLabel() const { return boundLabel(nameLabel, nameLabelPath); }
    engine::UILabel* NumLabel() const { return boundLabel(numLabel, numLabelPath); }
    engine::UILabel* DescriptionLabel() const { return label(descriptionLabelPath); }
    engine::UILabel* EffectValueLabel() const { return label(effectValueLabelPath); }
    engine::UILabel* PointLabel() const { return label(pointLabelPath); }
    engine::UILabel* WarningLabel() const { return label(warningLabelPath); }
    engine::UILabel* EnchantNameLabel() const { return label(enchantNameLabelPath); }
    engine::UILabel* EnchantEffectLabel() const { return label(enchantEffectLabelPath); }
    engine::UILabel* TypeLabel() const { return boundLabel(typeLabel, typeLabelPath); }
    engine::GameObject* EquipmentMark() const;
    std::vector<engine::GameObject*> ExistOnlyObjects() const;

    std::string NumFormat;
    std::string EffectValueLabelFormat;
    bool NameAndNumFlag = false;

protected:
    void OnDestroy() override { IconLoadCancel(); }

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::UILabel* boundLabel(const engine::Ref<engine::UILabel>& bound, const std::string& path) const;

    std::string iconPath;
    std::string nameLabelPath;
    std::string numLabelPath;
    std::string descriptionLabelPath;
    std::string effectValueLabelPath;
    std::string pointLabelPath;
    std::string warningLabelPath;
    std::vector<std::string> existOnlyObjectPaths;
    std::string enchantNameLabelPath;
    std::string enchantEffectLabelPath;
    std::string equipmentMarkPath;
    std::string typeLabelPath;
    engine::Ref<engine::UITexture> icon;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> numLabel;
    engine::Ref<engine::UILabel> typeLabel;
    engine::Ref<engine::GameObject> equipmentMark;

    std::optional<std::string> numFormat;
    ItemData item;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
    std::optional<engine::Color> enchantNameLabelColor;
};

class UserDictInfoDrawer : public ItemInfoDrawer {
public:
    std::string_view TypeName() const override { return "UserDictInfoDrawer"; }
    // Fields: those of ItemInfoDrawer and "DiscoveryNameLabel", "DiscoveryDateLabel".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    using ItemInfoDrawer::Initialize;
    // The entry's item (one of it, whatever the player owns), its discoverer and its date.
    void Initialize(const UserDict& entry);
    const std::optional<UserDict>& Dict() const { return dict; }

private:
    std::string discoveryNameLabelPath;
    std::string discoveryDateLabelPath;
    std::optional<UserDict> dict;
};

} // namespace kingdom
