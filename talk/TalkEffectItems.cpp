// TalkEffect slots that move things between the talkers or send them off: giving and using items, clothes, sales, travel gifts, money, special items, panels, quests, dungeon teams and work outings.
#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/being/NameData.h"
#include "people/profile/ProfileData.h"
#include "people/kinds/StewardData.h"
#include "talk/TalkData.h"
#include "talk/TalkEffect.h"
#include "talk/TalkErrands.h"
#include "ui/framework/root/RootServices.h"
#include "world/AchievementData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using ItemsGroup = TalkEffect::dungeonGroup;
using Rank = FriendRank;

// Parsed "DungeonList" resource, kept between calls. It stays empty until GetDungeonList first
// needs it; a failed load leaves it empty too, so the next call tries to load again.
std::optional<nlohmann::ordered_json> jsonDungeonList;

// Gives the human behind a talker, or null both for a null pointer and for a talker that is no
// human. The slots depend on this: one null test on the result covers a missing talker and one of
// the wrong kind.
HumanData* itemsCitizen(AnimalData* a) { return a && a->IsHuman() ? a->GetHuman() : nullptr; }
bool isPlayer(const AnimalData* a) { return a && a->IsPlayer(); }

void refreshHand(HumanData* man)
{
    // The hand model is redrawn only for a human in view that has an actor; for others there is
    // nothing on screen to update.
    if (man && man->IsView()) {
        if (Human* actor = man->HumanObject()) {
            actor->UpdateHandItem();
        }
    }
}

// The player's marks of a given costume or accessory.
void markGiven(AnimalData* lsn, const ItemData& item)
{
    // Called by giveUse only when the player is the giver and the item is used at once. A costume
    // or one of the four listed accessory kinds sets its own mark and then disables the talk
    // costume button; everything else returns early, so the button keeps its state.
    if (item.Type() == ItemType::Costume) {
        lsn->SetIsGaveCostume(true);
    } else if (item.Type() == ItemType::Accessory) {
        switch (item.GetAccessoryType()) {
        case AccessoryType::Glass: lsn->SetIsGaveGlass(true); break;
        case AccessoryType::Shoulder: lsn->SetIsGaveShoulder(true); break;
        case AccessoryType::Head: lsn->SetIsGaveHead(true); break;
        case AccessoryType::Hip: lsn->SetIsGaveHip(true); break;
        default: return;
        }
    } else {
        return;
    }
    lsn->SetIsTalkCostumeButtonEnable(false);
}

// A itemsCitizen's pick of its own bag (food, lunch, sweets) in hand, then handed over.
void giveFromBag(AnimalData* spk, AnimalData* lsn, const ItemData& pick, bool use)
{
    HumanData* s = itemsCitizen(spk);
    if (!s || !pick.IsExist()) {
        return;
    }
    // giveUse hands over only what is in the hand, so the pick must be held first. An item already
    // held is not taken up again, and a refused SetHandItem ends the gift before anything has
    // moved.
    if (s->HandItemId() != pick.Id() && !s->SetHandItem(pick, true)) {
        return;
    }
    // The type passed is Food for lunches and sweets as well, so giveUse turns down a pick whose
    // own type is different.
    TalkEffect::giveUse(spk, lsn, ItemType::Food, use);
}

// A made food into the itemsCitizen's bag and hand.
void receiveNew(AnimalData* lsn, uint32_t itemId)
{
    HumanData* l = itemsCitizen(lsn);
    // The bag comes first: only an item it accepted is put in the hand, so a full bag leaves the
    // hand as it was. Id 0 means no item.
    if (l && itemId != 0 && l->AddItem(itemId, 1) > 0) {
        l->SetHandItem(itemId, true);
    }
}

// Gives the listener one random dish, created from the master table rather than taken from the
// speaker. With lunchOnly the choice narrows to dishes that also count as lunch.
void madeFood(AnimalData* lsn, bool lunchOnly)
{
    if (!itemsCitizen(lsn)) {
        return;
    }
    std::vector<uint32_t> foods;
    for (const auto& row : Master::Item()) {
        const MasterItem& item = *row;
        // A dish must pass every test: an id from 1300 to 1799, both ends included, no event item,
        // and both the child and the table food flags. An id of 1800 is out whatever its flags
        // say.
        if (item.Id() >= 1300 && item.Id() <= 1799 && !item.IsEvent() && item.IsChild() && item.IsTableFood() &&
            (!lunchOnly || item.IsLunch())) {
            foods.push_back(item.Id());
        }
    }
    // The random number is used directly as an index with the list size as upper bound, so this
    // relies on RangeRandom leaving that bound out. The empty test comes first because an empty
    // list has no valid index.
    if (!foods.empty()) {
        receiveNew(lsn, foods[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(foods.size())))]);
    }
}

// What the speaker wears of that kind: the costume for Unknown, else the accessory of the type.
uint32_t worn(const AnimalData* man, std::optional<AccessoryType> type)
{
    // Without a type the costume is meant. Callers read a result of 0 as nothing worn.
    return type ? man->GetCurrentAccessory(*type) : man->CurrentCostumeItemId();
}

// Removes the costume when no type is given, otherwise the accessory of that type. Only the
// costume can be refused, and only a changed costume reloads the model; callers that moved an item
// beforehand must undo that when this returns false.
bool takeOff(AnimalData* man, std::optional<AccessoryType> type)
{
    if (!type) {
        if (!man->SetCostume(0)) {
            return false;
        }
        man->reloadModel();
        return true;
    }
    man->RemoveAccessory(*type);
    return true;
}

// Tells exeHandBack whether the worn piece was a present from the player, which decides if the
// listener's bag has to be filled by hand.
bool givenByPlayer(const AnimalData* man, std::optional<AccessoryType> type)
{
    return type ? man->IsGiveAccessoryPC(*type) : man->IsGaveCostume();
}

// Takes the flag by reference because saveFlag is private to TalkEffect: the befriended slot
// struct may name it and pass it on, while a free function here may not.
void setSave(bool& flag) { flag = true; }

} // namespace

// The slot functions that fillItemSlots puts in the table. They share the funcDelegate signature,
// so a variant such as an item type or a price rate is a template argument, and the option stays
// free for the value chosen in the talk. A slot whose conditions fail returns without a message.
struct TalkEffectItemSlots {
    template <ItemType type, bool use> static void exeGive(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        TalkEffect::giveUse(spk, lsn, type, use);
    }

    static void exeGiveMilk(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        // The id is checked here, so giveUse can be called with None, which accepts whatever type
        // the held item has.
        if (s && l && s->IsAdult() && l->IsBaby() && s->HandItemId() == TalkEffect::ItemMilk) {
            TalkEffect::giveUse(spk, lsn, ItemType::None, true);
        }
    }

    static void exeGiveToy(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        // Only an adult giving to a baby passes. exeGivePlay hands over the same item type between
        // two humans of whatever age.
        if (s && l && s->IsAdult() && l->IsBaby()) {
            TalkEffect::giveUse(spk, lsn, ItemType::Toy, true);
        }
    }

    static void exeGivePlay(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        if (itemsCitizen(spk) && itemsCitizen(lsn)) {
            TalkEffect::giveUse(spk, lsn, ItemType::Toy, true);
        }
    }

    static void exeGiveImuFood(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        if (itemsCitizen(spk) && lsn && lsn->IsImu()) {
            TalkEffect::giveUse(spk, lsn, ItemType::ImuFood, true);
        }
    }

    static void exeYouChangeStyle(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        if (!s || !l || s->HandItemType() != ItemType::Barber) {
            return;
        }
        // Between two non-players the item is handed over and used right away. As soon as the
        // player is one of the two, the hair panel opens instead and this slot leaves the item
        // where it is.
        if (!isPlayer(s) && !isPlayer(l)) {
            TalkEffect::giveUse(spk, lsn, ItemType::Barber, true);
            return;
        }
        if (RootServices* root = RootServices::FindAreaRoot()) {
            root->AddHairChangePanel(s, l, 0, nullptr);
        }
    }

    template <int32_t list, bool use> static void exeGiveCarried(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        HumanData* s = itemsCitizen(spk);
        if (!s) {
            return;
        }
        // The list argument picks the source: 0 food, 1 lunch, 2 sweets. Food and lunch also look
        // at the listener, sweets only at the speaker and the option.
        const MasterItem* pick = list == 0   ? talkerrand::PickupFood(s, o, itemsCitizen(lsn))
                                 : list == 1 ? talkerrand::PickupLunch(s, o, itemsCitizen(lsn))
                                             : talkerrand::PickupSweets(s, o);
        if (pick) {
            // The pick is a master record, so the speaker's own bag is searched for the matching
            // item; giveFromBag stops when that entry does not exist.
            giveFromBag(spk, lsn, s->FindBagItem(pick->Id()), use);
        }
    }

    static void exeMadeFood(AnimalData*, AnimalData* lsn, int32_t) { madeFood(lsn, false); }
    static void exeMadeLunch(AnimalData*, AnimalData* lsn, int32_t) { madeFood(lsn, true); }

    static void exeGiveCandy(AnimalData*, AnimalData* lsn, int32_t)
    {
        if (itemsCitizen(lsn)) {
            const auto& candys = TalkEffect::listCandys;
            // As in madeFood, the list size is the upper bound and must not be drawn itself: with
            // eight candies the valid indexes are 0 to 7.
            receiveNew(lsn, candys[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(candys.size())))]);
        }
    }

    template <int32_t typeIndex> static std::optional<AccessoryType> kind()
    {
        // The branch is settled at compile time, so for -1 the array lookup is never generated.
        // Cast to size_t, -1 would become a huge index.
        if constexpr (typeIndex < 0) {
            return std::nullopt;
        } else {
            return AccessoryTypeExt::Types[static_cast<size_t>(typeIndex)];
        }
    }

    // Taking off: the costume (-1) or the accessory of AccessoryTypeExt::Types[typeIndex].
    template <int32_t typeIndex> static void exeTakeOff(AnimalData* spk, AnimalData*, int32_t)
    {
        if (!spk) {
            return;
        }
        // A worn thing is out of the bag: taken off, a itemsCitizen's own is gone and the player's
        // gift goes back to the player.
        const std::optional<AccessoryType> type = kind<typeIndex>();
        if (worn(spk, type) != 0) {
            takeOff(spk, type);
        }
    }

    template <int32_t typeIndex> static void exeHandBack(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        // The listener must be human because the piece may go into its bag; the speaker may be a
        // human or an imu. Three cases follow: an imu facing the player, a piece the player gave,
        // and a piece the speaker owns.
        HumanData* l = itemsCitizen(lsn);
        if (!l || !spk || (!spk->IsHuman() && !spk->IsImu())) {
            return;
        }
        const std::optional<AccessoryType> type = kind<typeIndex>();
        const uint32_t item = worn(spk, type);
        if (item == 0) {
            return;
        }
        if (spk->IsImu() && l->IsPlayer()) {
            // The imu holds no bag: the player's bag must take the item back first.
            if (l->AddItem(item, 1) <= 0) {
                return;
            }
            // The item is already in the player's bag here. If the piece cannot be taken off, that
            // copy is removed again, otherwise it would exist twice.
            if (!takeOff(spk, type)) {
                l->AddItem(item, -1);
                return;
            }
            spk->TelopBackCostume(item);
            setSave(TalkEffect::saveFlag);
            return;
        }
        // No item is added to the listener in this case: taking off a present from the player
        // already returns it to the player, and adding it here would double it.
        if (givenByPlayer(spk, type)) {
            if (takeOff(spk, type)) {
                setSave(TalkEffect::saveFlag);
            }
            return;
        }
        if (l->AddItem(item, 1) <= 0) {
            return;
        }
        // The worn thing is out of the speaker's bag already: taking it off is its loss.
        if (!takeOff(spk, type)) {
            l->AddItem(item, -1);
            return;
        }
        setSave(TalkEffect::saveFlag);
    }

    // The speaker sells its held item to the listener for seven tenths of the item's price,
    // rounded down.
    static void exeSaleHandItem(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        if (!s || !l) {
            return;
        }
        const ItemData item = s->HandItem();
        // Works in 64 bits so that the multiplication by 7 cannot overflow. A price of 15 gives
        // 105 and a sale at 10; a price of 1 gives 7, which is below 10 and would sell for 0, so
        // it is refused.
        const int64_t seven = static_cast<int64_t>(item.Price()) * 7;
        if (!item.IsExist() || seven < 10) {
            return;
        }
        const int32_t price = static_cast<int32_t>(seven / 10);
        // Money is tested before the bag, and the order matters: AddItem already changes the
        // buyer's bag, so it may run only once the buyer is known to be able to pay.
        if (l->Money() < price || l->AddItem(item.Id(), 1) <= 0) {
            return;
        }
        l->AddMoney(-price);
        s->AddMoney(price);
        // The hand is emptied before the item leaves the bag, so the seller does not go on holding
        // a thing it has sold.
        s->RemoveHandItem(true);
        s->AddItem(item.Id(), -1);
    }

    // The speaker buys and the listener sells. Options 1 to 3 choose from the seller's travel
    // gifts, and rateIndex chooses the price rate: 0 is 1.3, 1 is 1.0 and 2 is 0.7 of the normal
    // price.
    template <int32_t rateIndex> static void exeBuyTravelGift(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        static constexpr std::array<float, 3> rates{TalkEffect::GiftHighPrice, TalkEffect::GiftNormalPrice,
                                                    TalkEffect::GiftLowPrice};
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        if (!s || !l || o < 1 || o > 3) {
            return;
        }
        const MasterItem* gift = talkerrand::TravelGift(l, o - 1);
        const int32_t price = gift ? gift->RatePrice(rates[rateIndex]) : 0;
        // A missing gift leaves the price at 0, so this test also protects the use of gift below.
        // It must stay ahead of gift->Id().
        if (price < 1 || s->Money() < price) {
            return;
        }
        const uint32_t id = gift->Id();
        // The offer list lasts the whole talk: a gift already sold from it is no longer there.
        if (l->CountItem(id) < 1) {
            return;
        }
        // The buyer's bag takes the gift first: with a full bag nothing changes hands.
        if (s->AddItem(id, 1) <= 0) {
            return;
        }
        l->AddItem(id, -1);
        l->AddMoney(price);
        s->AddMoney(-price);
        // The player ends up holding the purchase. Another buyer keeps it in the bag, and if it
        // happens to hold the same item, its hand is cleared.
        if (s->IsPlayer()) {
            s->SetHandItem(id, true);
        } else if (s->HandItemId() == id) {
            s->RemoveHandItem(true);
        }
    }

    static void exeGivePocketMoney(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        // Only what the speaker holds changes hands.
        if (s && l && o > 0 && s->Money() >= o) {
            s->AddMoney(-o);
            l->AddMoney(o);
        }
    }

    static void exeCleanHandItem(AnimalData* spk, AnimalData*, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        // A speaker that is no human yields the None item, so the existence test below also covers
        // a null s.
        const ItemData item = s ? s->HandItem() : ItemData::None();
        if (!item.IsExist()) {
            return;
        }
        // Only one piece is thrown away. The hand is redrawn when none is left; while more remain,
        // the speaker goes on holding the same item.
        if (s->AddItem(item.Id(), -1) == 0) {
            refreshHand(s);
        }
    }

    static void exeUseEgg(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        if (!s || !l) {
            return;
        }
        // The egg is consumed first: without one held by either the lives stay.
        HumanData* holder = s->CountItem(TalkEffect::ItemLifeEgg) > 0 ? s : (l->CountItem(TalkEffect::ItemLifeEgg) > 0 ? l : nullptr);
        if (!holder) {
            return;
        }
        holder->AddItem(TalkEffect::ItemLifeEgg, -1);
        // With equal lives the speaker counts as the shorter one, so the two pointers always name
        // two different roles.
        HumanData* shorter = s->Life() <= l->Life() ? s : l;
        HumanData* other = shorter == s ? l : s;
        // The shorter life is raised to three times LimitDay plus 10, the other to seven times
        // LimitDay plus 10. Each is set only when it does not pass its own test yet, so a life
        // that is already long enough is not cut down to the new value.
        if (!shorter->IsLifeOver2Year()) {
            shorter->SetLife(static_cast<int16_t>(3 * GameDate::LimitDay + 10));
        }
        if (!other->IsLifeOver6Year()) {
            other->SetLife(static_cast<int16_t>(7 * GameDate::LimitDay + 10));
        }
    }

    static void exeFetusSexChange(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        HumanData* s = itemsCitizen(spk);
        if (!s || !s->IsPlayer() || s->HandItemId() != TalkEffect::ItemFetusSex) {
            return;
        }
        HumanData* l = itemsCitizen(lsn);
        // The speaker is looked at first, so when both are pregnant women the speaker's children
        // are the ones changed. A speaker who does not fit leaves the choice to the listener.
        HumanData* mother = s->IsFemale() && s->IsPregnancy() ? s : (l && l->IsFemale() && l->IsPregnancy() ? l : nullptr);
        if (!mother || o == 0) {
            return;
        }
        const std::vector<std::shared_ptr<HumanData>> babys = mother->GetBabys(true);
        if (babys.empty()) {
            return;
        }
        // The option is the numeric value of the wanted sex code; 0 was turned away above.
        const auto sex = static_cast<ProfileData::SexCode>(o);
        for (const std::shared_ptr<HumanData>& baby : babys) {
            const std::shared_ptr<ProfileData> profile = baby ? baby->Profile() : nullptr;
            // A new name is drawn only when ChangeSex reports success, since names are chosen by
            // sex. Without a name for that sex the child gets an empty one.
            if (profile && profile->ChangeSex(sex)) {
                profile->Rename(NameData::Name(sex).value_or(""));
            }
        }
        s->AddItem(TalkEffect::ItemFetusSex, -1);
        refreshHand(s);
        WorldData::SetDisableSimleSavePC();
        // This slot saves directly instead of raising saveFlag, and it does so last, after the
        // children are changed and the item is spent, so the saved state holds both.
        WorldData::SavePC(true, false);
    }

    // Of the two, the imu and the itemsCitizen; both null when they are not such a pair.
    static std::pair<ImuData*, HumanData*> imuPair(AnimalData* spk, AnimalData* lsn)
    {
        // The pair may come in either order: the speaker is tried as the imu first, then the
        // listener, and the other one is the man. Two imus fail because the second is no human,
        // two humans because neither is an imu.
        AnimalData* imu = spk && spk->IsImu() ? spk : lsn;
        AnimalData* man = imu == spk ? lsn : spk;
        if (!imu || !imu->IsImu() || !itemsCitizen(man)) {
            return {nullptr, nullptr};
        }
        return {imu->GetImu(), itemsCitizen(man)};
    }

    static void exeImuOwner(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        auto [imu, man] = imuPair(spk, lsn);
        // Only a living human can become the owner. The owner is passed as the registry's entry
        // for the man's id, not as the raw pointer of this talk.
        if (!imu || !man || !man->IsLiving()) {
            return;
        }
        imu->SetOwner(WorldData::FindHuman(man->ManId()));
        man->ChangeFriendRank(imu, Rank::Acquaintance, Rank::Friends);
        setSave(TalkEffect::saveFlag);
    }

    static void exeImuRelease(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        auto [imu, man] = imuPair(spk, lsn);
        if (!imu || !man) {
            return;
        }
        imu->RemoveFriend(man);
        // Passes the same two ranks as exeImuOwner in the opposite order, so ending the ownership
        // reverses that rank change.
        man->ChangeFriendRank(imu, Rank::Friends, Rank::Acquaintance);
    }

    // ---- Panels for the player ----

    static void exeSetDictionary(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        const StewardData* steward = lsn && lsn->IsSteward() ? lsn->GetSteward() : nullptr;
        // The held item can be renamed only by the player and only with a steward of the Library.
        // The item must exist, because its master record is handed to the input screen.
        if (s && s->IsPlayer() && steward && steward->Company() == StewardData::Group::Library && s->HandItem().IsExist() &&
            AreaController::Instance()) {
            AreaController::Instance()->ItemRenameInputOpen(s->HandItem().Item());
        }
    }

    static void exePanelShop1(AnimalData*, AnimalData* lsn, int32_t)
    {
        RootServices* root = RootServices::FindAreaRoot();
        if (!root) {
            return;
        }
        // The listener is sent on its way and the shop panel is opened before the talk screen
        // closes. Without an area root nothing happens at all, so the talk does not close without
        // a shop to replace it.
        if (lsn) {
            lsn->ResumeWalk();
        }
        root->AddShopPanel(1, nullptr);
        TalkEffect::closeTalkPanel();
    }

    static void exeRenameByItem(AnimalData*, AnimalData* lsn, int32_t)
    {
        if (lsn && AreaController::Instance()) {
            AreaController::Instance()->RenameByItem(lsn);
        }
    }

    static void exeChangeYouPersonal(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        RootServices* root = RootServices::FindAreaRoot();
        // The panel needs the player as speaker with a Personality item in hand; it works on the
        // listener. The item is not spent here.
        if (s && s->IsPlayer() && l && s->HandItemType() == ItemType::Personality && root) {
            root->AddPersonalityChangePanel(Master::GetItemRecord(s->HandItemId()), l, 0, nullptr);
        }
    }

    static void exeEnchantChange(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        RootServices* root = RootServices::FindAreaRoot();
        // Every condition, the root included, is tested before the panel opens, so the item cannot
        // be spent when there is no screen to show.
        if (!s || !s->IsPlayer() || !lsn || s->HandItemId() != TalkEffect::ItemEnchantChange || !root) {
            return;
        }
        // The item is spent on opening the screen, whatever the player then edits.
        root->AddEnchantChangeListPanel(lsn, 0, nullptr);
        s->AddItem(TalkEffect::ItemEnchantChange, -1);
        refreshHand(s);
    }

    static void exeChangeYouFace(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        RootServices* root = RootServices::FindAreaRoot();
        if (s && s->IsPlayer() && l && s->HandItemId() == TalkEffect::ItemFaceChange && root) {
            root->AddFaceChangePanel(s, l, 0, nullptr);
        }
    }

    // ---- Quests ----

    static HumanData* playerWithSteward(AnimalData* spk, AnimalData* lsn, StewardData::Group group)
    {
        // The steward has to be the speaker and the player the listener. The player is returned
        // only if the steward belongs to the wanted group, so one null test in the quest slots
        // covers all of this.
        StewardData* steward = spk && spk->IsSteward() ? spk->GetSteward() : nullptr;
        HumanData* player = itemsCitizen(lsn);
        if (!steward || steward->Company() != group || !player || !player->IsPlayer()) {
            return nullptr;
        }
        return player;
    }

    template <StewardData::Group group> static void exeStewardQuestBegin(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        if (HumanData* player = playerWithSteward(spk, lsn, group); player && o >= 0) {
            // The option counts through the new quests this steward offers; an id of 0 means there
            // is none at that place.
            if (const uint32_t id = player->ScanNewStewardQuest(spk, o); id != 0) {
                player->BeginQuest(id, spk);
            }
        }
    }

    template <StewardData::Group group> static void exeStewardQuestComplete(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        if (HumanData* player = playerWithSteward(spk, lsn, group)) {
            // Library and Tavern quests are looked up by separate methods, so the template group
            // decides both which steward is accepted and which quests are searched.
            const MasterQuest* quest = group == StewardData::Group::Library ? player->GetCurrentLibraryQuest(o)
                                                                            : player->GetCurrentTavernQuest(o);
            if (quest) {
                player->TalkMissionComplete(quest);
            }
        }
    }

    // Both slots lead to the same method and differ in who owns the quest: here the listener does
    // and the speaker receives it, below it is the other way round.
    static void exeHumanQuestReceive(AnimalData* spk, AnimalData* lsn, int32_t o) { TalkEffect::exeHumanQuestPC(lsn, spk, o); }
    static void exeHumanQuestRequest(AnimalData* spk, AnimalData* lsn, int32_t o) { TalkEffect::exeHumanQuestPC(spk, lsn, o); }

    static void exeHumanQuestComplete(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        if (s && l && l->IsPlayer()) {
            if (const MasterQuest* quest = l->GetCurrentHumanQuest(s, o)) {
                l->TalkMissionComplete(quest);
            }
        }
    }

    // ---- Dungeon teams ----

    static void exeSaveDungeon(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        HumanData* s = itemsCitizen(spk);
        // A speaker for whom DungeonLeader gives a result keeps its current goal. For others the
        // option-th choice is stored, which is the unknown area when GetDungeonList finds nothing.
        if (s && itemsCitizen(lsn) && !talkerrand::DungeonLeader(s)) {
            talkerrand::SetTogetherDungeon(s, TalkEffect::GetDungeonList(spk, lsn, o));
        }
    }

    static void exeDropDungeon(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        if (s && itemsCitizen(lsn) && !talkerrand::DungeonLeader(s)) {
            talkerrand::SetTogetherDungeon(s, AreaName::unknown);
        }
    }

    static void exeAddMember(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        // The checks run from left to right, and JoinDungeon comes last because it acts: it is
        // tried only when the speaker's wanted dungeon is a usable area. Both set out only after
        // the joining succeeded.
        if (s && l && AreaNameExt::IsEnable(static_cast<AreaName>(s->WantDungeon())) && talkerrand::JoinDungeon(s, l, false)) {
            talkerrand::GoDungeon(s);
            talkerrand::GoDungeon(l);
        }
    }

    // ---- Introductions ----

    static void exeSetIntroduce(AnimalData* spk, AnimalData* lsn, int32_t o)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        if (!s || !l) {
            return;
        }
        // The listener introduces someone it knows to the speaker, and the option picks who. Null
        // means nobody stands at that place, and then no relation changes.
        if (HumanData* it = talkerrand::IntroduceIndex(l, s, o)) {
            s->AddImpression(it, 1);
            // The relation comes back marked; the impression step just put it first among its
            // equals, where sorting it again keeps it.
            FriendInfo marked = s->FindFriend(it->AnimalId());
            if (marked.IsExist()) {
                // marked is a local copy, so setting the flag on it does not reach the stored
                // list. The old entry is therefore removed and the copy added; removing first
                // keeps the person from being listed twice.
                marked.SetIsIntroduce(true);
                s->RemoveFriend(it);
                s->addFriend(marked);
                s->sortFriends(it->AnimalId());
            }
        }
    }

    // ---- Work outings ----

    template <bool (AnimalData::*start)(AreaName)> static void exeWorkOuting(AnimalData* spk, AnimalData* lsn, int32_t)
    {
        HumanData* s = itemsCitizen(spk);
        HumanData* l = itemsCitizen(lsn);
        if (!s || !l) {
            return;
        }
        // The date between the two ends before the work starts, and it ends even if the outing
        // then fails to begin.
        TalkData::ExitDate(s, l, true);
        // The speaker starts without a fixed area, so the goal is known only after its start
        // succeeded. The listener is then sent to that same area to keep the two together; if the
        // start fails or the goal is not usable, the listener is not sent.
        if ((s->*start)(AreaName::unknown) && AreaNameExt::IsEnable(s->GoalArea())) {
            (l->*start)(s->GoalArea());
        }
    }
};

// Writes the item slots into the table whose index is the code given to Execute. Entries not named
// here are left untouched, so the numbers must agree with the talk data and must not collide with
// slots set elsewhere.
void TalkEffect::fillItemSlots(std::array<funcDelegate, TableLength>& t)
{
    using S = TalkEffectItemSlots;
    using T = ItemType;
    t[27] = &S::exeGive<T::Costume, true>;
    t[28] = &S::exeGive<T::Accessory, true>;
    t[29] = &S::exeGive<T::None, true>;
    t[30] = &S::exeGive<T::None, false>;
    t[31] = &S::exeGive<T::Dye, true>;
    t[32] = &S::exeYouChangeStyle;
    t[34] = &S::exeAddMember;
    t[36] = &S::exeSaleHandItem;
    t[37] = &S::exeStewardQuestBegin<StewardData::Group::Library>;
    t[38] = &S::exeStewardQuestBegin<StewardData::Group::Tavern>;
    t[39] = &S::exeStewardQuestComplete<StewardData::Group::Library>;
    t[40] = &S::exeStewardQuestComplete<StewardData::Group::Tavern>;
    // For the take-off and hand-back slots, -1 means the costume and 0 to 3 an index into
    // AccessoryTypeExt::Types. The take-off codes are scattered over 41, 42, 51, 108 and 114,
    // while hand-back runs from 115 to 119 in the same order.
    t[41] = &S::exeTakeOff<-1>;
    t[42] = &S::exeTakeOff<0>;
    t[48] = &S::exeSetDictionary;
    t[49] = &S::exeGiveMilk;
    t[50] = &S::exeGiveToy;
    t[51] = &S::exeTakeOff<1>;
    t[56] = &S::exeSaveDungeon;
    t[57] = &S::exeDropDungeon;
    t[63] = &S::exeBuyTravelGift<0>;
    t[64] = &S::exeBuyTravelGift<1>;
    t[65] = &S::exeBuyTravelGift<2>;
    t[70] = &S::exeSetIntroduce;
    t[82] = &S::exeGivePlay;
    t[88] = &S::exeHumanQuestReceive;
    t[89] = &S::exeHumanQuestRequest;
    t[90] = &S::exeHumanQuestComplete;
    t[91] = &S::exeWorkOuting<&AnimalData::StartFishingMove>;
    t[92] = &S::exeWorkOuting<&AnimalData::StartPickupFree>;
    t[93] = &S::exeWorkOuting<&AnimalData::StartGetMine>;
    t[94] = &S::exeWorkOuting<&AnimalData::StartGetHerb>;
    t[97] = &S::exePanelShop1;
    t[100] = &S::exeCleanHandItem;
    t[101] = &S::exeRenameByItem;
    t[102] = &S::exeGivePocketMoney;
    t[103] = &S::exeUseEgg;
    t[104] = &S::exeGiveCandy;
    t[105] = &S::exeGiveImuFood;
    t[106] = &S::exeImuOwner;
    t[107] = &S::exeImuRelease;
    t[108] = &S::exeTakeOff<2>;
    t[109] = &S::exeGive<T::ImuDye, true>;
    t[110] = &S::exeChangeYouPersonal;
    t[111] = &S::exeEnchantChange;
    t[112] = &S::exeFetusSexChange;
    t[113] = &S::exeChangeYouFace;
    t[114] = &S::exeTakeOff<3>;
    t[115] = &S::exeHandBack<-1>;
    t[116] = &S::exeHandBack<0>;
    t[117] = &S::exeHandBack<1>;
    t[118] = &S::exeHandBack<2>;
    t[119] = &S::exeHandBack<3>;
    // The first argument is the list (0 food, 1 lunch, 2 sweets), the second whether the receiver
    // uses it at once. Lunch appears twice for that reason: kept in slot 122, used in slot 124.
    t[121] = &S::exeGiveCarried<0, false>;
    t[122] = &S::exeGiveCarried<1, false>;
    t[123] = &S::exeGiveCarried<2, false>;
    t[124] = &S::exeGiveCarried<1, true>;
    t[125] = &S::exeMadeFood;
    t[126] = &S::exeMadeLunch;
    t[128] = &S::exeWorkOuting<&AnimalData::StartRiverCollect>;
}

// ---- Give and use ----

void TalkEffect::giveUse(AnimalData* spk, AnimalData* lsn, ItemType type, bool use)
{
    // The giver must be human because the item comes from its hand; the listener may be of another
    // kind. The checks up to the type test change nothing, so a wrong or missing item leaves both
    // sides as they were.
    HumanData* s = itemsCitizen(spk);
    if (!s || !lsn) {
        return;
    }
    // Copied before anything moves: leaveGiver may empty the giver's hand, and the type, gift and
    // effect values are still needed afterwards.
    const ItemData item = s->HandItem();
    if (!item.IsExist() || (type != ItemType::None && item.Type() != type)) {
        return;
    }
    const uint32_t id = item.Id();
    const auto leaveGiver = [&] {
        // Takes one piece from the giver. The hand is emptied only when none is left, so a giver
        // with three of them still holds the item with two remaining.
        if (s->AddItem(id, -1) == 0) {
            s->RemoveHandItem(true);
        }
    };
    if (HumanData* l = itemsCitizen(lsn)) {
        // The receiver's bag takes it first: with a full bag nothing changes hands.
        if (id != ItemNotKept && l->AddItem(id, 1) <= 0) {
            return;
        }
        leaveGiver();
        // The item goes into the receiver's hand before UseItem runs. The player keeps holding it
        // afterwards; other receivers have their hand cleared at the end of this branch.
        l->SetHandItem(id, true);
        bool used = false;
        if (use) {
            used = l->UseItem(id, true);
            if (s->IsPlayer()) {
                markGiven(l, item);
            }
        }
        if (item.IsGift()) {
            const MasterItem* master = item.Item();
            // The gift's second effect value is how much the receiver's impression of the giver
            // grows. A missing record counts as 0, and values of 0 or below add nothing.
            const int32_t value = master ? EngineUtility::FloatToInt(master->EffectValue2()) : 0;
            if (value > 0) {
                l->AddImpression(s, value);
            }
            if (s->IsPlayer()) {
                if (const std::shared_ptr<AchievementData>& record = WorldData::Achievement()) {
                    record->SetComplete(AchievementData::Kind::Gift);
                }
            }
            // A present of type None or Engage that UseItem did not use up is taken out of a
            // non-player's bag again, so it does not pile up there. The player keeps such
            // presents, and with use false they stay in the bag too.
            if (use && !l->IsPlayer() && !used && (item.Type() == ItemType::None || item.Type() == ItemType::Engage) &&
                id != ItemNotKept) {
                l->AddItem(id, -1);
            }
            s->SetGifyDaily(l);
        }
        if (!l->IsPlayer()) {
            l->RemoveHandItem(true);
        }
    } else if (lsn->IsImu()) {
        ImuData* imu = lsn->GetImu();
        // There is no bag to fill on this side, so the item leaves the giver first and is spent
        // whether or not one of the cases below applies to it.
        leaveGiver();
        if (use) {
            if ((item.Type() == ItemType::Accessory || item.Type() == ItemType::Costume) && imu->TestItemFlag(id)) {
                // Costume and accessory are put on through different calls, and only a costume
                // that was really put on needs the model reloaded. The button is disabled in
                // either case.
                const bool dressed = item.Type() == ItemType::Costume ? imu->SetCostume(id) : imu->SetAccessory(id);
                if (dressed && item.Type() == ItemType::Costume) {
                    imu->reloadModel();
                }
                imu->SetIsTalkCostumeButtonEnable(false);
            } else if (item.Type() == ItemType::ImuFood) {
                // What the food yields goes to the feeder, not to the imu. It is dropped when the
                // bag has no room, and the pickup action plays only for a player with an actor on
                // screen.
                const ItemData yield = ImuData::EatImuFood(id);
                if (yield.IsExist()) {
                    const bool dropped = s->AddItemOrDrop(yield, true);
                    if (Human* actor = s->IsPlayer() ? s->HumanObject() : nullptr) {
                        actor->StartItemGetAction2(yield, dropped, false);
                    }
                }
            } else if (item.Type() == ItemType::ImuDye && imu->TestItemFlag(id)) {
                const MasterItem* master = item.Item();
                imu->ChangeBodyColor(master ? EngineUtility::FloatToInt(master->EffectValue()) : 0);
            }
        } else {
            // When the item is given but not for use, the imu eats it, whatever its type.
            imu->EatItem(id);
        }
    } else {
        leaveGiver();
    }
    // Reached by every completed handover; the early returns above leave the flag alone because
    // nothing moved.
    saveFlag = true;
}

// Serves both human quest slots. The quests are scanned from the receiver's side, and the option
// must lie inside that list: with two offers only 0 and 1 begin a quest. No list at all, a
// negative option or one past the end does nothing.
void TalkEffect::exeHumanQuestPC(AnimalData* owner, AnimalData* receiver, int32_t option)
{
    HumanData* own = itemsCitizen(owner);
    HumanData* to = itemsCitizen(receiver);
    if (!own || !to || own->IsPlayer() || option < 0) {
        return;
    }
    const std::optional<std::vector<uint32_t>> offers = to->ScanNewQuest(own);
    if (offers && static_cast<size_t>(option) < offers->size()) {
        to->BeginQuest((*offers)[static_cast<size_t>(option)], own);
    }
}

// ---- Dungeon choice ----

void TalkEffect::ResetDungeonList() { jsonDungeonList.reset(); }

// Decides whether a person may count as a member of the group. The groups overlap on purpose of
// the lookup: an adult king who is no traveler passes none, all four fighter groups and citizen,
// so the order from makeGroupList decides which one is tried first.
bool TalkEffect::testGroupDungeon(const HumanData* man, dungeonGroup group)
{
    if (!man) {
        return false;
    }
    using G = HumanData::Group;
    // Unborn children and babies are shut out of none and child.
    const bool young = man->IsFetus() || man->IsBaby();
    const bool chief = man->IsKing() || man->IsDragonSlayer();
    switch (group) {
    case ItemsGroup::none: return !young;
    // Each fighter group accepts the matching profession, a costume licence of that group or of
    // Royal, or a king or dragon slayer. The warrior group below accepts whoever fits one of the
    // three.
    case ItemsGroup::knight_major: return man->IsKnightOld() || man->IsCostumeLicence(G::Knight, G::Royal) || chief;
    case ItemsGroup::striker_major: return man->IsStrikerOld() || man->IsCostumeLicence(G::Striker, G::Royal) || chief;
    case ItemsGroup::gunner_major: return man->IsGunnerOld() || man->IsCostumeLicence(G::Gunner, G::Royal) || chief;
    case ItemsGroup::warrior_major:
        return man->IsKnightOld() || man->IsStrikerOld() || man->IsGunnerOld() ||
               man->IsCostumeLicence(G::Knight, G::Striker, G::Gunner, G::Royal) || chief;
    case ItemsGroup::citizen: return man->IsAdult() && !man->IsTraveler();
    case ItemsGroup::child: return man->IsChild() && !young;
    case ItemsGroup::traveler: return man->IsTraveler();
    }
    // Reached only by a value outside the listed groups, for example one cast from a bad number.
    return false;
}

// Moves one group to the front and keeps the others in their order: none, knight, striker, gunner
// becomes gunner, none, knight, striker. A group that is absent or already first changes nothing.
void TalkEffect::sortGroup(std::vector<dungeonGroup>& list, dungeonGroup group)
{
    const auto at = std::find(list.begin(), list.end(), group);
    if (at == list.end() || at == list.begin()) {
        return;
    }
    list.erase(at);
    list.insert(list.begin(), group);
}

std::vector<TalkEffect::dungeonGroup> TalkEffect::makeGroupList(const HumanData* man, const HumanData* you)
{
    std::vector<dungeonGroup> list;
    for (const EnumItem& item : EnumUtility::Items<dungeonGroup>()) {
        list.push_back(static_cast<dungeonGroup>(item.value));
    }
    if (!man) {
        return list;
    }
    using G = HumanData::Group;
    std::optional<dungeonGroup> lead;
    // The first match wins. A costume licence outranks the title, and the title outranks the
    // profession, so a knight wearing a gunner licence leads with the gunner group.
    if (man->IsCostumeLicence(G::Knight)) {
        lead = ItemsGroup::knight_major;
    } else if (man->IsCostumeLicence(G::Striker)) {
        lead = ItemsGroup::striker_major;
    } else if (man->IsCostumeLicence(G::Gunner)) {
        lead = ItemsGroup::gunner_major;
    } else if (man->IsDragonSlayer() || man->IsKing()) {
        // A king or dragon slayer follows the companion: with a striker at his side the striker
        // group leads. If the companion is none of the three, no group is moved, and his own
        // profession is not looked at.
        if (you && (you->IsKnight() || you->IsCostumeLicence(G::Knight))) {
            lead = ItemsGroup::knight_major;
        } else if (you && (you->IsStriker() || you->IsCostumeLicence(G::Striker))) {
            lead = ItemsGroup::striker_major;
        } else if (you && (you->IsGunner() || you->IsCostumeLicence(G::Gunner))) {
            lead = ItemsGroup::gunner_major;
        }
    } else if (man->IsKnight()) {
        lead = ItemsGroup::knight_major;
    } else if (man->IsStriker()) {
        lead = ItemsGroup::striker_major;
    } else if (man->IsGunner()) {
        lead = ItemsGroup::gunner_major;
    }
    if (lead) {
        sortGroup(list, *lead);
    }
    return list;
}

// Searches the table by the speaker's group and then the listener's. The speaker's order weighs
// more: all of the listener's groups are tried under one speaker group before the next one is
// taken.
AreaName TalkEffect::GetDungeonList(AnimalData* spkMob, AnimalData* lsnMob, int32_t index)
{
    HumanData* spk = itemsCitizen(spkMob);
    HumanData* lsn = itemsCitizen(lsnMob);
    if (!spk || !lsn) {
        return AreaName::unknown;
    }
    // Once DungeonLeader gives a result for the speaker, the choice is fixed: index 0 returns the
    // dungeon already wanted and every other index returns unknown, which ends a list read by
    // counting upwards.
    if (talkerrand::DungeonLeader(spk)) {
        return index == 0 ? static_cast<AreaName>(spk->WantDungeon()) : AreaName::unknown;
    }
    if (!jsonDungeonList) {
        jsonDungeonList = ResourceLoad::Json("DungeonList");
        if (!jsonDungeonList) {
            return AreaName::unknown;
        }
    }
    const std::vector<dungeonGroup> mine = makeGroupList(spk, lsn);
    const std::vector<dungeonGroup> yours = makeGroupList(lsn, spk);
    for (const dungeonGroup g : mine) {
        const auto outer = jsonDungeonList->find(std::string(EnumUtility::GetName(g)));
        // A group counts only if the table has an object under its name and the person really
        // belongs to it, since makeGroupList returns all groups without testing membership.
        if (outer == jsonDungeonList->end() || !outer->is_object() || !testGroupDungeon(spk, g)) {
            continue;
        }
        for (const dungeonGroup h : yours) {
            const auto inner = outer->find(std::string(EnumUtility::GetName(h)));
            // The string test must come before the get below, which throws on a value of another
            // type.
            if (inner == outer->end() || !inner->is_string() || !testGroupDungeon(lsn, h)) {
                continue;
            }
            std::vector<std::string> entries;
            std::stringstream text(inner->template get<std::string>());
            // Splits at commas without trimming, so a space next to a comma becomes part of the
            // name. An empty text gives no entries at all.
            for (std::string entry; std::getline(text, entry, ',');) {
                entries.push_back(entry);
            }
            // For "a,b,c" index 1 gives b. Index 3 lies past the end, so the search goes on to the
            // next pair of groups with the same index, not one reduced by the three entries passed
            // over. A negative index never matches and ends in unknown.
            if (index >= 0 && static_cast<size_t>(index) < entries.size()) {
                return EnumUtility::Parse<AreaName>(entries[static_cast<size_t>(index)]);
            }
        }
    }
    return AreaName::unknown;
}

} // namespace kingdom
