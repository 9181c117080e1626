// Loan: one costume or accessory the player lent to another character, and the rules that find lent items and take them back.
#pragma once

#include <functional>
#include <vector>

#include "economy/ItemData.h"

namespace kingdom {

class AnimalData;
class HumanData;

// What a citizen other than the player wears from the player's bag carries a given-by-the-player
// mark for its place; everything an Imu wears counts as lent. The places are walked in one fixed
// order everywhere: costume, glasses, head, shoulder, hip.
class Loan {
public:
    Loan(uint32_t itemId, AnimalData* owner) : Item(itemId, 1), Owner(owner) {}

    ItemData Item;
    AnimalData* Owner = nullptr;

    // A citizen other than the player, or an Imu.
    static bool CheckTarget(const AnimalData* ani);
    // The place holds a lent item that may be taken back (a citizen's costume only while no
    // licence holds it on).
    static bool CheckRemoveCostume(const AnimalData* ani);
    static bool CheckRemoveGlass(const AnimalData* ani);
    static bool CheckRemoveHead(const AnimalData* ani);
    static bool CheckRemoveShoulder(const AnimalData* ani);
    static bool CheckRemoveHip(const AnimalData* ani);

    // The citizens of the register other than the player that satisfy the test, in register order,
    // then the Imus of the creature register that do.
    static std::vector<AnimalData*> getAnimalList(const std::function<bool(const AnimalData&)>& match);
    // The characters with at least one place marked as lent.
    static std::vector<AnimalData*> GetClientList();
    // The collectable items the character wears (count 1 each), in place order; empty for a
    // character that cannot borrow.
    static std::vector<ItemData> GetItemList(const AnimalData* ani);
    // One entry per collectable item of every character that can borrow, citizens first.
    static std::vector<Loan> GetLoanAll();

    // Takes everything back from each character of the list (GetClientList() when null). A
    // character with nothing collectable is passed over; the walk stops at the first character
    // from which something could not be taken back. True when nothing failed; false for an empty
    // list.
    static bool ToCollectFromNPC(const std::vector<AnimalData*>* animalList);
    // Takes the items (GetItemList(ani) when null) back from one character in order, stopping at
    // the first failure; a character in view reloads its model once when anything came back.
    // True when every item came back.
    static bool ToCollectFromNPC(AnimalData* ani, const std::vector<ItemData>* equips);
    // Takes one item back; with reload a character in view reloads its model on success.
    static bool ToCollectFromNPC(AnimalData* ani, const ItemData& equip, bool reload);

private:
    // Empties the first place whose collect check holds and that wears the item, with the player
    // as the user (which hands the item back to the player's bag and clears the mark).
    static bool toCollectFromNPC(HumanData* pc, AnimalData* ani, const ItemData& equip);
    static void reloadModel(AnimalData* ani);
};

} // namespace kingdom
