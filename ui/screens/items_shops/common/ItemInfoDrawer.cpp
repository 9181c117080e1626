// ItemInfoDrawer: one item's icon, name, count, texts, enchant line, costume part and equipped mark; UserDictInfoDrawer: a dictionary entry's discoverer and date.
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills the widgets of one UI template from an item. The field reader stores widget paths, the
// accessors look a widget up whenever it is asked for, and Initialize passes the widgets and the
// item to the shared ItemUtility, which writes texts, colours and visibility. ReadFields has to
// run before the first fill, or the paths are still empty. Initialize may run repeatedly on one
// drawer, which keeps its count format, the template's enchant colour and the handle of the latest
// icon load between fills. The dictionary variant turns its entry into a stack of one, runs the
// same fill and then writes two labels of its own.
void ItemInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "NumLabel", numLabelPath);
    engine::Fields::Read(fields, "NumFormat", NumFormat);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "EffectValueLabel", effectValueLabelPath);
    engine::Fields::Read(fields, "PointLabel", pointLabelPath);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
    engine::Fields::Read(fields, "ExistOnlyObjects", existOnlyObjectPaths);
    engine::Fields::Read(fields, "EnchantNameLabel", enchantNameLabelPath);
    engine::Fields::Read(fields, "EnchantEffectLabel", enchantEffectLabelPath);
    engine::Fields::Read(fields, "EquipmentMark", equipmentMarkPath);
    engine::Fields::Read(fields, "EffectValueLabelFormat", EffectValueLabelFormat);
    engine::Fields::Read(fields, "NameAndNumFlag", NameAndNumFlag);
    engine::Fields::Read(fields, "TypeLabel", typeLabelPath);
}

// An empty path means the template has no such widget and gives null without a search. Nothing is
// cached, so each call searches again.
engine::GameObject* ItemInfoDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* ItemInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* ItemInfoDrawer::boundLabel(const engine::Ref<engine::UILabel>& bound, const std::string& path) const
{
    // The label bound from code wins; the template path is tried only when the reference yields
    // null.
    if (engine::UILabel* set = bound.Get()) {
        return set;
    }
    return label(path);
}

void ItemInfoDrawer::SetIcon(engine::UITexture* texture) { icon = texture; }
void ItemInfoDrawer::SetNameLabel(engine::UILabel* value) { nameLabel = value; }
void ItemInfoDrawer::SetNumLabel(engine::UILabel* value) { numLabel = value; }
void ItemInfoDrawer::SetTypeLabel(engine::UILabel* value) { typeLabel = value; }
void ItemInfoDrawer::SetEquipmentMark(engine::GameObject* value) { equipmentMark = value; }

engine::GameObject* ItemInfoDrawer::EquipmentMark() const
{
    if (engine::GameObject* set = equipmentMark.Get()) {
        return set;
    }
    return child(equipmentMarkPath);
}

engine::UITexture* ItemInfoDrawer::Icon() const
{
    if (engine::UITexture* set = icon.Get()) {
        return set;
    }
    engine::GameObject* o = child(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

std::vector<engine::GameObject*> ItemInfoDrawer::ExistOnlyObjects() const
{
    std::vector<engine::GameObject*> objects;
    for (const std::string& path : existOnlyObjectPaths) {
        // Paths that find nothing are dropped, so the result can be shorter than the configured
        // list and its indexes need not match it.
        if (engine::GameObject* o = child(path)) {
            objects.push_back(o);
        }
    }
    return objects;
}

HumanData* ItemInfoDrawer::playerData() { return WorldData::PlayerData(); }

engine::Color ItemInfoDrawer::NameLabelColor() const
{
    const engine::UILabel* name = NameLabel();
    return name ? name->Color() : engine::Color::Clear();
}

void ItemInfoDrawer::SetNameLabelColor(const engine::Color& color)
{
    if (engine::UILabel* name = NameLabel()) {
        name->SetColor(color);
    }
}

void ItemInfoDrawer::IconLoadCancel()
{
    // Null before the first fill and after a fill without a picture. The flag is shared with the
    // finish callback in UiUtility::Icon, which reads it before touching the texture.
    if (iconLoadInfo) {
        iconLoadInfo->Cancel = true;
    }
}

void ItemInfoDrawer::Initialize(const ItemData& shown)
{
    item = shown;
    const bool exists = item.IsExist();
    for (engine::GameObject* o : ExistOnlyObjects()) {
        o->SetActive(exists);
    }
    ItemUtility& utility = UiUtility::Item();
    // Must come before the next line, which drops this drawer's only handle on the earlier load; a
    // late picture could then replace the new item's.
    IconLoadCancel();
    iconLoadInfo = utility.Icon(this, Icon(), item);

    // Stays empty unless a count label is bound, the flag is set and the item exists; NameLabel
    // then leaves the count off.
    std::optional<uint32_t> nameCount;
    if (engine::UILabel* num = NumLabel()) {
        // The format is settled at the first fill and kept, so a reused cell keeps it.
        if (!numFormat) {
            // The label's own text serves as the format if it has a place for the number: "x{0}"
            // with 5 gives "x5", while "Count" is replaced by "{0}" and gives "5". It has to be
            // read before SetText below overwrites it.
            if (NumFormat.empty()) {
                numFormat = num->Text().find("{0}") != std::string::npos ? num->Text() : std::string("{0}");
            } else {
                numFormat = SystemTextLabel::ParseText(NumFormat);
            }
        }
        if (NameAndNumFlag && exists) {
            // Clamped before the cast, because a negative count would wrap to a huge unsigned
            // number: -1 would become 4294967295.
            nameCount = static_cast<uint32_t>(std::max(item.Count(), 0));
        }
        num->SetText(exists ? StringExt::FormatText(*numFormat, {std::to_string(item.Count())}) : std::string());
    }
    utility.NameLabel(NameLabel(), item, nameCount);
    utility.DescriptionLabel(DescriptionLabel(), item);
    utility.EffectValueLabel(EffectValueLabel(), item, EffectValueLabelFormat);
    utility.PointLabel(PointLabel(), item);
    utility.WarningLabel(WarningLabel(), item);

    engine::UILabel* enchantName = EnchantNameLabel();
    // Saved once, since the call below turns the label white for enchant items; reading the colour
    // again on a later fill would pick up that white.
    if (enchantName && !enchantNameLabelColor) {
        enchantNameLabelColor = enchantName->Color();
    }
    utility.EnchantNameLabel(enchantName, item, enchantNameLabelColor.value_or(AbstractRoot::DefaultTextColor));
    utility.EnchantEffectLabel(EnchantEffectLabel(), item);
    utility.TypeLabel(TypeLabel(), item);

    if (engine::GameObject* mark = EquipmentMark()) {
        // Set in both directions, so a reused cell loses the mark of its former item.
        mark->SetActive(utility.IsEquip(item));
    }
}

void UserDictInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    ItemInfoDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "DiscoveryNameLabel", discoveryNameLabelPath);
    engine::Fields::Read(fields, "DiscoveryDateLabel", discoveryDateLabelPath);
}

void UserDictInfoDrawer::Initialize(const UserDict& entry)
{
    dict = entry;
    ItemInfoDrawer::Initialize(ItemData(entry.ItemId(), 1));
    // The base class keeps its lookup helpers private, so the same rule is repeated here: an empty
    // path or a missing object gives null and the label is skipped.
    auto labelAt = [this](const std::string& path) -> engine::UILabel* {
        engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
        return o ? o->GetComponent<engine::UILabel>() : nullptr;
    };
    if (engine::UILabel* name = labelAt(discoveryNameLabelPath)) {
        name->SetText(StringExt::FormatText(SystemTextExt::GetText(SystemText::Discoverer).value_or(""), {entry.Name()}));
    }
    if (engine::UILabel* date = labelAt(discoveryDateLabelPath)) {
        std::unique_ptr<GameDate> found = entry.FindDate();
        // An entry without a date passes an empty argument to the format.
        date->SetText(StringExt::FormatText(SystemTextExt::GetText(SystemText::RegistrationDate).value_or(""),
                                            {found ? found->YearDayString() : std::nullopt}));
    }
}

} // namespace kingdom
