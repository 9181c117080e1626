// TalkCondition slots of held items, worn things, gifts given and money: items by id, by kind and flag, accessories, and eggs in the bag.
#include <algorithm>

#include "economy/ItemLabel.h"
#include "people/looks/AccessoryData.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"

namespace kingdom {

using talkparty::bothHuman;
using talkparty::human;
using Flags = MasterItem::Flags;

namespace {

bool holds(AnimalData* spk, uint32_t itemId) { return TalkCondition::testHandItemId(human(spk), itemId); }

bool handFlag(AnimalData* a, Flags what) { return TalkCondition::testHandItemFlag(human(a), what, nullptr); }

// The held item of a citizen; empty otherwise.
ItemData hand(AnimalData* a)
{
    // Giving an empty item instead of failing lets the callers test IsExist alone, without looking
    // at who holds it.
    HumanData* h = human(a);
    return h ? h->HandItem() : ItemData::None();
}

bool handOfType(AnimalData* a, std::initializer_list<ItemType> types)
{
    const ItemData item = hand(a);
    // An empty hand fails before its type is read; otherwise one match in the list is enough.
    return item.IsExist() && std::find(types.begin(), types.end(), item.Type()) != types.end();
}

bool handAccessory(AnimalData* spk, AccessoryType type)
{
    const ItemData item = hand(spk);
    // An item for which IsCharges holds is refused even when its type is Accessory. The accessory
    // type is read last, once the item is known to be an accessory.
    return item.IsExist() && !item.IsCharges() && item.Type() == ItemType::Accessory && item.GetAccessoryType() == type;
}

// Works on every AnimalData, not just citizens, and a null one wears nothing. A current accessory
// of 0 stands for an empty place.
bool wears(AnimalData* a, AccessoryType type) { return a && a->GetCurrentAccessory(type) != 0; }

using GaveMark = bool (AnimalData::*)() const;
constexpr AccessoryType Glass = AccessoryType::Glass;
constexpr AccessoryType Shoulder = AccessoryType::Shoulder;
constexpr AccessoryType Head = AccessoryType::Head;
constexpr AccessoryType Hip = AccessoryType::Hip;

// The speaker wears the thing, and its mark of having been given it is as asked.
bool given(AnimalData* spk, AccessoryType type, GaveMark mark, bool wanted)
{
    // wears must come first: it rejects a null spk before the mark is called through the pointer.
    // It also means that nothing worn gives no for both values of wanted.
    return wears(spk, type) && (spk->*mark)() == wanted;
}

// Follows the same rule as given, with a costume id of 0 as the sign that no costume is worn.
bool costumeGiven(AnimalData* spk, bool wanted)
{
    return spk && spk->CurrentCostumeItemId() != 0 && spk->IsGaveCostume() == wanted;
}

// Both quality bits in one value, joined through int32_t. The two inverted quality slots below use
// it, so they ask about high and low quality together.
constexpr Flags quality =
    static_cast<Flags>(static_cast<int32_t>(Flags::HighQuality) | static_cast<int32_t>(Flags::LowQuality));

} // namespace

// ---- Held items by id ----

bool TalkCondition::chkHandWelcome(AnimalData* spk, AnimalData* lsn)
{
    // Made for a resident greeting a guest: the speaker must not be a traveler and the listener
    // must be one. bothHuman stands first because both pointers are used right after it.
    return bothHuman(spk, lsn) && !human(spk)->IsTraveler() && human(lsn)->IsTraveler() && holds(spk, 4400);
}

// Not the bare inverse of chkMyHandFlower: both must be citizens, or the answer is no.
bool TalkCondition::chkNotMyHandFlower(AnimalData* spk, AnimalData* lsn)
{
    return bothHuman(spk, lsn) && !chkMyHandFlower(spk, lsn);
}

bool TalkCondition::chkMyHand4401(AnimalData* spk, AnimalData*) { return holds(spk, 4401); }
// A plain inverse, so every case where chkMyHand4401 says no is true here, an item with another id
// included.
bool TalkCondition::chkMyNoHand4401(AnimalData* spk, AnimalData* lsn) { return !chkMyHand4401(spk, lsn); }
bool TalkCondition::chkMyHandByeByeItem(AnimalData* spk, AnimalData*) { return holds(spk, 4402); }
bool TalkCondition::chkMyNotHandByeByeItem(AnimalData* spk, AnimalData* lsn) { return !chkMyHandByeByeItem(spk, lsn); }
bool TalkCondition::chkHandRenameChild(AnimalData* spk, AnimalData*) { return holds(spk, 4403); }
bool TalkCondition::chkHandCandy(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    if (s == nullptr) {
        return false;
    }
    const ItemData hand = s->HandItem();
    // Candy is recognised by ItemLabel from the id, not by one fixed id as in the slots around it.
    // IsExist keeps an empty hand from being looked up.
    return hand.IsExist() && ItemLabel::IsCandy(hand.Id());
}

// An empty hand, or a speaker who is no citizen, counts as not holding candy and gives true.
bool TalkCondition::chkNotHandCandy(AnimalData* spk, AnimalData* lsn) { return !chkHandCandy(spk, lsn); }

bool TalkCondition::chkMeHandMudDumpling(AnimalData* spk, AnimalData*) { return holds(spk, 585); }
bool TalkCondition::chkHandRenameImu(AnimalData* spk, AnimalData*) { return holds(spk, 4408); }
bool TalkCondition::chkHandImuFriend(AnimalData* spk, AnimalData*) { return holds(spk, 4410); }

bool TalkCondition::chkHandEnchantChange(AnimalData* spk, AnimalData* lsn)
{
    // The id test goes first because the bag search below uses human(spk) without a test of its
    // own, and so counts on holds having refused a speaker who is no citizen. lsn is tested here
    // for the lambda, which calls it.
    if (!holds(spk, 4901) || !lsn) {
        return false;
    }
    // Holding the item is not enough: the speaker's bag must also contain an enchanted item that
    // the listener passes TestItemFlag for. The search only asks whether there is one and changes
    // nothing.
    return human(spk)
        ->FindBagItem([lsn](const ItemData& item) { return item.IsEnchant() && lsn->TestItemFlag(item.Id()); })
        .IsExist();
}

bool TalkCondition::chkHandFetusSexChange(AnimalData* spk, AnimalData*) { return holds(spk, 4412); }
bool TalkCondition::chkHandFaceChange(AnimalData* spk, AnimalData*) { return holds(spk, 2501); }
bool TalkCondition::chkMeHandDeodorant(AnimalData* spk, AnimalData*) { return holds(spk, 2210); }
// The inverse of chkMeHandMudDumpling, so both slots hang on the one id written there.
bool TalkCondition::notHandDorodango(AnimalData* spk, AnimalData* lsn) { return !chkMeHandMudDumpling(spk, lsn); }

// ---- Held items by kind and flag ----

bool TalkCondition::chkMeHandGift(AnimalData* spk, AnimalData*)
{
    const ItemData item = hand(spk);
    // The Gift flag alone is too wide here. A Toy that carries the flag still gives no, as do an
    // Amulet, an Engage and a Perfume item.
    return item.IsExist() && item.TestFlag(Flags::Gift) &&
           !handOfType(spk, {ItemType::Amulet, ItemType::Engage, ItemType::Perfume, ItemType::Toy});
}

// Also true whenever chkMeHandAmulet fails for a reason other than the kind of item held.
bool TalkCondition::chkNotMeHandAmulet(AnimalData* spk, AnimalData* lsn) { return !chkMeHandAmulet(spk, lsn); }
bool TalkCondition::chkMeHandHighQuality(AnimalData* spk, AnimalData*) { return handFlag(spk, Flags::HighQuality); }
bool TalkCondition::chkYouHandHighQuality(AnimalData*, AnimalData* lsn) { return handFlag(lsn, Flags::HighQuality); }
bool TalkCondition::chkMeHandLowQuality(AnimalData* spk, AnimalData*) { return handFlag(spk, Flags::LowQuality); }
bool TalkCondition::chkYouHandLowQuality(AnimalData*, AnimalData* lsn) { return handFlag(lsn, Flags::LowQuality); }
bool TalkCondition::chkHandImuFood(AnimalData* spk, AnimalData*) { return handOfType(spk, {ItemType::ImuFood}); }
bool TalkCondition::chkMeHandImuDye(AnimalData* spk, AnimalData*)
{
    return testHandItemType(human(spk), ItemType::ImuDye, true);
}

bool TalkCondition::chkHandHeartDrop(AnimalData* spk, AnimalData*)
{
    return testHandItemType(human(spk), ItemType::Personality, true);
}

bool TalkCondition::chkHandForImu(AnimalData* spk, AnimalData*) { return handFlag(spk, Flags::Imu); }

// Asks for some other item rather than for the lack of perfume: an empty hand gives no, and so
// does an item for which IsCharges holds. Both must be citizens, though the listener is not looked
// at further.
bool TalkCondition::chkNotMyHandPerfume(AnimalData* spk, AnimalData* lsn)
{
    const ItemData item = hand(spk);
    return bothHuman(spk, lsn) && item.IsExist() && !item.IsCharges() && item.Type() != ItemType::Perfume;
}

// Tests the combined quality mask, not HighQuality alone, and inverts the answer. It is therefore
// no plain opposite of chkMeHandHighQuality, which asks for one bit.
bool TalkCondition::notMeHandHighQuality(AnimalData* spk, AnimalData*) { return !handFlag(spk, quality); }
bool TalkCondition::notYouHandHighQuality(AnimalData*, AnimalData* lsn) { return !handFlag(lsn, quality); }
bool TalkCondition::myHandBugs(AnimalData* spk, AnimalData*) { return handFlag(spk, Flags::Insect); }

bool TalkCondition::myHandOtherBugs(AnimalData* spk, AnimalData* lsn)
{
    const HumanData* s = human(spk);
    // Something must be held, with an item id other than 0, so an empty hand is neither a bug nor
    // another thing. lsn is passed along only to fit the signature.
    return s && s->HandItemId() != 0 && !myHandBugs(spk, lsn);
}

bool TalkCondition::myHandDelvOrMat(AnimalData* spk, AnimalData*)
{
    return handOfType(spk, {ItemType::Delivery, ItemType::Materials});
}

bool TalkCondition::myHandAutoMove(AnimalData* spk, AnimalData*) { return handOfType(spk, {ItemType::AutoMove}); }

// ---- Accessories and costumes ----

bool TalkCondition::chkMeOutAccessory(AnimalData*, AnimalData*) { return false; }
bool TalkCondition::chkYouNotEquipFaceMask(AnimalData* spk, AnimalData* lsn) { return !chkYouEquipFaceMask(spk, lsn); }
// The citizen test keeps out an imu as speaker. The inverse below therefore answers yes for an
// imu, whatever it wears.
bool TalkCondition::chkMeEquipFaceMask(AnimalData* spk, AnimalData*) { return human(spk) && testEquipFaceMask(spk); }
bool TalkCondition::chkNotMeEquipFaceMask(AnimalData* spk, AnimalData* lsn)
{
    return !chkMeEquipFaceMask(spk, lsn);
}
bool TalkCondition::chkMeHandHead(AnimalData* spk, AnimalData*) { return handAccessory(spk, AccessoryType::Head); }
bool TalkCondition::chkMeHandHip(AnimalData* spk, AnimalData*) { return handAccessory(spk, AccessoryType::Hip); }

bool TalkCondition::chkMeHandGlass(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    // An item for which IsHandFaces(false) holds is ruled out before the Glass test is made.
    return s && !s->IsHandFaces(false) && testHandAccessory(s, AccessoryType::Glass);
}

bool TalkCondition::chkMeHandShoulder(AnimalData* spk, AnimalData*)
{
    return testHandAccessory(human(spk), AccessoryType::Shoulder);
}
// The listener need not be a citizen here, since wears reads AnimalData directly.
bool TalkCondition::chkYouEquipHead(AnimalData*, AnimalData* lsn) { return wears(lsn, AccessoryType::Head); }
bool TalkCondition::chkYouEquipHip(AnimalData*, AnimalData* lsn) { return wears(lsn, AccessoryType::Hip); }
bool TalkCondition::chkYouNotEquipCostume(AnimalData* spk, AnimalData* lsn) { return !chkYouEquipCostume(spk, lsn); }
// The inverse of wears is also true for a missing listener. The slots for shoulder, head and hip
// below behave the same way.
bool TalkCondition::chkYouNotEquipGlass(AnimalData*, AnimalData* lsn) { return !wears(lsn, AccessoryType::Glass); }
bool TalkCondition::chkYouNotEquipShoulder(AnimalData*, AnimalData* lsn)
{
    return !wears(lsn, AccessoryType::Shoulder);
}
bool TalkCondition::chkYouNotEquipHead(AnimalData*, AnimalData* lsn) { return !wears(lsn, AccessoryType::Head); }
bool TalkCondition::chkYouNotEquipHip(AnimalData*, AnimalData* lsn) { return !wears(lsn, AccessoryType::Hip); }

// ---- Gifts given: what the speaker wears, with or without the mark of having been given it ----

bool TalkCondition::chkGaveCostume(AnimalData* spk, AnimalData*) { return costumeGiven(spk, true); }
// The type and the mark must name the same place, because given does not compare them. A
// mismatched pair would compile and read the mark of another accessory.
bool TalkCondition::chkGaveGlass(AnimalData* spk, AnimalData*) { return given(spk, Glass, &AnimalData::IsGaveGlass, true); }
bool TalkCondition::chkGaveShoulder(AnimalData* spk, AnimalData*) { return given(spk, Shoulder, &AnimalData::IsGaveShoulder, true); }
bool TalkCondition::chkGaveHead(AnimalData* spk, AnimalData*) { return given(spk, Head, &AnimalData::IsGaveHead, true); }
bool TalkCondition::chkGaveHip(AnimalData* spk, AnimalData*) { return given(spk, Hip, &AnimalData::IsGaveHip, true); }
// Needs a costume to be worn, so it is not the inverse of chkGaveCostume: without a costume both
// are false. The other pairs of gift slots keep the same rule.
bool TalkCondition::chkNotGaveCostume(AnimalData* spk, AnimalData*) { return costumeGiven(spk, false); }
bool TalkCondition::chkNotGaveGlass(AnimalData* spk, AnimalData*) { return given(spk, Glass, &AnimalData::IsGaveGlass, false); }
bool TalkCondition::chkNotGaveShoulder(AnimalData* spk, AnimalData*) { return given(spk, Shoulder, &AnimalData::IsGaveShoulder, false); }
bool TalkCondition::chkNotGaveHead(AnimalData* spk, AnimalData*) { return given(spk, Head, &AnimalData::IsGaveHead, false); }
bool TalkCondition::chkNotGaveHip(AnimalData* spk, AnimalData*) { return given(spk, Hip, &AnimalData::IsGaveHip, false); }

// ---- Money and eggs ----

bool TalkCondition::chkHandYouMoney120(AnimalData*, AnimalData* lsn) { return chkGoldOver500(lsn, nullptr); }
bool TalkCondition::chkHandYouMoney060(AnimalData*, AnimalData* lsn) { return chkGolcLow300(lsn, nullptr); }

// Either one having the item is enough. With a count of 0 for the speaker and 2 for the listener,
// the first turn passes over the speaker and the second returns true.
bool TalkCondition::chkHandEgg(AnimalData* spk, AnimalData* lsn)
{
    for (AnimalData* a : {spk, lsn}) {
        // Someone who is no citizen is skipped rather than ending the search, so the other one
        // still gets a turn.
        if (const HumanData* h = human(a); h && h->CountItem(4407) > 0) {
            return true;
        }
    }
    return false;
}

// True only when neither has the item, which includes a pair without a single citizen.
bool TalkCondition::chkNotHandEgg(AnimalData* spk, AnimalData* lsn) { return !chkHandEgg(spk, lsn); }

} // namespace kingdom
