// Loan: finding what the player lent to citizens and Imus, and taking it back into the player's bag.
#include "ui/screens/items_shops/Loan.h"

#include "field/Animal.h"
#include "people/looks/AccessoryData.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The accessory places after the costume, in the order every walk uses.
constexpr AccessoryType loanAccessoryPlaces[] = {AccessoryType::Glass, AccessoryType::Head, AccessoryType::Shoulder,
                                                 AccessoryType::Hip};

// A type outside the four places falls to the default and is never collectable; the costume has
// its own check because a licence can hold it on.
bool loanCheckAccessory(const AnimalData* ani, AccessoryType type)
{
    switch (type) {
    case AccessoryType::Glass:
        return Loan::CheckRemoveGlass(ani);
    case AccessoryType::Head:
        return Loan::CheckRemoveHead(ani);
    case AccessoryType::Shoulder:
        return Loan::CheckRemoveShoulder(ani);
    case AccessoryType::Hip:
        return Loan::CheckRemoveHip(ani);
    default:
        return false;
    }
}

// Reads the marks alone and not what is worn, so a character can pass here and still have an empty
// GetItemList().
bool loanAnyMark(const AnimalData& ani)
{
    return ani.IsGaveCostume() || ani.IsGaveGlass() || ani.IsGaveHead() || ani.IsGaveShoulder() || ani.IsGaveHip();
}

} // namespace

bool Loan::CheckTarget(const AnimalData* ani)
{
    if (!ani || ani->IsPlayer()) {
        return false;
    }
    return ani->IsHuman() || ani->IsImu();
}

bool Loan::CheckRemoveCostume(const AnimalData* ani)
{
    if (!ani) {
        return false;
    }
    // Only citizens have a human record to ask about a licence; for other characters the pointer
    // is null and the costume counts as removable.
    const HumanData* man = ani->GetHuman();
    const bool removable = !man || man->IsRemoveCostume();
    // The mark alone is not enough: with item id 0 there is no costume to hand back.
    return removable && ani->IsGaveCostume() && ani->CurrentCostumeItemId() != 0;
}

bool Loan::CheckRemoveGlass(const AnimalData* ani)
{
    // Both the mark and a worn accessory are needed, as in the three checks that follow; a mark on
    // an empty place gives false.
    return ani && ani->IsGaveGlass() && ani->IsEquipAccessory(AccessoryType::Glass);
}

bool Loan::CheckRemoveHead(const AnimalData* ani)
{
    return ani && ani->IsGaveHead() && ani->IsEquipAccessory(AccessoryType::Head);
}

bool Loan::CheckRemoveShoulder(const AnimalData* ani)
{
    return ani && ani->IsGaveShoulder() && ani->IsEquipAccessory(AccessoryType::Shoulder);
}

bool Loan::CheckRemoveHip(const AnimalData* ani)
{
    return ani && ani->IsGaveHip() && ani->IsEquipAccessory(AccessoryType::Hip);
}

// The returned pointers are borrowed from the two registers, which keep ownership, so a list is
// good only as long as its characters stay registered.
std::vector<AnimalData*> Loan::getAnimalList(const std::function<bool(const AnimalData&)>& match)
{
    std::vector<AnimalData*> list;
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        for (const auto& [id, man] : companys->DictHumans()) {
            if (man && !man->IsPlayer() && match(*man)) {
                list.push_back(man.get());
            }
        }
    }
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        // Creatures that are not Imus are skipped here, so citizens can enter the list only
        // through the loop above.
        if (animal && animal->IsImu() && match(*animal)) {
            list.push_back(animal.get());
        }
    }
    return list;
}

std::vector<AnimalData*> Loan::GetClientList() { return getAnimalList(loanAnyMark); }

std::vector<ItemData> Loan::GetItemList(const AnimalData* ani)
{
    std::vector<ItemData> list;
    if (!CheckTarget(ani)) {
        return list;
    }
    if (CheckRemoveCostume(ani)) {
        list.emplace_back(ani->CurrentCostumeItemId(), 1);
    }
    for (AccessoryType type : loanAccessoryPlaces) {
        if (loanCheckAccessory(ani, type)) {
            list.emplace_back(ani->GetCurrentAccessory(type), 1);
        }
    }
    return list;
}

std::vector<Loan> Loan::GetLoanAll()
{
    std::vector<Loan> loans;
    // The test accepts everyone because GetItemList() does the real filtering: a bare mark adds no
    // entry, while a citizen with a lent gown and hat adds two entries with the same owner.
    for (AnimalData* ani : getAnimalList([](const AnimalData&) { return true; })) {
        for (const ItemData& item : GetItemList(ani)) {
            loans.emplace_back(item.Id(), ani);
        }
    }
    return loans;
}

bool Loan::ToCollectFromNPC(const std::vector<AnimalData*>* animalList)
{
    // The clients are gathered before anything is taken back, since collecting clears the marks by
    // which they are found.
    const std::vector<AnimalData*> list = animalList ? *animalList : GetClientList();
    if (list.empty()) {
        return false;
    }
    for (AnimalData* ani : list) {
        // A mark left on an empty place makes a character a client with nothing to give back: it
        // is passed over so that the characters after it still return what they wear.
        if (GetItemList(ani).empty()) {
            continue;
        }
        // The null asks for everything this character has to give. Characters already emptied stay
        // so when a later one fails; there is no rollback.
        if (!ToCollectFromNPC(ani, nullptr)) {
            return false;
        }
    }
    return true;
}

bool Loan::ToCollectFromNPC(AnimalData* ani, const std::vector<ItemData>* equips)
{
    if (!CheckTarget(ani)) {
        return false;
    }
    // The items are copied up front because each one taken back changes what the character wears.
    const std::vector<ItemData> items = equips ? *equips : GetItemList(ani);
    if (items.empty()) {
        return false;
    }
    bool all = true;
    bool any = false;
    for (const ItemData& item : items) {
        // The reload is held back here so that several items cost one model reload after the loop.
        if (!ToCollectFromNPC(ani, item, false)) {
            all = false;
            break;
        }
        any = true;
    }
    // Kept apart from the result: if the gown comes back and the hat then fails, the call returns
    // false, but the model must still lose the gown.
    if (any) {
        reloadModel(ani);
    }
    return all;
}

bool Loan::ToCollectFromNPC(AnimalData* ani, const ItemData& equip, bool reload)
{
    HumanData* player = WorldData::PlayerData();
    if (!ani || equip.Id() == 0 || !player) {
        return false;
    }
    if (ani->IsHuman()) {
        // The player's own clothes are not a loan, so the player is refused even when this
        // overload is called directly.
        if (ani->AnimalId() == player->ManId()) {
            return false;
        }
    } else if (!ani->IsImu()) {
        return false;
    }
    const bool done = toCollectFromNPC(player, ani, equip);
    if (done && reload) {
        reloadModel(ani);
    }
    return done;
}

bool Loan::toCollectFromNPC(HumanData* pc, AnimalData* ani, const ItemData& equip)
{
    if (!pc || !ani) {
        return false;
    }
    // The collect check is repeated here because the caller may name an item that is not lent, or
    // one that was already taken back.
    if (CheckRemoveCostume(ani) && ani->CurrentCostumeItemId() == equip.Id()) {
        // Item id 0 puts nothing on, which empties the place.
        return ani->SetCostume(pc, 0);
    }
    for (AccessoryType type : loanAccessoryPlaces) {
        if (loanCheckAccessory(ani, type) && ani->GetCurrentAccessory(type) == equip.Id()) {
            return ani->SetAccessory(pc, type, 0, true);
        }
    }
    // Reached when no collectable place wears the item, for example when the same item is asked
    // for twice.
    return false;
}

void Loan::reloadModel(AnimalData* ani)
{
    // A character out of view has no model to refresh, and the actor can still be null for one in
    // view.
    if (ani && ani->IsView()) {
        if (Animal* actor = ani->ViewObject()) {
            actor->ReloadModel();
        }
    }
}

} // namespace kingdom
