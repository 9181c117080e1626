// AppearanceData: the saved record of the looks.
#include "people/AppearanceData.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

// Writes and reads the looks as eight consecutive bytes with no count or tag, so the order of the
// two lists is the whole format.
void AppearanceData::Save5792() const
{
    for (uint8_t value : {orgHairCol, skinCol, eyes, eyeBrow, mouth, hair, hairCol, beard}) {
        SaveManager::Write(value);
    }
}

std::shared_ptr<AppearanceData> AppearanceData::Load5792()
{
    auto looks = std::make_shared<AppearanceData>();
    // Must match the list in Save5792; swapping two entries would silently exchange those looks.
    for (uint8_t* field : {&looks->orgHairCol, &looks->skinCol, &looks->eyes, &looks->eyeBrow, &looks->mouth,
                           &looks->hair, &looks->hairCol, &looks->beard}) {
        *field = SaveManager::ReadByte();
    }
    return looks;
}

} // namespace kingdom
