// EnchantData: the slots' operations, the summed bonus, the binary record and the JSON exchange text.
#include "economy/EnchantData.h"

#include <algorithm>
#include <cstdio>

#include "core/storage/SaveManager.h"
#include "core/util/IntegerText.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// An item without a master row counts as not being a material, so callers need no row check of
// their own.
bool IsEnchantMaterial(const ItemData& item)
{
    const MasterItem* row = item.Item();
    return row && row->IsEnchant();
}

} // namespace

EnchantData::EnchantData(std::string_view strJson) : equips(std::vector<EquipData>{})
{
    // The result is built in the locals below and stored only after the loop. An early return
    // therefore leaves the member defaults: limit 0 and a list that is present but empty.
    const std::optional<engine::JsonValue> json = strJson.empty() ? std::nullopt : engine::Json::Parse(strJson);
    // The limit is looked for up front because the loop would not notice that it is missing.
    if (!json || !json->is_object() || !engine::Json::Has(*json, keyLimit)) {
        return;
    }
    uint8_t limit = 0;
    std::vector<EquipData> list;
    for (const auto& [key, value] : json->items()) {
        const std::optional<std::string> text = engine::Json::AsString(value);
        if (!text) {
            return;
        }
        if (key == keyLimit) {
            uint64_t parsed = 0;
            // The limit has to fit one byte before it is capped: "9" becomes 5, while "256" fails
            // and empties the whole set.
            if (IntegerText::ParseUnsigned(*text, 1, parsed) != IntegerText::Status::Ok) {
                return;
            }
            // The record keeps four bits of the limit; more slots than 5 never exist.
            limit = static_cast<uint8_t>(std::min<uint64_t>(parsed, LimitEquipMax));
            continue;
        }
        uint64_t packed = 0;
        int64_t count = 0;
        // Keys are unsigned because the lend flag is the top bit: 2147483653 is 0x80000005, a lent
        // item 5. Counts are signed.
        if (IntegerText::ParseUnsigned(key, 4, packed) != IntegerText::Status::Ok ||
            IntegerText::ParseSigned(*text, 4, count) != IntegerText::Status::Ok) {
            return;
        }
        // A well-formed pair whose item has no row or no pieces is skipped without failing the
        // text; the limit and the other entries stay.
        if (std::optional<EquipData> eq = SaveDataToEquip(static_cast<uint32_t>(packed), static_cast<int32_t>(count))) {
            list.push_back(*eq);
        }
    }
    limitEquip = limit;
    equips = std::move(list);
}

bool EnchantData::ItemExist(const ItemData& item)
{
    return item.IsExist() && item.count > 0;
}

bool EnchantData::AddLimitEquip(int32_t add)
{
    if (add <= 0 || limitEquip >= LimitEquipMax) {
        return false;
    }
    // The sum is taken in 64 bits because limit 2 plus INT32_MAX would overflow 32. The cap comes
    // before the cast, so the result fits the byte.
    limitEquip = static_cast<uint8_t>(std::min<int64_t>(int64_t{limitEquip} + add, LimitEquipMax));
    return true;
}

std::optional<std::vector<EnchantData::EquipData>> EnchantData::EquipDataCopy() const
{
    // No list and an empty list are different states, and the copy keeps them apart.
    if (!equips) {
        return std::nullopt;
    }
    std::vector<EquipData> list;
    list.reserve(equips->size());
    for (const EquipData& eq : *equips) {
        list.push_back(EquipData{ItemData(eq.Item.id, eq.Item.count), eq.Lend});
    }
    return list;
}

bool EnchantData::Copy(const EnchantData* copy, bool limitOnly)
{
    // The comparison covers the entries even with limitOnly. Copying a set onto itself also ends
    // here.
    if (copy == nullptr || IsEqual(copy)) {
        return false;
    }
    limitEquip = copy->limitEquip;
    if (!limitOnly) {
        equips = copy->EquipDataCopy();
    }
    return true;
}

bool EnchantData::IsEqual(const EnchantData* a, const EnchantData* b)
{
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    if (a->limitEquip != b->limitEquip) {
        return false;
    }
    // A missing list equals only another missing list, not an empty one. After this check both
    // lists can be dereferenced.
    if (!a->equips || !b->equips) {
        return !a->equips && !b->equips;
    }
    if (a->equips->size() != b->equips->size()) {
        return false;
    }
    for (size_t i = 0; i < a->equips->size(); ++i) {
        if (!(*a->equips)[i].Equ((*b->equips)[i])) {
            return false;
        }
    }
    return true;
}

// The pointer leads into the vector, so adding, removing or replacing the list can invalidate it.
const EnchantData::EquipData* EnchantData::GetEquip(int32_t index) const
{
    if (index < 0 || !equips || index >= static_cast<int32_t>(equips->size())) {
        return nullptr;
    }
    return &(*equips)[static_cast<size_t>(index)];
}

int32_t EnchantData::IndexOf(uint32_t itemId) const
{
    if (!equips) {
        return -1;
    }
    for (size_t i = 0; i < equips->size(); ++i) {
        const ItemData& item = (*equips)[i].Item;
        // Entries set from outside may be empty stacks; those are passed over even when the id
        // matches.
        if (ItemExist(item) && item.id == itemId) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

const EnchantData::EquipData* EnchantData::Find(uint32_t itemId) const { return GetEquip(IndexOf(itemId)); }

bool EnchantData::RemoveEquip(int32_t index)
{
    if (GetEquip(index) != nullptr) {
        // GetEquip has already proved that the list exists and the index is inside it. Later
        // entries move down one slot, which also changes the slot bits their spheres are saved
        // with.
        equips->erase(equips->begin() + index);
    }
    return true;
}

bool EnchantData::ReplaceEquip(int32_t index, uint32_t itemId)
{
    if (GetEquip(index) == nullptr) {
        return false;
    }
    const ItemData item(itemId, 1);
    if (!ItemExist(item)) {
        return false;
    }
    // A material's packed key has no slot bits, so two entries of one material with the same lend
    // flag would merge when saved. Spheres may repeat.
    if (IsEnchantMaterial(item)) {
        for (size_t i = 0; i < equips->size(); ++i) {
            // The entry's own index is left out, so a material can replace itself; a stack of 7
            // then becomes 1 piece.
            if (static_cast<int32_t>(i) != index && (*equips)[i].Item.id == itemId) {
                return false;
            }
        }
    }
    (*equips)[static_cast<size_t>(index)].Item = item;
    return true;
}

int32_t EnchantData::AddEquip(uint32_t itemId)
{
    const ItemData one(itemId, 1);
    if (!equips || !one.IsExist()) {
        return 0;
    }
    // Stacking is tried before the slot check, so a held material can still grow when all slots
    // are taken.
    if (IsEnchantMaterial(one)) {
        if (const int32_t index = IndexOf(itemId); index >= 0) {
            EquipData& eq = (*equips)[static_cast<size_t>(index)];
            const int32_t next = eq.Item.count + 1;
            // A stack of 11 returns 12 and stays at 11. Callers must compare the result with the
            // limit, since a positive number alone does not mean that a piece was added.
            if (next > LimitStackEquip(eq.Item)) {
                return next;
            }
            // Only the item is replaced; the lend flag of the entry stays as it was.
            eq.Item = ItemData(itemId, next);
            return next;
        }
    }
    if (IsLimitEquip()) {
        return 0;
    }
    equips->push_back(EquipData{one, true});
    return 1;
}

int32_t EnchantData::LimitStackEquip(const ItemData& item)
{
    const MasterItem* row = item.Item();
    return row && row->IsEnchant() && row->EffectValue2() > 0 ? StackLimitEnchant : 1;
}

float EnchantData::GetEffectValue(ItemType type) const
{
    float sum = 0.0f;
    if (equips) {
        for (const EquipData& eq : *equips) {
            if (eq.Item.Type() == type) {
                sum += eq.Item.EnchantEffectValue();
            }
        }
    }
    // std::clamp needs an upper bound that is not below 0, so each type's maximum must be 0 or
    // more.
    return std::clamp(sum, 0.0f, MasterItem::GetEnchantEffectMax(type));
}

void EnchantData::ClearLendFlag()
{
    if (equips) {
        for (EquipData& eq : *equips) {
            eq.Lend = false;
        }
    }
}

// Packs an entry for both saved forms. A lent sphere 5 in slot 2 gives 0x00000005 | 0x02000000 |
// 0x80000000 = 0x82000005.
std::optional<std::pair<uint32_t, int32_t>> EnchantData::EquipToSaveData(int32_t index, const EquipData* eq)
{
    if (eq == nullptr) {
        return std::nullopt;
    }
    uint32_t key = eq->Item.id & IdMask;
    if (!IsEnchantMaterial(eq->Item)) {
        // Spheres keep their slot in the key, so that two of one kind stay two entries.
        key |= (static_cast<uint32_t>(index) & 0x7F) << IndexShift;
    }
    if (eq->Lend) {
        key |= LendFlag;
    }
    return std::pair{key, eq->Item.count};
}

// The slot bits of the key are dropped here; an entry's slot comes from its place in the list
// being built.
std::optional<EnchantData::EquipData> EnchantData::SaveDataToEquip(uint32_t key, int32_t val)
{
    ItemData item(key & IdMask, val);
    if (!ItemExist(item)) {
        return std::nullopt;
    }
    return EquipData{item, (key & LendFlag) != 0};
}

std::string EnchantData::MakeJsonString() const
{
    engine::JsonValue json = engine::JsonValue::object();
    // Written first, with the entries following in slot order, because the reader rebuilds the
    // slots from that order.
    json[std::string(keyLimit)] = std::to_string(limitEquip);
    if (equips) {
        for (size_t i = 0; i < equips->size(); ++i) {
            if (auto pair = EquipToSaveData(static_cast<int32_t>(i), &(*equips)[i])) {
                json[std::to_string(pair->first)] = std::to_string(pair->second);
            }
        }
    }
    return engine::Json::Dump(json);
}

void EnchantData::Save5792() const
{
    // Limit 5 is written as 0x15. The mark tells Load5792 that the lend flags in this record need
    // no correction.
    SaveManager::Write(static_cast<uint8_t>((limitEquip & NewSaveDataMask) | NewSaveDataFlag));
    // A missing list and an empty one are stored alike, and both load as an empty list.
    if (!equips || equips->empty()) {
        SaveManager::Write(std::optional<SaveManager::DictUintInt>());
        return;
    }
    SaveManager::DictUintInt dict;
    for (size_t i = 0; i < equips->size(); ++i) {
        if (auto pair = EquipToSaveData(static_cast<int32_t>(i), &(*equips)[i])) {
            dict.insert_or_assign(pair->first, pair->second);
        }
    }
    SaveManager::Write(std::optional(std::move(dict)));
}

std::shared_ptr<EnchantData> EnchantData::Load5792(bool dataCorrection)
{
    // The head byte and the dictionary must be read in the order Save5792 writes them.
    uint8_t head = SaveManager::ReadByte();
    auto data = std::make_shared<EnchantData>(static_cast<uint8_t>(head & NewSaveDataMask));
    const bool olderGeneration = (head & NewSaveDataFlag) == 0;
    std::optional<SaveManager::DictUintInt> dict = SaveManager::ReadDictUintInt();
    if (!dict) {
        return data;
    }
    // Skipping an entry moves the later ones down a slot, so their keys may differ at the next
    // save.
    for (const auto& [key, val] : *dict) {
        std::optional<EquipData> eq = SaveDataToEquip(key, val);
        if (!eq) {
            continue;
        }
        // Spheres keep their stored flag even in a corrected record.
        if (dataCorrection && olderGeneration && IsEnchantMaterial(eq->Item)) {
            eq->Lend = true;
        }
        data->equips->push_back(*eq);
    }
    return data;
}

std::string EnchantData::getEnchantKpiData(int32_t i) const
{
    uint32_t id = 0;
    int32_t count = 0;
    int32_t held = 0;
    if (const EquipData* eq = GetEquip(i)) {
        id = eq->Item.id;
        count = eq->Item.count;
        if (const HumanData* player = WorldData::PlayerData()) {
            held = std::max(player->CountItem(id), 0);
        }
    }
    char text[48];
    // The widths are minimums: item 5 with one piece and none held gives "000501:000", and an
    // empty slot gives "000000:000".
    std::snprintf(text, sizeof text, "%04u%02d:%03d", id, count, held);
    return text;
}

std::array<std::string, 5> EnchantData::KpiLog() const
{
    std::array<std::string, 5> texts;
    // Five texts are made whatever the limit is, since GetEquip returns null for slots past the
    // end.
    for (int32_t i = 0; i < 5; ++i) {
        texts[static_cast<size_t>(i)] = getEnchantKpiData(i);
    }
    return texts;
}

} // namespace kingdom
