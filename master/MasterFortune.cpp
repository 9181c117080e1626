// MasterFortune: the fortune row's fields as the download and the cache carry them.
#include "master/MasterFortune.h"

#include "master/MasterRowReader.h"
#include "people/citizen/HumanData.h"
#include "talk/EventMessage.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// A single static field table reads a fortune row from JSON and from the cache and writes it back.
// The told text is not stored: it is made from the message whenever it is asked for.
const MasterRowReader<MasterFortune>& MasterFortune::reader()
{
    using R = MasterRowReader<MasterFortune>;
    static const R table{
        R::Field<&MasterFortune::frotuneId>("id", R::Required),
        R::Field<&MasterFortune::msg>("msg", R::Required),
        R::Field<&MasterFortune::age>("age", R::EmptyIsMissing),
        R::Field<&MasterFortune::itemId>("item", R::EmptyIsMissing),
        R::Field<&MasterFortune::date>("date", R::Required),
    };
    return table;
}

std::optional<MasterFortune> MasterFortune::FromJson(const engine::JsonValue& row)
{
    // Starting from the member defaults is what leaves the age at "Unknown" when the reader skips
    // a missing or empty key.
    MasterFortune fortune;
    if (!reader().ReadJson(row, fortune)) {
        return std::nullopt;
    }
    return fortune;
}

MasterFortune MasterFortune::FromCache(const engine::SerialInfo& entry)
{
    MasterFortune fortune;
    reader().ReadCache(entry, fortune);
    return fortune;
}

engine::SerialObject MasterFortune::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

std::optional<std::string> MasterFortune::Message() const
{
    // Converted on each call from the player data of that moment; msg itself keeps its
    // placeholders.
    return EventMessage::Convert(msg, WorldData::PlayerData(), nullptr);
}

} // namespace kingdom
