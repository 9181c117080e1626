// SaveEvent: a running event's owners and its saved form.
#include "world/save/SaveEvent.h"

#include "core/storage/SaveManager.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Holds a running event as its template name and weak references to two citizens, so a saved event
// keeps neither owner alive. In the save the owners are plain citizen ids, with 0 for an absent or
// expired one. Loading resolves them through the world registry, so the citizens must be
// registered first.
uint32_t idOf(const std::weak_ptr<HumanData>& owner)
{
    const std::shared_ptr<HumanData> man = owner.lock();
    return man ? man->ManId() : 0;
}

} // namespace

SaveEvent::SaveEvent(std::string name, const std::shared_ptr<HumanData>& owner1, const std::shared_ptr<HumanData>& owner2)
    : evtName(std::move(name)), own1(owner1), own2(owner2)
{
}

bool SaveEvent::Recover() const
{
    AreaController* controller = AreaController::Instance();
    return controller && controller->MakeEvent(evtName, own1.lock(), own2.lock());
}

void SaveEvent::Save5792() const
{
    SaveManager::Write(evtName);
    SaveManager::Write(idOf(own1));
    SaveManager::Write(idOf(own2));
}

std::shared_ptr<SaveEvent> SaveEvent::Load5792()
{
    // Separate locals fix the read order to that of Save5792; function arguments have no
    // guaranteed evaluation order.
    std::string name = SaveManager::ReadString();
    const uint32_t first = SaveManager::ReadUInt();
    const uint32_t second = SaveManager::ReadUInt();
    return std::make_shared<SaveEvent>(std::move(name), WorldData::FindHuman(first), WorldData::FindHuman(second));
}

} // namespace kingdom
