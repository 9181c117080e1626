// ManID: resolving a citizen reference and its saved form.
#include "people/being/ManID.h"

#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Resolves an id in steps: the weakly remembered record first, then the world's registry, and a
// record found there is remembered for the next call. A null man gives id 0, which Data() answers
// with null without a lookup.
ManID::ManID(const std::shared_ptr<HumanData>& man) : who(man ? man->ManId() : 0), ptr(man) {}

std::shared_ptr<HumanData> ManID::Data() const
{
    if (who == 0) {
        return nullptr;
    }
    if (std::shared_ptr<HumanData> cached = ptr.lock(); cached && cached->ManId() == who) {
        return cached;
    }
    std::shared_ptr<HumanData> found = WorldData::FindHuman(who);
    if (!found) {
        const std::shared_ptr<AnimalData> mob = WorldData::FindAnimal(who);
        if (mob && mob->IsHuman()) {
            found = std::dynamic_pointer_cast<HumanData>(mob);
        }
    }
    if (!found) {
        // Both fields are mutable, so this const call changes the reference itself: Who() and
        // Save5792() give 0 from here on.
        who = 0;
        ptr.reset();
        return nullptr;
    }
    ptr = found;
    return found;
}

void ManID::Save5792() const
{
    SaveManager::Write(who);
}

ManID ManID::Load5792()
{
    return ManID(SaveManager::ReadUInt());
}

} // namespace kingdom
