// ActiveSetter: switching the shown object once its time is up.
#include "core/util/ActiveSetter.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Time.h"

namespace kingdom {

// Shows one object of a list at a time and moves on when its time is up, starting over after the
// last. The fields supply paths and times, Awake turns the paths into objects, Start shows the
// first and Update counts frame time until the next switch. Objects and Times run in parallel by
// index: with times 2 and 3, the first object shows for 2 seconds and the second for 3.
void ActiveSetter::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Objects", objectPaths);
    engine::Fields::Read(fields, "Times", Times);
}

void ActiveSetter::Awake()
{
    if (objectPaths.empty()) {
        return;
    }
    Objects.clear();
    for (const std::string& path : objectPaths) {
        Objects.emplace_back(engine::ObjectPath::Resolve(GetGameObject(), path));
    }
    // With the paths gone, a further Awake returns early and keeps the resolved objects.
    objectPaths.clear();
}

void ActiveSetter::Start()
{
    if (Objects.empty()) {
        engine::Debug::LogWarning("ActiveSetter on '" + GetGameObject().Name() + "' has no objects to show");
        return;
    }
    show(0);
}

void ActiveSetter::Update()
{
    if (Objects.empty()) {
        return;
    }
    timerNow += engine::Time::DeltaTime();
    if (timerMax <= timerNow) {
        int next = currentOffset + 1;
        if (next >= static_cast<int>(Objects.size())) {
            next = 0;
        }
        show(next);
    }
}

void ActiveSetter::show(int index)
{
    for (size_t i = 0; i < Objects.size(); ++i) {
        // An entry whose object is gone is skipped here but keeps its turn, so nothing from the
        // list shows during its time.
        if (engine::GameObject* o = Objects[i].Get()) {
            o->SetActive(static_cast<int>(i) == index);
        }
    }
    // Time beyond the limit is dropped, not carried over, and Update switches at most once per
    // call, so a long frame cannot skip an object.
    timerNow = 0;
    currentOffset = index;
    if (index < static_cast<int>(Times.size())) {
        timerMax = Times[index];
    } else {
        // Scene data gives one time per object; without one the next object follows at once.
        engine::Debug::LogError("ActiveSetter on '" + GetGameObject().Name() + "' has no time for object " +
                                std::to_string(index));
        // With a limit of 0 the next Update switches again, since 0 <= timerNow already holds.
        timerMax = 0;
    }
}

} // namespace kingdom
