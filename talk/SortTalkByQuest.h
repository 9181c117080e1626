// SortTalkByQuest: the player's candidate lines with those of tutorial quests first, then those of event quests, then the rest, each by talk id.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "master/MasterQuest.h"
#include "people/kinds/StewardGroup.h"

namespace kingdom {

class AnimalData;
class HumanData;

class SortTalkByQuest {
public:
    // The record of line t for the two: the quest its first quest condition names.
    SortTalkByQuest(int32_t t, AnimalData* spk, AnimalData* lsn);

    int32_t TalkId() const { return talkId; }
    const MasterQuest* Quest() const { return quest; }
    MasterQuest::ViewGroup Group() const { return quest ? quest->Group() : MasterQuest::ViewGroup::Unknown; }
    int64_t Key() const { return static_cast<int64_t>(talkId) + convertGroupValue(Group()); }

    // The candidate list (line ids and a trailing total) in quest order; the list passed in when
    // no line has a quest, when it holds one line or none, or when the result would differ in size.
    static std::optional<std::vector<int32_t>> Execute(const std::optional<std::vector<int32_t>>& list,
                                                       AnimalData* speaker, AnimalData* listener);
    static int64_t convertGroupValue(MasterQuest::ViewGroup group);

    // The quest id of each kind of quest slot; 0 when there is none.
    static uint32_t getQuestOwnHumanIndex(HumanData* man, HumanData* you, int32_t index);
    static uint32_t getActiveQuestNPCIndex(AnimalData* speaker, AnimalData* listener, int32_t index);
    static uint32_t getNewStewardQuest(AnimalData* speaker, AnimalData* listener, StewardGroup group, int32_t index);
    static uint32_t getNowBookQuestIndex(AnimalData* speaker, AnimalData* listener, int32_t index);
    static uint32_t getNowBarQuestIndex(AnimalData* speaker, AnimalData* listener, int32_t index);

private:
    // The quest id the condition slot names, 0 for a slot that names none.
    static uint32_t questOfSlot(int32_t slot, AnimalData* spk, AnimalData* lsn);

    int32_t talkId = 0;
    const MasterQuest* quest = nullptr;
};

} // namespace kingdom
