// AreaController: the PvP arena flow: the requests of the arena client with their callbacks, the portal, preparation and result panels, the opening and closing events, the battle and the way out.
#include "field/AreaController.h"

#include "battle/MatchData.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "server/http/HttpSystem.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Status = UserArenaData::StatusArena;

// A missing row, a row of another kind and a row outside its holding period all count as not held.
// pvpError picks its text by this.
bool isPvpEventHeld()
{
    const MasterLimitedEvent* row = Master::GetLimitedEventRecord();
    return row && row->IsPvp() && row->IsHoldingPeriod();
}

} // namespace

// Read anew for each request, so a request sent after the holding period ends carries 0 rather
// than the id the run began with.
uint32_t AreaController::pvpLimitedEventId()
{
    const MasterLimitedEvent* row = Master::GetLimitedEventRecord();
    return row && row->IsPvp() && row->IsHoldingPeriod() ? row->EventId() : 0;
}

// Does nothing before pvpInitialize has made the arena data. Runs after each closing event and
// again on the way out.
void AreaController::pvpCleanEnemy()
{
    if (arenaData) {
        UserArenaData::FinishdEnemy();
    }
}

// A callback of the arena client that reaches this controller while it exists.
std::function<void()> AreaController::arenaCallback(void (AreaController::*member)())
{
    // The lambda holds the Ref and not a bare `this`, because a reply can arrive after the
    // controller is gone; Get() then gives null and the reply is dropped.
    engine::Ref<AreaController> self(this);
    return [self, member] {
        if (AreaController* c = self.Get()) {
            (c->*member)();
        }
    };
}

// ---- Requests ----

void AreaController::pvpInitialize()
{
    // Arena data that already exists is kept, so a second call changes nothing. The success
    // callback reads arenaData: run before this assignment is done, it would see null and end in
    // pvpError.
    if (!arenaData) {
        arenaData = std::make_shared<UserArenaData>(pvpLimitedEventId(), arenaCallback(&AreaController::pvpInitializeSuccess),
                                                    arenaCallback(&AreaController::pvpError));
    }
}

void AreaController::pvpStartEntry(const UserArenaData::UserArenaPlayer& record)
{
    // Missing arena data and a StartEntry that returns false end alike in pvpError. The other
    // requests below follow the same pattern.
    if (!arenaData || !arenaData->StartEntry(pvpLimitedEventId(), record, arenaCallback(&AreaController::pvpEntrySuccess),
                                             arenaCallback(&AreaController::pvpError))) {
        pvpError();
    }
}

void AreaController::pvpStartPay(int32_t ticket, int32_t complimentary, int32_t preferential, int32_t experience)
{
    // The argument order differs from this method's own: StartPay takes the ticket count, then
    // both callbacks, then the other three amounts.
    if (!arenaData || !arenaData->StartPay(pvpLimitedEventId(), ticket, arenaCallback(&AreaController::pvpPaySuccess),
                                           arenaCallback(&AreaController::pvpError), complimentary, preferential,
                                           experience)) {
        pvpError();
    }
}

void AreaController::pvpStartWin()
{
    if (!arenaData || !arenaData->StartWin(pvpLimitedEventId(), arenaCallback(&AreaController::pvpWinSuccess),
                                           arenaCallback(&AreaController::pvpError))) {
        pvpError();
    }
}

void AreaController::pvpStartLose()
{
    if (!arenaData || !arenaData->StartLose(pvpLimitedEventId(), arenaCallback(&AreaController::pvpLoseSuccess),
                                            arenaCallback(&AreaController::pvpError))) {
        pvpError();
    }
}

void AreaController::pvpStartNext()
{
    if (!arenaData || !arenaData->StartNext(pvpLimitedEventId(), arenaCallback(&AreaController::pvpNextSuccess),
                                            arenaCallback(&AreaController::pvpError))) {
        pvpError();
    }
}

// Success leads to pvpExit, but a failed abort goes through pvpError to the title instead of the
// linked area.
void AreaController::pvpStartAbort()
{
    if (!arenaData || !arenaData->StartAbort(pvpLimitedEventId(), arenaCallback(&AreaController::pvpAbortSuccess),
                                             arenaCallback(&AreaController::pvpError))) {
        pvpError();
    }
}

// ---- Callbacks ----

void AreaController::pvpInitializeSuccess()
{
    // Picks up the run where the server has it. Missing arena data is read as Wait, which no case
    // handles, so it falls to the default and its error.
    switch (arenaData ? arenaData->Status() : Status::Wait) {
    case Status::Unknown:
        if (!openLimitedEventPortalPanel()) {
            limitedEventPortalPanelClosed(true); // no portal: as quitting
        }
        break;
    // Already entered but not yet paid: the portal is skipped and the preparation opens directly.
    case Status::Entry:
        pvpPrepare();
        break;
    case Status::Start:
        // A paid battle that still has its data resumes without the opening event. Without the
        // data the event plays first, and pvpStartBattle then creates the battle.
        if (currentBattleData) {
            pvpStartBattle();
        } else {
            pvpArenaBeginEvent();
        }
        break;
    case Status::Next:
        pvpArenaEndEvent();
        break;
    default:
        pvpError();
        break;
    }
}

void AreaController::pvpEntrySuccess() { pvpPrepare(); }
void AreaController::pvpPaySuccess() { pvpArenaBeginEvent(); }
// A win and a loss share the closing event; pvpArenaEndEventFinished tells them apart afterwards
// by the arena status.
void AreaController::pvpWinSuccess() { pvpArenaEndEvent(); }
void AreaController::pvpLoseSuccess() { pvpArenaEndEvent(); }
void AreaController::pvpNextSuccess() { pvpPrepare(); }
void AreaController::pvpAbortSuccess() { pvpExit(); }

// ---- Panels ----

bool AreaController::openLimitedEventPortalPanel()
{
    AbstractRoot* at = AbstractRoot::Find();
    engine::Ref<AreaController> self(this);
    return at && at->AddLimitedEventPortalPanel(Master::GetLimitedEventRecord(), [self](bool isQuit) {
        if (AreaController* c = self.Get()) {
            c->limitedEventPortalPanelClosed(isQuit);
        }
    });
}

bool AreaController::openPvpPreparePanel()
{
    AbstractRoot* at = AbstractRoot::Find();
    engine::Ref<AreaController> self(this);
    // The first callback pays and so leads to the battle. The second handles leaving the
    // preparation, where pvpResultWin decides between a result and a plain abort.
    return at && at->AddPvpPreparePanel(
                     arenaData,
                     [self](int32_t ticket, int32_t complimentary, int32_t preferential, int32_t experience) {
                         if (AreaController* c = self.Get()) {
                             c->pvpStartPay(ticket, complimentary, preferential, experience);
                         }
                     },
                     arenaCallback(&AreaController::pvpResultWin));
}

// False means that there is no root or that it added no panel. The caller must then take the
// closing step itself, or the run would stop here.
bool AreaController::openPvpResultPanel(std::function<void()> closed)
{
    AbstractRoot* at = AbstractRoot::Find();
    return at && at->AddPvpResultPanel(arenaData, std::move(closed));
}

void AreaController::limitedEventPortalPanelClosed(bool isQuit)
{
    if (isQuit) {
        pvpExit();
        return;
    }
    HumanData* player = playerData();
    if (!player) {
        pvpError();
        return;
    }
    // When a stored slot is being played, the entry record is built from that slot and not from
    // the player's own data.
    if (player->IsWrapSlotPC()) {
        const std::shared_ptr<SlotPC> slot = player->WrapSlotPC();
        const UserArenaData::UserArenaPlayer record(slot.get(), std::nullopt);
        if (Animal* actor = player->ViewObject()) {
            actor->ReloadModel();
        }
        pvpStartEntry(record);
    } else {
        pvpStartEntry(UserArenaData::UserArenaPlayer(player, std::nullopt));
    }
}

void AreaController::pvpPrepare()
{
    // The result is kept until the save and the login bonus check are done, so both happen even
    // when no panel opened and the run is about to be left.
    const bool opened = openPvpPreparePanel();
    WorldData::SavePC(false, true);
    checkLoginBonus();
    if (!opened) {
        pvpResultWin(); // the preparation closed: leaving before the battle
    }
}

// ---- Events and the battle ----

void AreaController::pvpArenaBeginEvent()
{
    makeEventOf(ScheduleSystem::EventLabel::ArenaBegin, nullptr, nullptr);
    // makeEventOf's return value is not used; eventPanel shows whether a scene is open. If one is,
    // the battle must wait for its end.
    if (!eventPanel) {
        pvpStartBattle(); // no opening scene: its end comes at once
    }
}

void AreaController::pvpArenaEndEvent()
{
    makeEventOf(ScheduleSystem::EventLabel::ArenaEnd, nullptr, nullptr);
    if (!eventPanel) {
        pvpArenaEndEventFinished(); // no closing scene: its end comes at once
    }
}

void AreaController::pvpStartBattle()
{
    // An existing battle is re-entered as it stands: no new opponent is fetched and the SP is not
    // reset.
    if (currentBattleData) {
        changeState(State::Battle);
        return;
    }
    // Held as a shared pointer until the end of the method, because CreateBattle receives only the
    // raw pointer.
    const std::shared_ptr<HumanData> enemy = arenaData ? arenaData->EnemyHumanData() : nullptr;
    HumanData* player = playerData();
    if (!enemy || !player) {
        pvpError();
        return;
    }
    // Must come before CreateBattle. A run's first battle starts at 0 SP whatever was stored, say
    // 77; with a count of 1 or more the stored value stays, so 40 left from the first battle
    // carries into the second.
    if (arenaData->CountBattles() == 0) {
        SetPlayerNowSP(0);
    }
    CreateBattle(MatchData::Group::EventPvp, player, enemy.get(), 0);
}

void AreaController::pvpEndBattle(bool isWin)
{
    // Without network neither the save nor the report happens, and the flow goes to the error
    // alert.
    if (!HttpSystem::IsReachable()) {
        pvpError();
        return;
    }
    WorldData::SavePC(true, false);
    if (isWin) {
        pvpStartWin();
    } else {
        pvpStartLose();
    }
}

void AreaController::pvpArenaEndEventFinished()
{
    pvpCleanEnemy();
    switch (arenaData ? arenaData->Status() : Status::Wait) {
    // The run is over on the server, as after a loss, so no abort is needed.
    case Status::Unknown:
        pvpResultLose();
        break;
    case Status::Next:
        // The limit applies even if the server would give another opponent. With a limit of 15, a
        // count of 14 asks for the next one and a count of 15 goes to the result.
        if (arenaData->CountBattles() < UserArenaData::LimitCountBattles) {
            pvpStartNext();
        } else {
            pvpResultWin();
        }
        break;
    default:
        pvpError();
        break;
    }
}

// ---- Results and the way out ----

void AreaController::pvpResultWin()
{
    // Leaving before any battle has counted shows no result. With no arena data at all,
    // pvpStartAbort turns this into pvpError.
    if (!arenaData || arenaData->CountBattles() < 1) {
        pvpStartAbort();
        return;
    }
    // The server still has the run open here, so the abort is sent once the panel closes, or at
    // once if none opened.
    if (!openPvpResultPanel(arenaCallback(&AreaController::pvpStartAbort))) {
        pvpStartAbort();
    }
}

void AreaController::pvpResultLose()
{
    // A loss in the first battle leaves the count at 0, so the player leaves without a result.
    if (!arenaData || arenaData->CountBattles() < 1) {
        pvpExit();
        return;
    }
    if (!openPvpResultPanel(arenaCallback(&AreaController::pvpExit))) {
        pvpExit();
    }
}

// The battle, the enemy and the played slot are cleared before the area change, so none of them
// follows the player out. A missing player skips only his own resets.
void AreaController::pvpExit()
{
    RemoveBattle();
    pvpCleanEnemy();
    if (HumanData* player = playerData()) {
        player->ResetWrapSlotPC();
        player->ResetAction();
    }
    changeLinkArea(true);
}

void AreaController::pvpError()
{
    // Every failure of the flow ends here. While the event is held the text blames the connection;
    // otherwise it says the event has ended. The string must match the name of the method below.
    if (!openOneButtonAlert(SystemTextExt::Text(isPvpEventHeld() ? SystemText::CommunicationError : SystemText::EndPvPgoTitle),
                            "pvpGoTitleAlertOKButtonClick")) {
        pvpGoTitleAlertOKButtonClick(); // no dialog: straight to the title
    }
}

void AreaController::pvpGoTitleAlertOKButtonClick()
{
    playSE("se_ok");
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->GoTitle();
    }
}

} // namespace kingdom
