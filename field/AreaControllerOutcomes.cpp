// AreaController: what an ended event hands on: votes, the contest's ballots, the player's wedding, the day's matches, a baby's name, a swap of the played character, a proposal; and the picnics.
#include "field/AreaController.h"

#include "battle/DragonDropCup.h"
#include "battle/MatchData.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "field/cameras/AreaCamera.h"
#include "master/MasterItem.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/KingData.h"
#include "talk/TalkEffect.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/NamePlateCell.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;

// Carries out what a finished event leaves to be done. applyOutcome picks a branch by the panel
// string; the branch changes save or company data, opens a panel where the player has a say, and
// usually goes on to the next scene through handOver. Panels answer through callbacks that hold a
// Ref to the controller, so the work resumes in small closing methods. Between these steps
// prevEvent, selectPcNewHouse and eventFormatPicnic carry the state. Picnics go their own way:
// SetPicnicEvent stores a request and makeEventPicnic turns it into a scene.
ScheduleSystem* schedule()
{
    GameSystem* gs = GameSystem::Instance();
    return gs ? gs->ScheduleManager() : nullptr;
}

// Without a game system or schedule the message is dropped silently.
void sendToSchedule(std::string_view message)
{
    if (ScheduleSystem* s = schedule()) {
        s->GetGameObject().SendMessage(message);
    }
}

// Null when there is no wedding today or no wedding data at all. The callers that run from panel
// callbacks ask again each time instead of keeping the result.
std::shared_ptr<WeddingData::Info> todayWedding()
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    return weddings ? weddings->Today() : nullptr;
}

// Null when the save or its king data is missing, so callers must test the result before they
// compare it with the player.
std::shared_ptr<HumanData> king()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->KingData() ? info->KingData()->Data() : nullptr;
}

std::shared_ptr<CompanyLeaders> leaders()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->Leaders : nullptr;
}

} // namespace

// Turns a label into its prefab name and makes that scene. A label without a name, or with an
// empty one, gives false and MakeEvent is not called.
bool AreaController::makeEventOf(ScheduleSystem::EventLabel label, const std::shared_ptr<HumanData>& owner1,
                                 const std::shared_ptr<HumanData>& owner2)
{
    ScheduleSystem* s = schedule();
    const std::optional<std::string> name = s ? s->GetPrefabName(label) : std::nullopt;
    return name && !name->empty() && MakeEvent(*name, owner1, owner2);
}

void AreaController::handOver(ScheduleSystem::EventLabel label, const std::shared_ptr<HumanData>& owner1,
                              const std::shared_ptr<HumanData>& owner2)
{
    // The result is ignored on purpose: a scene may be made and still not play, as with a template
    // that has no runner. Whether an overlay exists in eventPanel is what decides.
    makeEventOf(label, owner1, owner2);
    // A chain whose next scene does not play gives the field back.
    if (!eventPanel) {
        endEventMode();
    }
}

// Returns true when the branch has taken over the ending: a next scene plays, a panel is open
// whose closing goes on with the chain, or the branch has already called endEventMode. False means
// that no such step was taken here, or that the caller may finish the event as usual while a
// panel, such as the one for a match or a baby's name, stays open.
bool AreaController::applyOutcome(ScheduleSystem::EventLabel oldEvent, const std::string& panel, const std::string& next,
                                  const std::shared_ptr<HumanData>& hOwn1, const std::shared_ptr<HumanData>& hOwn2)
{
    // An empty panel means a plain chain: next holds a prefab name, not a label, and the new scene
    // gets no owners.
    if (panel.empty()) {
        if (next.empty()) {
            return false;
        }
        MakeEvent(next, nullptr, nullptr);
        // Tests the overlay and not MakeEvent's result, for the same reason as handOver: a scene
        // without an overlay does not count as a playing event.
        return static_cast<bool>(eventPanel);
    }
    if (panel == "vote") {
        return vote(oldEvent);
    }
    if (panel == "voskcon") {
        return voskcon(oldEvent);
    }
    if (panel == "marriage") {
        const std::shared_ptr<WeddingData::Info> wedding = todayWedding();
        if (!wedding) {
            return false;
        }
        const HumanData* player = playerData();
        const std::shared_ptr<HumanData> groom = wedding->Male();
        const std::shared_ptr<HumanData> bride = wedding->Female();
        // The player is asked only as one of the two spouses, and only if neither spouse has a
        // priority house. Otherwise the wedding is concluded at once, with no move and no chosen
        // name.
        if (player && wedding->Check(player) && !(groom && groom->IsPriorityHouse()) &&
            !(bride && bride->IsPriorityHouse())) {
            selectFamilyName();
        } else {
            // Cleared first, because finishFamilyName reads this field and would otherwise use a
            // home chosen earlier.
            selectPcNewHouse = AreaName::unknown;
            finishFamilyName(std::nullopt);
        }
        return true;
    }
    if (panel == "ending") {
        return false;
    }
    if (panel == "match") {
        // The match, or its preparation panel, runs apart from the event chain, so false is
        // returned in either case.
        endEventByMatch(oldEvent);
        return false;
    }
    if (panel == "babyName") {
        // If the name panel opens, its callback hands over to BornPartB later. If not, the
        // hand-over happens right here, so the second part of the birth follows either way.
        if (babysNameInputOpen()) {
            return false;
        }
        handOver(Label::BornPartB, nullptr, nullptr);
        return true;
    }
    if (panel == "swapStudent" || panel == "swapAdult") {
        const bool student = panel == "swapStudent";
        sendToSchedule(student ? "silentEventAdmission" : "silentEventGraduation");
        const std::shared_ptr<HumanData> newPC = student ? WorldData::ScanNewStudentPC() : WorldData::ScanNewAdultPC();
        // The swap panel is offered only if a new character was found; the schedule message above
        // is sent regardless.
        if (newPC && root) {
            root->AddSwapPlayerPanel(student ? AreaRoot::SwapPlayerMode::Admission : AreaRoot::SwapPlayerMode::Graduation,
                                     newPC);
        }
        return false;
    }
    if (panel == "propose") {
        TalkEffect::OpenProposePanel(hOwn1.get(), hOwn2.get());
        return false;
    }
    return false;
}

// ---- Votes ----

bool AreaController::vote(ScheduleSystem::EventLabel oldEvent)
{
    HumanData* player = playerData();
    const std::shared_ptr<CompanyLeaders> council = leaders();
    const bool isLeader = player && council && council->IsMember(player);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    switch (oldEvent) {
    case Label::Assembly:
        // For a player outside the council the policies are picked automatically before the
        // meeting moves on. A leader gets the selection panel instead.
        if (!isLeader && info) {
            info->SelectPolicyAutoNPC();
        }
        if (isLeader) {
            openPolicySelect(&AreaController::gianCloseLeader);
        } else {
            gianCloseLeader();
        }
        return true;
    case Label::AssemblyPartB:
        // Here the automatic votes are cast and counted at once; for a leader they wait for the
        // panel's vote callback, which calls gianVoteNPC after the player's decision.
        if (!isLeader) {
            gianVoteNPC();
        }
        if (isLeader) {
            openPolicyVote();
        } else {
            gianVoteClose();
        }
        return true;
    case Label::President: {
        const std::shared_ptr<HumanData> k = king();
        // Council members and the king vote for the president. With any other player the remaining
        // votes are cast straight away and the second part follows.
        if (!(isLeader || (player && k && k.get() == player))) {
            endVotePcPresident();
            leadersVoteClosed();
            return true;
        }
        openVoteList(council ? council->EventMembers() : CompanyLeaders::HumanList{}, &AreaController::leadersVoted,
                     &AreaController::leadersVoteClosed);
        return true;
    }
    case Label::GunnerElection:
        if (!(player && player->Company() == HumanData::Group::Gunner)) {
            sendToSchedule("silentEventGunnerElection");
            gunnerVoteClosed();
            return true;
        }
        {
            const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
            CompanyGunner::HumanList candidates = companys && companys->Gunners ? companys->Gunners->VoteMember()
                                                                                 : CompanyGunner::HumanList{};
            // VoteMember gives an optional list; a missing one becomes an empty list, since
            // openVoteList takes a plain vector.
            openVoteList(candidates.value_or(std::vector<std::shared_ptr<HumanData>>{}), &AreaController::gunnerVoted,
                         &AreaController::gunnerVoteClosed);
        }
        return true;
    case Label::AssemblyPartC: {
        const std::shared_ptr<HumanData> k = king();
        // A player who is king chooses the policy in a panel, and gianCloseKing then finalizes the
        // discussion. For another king the choice and the finalizing are both done below, in that
        // order, before PartD.
        if (player && k && k.get() == player) {
            openPolicySelect(&AreaController::gianCloseKing);
            return true;
        }
        if (k && info) {
            info->KingSelectPolicy(k.get());
            info->FinalizeDiscussion();
        }
        handOver(Label::AssemblyPartD, nullptr, nullptr);
        return true;
    }
    default:
        return false;
    }
}

// Takes the closing step as a member pointer, so one method serves the council's leaders
// (gianCloseLeader) and the king (gianCloseKing).
void AreaController::openPolicySelect(void (AreaController::*closed)())
{
    AbstractRoot* at = AbstractRoot::Find();
    // The panel may outlive the controller, for example after a scene change. The Ref then gives
    // null and the callback does nothing, where a captured this would dangle.
    engine::Ref<AreaController> self(this);
    const auto onClose = [self, closed] {
        if (AreaController* c = self.Get()) {
            (c->*closed)();
        }
    };
    // A panel that cannot open counts as closed, so the meeting goes on.
    if (!at || !at->AddPolicySelectPanel(onClose)) {
        (this->*closed)();
    }
}

// Uses two callbacks: voting casts and counts the other votes, closing moves on to AssemblyPartC.
// If the panel cannot open, only the closing step runs.
void AreaController::openPolicyVote()
{
    AbstractRoot* at = AbstractRoot::Find();
    engine::Ref<AreaController> self(this);
    const auto onVote = [self] {
        if (AreaController* c = self.Get()) {
            c->gianVoteNPC();
        }
    };
    const auto onClose = [self] {
        if (AreaController* c = self.Get()) {
            c->gianVoteClose();
        }
    };
    if (!at || !at->AddPolicyApprovalOrDisapprovalPanel(onVote, onClose)) {
        gianVoteClose();
    }
}

void AreaController::gianCloseLeader() { handOver(Label::AssemblyPartB, nullptr, nullptr); }

// The votes must be set before TestResolution, which works out the result from them.
void AreaController::gianVoteNPC()
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->SetApprovalOrDisapprovalAutoNPC();
        info->TestResolution();
    }
}

void AreaController::gianVoteClose() { handOver(Label::AssemblyPartC, nullptr, nullptr); }

void AreaController::gianCloseKing()
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->FinalizeDiscussion();
    }
    handOver(Label::AssemblyPartD, nullptr, nullptr);
}

// Records the player's vote for president as a policy of the save, then lets the others vote. A
// null choice, or a candidate outside the four groups below, records nothing.
void AreaController::leadersVoted(const std::shared_ptr<HumanData>& human)
{
    HumanData* player = playerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!human || !player || !info) {
        return;
    }
    switch (human->Company()) {
    case HumanData::Group::Knight:
    case HumanData::Group::Striker:
    case HumanData::Group::Gunner:
    case HumanData::Group::Farmer:
        // KnightMember .. FarmerMember follow the institutions in order.
        info->SelectPolicy(player, static_cast<SaveInfo::Policy>(static_cast<int32_t>(human->Company()) + 14));
        endVotePcPresident();
        break;
    default:
        break;
    }
}

// Casts the votes of the council and the king, leaving out the player, and installs the winner as
// leader. It acts only on the day whose ValueDay is LimitDay - 1 and does nothing on other days.
void AreaController::endVotePcPresident()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<CompanyLeaders> council = leaders();
    if (!info || !info->Today() || info->Today()->ValueDay() != GameDate::LimitDay - 1 || !council) {
        return;
    }
    // A copy of the list, so the erasing below does not change the council.
    CompanyLeaders::HumanList members = council->EventMembers();
    std::vector<std::shared_ptr<HumanData>> voters;
    // Puts the first member of each group in front, in this fixed order. With members Knight A,
    // Farmer B, Gunner C and Farmer D and the king K, the voters become B, C, A, D, K.
    for (HumanData::Group group : {HumanData::Group::Farmer, HumanData::Group::Gunner, HumanData::Group::Striker,
                                   HumanData::Group::Knight}) {
        for (auto it = members.begin(); it != members.end(); ++it) {
            if (*it && (*it)->Company() == group) {
                voters.push_back(*it);
                // Erasing invalidates the iterator, so the loop has to end here; it also keeps
                // this member from being added again with the rest.
                members.erase(it);
                break;
            }
        }
    }
    for (const std::shared_ptr<HumanData>& rest : members) {
        if (rest) {
            voters.push_back(rest);
        }
    }
    if (const std::shared_ptr<HumanData> k = king()) {
        voters.push_back(k);
    }
    // Must come before the voting loop, which marks the last voter by position. If K in the
    // example is the player, D becomes last and gets the mark. No null is in the list by now, so v
    // can be dereferenced.
    std::erase_if(voters, [](const std::shared_ptr<HumanData>& v) { return v->IsPlayer(); });
    for (size_t i = 0; i < voters.size(); ++i) {
        // The second argument is true for the final voter only: with five voters that is i = 4.
        info->SelectPolicy(voters[i].get(), i + 1 == voters.size());
    }
    // Asked after all votes are in. If no president results, the council keeps its leader.
    if (const std::shared_ptr<HumanData> president = info->TestNewPresident()) {
        council->SetLeader(president);
    }
}

void AreaController::leadersVoteClosed() { handOver(Label::PresidentPartB, nullptr, nullptr); }

void AreaController::voskconVoted(const std::shared_ptr<HumanData>& human)
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->PcVoskVote(human.get());
    }
}

// Chooses the next part from prevEvent, so that field must still name the contest part that has
// just ended. Contest leads to ContestPartB and that to ContestPartC; any other value gives the
// field back.
void AreaController::voskconVoteClosed()
{
    if (prevEvent == Label::Contest) {
        handOver(Label::ContestPartB, nullptr, nullptr);
    } else if (prevEvent == Label::ContestPartB) {
        handOver(Label::ContestPartC, nullptr, nullptr);
    } else {
        endEventMode();
    }
}

void AreaController::gunnerVoted(const std::shared_ptr<HumanData>& human)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys && companys->Gunners) {
        companys->Gunners->SetNextChief(human);
    }
}

// Serves both the closed vote list and a player who is no gunner. If prevEvent is not
// GunnerElection, there is no second part to go to and the event mode ends.
void AreaController::gunnerVoteClosed()
{
    if (prevEvent == Label::GunnerElection) {
        handOver(Label::GunnerElectionPartB, nullptr, nullptr);
    } else {
        endEventMode();
    }
}

// Runs the ballot that belongs to the ended part: the men after Contest, the women after
// ContestPartB. Returns false if the player takes no part, so no further scene is handed over
// here.
bool AreaController::voskcon(ScheduleSystem::EventLabel oldEvent)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || (oldEvent != Label::Contest && oldEvent != Label::ContestPartB)) {
        return false;
    }
    // The other people vote before the player's place is checked, so their votes count even when
    // the player is not at the arena.
    if (oldEvent == Label::Contest) {
        info->NpcVoskVoteMale();
    } else {
        info->NpcVoskVoteFemale();
    }
    const HumanData* player = playerData();
    if (!player || player->NowArea() != AreaName::area_arena1) {
        return false;
    }
    if (info->IsVoskconMember(player)) {
        // A contestant does not vote.
        voskconVoteClosed();
        return true;
    }
    openVoteList(oldEvent == Label::Contest ? info->ListVoskMembersMale() : info->ListVoskMembersFemale(),
                 &AreaController::voskconVoted, &AreaController::voskconVoteClosed);
    return true;
}

// Shared by the presidential, gunner and contest votes. voted receives the choice and closed
// continues the chain; both are member pointers called on the controller if it still exists.
void AreaController::openVoteList(std::vector<std::shared_ptr<HumanData>> members,
                                  void (AreaController::*voted)(const std::shared_ptr<HumanData>&),
                                  void (AreaController::*closed)())
{
    AbstractRoot* at = AbstractRoot::Find();
    engine::Ref<AreaController> self(this);
    const auto onVote = [self, voted](HumanData* chosen) {
        // The panel gives a raw pointer, which is looked up by id to get the shared owner. No
        // choice arrives as null: leadersVoted drops it, while the other two handlers pass it on.
        if (AreaController* c = self.Get()) {
            (c->*voted)(chosen ? WorldData::FindHuman(chosen->ManId()) : nullptr);
        }
    };
    const auto onClose = [self, closed] {
        if (AreaController* c = self.Get()) {
            (c->*closed)();
        }
    };
    // A list that cannot open counts as closed, so the event goes on.
    if (!at || !at->AddVoteListPanel(std::move(members), onVote, onClose)) {
        (this->*closed)();
    }
}

// ---- The player's wedding ----

void AreaController::selectFamilyName()
{
    const std::shared_ptr<WeddingData::Info> wedding = todayWedding();
    const std::shared_ptr<HumanData> player = WorldData::FindHuman(playerData() ? playerData()->AnimalId() : 0);
    if (!wedding || !player || !wedding->Check(player.get())) {
        endEventMode();
        return;
    }
    const std::shared_ptr<HumanData> partner = wedding->Male() == player ? wedding->Female() : wedding->Male();
    selectPcNewHouse = AreaName::unknown;
    std::vector<AreaName> homes = WorldData::ScanNewHouseByMarry(player.get(), partner.get());
    // With no homes to offer, the root is not even looked up, and the code falls through to the
    // step without a move.
    AbstractRoot* at = homes.empty() ? nullptr : AbstractRoot::Find();
    if (at) {
        // The event mode ends before the panel opens, so the choice is made outside the event. If
        // the panel then fails to open, finishSelectHouse may end the mode a second time, so
        // endEventMode has to tolerate repeated calls.
        endEventMode();
        engine::Ref<AreaController> self(this);
        const auto finished = [self](AreaName newHome) {
            if (AreaController* c = self.Get()) {
                c->finishSelectHouse(newHome);
            }
        };
        if (at->AddHouseSelectListPanel(std::move(homes), finished, SystemTextExt::Text(SystemText::HouseSelectMarriageMessage),
                                        player.get(), partner.get())) {
            return;
        }
    }
    // Without homes, or with a choice that cannot open, the wedding goes on without a move.
    finishSelectHouse(AreaName::unknown);
}

// Reached from the house panel's callback, or directly with AreaName::unknown, which stands for no
// move. The home is only remembered here; finishFamilyName passes it on when the pair is married.
void AreaController::finishSelectHouse(AreaName newHome)
{
    selectPcNewHouse = newHome;
    const std::shared_ptr<WeddingData::Info> wedding = todayWedding();
    const HumanData* player = playerData();
    if (!wedding || !player || !wedding->Check(player)) {
        endEventMode();
        return;
    }
    const std::shared_ptr<HumanData> groom = wedding->Male();
    const std::shared_ptr<HumanData> bride = wedding->Female();
    // A spouse whose family name takes priority decides it: nothing is asked.
    if (!groom || !bride || groom->IsPriorityFamilyName() || bride->IsPriorityFamilyName()) {
        finishFamilyName(std::nullopt);
        return;
    }
    endEventMode();
    if (AbstractRoot* at = AbstractRoot::Find()) {
        engine::Ref<AreaController> self(this);
        const auto finished = [self](const std::optional<std::string>& familyName) {
            if (AreaController* c = self.Get()) {
                c->finishFamilyName(familyName);
            }
        };
        // Returning leaves the wedding pending until the callback brings a name. Without the
        // return the pair would be married right away and again when the panel finishes.
        if (at->AddMarriageFamilyNameSelectPanel(groom.get(), bride.get(), finished)) {
            return;
        }
    }
    // A choice that cannot open: the wedding goes on without a name.
    finishFamilyName(std::nullopt);
}

// Concludes the wedding, whether or not the player is one of the spouses. nullopt or an empty
// string means that no name was chosen, and the family then keeps the one it has.
void AreaController::finishFamilyName(const std::optional<std::string>& familyName)
{
    const std::shared_ptr<WeddingData::Info> wedding = todayWedding();
    const std::shared_ptr<HumanData> groom = wedding ? wedding->Male() : nullptr;
    const std::shared_ptr<HumanData> bride = wedding ? wedding->Female() : nullptr;
    if (!groom || !bride) {
        endEventMode();
        return;
    }
    // The marriage comes first, because the family renamed below is read from the groom afterwards
    // and should be the couple's.
    WorldData::MarriageHumans(groom, bride, selectPcNewHouse);
    if (familyName && !familyName->empty() && (groom->IsPlayer() || bride->IsPlayer())) {
        if (const std::shared_ptr<FamilyData> family = groom->Familys()) {
            family->SetName(*familyName);
        }
    }
    // Unlike the other hand-overs in the chains, this one passes owners, so the second part of the
    // scene knows its couple.
    handOver(Label::MarriagePartB, groom, bride);
}

// ---- Matches ----

void AreaController::endEventByMatch(ScheduleSystem::EventLabel oldEvent)
{
    HumanData* player = playerData();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    bool fights = false;
    if (player && companys) {
        switch (oldEvent) {
        case Label::DragonDropCup1:
            fights = companys->DDCup && companys->DDCup->IsTodayFighter(player);
            break;
        case Label::DragonBattle1:
            // The dragon battle has no list of fighters to ask; the player takes part as the
            // winner of the cup's tournament.
            fights = companys->DDCup && companys->DDCup->TournamentWinner().get() == player;
            break;
        case Label::KnightCup1:
            fights = companys->Knights && companys->Knights->IsTodayFighter(player, CompanyKnight::Category::Chivalric);
            break;
        case Label::ChooseCup1:
            fights = companys->Knights && companys->Knights->IsTodayFighter(player, CompanyKnight::Category::Choose);
            break;
        case Label::StrikersLeague1:
            fights = companys->Strikers && companys->Strikers->IsGameToday(player);
            break;
        default:
            break;
        }
    }
    if (fights) {
        if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(player, TutorialData::ID::FirstBattle, nullptr, true);
        }
        AbstractRoot* at = AbstractRoot::Find();
        engine::Ref<AreaController> self(this);
        if (at && at->AddMatchPreparePanel(false, [self] {
                if (AreaController* controller = self.Get()) {
                    controller->startMatch();
                }
            })) {
            // The panel's callback starts the match, so returning here keeps it from being started
            // twice.
            return;
        }
        // Without the preparation screen the match starts at once.
    }
    startMatch();
}

void AreaController::startMatch()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys && companys->Matches) {
        // Uses prevEvent to tell which match is meant. With the preparation screen this runs
        // later, so the field must not change in between.
        companys->Matches->UpdateMatch(prevEvent, true);
    }
}

// ---- Births ----

std::shared_ptr<HumanData> AreaController::getTodayBaby()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->TodayBorn()) {
        return nullptr;
    }
    const std::shared_ptr<HumanData> mother = WorldData::FindHuman(info->TodayBorn()->Who());
    if (!mother) {
        return nullptr;
    }
    const std::vector<std::shared_ptr<HumanData>> babies = mother->GetTodayBabys(false);
    return babies.empty() ? nullptr : babies.front();
}

// Opens the name input if the player is the mother or her husband. Returns true only when the
// panel really opened, since the caller otherwise hands over to BornPartB itself.
bool AreaController::babysNameInputOpen()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<HumanData> mother = info && info->TodayBorn() ? WorldData::FindHuman(info->TodayBorn()->Who()) : nullptr;
    if (!mother) {
        return false;
    }
    const std::shared_ptr<HumanData> husband = mother->GetHusband();
    if (!(mother->IsPlayer() || (husband && husband->IsPlayer())) || !getTodayBaby()) {
        return false;
    }
    const std::shared_ptr<HumanData> baby = getTodayBaby();
    if (!root) {
        return false;
    }
    engine::Ref<AreaController> self(this);
    const auto finished = [self](const std::string& name) {
        if (AreaController* c = self.Get()) {
            c->babysNameInputFinished(name);
        }
    };
    // The word for the baby's sex is put into the message text, and the baby's present name, or an
    // empty string, is the suggested input.
    const std::string sex = SystemTextExt::Text(baby->IsFemale() ? SystemText::Female : SystemText::Male);
    return root->AddNameInputPanel(NameInputPanel::Modes::CharacterName, baby->Name().value_or(""),
                                   StringExt::FormatText(SystemTextExt::Text(SystemText::BabyNameInputMessage), {sex}),
                                   SystemTextExt::Text(SystemText::BabyNameInputTitle), finished) != nullptr;
}

void AreaController::babysNameInputFinished(const std::string& name)
{
    // The baby is looked up again instead of being held by the callback. If it is no longer found
    // the renaming is skipped, but the event still goes on below.
    if (const std::shared_ptr<HumanData> baby = getTodayBaby()) {
        baby->RenameBaby(name);
        if (AreaMainPanel* hud = root ? root->MainPanel() : nullptr) {
            if (NamePlateCell* plate = hud->FindNamePlate(baby.get())) {
                // The plate was filled with the old name, so it is set up again to show the new
                // one.
                plate->Initialize(baby.get());
            }
        }
    }
    handOver(Label::BornPartB, nullptr, nullptr);
}

// ---- Picnics ----

ScheduleSystem::EventLabel AreaController::PicnicEventLabel(const MasterItem* item)
{
    ScheduleSystem* s = schedule();
    if (!item || !s) {
        return Label::Unknown;
    }
    const std::string name = "Picnic" + std::to_string(static_cast<int64_t>(item->EffectValue()));
    const Label label = EnumUtility::Parse<Label>(name);
    return label != Label::Unknown && s->GetArea(label) != AreaName::unknown ? label : Label::Unknown;
}

// Stores a picnic and starts it at once if the player is already in its area; otherwise the player
// is warped there and the request stays in eventFormatPicnic. The returned label says that the
// request was accepted, not that a scene was made.
ScheduleSystem::EventLabel AreaController::SetPicnicEvent(const MasterItem* item,
                                                          std::vector<std::shared_ptr<HumanData>> participantList)
{
    ScheduleSystem* s = schedule();
    if (participantList.empty() || !s) {
        return Label::Unknown;
    }
    const Label label = PicnicEventLabel(item);
    if (label == Label::Unknown) {
        return Label::Unknown;
    }
    const AreaName area = s->GetArea(label);
    // item can be dereferenced here, because PicnicEventLabel has already turned a null item into
    // Unknown. This replaces a picnic that was still waiting.
    eventFormatPicnic = std::make_shared<ScheduleSystem::EventFormatPicnic>(label, item->Id(), std::move(participantList));
    if (area == CurrentArea()) {
        makeEventPicnic();
    } else if (HumanData* player = playerData()) {
        if (GameSystem* gs = GameSystem::Instance()) {
            gs->SetEventWarpPlayer();
        }
        player->EventWarp(area);
    }
    return label;
}

void AreaController::makeEventPicnic()
{
    if (!eventFormatPicnic) {
        return;
    }
    // Takes the request out of the field before anything can fail, so it is used at most once.
    // Every early return below drops the picnic and does not keep it for another try.
    const std::shared_ptr<ScheduleSystem::EventFormatPicnic> picnic = std::move(eventFormatPicnic);
    eventFormatPicnic.reset();
    ScheduleSystem* s = schedule();
    if (!s || s->GetArea(picnic->Label) != CurrentArea()) {
        return;
    }
    const std::optional<std::string> name = s->GetPrefabName(picnic->Label);
    // A scene of this name already below the controller blocks a second one, by the same "(Clone)"
    // naming that instances get.
    if (!name || name->empty() || GetGameObject().FindChildByName(*name + "(Clone)")) {
        return;
    }
    engine::GameObject* scene = engine::SceneLoader::Instantiate("Prefab/Event/" + *name, &GetGameObject());
    if (!scene) {
        return;
    }
    for (engine::GameObject* child : scene->Children()) {
        if (child->Tag() == WorldData::TagToString(WorldData::Tag::Plant)) {
            zonePlantDisplaySwitching(*child);
        }
    }
    EventData* runner = scene->GetComponent<EventData>();
    if (!runner) {
        // Without a runner the scene stays as scenery, and neither the actors nor the event mode
        // are set.
        return;
    }
    for (const std::shared_ptr<HumanData>& participant : picnic->ParticipantList) {
        // Participants who are elsewhere are brought here. The player is left out, having been
        // warped by SetPicnicEvent if that was needed.
        if (participant && !participant->IsPlayer() && participant->NowArea() != CurrentArea()) {
            participant->EventWarp(CurrentArea());
        }
    }
    runner->SetCacheListActors("Picnic", std::make_shared<EventData::HumanList>(picnic->ParticipantList));
    runner->SetPicnicItemId(picnic->ItemId);
    // Comes last, once the runner knows its actors and the item.
    enterEventMode();
}

} // namespace kingdom
