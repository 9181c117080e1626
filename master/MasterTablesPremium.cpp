// The master tables of item fusion, gems, premium rows and gacha: their tables, add steps and lookups.
#include <string>
#include <utility>

#include "master/Master.h"
#include "master/MasterTable.h"
#include "master/MasterTableOps.h"

namespace kingdom {

namespace {

// Stores the rows of four tables and finds them by id, by product or by a caller's predicate. Each
// operation set ties a table to its add step, so rows added through a set and rows added directly
// use the same key. Most lookups only forward to the table, but the premium test combines the
// stored rows with one fixed ticket id.
MasterTable<MasterItemFusion>& itemFusionTable() { return MasterTableOf<MasterItemFusion, Master::Type::ItemFusion>(); }
MasterTable<MasterGem>& gemTable() { return MasterTableOf<MasterGem, Master::Type::Gem>(); }
MasterTable<MasterPremium>& premiumTable() { return MasterTableOf<MasterPremium, Master::Type::Premium>(); }
MasterTable<MasterGacha>& gachaTable() { return MasterTableOf<MasterGacha, Master::Type::Gacha>(); }

} // namespace

const Master::TableOps* Master::tableOpsPremium(Type type)
{
    static constexpr TableOps itemFusion =
        MasterTableOpsOf<TableOps, MasterItemFusion, &itemFusionTable, &Master::AddItemFusionRecord>();
    static constexpr TableOps gem = MasterTableOpsOf<TableOps, MasterGem, &gemTable, &Master::AddGemRecord>();
    static constexpr TableOps premium =
        MasterTableOpsOf<TableOps, MasterPremium, &premiumTable, &Master::AddPremiumRecord>();
    static constexpr TableOps gacha = MasterTableOpsOf<TableOps, MasterGacha, &gachaTable, &Master::AddGachaRecord>();
    switch (type) {
    case Type::ItemFusion:
        return &itemFusion;
    case Type::Gem:
        return &gem;
    case Type::Premium:
        return &premium;
    case Type::Gacha:
        return &gacha;
    // Null marks a type that is not one of the four above, so the result needs a test before use.
    default:
        return nullptr;
    }
}

// ---- Item fusion ----

const Master::Rows<MasterItemFusion>& Master::ItemFusion()
{
    return itemFusionTable().List();
}

void Master::AddItemFusionRecord(MasterItemFusion row)
{
    itemFusionTable().AddReplace(std::move(row), [](const MasterItemFusion& r) { return r.Id(); });
}

// ---- Gem packs ----

void Master::AddGemRecord(MasterGem row)
{
    gemTable().AddReplace(std::move(row), [](const MasterGem& r) { return r.Id(); });
}

// Finds a pack by its product id, while AddGemRecord keys the rows by their numeric Id.
const MasterGem* Master::GetGemRecord(std::string_view itemId, LookupCaller where)
{
    // Called for its effect on the table, with the result dropped. It stands before the empty test
    // so that it also runs when the id is empty.
    gemTable().List();
    // An empty id returns before Lookup and so never counts as a failed search.
    if (itemId.empty()) {
        return nullptr;
    }
    // A row may have no product id; testing for one first avoids reading an absent value, and such
    // a row matches nothing.
    return gemTable().Lookup([&](const MasterGem& row) { return row.ItemId() && *row.ItemId() == itemId; },
                             [&] { return "product " + std::string(itemId); }, where);
}

// ---- Premium tickets ----

const Master::Rows<MasterPremium>& Master::Premium()
{
    return premiumTable().List();
}

void Master::AddPremiumRecord(MasterPremium row)
{
    premiumTable().AddReplace(std::move(row), [](const MasterPremium& r) { return r.PremiumId(); });
}

// Expects the PremiumId of the row. The ticket id that IsPremium takes is a different field.
const MasterPremium* Master::GetPremiumRecord(uint32_t pId, LookupCaller where)
{
    return premiumTable().LookupId(pId, [](const MasterPremium& row) { return row.PremiumId(); }, where);
}

bool Master::IsPremium(uint32_t tId)
{
    // Zero is refused up front, so a stored row whose TicketId is 0 cannot make it count as
    // premium.
    if (tId == 0) {
        return false;
    }
    // One row must satisfy both conditions. If ticket 7 has only rows outside their active dates,
    // the search finds nothing and the fixed id below decides.
    if (premiumTable().Find([&](const MasterPremium& row) { return row.TicketId() == tId && row.IsActiveDate(); })) {
        return true;
    }
    // This one ticket counts as premium even when no active row names it.
    return tId == MasterPremium::PremiumTicketId;
}

std::optional<Master::Rows<MasterPremium>> Master::GetPremiumRecordAll(const PremiumPredicate& predicate)
{
    return MasterSelectAll(premiumTable(), predicate);
}

// Only the predicate chooses the row; no date test is added here, so the caller must include one
// if it matters.
const MasterPremium* Master::GetPremiumRecord(const PremiumPredicate& predicate)
{
    return MasterSelectFirst(premiumTable(), predicate);
}

// ---- Gachas ----

const Master::Rows<MasterGacha>& Master::Gacha()
{
    return gachaTable().List();
}

void Master::AddGachaRecord(MasterGacha row)
{
    gachaTable().AddReplace(std::move(row), [](const MasterGacha& r) { return r.Id(); });
}

const MasterGacha* Master::GetGachaRecord(uint32_t id, LookupCaller where)
{
    return gachaTable().LookupId(id, [](const MasterGacha& row) { return row.Id(); }, where);
}

std::optional<Master::Rows<MasterGacha>> Master::GetGachaRecordAll(const GachaPredicate& predicate)
{
    return MasterSelectAll(gachaTable(), predicate);
}

const MasterGacha* Master::GetGachaRecord(const GachaPredicate& predicate)
{
    return MasterSelectFirst(gachaTable(), predicate);
}

} // namespace kingdom
