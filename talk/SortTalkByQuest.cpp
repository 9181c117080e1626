// SortTalkByQuest: the quest tied to each candidate line through its quest conditions, and the stable order by group and talk id.
#include "talk/SortTalkByQuest.h"

#include <algorithm>

#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "talk/TalkData.h"

namespace kingdom {

namespace {

using SortGroup = StewardGroup;

// Reorders candidate talk lines so that those tied to tutorial quests come first, those of event
// quests next and the rest last. Execute builds a record for each line, and the constructor walks
// the line's condition slots through questOfSlot, which turns a slot into a quest id by way of the
// steward, citizen or active quest lookups. The first id that has a master row wins. Zero means no
// quest throughout, so a lookup on the wrong pair simply names none. The records are then sorted
// by talk id shifted down by quest group.
HumanData* sortCitizen(AnimalData* a) { return a && a->IsHuman() ? a->GetHuman() : nullptr; }

// The (steward, player) of the two in either order; nulls when they are not such a pair.
std::pair<StewardData*, HumanData*> stewardAndPlayer(AnimalData* spk, AnimalData* lsn)
{
    // Puts the other party in the steward's place, so one check serves both orders. Either pointer
    // may still be null after the swap, so both are tested again below.
    if (spk && spk->IsPlayer()) {
        std::swap(spk, lsn);
    }
    StewardData* s = spk && spk->IsSteward() ? spk->GetSteward() : nullptr;
    HumanData* p = sortCitizen(lsn);
    return s && p && p->IsPlayer() ? std::pair{s, p} : std::pair<StewardData*, HumanData*>{nullptr, nullptr};
}

uint32_t idOf(const MasterQuest* quest) { return quest ? quest->QuestId() : 0; }

uint32_t nowQuest(AnimalData* spk, AnimalData* lsn, SortGroup group, int32_t index)
{
    auto [s, p] = stewardAndPlayer(spk, lsn);
    if (!s || s->Company() != group) {
        return 0;
    }
    return idOf(group == SortGroup::Library ? p->GetCurrentLibraryQuest(index) : p->GetCurrentTavernQuest(index));
}

} // namespace

uint32_t SortTalkByQuest::getQuestOwnHumanIndex(HumanData* man, HumanData* you, int32_t index)
{
    // man has to be the player and you must not be, so a swapped pair gives 0. The negative index
    // is refused before the cast to size_t, where -1 would become a huge number.
    if (!man || !you || index < 0 || !man->IsPlayer() || you->IsPlayer()) {
        return 0;
    }
    const std::optional<std::vector<uint32_t>> offers = man->ScanNewQuest(you);
    return offers && offers->size() > static_cast<size_t>(index) ? (*offers)[static_cast<size_t>(index)] : 0;
}

uint32_t SortTalkByQuest::getActiveQuestNPCIndex(AnimalData* speaker, AnimalData* listener, int32_t index)
{
    HumanData* s = sortCitizen(speaker);
    HumanData* l = sortCitizen(listener);
    // One direction counts here: the speaker must be the player, and no swap is made as for
    // stewards.
    return s && l && s->IsPlayer() ? idOf(s->GetCurrentHumanQuest(l, index)) : 0;
}

uint32_t SortTalkByQuest::getNewStewardQuest(AnimalData* speaker, AnimalData* listener, StewardGroup group, int32_t index)
{
    auto [s, p] = stewardAndPlayer(speaker, listener);
    return s && s->Company() == group ? p->ScanNewStewardQuest(s, index) : 0;
}

uint32_t SortTalkByQuest::getNowBookQuestIndex(AnimalData* speaker, AnimalData* listener, int32_t index)
{
    return nowQuest(speaker, listener, SortGroup::Library, index);
}

uint32_t SortTalkByQuest::getNowBarQuestIndex(AnimalData* speaker, AnimalData* listener, int32_t index)
{
    return nowQuest(speaker, listener, SortGroup::Tavern, index);
}

// The slot numbers are ids of the TalkCondition table, and the last argument is the zero-based
// place among several quests: 140, 481, 482 and 539 ask for library offers 0 to 3. Slots 383 and
// 384 are quest slots too, but they fall to the default and name no quest.
uint32_t SortTalkByQuest::questOfSlot(int32_t slot, AnimalData* spk, AnimalData* lsn)
{
    HumanData* s = sortCitizen(spk);
    HumanData* l = sortCitizen(lsn);
    switch (slot) {
    case 140: return getNewStewardQuest(spk, lsn, SortGroup::Library, 0);
    case 141: return getNewStewardQuest(spk, lsn, SortGroup::Tavern, 0);
    case 142: return getNowBookQuestIndex(spk, lsn, 0);
    case 143: return getNowBarQuestIndex(spk, lsn, 0);
    // Listener first: the listener must be the player and the speaker has the offer. Slot 340 is
    // the reverse.
    case 339: return getQuestOwnHumanIndex(l, s, 0);
    case 340: return getQuestOwnHumanIndex(s, l, 0);
    case 341: return getActiveQuestNPCIndex(spk, lsn, 0);
    case 479: return getNewStewardQuest(spk, lsn, SortGroup::Tavern, 1);
    case 480: return getNewStewardQuest(spk, lsn, SortGroup::Tavern, 2);
    case 481: return getNewStewardQuest(spk, lsn, SortGroup::Library, 1);
    case 482: return getNewStewardQuest(spk, lsn, SortGroup::Library, 2);
    case 483: return getQuestOwnHumanIndex(l, s, 1);
    case 484: return getQuestOwnHumanIndex(l, s, 2);
    case 485: return getQuestOwnHumanIndex(s, l, 1);
    case 486: return getQuestOwnHumanIndex(s, l, 2);
    case 487: return getNowBookQuestIndex(spk, lsn, 1);
    case 488: return getNowBookQuestIndex(spk, lsn, 2);
    case 489: return getNowBarQuestIndex(spk, lsn, 1);
    case 490: return getNowBarQuestIndex(spk, lsn, 2);
    case 491: return getActiveQuestNPCIndex(spk, lsn, 1);
    case 492: return getActiveQuestNPCIndex(spk, lsn, 2);
    case 538: return getNewStewardQuest(spk, lsn, SortGroup::Tavern, 3);
    case 539: return getNewStewardQuest(spk, lsn, SortGroup::Library, 3);
    case 540: return getNowBookQuestIndex(spk, lsn, 3);
    case 541: return getNowBarQuestIndex(spk, lsn, 3);
    default: return 0;
    }
}

SortTalkByQuest::SortTalkByQuest(int32_t t, AnimalData* spk, AnimalData* lsn) : talkId(t)
{
    const TalkData::msgData* line = TalkData::getTalkData(t);
    // A line without talk data keeps a null quest and sorts by its bare id.
    if (!line) {
        return;
    }
    for (const int32_t slot : line->CheckId()) {
        const uint32_t id = questOfSlot(slot, spk, lsn);
        if (id == 0) {
            continue;
        }
        // A quest id without a master row is passed over.
        quest = Master::GetQuestRecord(id);
        if (quest) {
            return;
        }
    }
}

// Talk 3500 of a tutorial quest gets key -1996500, talk 1200 of an event quest gets -998800 and
// plain talk 40 stays 40, so they sort in that order. The bands stay apart as long as talk ids run
// from 0 to below 1000000.
int64_t SortTalkByQuest::convertGroupValue(MasterQuest::ViewGroup group)
{
    switch (group) {
    case MasterQuest::ViewGroup::Tutorial: return -2000000;
    case MasterQuest::ViewGroup::Event: return -1000000;
    default: return 0;
    }
}

std::optional<std::vector<int32_t>> SortTalkByQuest::Execute(const std::optional<std::vector<int32_t>>& list,
                                                             AnimalData* speaker, AnimalData* listener)
{
    // The last entry is a total, not a line, so size 2 means one line and nothing to sort.
    if (!list || list->size() <= 2) {
        return list;
    }
    std::vector<SortTalkByQuest> records;
    records.reserve(list->size() - 1);
    bool anyQuest = false;
    // Stops before the trailing total, which would otherwise be looked up as a talk id.
    for (size_t i = 0; i + 1 < list->size(); ++i) {
        records.emplace_back((*list)[i], speaker, listener);
        anyQuest = anyQuest || records.back().Quest() != nullptr;
    }
    // Without a quest the caller's order stands; sorting would rearrange the lines by plain id.
    if (!anyQuest) {
        return list;
    }
    // Keys in 64 bits and compared, never subtracted; equal keys keep the list's order.
    std::stable_sort(records.begin(), records.end(),
                     [](const SortTalkByQuest& a, const SortTalkByQuest& b) { return a.Key() < b.Key(); });
    std::vector<int32_t> sorted;
    sorted.reserve(list->size());
    for (const SortTalkByQuest& record : records) {
        sorted.push_back(record.TalkId());
    }
    sorted.push_back(list->back());
    if (sorted.size() != list->size()) {
        return list;
    }
    return sorted;
}

} // namespace kingdom
