// AreaController: the scene controller of the walking scenes: its start-up, its four states, the placing of loaded actors, the seasonal plants and the institution change effect.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleData.h"
#include "battle/MatchGroup.h"
#include "field/AbstractController.h"
#include "economy/DropData.h"
#include "events/schedule/EventFormatPicnic.h"
#include "events/schedule/EventLabel.h"
#include "platform/engine/Object.h"
#include "server/features/UserArenaData.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

class AreaRoot;
class BattleMember;
class MasterItem;
class RewardData;
class ZoneDropItem;
class ZoneMatch;

// Sources: AreaController.cpp (set-up, zones, plants, helpers), AreaControllerStates.cpp (the
// states, the save resume and the placing of loaded actors).
class AreaController : public AbstractController {
public:
    enum class State : int32_t { Init = 0, Walking = 1, Battle = 2, BattleEnd = 3 };

    // The names of the plant zones' season children, in season order.
    static constexpr std::string_view SeasonChildNames[4] = {"Spring", "Summer", "Autumn", "Winter"};

    std::string_view TypeName() const override { return "AreaController"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The scene's controller when it is an area controller, else null.
    static AreaController* Instance();

    // The set-up in its fixed order (see the source); it ends early when the UI root cannot be made.
    void Initialize() override;
    void addCharacterFinished(AnimalData* data) override;

    State CurrentState() const { return currentState; }
    AreaRoot* Root() const { return root.Get(); }
    engine::GameObject* DropItemsParent() const { return dropItemsParent.Get(); }
    // The drop's item object under the drops node; null when none was made.
    ZoneDropItem* AddDropItem(const std::shared_ptr<DropData::DropInfo>& info);
    // A scripted event's panel is open.
    bool IsEvent() const { return static_cast<bool>(eventPanel); }
    // Makes the event scene of the template "Event/" + evtName under the controller, once, and
    // records it as running; false when the template is missing.
    bool MakeEvent(const std::string& evtName, const std::shared_ptr<HumanData>& owner1,
                   const std::shared_ptr<HumanData>& owner2);
    // The running event scene ended: its panel goes and its outcome (panel keyword) or the
    // follow-up event next runs; nothing without an event panel.
    void EndEvent(EventLabel oldEvent, const std::string& panel, const std::string& next,
                  const std::shared_ptr<HumanData>& hOwn1, const std::shared_ptr<HumanData>& hOwn2);
    // The last ended event.
    EventLabel PrevEvent() const { return prevEvent; }
    // The home chosen at the player's wedding; unknown keeps the usual rule.
    AreaName SelectPcNewHouse() const { return selectPcNewHouse; }

    // ---- Event outcomes and picnics (AreaControllerOutcomes.cpp); also panel callbacks ----

    void gianCloseLeader();
    void gianVoteNPC();
    void gianVoteClose();
    void gianCloseKing();
    void leadersVoted(const std::shared_ptr<HumanData>& human);
    void leadersVoteClosed();
    // The year's last day: the leaders and the king vote for the presidency, the player left out.
    void endVotePcPresident();
    void voskconVoted(const std::shared_ptr<HumanData>& human);
    void voskconVoteClosed();
    void gunnerVoted(const std::shared_ptr<HumanData>& human);
    void gunnerVoteClosed();
    // The vote list of the members with these outcome handlers; closing it (or its failing to
    // open) runs the close handler.
    void openVoteList(std::vector<std::shared_ptr<HumanData>> members,
                      void (AreaController::*voted)(const std::shared_ptr<HumanData>&), void (AreaController::*closed)());
    // The policy proposal (or the monarch's choice) of the meeting; closing it (or its failing to
    // open) runs the close handler.
    void openPolicySelect(void (AreaController::*closed)());
    // The player's vote on the proposal: once entered the other members vote and the count is
    // made; closing it (or its failing to open) starts the meeting's next part.
    void openPolicyVote();
    void selectFamilyName();
    void finishSelectHouse(AreaName newHome);
    void finishFamilyName(const std::optional<std::string>& familyName);
    void endEventByMatch(EventLabel oldEvent);
    void startMatch();
    bool babysNameInputOpen();
    void babysNameInputFinished(const std::string& name);
    // The first of today's babies of today's mother; null when none.
    static std::shared_ptr<HumanData> getTodayBaby();
    // Requests the picnic of the item with the participants; its label, Unknown when none.
    // The picnic event the item names ("Picnic" + its effect value) when the schedule gives it an
    // area; Unknown otherwise.
    static EventLabel PicnicEventLabel(const MasterItem* item);
    EventLabel SetPicnicEvent(const MasterItem* item, std::vector<std::shared_ptr<HumanData>> participantList);
    // Stages a waiting picnic of this area (once); one of another area is dropped.
    void makeEventPicnic();
    static const std::shared_ptr<kingdom::EventFormatPicnic>& EventFormatPicnic() { return eventFormatPicnic; }
    static void ResetClassState()
    {
        AbstractController::ResetClassState();
        eventFormatPicnic.reset();
    }
    // The dead player's line ends (only while the player is a ghost): the ending screens, then the title.
    void PlayerDeadEnding();
    // The season of today (Spring, Summer, Autumn or Winter).
    static GameDate::Season nowSeason();

    // Enters the state and runs its entry action.
    void changeState(State next);

    // ---- Field battles (AreaControllerBattles.cpp) ----

    // The preference key of the player's spirit points carried between arena battles.
    static constexpr std::string_view PlayerNowSpKey = "player_now_sp";

    // A fight of two creatures; the player is always the ally. Draws the reward lottery when not 0.
    void CreateBattle(MatchGroup matchGroup, AnimalData* ally, AnimalData* enemy, uint32_t rewardLotteryId);
    // A fight of the creature against the monster group at the points (indexed by location);
    // nothing for a group without a row.
    void CreateBattle(AnimalData* ally, uint32_t enemyGroupId, std::vector<std::shared_ptr<GamePoint>> points);
    // Starting values of a fighter.
    int32_t getMaxHP(const AnimalData* animal, int32_t agility, int32_t strength, int32_t spirit,
                     MatchGroup matchGroup) const;
    int32_t getMaxSP(const AnimalData* animal, int32_t agility, int32_t strength, int32_t spirit,
                     MatchGroup matchGroup) const;
    int32_t getNowSP(const AnimalData* animal, MatchGroup matchGroup) const;
    // The parameter experience against an opponent of level ep for a fighter of level ap.
    int32_t getExpToVsNPC(int32_t ap, int32_t ep) const;
    // The player's arena boost for the player's creature while the arena state exists, 1 otherwise.
    float GetPvpBoostValue(const AnimalData* ad) const;
    static int32_t playerNowSP();
    static void SetPlayerNowSP(int32_t value);
    // The match place of the field; null when there is none.
    ZoneMatch* findZoneMatch() const;
    void startBattle() override;
    void endBattle() override;
    // The result panel's way to end the battle.
    void EndBattle();
    // Records the match's winner and plays its closing event.
    void endMatch(MatchGroup matchGroup, const std::shared_ptr<HumanData>& win);
    void rewindConfirm();
    void rewindConfirmShopButtonClick();
    void rewindConfirmNoButtonClick();
    void rewindWarningYesButtonClick();
    void rewindWarningNoButtonClick();
    void useRewindItemButtonClick();
    void startRewindRematch();

    // ---- The player's panels (AreaControllerPanels.cpp) ----

    void playerLogFinished();
    void historyLogFinished();
    // The ending's last screen closed: creatures resumed, music back, the title.
    void theEndFinished();
    // The time skip to the end of the part of the day; false while one runs or when no skip is
    // left to pay with (the skip items are offered then).
    bool Skip(bool isUseSkipCount);
    void skipFadeOutFinished();
    void skipFadeInFinished();
    // Renames an item the user may rename.
    void ItemRenameInputOpen(const MasterItem* item);
    void itemNameInputFinished(const std::string& name);
    // Renames a citizen or an imu; any other creature opens nothing.
    void RenameByItem(AnimalData* animal);
    void renameByItemInputFinished(const std::string& name);
    // Offers the player the house choice between the present home and the job's new house; false
    // when the house already is the player's home or the choice cannot open.
    bool SelectJobHousePanel(AreaName newJobHouse);
    void finishJobHouseSelect(AreaName newHome);
    // Calls the player to the dungeon his party's leader wants.
    void CallDungeonPC();
    void callDungeonCloseButtonClick();
    const MasterItem* RenameItemData() const { return renameItemData; }
    const std::optional<uint32_t>& RenameAnimalByTalk() const { return renameAnimalByTalk; }

    // ---- The PvP arena (AreaControllerArena.cpp) ----

    // The current limited event when it is a PvP event within its holding period; else 0.
    static uint32_t pvpLimitedEventId();
    const std::shared_ptr<UserArenaData>& ArenaData() const { return arenaData; }
    void pvpCleanEnemy();
    void pvpInitialize();
    void pvpStartEntry(const UserArenaData::UserArenaPlayer& record);
    void pvpStartPay(int32_t ticket, int32_t complimentary, int32_t preferential, int32_t experience);
    void pvpStartWin();
    void pvpStartLose();
    void pvpStartNext();
    void pvpStartAbort();
    void pvpInitializeSuccess();
    void pvpEntrySuccess();
    void pvpPaySuccess();
    void pvpWinSuccess();
    void pvpLoseSuccess();
    void pvpNextSuccess();
    void pvpAbortSuccess();
    void limitedEventPortalPanelClosed(bool isQuit);
    void pvpResultWin();
    void pvpResultLose();
    void pvpExit();
    void pvpArenaBeginEvent();
    void pvpArenaEndEvent();
    void pvpStartBattle();
    void pvpArenaEndEventFinished();
    void pvpEndBattle(bool isWin);
    void pvpError();
    void pvpGoTitleAlertOKButtonClick();

    // A speech balloon over the citizen through the HUD; nothing without the HUD's main panel.
    void AddSpeakMessage(uint32_t who, uint32_t talkId);
    // A guide panel through the root; null without a root.
    engine::GameObject* AddGuidePanel(uint32_t guideId, std::function<void()> closeDelegate);
    // Reloads the actor's model and runs the action once that is done; without an actor the action
    // runs at once.
    void WaitReload(Animal* actor, std::function<void()> action);
    // The institution change effect, asked before the achievement and quest panels; true when it
    // opened its screen.
    bool changeCompanyEffect();

    // Shows exactly the season's child of every plant zone when the season changed.
    void zonePlantDisplaySwitching();
    static void zonePlantDisplaySwitching(engine::GameObject& zone);

protected:
    // MakeEvent of the label's template; false when the label has none.
    virtual bool makeEventOf(EventLabel label, const std::shared_ptr<HumanData>& owner1,
                             const std::shared_ptr<HumanData>& owner2);
    // The arena's panels; false when the panel cannot open.
    virtual bool openLimitedEventPortalPanel();
    virtual bool openPvpPreparePanel();
    virtual bool openPvpResultPanel(std::function<void()> closed);
    void Start() override;
    void Update() override;
    void initializeField() override;

private:
    void startState();
    void stateProc();
    // The entry action of Init: door plate, arena flow or login bonus.
    void startInit();
    // Init's frame: music, then wait; then battle, or the save resume and Walking.
    void procInit();
    // The last save ended unfinished: resume it by its condition, then Walking.
    void resumeServerSave();
    void startWalking();
    void procBattle();
    // Every zone tag's objects get their zone component.
    void initializeZone();
    // The area's drops that no zone shows: fixed ones now, random ones once the player walks.
    void initializeDrops();
    // In an entrance hall: a player walking on his own goes on to his house, the household of a
    // hall's one house into it, anybody else sees the plate's panel.
    void startEntranceHall();
    void placeWaitingDrops();
    // The advert reward item's object, made before the tagged objects are gathered.
    void adsObject();

    // The preparation panel with the player's save and the login bonus; without the panel the
    // run is left before its battle.
    void pvpPrepare();
    std::function<void()> arenaCallback(void (AreaController::*member)());
    // A panel callback that reaches this controller while it exists.
    std::function<void()> selfCallback(void (AreaController::*member)());
    // A fighter joins at the location with its boosted values; against an opponent a citizen's
    // parameter experience is set.
    std::shared_ptr<BattleMember> joinFighter(AnimalData& who, BattleData::Location location, MatchGroup matchGroup,
                                              int32_t nowSP, const AnimalData* opponent);
    // Seats the actors that do not fight on the match place's spectator markers.
    void seatSpectators();
    // The entry action of BattleEnd: the result panel, the rewind or the end.
    void startBattleEnd();
    void receiveReward(const std::optional<RewardData>& reward);
    // The experience result screen of the won battle while it is open.
    engine::Ref<engine::GameObject> battleResultExpPanel;
    // Back from event mode: the field camera on with its light renewed, the screen may sleep.
    void endEventMode();
    // Into event mode unless already there: HUD hidden, the event panel, camera off, screen awake.
    void enterEventMode();
    // Step 5 of EndEvent; true when it handed over to a next event or a flow that keeps the
    // field in event mode or gives it back itself.
    bool applyOutcome(EventLabel oldEvent, const std::string& panel, const std::string& next,
                      const std::shared_ptr<HumanData>& hOwn1, const std::shared_ptr<HumanData>& hOwn2);
    bool vote(EventLabel oldEvent);
    bool voskcon(EventLabel oldEvent);
    // The label's event follows; when it does not play, the field comes back.
    void handOver(EventLabel label, const std::shared_ptr<HumanData>& owner1,
                  const std::shared_ptr<HumanData>& owner2);

    State currentState = State::Init;
    // The login bonus held the world while the area was entered, and with it the drawing of the
    // area's citizens.
    bool initHeldByLoginBonus = false;
    engine::Ref<AreaRoot> root;
    engine::Ref<engine::GameObject> eventPanel;
    EventLabel prevEvent = EventLabel::Unknown;
    AreaName selectPcNewHouse = AreaName::unknown;
    engine::Ref<engine::GameObject> dropItemsParent;
    // Drops at random spots waiting for the player's actor; none when none wait.
    std::optional<DropData::DropList> waitDropList;
    GameDate::Season oldSeason = GameDate::Season::None;
    std::shared_ptr<UserArenaData> arenaData;
    const MasterItem* renameItemData = nullptr;
    std::optional<uint32_t> renameAnimalByTalk;
    static inline std::shared_ptr<kingdom::EventFormatPicnic> eventFormatPicnic;
};

} // namespace kingdom
