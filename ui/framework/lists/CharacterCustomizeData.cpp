// UI::CharacterCustomize choices: numbers, cost items and texts of each kind.
#include "ui/framework/lists/CharacterCustomizeData.h"

#include <cmath>
#include <limits>

#include "core/util/EngineUtility.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/AppearanceData.h"

namespace kingdom::UI::CharacterCustomize {

namespace {

// Turns appearance numbers and dye items into the id, text and cost item that a customize row
// shows. Each constructor fills these once; the cost is kept as an item id, and MaterItem looks
// the row up when asked. Hair styles and hair colours are the kinds given an item here. Dye names
// also pass through ShortName.
int32_t truncated(float v) { return EngineUtility::TruncToInt(v); }

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

const MasterItem* AbstractCharacterCustomizeData::MaterItem() const
{
    // Id 0 stands for no cost and skips the lookup.
    return materItemId != 0 ? Master::GetItemRecord(materItemId) : nullptr;
}

void AbstractCharacterCustomizeData::setItem(const kingdom::MasterItem* item) { materItemId = item ? item->Id() : 0; }

void AbstractCharacterCustomizeData::setItem(uint32_t itemId) { setItem(Master::GetItemRecord(itemId)); }

ChangeBeardData::ChangeBeardData(int32_t beardId)
{
    Id = beardId;
    Text = AppearanceData::GetBeardText(beardId).value_or("");
}

ChangeEyebrowData::ChangeEyebrowData(int32_t eyebrowId)
{
    Id = eyebrowId;
    // Widened before adding 1, so the largest 32-bit id does not overflow. Id 0 reads "1".
    Text = std::to_string(static_cast<int64_t>(eyebrowId) + 1);
}

ChangeEyesData::ChangeEyesData(int32_t eyesId)
{
    Id = eyesId;
    Text = std::to_string(static_cast<int64_t>(eyesId) + 1);
}

ChangeMouthData::ChangeMouthData(int32_t mouthId)
{
    Id = mouthId;
    Text = std::to_string(static_cast<int64_t>(mouthId) + 1);
}

ChangeSkinColorData::ChangeSkinColorData(int32_t skinColorId)
{
    Id = skinColorId;
    Text = AppearanceData::GetSkinColorText(skinColorId);
}

ChangeHairStyleData::ChangeHairStyleData(const kingdom::MasterItem* mItem, int32_t hairStyleId)
{
    Id = hairStyleId;
    setItem(mItem);
    Text = AppearanceData::GetHairStyleText(hairStyleId);
}

ChangeHairColorData::ChangeHairColorData(const kingdom::MasterItem* mItem)
{
    setItem(mItem);
    if (mItem) {
        // The fraction is dropped: an effect value of 3.9 gives colour 3.
        Id = truncated(mItem->EffectValue());
        Text = ShortName(mItem->Name().value_or(""), LanguageSettings::IsEnglish());
    } else {
        Id = 0;
        Text = SystemTextExt::GetText(SystemText::HairColorWhite).value_or("");
    }
}

std::string ChangeHairColorData::ShortName(const std::string& name, bool english)
{
    if (english) {
        // The last "Hair" counts and the space before it stays: "Hair Hair Dye" gives "Hair ".
        const size_t at = name.rfind("Hair");
        return at == std::string::npos ? name : name.substr(0, at);
    }
    std::string text = name;
    replaceAll(text, "\xEF\xBC\x88", "("); // full-width "（"
    replaceAll(text, "\xEF\xBC\x89", ")"); // full-width "）"
    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    // Needs at least one character between the brackets, which also keeps the length below from
    // wrapping round. "Dye (Blue)" has them at 4 and 9 and gives "Blue"; "Dye ()" is returned
    // whole.
    if (open != std::string::npos && close != std::string::npos && close > open + 1) {
        return text.substr(open + 1, close - open - 1);
    }
    return text;
}

} // namespace kingdom::UI::CharacterCustomize
