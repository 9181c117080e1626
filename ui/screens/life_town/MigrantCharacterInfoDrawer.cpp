// MigrantCharacterInfoDrawer: the texts of a migrant and its costume, accessory and enchant rows.
#include "ui/screens/life_town/MigrantCharacterInfoDrawer.h"

#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterAccessory.h"
#include "people/AccessoryData.h"
#include "people/JobTitle.h"
#include "people/PersonalityData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom {

// Fills a migrant's card with texts and item rows. ReadFields stores the object paths and format
// names, and Initialize keeps a copy of the migrant, writes the labels and then runs the three
// Reflesh methods. Those methods read only the stored copy, so they do nothing until Initialize
// has run. Labels and item drawers are looked up by path on each call, and one that is not found
// is skipped, so a card may carry just some of them.
void MigrantCharacterInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "FullNameLabel", fullNameLabelPath);
    engine::Fields::Read(fields, "SexLabel", sexLabelPath);
    engine::Fields::Read(fields, "AgeLabel", ageLabelPath);
    engine::Fields::Read(fields, "JobLabel", jobLabelPath);
    engine::Fields::Read(fields, "PersonalityLabel", personalityLabelPath);
    engine::Fields::Read(fields, "AgilityLabel", agilityLabelPath);
    engine::Fields::Read(fields, "StrengthLabel", strengthLabelPath);
    engine::Fields::Read(fields, "SpiritLabel", spiritLabelPath);
    engine::Fields::Read(fields, "CodeLabel", codeLabelPath);
    engine::Fields::Read(fields, "CostumeInfo", costumeInfoPath);
    engine::Fields::Read(fields, "SexFormat", SexFormat);
    engine::Fields::Read(fields, "AgePrefixFormat", AgePrefixFormat);
    engine::Fields::Read(fields, "JobFormat", JobFormat);
    engine::Fields::Read(fields, "PersonalityFormat", PersonalityFormat);
    engine::Fields::Read(fields, "AgilityFormat", AgilityFormat);
    engine::Fields::Read(fields, "StrengthFormat", StrengthFormat);
    engine::Fields::Read(fields, "SpiritFormat", SpiritFormat);
    std::vector<std::string> paths;
    // At most five paths are taken: of seven, the last two are ignored. With three, entries 3 and
    // 4 keep what they had, which is empty at first, and an empty path gives no drawer.
    if (engine::Fields::Read(fields, "AccessoryInfos", paths)) {
        for (size_t i = 0; i < paths.size() && i < accessoryInfoPaths.size(); ++i) {
            accessoryInfoPaths[i] = paths[i];
        }
    }
    // The same vector serves both lists, so the accessory paths are dropped before the enchant
    // paths are read.
    paths.clear();
    if (engine::Fields::Read(fields, "EnchantInfos", paths)) {
        for (size_t i = 0; i < paths.size() && i < enchantInfoPaths.size(); ++i) {
            enchantInfoPaths[i] = paths[i];
        }
    }
}

// An empty path is not searched for. The result is null for an unset path, a missing object or an
// object without a UILabel, so callers must check it.
engine::UILabel* MigrantCharacterInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ItemInfoDrawer* MigrantCharacterInfoDrawer::drawer(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

// The range check comes before the cast and the array access, so -1 or 5 gives null instead of
// reading outside the five paths.
ItemInfoDrawer* MigrantCharacterInfoDrawer::AccessoryInfo(int index) const
{
    return index >= 0 && index < AccessoryInfoCount ? drawer(accessoryInfoPaths[static_cast<size_t>(index)]) : nullptr;
}

ItemInfoDrawer* MigrantCharacterInfoDrawer::EnchantInfo(int index) const
{
    return index >= 0 && index < EnchantInfoCount ? drawer(enchantInfoPaths[static_cast<size_t>(index)]) : nullptr;
}

void MigrantCharacterInfoDrawer::setText(engine::UILabel* label, const std::string& text)
{
    if (label) {
        label->SetText(text);
    }
}

std::string MigrantCharacterInfoDrawer::parseFormat(const std::string& format, const std::string& value)
{
    return StringExt::FormatText(SystemTextLabel::ParseFormat(format), {value});
}

// The migrant is stored first because the Reflesh calls at the end work from the stored copy.
void MigrantCharacterInfoDrawer::Initialize(const MigrantCharacter& mc)
{
    character = mc;
    const MigrantCharacter& c = *character;
    // A missing name is written as an empty text, which clears the name of a migrant shown before.
    setText(FullNameLabel(), c.FullName().value_or(""));
    setText(SexLabel(), parseFormat(SexFormat, SystemTextExt::Text(c.IsMale() ? SystemText::AdultMale : SystemText::AdultFemale)));
    // The age is built in two steps: the number and the age level text fill AgeDetailsFormat, and
    // that result is the single value put into AgePrefixFormat.
    if (engine::UILabel* age = AgeLabel()) {
        const std::string details = StringExt::FormatText(SystemTextExt::Text(SystemText::AgeDetailsFormat),
                                                          {std::to_string(c.Age()), c.AgeLevelText().value_or("")});
        age->SetText(parseFormat(AgePrefixFormat, details));
    }
    if (engine::UILabel* job = JobLabel()) {
        // No job and a job with a missing or empty label both end as an empty title, which the
        // next step replaces with the None text.
        std::string title = c.Job() ? c.Job()->GetIndexLabel(c.Sex(), true).value_or("") : std::string();
        if (title.empty()) {
            title = SystemTextExt::Text(SystemText::None);
        }
        job->SetText(parseFormat(JobFormat, title));
    }
    if (engine::UILabel* personality = PersonalityLabel()) {
        std::string text = c.Personality() ? c.Personality()->ToString() : std::string();
        if (text.empty()) {
            text = SystemTextExt::Text(SystemText::None);
        }
        personality->SetText(parseFormat(PersonalityFormat, text));
    }
    // With an empty AgilityFormat an agility of 12 is shown as plain "12".
    setText(AgilityLabel(), parseFormat(AgilityFormat, std::to_string(c.GetParam(AnimalData::ParamCode::Agility))));
    setText(StrengthLabel(), parseFormat(StrengthFormat, std::to_string(c.GetParam(AnimalData::ParamCode::Strength))));
    setText(SpiritLabel(), parseFormat(SpiritFormat, std::to_string(c.GetParam(AnimalData::ParamCode::Spirit))));
    setText(CodeLabel(), c.Code().value_or(""));
    RefleshCostumeInfo();
    RefleshAccessoryInfo();
    RefleshEnchantInfo();
}

// The label is written after Initialize, so the EquipNone text is what stays there. enchantName
// picks the label that enchant rows use for their name.
void MigrantCharacterInfoDrawer::showEmpty(ItemInfoDrawer& info, bool enchantName)
{
    info.Initialize(ItemData::None());
    setText(enchantName ? info.EnchantNameLabel() : info.NameLabel(), SystemTextExt::Text(SystemText::EquipNone));
}

void MigrantCharacterInfoDrawer::RefleshCostumeInfo()
{
    ItemInfoDrawer* info = CostumeInfo();
    if (!info || !character) {
        return;
    }
    // Id 0 means no costume; another id is shown as a single item.
    if (const uint32_t item = character->CostumeItemId(); item != 0) {
        info->Initialize(item, 1);
    } else {
        showEmpty(*info, false);
    }
}

void MigrantCharacterInfoDrawer::RefleshAccessoryInfo()
{
    if (!character) {
        return;
    }
    for (int i = 0; i < AccessoryInfoCount; ++i) {
        ItemInfoDrawer* info = AccessoryInfo(i);
        if (!info) {
            continue;
        }
        // The row index decides the accessory type. A None type counts as item 0 without asking
        // the migrant, so the row is shown as empty.
        const AccessoryType type = AccessoryTypeExt::ParseOffset(i);
        const uint32_t item = type == AccessoryType::None ? 0 : character->GetCurrentAccessory(type);
        if (item != 0) {
            info->Initialize(item, 1);
        } else {
            showEmpty(*info, false);
        }
    }
}

void MigrantCharacterInfoDrawer::RefleshEnchantInfo()
{
    if (!character) {
        return;
    }
    // The limit is the number of rows to show: with 3, rows 0 to 2 are active and rows 3 and 4
    // hidden. A limit above five still shows five, and zero hides them all.
    const int32_t limit = character->LimitEquipEnchant();
    for (int i = 0; i < EnchantInfoCount; ++i) {
        ItemInfoDrawer* info = EnchantInfo(i);
        if (!info) {
            continue;
        }
        const bool shown = i < limit;
        // Set in both directions, so a row hidden for one migrant comes back for the next one with
        // a higher limit.
        info->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        // The item is passed on whole, not as an id with a count of 1 as in the costume and
        // accessory rows.
        const ItemData item = character->GetEquipEnchant(i);
        if (item.IsExist()) {
            info->Initialize(item);
        } else {
            showEmpty(*info, true);
        }
    }
}

} // namespace kingdom
