// EnchantControl: the two pictures, the edits on the working one, the slot unlock, and the commit into the real bag and the stored record.
#include "ui/screens/characters/enchant/EnchantControl.h"

#include <algorithm>

#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "server/account/TovikKPI.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Keeps two pictures of one enchant record and the player's matching bag items: the old one as
// last taken, the new one with the pending edits. Equipping, removing, deleting and smelting touch
// only the new picture. Revoke rebuilds it, while Update writes the differences to the game and
// takes both afresh. Gains from outside and slot unlocks enter both pictures, so they do not count
// as edits. The record belongs to a save slot or to a target, and the slot wins.
const ItemData* findBagStack(const std::vector<ItemData>& bag, uint32_t id)
{
    const auto it = std::find_if(bag.begin(), bag.end(), [id](const ItemData& item) { return item.id == id; });
    return it == bag.end() ? nullptr : &*it;
}

} // namespace

// ---- EnchantInfo ----

int32_t EnchantControl::EnchantInfo::CountItem(uint32_t id) const
{
    const ItemData* stack = Bag ? findBagStack(*Bag, id) : nullptr;
    return stack ? stack->count : 0;
}

bool EnchantControl::EnchantInfo::AddItem(uint32_t id, int32_t count)
{
    if (!IsValid()) {
        return false;
    }
    const ItemData* stack = findBagStack(*Bag, id);
    // The sum is made in 64 bits so that a large count cannot overflow before the range check. A
    // result below 0 or above BagCountMax changes nothing.
    const int64_t next = static_cast<int64_t>(stack ? stack->count : 0) + count;
    if (next < 0 || next > BagCountMax) {
        return false;
    }
    // The old stack is erased and a new one appended, so a changed item moves to the end and
    // `stack` must not be used from here on. A count of 0 leaves no stack at all, which Update
    // relies on.
    std::erase_if(*Bag, [id](const ItemData& item) { return item.id == id; });
    if (next > 0) {
        Bag->emplace_back(id, static_cast<int32_t>(next));
    }
    return true;
}

// Gives -1 when either side is not valid, 1 when the pictures differ and 0 when they match. Stacks
// are looked up by id, because AddItem changes their order.
int32_t EnchantControl::EnchantInfo::Compare(const EnchantInfo& other) const
{
    if (!IsValid() || !other.IsValid()) {
        return -1;
    }
    bool bagsDiffer = Bag->size() != other.Bag->size();
    for (size_t i = 0; i < Bag->size() && !bagsDiffer; ++i) {
        const ItemData& mine = (*Bag)[i];
        const ItemData* theirs = findBagStack(*other.Bag, mine.id);
        bagsDiffer = theirs && theirs->count != mine.count;
    }
    return bagsDiffer || !EnchantData::IsEqual(Enchant.get(), other.Enchant.get()) ? 1 : 0;
}

bool EnchantControl::EnchantInfo::TestAddItem(const ItemData& item, int32_t count)
{
    const int64_t next = static_cast<int64_t>(item.IsExist() ? item.count : 0) + count;
    return next >= 0 && next <= BagCountMax;
}

// ---- The transaction ----

EnchantControl::EnchantControl(AnimalData* target, int32_t slotNo) : target(target), slotNo(slotNo) { initialize(); }

std::vector<ItemData> EnchantControl::enchantRelatedItems()
{
    const HumanData* player = WorldData::PlayerData();
    if (!player) {
        return {};
    }
    return player->FindBagItemList([](const ItemData& item) {
        // The flux and the unlocker are kept along with the wearable items, since Smelt and
        // AddLimitEquip count and spend them in the working bag.
        return item.IsExist() && item.count >= 1 &&
               (item.IsEnchant() || item.IsSphere() || item.id == SmeltItemId || item.id == AddLimitItemId);
    });
}

std::vector<ItemData> EnchantControl::enchantRelatedItemsClone() const
{
    std::vector<ItemData> copy;
    for (const ItemData& item : enchantRelatedItems()) {
        copy.emplace_back(item.id, item.count);
    }
    return copy;
}

std::shared_ptr<EnchantData> EnchantControl::storedEnchant() const
{
    if (IsSlot()) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        return info ? info->GetSlotEnchant(slotNo) : nullptr;
    }
    return target ? target->Enchant() : nullptr;
}

EnchantControl::EnchantInfo EnchantControl::makeInfo() const
{
    EnchantInfo info;
    if (!IsSlot() && !target) {
        return info;
    }
    if (const std::shared_ptr<EnchantData> stored = storedEnchant()) {
        // The record is copied, so edits to a picture cannot reach the stored one before the
        // commit.
        info.Enchant = std::make_shared<EnchantData>(*stored);
    } else {
        // An empty slot or a creature without a record: no entry list, so nothing can be equipped.
        info.Enchant = std::make_shared<EnchantData>(0);
        info.Enchant->SetEquips(std::nullopt);
    }
    info.Bag = enchantRelatedItems();
    return info;
}

void EnchantControl::initialize()
{
    // The picture is built twice and not assigned across, because each call makes its own record.
    // A shared one would let an edit change both sides and hide the difference.
    oldEnchantInfo = makeInfo();
    newEnchantInfo = makeInfo();
}

int32_t EnchantControl::CountItem(uint32_t itemId) const { return IsValid() ? newEnchantInfo.CountItem(itemId) : 0; }

bool EnchantControl::TestAddItem(uint32_t itemId, int32_t count) const
{
    // A total of 999 still passes and 1000 does not. This only asks, nothing is added.
    return IsValid() && static_cast<int64_t>(newEnchantInfo.CountItem(itemId)) + count < 1000;
}

void EnchantControl::AddItem(uint32_t id, int32_t count)
{
    if (!IsValid()) {
        return;
    }
    oldEnchantInfo.AddItem(id, count);
    newEnchantInfo.AddItem(id, count);
}

// Moves one piece from the working bag into the record: with 3 shards in the bag, 2 remain.
// Whether AddEquip took it is found by comparing with a copy, which also serves to undo the equip
// if the bag cannot be debited.
bool EnchantControl::Equip(uint32_t itemId)
{
    if (!IsValid() || newEnchantInfo.CountItem(itemId) < 1) {
        return false;
    }
    EnchantData& record = *newEnchantInfo.Enchant;
    const EnchantData before = record;
    record.AddEquip(itemId);
    // A full stack or full slots leave the record as it was: the item stays in the bag.
    if (EnchantData::IsEqual(&before, &record)) {
        return false;
    }
    if (!newEnchantInfo.AddItem(itemId, -1)) {
        record = before;
        return false;
    }
    return true;
}

bool EnchantControl::EquipRemove(int32_t index)
{
    if (!IsValid()) {
        return false;
    }
    const EnchantData::EquipData* entry = newEnchantInfo.Enchant->GetEquip(index);
    if (!entry || !EnchantData::ItemExist(entry->Item)) {
        return false;
    }
    const uint32_t id = entry->Item.id;
    // The entry leaves only when the bag can take its piece back.
    if (!newEnchantInfo.AddItem(id, 1)) {
        return false;
    }
    newEnchantInfo.Enchant->RemoveEquip(index);
    return true;
}

// Unlike EquipRemove this gives nothing back to the bag, so the whole entry is lost once the edit
// is committed.
bool EnchantControl::EquipDelete(int32_t index)
{
    if (!IsValid()) {
        return false;
    }
    const EnchantData::EquipData* entry = newEnchantInfo.Enchant->GetEquip(index);
    if (!entry || !EnchantData::ItemExist(entry->Item)) {
        return false;
    }
    newEnchantInfo.Enchant->RemoveEquip(index);
    return true;
}

bool EnchantControl::Smelt(int32_t index, const ItemData& sphereItem)
{
    if (!IsValid()) {
        return false;
    }
    const EnchantData::EquipData* entry = newEnchantInfo.Enchant->GetEquip(index);
    if (!entry || !entry->Item.IsExist() || entry->Item.Attribute() != ItemAttribute::Enchant) {
        return false;
    }
    // Without the material in the working bag the entry stays as it is.
    if (newEnchantInfo.CountItem(SmeltItemId) < 1 || !newEnchantInfo.Enchant->ReplaceEquip(index, sphereItem.id)) {
        return false;
    }
    newEnchantInfo.AddItem(SmeltItemId, -1);
    return true;
}

bool EnchantControl::AddLimitEquip()
{
    if (!IsValid() || newEnchantInfo.CountItem(AddLimitItemId) < 1) {
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<EnchantData> stored = storedEnchant();
    // The raise starts from the stored record and not from the working one, which would save the
    // pending edits as well.
    EnchantData raised = stored ? EnchantData(*stored) : EnchantData(0);
    if (!stored) {
        raised.SetEquips(std::nullopt);
    }
    if (!player || player->CountItem(AddLimitItemId) < 1 || !raised.AddLimitEquip(1)) {
        return false;
    }
    // The unlocker is spent only once the stored record holds the new limit; the pending edits
    // are not stored with it.
    if (!storeEnchant(raised)) {
        return false;
    }
    player->AddItem(AddLimitItemId, -1, true);
    savePC();
    // Both pictures follow the unlock, so it is no pending edit and Revoke has nothing to take
    // back.
    for (EnchantInfo* info : {&oldEnchantInfo, &newEnchantInfo}) {
        info->AddItem(AddLimitItemId, -1);
        info->Enchant->AddLimitEquip(1);
    }
    return true;
}

void EnchantControl::Revoke()
{
    if (IsValid()) {
        newEnchantInfo = makeInfo();
    }
}

bool EnchantControl::Update()
{
    if (!IsValid() || !IsUpdate() || (!IsSlot() && !target)) {
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    // The record is stored before the bag is debited, so a refused record costs the player nothing.
    if (!player || !storeEnchant(*newEnchantInfo.Enchant)) {
        return false;
    }
    for (const ItemData& item : *newEnchantInfo.Bag) {
        // Only the difference goes to the real bag. With 3 shards before and 2 now the player gets
        // -1, and a stack that is new in the working bag counts from 0.
        const int32_t diff = item.count - oldEnchantInfo.CountItem(item.id);
        if (diff != 0) {
            player->AddItem(item.id, diff, true);
        }
    }
    for (const ItemData& item : *oldEnchantInfo.Bag) {
        // Stacks used up by the edits are missing from the working bag, so the loop above did not
        // meet them. A single flux spent on smelting is taken here as -1.
        if (newEnchantInfo.CountItem(item.id) == 0 && item.count != 0) {
            player->AddItem(item.id, -item.count, true);
        }
    }
    savePC();
    senKpi(newEnchantInfo.Enchant.get());
    initialize();
    return true;
}

// Success is judged by reading the record back and comparing it, not by what the setters return.
bool EnchantControl::storeEnchant(const EnchantData& data)
{
    if (IsSlot()) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (!info) {
            return false;
        }
        info->SetSlotEnchant(slotNo, &data);
    } else if (target) {
        target->SetEnchant(&data);
    } else {
        return false;
    }
    // Storing an equal record is refused by the record's owner but leaves what the commit wants.
    const std::shared_ptr<EnchantData> stored = storedEnchant();
    return stored && EnchantData::IsEqual(stored.get(), &data);
}

void EnchantControl::savePC() const
{
    // Applies when the changed record is not the player's own, and has to come before the save it
    // affects.
    if (IsSlot() || (target && !target->IsPlayer())) {
        WorldData::SetDisableSimleSavePC();
    }
    WorldData::SavePC(true, false);
}

int32_t EnchantControl::KpiKind() const
{
    // The slot is asked first because its target may be null. The player is asked before the other
    // humans, since the player is human too and could otherwise be reported as 1 or 3.
    if (IsSlot()) {
        return 2;
    }
    if (!target) {
        return 5;
    }
    if (target->IsPlayer()) {
        return 0;
    }
    if (const HumanData* man = target->GetHuman()) {
        return man->IsMigrantFlag() ? 3 : 1;
    }
    return 5;
}

std::string EnchantControl::KpiName() const
{
    if (IsSlot()) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        return info ? info->GetSlotFullName(slotNo).value_or("") : std::string();
    }
    return target ? target->FullName().value_or("") : std::string();
}

void EnchantControl::senKpi(const EnchantData* data) const
{
    if (!data) {
        return;
    }
    const std::array<std::string, 5> texts = data->KpiLog();
    TovikKPI::SendEnchant(KpiKind(), KpiName(), std::vector<std::string>(texts.begin(), texts.end()));
}

} // namespace kingdom
