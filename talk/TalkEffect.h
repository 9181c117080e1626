// TalkEffect: what a spoken talk line does, and the birth rules the effects and the conditions share.
#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/util/EnumTable.h"
#include "events/schedule/EventLabel.h"
#include "master/ItemType.h"
#include "world/areas/AreaName.h"

namespace kingdom {

class AnimalData;
class HumanData;

// The kinds of dungeon party member, as "DungeonList" names them.
#define KINGDOM_TALK_DUNGEON_GROUP(X)                                                                \
    X(none, 0) X(knight_major, 1) X(striker_major, 2) X(gunner_major, 3) X(warrior_major, 4) X(citizen, 5) \
    X(child, 6) X(traveler, 7)

class TalkEffect {
public:
    KINGDOM_ENUM_IN_CLASS(dungeonGroup, int32_t, KINGDOM_TALK_DUNGEON_GROUP)
    using funcDelegate = void (*)(AnimalData* speaker, AnimalData* listener, int32_t option);
    using EventLabel = kingdom::EventLabel;
    static constexpr int32_t TableLength = 130;

    // Runs slot code for the two; true when the conversation must end. Nothing runs for a code
    // outside the table, or while time is skipped with the player taking part.
    static bool Execute(int32_t code, AnimalData* speaker, AnimalData* listener, int32_t option);
    // The slot has an effect of its own (tests).
    static bool IsBuiltSlot(int32_t code);

    // ---- The pending talk event ----

    static void makeEvent(EventLabel evtLabel, AnimalData* owner1, AnimalData* owner2);
    static bool isMakeEvent();
    static void clearEvent();
    static EventLabel PendingEvent() { return eventLabel; }
    // Plays the pending event as a scene when the player owns it in view, else resolves it
    // silently; it is cleared either way.
    static void StartEvent();

    // Books the couple's wedding and makes them fiances; a failed engagement cancels the booking.
    static void OpenProposePanel(AnimalData* spk, AnimalData* lsn);
    // Closes the conversation screen when one is open.
    static void closeTalkPanel();
    static void incKissCount(AnimalData* mob);

    // ---- Birth rules ----

    // Whether another child may come after the mother's last one: false for no mother; true
    // unmarried, without a last child, or when it is no citizen; else once it is past its first
    // year and neither unborn nor a baby.
    static bool TestLastChild(const HumanData* mama);
    // The citizen lives in home, is no PvP opponent, and is unborn or a baby.
    static bool pregnantCheckerBaby(const HumanData* chkHome, const AnimalData* chkMan);
    // The king's and the heir's households, living together, have no unborn or young children at
    // the same time.
    static bool pregnantCheckerRoyal(const HumanData* mama, const HumanData* papa);
    // The mother cannot conceive now.
    static bool TestInfertility(const HumanData* mama, bool disableLifeCheck);
    // The chance in thousandths that the couple makes a child (mother's children so far, the
    // kingdom's babies, the player's part, the parents' ages and houses).
    static int32_t MakeChildChance(const HumanData* mama, const HumanData* papa, bool withPlayer);

    // The slots that more than one table row shares.
    static void exeMakeChild(AnimalData* spk, AnimalData* lsn, int32_t option);
    static void exeBattle(AnimalData* spk, AnimalData* lsn, int32_t option);

    // ---- Items, money, quests and outings ----

    static constexpr std::array<uint32_t, 8> listCandys{1602, 1604, 1608, 1612, 1617, 1618, 1619, 1620};
    static constexpr float GiftHighPrice = 1.3f;
    static constexpr float GiftNormalPrice = 1.0f;
    static constexpr float GiftLowPrice = 0.7f;
    static constexpr uint32_t ItemMilk = 4300;
    static constexpr uint32_t ItemNotKept = 4400;
    static constexpr uint32_t ItemLifeEgg = 4407;
    static constexpr uint32_t ItemFetusSex = 4412;
    static constexpr uint32_t ItemEnchantChange = 4901;
    static constexpr uint32_t ItemFaceChange = 2501;

    // The speaker hands its held item (of that type; None: any) to the listener, who uses it or
    // keeps it.
    static void giveUse(AnimalData* spk, AnimalData* lsn, ItemType type, bool use);
    // The option-th new quest the owner (a citizen, not the player) offers the receiver begins.
    static void exeHumanQuestPC(AnimalData* owner, AnimalData* receiver, int32_t option);

    // The index-th dungeon the speaker may visit with the listener; unknown when nothing fits.
    static AreaName GetDungeonList(AnimalData* spk, AnimalData* lsn, int32_t index);
    // The eight groups with the one that leads for man (seen with you) moved to the front.
    static std::vector<dungeonGroup> makeGroupList(const HumanData* man, const HumanData* you);
    static void sortGroup(std::vector<dungeonGroup>& list, dungeonGroup group);
    static bool testGroupDungeon(const HumanData* man, dungeonGroup group);
    // Forgets the "DungeonList" read (tests).
    static void ResetDungeonList();

private:
    static const std::array<funcDelegate, TableLength>& funcTables();
    // The slots of items, money, quests and outings into the table.
    static void fillItemSlots(std::array<funcDelegate, TableLength>& table);

    static inline bool isAborted = false;
    static inline bool saveFlag = false;
    static inline EventLabel eventLabel = EventLabel::Unknown;
    static inline std::weak_ptr<AnimalData> eventOwner1;
    static inline std::weak_ptr<AnimalData> eventOwner2;

    friend struct TalkEffectSlots;
    friend struct TalkEffectItemSlots;
};

} // namespace kingdom
