// HumanData: the citizen's way to its quest book: forwarders that mark the records changed on success, the quests' areas, the mission button's blink, what stewards and citizens offer, and the completion effect of a quest finished in a talk.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EnumUtility.h"
#include "economy/FarmData.h"
#include "field/AbstractController.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/GameObject.h"
#include "server/account/TovikKPI.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Needs a quest book: without one nothing can be ready, so the answer is false and questData is
// not dereferenced.
bool HumanData::TestAchievementQuest(uint32_t qID)
{
    return questData && questData->IsAchievement(this, qID);
}

bool HumanData::BeginQuest(uint32_t qID, AnimalData* owner)
{
    // Begin is called on the class with the citizen as an argument, so no test of questData comes
    // before it, unlike in the forwarders that work on a quest already taken.
    if (!QuestData::Begin(this, qID, false, owner)) {
        return false;
    }
    MarkChanged();
    // A quest begun without a giver, such as a system quest, marks the records changed but sends
    // no usage event.
    if (owner && IsPlayer()) {
        TovikKPI::SendBegMission(qID);
    }
    return true;
}

bool HumanData::ShopBeginQuest(uint32_t qID, MasterQuest::OwnerType shop)
{
    // A shop is named by its owner type and has no creature behind it, so the event below depends
    // on the player test alone.
    if (!QuestData::ShopBegin(this, qID, false, shop)) {
        return false;
    }
    MarkChanged();
    if (IsPlayer()) {
        TovikKPI::SendBegMission(qID);
    }
    return true;
}

std::optional<std::vector<uint32_t>> HumanData::ScanShopQuest(MasterQuest::OwnerType shop)
{
    return QuestData::ScanShopNewer(this, shop);
}

std::optional<std::vector<uint32_t>> HumanData::ScanNewQuest(HumanData* own)
{
    return QuestData::ScanNewer(this, own);
}

// Null means that nothing is running at this index, whether the book or the entry is missing;
// getStewardQuestData then falls back to the new offers.
const MasterQuest* HumanData::GetCurrentLibraryQuest(int32_t index)
{
    return questData ? questData->GetCurrentLibrary(this, index) : nullptr;
}

const MasterQuest* HumanData::GetCurrentTavernQuest(int32_t index)
{
    return questData ? questData->GetCurrentTavern(this, index) : nullptr;
}

const MasterQuest* HumanData::GetCurrentHumanQuest(const HumanData* own, int32_t index)
{
    return questData ? questData->GetCurrentHuman(this, own, index) : nullptr;
}

// The returned optional is also the success flag: nullopt means the quest was not completed, while
// a present but empty text still counts as done. questEffectFinished relies on this through
// has_value.
std::optional<std::string> HumanData::ExecCompleteQuest(uint32_t qID)
{
    std::optional<std::string> text = questData ? questData->Complete(this, qID) : std::nullopt;
    if (text) {
        MarkChanged();
        if (AbstractController* controller = AbstractController::GetInstance()) {
            controller->ReloadMapParts();
        }
    }
    return text;
}

bool HumanData::SetReadedQuest(uint32_t qID)
{
    const bool was = questData && questData->SetReaded(qID);
    if (was) {
        MarkChanged();
    }
    return was;
}

bool HumanData::CancelDailyQuest()
{
    const bool dropped = questData && questData->CancelDaily(this);
    if (dropped) {
        MarkChanged();
    }
    return dropped;
}

bool HumanData::CancelQuest(uint32_t qID)
{
    const bool dropped = questData && questData->Cancel(this, qID);
    if (dropped) {
        MarkChanged();
    }
    return dropped;
}

std::vector<uint32_t> HumanData::UpdateLeftDayQuest()
{
    // The list of quests that ran out serves as the change flag too: an empty one leaves the
    // records unmarked.
    std::vector<uint32_t> over = questData ? questData->UpdateLeftDay(this) : std::vector<uint32_t>{};
    if (!over.empty()) {
        MarkChanged();
    }
    return over;
}

int32_t HumanData::TestRealOverQuest()
{
    // The && binds tighter than the ?:, so both tests guard the call, and a citizen who is not the
    // player gets 0 even with a book.
    return IsPlayer() && questData ? questData->TestRealOver() : 0;
}

// ---- Quest areas ----

bool HumanData::IsExistNewQuest() const
{
    // Two things can be missing, the book and its list of running quests; both must be ruled out
    // before the list is dereferenced.
    if (!questData || !questData->ListCurrent()) {
        return false;
    }
    const auto& list = *questData->ListCurrent();
    return std::any_of(list.begin(), list.end(), [](const QuestData::Current& c) { return c.IsNew(); });
}

// Gives the place to report a quest that is ready, otherwise the place its row names. A tavern
// quest that needs 1 Gold and names area_port1 gives area_port1 while the purse is empty and
// area_tavern1 once the money is there.
AreaName HumanData::AreaQuest(uint32_t qID)
{
    if (TestAchievementQuest(qID)) {
        switch (QuestData::Owner(qID)) {
        case MasterQuest::OwnerType::Tavern:
            return AreaName::area_tavern1;
        case MasterQuest::OwnerType::Library:
            return AreaName::area_library;
        // A ready quest from another kind of owner, such as a citizen, has no fixed counter; it
        // gives unknown and does not fall through to the row's area.
        default:
            return AreaName::unknown;
        }
    }
    const std::optional<std::string> text = QuestData::Area(qID);
    if (!text || text->empty()) {
        return AreaName::unknown;
    }
    // The two $ words stand for places that differ by citizen and are no AreaName names, so they
    // must be caught before the parse, which turns an unmatched name into unknown.
    if (*text == "$MyHome$") {
        return HomeArea();
    }
    if (*text == "$MyFarm$") {
        return FarmArea();
    }
    return EnumUtility::Parse<AreaName>(*text);
}

AreaName HumanData::FarmArea() const
{
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    // Unknown covers both a world without a farm registry and a citizen without a wheat farm in
    // it.
    return farms ? farms->Find(this, GardenType::Wheat) : AreaName::unknown;
}

// ---- The mission button's blink ----

void HumanData::blinkAchievementButton()
{
    // Without an area root nothing is shown, yet the callers still return true: their result says
    // that a quest asked for the thing earned, not that the button moved.
    if (RootServices* root = RootServices::FindAreaRoot()) {
        root->StartMisisonProgressAnimation();
    }
}

bool HumanData::testGoldBlink()
{
    // The order matters: the book must be known to exist before TestBlinkGold is called on it, and
    // citizens other than the player drop out first.
    if (!IsPlayer() || !questData || !questData->TestBlinkGold()) {
        return false;
    }
    blinkAchievementButton();
    return true;
}

bool HumanData::testItemBlink(uint32_t item)
{
    if (!IsPlayer() || !questData || !questData->TestBlinkItem(item)) {
        return false;
    }
    blinkAchievementButton();
    return true;
}

bool HumanData::testPointBlink(MasterQuest::RewardType type)
{
    if (!IsPlayer() || !questData || !questData->TestBlinkPoint(type)) {
        return false;
    }
    blinkAchievementButton();
    return true;
}

// ---- What a steward or a citizen offers ----

uint32_t HumanData::ScanNewStewardQuest(AnimalData* steward, int32_t index)
{
    // Id 0 is the answer for no offer. With offers 10 and 11, index 0 gives 10, while indexes 2
    // and -1 give 0.
    if (index < 0) {
        return 0;
    }
    const std::optional<std::vector<uint32_t>> offers = QuestData::ScanNewSteward(this, steward);
    return offers && static_cast<size_t>(index) < offers->size() ? (*offers)[static_cast<size_t>(index)] : 0;
}

// The request flag sets which side is tried first: a request prefers a new offer over the running
// quest, a talk the reverse. With quest 10 taken and 11 still on offer, index 0 gives 11 for a
// request and 10 for a talk.
const MasterQuest* HumanData::getStewardQuestData(AnimalData* steward, bool request, int32_t index)
{
    // The cast yields null for a null pointer as well as for a creature that is no steward, so one
    // test covers both.
    const auto* mob = dynamic_cast<const StewardData*>(steward);
    if (!mob) {
        return nullptr;
    }
    const auto offered = [&]() -> const MasterQuest* {
        const uint32_t id = ScanNewStewardQuest(steward, index);
        return id != 0 ? Master::GetQuestRecord(id) : nullptr;
    };
    if (request) {
        if (const MasterQuest* row = offered()) {
            return row;
        }
    }
    // Stays null for a steward of any other group, who then has just the new offers to give.
    const MasterQuest* running = nullptr;
    if (mob->Company() == StewardData::Group::Tavern) {
        running = GetCurrentTavernQuest(index);
    } else if (mob->Company() == StewardData::Group::Library) {
        running = GetCurrentLibraryQuest(index);
    }
    return running ? running : offered();
}

const MasterQuest* HumanData::pickupNewQuestHuman(HumanData* citizen, int32_t index)
{
    const std::optional<std::vector<uint32_t>> offers = ScanNewQuest(citizen);
    // The sign is tested before the cast to size_t, because a negative index would turn into a
    // huge unsigned number.
    if (!offers || index < 0 || static_cast<size_t>(index) >= offers->size()) {
        return nullptr;
    }
    return Master::GetQuestRecord((*offers)[static_cast<size_t>(index)]);
}

// Follows the same order as getStewardQuestData. A taken quest that is not ready is not found by
// GetCurrentHumanQuest, so a talk moves on to the citizen's next offer: with 20 taken but unready
// and 21 on offer the talk is about 21, and about 20 once its needs hold.
const MasterQuest* HumanData::getHumanQuestData(HumanData* citizen, bool request, int32_t index)
{
    if (!citizen) {
        return nullptr;
    }
    if (request) {
        if (const MasterQuest* row = pickupNewQuestHuman(citizen, index)) {
            return row;
        }
    }
    if (const MasterQuest* row = GetCurrentHumanQuest(citizen, index)) {
        return row;
    }
    return pickupNewQuestHuman(citizen, index);
}

namespace {

const MasterQuest* giverQuest(HumanData& self, AnimalData* giver, bool request, int32_t index)
{
    // Stewards are sorted out first; any other giver is asked for its human side. A null giver
    // fails the cast, passes on as a null citizen and ends as a null row, for which the talk
    // functions return no text.
    if (dynamic_cast<StewardData*>(giver)) {
        return self.getStewardQuestData(giver, request, index);
    }
    return self.getHumanQuestData(giver ? giver->GetHuman() : nullptr, request, index);
}

} // namespace

std::optional<std::string> HumanData::GetQuestTalk(AnimalData* giver, int32_t index)
{
    return QuestData::GetTalkQuestMessage(giverQuest(*this, giver, false, index));
}

std::optional<std::string> HumanData::GetQuestRequest(AnimalData* giver, int32_t index)
{
    return QuestData::GetTalkRequestMessage(giverQuest(*this, giver, true, index));
}

// ---- A quest finished in a talk ----

namespace {

// The callbacks outlive nothing: they find the citizen again by id.
HumanData* questCitizenOf(uint32_t id)
{
    // The shared pointer is dropped on return, so the result keeps nothing alive. Use it at once
    // and look the citizen up again in a later callback instead of storing it.
    const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
    return man.get();
}

// While a talk is open its two talkers stand for a quest's show (true) and go back to what they
// were doing after it (false).
void questTalkPosture(bool stand)
{
    RootServices* root = RootServices::FindAreaRoot();
    if (!root) {
        return;
    }
    if (stand) {
        root->TalkStandPosture();
    } else {
        root->TalkReturnOriginalPosture();
    }
}

} // namespace

// Starts a chain of callbacks: the banner, then questEffectFinished, which completes the quest,
// then questEffectReport, and last questEffectReportFinished. The quest itself is not completed
// here when a root exists.
void HumanData::TalkMissionComplete(const MasterQuest* row)
{
    const QuestData::Current* current = row && questData ? questData->FindCurrent(row->QuestId()) : nullptr;
    if (!current) {
        return;
    }
    // A copy, not the pointer: completing the quest takes it out of the book's running list, and
    // the report still needs it afterwards.
    effectCompleteQuest = *current;
    RootServices* root = RootServices::Find();
    // With no root there is no banner to call back, so the next step is run directly and the quest
    // is still completed.
    if (!root) {
        questEffectFinished();
        return;
    }
    const uint32_t id = ManId();
    root->AddSlideInEffectPanel(RootServices::SlideInEffectType::MissionComplete, [id] {
        if (HumanData* man = questCitizenOf(id)) {
            man->questEffectFinished();
        }
    });
}

void HumanData::questEffectReport()
{
    RootServices* root = RootServices::Find();
    if (!root || !effectCompleteQuest) {
        return;
    }
    const uint32_t id = ManId();
    engine::GameObject* panel = root->AddMissionReportPanel(*effectCompleteQuest, [id] {
        if (HumanData* man = questCitizenOf(id)) {
            man->questEffectReportFinished();
        }
    });
    // Without a panel there is neither a layout change nor a save. When the save does run, the
    // quest has already been completed, as questEffectFinished gets here only on success.
    if (panel) {
        RootServices::AdjustMissionReportTalk(panel);
        if (IsPlayer()) {
            WorldData::SavePC(false, true);
        }
    }
}

void HumanData::questEffectFinished()
{
    if (!effectCompleteQuest) {
        return;
    }
    // Taken before the completion, so it keeps the group the citizen had when the quest was still
    // open.
    effectGroup = hcg;
    // Must be read before ExecCompleteQuest, since the test further down compares it with the
    // state after completion.
    const bool wasTraveler = IsTraveler();
    if (IsPlayer()) {
        // Raised for the player just around the completion and lowered right after it; a return
        // added between the two would leave it set.
        disableTravelerReload = true;
    }
    const bool done = ExecCompleteQuest(effectCompleteQuest->QuestID()).has_value();
    disableTravelerReload = false;
    RootServices* root = RootServices::Find();
    // A quest that could not be finished is not reported as done.
    if (!root || !done) {
        return;
    }
    // The white-out is for a citizen who was a traveler before the completion and is none after
    // it. The other three combinations go straight to the report.
    if (!wasTraveler || IsTraveler()) {
        questEffectReport();
        return;
    }
    const uint32_t id = ManId();
    // From here on the steps run later, so the lambdas carry the id instead of this, and the root
    // is looked up anew in each step, ending the sequence if it is gone.
    root->WaitSecondsAndRun(1.0f, [id] {
        RootServices* whiteRoot = RootServices::Find();
        if (!whiteRoot) {
            return;
        }
        std::vector<RootServices::AnimatorCallback> callbacks;
        // First callback: stops the panel's rendering, sends the talkers back to what they were
        // doing and resumes the animator a second later. The panel is wrapped in a Ref for the
        // wait, not captured as a bare pointer.
        callbacks.emplace_back([](engine::GameObject* panel) {
            RootServices* at = RootServices::Find();
            if (!at) {
                return;
            }
            at->PausePanelRendering(panel);
            questTalkPosture(false);
            at->WaitSecondsAndRun(1.0f, [held = engine::Ref<engine::GameObject>(panel)] { RootServices::ResumeAnimatorPanel(held); });
        });
        // Second callback: the animator resumes once the new model is loaded. If the citizen can
        // no longer be found there is no load to wait for, so it is resumed at once; both branches
        // must do so.
        callbacks.emplace_back([id](engine::GameObject* panel) {
            RootServices::playSE("se_changecostume");
            engine::Ref<engine::GameObject> held(panel);
            if (HumanData* man = questCitizenOf(id)) {
                man->WaitReload([held] {
                    questTalkPosture(false);
                    RootServices::ResumeAnimatorPanel(held);
                });
            } else {
                RootServices::ResumeAnimatorPanel(held);
            }
        });
        whiteRoot->AddAnimatorPanel(
            RootServices::AnimatorType::WhiteOut,
            [id] {
                RootServices* at = RootServices::Find();
                if (!at) {
                    return;
                }
                // After two more seconds the talkers stand again and the report opens; rendering
                // is resumed even when the citizen is gone. On this path the report is asked for
                // here and nowhere earlier.
                at->WaitSecondsAndRun(2.0f, [id] {
                    questTalkPosture(true);
                    if (HumanData* man = questCitizenOf(id)) {
                        man->questEffectReport();
                    }
                    if (RootServices* last = RootServices::Find()) {
                        last->ResumePanelRendering();
                    }
                });
            },
            std::move(callbacks));
    });
}

void HumanData::questEffectReportFinished()
{
    if (RootServices* root = RootServices::Find()) {
        // Takes away the completion banner, which has stayed up behind the report until now.
        root->CloseEffectPanel();
    }
}

void HumanData::WaitReload(std::function<void()> action)
{
    // The reload is started before the wait is handed to the actor. A citizen without a view
    // object has nothing to wait for, so the action runs at once and the caller's sequence goes
    // on.
    reloadModel();
    if (Animal* actor = ViewObject()) {
        actor->WaitReload(action);
    } else if (action) {
        action();
    }
}

} // namespace kingdom
