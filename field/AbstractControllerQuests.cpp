// AbstractController: the chain of quest guides, the server save and the ranking point requests with their retry alerts, and the login bonus with the newest notice.
#include "field/AbstractController.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "master/MasterLocalNotice.h"
#include "master/MasterQuest.h"
#include "people/citizen/HumanData.h"
#include "server/features/LoginbonusData.h"
#include "server/features/RankingData.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// Shows the queued quests from the front of the list, first a guide panel and then, for a tutorial
// quest, its details, and the closing of one panel opens the next. The server save, the check for
// ranking points and the sending of the kept points each start a call with a success and a failure
// callback; a failure opens an alert whose button starts the call again. When the login bonus
// finishes, at most one unread notice is shown. The callbacks hold an engine::Ref and do nothing
// once it no longer yields the controller.
bool isListed(const std::optional<std::vector<uint32_t>>& list, uint32_t id)
{
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

} // namespace

// ---- Quest chain ----

uint32_t AbstractController::currentQuestId()
{
    // 0 stands for "no quest", for an absent list as well as an empty one.
    return questList && !questList->empty() ? questList->front() : 0;
}

void AbstractController::removeCurrentQuest()
{
    // Erasing at begin() of an empty vector is undefined, and the closing handlers call this
    // without checking that a quest is left.
    if (questList && !questList->empty()) {
        questList->erase(questList->begin());
    }
}

// Moves a quest to the front and keeps the order of the others: with {3, 5, 8}, asking for 8 gives
// {8, 3, 5}. An id that is not queued changes nothing, so this cannot add a quest.
void AbstractController::changeCurrentQuest(uint32_t curQ)
{
    if (!questList) {
        return;
    }
    const auto it = std::find(questList->begin(), questList->end(), curQ);
    if (it == questList->end() || it == questList->begin()) {
        return;
    }
    questList->erase(it);
    // The erase has invalidated the iterator, so the place to insert is taken from the list again.
    questList->insert(questList->begin(), curQ);
}

void AbstractController::nextmissionPanel()
{
    HumanData* player = playerData();
    if (IsOpenMissionPanel() || WorldData::IsTalk() || WorldData::IsDailyAngel() || WorldData::IsLoginBonus() ||
        (player && player->IsWorkingMotion()) || (player && player->IsEvent()) || currentQuestId() == 0) {
        return;
    }
    // The guide goes first because it may bring another quest to the front, and the details are
    // those of the front quest.
    if (!openMissionGuidePanel()) {
        openMissionDetailsPanel();
    }
}

bool AbstractController::openMissionGuidePanel()
{
    HumanData* player = playerData();
    AbstractRoot* root = AbstractRoot::Find();
    if (IsOpenMissionPanel() || !questList || questList->empty() || !player || !root) {
        return false;
    }
    uint32_t questId = 0;
    uint32_t guideId = 0;
    // A finished quest's guide wins over one that introduces a current quest. The order of the
    // player's own list decides among several, not the order of the queue; a guide id of 0 means
    // the quest has none.
    if (const auto* completed = player->ListCompletedQuest(); completed && *completed) {
        for (const QuestData::Finished& quest : **completed) {
            if (quest.DoneGuideId() != 0 && isListed(questList, quest.QuestID())) {
                questId = quest.QuestID();
                guideId = quest.DoneGuideId();
                break;
            }
        }
    }
    if (guideId == 0) {
        if (const auto* current = player->ListCurrentQuest(); current && *current) {
            for (const QuestData::Current& quest : **current) {
                if (quest.PreGuideId() != 0 && isListed(questList, quest.QuestID())) {
                    questId = quest.QuestID();
                    guideId = quest.PreGuideId();
                    break;
                }
            }
        }
    }
    if (guideId == 0) {
        return false;
    }
    // The steps after the guide, details and removal, work on the front of the queue, so the
    // guided quest has to be there before its panel opens.
    changeCurrentQuest(questId);
    engine::Ref<AbstractController> self(this);
    missionPanel = root->AddGuidePanel(guideId, [self] {
        if (AbstractController* c = self.Get()) {
            c->closeMissionGuidePanel();
        }
    });
    if (!missionPanel) {
        // This may run through nextmissionPanel into the next quest's panel. The recursion ends
        // because a quest that fails to open leaves the queue.
        closeMissionGuidePanel(); // a guide that cannot open counts as closed
    }
    // True even when the panel failed, since the chain has then already moved on; false would make
    // nextmissionPanel try the details on top of that.
    return true;
}

bool AbstractController::openMissionDetailsPanel()
{
    HumanData* player = playerData();
    if (IsOpenMissionPanel() || !player) {
        return false;
    }
    const uint32_t id = currentQuestId();
    const auto* current = player->ListCurrentQuest();
    if (id == 0 || !current || !*current) {
        return false;
    }
    for (const QuestData::Current& quest : **current) {
        if (quest.QuestID() == id && quest.Mode() == MasterQuest::Mode::Tutorial) {
            AbstractRoot* root = AbstractRoot::Find();
            engine::Ref<AbstractController> self(this);
            const auto closed = [self] {
                if (AbstractController* c = self.Get()) {
                    c->closeMissionDetailsPanel();
                }
            };
            // Both callbacks get the same handler, so whichever one the panel calls, the chain
            // goes on.
            missionPanel = root ? root->AddMissionDetailsPanel(quest, false, nullptr, closed, closed, false) : nullptr;
            if (!missionPanel) {
                closeMissionDetailsPanel(); // details that cannot open count as closed
            }
            return true;
        }
    }
    return false;
}

void AbstractController::closeMissionGuidePanel()
{
    // Let go of the panel first, because openMissionDetailsPanel refuses while one is held. If the
    // details open, the quest stays at the front until they close; otherwise it is finished here.
    missionPanel.Reset();
    if (!openMissionDetailsPanel()) {
        removeCurrentQuest();
        nextmissionPanel();
    }
}

void AbstractController::closeMissionDetailsPanel()
{
    // Without this reset nextmissionPanel would see an open panel and return, and the chain would
    // stop.
    missionPanel.Reset();
    removeCurrentQuest();
    nextmissionPanel();
}

void AbstractController::closeMissionPanel()
{
    removeCurrentQuest();
    nextmissionPanel();
}

bool AbstractController::IsOpenMissionPanel() const { return static_cast<bool>(missionPanel); }

// ---- Saves and points ----

void AbstractController::startServerSave()
{
    GameSystem* gs = GameSystem::Instance();
    if (!gs) {
        return;
    }
    engine::Ref<AbstractController> self(this);
    gs->StartSaveProc(
        [self] {
            if (AbstractController* c = self.Get()) {
                c->serverSaveOK();
            }
        },
        [self] {
            if (AbstractController* c = self.Get()) {
                c->serverSaveNG();
            }
        },
        true, true);
}

// The string repeats the name of the handler below, so the two have to be renamed together.
void AbstractController::serverSaveNG() { openOneButtonAlert(SystemTextExt::Text(SystemText::CommunicationError), "saveRetryOKButtonClick"); }

void AbstractController::saveRetryOKButtonClick()
{
    const GameSystem* gs = GameSystem::Instance();
    // While a save is running, the click starts no second one and makes no sound.
    if (gs && !gs->IsNowSaving()) {
        startServerSave();
        playSE("se_ok");
    }
}

std::shared_ptr<RankingData> AbstractController::StartEnablePointRequest()
{
    engine::Ref<AbstractController> self(this);
    std::shared_ptr<RankingData> call = RankingData::EnablePointRequest(
        [self] {
            if (AbstractController* c = self.Get()) {
                // The returned call can be dropped because the controller stores it in pointCall.
                // That is a different member from enablePointCall, so storing it does not release
                // the check whose callback is running now.
                c->StartPointRequest();
            }
        },
        [self] {
            if (AbstractController* c = self.Get()) {
                c->enablePointRequestNG();
            }
        });
    enablePointCall = call;
    return call;
}

// Returns null when there is nothing to send. The points are read at the moment of sending, so a
// retry after a failure sends what is kept by then: 25 that failed plus 5 earned since go out as
// 30.
std::shared_ptr<RankingData> AbstractController::StartPointRequest()
{
    if (!GameSystem::Instance()) {
        return nullptr;
    }
    const int32_t points = GameSystem::LoadLocalEventPoint();
    if (points <= 0) {
        return nullptr;
    }
    engine::Ref<AbstractController> self(this);
    std::shared_ptr<RankingData> call = RankingData::PointRequest(
        points, GameSystem::LoadLocalEventOption().value_or(""),
        [self] {
            if (AbstractController* c = self.Get()) {
                c->pointRequestOK();
            }
        },
        [self] {
            if (AbstractController* c = self.Get()) {
                c->pointRequestNG();
            }
        });
    pointCall = call;
    return call;
}

// The kept points are cleared on the server's answer and not at sending, so a failed call leaves
// them for the retry.
void AbstractController::pointRequestOK() { GameSystem::ResetLocalEventPoint(); }

void AbstractController::pointRequestNG() { openOneButtonAlert(SystemTextExt::Text(SystemText::CommunicationError), "pointRetryOKButtonClick"); }

void AbstractController::enablePointRequestNG()
{
    openOneButtonAlert(SystemTextExt::Text(SystemText::CommunicationError), "eventPointRetryOKButtonClick");
}

// Repeats the sending alone; eventPointRetryOKButtonClick goes back to the check, whose success
// then sends.
void AbstractController::pointRetryOKButtonClick()
{
    StartPointRequest();
    playSE("se_ok");
}

void AbstractController::eventPointRetryOKButtonClick()
{
    StartEnablePointRequest();
    playSE("se_ok");
}

// ---- Login bonus ----

void AbstractController::checkLoginBonus()
{
    AbstractRoot* root = AbstractRoot::Find();
    engine::Ref<AbstractController> self(this);
    const engine::GameObject* opened =
        root ? root->AddLoginBonusPanel(false,
                                        [self](std::shared_ptr<LoginbonusData> data) {
                                            if (AbstractController* c = self.Get()) {
                                                c->loginBonusFinished(data);
                                            }
                                        })
             : nullptr;
    if (!opened) {
        loginBonusFinished(nullptr); // a login bonus that cannot open counts as finished: the notice follows
    }
}

// The bonus data is not used, which is why checkLoginBonus may pass null.
void AbstractController::loginBonusFinished(const std::shared_ptr<LoginbonusData>& /*loginbonusData*/)
{
    const std::vector<uint32_t> read = GameSystem::GetNoticeInfo();
    // Looks for an Info notice that is active today and not yet read: with {4, 7} read, an active
    // notice 7 is passed over and 9 qualifies.
    const MasterLocalNotice* notice = Master::GetNoticeRecord([&read](const MasterLocalNotice& row) {
        return row.GetCategory() == MasterLocalNotice::CategoryType::Info && row.IsActiveDate() &&
               std::find(read.begin(), read.end(), row.NoticeId()) == read.end();
    });
    if (!notice) {
        return;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddNoticeInfoPanel(*notice, nullptr);
    }
    GameSystem::SaveNoticeInfo(notice->NoticeId());
}

} // namespace kingdom
