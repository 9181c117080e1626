// EventDataTestAccess: lets tests cast a slot directly and read what an ended event handed on.
#pragma once

#include <string>
#include <vector>

#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "people/being/AnimalData.h"

namespace kingdom {

class EventDataTestAccess {
public:
    // The slot casts the creature as if its role had found it.
    static void Cast(EventActor& slot, AnimalData& who)
    {
        slot.isEnable = true;
        slot.animalData = who.weak_from_this();
    }
    // The slot is live as if it had started, without its start steps.
    static void Enable(EventActor& slot) { slot.isEnable = true; }
    // The slot shows that model component as if it had loaded its event model.
    static void SetModel(EventActor& slot, AnimalModel* model) { slot.animalModel = model; }
    static size_t DisabledCount(const EventData& e) { return e.disableScenes ? e.disableScenes->size() : 0; }
    static const std::vector<engine::Ref<engine::GameObject>>& HiddenForTheEvent(const EventData& e)
    {
        return e.temporaryActiveOffObj;
    }
    static const std::string& EndPanel(const EventData& e) { return e.endPanel; }
    static const std::string& EndNext(const EventData& e) { return e.endNext; }
};

} // namespace kingdom
