// EventData: the slots by script name, the loading check with its double-cast rule, and the Need list's slot tests.
#include <charconv>

#include "core/util/EnumExt.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A slot's script name is this prefix and a decimal index, so "Actor02" means Actor3[2]. With
// LackPrefix in its place, the same digits in a Need ask for that slot to be empty.
constexpr std::string_view ActorPrefix = "Actor";
constexpr std::string_view LackPrefix = "Lack";

} // namespace

// The parts are views into the text, so the string behind it has to outlive them. Nothing is
// trimmed or dropped: "Actor02,Lack03" gives two parts, an empty text gives one empty part, and a
// trailing comma adds an empty last one.
std::vector<std::string_view> EventData::splitList(std::string_view text)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// An index outside the list, an unset reference and a slot with nobody cast all give null, so
// callers needn't tell these cases apart.
AnimalData* EventData::actor3Data(const Slots& slots, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) {
        return nullptr;
    }
    EventActor* slot = slots[static_cast<size_t>(index)].Get();
    return slot ? slot->AnimalData() : nullptr;
}

std::optional<int> EventData::slotIndex(std::string_view key)
{
    // Seven characters are the prefix and two digits, so "Actor2" is no slot name. Keys refused
    // here give no warning, because analyzeNeed passes every element through this lookup, plain
    // conditions such as "Family" included.
    if (key.size() < 7 || !key.starts_with(ActorPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = key.substr(ActorPrefix.size());
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number has to reach the end of the key: "Actor02" gives 2, while "Actor02x" stops at the
    // x and is refused with a warning.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        engine::Debug::LogWarning("EventData: '" + std::string(key) + "' names no actor slot");
        return std::nullopt;
    }
    return index;
}

AnimalData* EventData::getActors(std::string_view key) const
{
    const std::optional<int> index = slotIndex(key);
    return index ? actor3Data(Actor3, *index) : nullptr;
}

HumanData* EventData::GetActorHuman(std::string_view key) const
{
    AnimalData* cast = getActors(key);
    return cast ? cast->GetHuman() : nullptr;
}

EventActor* EventData::findViewActorObject(std::string_view key) const
{
    const std::optional<int> index = slotIndex(key);
    // The lookup through actor3Data comes first because it also proves the index in range for the
    // subscript below.
    if (!index || !actor3Data(Actor3, *index)) {
        return nullptr;
    }
    return Actor3[static_cast<size_t>(*index)].Get();
}

AreaName EventData::CurrentArea()
{
    // The area is looked up on first use and then kept; while the answer is still unknown, the
    // next call asks again.
    if (curArea == AreaName::unknown) {
        curArea = WorldData::LoadCurrentAreaName();
    }
    return curArea;
}

int EventData::countActors()
{
    // Zero stands for "not counted yet", so an empty cast is counted anew on each call, while a
    // count above zero is kept.
    if (cacheCount == 0) {
        cacheCount = castCount();
    }
    return cacheCount;
}

bool EventData::testLoadingList(const Slots& slots)
{
    for (const engine::Ref<EventActor>& ref : slots) {
        EventActor* slot = ref.Get();
        // A slot with nobody cast doesn't hold up the loading, whatever its model is doing.
        if (slot && slot->AnimalData() && slot->IsLoadingModel()) {
            return true;
        }
    }
    return false;
}

// True means that some cast slot is still loading, so the caller has to ask again. The first call
// that finds none loading settles the double casts, and later calls return false at once.
bool EventData::checkLoadingAll()
{
    if (isLoadFinished) {
        return false;
    }
    if (testLoadingList(Actor3)) {
        return true;
    }
    isLoadFinished = true;
    for (size_t i = 0; i < Actor3.size(); ++i) {
        EventActor* first = Actor3[i].Get();
        for (size_t j = i + 1; j < Actor3.size(); ++j) {
            AnimalData* a = first ? first->AnimalData() : nullptr;
            EventActor* second = Actor3[j].Get();
            AnimalData* b = second ? second->AnimalData() : nullptr;
            if (!a) {
                break;
            }
            if (!b || a != b) {
                continue;
            }
            // When two slots hold the same animal, the lower PriorityConflict gives way. With 1
            // against 3 the first slot is disabled and its search ends; with 2 against 2 the
            // earlier slot stays, the later one is disabled, and the search goes on for further
            // doubles.
            if (first->PriorityConflict < second->PriorityConflict) {
                first->SetDisableAnimal();
                break;
            }
            second->SetDisableAnimal();
        }
    }
    return false;
}

// The elements of Need are joined by "and": the first that fails ends the check, and a block
// without Need passes.
bool EventData::analyzeNeed(const Block& block)
{
    auto it = block.find(Keys::Need);
    if (it == block.end()) {
        return true;
    }
    for (std::string_view element : splitList(it->second)) {
        if (getActors(element)) {
            continue;
        }
        // A filled slot has already passed above, so an element with this prefix names an empty
        // slot, one that doesn't exist, or no valid slot at all.
        if (element.find(ActorPrefix) != std::string_view::npos) {
            return false;
        }
        // "Lack03" is turned into "Actor03" and looked up the same way, failing if somebody is
        // cast there. The limit of six characters lets longer conditions such as "LackFarmMVP" go
        // on to the enum below.
        if (const size_t lack = element.find(LackPrefix); lack != std::string_view::npos && element.size() <= 6) {
            std::string slot(element);
            slot.replace(lack, LackPrefix.size(), ActorPrefix);
            if (getActors(slot)) {
                return false;
            }
            continue;
        }
        needCond nc = needCond::Unknown;
        // A name that can't be parsed is only logged; it is then tested as Unknown, so the warning
        // is the script writer's sign of a misspelling.
        if (!EnumExt::TryParse(element, nc)) {
            engine::Debug::LogWarning("EventData: Need names no condition '" + std::string(element) + "'");
            nc = needCond::Unknown;
        }
        if (!testNeedOne(WorldData::PlayerData(), nc)) {
            return false;
        }
    }
    return true;
}

} // namespace kingdom
