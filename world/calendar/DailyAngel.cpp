// DailyAngel: the set-up, the phase loop, the message queue with the angel panel and the backlog, the alerts, and the daily save.
#include "world/calendar/DailyAngel.h"

#include <algorithm>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"
#include "world/AchievementData.h"
#include "world/BackLogData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// The state that outlives a destroyed DailyAngel. The human lists hold shared pointers, so the
// people the morning census chose stay valid until a new object takes them over. The panel
// references, waitSave and the backlog are left out: panels are opened again from the texts and
// buttons, and a backlog is made anew when the next message needs it.
struct DailyAngel::Progress {
    int32_t clock = 0;
    // The next phase to run, not the last one run, because Update steps the index on before it
    // returns to wait.
    DailyFuncs indexFunc = DailyFuncs::Init;
    bool pauseFlag = false;
    HumanList listBirthday, listBorn, listNoChildCouple, listSingleMale, listSingleFemale;
    HumanPtr minChildMama, kitoku;
    int32_t payment = 0;
    std::optional<std::vector<std::string>> listMessages;
    bool birthdayPC = false;
    std::optional<std::string> shownMessage;
    std::optional<std::string> alertMessage;
    std::vector<AlertButton> alertButtons;
};

namespace {

// A function-local static, so it belongs to no object and survives a scene change. There is a
// single slot: a later keepProgress overwrites what an earlier one left.
std::optional<DailyAngel::Progress>& keptProgress()
{
    static std::optional<DailyAngel::Progress> progress;
    return progress;
}

// The stamp that ties kept progress to one day. It is 0 when there is no save data or it has no
// current day.
int32_t clockValue()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() ? info->Today()->Value() : 0;
}

} // namespace

bool DailyAngel::HasProgress() { return keptProgress().has_value(); }

void DailyAngel::ResetProgress() { keptProgress().reset(); }

void DailyAngel::keepProgress() const
{
    Progress p;
    p.clock = clockValue();
    p.indexFunc = indexFunc;
    // A wait for a save is not carried over, since its callback is bound to the old object. The
    // index already points past the phase that started the save, so the new object simply goes on
    // with the next phase.
    p.pauseFlag = pauseFlag && !waitSave;
    p.listBirthday = listBirthday;
    p.listBorn = listBorn;
    p.listNoChildCouple = listNoChildCouple;
    p.listSingleMale = listSingleMale;
    p.listSingleFemale = listSingleFemale;
    p.minChildMama = minChildMama;
    p.kitoku = kitoku;
    p.payment = payment;
    p.listMessages = listMessages;
    p.birthdayPC = birthdayPC;
    p.shownMessage = shownMessage;
    p.alertMessage = alertMessage;
    p.alertButtons = alertButtons;
    keptProgress() = std::move(p);
}

bool DailyAngel::resumeProgress()
{
    std::optional<Progress>& kept = keptProgress();
    // Progress of another day is dropped, not just ignored. Kept at clock 120 and met at 121, it
    // is cleared and Start begins again at Init.
    if (!kept || kept->clock != clockValue()) {
        kept.reset();
        return false;
    }
    // Moved out and cleared before use, so the kept state is taken up once; if this object is
    // destroyed early too, OnDestroy stores a fresh copy.
    Progress p = std::move(*kept);
    kept.reset();
    indexFunc = p.indexFunc;
    listBirthday = std::move(p.listBirthday);
    listBorn = std::move(p.listBorn);
    listNoChildCouple = std::move(p.listNoChildCouple);
    listSingleMale = std::move(p.listSingleMale);
    listSingleFemale = std::move(p.listSingleFemale);
    minChildMama = std::move(p.minChildMama);
    kitoku = std::move(p.kitoku);
    payment = p.payment;
    listMessages = std::move(p.listMessages);
    birthdayPC = p.birthdayPC;
    pauseFlag = false;
    // The wait comes back only together with something to tap. Opening an alert clears the shown
    // message and the other way round, so at most one of the two branches has a text. With
    // neither, pauseFlag stays false and the loop runs on.
    if (p.pauseFlag && p.alertMessage) {
        pauseFlag = createAlertPanel(p.alertMessage, std::move(p.alertButtons));
    } else if (p.pauseFlag && p.shownMessage) {
        // Shown again, not written to the backlog a second time.
        shownMessage = p.shownMessage;
        openAngelPanel(*p.shownMessage);
        pauseFlag = true;
    }
    return true;
}

// Both are defined here because the header only forward-declares BackLogData, and destroying the
// unique_ptr to it needs the complete type.
DailyAngel::DailyAngel() = default;
DailyAngel::~DailyAngel() = default;

bool DailyAngel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first call. The keys are matched as text against the handler names the
    // alert buttons carry in MethodName, so renaming a handler means changing both places. Names
    // not found go to the base class.
    static const engine::MessageTable<DailyAngel> table{
        {"angelOKButtonClick", [](DailyAngel& d, const std::any&) { d.angelOKButtonClick(); }},
        {"missionOKButtonClick", [](DailyAngel& d, const std::any&) { d.missionOKButtonClick(); }},
        {"missionListButtonClick", [](DailyAngel& d, const std::any&) { d.missionListButtonClick(); }},
        {"serverSaveOKButtonClick", [](DailyAngel& d, const std::any&) { d.serverSaveOKButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || engine::Component::HandleMessage(name, argument);
}

void DailyAngel::Start()
{
    // Runs before the resume check, so a remade object also puts the animals on pause.
    WorldData::PauseAllAnimals(WorldData::PauseMode::DailyAngel);
    // A remade object of the same day change goes on where the destroyed one stopped.
    if (resumeProgress()) {
        return;
    }
    indexFunc = DailyFuncs::Init;
    pauseFlag = false;
    kitoku.reset();
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->Recover10305();
    }
}

DailyAngel::Phase DailyAngel::execute()
{
    // Indexed by the number of DailyFuncs, so the order here must match the enum exactly: Init is
    // 0, Save 23, Finish 25. A new phase needs an entry at the same position in both.
    static constexpr Phase functions[] = {
        &DailyAngel::dailyPhaseInit,
        &DailyAngel::dailyPhaseHello,
        &DailyAngel::dailyPhaseDailyInit,
        &DailyAngel::dailyPhaseResignation,
        &DailyAngel::dailyPhasePayment,
        &DailyAngel::dailyPhaseFarmSupport,
        &DailyAngel::dailyPhaseReportDate,
        &DailyAngel::dailyPhaseReportDead,
        &DailyAngel::dailyPhaseFriends,
        &DailyAngel::dailyPhaseDeath,
        &DailyAngel::dailyPhaseReportMarry,
        &DailyAngel::dailyPhaseReportBorn,
        &DailyAngel::dailyPhaseNotice,
        &DailyAngel::dailyPhaseTravelerOut,
        &DailyAngel::dailyPhaseSupplementKing,
        &DailyAngel::dailyPhaseSupplementTemple,
        &DailyAngel::dailyPhaseSuplementStriker,
        &DailyAngel::dailyPhaseSupplementPeople,
        &DailyAngel::dailyPhasePeopleToTraveler,
        &DailyAngel::dailyPhaseTravelerIn,
        &DailyAngel::dailyPhaseByeBye,
        &DailyAngel::dailyPhaseCancelQuest,
        &DailyAngel::dailyPhaseNewQuest,
        &DailyAngel::dailyPhaseSave,
        &DailyAngel::dailyPhaseTutorialGuide,
        &DailyAngel::dailyPhaseFinish,
    };
    // Waiting is the default: a phase that has nothing to wait for must clear the flag itself, or
    // the loop stops after it.
    pauseFlag = true;
    return functions[static_cast<size_t>(indexFunc)];
}

void DailyAngel::Update()
{
    if (ended) {
        return;
    }
    // While the flag is set no phase runs. The button handlers and saveDone clear it, and the next
    // Update picks up at indexFunc.
    if (pauseFlag) {
        watchWait();
        return;
    }
    watchedWait.clear();
    stalledFrames = 0;
    // Phases that clear pauseFlag run one after another within the same frame; the loop leaves at
    // the first one that waits, or after the last phase.
    while (true) {
        (this->*execute())();
        // Tested before the step, so it is true only once Finish (25) has run, whatever that phase
        // left in pauseFlag. The index therefore never goes past the end of the table.
        if (static_cast<int32_t>(indexFunc) > static_cast<int32_t>(DailyFuncs::TutorialGuide)) {
            // Must be set before Destroy: OnDestroy would otherwise keep the finished day as
            // progress, and a further Update would run Finish again.
            ended = true;
            ResetProgress();
            if (AreaController* area = AreaController::Instance()) {
                area->EndEvent(ScheduleSystem::EventLabel::Unknown, "", "", nullptr, nullptr);
            }
            engine::Destroy(&GetGameObject());
            return;
        }
        indexFunc = static_cast<DailyFuncs>(static_cast<int32_t>(indexFunc) + 1);
        if (pauseFlag) {
            return;
        }
    }
}

void DailyAngel::OnDestroy()
{
    if (!ended) {
        keepProgress();
    }
    if (logData) {
        logData->Dispose();
        logData.reset();
    }
}

// ---- The wait watch ----

std::string DailyAngel::WaitingFor() const
{
    // Checked first, because a running save is what holds the pipeline even if a panel is still on
    // screen.
    if (waitSave) {
        const GameSystem* gs = GameSystem::Instance();
        return gs && gs->IsNowSaving() ? "the running save to call back" : "a save's callback, but no save is running";
    }
    if (alertMessage) {
        std::string handlers;
        for (const AlertButton& button : alertButtons) {
            if (button.handler) {
                handlers += std::string(handlers.empty() ? "" : ", ") + button.handler;
            }
        }
        return "a button (" + handlers + ") of the alert \"" + *alertMessage + "\"" +
               (!RootServices::IsPanelClosed(alertPanel.Get()) ? "" : ", which is not open");
    }
    if (const engine::GameObject* angel = angelPanel.Get(); angel && !RootServices::IsPanelClosed(angel)) {
        // missionListButtonClick hides the angel panel instead of closing it, so an inactive panel
        // means the mission list is in front.
        if (!angel->ActiveSelf()) {
            return "the mission list to close over the message \"" + shownMessage.value_or("") + "\"";
        }
        return "a tap on the message \"" + shownMessage.value_or("") + "\"";
    }
    if (shownMessage) {
        return "a tap on a message that is not open: \"" + *shownMessage + "\"";
    }
    return "nothing that is open: no message, alert or save";
}

void DailyAngel::watchWait()
{
    // The phase that set the wait is the one before indexFunc: the loop steps on after each phase.
    const auto waiting = static_cast<DailyFuncs>(std::max(0, static_cast<int32_t>(indexFunc) - 1));
    const std::string wait = std::string(EnumUtility::GetName(waiting)) + ": " + WaitingFor();
    // The description contains the phase and the message text, so a new message within the same
    // phase also restarts the count.
    if (wait != watchedWait) {
        watchedWait = wait;
        stalledFrames = 0;
    }
    // Equality, not at least: the count goes on past the limit, and the warning appears once for
    // each wait.
    if (++stalledFrames == StallWarnFrames) {
        engine::Debug::LogWarning("day change: phase " + std::string(EnumUtility::GetName(waiting)) + " has waited " +
                                  std::to_string(stalledFrames) + " frames for " + WaitingFor());
    }
}

// ---- Messages ----

void DailyAngel::addMessage(std::optional<std::string> msg)
{
    if (!msg) {
        return;
    }
    // The list does not exist until the first real message. showAngelPanel treats a missing list
    // and an empty one alike.
    if (!listMessages) {
        listMessages.emplace();
    }
    listMessages->push_back(std::move(*msg));
}

bool DailyAngel::showAngelPanel()
{
    if (!listMessages || listMessages->empty()) {
        return false;
    }
    // A copy, because the erase on the next line destroys the front element.
    const std::string message = listMessages->front();
    listMessages->erase(listMessages->begin());
    return createAngelPanel(message);
}

bool DailyAngel::createAngelPanel(const std::optional<std::string>& message)
{
    if (!message) {
        return false;
    }
    // Angel panel and alert exclude each other; createAlertPanel closes the angel panel in the
    // same way.
    closeAlertPanel();
    if (!logData && GameSystem::Instance()) {
        logData = std::make_unique<BackLogData>();
    }
    if (logData) {
        logData->Add(*message);
    }
    shownMessage = message;
    openAngelPanel(*message);
    return true;
}

void DailyAngel::openAngelPanel(const std::string& message)
{
    // A panel that is already open only gets the new text, so a run of messages does not close and
    // reopen it.
    if (engine::GameObject* open = angelPanel.Get()) {
        RootServices::SetAngelMessage(open, message);
        return;
    }
    if (RootServices* root = RootServices::Find()) {
        // The callback holds a Ref and tests it, so a tap arriving after this object is gone does
        // nothing.
        const engine::Ref<DailyAngel> self = this;
        if (engine::GameObject* object = root->AddAngelPanel(
                message, [self] { if (self) { self->angelOKButtonClick(); } }, false)) {
            angelPanel = object;
        }
    }
}

void DailyAngel::closeAngelPanel()
{
    shownMessage.reset();
    RootServices::ClosePanel(angelPanel.Get());
    angelPanel = nullptr;
}

void DailyAngel::closeAlertPanel()
{
    alertMessage.reset();
    alertButtons.clear();
    RootServices::ClosePanel(alertPanel.Get());
    alertPanel = nullptr;
}

void DailyAngel::finishPause()
{
    // The next queued message keeps the pause; only an empty queue lets the phases go on.
    pauseFlag = showAngelPanel();
    // On a tap indexFunc is already one past the waiting phase. After PeopleToTraveler (18) it is
    // 19, so the panel stays open for the next phase to reuse; after TravelerIn (19) it is 20 and
    // the panels close.
    if (!pauseFlag && static_cast<int32_t>(indexFunc) > static_cast<int32_t>(DailyFuncs::TravelerIn)) {
        closeAngelPanel();
        closeAlertPanel();
    }
}

bool DailyAngel::createAlertPanel(const std::optional<std::string>& message, std::vector<AlertButton> buttons)
{
    closeAngelPanel();
    alertMessage = message;
    // The full list is kept beside the panel so that resumeProgress can build the same alert
    // again.
    alertButtons = buttons;
    std::vector<kingdom::AlertButton> params;
    for (const AlertButton& button : buttons) {
        // An entry without a handler gets no button.
        if (!button.handler) {
            continue;
        }
        kingdom::AlertButton param;
        param.ButtonText = SystemTextExt::GetText(button.text).value_or("");
        param.MethodObject = &GetGameObject();
        param.MethodName = button.handler;
        param.IsClose = false;
        param.ButtonImage = AtlasImage::button_foot_green;
        param.FourceAutoClose = false;
        param.ButtonEnable = true;
        params.push_back(std::move(param));
    }
    if (params.empty()) {
        return true;
    }
    if (engine::GameObject* open = alertPanel.Get()) {
        RootServices::RefillAlertPanel(open, message.value_or(""), std::move(params), std::nullopt, true);
        return true;
    }
    if (RootServices* root = RootServices::Find()) {
        if (engine::GameObject* object = root->AddAlertPanel(RootServices::AlertType::Normal, message.value_or(""),
                                                             std::move(params), std::nullopt, true)) {
            alertPanel = object;
        }
    }
    return true;
}

// ---- Handlers ----

namespace {

void playOK()
{
    if (GameSystem* gs = GameSystem::Instance(); gs && gs->AudioManager()) {
        gs->AudioManager()->PlaySE("se_ok");
    }
}

} // namespace

void DailyAngel::angelOKButtonClick()
{
    playOK();
    finishPause();
}

void DailyAngel::missionOKButtonClick()
{
    playOK();
    if (HumanData* pc = WorldData::PlayerData()) {
        pc->CancelDailyQuest();
    }
    finishPause();
}

void DailyAngel::missionListButtonClick()
{
    playOK();
    const engine::Ref<DailyAngel> self = this;
    if (RootServices* root = RootServices::Find()) {
        root->AddMissionListPanel([self] {
            if (self) {
                self->missionListClosed();
            }
        });
    }
    if (engine::GameObject* open = angelPanel.Get()) {
        open->SetActive(false);
    }
}

void DailyAngel::missionListClosed()
{
    // The queue moves on only if the hidden panel still exists; it is shown again first, so that
    // the next message appears in it.
    if (engine::GameObject* open = angelPanel.Get()) {
        open->SetActive(true);
        finishPause();
    }
}

void DailyAngel::serverSaveOKButtonClick()
{
    playOK();
    startSave(true);
    // Clearing the alert text here also keeps a remade object from showing the answered alert
    // again.
    closeAngelPanel();
    closeAlertPanel();
}

// ---- Saving ----

void DailyAngel::startSave(bool server)
{
    pauseFlag = true;
    waitSave = true;
    GameSystem* gs = GameSystem::Instance();
    // Without a game system no callback would come, so the wait is ended at once.
    if (!gs) {
        saveDone();
        return;
    }
    const engine::Ref<DailyAngel> self = this;
    const auto done = [self] {
        if (self) {
            self->saveDone();
        }
    };
    // The same callback serves success and failure: a failed save does not hold up the day change.
    gs->StartSaveProc(done, done, server, true);
}

void DailyAngel::saveDone()
{
    pauseFlag = false;
    waitSave = false;
}

} // namespace kingdom
