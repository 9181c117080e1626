// ZoneInterior: the furniture spot's category, texts, actions and first placement; ZoneIncubator: the slots' effects filed by name and kept in step with the incubators.
#include "field/zones/ZoneInterior.h"

#include <charconv>

#include "core/resources/SystemTextExt.h"
#include "economy/IncubatorData.h"
#include "field/Animal.h"
#include "field/InteriorModeController.h"
#include "field/zones/ZoneDrops.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/ParticleSystem.h"
#include "server/features/PremiumData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Tag = WorldData::Tag;
using Category = MasterInterior::Category;

// What a tag decides for a spot. Keeping the category and both action texts in one row means a new
// furniture tag needs one case in spotOf and nothing in the methods.
struct SpotTexts {
    Category category;
    SystemText store, pickup;
};

// Answers for any tag: one without a case gets Category::None and the general texts, so callers
// test the category instead of the tag.
SpotTexts spotOf(Tag tag)
{
    switch (tag) {
    case Tag::InteriorWall:
        return {Category::Wall, SystemText::ActionInteriorWallStore, SystemText::ActionInteriorWallPickup};
    case Tag::InteriorPlant:
        return {Category::Plant, SystemText::ActionInteriorPlantStore, SystemText::ActionInteriorPlantPickup};
    case Tag::InteriorWindow:
        return {Category::Window, SystemText::ActionInteriorWindowStore, SystemText::ActionInteriorWindowPickup};
    case Tag::InteriorMantlepiece:
        return {Category::Mantlepiece, SystemText::ActionInteriorMantlepieceStore,
                SystemText::ActionInteriorMantlepiecePickup};
    case Tag::InteriorTabletop:
        return {Category::Tabletop, SystemText::ActionInteriorTabletopStore, SystemText::ActionInteriorTabletopPickup};
    case Tag::InteriorFigureL:
        // The two figure sizes differ in category and store text but share the pickup text.
        return {Category::FigureL, SystemText::ActionInteriorFigureL, SystemText::ActionInteriorFigurePickup};
    case Tag::InteriorFigureM:
        return {Category::FigureM, SystemText::ActionInteriorFigureM, SystemText::ActionInteriorFigurePickup};
    default:
        return {Category::None, SystemText::ActionInteriorStore, SystemText::ActionInteriorPickup};
    }
}

} // namespace

// ---- ZoneInterior ----

MasterInterior::Category ZoneInterior::getCategory() { return spotOf(Tag()).category; }

bool ZoneInterior::CheckInteriorItemType(const ItemData& item)
{
    if (!item.IsInterior()) {
        return false;
    }
    const Category category = getCategory();
    // This must come before the row comparison: a row whose own type is None would otherwise equal
    // a spot without a category and be accepted.
    if (category == Category::None) {
        return false;
    }
    const MasterInterior* row = Master::GetInteriorRecord(item.Id());
    // An item without an interior row is refused, even though its item type says it is furniture.
    return row && row->InteriorType() == category;
}

bool ZoneInterior::IsMatchHandInterior(HumanData* human)
{
    if (!human || !human->IsPlayer()) {
        return false;
    }
    const ItemData hand = human->HandItem();
    // An empty hand is sorted out here, before the item's type and row are looked at.
    return hand.IsExist() && CheckInteriorItemType(hand);
}

// The order of the checks is the rule: who acts, then whether the spot is filled, then its
// category, and last the place.
ZoneInterior::ActionType ZoneInterior::GetActionType(HumanData* human)
{
    if (!human || !human->IsPlayer()) {
        return ActionType::None;
    }
    // Tested before category and place, so a piece can be taken back wherever the spot is. A
    // filled spot in area_port1 gives Pickup, while the same spot empty gives None there.
    if (Info() && Info()->Item().IsExist()) {
        return ActionType::Pickup;
    }
    if (getCategory() == Category::None) {
        return ActionType::None;
    }
    // One of the three grounds is enough. The home check asks the citizen, but the reference area
    // is read from the world's current area, so the two can differ.
    if (PremiumData::IsPremium() || human->IsArrivedHome() ||
        WorldData::LoadCurrentAreaName() == AreaName::area_reference2) {
        return ActionType::Store;
    }
    return ActionType::None;
}

std::optional<std::string> ZoneInterior::GetActionName(HumanData* human)
{
    switch (GetActionType(human)) {
    case ActionType::Store:
        return SystemTextExt::GetText(spotOf(Tag()).store);
    case ActionType::Pickup:
        return SystemTextExt::GetText(spotOf(Tag()).pickup);
    case ActionType::None:
        break;
    }
    // Reached only for ActionType::None; the base class then decides whether there is a name.
    return Zone::GetActionName(human);
}

// Asks the player's view object which zone of this spot's tag it stands in, then compares that
// zone with this one, so a neighbouring spot with the same tag does not answer as well.
bool ZoneInterior::IsConnectPlayer()
{
    if (!InteriorModeController::IsVirtualMode() || !IsExistInfo()) {
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    // The player's data can exist without a view object; there is then nobody standing anywhere,
    // and the answer is false.
    Animal* actor = player ? player->ViewObject() : nullptr;
    if (!actor) {
        return false;
    }
    Zone* standing = actor->GetStayZone(Tag());
    return standing && standing->ZoneEql(this);
}

void ZoneInterior::initialize()
{
    Zone::initialize();
    ShowDropAtItemPoint(*this, DropData::Kind::Interior);
    const GamePoint* old = ItemOldPoint();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // A piece already at the current marker wins: the old marker is then not looked at, and
    // whatever lies there stays in the drop data.
    if (IsExistInfo() || !old || !drops) {
        return;
    }
    const std::shared_ptr<DropData::DropInfo> left = drops->Find(old, DropData::Kind::Interior);
    // The first ShowDropAtItemPoint ran while the drop was still filed under the old point, so it
    // has to run again after the move. With the spot at x = 4 and "0" one unit aside, the drop
    // goes from (5, 1, 0) to (4, 1, 0).
    if (left && drops->RescuePointInterior(left->ItemId(), old, ItemPoint())) {
        ShowDropAtItemPoint(*this, DropData::Kind::Interior);
    }
}

// ---- ZoneIncubator ----

int32_t ZoneIncubator::getEffectNumber(const engine::GameObject& child, std::string_view key)
{
    const std::string& name = child.Name();
    // The second test leaves at least one character for the number: "Incubator_start" alone is
    // exactly as long as the key and gives -1.
    if (name.find(key) == std::string::npos || name.size() <= key.size()) {
        return -1;
    }
    const std::string_view rest = std::string_view(name).substr(key.size());
    int32_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole remainder must be digits that fit an int32_t. "A" fails at once, "1a" stops before
    // the end, and an overflowing number sets the error; each gives -1.
    if (error != std::errc() || end != rest.data() + rest.size()) {
        return -1;
    }
    // Names count from 1 and slots from 0, so a name ending in 0 comes out as -1 and is refused
    // like a name without a number.
    return number - 1;
}

bool ZoneIncubator::setEffectTrans(engine::GameObject& child, bool finished)
{
    const int32_t n = getEffectNumber(child, finished ? finishedEffectKey : inUseEffectKey);
    // The bound is the size set in initialize. With four incubators "Incubator_start5" gives 4 and
    // is refused; before initialize the list is empty and every child is.
    if (n < 0 || n >= static_cast<int32_t>(effectInfo.size())) {
        return false;
    }
    std::unique_ptr<EffectInfo>& entry = effectInfo[static_cast<size_t>(n)];
    // Whichever effect of a slot is found first makes the entry, and the other one joins it. A
    // slot with neither stays null, which Update has to allow for.
    if (!entry) {
        entry = std::make_unique<EffectInfo>();
    }
    if (finished) {
        entry->SetFinishedEffect(child);
    } else {
        entry->SetInUseEffect(child);
    }
    return true;
}

void ZoneIncubator::initialize()
{
    Zone::initialize();
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    // clear comes before resize because resize alone would keep the old entries and their effects;
    // now every slot starts as null.
    effectInfo.clear();
    effectInfo.resize(incubators ? static_cast<size_t>(incubators->IncubatorCount()) : 0);
    for (engine::GameObject* child : GetGameObject().Children()) {
        // A child is tried as a finished effect only after it was refused as a running one, so it
        // is filed once at most.
        if (!setEffectTrans(*child, false)) {
            setEffectTrans(*child, true);
        }
    }
}

void ZoneIncubator::Update()
{
    const std::shared_ptr<IncubatorData>& incubators = WorldData::IncubatorDatas();
    if (!incubators) {
        return;
    }
    for (size_t i = 0; i < effectInfo.size(); ++i) {
        // Null for a slot without children and for one that has only one of its two effects; both
        // are passed over.
        ActionPropaty<IncubatorStatus>* status = effectInfo[i] ? effectInfo[i]->Status() : nullptr;
        if (!status) {
            continue;
        }
        const auto slot = static_cast<int32_t>(i);
        // Emptiness is asked first, so IsFinished is consulted only for a slot that holds
        // something. The particles follow through the listener added in setStatusPropaty.
        status->SetValue(incubators->IsEmpty(slot)      ? IncubatorStatus::Empty
                         : incubators->IsFinished(slot) ? IncubatorStatus::Finished
                                                        : IncubatorStatus::InUse);
    }
}

// The listener holds a plain pointer to this entry, so it is taken off before the entry's members
// go.
ZoneIncubator::EffectInfo::~EffectInfo()
{
    if (status) {
        status->RemoveAll();
    }
}

engine::ParticleSystem* ZoneIncubator::EffectInfo::effectOf(engine::GameObject& child)
{
    return child.GetComponentInChildren<engine::ParticleSystem>(true);
}

void ZoneIncubator::EffectInfo::SetInUseEffect(engine::GameObject& child)
{
    engine::ParticleSystem* effect = effectOf(child);
    // Setting the same effect again changes nothing, so a running slot is not stopped or given a
    // new status. A child without particles does not return here; it empties the reference.
    if (effect && effect == inUseEffect.Get()) {
        return;
    }
    inUseEffect = engine::Ref<engine::ParticleSystem>(effect);
    if (effect) {
        child.SetActive(true);
        effect->Stop();
    }
    setStatusPropaty();
}

void ZoneIncubator::EffectInfo::SetFinishedEffect(engine::GameObject& child)
{
    engine::ParticleSystem* effect = effectOf(child);
    if (effect && effect == finishedEffect.Get()) {
        return;
    }
    finishedEffect = engine::Ref<engine::ParticleSystem>(effect);
    if (effect) {
        child.SetActive(true);
        effect->Stop();
    }
    setStatusPropaty();
}

void ZoneIncubator::EffectInfo::setStatusPropaty()
{
    // Both setters end here, so the effects may arrive in either order; the first call returns and
    // the second builds the status.
    if (!inUseEffect.Get() || !finishedEffect.Get()) {
        return;
    }
    if (status) {
        status->RemoveAll();
    }
    status = std::make_unique<ActionPropaty<IncubatorStatus>>(IncubatorStatus::Empty);
    // Capturing this is sound because entries cannot be copied and live behind unique_ptr: their
    // address stays the same when the vector moves its elements.
    status->Add([this](const IncubatorStatus& value) { apply(value); });
}

void ZoneIncubator::EffectInfo::apply(IncubatorStatus value)
{
    engine::ParticleSystem* running = inUseEffect.Get();
    engine::ParticleSystem* finished = finishedEffect.Get();
    // A setter given a child without particles can empty a reference after the status was built;
    // the listener then does nothing.
    if (!running || !finished) {
        return;
    }
    // The particle system may sit on an object below the named child, which is all the setters
    // switched on, so its own object is switched on here.
    running->GetGameObject().SetActive(true);
    finished->GetGameObject().SetActive(true);
    // Every case sets both effects, so the result does not depend on the previous status and at
    // most one of them plays.
    switch (value) {
    case IncubatorStatus::Finished:
        running->Stop();
        finished->Play();
        break;
    case IncubatorStatus::InUse:
        running->Play();
        finished->Stop();
        break;
    case IncubatorStatus::Empty:
        running->Stop();
        finished->Stop();
        break;
    }
}

} // namespace kingdom
