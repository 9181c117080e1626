// MasterItemFusion: the recipe row's download and cache forms, its item rows and its place, rank and season.
#include "master/MasterItemFusion.h"

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterRowReader.h"

namespace kingdom {

namespace {

// Turns recipe rows between their download, cache and in-memory forms and resolves what they refer
// to only when asked. One field table serves the JSON read, the cache read and the cache write,
// while place, rank and season stay as text and go through ParseText on each call. Item rows are
// found by id through remembered(), which fills the recipe's mutable handles, so even a const read
// can change the row.
template <class E>
E ParseText(const std::optional<std::string>& text)
{
    // An absent text is passed as an empty view, so both cases take the same path through the
    // parse.
    return EnumUtility::Parse<E>(text ? std::string_view(*text) : std::string_view());
}

} // namespace

const MasterRowReader<MasterItemFusion>& MasterItemFusion::reader()
{
    using R = MasterRowReader<MasterItemFusion>;
    // Built once, on the first call. The three item handles have no entry here, so they are not
    // written to the cache and a row read back starts with them empty.
    static const R table{
        R::Field<&MasterItemFusion::id>("id"),
        R::Field<&MasterItemFusion::finishedItemId>("finished_item_id"),
        R::Field<&MasterItemFusion::materialItemId_1>("material_item_id_1"),
        R::Field<&MasterItemFusion::materialNum_1>("material_num_1"),
        R::Field<&MasterItemFusion::materialItemId_2>("material_item_id_2"),
        R::Field<&MasterItemFusion::materialNum_2>("material_num_2"),
        R::Field<&MasterItemFusion::tab>("tab"),
        R::Field<&MasterItemFusion::place>("place"),
        R::Field<&MasterItemFusion::rank>("rank"),
        R::Field<&MasterItemFusion::countryLevel>("country_level"),
        R::Field<&MasterItemFusion::finishedQuestId>("finished_quest_id"),
        R::Field<&MasterItemFusion::season>("season"),
        R::Field<&MasterItemFusion::fatigue>("fatigue"),
        R::Field<&MasterItemFusion::date>("date"),
    };
    return table;
}

std::optional<MasterItemFusion> MasterItemFusion::FromJson(const engine::JsonValue& row)
{
    MasterItemFusion fusion;
    // A failed read drops the partly filled row instead of handing it out.
    if (!reader().ReadJson(row, fusion)) {
        return std::nullopt;
    }
    return fusion;
}

MasterItemFusion MasterItemFusion::FromCache(const engine::SerialInfo& entry)
{
    MasterItemFusion fusion;
    reader().ReadCache(entry, fusion);
    return fusion;
}

engine::SerialObject MasterItemFusion::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

const MasterItem* MasterItemFusion::remembered(std::shared_ptr<const MasterItem>& slot, uint32_t itemId)
{
    // Once the slot is filled, itemId is no longer looked at; each slot must therefore be paired
    // with the same id on every call.
    if (!slot) {
        // The registry hands out plain pointers; keeping the row's own handle keeps it alive when
        // a download replaces it in the item table.
        if (const MasterItem* item = Master::GetItemRecord(itemId)) {
            // Compares addresses, not ids, to find the shared handle of exactly the row the
            // registry returned. The linear scan runs only until the slot is filled.
            for (const auto& row : Master::Item()) {
                if (row.get() == item) {
                    slot = row;
                    break;
                }
            }
        }
    }
    return slot.get();
}

FusionPlace MasterItemFusion::Place() const
{
    return ParseText<FusionPlace>(place);
}

FusionRank MasterItemFusion::Rank() const
{
    return ParseText<FusionRank>(rank);
}

GameDate::Season MasterItemFusion::Season() const
{
    return ParseText<GameDate::Season>(season);
}

} // namespace kingdom
