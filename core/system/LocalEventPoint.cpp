// The limited-event point preference records.
#include "core/system/LocalEventPoint.h"

#include "master/Master.h"
#include "platform/engine/PlayerPrefs.h"

namespace kingdom {

// Ties a stored point total to the event it was earned in. Save writes the running event's id
// beside the points, and both loaders compare that id with the event running now before they hand
// anything out. When an event ends its values stay in the store but stop matching, until the next
// Save or a Reset replaces or deletes them.
std::optional<int32_t> LocalEventPoint::RunningEventId()
{
    if (const MasterLimitedEvent* event = Master::GetLimitedEventRecord()) {
        return event->eventId;
    }
    return std::nullopt;
}

bool LocalEventPoint::IsStoredForRunningEvent()
{
    const std::optional<int32_t> eventId = RunningEventId();
    // The first test matters: a missing id reads as 0, and "no event" must never count as a match.
    return eventId && *eventId == engine::PlayerPrefs::GetInt(localKeyEventId, 0);
}

void LocalEventPoint::Save(int32_t totalPoint, std::string_view opt)
{
    const std::optional<int32_t> eventId = RunningEventId();
    if (!eventId) {
        return;
    }
    engine::PlayerPrefs::SetInt(localKeyEventId, *eventId);
    engine::PlayerPrefs::SetInt(localKeyEventV1, totalPoint);
    if (opt.empty()) {
        // Without the delete, Save(150, "") after Save(120, "route=a") would leave "route=a" to be
        // read with the new total.
        engine::PlayerPrefs::DeleteKey(localKeyEventV2);
    } else {
        engine::PlayerPrefs::SetString(localKeyEventV2, opt);
    }
    engine::PlayerPrefs::Save();
}

int32_t LocalEventPoint::Load()
{
    return IsStoredForRunningEvent() ? engine::PlayerPrefs::GetInt(localKeyEventV1, 0) : 0;
}

std::optional<std::string> LocalEventPoint::LoadOption()
{
    if (!IsStoredForRunningEvent()) {
        return std::nullopt;
    }
    return engine::PlayerPrefs::GetString(localKeyEventV2);
}

void LocalEventPoint::Reset()
{
    engine::PlayerPrefs::DeleteKey(localKeyEventId);
    engine::PlayerPrefs::DeleteKey(localKeyEventV1);
    engine::PlayerPrefs::DeleteKey(localKeyEventV2);
    engine::PlayerPrefs::Save();
}

} // namespace kingdom
