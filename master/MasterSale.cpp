// MasterSale: the sale row's fields as the download and the cache carry them, and its shop row.
#include "master/MasterSale.h"

#include "master/Master.h"
#include "master/MasterRemembered.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Keys as the download spells them; limit_sale fills limitCount. No field is marked Required, so
// an empty JSON object reads as a sale of zeros without a date.
const MasterRowReader<MasterSale>& MasterSale::jsonReader()
{
    using R = MasterRowReader<MasterSale>;
    static const R table{
        R::Field<&MasterSale::saleId>("sale_id"),
        R::Field<&MasterSale::masterShopId>("master_shop_id"),
        R::Field<&MasterSale::limitCount>("limit_sale"),
        R::Field<&MasterSale::limitPrice>("limit_price"),
        R::Field<&MasterSale::date>("date"),
    };
    return table;
}

// Serves both ReadCache and WriteCache, so the two directions cannot drift apart. Changing a key
// here makes entries saved under the old key read as the default.
const MasterRowReader<MasterSale>& MasterSale::cacheReader()
{
    using R = MasterRowReader<MasterSale>;
    static const R table{
        R::Field<&MasterSale::saleId>("saleId"),
        R::Field<&MasterSale::masterShopId>("masterShopId"),
        R::Field<&MasterSale::limitCount>("limitCount"),
        R::Field<&MasterSale::limitPrice>("limitPrice"),
        R::Field<&MasterSale::date>("date"),
    };
    return table;
}

std::optional<MasterSale> MasterSale::FromJson(const engine::JsonValue& row)
{
    MasterSale sale;
    if (!jsonReader().ReadJson(row, sale)) {
        return std::nullopt;
    }
    return sale;
}

MasterSale MasterSale::FromCache(const engine::SerialInfo& entry)
{
    MasterSale sale;
    // Unlike ReadJson this reports no failure: a field whose entry is missing keeps the default
    // set by the constructor.
    cacheReader().ReadCache(entry, sale);
    return sale;
}

engine::SerialObject MasterSale::GetObjectData() const
{
    return cacheReader().WriteCache(*this, SerialTypeName);
}

const MasterShop* MasterSale::Shop() const
{
    // The lookup by masterShopId fills the mutable member shop, which is why a const method can
    // remember its result.
    return MasterRemember(shop, [this] { return Master::FindMasterShop(masterShopId); });
}

} // namespace kingdom
