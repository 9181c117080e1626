// CharacterInfoDrawer: the shared labels and formats of a kept character's drawer, and its costume, accessory and enchant rows.
#include "ui/screens/characters/slots/CharacterInfoDrawer.h"

#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterAccessory.h"
#include "people/looks/AccessoryData.h"
#include "people/profile/JobTitle.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom {

// Fills the labels and item rows of a character drawer from plain ids, texts and callbacks that
// the derived drawer passes in. Reading the fields stores only paths and format names; the widgets
// are looked up by path at each use, so a layout may leave some out and their rows are skipped.
// The show methods take one row at a time and either initialise its item drawer with an item or
// fall back to a shared empty row. The fields have to be read before anything is shown, since an
// unset path finds no widget.
void CharacterInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "FullNameLabel", fullNameLabelPath);
    engine::Fields::Read(fields, "SexLabel", sexLabelPath);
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
        // Stops at the shorter of the two lists: paths beyond the fifth are ignored, and with
        // three paths the last two rows keep an empty path and have no drawer.
        for (size_t i = 0; i < paths.size() && i < accessoryInfoPaths.size(); ++i) {
            accessoryInfoPaths[i] = paths[i];
        }
    }
    // The vector is reused, so the accessory paths are dropped before the enchant paths are read
    // into it.
    paths.clear();
    if (engine::Fields::Read(fields, "EnchantInfos", paths)) {
        for (size_t i = 0; i < paths.size() && i < enchantInfoPaths.size(); ++i) {
            enchantInfoPaths[i] = paths[i];
        }
    }
}

// An empty path means the field was not given and is answered with null before any search. Null
// also comes back when the object or its label component is missing, so callers must check.
engine::UILabel* CharacterInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ItemInfoDrawer* CharacterInfoDrawer::drawer(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

ItemInfoDrawer* CharacterInfoDrawer::AccessoryInfo(int index) const
{
    // The range check comes before the cast, because -1 as size_t would index far outside the
    // array.
    return index >= 0 && index < AccessoryInfoCount ? drawer(accessoryInfoPaths[static_cast<size_t>(index)]) : nullptr;
}

ItemInfoDrawer* CharacterInfoDrawer::EnchantInfo(int index) const
{
    return index >= 0 && index < EnchantInfoCount ? drawer(enchantInfoPaths[static_cast<size_t>(index)]) : nullptr;
}

// No value clears the label, so text from a character shown earlier does not stay behind. A
// missing label is ignored.
void CharacterInfoDrawer::setText(engine::UILabel* label, const std::optional<std::string>& text)
{
    if (label) {
        label->SetText(text.value_or(""));
    }
}

// The format argument is the name of a system text, not the pattern itself; it is resolved first
// and then filled with the value.
std::string CharacterInfoDrawer::parseFormat(const std::string& format, const std::string& value)
{
    return StringExt::FormatText(SystemTextLabel::ParseFormat(format), {value});
}

// Works in two steps: age and stage are joined by the details format, and that whole text becomes
// the single value of the prefix format.
std::string CharacterInfoDrawer::ageText(int32_t age, const std::string& ageLevel) const
{
    const std::string details =
        StringExt::FormatText(SystemTextExt::Text(SystemText::AgeDetailsFormat), {std::to_string(age), ageLevel});
    return parseFormat(AgePrefixFormat, details);
}

void CharacterInfoDrawer::setJobText(const JobTitle* job, ProfileData::SexCode sex) const
{
    engine::UILabel* jobLabel = JobLabel();
    if (!jobLabel) {
        return;
    }
    std::string title = job ? job->GetIndexLabel(sex, true).value_or("") : std::string();
    // A missing job, a job without a title and an empty title all end here, and None still goes
    // through the job format.
    if (title.empty()) {
        title = SystemTextExt::Text(SystemText::None);
    }
    jobLabel->SetText(parseFormat(JobFormat, title));
}

void CharacterInfoDrawer::showEmpty(ItemInfoDrawer& info, bool enchantName)
{
    info.Initialize(ItemData::None());
    // Written after Initialize, so that this text is the one left on the label. Enchant rows keep
    // their name in a different label from the other rows.
    setText(enchantName ? info.EnchantNameLabel() : info.NameLabel(), SystemTextExt::Text(SystemText::EquipNone));
}

void CharacterInfoDrawer::showCostume(uint32_t costumeItemId) const
{
    ItemInfoDrawer* info = CostumeInfo();
    if (!info) {
        return;
    }
    if (costumeItemId != 0) {
        info->Initialize(costumeItemId, 1);
    } else {
        showEmpty(*info, false);
    }
}

void CharacterInfoDrawer::showAccessories(const std::function<uint32_t(AccessoryType)>& currentAccessory) const
{
    for (int i = 0; i < AccessoryInfoCount; ++i) {
        ItemInfoDrawer* info = AccessoryInfo(i);
        if (!info) {
            continue;
        }
        const AccessoryType type = AccessoryTypeExt::ParseOffset(i);
        // An offset without an accessory type counts as nothing worn, so the callback is never
        // asked about None.
        const uint32_t item = type == AccessoryType::None ? 0 : currentAccessory(type);
        if (item != 0) {
            info->Initialize(item, 1);
        } else {
            showEmpty(*info, false);
        }
    }
}

// With a limit of 2, rows 0 and 1 are active and rows 2 to 4 are hidden without asking the
// callback. A limit of 0 or less hides all five, and one above 5 adds no rows.
void CharacterInfoDrawer::showEnchants(int32_t limit, const std::function<ItemData(int32_t)>& equipEnchant) const
{
    for (int i = 0; i < EnchantInfoCount; ++i) {
        ItemInfoDrawer* info = EnchantInfo(i);
        if (!info) {
            continue;
        }
        const bool shown = i < limit;
        // Set in both directions, so a row hidden for one character appears again when the next
        // one has a higher limit.
        info->GetGameObject().SetActive(shown);
        if (!shown) {
            continue;
        }
        const ItemData item = equipEnchant(i);
        if (item.IsExist()) {
            info->Initialize(item);
        } else {
            // A row below the limit stays visible without an item, which tells an open slot from
            // one the character does not have.
            showEmpty(*info, true);
        }
    }
}

} // namespace kingdom
