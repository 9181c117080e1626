// MasterLoginbonus: the login bonus row's fields as the download and the cache carry them, and its article.
#include "master/MasterLoginbonus.h"

#include <string>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterRemembered.h"
#include "master/MasterRowReader.h"
#include "platform/codec/ObjectSerializer.h"
#include "server/features/PremiumData.h"

namespace kingdom {

namespace {

// An article that was never resolved is written as a default value, so its key is still present in
// the entry; rowFromCache reads that back as nullopt.
template <class Row>
engine::SerialValue rowToCache(const std::optional<Row>& row)
{
    return row ? engine::SerialValue(row->GetObjectData()) : engine::SerialValue();
}

template <class Row>
std::optional<Row> rowFromCache(const engine::SerialInfo& entry, std::string_view key)
{
    const engine::SerialValue* value = entry.Find(key);
    const auto* object = value ? value->Get<std::shared_ptr<engine::SerialObject>>() : nullptr;
    // The checks run in this order because the type can only be read through a non-null object.
    // Comparing it with Row's type name keeps an entry of another class from being read as a Row.
    // In each of these cases the article counts as not yet resolved, and the accessor looks it up
    // again.
    if (!object || !*object || (*object)->type != Row::SerialTypeName) {
        return std::nullopt;
    }
    return Row::FromCache(engine::SerialInfo(**object));
}

} // namespace

// This table covers the keys that rows of each type share. Download keys differ from the cache's,
// for instance "what" against "itemId" and "beg_date" against "begDate", so the cache has a table
// of its own. A field added here or in offlineReader also needs a line in cacheReader, or it is
// lost after a restart.
const MasterRowReader<MasterLoginbonus>& MasterLoginbonus::jsonReader()
{
    using R = MasterRowReader<MasterLoginbonus>;
    static const R table{
        R::Field<&MasterLoginbonus::id>("id", R::Required),
        R::Field<&MasterLoginbonus::day>("day", R::Required),
        R::Field<&MasterLoginbonus::type>("type", R::Required),
        R::Field<&MasterLoginbonus::kind>("kind", R::Required),
        R::Field<&MasterLoginbonus::itemId>("what", R::Required),
        R::Field<&MasterLoginbonus::count>("count", R::Required),
        R::Field<&MasterLoginbonus::msg>("msg"),
        R::Field<&MasterLoginbonus::begDate>("beg_date", R::Required),
        R::Field<&MasterLoginbonus::endDate>("end_date", R::Required),
    };
    return table;
}

// Read only for Offline rows.
const MasterRowReader<MasterLoginbonus>& MasterLoginbonus::offlineReader()
{
    using R = MasterRowReader<MasterLoginbonus>;
    // These fields are read into the same object that jsonReader has already filled. The material
    // items "a" and "b" of the download become matId1 and matId2, each with its count.
    static const R table{
        R::Field<&MasterLoginbonus::offName>("off_name"),
        R::Field<&MasterLoginbonus::offMinutes>("off_minutes", R::Required),
        R::Field<&MasterLoginbonus::offGold>("off_gold", R::Required),
        R::Field<&MasterLoginbonus::offCond>("off_cond", R::Required),
        R::Field<&MasterLoginbonus::offSort>("off_sort"),
        R::Field<&MasterLoginbonus::matId1>("material_item_a_id", R::Required),
        R::Field<&MasterLoginbonus::matCount1>("material_item_a_count", R::Required),
        R::Field<&MasterLoginbonus::matId2>("material_item_b_id", R::Required),
        R::Field<&MasterLoginbonus::matCount2>("material_item_b_count", R::Required),
        R::Field<&MasterLoginbonus::license>("license", R::Required),
        R::Field<&MasterLoginbonus::tab>("tab"),
    };
    return table;
}

// The cache names every field as the row does; the resolved rows follow the article id.
const MasterRowReader<MasterLoginbonus>& MasterLoginbonus::cacheReader()
{
    using R = MasterRowReader<MasterLoginbonus>;
    // Nothing is marked Required, and the offline fields are listed for rows of every type; a row
    // that is not Offline carries their defaults. The article rows are not in the table because
    // they are nested objects, which FromCache and GetObjectData handle themselves.
    static const R table{
        R::Field<&MasterLoginbonus::id>("id"),
        R::Field<&MasterLoginbonus::day>("day"),
        R::Field<&MasterLoginbonus::type>("type"),
        R::Field<&MasterLoginbonus::kind>("kind"),
        R::Field<&MasterLoginbonus::itemId>("itemId"),
        R::Field<&MasterLoginbonus::count>("count"),
        R::Field<&MasterLoginbonus::msg>("msg"),
        R::Field<&MasterLoginbonus::begDate>("begDate"),
        R::Field<&MasterLoginbonus::endDate>("endDate"),
        R::Field<&MasterLoginbonus::offName>("offName"),
        R::Field<&MasterLoginbonus::offMinutes>("offMinutes"),
        R::Field<&MasterLoginbonus::offGold>("offGold"),
        R::Field<&MasterLoginbonus::offCond>("offCond"),
        R::Field<&MasterLoginbonus::offSort>("offSort"),
        R::Field<&MasterLoginbonus::matId1>("matId1"),
        R::Field<&MasterLoginbonus::matCount1>("matCount1"),
        R::Field<&MasterLoginbonus::matId2>("matId2"),
        R::Field<&MasterLoginbonus::matCount2>("matCount2"),
        R::Field<&MasterLoginbonus::license>("license"),
        R::Field<&MasterLoginbonus::tab>("tab"),
    };
    return table;
}

std::optional<MasterLoginbonus> MasterLoginbonus::FromJson(const engine::JsonValue& row)
{
    MasterLoginbonus bonus;
    if (!jsonReader().ReadJson(row, bonus)) {
        return std::nullopt;
    }
    // The type has to be read first, since it decides whether the offline keys are needed. A
    // Monthly row without "off_minutes" is accepted, while an Offline row without it is rejected
    // as a whole.
    if (bonus.type == TypeLogin::Offline && !offlineReader().ReadJson(row, bonus)) {
        return std::nullopt;
    }
    return bonus;
}

MasterLoginbonus MasterLoginbonus::FromCache(const engine::SerialInfo& entry)
{
    MasterLoginbonus bonus;
    cacheReader().ReadCache(entry, bonus);
    // These go back into the fields that item(), weapon() and skill() remember their rows in, so
    // an article resolved before the restart does not have to be looked up again.
    bonus._item = rowFromCache<MasterItem>(entry, "_item");
    bonus._weapon = rowFromCache<MasterWeapon>(entry, "_weapon");
    bonus._skill = rowFromCache<MasterSkill>(entry, "_skill");
    return bonus;
}

engine::SerialObject MasterLoginbonus::GetObjectData() const
{
    const engine::SerialObject plain = cacheReader().WriteCache(*this, SerialTypeName);
    engine::SerialObject entry;
    entry.type = plain.type;
    for (const auto& [key, value] : plain.members) {
        entry.members.insert_or_assign(key, value);
        // The members are copied one by one so that the article rows can be inserted directly
        // after the id they belong to. The text must match the key in cacheReader: if it were
        // renamed there alone, the three rows would no longer be written.
        if (key == "itemId") {
            entry.members.insert_or_assign("_item", rowToCache(_item));
            entry.members.insert_or_assign("_weapon", rowToCache(_weapon));
            entry.members.insert_or_assign("_skill", rowToCache(_skill));
        }
    }
    return entry;
}

const MasterItem* MasterLoginbonus::item() const
{
    // itemId is only meaningful together with kind: the same number can name an item, a weapon or
    // a skill. Without this check a weapon row with id 5 would return item 5.
    if (kind != ArticleType::Item) {
        return nullptr;
    }
    // The method is const but may fill the mutable _item, which GetObjectData then writes to the
    // cache. The lookup is passed as a function so that it can be skipped once a row is
    // remembered.
    return MasterRemember(_item, [this] { return Master::GetItemRecord(itemId); });
}

const MasterWeapon* MasterLoginbonus::weapon() const
{
    if (kind != ArticleType::Weapon) {
        return nullptr;
    }
    // Here the same itemId is looked up as a weapon id.
    return MasterRemember(_weapon, [this] { return Master::GetWeaponRecord(itemId); });
}

const MasterSkill* MasterLoginbonus::skill() const
{
    if (kind != ArticleType::Skill) {
        return nullptr;
    }
    // Here the same itemId is looked up as a skill id.
    return MasterRemember(_skill, [this] { return Master::GetSkillRecord(itemId); });
}

std::optional<std::string> MasterLoginbonus::ItemName() const
{
    switch (kind) {
    case ArticleType::Item: {
        const MasterItem* row = item();
        if (!row) {
            return std::nullopt;
        }
        // The name is copied because the count is appended to it below; the item's own row must
        // keep its plain name.
        std::optional<std::string> name(row->Name());
        // An item named "Potion" with a count of 3 gives "Potionx3", and with a count of 1 just
        // "Potion". An item without a name stays nullopt instead of becoming a bare "x3".
        if (name && count > 1) {
            *name += "x" + std::to_string(count);
        }
        return name;
    }
    case ArticleType::Weapon:
        if (const MasterWeapon* row = weapon()) {
            // The count is not shown for weapons or skills, even when it is above 1.
            return row->Name();
        }
        return std::nullopt;
    case ArticleType::Skill:
        if (const MasterSkill* row = skill()) {
            return row->Name();
        }
        return std::nullopt;
    // Other kinds have no article row to take a name from.
    default:
        return std::nullopt;
    }
}

std::optional<std::string> MasterLoginbonus::IconName() const
{
    switch (kind) {
    case ArticleType::Item:
        // As in ItemName, going through the accessor means that asking for the icon also resolves
        // and remembers the row.
        if (const MasterItem* row = item()) {
            return std::optional<std::string>(row->PictureName());
        }
        return std::nullopt;
    case ArticleType::Weapon:
        if (const MasterWeapon* row = weapon()) {
            return row->IconName();
        }
        return std::nullopt;
    case ArticleType::Skill:
        if (const MasterSkill* row = skill()) {
            return row->IconName();
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

int32_t MasterLoginbonus::OfflineMinutes() const
{
    // A duration of zero or less is returned unchanged, without asking for the premium state.
    if (offMinutes > 0 && PremiumData::IsPremium()) {
        // Integer division turns 30 into 15 and 7 into 3. 1 is handled apart because 1 / 2 would
        // give 0 and leave the action without a duration.
        return offMinutes == 1 ? 1 : offMinutes / 2;
    }
    return offMinutes;
}

ShopLicense MasterLoginbonus::License() const
{
    // An absent and an empty text both reach Parse as an empty view and so get the same answer.
    // The row keeps the text itself, so the cache carries it as downloaded, even when it names no
    // known licence.
    return EnumUtility::Parse<ShopLicense>(license ? std::string_view(*license) : std::string_view());
}

} // namespace kingdom
