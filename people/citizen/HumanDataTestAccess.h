// HumanDataTestAccess: lets tests fill the citizen fields whose rules join later (bag, equipment, party, nested records).
#pragma once

#include <initializer_list>

#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "testing/RecordFileFixture.h"

namespace kingdom {

// Hands tests direct entry to a HumanData: references to its fields, calls to single rules of its
// decision chain, and two helpers that set up data. The forwarding functions take the citizen as
// first argument and return what the member returns, so a test can run one rule without those that
// precede it in the chain. The class holds no state, but ForgetTalkActivity resets data shared by
// all citizens, and Mood passes through the SaveManager and leaves it reset.
class HumanDataTestAccess {
public:
// Returns the field by reference, so a test can both read and assign it, as in money(m) = 500,
// with no setter in between. The deduced type follows the field when its declaration changes.
#define KINGDOM_HUMAN_TEST_FIELD(name) \
    static auto& name(HumanData& m) { return m.name; }
    KINGDOM_HUMAN_TEST_FIELD(sum)
    KINGDOM_HUMAN_TEST_FIELD(phFlags)
    KINGDOM_HUMAN_TEST_FIELD(life)
    KINGDOM_HUMAN_TEST_FIELD(peopleDays)
    KINGDOM_HUMAN_TEST_FIELD(tomorrowDate)
    KINGDOM_HUMAN_TEST_FIELD(todayDate)
    KINGDOM_HUMAN_TEST_FIELD(afterDateMan)
    KINGDOM_HUMAN_TEST_FIELD(countLover)
    KINGDOM_HUMAN_TEST_FIELD(brokenHeart)
    KINGDOM_HUMAN_TEST_FIELD(questData)
    KINGDOM_HUMAN_TEST_FIELD(money)
    KINGDOM_HUMAN_TEST_FIELD(deadPlayer)
    KINGDOM_HUMAN_TEST_FIELD(jobPoint)
    KINGDOM_HUMAN_TEST_FIELD(explorePoint)
    KINGDOM_HUMAN_TEST_FIELD(schoolPoint)
    KINGDOM_HUMAN_TEST_FIELD(matchPointLocal)
    KINGDOM_HUMAN_TEST_FIELD(matchPointTotal)
    KINGDOM_HUMAN_TEST_FIELD(talentsData)
    KINGDOM_HUMAN_TEST_FIELD(personality)
    KINGDOM_HUMAN_TEST_FIELD(hcg)
    KINGDOM_HUMAN_TEST_FIELD(companyRank)
    KINGDOM_HUMAN_TEST_FIELD(jobTitle)
    KINGDOM_HUMAN_TEST_FIELD(accessoryData)
    KINGDOM_HUMAN_TEST_FIELD(costumeData)
    KINGDOM_HUMAN_TEST_FIELD(endLicenceCostume)
    KINGDOM_HUMAN_TEST_FIELD(flgT)
    KINGDOM_HUMAN_TEST_FIELD(bagItems)
    KINGDOM_HUMAN_TEST_FIELD(equipItem)
    KINGDOM_HUMAN_TEST_FIELD(dateMode)
    KINGDOM_HUMAN_TEST_FIELD(mySmell)
    KINGDOM_HUMAN_TEST_FIELD(wantDungeon)
    KINGDOM_HUMAN_TEST_FIELD(dungeonMember)
    KINGDOM_HUMAN_TEST_FIELD(dungeonLeader)
    KINGDOM_HUMAN_TEST_FIELD(leftMotyuDays)
    KINGDOM_HUMAN_TEST_FIELD(wrapSlotNo)
    KINGDOM_HUMAN_TEST_FIELD(aloneCheckLevel)
#undef KINGDOM_HUMAN_TEST_FIELD
    static bool thinkBuyBazaar(HumanData& m) { return m.thinkBuyBazaar(); }
    static bool thinkPutItem(HumanData& m) { return m.thinkPutItem(); }
    // With cashOnly true, just the cash days 21 to 28 can succeed; false also opens the
    // subscription days.
    static bool thinkGibble(HumanData& m, bool cashOnly) { return m.thinkGibble(cashOnly); }
    static bool thinkChooseKnight(HumanData& m) { return m.thinkChooseKnight(); }
    static bool thinkCandidateGunner(HumanData& m) { return m.thinkCandidateGunner(); }
    static bool thinkFarmerEvent(HumanData& m) { return m.thinkFarmerEvent(); }
    static bool thinkTavernaNight(HumanData& m) { return m.thinkTavernaNight(); }
    static AreaName getGayaArea(HumanData& m) { return m.getGayaArea(); }
    // Differs from thinkCandidateGunner by its capital and final s: that one applies for
    // candidacy, this one sends an accepted candidate to a dungeon.
    static bool ThinkCandidateGunners(HumanData& m) { return m.ThinkCandidateGunners(); }
    // The decision chain's family and love rules.
    static bool talkToHusband(HumanData& m) { return m.talkToHusband(); }
    static bool talkToChild(HumanData& m) { return m.talkToChild(); }
    static bool talkToLover(HumanData& m, bool isNewLover, bool low30p) { return m.talkToLover(isNewLover, low30p); }
    static bool talkToParents(HumanData& m, bool lunch) { return m.talkToParents(lunch); }
    static bool tryWithGoHome(HumanData& m) { return m.tryWithGoHome(); }
    static bool talkAfterDate(HumanData& m) { return m.talkAfterDate(); }
    // The trade rules of the chain.
    static bool goToSaleItems(HumanData& m) { return m.goToSaleItems(); }
    static bool goCaravan(HumanData& m) { return m.goCaravan(); }
    static bool thinkTempleRetire(HumanData& m) { return m.thinkTempleRetire(); }
    static bool retryWorkingMotion(HumanData& m) { return m.retryWorkingMotion(); }
    // The "TalkActivity" answers are read again on next use.
    static void ForgetTalkActivity() { HumanData::jsonDoing.reset(); }
    // The personality values with exactly today's mood flags given (they are drawn otherwise).
    static void Mood(HumanData& m, uint8_t p, uint8_t d, uint8_t g, std::initializer_list<PersonalityData::personalFlags> flags)
    {
        // The flags are bit masks joined by OR, so masks 1 and 4 would give 5, a repeated flag
        // changes nothing and an empty list leaves 0.
        uint8_t bits = 0;
        for (PersonalityData::personalFlags f : flags) {
            bits = static_cast<uint8_t>(bits | static_cast<uint8_t>(f));
        }
        // The four bytes must stand in the order in which Load5792 reads them. The reset comes
        // after the load, so that the next test doesn't start with this record still open.
        SaveManagerTestAccess::OpenRead({p, d, g, bits});
        m.personality = PersonalityData::Load5792();
        SaveManager::Reset();
    }
};

} // namespace kingdom
