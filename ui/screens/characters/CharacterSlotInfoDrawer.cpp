// CharacterSlotInfoDrawer: the texts of a stored character and its costume, accessory and enchant rows.
#include "ui/screens/characters/CharacterSlotInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterAccessory.h"
#include "people/AccessoryData.h"
#include "people/JobTitle.h"
#include "people/PersonalityData.h"
#include "people/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/SlotPC.h"

namespace kingdom {

void CharacterSlotInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "GenerationLabel", generationLabelPath);
    engine::Fields::Read(fields, "FullNameLabel", fullNameLabelPath);
    engine::Fields::Read(fields, "SexLabel", sexLabelPath);
    engine::Fields::Read(fields, "AgeDetailsLabel", ageDetailsLabelPath);
    engine::Fields::Read(fields, "JobLabel", jobLabelPath);
    engine::Fields::Read(fields, "PersonalityLabel", personalityLabelPath);
    engine::Fields::Read(fields, "AgilityLabel", agilityLabelPath);
    engine::Fields::Read(fields, "StrengthLabel", strengthLabelPath);
    engine::Fields::Read(fields, "SpiritLabel", spiritLabelPath);
    engine::Fields::Read(fields, "CostumeInfo", costumeInfoPath);
    engine::Fields::Read(fields, "SexFormat", SexFormat);
    engine::Fields::Read(fields, "AgePrefixFormat", AgePrefixFormat);
    engine::Fields::Read(fields, "JobFormat", JobFormat);
    engine::Fields::Read(fields, "PersonalityFormat", PersonalityFormat);
    engine::Fields::Read(fields, "AgilityFormat", AgilityFormat);
    engine::Fields::Read(fields, "StrengthFormat", StrengthFormat);
    engine::Fields::Read(fields, "SpiritFormat", SpiritFormat);
    std::vector<std::string> paths;
    if (engine::Fields::Read(fields, "AccessoryInfos", paths)) {
        // Both limits count: surplus paths are ignored rather than written past the fixed array,
        // and with too few paths the remaining places keep what they had.
        for (size_t i = 0; i < paths.size() && i < accessoryInfoPaths.size(); ++i) {
            accessoryInfoPaths[i] = paths[i];
        }
    }
    // The vector is shared by both reads, so it is emptied to keep accessory paths out of the
    // enchant places.
    paths.clear();
    if (engine::Fields::Read(fields, "EnchantInfos", paths)) {
        for (size_t i = 0; i < paths.size() && i < enchantInfoPaths.size(); ++i) {
            enchantInfoPaths[i] = paths[i];
        }
    }
}

// Null for an unset path, a missing object or an object without the label component. setText
// accepts that null, so a layout may leave labels out.
engine::UILabel* CharacterSlotInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ItemInfoDrawer* CharacterSlotInfoDrawer::drawer(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

ItemInfoDrawer* CharacterSlotInfoDrawer::AccessoryInfo(int index) const
{
    // The range is tested before the cast and the array access, so an index of -1 or one equal to
    // the count gives null.
    return index >= 0 && index < AccessoryInfoCount ? drawer(accessoryInfoPaths[static_cast<size_t>(index)]) : nullptr;
}

ItemInfoDrawer* CharacterSlotInfoDrawer::EnchantInfo(int index) const
{
    return index >= 0 && index < EnchantInfoCount ? drawer(enchantInfoPaths[static_cast<size_t>(index)]) : nullptr;
}

void CharacterSlotInfoDrawer::setText(engine::UILabel* label, const std::optional<std::string>& text)
{
    if (label) {
        // A missing text is written as an empty one, which removes what the label showed for the
        // previous character.
        label->SetText(text.value_or(""));
    }
}

std::string CharacterSlotInfoDrawer::parseFormat(const std::string& format, const std::string& value)
{
    // ParseFormat is applied to the format alone and the value is inserted afterwards, so nothing
    // in a name or title is itself parsed as a format.
    return StringExt::FormatText(SystemTextLabel::ParseFormat(format), {value});
}

std::string CharacterSlotInfoDrawer::getLevelString(const std::string& format, AnimalData::ParamCode code) const
{
    if (!slotPC) {
        return std::string();
    }
    // The boost is added after the format has been filled in, so it stands behind the whole text.
    // With a format that shows just the value, Now 12 and a boost of 3 give "12+3", and a boost of
    // 0 gives "12".
    std::string text = parseFormat(format, std::to_string(slotPC->GetParam(code).Now));
    if (const int32_t boost = slotPC->ParamBoost(code); boost != 0) {
        text += "+" + std::to_string(boost);
    }
    return text;
}

// Stores the slot before anything else, because getLevelString and the three refresh methods read
// slotPC and not a parameter. A null slot is stored too: the labels then keep their texts, and
// later refreshes return without doing anything.
void CharacterSlotInfoDrawer::Initialize(std::shared_ptr<SlotPC> slot)
{
    slotPC = std::move(slot);
    if (!slotPC) {
        return;
    }
    const std::shared_ptr<ProfileData>& profile = slotPC->Prof();
    // Read once for the job title, whose label is chosen by sex.
    const ProfileData::SexCode sex = slotPC->Sex();
    setText(GenerationLabel(), slotPC->GenerationText());
    setText(FullNameLabel(), slotPC->FullName());
    setText(SexLabel(), parseFormat(SexFormat, SystemTextExt::Text(slotPC->IsMale() ? SystemText::Male : SystemText::Female)));
    if (engine::UILabel* age = AgeDetailsLabel()) {
        // Two steps: age and age level are joined by the system text first, and the result is then
        // the single value of AgePrefixFormat. Without a profile the age is 0 and the level empty.
        const std::string details = StringExt::FormatText(
            SystemTextExt::Text(SystemText::AgeDetailsFormat),
            {std::to_string(profile ? profile->Age() : 0), profile ? profile->AgeLevelText().value_or("") : std::string()});
        age->SetText(parseFormat(AgePrefixFormat, details));
    }
    if (engine::UILabel* job = JobLabel()) {
        std::string title = slotPC->Job() ? slotPC->Job()->GetIndexLabel(sex, true).value_or("") : std::string();
        // Covers three cases alike: no job, a job without a label for this index, and an empty
        // label all show the text for none.
        if (title.empty()) {
            title = SystemTextExt::Text(SystemText::None);
        }
        job->SetText(parseFormat(JobFormat, title));
    }
    if (engine::UILabel* personality = PersonalityLabel()) {
        const std::shared_ptr<PersonalityData>& record = slotPC->PersonalityRecord();
        personality->SetText(
            parseFormat(PersonalityFormat, record ? record->ToString() : SystemTextExt::Text(SystemText::None)));
    }
    setText(AgilityLabel(), getLevelString(AgilityFormat, AnimalData::ParamCode::Agility));
    setText(StrengthLabel(), getLevelString(StrengthFormat, AnimalData::ParamCode::Strength));
    setText(SpiritLabel(), getLevelString(SpiritFormat, AnimalData::ParamCode::Spirit));
    RefleshCostumeInfo();
    RefleshAccessoryInfo();
    RefleshEnchantInfo();
}

// Used for all three kinds of row. The caption is written after Initialize so that it stands
// whatever Initialize put in the label; enchantName picks which of the two labels receives it.
void CharacterSlotInfoDrawer::showEmpty(ItemInfoDrawer& info, bool enchantName)
{
    info.Initialize(ItemData::None());
    setText(enchantName ? info.EnchantNameLabel() : info.NameLabel(), SystemTextExt::Text(SystemText::EquipNone));
}

void CharacterSlotInfoDrawer::RefleshCostumeInfo()
{
    ItemInfoDrawer* info = CostumeInfo();
    if (!info || !slotPC) {
        return;
    }
    // An item id of 0 means no costume is worn. Costumes and accessories are known here by id
    // alone, so they are drawn with a count of 1.
    if (const uint32_t item = slotPC->CostumeItemId(); item != 0) {
        info->Initialize(item, 1);
    } else {
        showEmpty(*info, false);
    }
}

void CharacterSlotInfoDrawer::RefleshAccessoryInfo()
{
    if (!slotPC) {
        return;
    }
    for (int i = 0; i < AccessoryInfoCount; ++i) {
        ItemInfoDrawer* info = AccessoryInfo(i);
        // One missing row is skipped, and the others are still drawn.
        if (!info) {
            continue;
        }
        const AccessoryType type = AccessoryTypeExt::ParseOffset(i);
        // A place that maps to no accessory type counts as empty, and the slot is not asked for
        // it.
        const uint32_t item = type == AccessoryType::None ? 0 : slotPC->GetCurrentAccessory(type);
        if (item != 0) {
            info->Initialize(item, 1);
        } else {
            showEmpty(*info, false);
        }
    }
}

void CharacterSlotInfoDrawer::RefleshEnchantInfo()
{
    if (!slotPC) {
        return;
    }
    const int32_t limit = slotPC->LimitEquipEnchant();
    for (int i = 0; i < EnchantInfoCount; ++i) {
        ItemInfoDrawer* info = EnchantInfo(i);
        if (!info) {
            continue;
        }
        // Rows from the limit on are hidden: with a limit of 2, rows 0 and 1 show and row 2 does
        // not. SetActive is called either way, so a row hidden for one character comes back for
        // another with a higher limit.
        const bool shown = i < limit;
        info->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const ItemData item = slotPC->GetEquipEnchant(i);
        if (item.IsExist()) {
            // The whole ItemData is passed here, unlike the id and count used for costumes and
            // accessories.
            info->Initialize(item);
        } else {
            showEmpty(*info, true);
        }
    }
}

} // namespace kingdom
