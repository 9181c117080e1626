// ItemUtility: item questions and widgets shared by the screens; UiUtility: the shared instances of the screen utilities and the icon loads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/media/AssetBundleManager.h"
#include "economy/DropData.h"
#include "master/MasterQuest.h"
#include "platform/engine/Math.h"

namespace engine {
class Component;
class GameObject;
class UILabel;
class UITexture;
} // namespace engine

namespace kingdom {

class AbstractRoot;
class AnimalData;
class HandItemDrawer;
class ArticleData;
class HumanData;
class ItemData;
class ItemUtility;
class MissionUtility;
class OfflineUtility;
class SkillUtility;
class MasterItem;
class MasterShop;

class UiUtility {
public:
    // The handle of one icon load: a holder sets Cancel so that a load finishing later leaves the
    // texture alone.
    struct IconLoadInfo {
        bool Cancel = false;
    };

    // The shared item utility, made on the first call.
    static ItemUtility& Item();
    // Null drops the shared instance (the next Item() makes a new one); any other value is ignored.
    static void SetItem(const ItemUtility* value);
    static bool ItemExist() { return static_cast<bool>(item); }
    // The shared skill utility, made on the first call; SetSkill(nullptr) drops it.
    static SkillUtility& Skill();
    static void SetSkill(const SkillUtility* value);
    static bool SkillExist() { return static_cast<bool>(skill); }
    // The shared mission utility, made on the first call; SetMission(nullptr) drops it.
    static MissionUtility& Mission();
    static void SetMission(const MissionUtility* value);
    // The shared caravan utility, made on the first call; SetOffline(nullptr) drops it.
    static OfflineUtility& Offline();
    static void SetOffline(const OfflineUtility* value);
    // The quest owner type of a shop's missions (Shop1 to Shop6, Shop9), Unknown for other shops;
    // and back, 0 for an owner that is no shop.
    static MasterQuest::OwnerType ShopIdToQuestOwnerType(uint32_t shopid);
    static uint32_t QuestOwnerTypeToShopId(MasterQuest::OwnerType questid);
    // A quest's real end date text in the quest end format, shown in the player's language.
    static std::string GetQuestRealEndDateFormat(std::string_view realEndDate);

    // Loads the named texture asset into the texture without waiting: the texture is cleared and
    // hidden (alpha 0 with colorHideFlag, else disabled) until the asset arrives; a late asset is
    // dropped when the owner or the texture is gone or the load was cancelled. Always answers a
    // fresh handle.
    static std::shared_ptr<IconLoadInfo> Icon(engine::Component* owner, engine::UITexture* texture,
                                              const std::string& name, AssetBundleManager::FileType type,
                                              bool colorHideFlag);
    // A reward article's icon by its kind (item, weapon or skill texture); the texture is cleared
    // and hidden first, and money or no article leaves it hidden.
    static std::shared_ptr<IconLoadInfo> ArticleIcon(engine::Component* owner, engine::UITexture* texture,
                                                     const ArticleData& article, bool colorHideFlag);

    // The player's count of the item as the bag lists it (0 without a player): paid items kept in
    // the account's store (arena tickets, charges items) are listed there but are no stored stack.
    static int32_t OwnedCount(const HumanData* player, uint32_t itemId);

    // The hand item's remove button: the player is shown and holds an item.
    static bool IsEnableHandItemRemoveButton();
    // The put button: never in the interior placement mode; fodder grass only at a feeding place
    // whose action the player may do now; any other item when it is no paid item, the player is
    // shown and its actor may put the item down.
    static bool IsEnableHandItemPutButton();
    // The use button: the hand item exists and the player may use it now.
    static bool IsEnableHandItemUseButton();

    // Asks the game system's asset-bundle manager for the asset of that name and kind (nothing
    // without a manager); once owner is destroyed its callback is skipped.
    static void LoadAsset(std::string_view name, AssetBundleManager::FileType type,
                          AssetBundleManager::FinishDelegate finish, engine::Component* owner);

private:
    friend class UiUtilityTestAccess;
    using AssetSource = std::function<void(std::string_view, AssetBundleManager::FileType,
                                           AssetBundleManager::FinishDelegate)>;
    // When set, takes every load in place of the bundle manager.
    static AssetSource& assetSource();

    static std::unique_ptr<ItemUtility> item;
    static std::unique_ptr<SkillUtility> skill;
    static std::unique_ptr<MissionUtility> mission;
    static std::unique_ptr<OfflineUtility> offline;
};

class ItemUtility {
public:
    // Handed on to the picnic list, which calls it with the item used.
    using ItemUsedDelegate = std::function<void(const ItemData&)>;
    // Called once a put-down has started in the field.
    using ItemPutDelegate = std::function<void()>;

    // The player's actor puts the hand item back when the remove button is enabled; that state.
    bool HandItemRemove();
    // False when the put button is disabled. At a feeding place the player feeds there; elsewhere
    // the scene's root puts the item down, for some items after a question whose No shows the
    // drawer again. putDone runs once the item goes down (the feeding or the put-down started).
    bool HandItemPut(HandItemDrawer* drawer, ItemPutDelegate putDone = {});
    // Uses the hand item by its kind (change screens, the picnic list, a lunch eaten in the field,
    // an alert when it cannot be used); false only when the use button is disabled. A panel it
    // opens is handed back in showPanel; alert buttons call alertCloseButtonClick on caller.
    bool HandItemUse(engine::GameObject* caller, engine::GameObject*& showPanel, const ItemUsedDelegate& usedDelegate);

    // The item's picture loaded into the texture (hidden by its alpha until it arrives); without an
    // item or a picture name the texture is cleared, its alpha 0, and the answer is null.
    std::shared_ptr<UiUtility::IconLoadInfo> Icon(engine::Component* owner, engine::UITexture* texture, const ItemData& item);
    // The item's name (empty without the item); with a count, followed by "…" in Japanese, else
    // ": ", and the count.
    void NameLabel(engine::UILabel* label, const ItemData& item, std::optional<uint32_t> count = std::nullopt);
    // The count in the format of the system text named by NumFormat ("{0}" when empty); empty
    // without the item.
    void CountLabel(engine::UILabel* label, const ItemData& item, std::string_view NumFormat);
    // The description broken into the label's lines.
    void DescriptionLabel(engine::UILabel* label, const ItemData& item);
    // The effect value in the format ("{0}" when empty), as a float's shortest decimal form.
    void EffectValueLabel(engine::UILabel* label, const ItemData& item, std::string_view EffectValueLabelFormat);
    void PointLabel(engine::UILabel* label, const ItemData& item);
    // The costume warning for an accessory or a costume the player may not wear; else empty.
    void WarningLabel(engine::UILabel* label, const ItemData& item);
    // Six lower-case hexadecimal digits of red, green and blue (alpha left out).
    static std::string GetTextColor(const engine::Color& color);
    // An enchant stone's or sphere's name in its colour mark-up (the label itself turns white);
    // other items: the label takes textColor and the text is emptied.
    void EnchantNameLabel(engine::UILabel* label, const ItemData& item, const engine::Color& textColor);
    void EnchantEffectLabel(engine::UILabel* label, const ItemData& item);
    // The costume part of a costume or an accessory, shown; any other item hides the label.
    void TypeLabel(engine::UILabel* label, const ItemData& item);
    // Whether the player (or the target) has the item equipped: a bait, boots or fatigue item in
    // its equipment slot, the accessory worn in its part, the costume worn.
    bool IsEquip(const ItemData& item);
    bool IsEquip(const HumanData* target, const ItemData& item);

    // Marks that the player gave the character what the item is (a costume, or an accessory's
    // part); nothing for the player, a creature that is not human, or another item. The mark is
    // only ever set: a caller taking something back passes id 0, which names no item.
    void GiveFlag(AnimalData* target, uint32_t itemId, bool flag);
    // Whether what the character wears in the item's place came from the player: always for the
    // player and an Imu; for a citizen its costume or accessory mark.
    bool PlayerProperty(const AnimalData* target, const ItemData& item);
    // The rows of all lists, the first one of each item id in the order met; null when none.
    std::shared_ptr<std::vector<const MasterItem*>> MasterItemListMarge(
        const std::vector<std::vector<const MasterItem*>>* lists);
    // Whether a shop row may be tried on: an item row of an accessory, a costume or an interior.
    bool IsPreview(const MasterShop* row);

    // Whether the player may take the drop back into his bag: true without a drop, without its
    // item or when the bag has room for one more. Otherwise plays "se_ok", shows a Normal alert
    // that the bag is full for that item with one OK button calling alertCloseButtonClick on
    // parent, and answers false.
    bool CheckRemoveDropItem(AbstractRoot* root, engine::GameObject* parent, const std::string& alertCloseButtonClick,
                             const std::shared_ptr<DropData::DropInfo>& drop);
};

} // namespace kingdom
