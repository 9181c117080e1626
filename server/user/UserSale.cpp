// UserSale: the sale row's forms and its master row.
#include "server/user/UserSale.h"

#include "master/Master.h"
#include "master/MasterSale.h"
#include "server/user/UserRowFields.h"

namespace kingdom {

namespace {
// Reads a sale row from a server answer or a serialized object, writes the serialized form and
// finds the matching master row. The same three keys serve both forms. Each reader fills a
// default-made row and returns it only when all three fields read, so callers do not see a
// half-filled one.
constexpr std::string_view keyId = "id";
constexpr std::string_view keySaleId = "sale_id";
constexpr std::string_view keyBuyCount = "buy_count";
} // namespace

UserSale::UserSale(uint32_t saleId, int32_t count) : saleId(saleId), buyCount(count), changed(true) {}

std::optional<UserSale> UserSale::FromJson(const engine::JsonValue& row)
{
    const std::optional<uint32_t> rowId = user_row::Unsigned(row, keyId);
    const std::optional<uint32_t> saleNumber = user_row::Unsigned(row, keySaleId);
    const std::optional<int32_t> count = user_row::Signed(row, keyBuyCount);
    if (!rowId || !saleNumber || !count) {
        return std::nullopt;
    }
    // The default constructor leaves changed false; the public one would mark this server row as
    // changed.
    UserSale sale;
    sale.id = *rowId;
    sale.saleId = *saleNumber;
    sale.buyCount = *count;
    return sale;
}

std::optional<UserSale> UserSale::FromSerial(engine::SerialInfo& info)
{
    UserSale sale;
    sale.id = info.GetUInt32(keyId);
    sale.saleId = info.GetUInt32(keySaleId);
    sale.buyCount = info.GetInt32(keyBuyCount);
    if (info.Failed()) {
        return std::nullopt;
    }
    return sale;
}

engine::SerialObject UserSale::GetObjectData() const
{
    // The changed mark is not stored, so a marked row comes back from FromSerial unmarked.
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign(std::string(keyId), engine::SerialValue(id));
    object.members.insert_or_assign(std::string(keySaleId), engine::SerialValue(saleId));
    object.members.insert_or_assign(std::string(keyBuyCount), engine::SerialValue(buyCount));
    return object;
}

const MasterSale* UserSale::MasterSale() const
{
    for (const auto& row : Master::Sale()) {
        // Empty entries are skipped. The result is borrowed from the master table's entry, so the
        // caller must not delete it.
        if (row && row->SaleId() == saleId) {
            return row.get();
        }
    }
    return nullptr;
}

} // namespace kingdom
