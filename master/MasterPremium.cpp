// MasterPremium: the premium row's fields as the download and the cache carry them, and its date window.
#include "master/MasterPremium.h"

#include "master/MasterDateWindow.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// Binds the six members of a premium row to their keys in one table, which reading a download row,
// restoring a cache entry and writing one all share. The date texts are kept as they came and are
// compared with the clock only when IsActiveDate is asked.
const MasterRowReader<MasterPremium>& MasterPremium::reader()
{
    using R = MasterRowReader<MasterPremium>;
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const R table{
        R::Field<&MasterPremium::premiumId>("premium_id"),
        R::Field<&MasterPremium::ticketId>("ticket_id"),
        R::Field<&MasterPremium::addHour>("add_hour"),
        R::Field<&MasterPremium::begDate>("beg_active"),
        R::Field<&MasterPremium::endDate>("end_active"),
        R::Field<&MasterPremium::date>("date"),
    };
    return table;
}

std::optional<MasterPremium> MasterPremium::FromJson(const engine::JsonValue& row)
{
    MasterPremium premium;
    if (!reader().ReadJson(row, premium)) {
        return std::nullopt;
    }
    return premium;
}

MasterPremium MasterPremium::FromCache(const engine::SerialInfo& entry)
{
    MasterPremium premium;
    reader().ReadCache(entry, premium);
    return premium;
}

engine::SerialObject MasterPremium::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

bool MasterPremium::IsActiveDate() const
{
    return MasterDateWindow::IsNowWithin(begDate, endDate);
}

} // namespace kingdom
