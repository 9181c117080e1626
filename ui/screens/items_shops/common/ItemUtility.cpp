// ItemUtility: the standard widgets of one item, equipment questions and whether a placed item may be taken back; UiUtility: its shared instance and the icon loads.
#include "ui/screens/items_shops/common/ItemUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/ArticleData.h"
#include "economy/EnchantData.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "people/looks/AccessoryData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/SkillUtility.h"
#include "ui/screens/items_shops/items/TypePullDownCostume.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Writes an item's properties into labels, loads icons, and answers questions about equipment,
// gifts, previews and drops. UiUtility hands out the shared helper objects and does the icon
// loading, while ItemUtility decides what a given item shows. The label methods ignore a null
// label and clear the text when there is nothing to show, so that widgets can be refilled with
// another item. An icon load hides the texture first and shares a cancel flag with the caller; its
// finish callback checks that flag, the owner and the texture before it shows anything.
std::unique_ptr<ItemUtility> UiUtility::item;
std::unique_ptr<SkillUtility> UiUtility::skill;

namespace {

// Expects a label that is not null, so callers check first. An absent text clears the label and
// does not leave the former item's text standing.
void setText(engine::UILabel* label, const std::optional<std::string>& text) { label->SetText(text.value_or("")); }

std::string formatOrDefault(std::string_view format) { return format.empty() ? std::string("{0}") : std::string(format); }

// A float in its shortest decimal form ("1", "1.5", "0.25").
std::string floatText(float value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string ends at result.ptr. It also ignores the
    // locale, which keeps the decimal sign a point in every language.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

} // namespace

ItemUtility& UiUtility::Item()
{
    // Created on first use. The returned reference is valid until SetItem(nullptr) destroys the
    // object; the next call then makes a new one.
    if (!item) {
        item = std::make_unique<ItemUtility>();
    }
    return *item;
}

SkillUtility& UiUtility::Skill()
{
    if (!skill) {
        skill = std::make_unique<SkillUtility>();
    }
    return *skill;
}

void UiUtility::SetSkill(const SkillUtility* value)
{
    // Null drops the shared object, so references taken from Skill() earlier must not be used
    // afterwards.
    if (!value) {
        skill.reset();
    }
}

UiUtility::AssetSource& UiUtility::assetSource()
{
    // A local static is constructed on the first call, which makes it independent of the order in
    // which globals are set up. It is returned by reference so that a source can be installed in
    // it.
    static AssetSource source;
    return source;
}

void UiUtility::LoadAsset(std::string_view name, AssetBundleManager::FileType type,
                          AssetBundleManager::FinishDelegate finish, engine::Component* owner)
{
    // An installed source replaces the bundle manager completely. If there is neither a source nor
    // a manager, finish is never called, so callers must first put their widgets into a state that
    // can last.
    if (assetSource()) {
        engine::Ref<engine::Component> holder(owner);
        assetSource()(name, type, [holder, owner, finish = std::move(finish)](const std::shared_ptr<engine::Object>& asset) {
            // The raw owner pointer is only compared with null, never followed. It tells "no owner
            // was given", where the callback runs, from "the owner is gone", where it is dropped.
            if (finish && (!owner || holder.Get())) {
                finish(asset);
            }
        });
        return;
    }
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    if (bundles) {
        bundles->LoadAssetBundle(name, type, std::move(finish), owner);
    }
}

int32_t UiUtility::OwnedCount(const HumanData* player, uint32_t itemId)
{
    // Without a player the count is 0, as if none were owned.
    return player ? player->FindBagItem(itemId).count : 0;
}

void UiUtility::SetItem(const ItemUtility* value)
{
    if (!value) {
        item.reset();
    }
}

std::shared_ptr<UiUtility::IconLoadInfo> UiUtility::Icon(engine::Component* owner, engine::UITexture* texture,
                                                         const std::string& name, AssetBundleManager::FileType type,
                                                         bool colorHideFlag)
{
    auto info = std::make_shared<IconLoadInfo>();
    if (!owner || !texture) {
        // The handle is returned even though nothing was loaded, so callers of this overload can
        // set Cancel without a null check. ItemUtility::Icon differs and can return null.
        return info;
    }
    // Clearing and hiding have to come before LoadAsset: a source may call back at once, and
    // hiding afterwards would undo the picture it has just shown.
    texture->SetMainTexture(nullptr);
    if (colorHideFlag) {
        texture->SetAlpha(0.0f);
    } else {
        texture->SetEnabled(false);
    }
    engine::Ref<engine::Component> holder(owner);
    engine::Ref<engine::UITexture> target(texture);
    LoadAsset(
        name, type,
        [holder, target, info, colorHideFlag](const std::shared_ptr<engine::Object>& asset) {
            engine::UITexture* shown = target.Get();
            // Read when the asset arrives, not when the load starts, so a cancel in between still
            // counts. If any of these conditions holds, the texture stays as it is now, which is
            // hidden and empty unless something else has changed it.
            if (!holder.Get() || !shown || !asset || info->Cancel) {
                return;
            }
            // Has to undo the same kind of hiding as above. With the wrong branch the picture
            // would be set on a texture that is still transparent or disabled.
            if (colorHideFlag) {
                shown->SetAlpha(1.0f);
            } else {
                shown->SetEnabled(true);
            }
            shown->SetMainTexture(engine::AssetBundleAsset::TextureOf(asset));
        },
        owner);
    return info;
}

std::shared_ptr<UiUtility::IconLoadInfo> UiUtility::ArticleIcon(engine::Component* owner, engine::UITexture* texture,
                                                                const ArticleData& article, bool colorHideFlag)
{
    if (!texture) {
        return std::make_shared<IconLoadInfo>();
    }
    // Done here as well as in Icon, because a missing article or a type without a texture kind
    // returns before Icon is reached, and the former picture must not stay visible.
    texture->SetMainTexture(nullptr);
    if (colorHideFlag) {
        texture->SetAlpha(0.0f);
    } else {
        texture->SetEnabled(false);
    }
    if (!article.IsExist()) {
        return std::make_shared<IconLoadInfo>();
    }
    // Left without a value on purpose: each handled case sets it and the default case returns, so
    // it is set whenever the call below is reached. A new case has to assign it too.
    AssetBundleManager::FileType type;
    switch (article.Type()) {
    case ArticleType::Item:
        type = AssetBundleManager::FileType::ItemTexture;
        break;
    case ArticleType::Weapon:
        type = AssetBundleManager::FileType::WeaponTexture;
        break;
    case ArticleType::Skill:
        type = AssetBundleManager::FileType::SkillTexture;
        break;
    default:
        return std::make_shared<IconLoadInfo>();
    }
    return Icon(owner, texture, article.IconName().value_or(""), type, colorHideFlag);
}

std::shared_ptr<UiUtility::IconLoadInfo> ItemUtility::Icon(engine::Component* owner, engine::UITexture* texture,
                                                           const ItemData& item)
{
    if (!texture) {
        return nullptr;
    }
    const std::optional<std::string> picture = item.IsExist() ? item.PictureName() : std::nullopt;
    // An item without a picture name must not start a load, since there would be nothing to ask
    // for.
    if (picture && !picture->empty()) {
        return UiUtility::Icon(owner, texture, *picture, AssetBundleManager::FileType::ItemTexture, true);
    }
    // Removes what a reused widget showed for its former item. Null is returned because there is
    // no load to cancel.
    texture->SetMainTexture(nullptr);
    texture->SetAlpha(0.0f);
    return nullptr;
}

void ItemUtility::NameLabel(engine::UILabel* label, const ItemData& item, std::optional<uint32_t> count)
{
    if (!label) {
        return;
    }
    std::string text = item.IsExist() ? item.Name().value_or("") : std::string();
    // Does not depend on the item: for a missing one, a count of 3 gives just ": 3". A caller that
    // wants an empty label must pass no count, as ItemInfoDrawer does.
    if (count) {
        text += LanguageSettings::IsJapanese() ? "\xE2\x80\xA6" : ": ";
        text += std::to_string(*count);
    }
    label->SetText(std::move(text));
}

void ItemUtility::CountLabel(engine::UILabel* label, const ItemData& item, std::string_view NumFormat)
{
    if (!label) {
        return;
    }
    // The format name is resolved on each call, whereas ItemInfoDrawer resolves it once and keeps
    // the result.
    const std::string format = NumFormat.empty() ? std::string("{0}") : SystemTextLabel::ParseText(NumFormat);
    setText(label, item.IsExist() ? std::optional(StringExt::FormatText(format, {std::to_string(item.Count())}))
                                  : std::nullopt);
}

void ItemUtility::DescriptionLabel(engine::UILabel* label, const ItemData& item)
{
    if (!label) {
        return;
    }
    const std::optional<std::string> description = item.IsExist() ? item.Description() : std::nullopt;
    setText(label, description ? AbstractWidget::GetKinsokuText(label, *description) : std::nullopt);
}

void ItemUtility::EffectValueLabel(engine::UILabel* label, const ItemData& item, std::string_view EffectValueLabelFormat)
{
    if (!label) {
        return;
    }
    const std::optional<std::string> value = item.IsExist() ? std::optional(floatText(item.EffectValue())) : std::nullopt;
    // The format is applied even without an item. With "+{0}", an effect value of 1.5 gives "+1.5"
    // and a missing item gives "+".
    label->SetText(StringExt::FormatText(formatOrDefault(EffectValueLabelFormat), {value}));
}

void ItemUtility::PointLabel(engine::UILabel* label, const ItemData& item)
{
    if (!label) {
        return;
    }
    setText(label, item.IsExist() ? std::optional(std::to_string(item.Point())) : std::nullopt);
}

void ItemUtility::WarningLabel(engine::UILabel* label, const ItemData& item)
{
    if (!label) {
        return;
    }
    const HumanData* player = WorldData::PlayerData();
    // Stays false for types other than accessory and costume, and the label is then cleared. For
    // those two types a missing player counts as being unable to wear the item.
    bool warn = false;
    if (item.IsExist() && item.Type() == ItemType::Accessory) {
        warn = !player || !player->IsCanEquipAccessory(item.Id(), true);
    } else if (item.IsExist() && item.Type() == ItemType::Costume) {
        warn = !player || !player->IsCanEquipCostume(item.Id());
    }
    setText(label, warn ? SystemTextExt::GetText(SystemText::ItemCostumeWarning) : std::nullopt);
}

std::string ItemUtility::GetTextColor(const engine::Color& color)
{
    // Clamping comes before scaling, so a channel cannot exceed ff and always fits two digits. Six
    // digits and the terminating zero then fit the buffer of eight. For example 0.5 becomes 127.5,
    // rounds to 128 and is written as "80".
    auto byte = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    char buffer[8];
    std::snprintf(buffer, sizeof(buffer), "%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
    return buffer;
}

void ItemUtility::EnchantNameLabel(engine::UILabel* label, const ItemData& item, const engine::Color& textColor)
{
    if (!label) {
        return;
    }
    if (!item.IsExist() || (!item.IsEnchant() && !item.IsSphere())) {
        // Gives the label its own colour back, because an enchant item shown earlier has left it
        // white.
        label->SetColor(textColor);
        label->SetText("");
        return;
    }
    // From here on the colour is carried by the mark-up in the text. The label's original colour
    // is lost with this line, so a caller that refills the label has to remember it and pass it as
    // textColor.
    label->SetColor(engine::Color(1, 1, 1, 1));
    const std::string name = item.Name().value_or("");
    if (item.IsEnchant()) {
        const int32_t limit = EnchantData::LimitStackEquip(item);
        // The limit is tested before the small counts, so with a limit of 1 a single stone already
        // reads Max. With a limit of 11, a count of 11 gives Max, 10 gives +9 and 1 gives the bare
        // name.
        if (item.Count() >= limit) {
            label->SetText(StringExt::FormatText("[{1}]{0} Max[-]", {name, GetTextColor(AbstractRoot::WarningTextColor)}));
        } else if (item.Count() < 2) {
            label->SetText(StringExt::FormatText("[{1}]{0}", {name, GetTextColor(textColor)}));
        } else {
            // The suffix counts the stones beyond the first, so 3 are shown as +2. A count of 2 is
            // the smallest that gets here.
            label->SetText(StringExt::FormatText("[{2}]{0}+{1}[-]",
                                                 {name, std::to_string(item.Count() - 1), GetTextColor(textColor)}));
        }
        return;
    }
    // Spheres show neither their count nor the caller's colour.
    label->SetText(StringExt::FormatText("[{1}]{0}", {name, GetTextColor(AbstractRoot::EnchantSphereColor)}));
}

void ItemUtility::EnchantEffectLabel(engine::UILabel* label, const ItemData& item)
{
    if (!label) {
        return;
    }
    setText(label, item.EnchantEffectText());
}

void ItemUtility::TypeLabel(engine::UILabel* label, const ItemData& item)
{
    if (!label) {
        return;
    }
    std::optional<TypePullDownCostume> part;
    // The first matching test wins, and an item that matches none leaves the part empty.
    if (item.IsExist()) {
        if (item.IsCostume()) {
            part = TypePullDownCostume::Costume;
        } else if (item.IsHead()) {
            part = TypePullDownCostume::Head;
        } else if (item.IsGlass()) {
            part = TypePullDownCostume::Face;
        } else if (item.IsShoulder()) {
            part = TypePullDownCostume::Back;
        } else if (item.IsHip()) {
            part = TypePullDownCostume::Hip;
        }
    }
    // Switches the label's whole object, so anything else attached to it or below it disappears as
    // well. When hidden, the label keeps its old text, which is replaced before the text is needed
    // again.
    label->GetGameObject().SetActive(part.has_value());
    if (part) {
        setText(label, TypePullDownCostumeExt::GetLabelText(*part));
    }
}

bool ItemUtility::IsEquip(const ItemData& item) { return IsEquip(WorldData::PlayerData(), item); }

bool ItemUtility::IsEquip(const HumanData* target, const ItemData& item)
{
    if (!target) {
        return false;
    }
    const uint32_t id = item.Id();
    if (id == target->FishingBaitItemId() || id == target->MoveSpeedItemId() || id == target->FatigueRecoveryItemId()) {
        // An unused slot holds 0, so an id of 0 would match any empty one; this keeps a missing
        // item from counting as equipped.
        return id != 0;
    }
    if (item.Type() == ItemType::Accessory) {
        // For an accessory the effect value is the id of its accessory row. It is stored as a
        // float, hence the cast: 25.0 looks up row 25.
        const MasterAccessory* row = Master::GetAccessoryRecord(static_cast<uint32_t>(item.EffectValue()));
        if (!row || row->Type() == AccessoryType::None) {
            return false;
        }
        const std::shared_ptr<AccessoryData> worn = target->Accessory();
        // Compares only with the piece worn in the slot of the same type, so a hat is never
        // checked against the glasses. A player without accessory data wears nothing.
        return worn && worn->GetCurrentEquip(row->Type()) == id;
    }
    if (item.Type() == ItemType::Costume) {
        return target->CurrentCostumeItemId() == id;
    }
    return false;
}

void ItemUtility::GiveFlag(AnimalData* target, uint32_t itemId, bool /*flag*/)
{
    // Gifts are recorded only for humans other than the player; PlayerProperty answers for the
    // player and for non-humans without these flags.
    if (!target || target->IsPlayer() || !target->IsHuman()) {
        return;
    }
    const ItemData item(itemId, 1);
    if (!item.IsExist()) {
        return;
    }
    if (item.IsCostume()) {
        // The flags belong to a kind of clothing, not to one item: after a single costume,
        // PlayerProperty answers yes for any costume. Nothing in this method sets a flag back to
        // false.
        target->SetIsGaveCostume(true);
        return;
    }
    if (!item.IsAccessory()) {
        return;
    }
    switch (item.GetAccessoryType()) {
    case AccessoryType::Glass:
        target->SetIsGaveGlass(true);
        break;
    case AccessoryType::Shoulder:
        target->SetIsGaveShoulder(true);
        break;
    case AccessoryType::Head:
        target->SetIsGaveHead(true);
        break;
    case AccessoryType::Hip:
        target->SetIsGaveHip(true);
        break;
    default:
        break;
    }
}

bool ItemUtility::PlayerProperty(const AnimalData* target, const ItemData& item)
{
    if (!target || !item.IsExist()) {
        return false;
    }
    if (target->IsPlayer()) {
        // For the player any existing item counts, without a look at the gift flags.
        return true;
    }
    if (!target->IsHuman()) {
        return target->IsImu();
    }
    if (item.IsCostume()) {
        return target->IsGaveCostume();
    }
    if (!item.IsAccessory()) {
        return false;
    }
    // Mirrors the switch in GiveFlag. An accessory type added to only one of them would be
    // recorded but never reported, or the other way round.
    switch (item.GetAccessoryType()) {
    case AccessoryType::Glass:
        return target->IsGaveGlass();
    case AccessoryType::Shoulder:
        return target->IsGaveShoulder();
    case AccessoryType::Head:
        return target->IsGaveHead();
    case AccessoryType::Hip:
        return target->IsGaveHip();
    default:
        return false;
    }
}

std::shared_ptr<std::vector<const MasterItem*>> ItemUtility::MasterItemListMarge(
    const std::vector<std::vector<const MasterItem*>>* lists)
{
    if (!lists) {
        return nullptr;
    }
    auto kept = std::make_shared<std::vector<const MasterItem*>>();
    for (const auto& list : *lists) {
        for (const MasterItem* row : list) {
            if (!row) {
                continue;
            }
            // The first row with an id wins and the order of first appearance is kept: ids 1, 2
            // followed by 2, 3 give 1, 2, 3. The search is linear over the rows kept so far, so
            // its cost grows with the square of their number.
            const bool seen = std::any_of(kept->begin(), kept->end(),
                                          [row](const MasterItem* k) { return k->Id() == row->Id(); });
            if (!seen) {
                kept->push_back(row);
            }
        }
    }
    // An empty result is returned as null, the same as for missing lists, so callers have one case
    // for "nothing". The vector does not own the rows, which must outlive it.
    return kept->empty() ? nullptr : kept;
}

bool ItemUtility::IsPreview(const MasterShop* row)
{
    if (!row || !row->IsItem()) {
        return false;
    }
    const MasterItem* item = row->Item();
    if (!item) {
        return false;
    }
    // Only things that are worn or placed can be previewed; a shop row for another item type
    // answers no.
    return item->Type() == ItemType::Accessory || item->Type() == ItemType::Costume || item->Type() == ItemType::Interior;
}

bool ItemUtility::CheckRemoveDropItem(AbstractRoot* root, engine::GameObject* parent,
                                      const std::string& alertCloseButtonClick,
                                      const std::shared_ptr<DropData::DropInfo>& drop)
{
    // True means the drop may be taken. An empty or missing drop adds nothing to the bag, so no
    // limit can stand in its way.
    if (!drop || !drop->Item().IsExist() || drop->Item().Count() <= 0) {
        return true;
    }
    HumanData* player = WorldData::PlayerData();
    // Asks about one more piece of the item. Without a player there is no bag to check, and the
    // answer is also true.
    if (!player || !player->IsLimitStackItem(drop->ItemId(), 1)) {
        return true;
    }
    AbstractRoot::playSE("se_ok");
    // The root is needed only for the alert. Without one the sound still plays and the drop is
    // still refused, but no message appears.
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
