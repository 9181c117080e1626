// TalkCondition slots of quests: new quests of citizens and stewards for the player, quests ready to be reported, and rename items.
#include "server/user/User.h"
#include "talk/TalkCondition.h"
#include "talk/TalkConditionParty.h"

namespace kingdom {

using talkparty::human;
using talkparty::steward;
using QuestsGroup = StewardGroup;

namespace {

// Accepts null, because the helper below calls it before either being has been checked.
bool player(AnimalData* a) { return a && a->IsPlayer(); }

// The (steward, player) of the two in either order; nulls when they are not such a pair.
std::pair<StewardData*, HumanData*> questStewardAndPlayer(AnimalData* spk, AnimalData* lsn)
{
    // Puts the steward candidate in spk and the player candidate in lsn, whichever of them speaks.
    // The swap changes just this function's own copies of the pointers, so the caller's order is
    // untouched.
    if (player(spk)) {
        std::swap(spk, lsn);
    }
    StewardData* s = steward(spk);
    HumanData* p = human(lsn);
    // The player test is repeated here because the swap looks at spk alone: a steward talking to
    // an ordinary citizen causes no swap, and that citizen must still be refused. The result is
    // two valid pointers or two nulls, so callers need to test s alone.
    return s && p && p->IsPlayer() ? std::pair{s, p} : std::pair<StewardData*, HumanData*>{nullptr, nullptr};
}

// Shared test behind the Book and Bar slots. It needs a steward of the asked group, a current
// quest of the player at that index, and a passed achievement test for that quest.
bool isNowQuest(AnimalData* spk, AnimalData* lsn, QuestsGroup group, int32_t index)
{
    auto [s, p] = questStewardAndPlayer(spk, lsn);
    if (!s || s->Company() != group) {
        return false;
    }
    // A group other than Library falls through to the tavern list, so a new steward group would
    // need its own branch here. An index with no quest gives null, which the return line turns
    // into false.
    const MasterQuest* quest = group == QuestsGroup::Library ? p->GetCurrentLibraryQuest(index) : p->GetCurrentTavernQuest(index);
    return quest && p->TestAchievementQuest(quest->QuestId());
}

} // namespace

bool TalkCondition::chkNewStewardQuest(AnimalData* spk, AnimalData* lsn, StewardGroup group, int32_t index)
{
    auto [s, p] = questStewardAndPlayer(spk, lsn);
    // The order of the terms matters: s guards both dereferences, since p is set whenever s is. A
    // scan result of 0 means there is no new quest at this index.
    return s && s->Company() == group && p->ScanNewStewardQuest(s, index) != 0;
}

bool TalkCondition::chkNowBookQuestIndex(AnimalData* spk, AnimalData* lsn, int32_t index)
{
    return isNowQuest(spk, lsn, QuestsGroup::Library, index);
}

bool TalkCondition::chkNowBarQuestIndex(AnimalData* spk, AnimalData* lsn, int32_t index)
{
    return isNowQuest(spk, lsn, QuestsGroup::Tavern, index);
}

// The order of the arguments is fixed: manMob must be the player and youMob a citizen who is not.
// The pair is not swapped here as it is for stewards, so callers have to pass the player first.
bool TalkCondition::testQuestOwnHumanIndex(AnimalData* manMob, AnimalData* youMob, int32_t index)
{
    HumanData* man = human(manMob);
    HumanData* you = human(youMob);
    // A negative index is refused before the scan, so the cast to size_t below sees values from 0
    // up.
    if (!man || !you || index < 0 || !man->IsPlayer() || you->IsPlayer()) {
        return false;
    }
    const std::optional<std::vector<uint32_t>> offers = man->ScanNewQuest(you);
    // Index 2 needs at least three offers: with three the test is 3 > 2, with two it is false. An
    // empty optional counts as no offers.
    return offers && offers->size() > static_cast<size_t>(index);
}

// Works in one direction: the speaker must be the player, and the quest looked up is the one tied
// to the listener. With the roles reversed the answer is false.
bool TalkCondition::chkActiveQuestNPCIndex(AnimalData* spk, AnimalData* lsn, int32_t index)
{
    HumanData* s = human(spk);
    HumanData* l = human(lsn);
    return s && l && s->IsPlayer() && s->GetCurrentHumanQuest(l, index) != nullptr;
}

bool TalkCondition::chkNewBookQuest(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Library, 0); }
bool TalkCondition::chkNewBarQuest(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Tavern, 0); }
bool TalkCondition::chkNowBookQuest(AnimalData* s, AnimalData* l) { return chkNowBookQuestIndex(s, l, 0); }
bool TalkCondition::chkNowBarQuest(AnimalData* s, AnimalData* l) { return chkNowBarQuestIndex(s, l, 0); }
// As a plain negation this also holds when the two are not a steward and the player, for example
// for two citizens.
bool TalkCondition::chkNotNewBookQuest(AnimalData* s, AnimalData* l) { return !chkNewBookQuest(s, l); }
bool TalkCondition::chkNotNewBarQuest(AnimalData* s, AnimalData* l) { return !chkNewBarQuest(s, l); }
// The number in a slot's name is one more than the index it passes: chkNewBarQuest4 asks for index
// 3, and the name without a number asks for index 0.
bool TalkCondition::chkNewBarQuest2(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Tavern, 1); }
bool TalkCondition::chkNewBarQuest3(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Tavern, 2); }
bool TalkCondition::chkNewBarQuest4(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Tavern, 3); }
bool TalkCondition::chkNewBookQuest2(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Library, 1); }
bool TalkCondition::chkNewBookQuest3(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Library, 2); }
bool TalkCondition::chkNewBookQuest4(AnimalData* s, AnimalData* l) { return chkNewStewardQuest(s, l, QuestsGroup::Library, 3); }
bool TalkCondition::chkNowBookQuest2(AnimalData* s, AnimalData* l) { return chkNowBookQuestIndex(s, l, 1); }
bool TalkCondition::chkNowBookQuest3(AnimalData* s, AnimalData* l) { return chkNowBookQuestIndex(s, l, 2); }
bool TalkCondition::chkNowBookQuest4(AnimalData* s, AnimalData* l) { return chkNowBookQuestIndex(s, l, 3); }
bool TalkCondition::chkNowBarQuest2(AnimalData* s, AnimalData* l) { return chkNowBarQuestIndex(s, l, 1); }
bool TalkCondition::chkNowBarQuest3(AnimalData* s, AnimalData* l) { return chkNowBarQuestIndex(s, l, 2); }
bool TalkCondition::chkNowBarQuest4(AnimalData* s, AnimalData* l) { return chkNowBarQuestIndex(s, l, 3); }
// The Me forms swap the two beings, because here the listener is the player and the speaker is the
// citizen with the offers. The You forms below pass them straight, for a player who speaks.
bool TalkCondition::chkQuestOwnMe(AnimalData* s, AnimalData* l) { return testQuestOwnHumanIndex(l, s, 0); }
bool TalkCondition::chkQuestOwnMe2(AnimalData* s, AnimalData* l) { return testQuestOwnHumanIndex(l, s, 1); }
bool TalkCondition::chkQuestOwnMe3(AnimalData* s, AnimalData* l) { return testQuestOwnHumanIndex(l, s, 2); }
bool TalkCondition::chkQuestOwnYou(AnimalData* s, AnimalData* l) { return testQuestOwnHumanIndex(s, l, 0); }
bool TalkCondition::chkQuestOwnYou2(AnimalData* s, AnimalData* l) { return testQuestOwnHumanIndex(s, l, 1); }
bool TalkCondition::chkQuestOwnYou3(AnimalData* s, AnimalData* l) { return testQuestOwnHumanIndex(s, l, 2); }
bool TalkCondition::chkActiveQuestNPC(AnimalData* s, AnimalData* l) { return chkActiveQuestNPCIndex(s, l, 0); }
bool TalkCondition::chkActiveQuestNPC2(AnimalData* s, AnimalData* l) { return chkActiveQuestNPCIndex(s, l, 1); }
bool TalkCondition::chkActiveQuestNPC3(AnimalData* s, AnimalData* l) { return chkActiveQuestNPCIndex(s, l, 2); }

// ---- Rename items ----

bool TalkCondition::chkSpkHandRenameItem(AnimalData* spk, AnimalData*)
{
    HumanData* s = human(spk);
    // A hand item id of 0 is an empty hand and ends the test before the rename rule is asked.
    return s && s->HandItemId() != 0 && User::IsEnableRename(s->HandItemId());
}

bool TalkCondition::chkLsnHaveRenameItem(AnimalData*, AnimalData* lsn)
{
    HumanData* l = human(lsn);
    // Searches the listener's bag, unlike the speaker's slot above, which looks at the item in
    // hand.
    return l && l->FindBagItem([](const ItemData& item) { return User::IsEnableRename(item.Id()); }).IsExist();
}

} // namespace kingdom
