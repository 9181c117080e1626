// EventData: the tables of a meal: the food each eater puts on its table, the eating motion that eats it or tells a fortune, and the food finished when the event ends.
#include <cmath>

#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "field/AbstractController.h"
#include "field/zones/ZoneTable.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Keys = EventData::Keys;
using Label = ScheduleSystem::EventLabel;

// How close a table must stand to its mark in each axis.
constexpr float TableMatch = 0.001f;

// Without a save or a current day the answer is false, so the meal code then treats the day as an
// ordinary one.
bool isHarvestDay()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsHarvestDay();
}

bool isWorkBudget()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->IsWorkBudget();
}

// These labels share two rules: chooseTableFood ignores what the eater carries, and
// OnAnimationEvent may tell a fortune instead of eating the dish.
bool isPubMeal(Label label) { return label == Label::LoverDate03 || label == Label::Drink || label == Label::Drink2; }

// The aliasing constructor shares the ownership that already exists and only points at the
// HumanData. A new shared_ptr built from the raw pointer alone would be a second owner and delete
// the citizen twice.
std::shared_ptr<HumanData> sharedHuman(HumanData* man)
{
    return man ? std::shared_ptr<HumanData>(man->shared_from_this(), man) : nullptr;
}

// The first bag stack with a piece of table food, with the age flag when one is asked.
uint32_t firstTableFood(const HumanData& man, std::optional<MasterItem::Flags> flag)
{
    // Callers read an Id of 0 as "nothing found". Stacks with a count of zero are passed over, and
    // without a flag the age is not looked at.
    return man
        .FindBagItem([flag](const ItemData& item) {
            return item.Count() > 0 && item.IsTableFood() && (!flag || item.TestFlag(*flag));
        })
        .Id();
}

} // namespace

// A table is found by place, not by its own name: the mark gives a position and the table standing
// there is returned. The result is null when the controller, the field, the mark or a table at
// that spot is lacking.
engine::GameObject* EventData::findTableAt(std::string_view markName)
{
    AbstractController* controller = AbstractController::GetInstance();
    engine::GameObject* field = controller ? controller->GetFieldObject(WorldData::Tag::Field) : nullptr;
    const std::optional<std::vector<engine::GameObject*>> tables =
        controller ? controller->GetFieldObjects(WorldData::Tag::Table) : std::nullopt;
    if (!field || !tables) {
        return nullptr;
    }
    engine::GameObject* mark = nullptr;
    for (engine::GameObject* child : field->Children()) {
        if (child->Name() == markName) {
            mark = child;
            break;
        }
    }
    if (!mark) {
        return nullptr;
    }
    const engine::Vector3 at = mark->GetTransform().Position();
    for (engine::GameObject* table : *tables) {
        const engine::Vector3 p = table->GetTransform().Position();
        // Each axis is compared by itself. A table 0.0005 above its mark matches, one 0.002 away
        // does not.
        if (std::fabs(p.x - at.x) < TableMatch && std::fabs(p.y - at.y) < TableMatch && std::fabs(p.z - at.z) < TableMatch) {
            return table;
        }
    }
    return nullptr;
}

ZoneTable* EventData::FoodTable(uint32_t manId) const
{
    if (!listFoodTables) {
        return nullptr;
    }
    const auto it = listFoodTables->find(manId);
    return it != listFoodTables->end() ? it->second.Get() : nullptr;
}

// The result is true on every path, so it doesn't tell whether food was served. Only the one actor
// of TmpTarget is served, while eatAtDinner goes through all the block's targets.
bool EventData::analyzeZoneTable(const Block& block)
{
    const std::string* mark = keyValue(block, Keys::ZoneTable);
    if (!mark || mark->empty()) {
        return true;
    }
    engine::GameObject* table = findTableAt(*mark);
    AnimalData* target = TmpTarget();
    putFoodOnTable(target ? target->GetHuman() : nullptr, table ? table->GetComponent<ZoneTable>() : nullptr);
    return true;
}

// Picks the id to serve, where 0 means the eater brings nothing and putFoodOnTable must find a
// default. It also changes the eater on a pub's harvest day, when the meal is first added to his
// items.
uint32_t EventData::chooseTableFood(HumanData& man)
{
    if (EventID == Label::PlayFriend) {
        return 0;
    }
    if (isPubMeal(EventID)) {
        if (!isHarvestDay()) {
            return 0;
        }
        const bool budget = isWorkBudget();
        // With the work budget an adult gets HarvestDinner and a child HarvestPlate; without it an
        // adult gets MatoraSetMenu and a child MatoraLunch.
        const uint32_t meal = man.IsAdult() ? (budget ? ItemLabel::HarvestDinner : ItemLabel::MatoraSetMenu)
                                            : (budget ? ItemLabel::HarvestPlate : ItemLabel::MatoraLunch);
        man.AddItem(meal, 1);
        return meal;
    }
    uint32_t food = man.HandItemId();
    // A hand item that is no table food doesn't count, and the bag is searched instead.
    if (food == 0 || !ItemData(food, 1).IsTableFood()) {
        food = firstTableFood(man, std::nullopt);
    }
    const MasterItem::Flags age = man.IsAdult() ? MasterItem::Flags::Adult : MasterItem::Flags::Child;
    if (food != 0) {
        const MasterItem* row = ItemData(food, 1).Item();
        // Food for the other age is swapped for the first bag piece of the right age. An adult
        // with a child's dish in hand and an adult dish in the bag serves the bag's dish; with the
        // child's dish alone the result is 0.
        if (!row || !row->TestFlag(age)) {
            food = firstTableFood(man, age);
        }
    }
    return food;
}

void EventData::putFoodOnTable(HumanData* man, ZoneTable* zone)
{
    if (!man || !zone) {
        return;
    }
    uint32_t food = chooseTableFood(*man);
    // Taken before the default is chosen, because afterwards food is no longer 0. The student's
    // lunch and the school's list both depend on it.
    const bool hadOwn = food != 0;
    if (!hadOwn) {
        food = EventID == Label::School
                   ? ItemLabel::PasaPasaPan
                   : ItemLabel::DefaultFood[static_cast<size_t>(
                         EngineUtility::RangeRandom(0, static_cast<int32_t>(ItemLabel::DefaultFood.size())))];
        man->AddItem(food, 1);
    }
    // An id without an existing item ends here, before the table is recorded for this eater.
    if (!ItemData(food, 1).IsExist()) {
        return;
    }
    man->CancelFoodEventCollision();
    DropData* drops = WorldData::DropData().get();
    const GamePoint* point = zone->ItemPoint();
    // Only an empty table takes a dish. A second eater at a full table puts nothing down, but is
    // still recorded below.
    if (drops && point && !drops->IsPutFood(point)) {
        if (EventID == Label::Dinner && man->IsStudent() && !man->IsPlayer() && hadOwn) {
            // A student keeps a piece of his own food for tomorrow's lunch.
            man->AddItem(food, 1);
        }
        if (EventID == Label::School) {
            if (CompanyData* companys = WorldData::Companys().get(); companys && companys->School) {
                companys->School->AppendLunchList(man->ManId(), food, hadOwn);
            }
        }
        // The table's info is the link to the dish for the later steps: eatAtDinner reads it,
        // while OnAnimationEvent and finishFoodTables also clear it.
        zone->SetInfo(drops->Drop(man, point, food, DropData::Kind::Food));
        man->RemoveHandItem(true);
    }
    if (!listFoodTables) {
        listFoodTables.emplace();
    }
    (*listFoodTables)[man->ManId()] = engine::Ref<ZoneTable>(zone);
    if (engine::Camera* camera = CurrentCamera()) {
        zone->LookAtCamera(camera);
    }
}

// Reached from analyzeMotion for the eating motion of a Dinner. An actor without a table or dish
// is skipped, and two eaters recorded at one table both eat its dish.
void EventData::eatAtDinner(const Block& block)
{
    if (!listFoodTables) {
        return;
    }
    for (EventActor* slot : getTargetActor(block)) {
        AnimalData* cast = slot->AnimalData();
        HumanData* man = cast ? cast->GetHuman() : nullptr;
        const auto it = man ? listFoodTables->find(man->ManId()) : listFoodTables->end();
        ZoneTable* zone = it != listFoodTables->end() ? it->second.Get() : nullptr;
        // The two arms differ in type, so the result is a temporary shared_ptr that the const
        // reference keeps alive. The drop therefore lasts through this pass.
        const std::shared_ptr<DropData::DropInfo>& drop = zone ? zone->Info() : nullptr;
        if (drop && ItemData(drop->ItemId(), 1).IsExist()) {
            // The dish stays on the table; the citizen has eaten his fill.
            man->EatItem(drop->ItemId());
        }
    }
}

void EventData::OnAnimationEvent(EventActor* actor, int32_t eType, const std::string& /*param*/, const std::string& curMotion)
{
    AnimalData* cast = actor ? actor->AnimalData() : nullptr;
    if (!cast || eType != 0 || curMotion != keyMotionSitdownEat()) {
        return;
    }
    HumanData* man = cast->GetHuman();
    // School eats; a pub meal on a harvest day tells a fortune; nothing else happens here.
    const bool fortune = isPubMeal(EventID);
    // A Dinner leaves here, since its dish was already eaten through eatAtDinner.
    if (!fortune && EventID != Label::School) {
        return;
    }
    if (fortune &&
        (!man || man->CurrentFortune() || AreaData::CurrentAreaType() != AreaData::AreaType::Pub || !isHarvestDay())) {
        return;
    }
    if (!man || !listFoodTables) {
        return;
    }
    const auto it = listFoodTables->find(man->ManId());
    ZoneTable* zone = it != listFoodTables->end() ? it->second.Get() : nullptr;
    // Once a school lunch is eaten the info is null, so a repeated event of the same motion stops
    // here and eats nothing more.
    if (!zone || !zone->Info()) {
        return;
    }
    if (fortune) {
        zone->StartFortune(man, false);
        return;
    }
    if (DropData* drops = WorldData::DropData().get()) {
        const std::shared_ptr<GamePoint> point = zone->Info()->Point();
        drops->FoodEat(sharedHuman(man), point.get());
    }
    zone->SetInfo(nullptr);
}

void EventData::finishFoodTables()
{
    if (!listFoodTables) {
        return;
    }
    DropData* drops = WorldData::DropData().get();
    for (auto& [id, ref] : *listFoodTables) {
        ZoneTable* zone = ref.Get();
        // If two eaters share a table, the first one in the map eats the dish and clears the info,
        // and the second is skipped here.
        if (!zone || !zone->Info()) {
            continue;
        }
        const std::shared_ptr<AnimalData> who = WorldData::FindAnimal(id);
        // An eater who is gone or dead eats nothing, but the table's info is cleared all the same.
        if (who && who->IsLiving() && who->GetHuman() && drops) {
            const std::shared_ptr<GamePoint> point = zone->Info()->Point();
            drops->FoodEat(sharedHuman(who->GetHuman()), point.get());
        }
        zone->SetInfo(nullptr);
    }
    listFoodTables.reset();
}

} // namespace kingdom
