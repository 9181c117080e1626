// MasterLimitedEvent: the limited event's download and cache forms, its type and its date windows.
#include "master/MasterLimitedEvent.h"

#include "core/util/EnumUtility.h"
#include "master/MasterDateWindow.h"
#include "master/MasterRowReader.h"

namespace kingdom {

// A single table serves both forms: FromJson reads through it, FromCache reads through it and
// GetObjectData writes through it. A field added here is therefore carried by the download and the
// cache under the same key, and a field left out is lost in both. The static is built once, on the
// first call.
const MasterRowReader<MasterLimitedEvent>& MasterLimitedEvent::reader()
{
    using R = MasterRowReader<MasterLimitedEvent>;
    static const R table{
        R::Field<&MasterLimitedEvent::eventId>("event_id", R::Required),
        R::Field<&MasterLimitedEvent::name>("name", R::Required),
        R::Field<&MasterLimitedEvent::type>("type", R::Required),
        R::Field<&MasterLimitedEvent::description>("description", R::Required),
        R::Field<&MasterLimitedEvent::begDate>("beg_date", R::Required),
        R::Field<&MasterLimitedEvent::periodDate>("period_date", R::Required),
        R::Field<&MasterLimitedEvent::endDate>("end_date", R::Required),
        R::Field<&MasterLimitedEvent::url>("url", R::Required),
        R::Field<&MasterLimitedEvent::banner>("banner", R::Required),
        R::Field<&MasterLimitedEvent::date>("date", R::Required),
        // A missing one stays absent on both paths, so a row reads the same after a restart.
        R::Field<&MasterLimitedEvent::url2>("url2"),
        R::Field<&MasterLimitedEvent::banner2>("banner2"),
        R::Field<&MasterLimitedEvent::description2>("description2"),
        R::Field<&MasterLimitedEvent::endDate2>("end_date2"),
    };
    return table;
}

std::optional<MasterLimitedEvent> MasterLimitedEvent::FromJson(const engine::JsonValue& row)
{
    MasterLimitedEvent event;
    // A failed read discards the event together with whatever was already stored in it, so a
    // caller gets a whole row or none.
    if (!reader().ReadJson(row, event)) {
        return std::nullopt;
    }
    return event;
}

MasterLimitedEvent MasterLimitedEvent::FromCache(const engine::SerialInfo& entry)
{
    MasterLimitedEvent event;
    reader().ReadCache(entry, event);
    return event;
}

engine::SerialObject MasterLimitedEvent::GetObjectData() const
{
    return reader().WriteCache(*this, SerialTypeName);
}

LimitedEventType MasterLimitedEvent::Type() const
{
    // An absent text is answered here without calling Parse.
    return type ? EnumUtility::Parse<LimitedEventType>(*type) : LimitedEventType::Unknown;
}

bool MasterLimitedEvent::IsHoldingPeriod() const
{
    // With a begin of 1 March, a period date of 20 March and an end of 1 April, both windows hold
    // on 10 March; from 20 March on, only IsActiveDate does.
    return MasterDateWindow::IsNowWithin(begDate, periodDate);
}

bool MasterLimitedEvent::IsActiveDate() const
{
    return MasterDateWindow::IsNowWithin(begDate, endDate);
}

bool MasterLimitedEvent::IsRegularEventExist() const
{
    // Banner2() chooses the field by type: a PvP row with banner "b" and an empty banner2 has no
    // regular event, while an Unknown row with banner "b" has one.
    const std::optional<std::string>& shown = Banner2();
    return shown && !shown->empty();
}

} // namespace kingdom
