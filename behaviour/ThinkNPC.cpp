// ThinkNPC: the catch-up at each period, the background advance with its skip pre-pass and the skip list.
#include "behaviour/ThinkNPC.h"

#include <algorithm>

#include "behaviour/ActionData.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using AnimalList = std::vector<std::shared_ptr<AnimalData>>;

bool babyOrUnborn(const AnimalData& mob)
{
    const HumanData* man = mob.GetHuman();
    return man && (man->IsBaby() || man->IsFetus());
}

// Without a player nobody counts as being here.
bool inPlayersArea(const AnimalData& mob)
{
    const HumanData* pc = WorldData::PlayerData();
    return pc && mob.NowArea() == pc->NowArea();
}

bool waitsToBeDrawn(const AnimalData& mob)
{
    const std::optional<WorldData::AnimalList>& waiting = WorldData::ListDelayViewMember();
    return waiting && std::any_of(waiting->begin(), waiting->end(), [&mob](const std::shared_ptr<AnimalData>& w) {
               return w && w->AnimalId() == mob.AnimalId();
           });
}

// Called only after an update that reported activity; a mob that did nothing is not stamped and
// can still count as stopped.
void stamp(AnimalData& mob) { mob.UpdateTimer(WorldData::Today()); }

} // namespace

void ThinkNPC::ResetClassState()
{
    // Both fields go together: an old date equal to today's would keep getSkipList from building a
    // new list.
    listCurSkips.reset();
    lastSkipDate = 0;
}

void ThinkNPC::ExecuteNPC()
{
    const GameDate* now = WorldData::Today();
    // The mobs are gathered before any of them acts, so an update that changes the world's
    // dictionary cannot disturb the loop over it.
    AnimalList list;
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        if (!mob || mob->IsPlayer() || mob->IsActive() || !mob->IsLiving() || mob->IsHide() || mob->IsMonster()) {
            continue;
        }
        if (const HumanData* man = mob->GetHuman(); man && man->IsBaby()) {
            continue;
        }
        if (!WorldData::IsSkipping() && mob->StoppedTime(now) < 1) {
            continue;
        }
        list.push_back(mob);
    }
    // A limit of 0 means one update per mob, whatever its stopped time; 8 caps the catch-up.
    ExecuteListNPC(list, WorldData::IsSkipping() ? 0 : 8);
}

void ThinkNPC::ExecuteListNPC(const AnimalList& list, int32_t maxKoku)
{
    const GameDate* now = WorldData::Today();
    for (const std::shared_ptr<AnimalData>& mob : list) {
        if (!mob) {
            continue;
        }
        if (maxKoku > 0) {
            const int32_t stopped = mob->StoppedTime(now);
            if (stopped < 1) {
                continue;
            }
            // A mob stopped for 3 gets 3 updates, one stopped for 20 gets 8.
            const int32_t n = std::min(stopped, maxKoku);
            bool active = false;
            for (int32_t i = 0; i < n; ++i) {
                // The update stands left of the ||, so it runs in every round. The other way
                // round, the first active round would end the catch-up.
                active = mob->UpdateActionNPC(false) || active;
            }
            if (active) {
                stamp(*mob);
            }
        } else if (mob->UpdateActionNPC(false)) {
            stamp(*mob);
        }
    }
}

void ThinkNPC::BackgroundNPC() { npcControl(); }

void ThinkNPC::EscapeNPC() { npcControl(); }

// Returns false only when a save is running, before anything is touched. While skipping, mobs with
// a goal elsewhere are first moved out of the player's area, then others are drawn and updated
// until the budget is spent. Otherwise at most one mob is updated per call.
bool ThinkNPC::npcControl()
{
    const GameSystem* gs = GameSystem::Instance();
    if (gs && gs->IsNowSaving()) {
        return false;
    }
    const bool skipping = WorldData::IsSkipping();
    std::optional<AnimalList> candidates;
    if (skipping) {
        // This is a copy, so delSkipList can shorten listCurSkips while the loop below walks the
        // candidates.
        candidates = getSkipList(true);
        const size_t before = listCurSkips ? listCurSkips->size() : 0;
        for (const std::shared_ptr<AnimalData>& mob : candidates.value_or(AnimalList{})) {
            if (!mob || babyOrUnborn(*mob)) {
                continue;
            }
            const AreaName now = mob->NowArea();
            const AreaName goal = mob->GoalArea();
            if (!AreaNameExt::IsEnable(goal) || goal == now) {
                continue;
            }
            AreaName target = goal;
            // With traffic of 20 or less the mob goes straight to its goal. From 21 on, one
            // without the preference goes only to the area Adjoin gives, and stays on the list if
            // that leads nowhere new.
            if (!ActionData::TestPreference(mob.get(), false) && WorldData::GetAreaTraffic(goal, false) >= 21) {
                target = LinkAreaData::Adjoin(now, goal, nullptr);
                if (!AreaNameExt::IsEnable(target) || target == now) {
                    continue;
                }
            }
            mob->ChangeCurrentArea(target, true);
            if (mob->ViewObject()) {
                WorldData::EraseAnimalView(mob.get());
            }
            if (WorldData::IsDelayDrawing(mob.get())) {
                WorldData::CancelWaitDraw(mob.get());
            }
            // The mob has been moved on already; left on the list it could be drawn again below.
            delSkipList(mob.get());
        }
        const size_t after = listCurSkips ? listCurSkips->size() : 0;
        if (after != before) {
            // The copy still holds the mobs that left, so it is taken anew before its size sets
            // the budget.
            candidates = listCurSkips && !listCurSkips->empty() ? listCurSkips : std::nullopt;
        }
    }
    int32_t budget = std::min(15, WorldData::CountActiveAnimals());
    if (candidates && !candidates->empty()) {
        // With 4 active mobs and 9 candidates the budget is 9; 40 candidates give 15.
        budget = std::min(15, std::max(WorldData::CountActiveAnimals(), static_cast<int32_t>(candidates->size())));
    }
    const HumanData* pc = WorldData::PlayerData();
    while (budget >= 1) {
        const std::shared_ptr<AnimalData> mob = getSkipRand();
        --budget;
        if (!mob) {
            if (!skipping) {
                break;
            }
            continue;
        }
        // Noted before the update, which may itself move the mob away.
        const bool wasHere = inPlayersArea(*mob);
        bool hide = true;
        bool pass = false;
        if (wasHere) {
            if (skipping) {
                if (!mob->IsHuman()) {
                    // Gives the draw back: an animal beside the player costs no budget while
                    // skipping.
                    ++budget;
                }
            } else if (waitsToBeDrawn(*mob)) {
                // A mob still waiting to be drawn is passed over, unless it has a goal elsewhere
                // and has been stopped for at least 1.
                pass = !(AreaNameExt::IsEnable(mob->GoalArea()) && mob->GoalArea() != mob->NowArea() &&
                         mob->StoppedTime(WorldData::Today()) >= 1);
            } else {
                hide = false;
            }
        }
        if (skipping && mob->IsPlayer()) {
            pass = true;
        }
        if (pass) {
            if (budget == 0) {
                break;
            }
            continue;
        }
        if (mob->UpdateActionNPC(hide)) {
            stamp(*mob);
            if (wasHere && !mob->IsPlayer()) {
                const AreaName goal = mob->GoalArea();
                // A mob that has just left the player's area while skipping is taken the rest of
                // the way, unless its goal is where the player stands.
                if (skipping && AreaNameExt::IsEnable(goal) && goal != mob->NowArea() && pc &&
                    goal != pc->NowArea() && !inPlayersArea(*mob)) {
                    mob->ChangeCurrentArea(goal, false);
                }
                if (!inPlayersArea(*mob)) {
                    WorldData::EraseAnimalView(mob.get());
                }
            }
        } else if (skipping && mob->IsHuman()) {
            mob->InitialyzeActionNPC();
        }
        if (!skipping) {
            break;
        }
    }
    return true;
}

std::optional<AnimalList> ThinkNPC::getSkipList(bool dup)
{
    const HumanData* pc = WorldData::PlayerData();
    const GameDate* now = WorldData::Today();
    if (!WorldData::IsSkipping() || pc == nullptr || now == nullptr) {
        listCurSkips.reset();
        return std::nullopt;
    }
    if (now->Value() != lastSkipDate) {
        // The first entry speaks for the whole list: if it is still with the player on a new date,
        // the list is kept. Entries are checked for null when added, so it can be dereferenced.
        if (listCurSkips && !listCurSkips->empty() && !inPlayersArea(*listCurSkips->front())) {
            listCurSkips.reset();
        }
        if (!listCurSkips || listCurSkips->empty()) {
            AnimalList list;
            for (const auto& [id, mob] : WorldData::DictAnimals()) {
                if (mob && !mob->IsPlayer() && mob->IsLiving() && !mob->IsEvent() && inPlayersArea(*mob) &&
                    !babyOrUnborn(*mob)) {
                    list.push_back(mob);
                }
            }
            listCurSkips = std::move(list);
            // The date is noted even when nobody was found, so an empty area is not searched again
            // until the date changes.
            lastSkipDate = now->Value();
        }
    }
    if (!listCurSkips || listCurSkips->empty()) {
        listCurSkips.reset();
        return std::nullopt;
    }
    // Returned by value, the caller always works on a copy; dup only documents the intent.
    (void)dup;
    return listCurSkips;
}

std::shared_ptr<AnimalData> ThinkNPC::getSkipRand()
{
    if (WorldData::IsSkipping() && listCurSkips && !listCurSkips->empty()) {
        const auto size = static_cast<int32_t>(listCurSkips->size());
        // The index is valid only if RangeRandom leaves out its upper bound.
        const auto index = static_cast<size_t>(size == 1 ? 0 : EngineUtility::RangeRandom(0, size));
        // The pointer is copied first, because erase destroys the list's own.
        std::shared_ptr<AnimalData> mob = (*listCurSkips)[index];
        listCurSkips->erase(listCurSkips->begin() + static_cast<std::ptrdiff_t>(index));
        return mob;
    }
    // Reached outside skipping and also once the list is used up; the draw then falls back to the
    // active animals.
    listCurSkips.reset();
    return WorldData::GetActiveAnimal();
}

void ThinkNPC::delSkipList(const AnimalData* ad)
{
    if (!listCurSkips || ad == nullptr) {
        return;
    }
    const uint32_t id = ad->AnimalId();
    // Matches by id, so every entry of that animal goes.
    listCurSkips->erase(std::remove_if(listCurSkips->begin(), listCurSkips->end(),
                                       [id](const std::shared_ptr<AnimalData>& a) { return a && a->AnimalId() == id; }),
                        listCurSkips->end());
}

} // namespace kingdom
