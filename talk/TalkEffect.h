// TalkEffect: what a spoken talk line does, and the birth rules the effects and the conditions share.
#pragma once

#include <array>
#include <memory>
#include <cstdint>

#include "events/ScheduleSystem.h"

namespace kingdom {

class AnimalData;
class HumanData;

class TalkEffect {
public:
    using funcDelegate = void (*)(AnimalData* speaker, AnimalData* listener, int32_t option);
    using EventLabel = ScheduleSystem::EventLabel;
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

private:
    static const std::array<funcDelegate, TableLength>& funcTables();

    static inline bool isAborted = false;
    static inline bool saveFlag = false;
    static inline EventLabel eventLabel = EventLabel::Unknown;
    static inline std::weak_ptr<AnimalData> eventOwner1;
    static inline std::weak_ptr<AnimalData> eventOwner2;

    friend struct TalkEffectSlots;
};

} // namespace kingdom
