// ItemLabel: the name table lookup, the label reading and the licence test.
#include "economy/ItemLabel.h"

#include "core/util/IntegerText.h"
#include "master/MasterCostume.h"
#include "people/looks/CostumeData.h"

namespace kingdom {

// Turns item labels into ids and tells which items count as costume licences. Label2Value tries
// the label as a number first and then hands it to str2int, which scans Labels from the start and
// gives 0 for an unknown name.
uint32_t ItemLabel::str2int(std::string_view key)
{
    for (const Entry& entry : Labels) {
        if (entry.name == key) {
            return entry.value;
        }
    }
    return 0;
}

uint32_t ItemLabel::Label2Value(std::string_view label)
{
    uint64_t value = 0;
    if (IntegerText::ParseUnsigned(label, 4, value) == IntegerText::Status::Ok && value != 0) {
        return static_cast<uint32_t>(value);
    }
    return str2int(label);
}

bool ItemLabel::IsCostumeLicences(uint32_t what)
{
    if (what == 0) {
        return false;
    }
    if (what >= 5000 && what <= 5099) {
        return true;
    }
    // The female costume is looked up just when there is no male one, so a male costume that does
    // not stop the ghosts settles the answer as false.
    const MasterCostume* costume = CostumeData::GetItemCostume(what, ProfileData::SexCode::Male);
    if (costume == nullptr) {
        costume = CostumeData::GetItemCostume(what, ProfileData::SexCode::Female);
    }
    return costume != nullptr && costume->IsStopTalkGhost();
}

} // namespace kingdom
