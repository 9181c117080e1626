// DailyAngel: the start-of-day pipeline on the day-change event's object: 26 phases run once a frame until one waits for a tap, an alert or a save.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace kingdom {

class BackLogData;
class HumanData;

// Sources: DailyAngel.cpp (set-up, loop, messages, panels, saving), DailyAngelPhases.cpp (the
// phases), DailyAngelCensus.cpp (the morning census and its choices).
class DailyAngel : public engine::Component {
public:
#define KINGDOM_DAILY_FUNCS(X)                                                                        \
    X(Init, 0) X(Hello) X(DailyInit) X(Resignation) X(Payment) X(FarmSupport) X(ReportDate) X(ReportDead) \
    X(Friends) X(Deaths) X(ReportMarry) X(ReportBorn) X(Notice) X(TravelerOut) X(SuplementK)              \
    X(SuplementT) X(SuplementS) X(SuplementP) X(PeopleToTraveler) X(TravelerIn) X(ByeBye) X(CancelQuest)  \
    X(NewQuest) X(Save) X(TutorialGuide) X(Finish)
    KINGDOM_ENUM_IN_CLASS(DailyFuncs, int32_t, KINGDOM_DAILY_FUNCS)
#undef KINGDOM_DAILY_FUNCS

    using HumanPtr = std::shared_ptr<HumanData>;
    using HumanList = std::vector<HumanPtr>;

    DailyAngel();
    ~DailyAngel() override;

    std::string_view TypeName() const override { return "DailyAngel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    // The set-up: the world paused for the day change, the first phase next.
    void Start() override;
    // The phase loop.
    void Update() override;
    // An open backlog is written back and forgotten.
    void OnDestroy() override;

    // ---- Handlers by name ----
    void angelOKButtonClick();
    void missionOKButtonClick();
    void missionListButtonClick();
    void serverSaveOKButtonClick();
    void missionListClosed();
    void localSaveProcOK() { saveDone(); }
    void localSaveProcNG() { saveDone(); }
    void serverSaveProcOK() { saveDone(); }
    void serverSaveProcNG() { saveDone(); }

    // ---- State ----
    DailyFuncs IndexFunc() const { return indexFunc; }
    bool PauseFlag() const { return pauseFlag; }
    bool WaitSave() const { return waitSave; }
    const std::optional<std::vector<std::string>>& ListMessages() const { return listMessages; }
    const HumanList& ListBirthday() const { return listBirthday; }
    const HumanList& ListBorn() const { return listBorn; }
    const HumanList& ListSingleMale() const { return listSingleMale; }
    const HumanList& ListSingleFemale() const { return listSingleFemale; }
    HumanList& ListNoChildCouple() { return listNoChildCouple; }
    HumanPtr& MinChildMama() { return minChildMama; }
    const HumanPtr& Kitoku() const { return kitoku; }
    // The objects of the open angel panel and alert; null when none is open.
    engine::GameObject* OpenAngelPanel() const { return angelPanel.Get(); }
    engine::GameObject* OpenAlertPanel() const { return alertPanel.Get(); }
    // The message on show, none between messages.
    const std::optional<std::string>& ShownMessage() const { return shownMessage; }
    int32_t Payment() const { return payment; }

    // ---- The census and its choices ----
    // The morning census over every creature; tomorrow is the date value of the next day.
    void census(int32_t tomorrow);
    // Whether hd replaces the current critically ill choice.
    bool kitokuUpdate(const HumanPtr& hd) const;
    // The sex wanted for travellers from the single lists.
    ProfileData::SexCode getTravelSex() const;
    // The couple check of a married woman: she may become the mother with the fewest children
    // or join the childless couples.
    void makeCoupleList(const HumanPtr& hd);
    // One in ten days with birthdays: glasses for the first fit citizen of the day's birthdays.
    void giveBirthdayGlasses();

    // ---- The people supplement ----
    // One call of the supplement; true when a new adult moved in.
    bool appendPeople();
    // The day's conception; true when a child was conceived.
    bool addNewBaby();
    // Pairs two singles of at least age into lovers, travellers only on a second try; true on success.
    bool makeCouple(int32_t age);
    // The pairing draw over the given men and women (age is not used); true on the first couple.
    bool makeNewCouple(int32_t age, const HumanList* men, HumanList* women);
    // Engagement steps of the single lists' lovers older than age; true when any was a candidate.
    bool stepupLover(int32_t age);

    // ---- Texts ----
    // The greeting of the morning: two or three lines.
    std::optional<std::string> greeting() const;
    // The closing message of the day.
    std::optional<std::string> closingMessage() const;
    // The payday line of phase 4: the fighters' (day 19), the workers' (day 27) or every job's
    // (day 28) gold; none on other days or when nothing was paid.
    static std::optional<std::string> paymentMessage(int32_t day, int32_t payment);
    // What phase 23 does: nothing, a local save or the server-save alert.
    enum class SaveChoice { None, Local, ServerAlert };
    static SaveChoice dailySaveChoice();

    void addMessage(std::optional<std::string> msg);

    // Frames a day change may wait without going on before the log is told where it waits.
    static constexpr int32_t StallWarnFrames = 1800;
    // What the waiting pipeline waits for, in words: the open message, alert or save.
    std::string WaitingFor() const;
    // Frames the pipeline has waited without going on.
    int32_t StalledFrames() const { return stalledFrames; }

    // The progress of a day change whose object was destroyed before its end (a scene change);
    // a new object for the same clock value continues from it. Forgotten at the end of the day
    // change and by a world reset.
    struct Progress;
    static bool HasProgress();
    static void ResetProgress();

private:
    using Phase = void (DailyAngel::*)();

    // Sets pauseFlag and gives the phase at indexFunc.
    Phase execute();
    bool showAngelPanel();
    bool createAngelPanel(const std::optional<std::string>& message);
    // Shows the message in the open angel panel, else opens one.
    void openAngelPanel(const std::string& message);
    struct AlertButton {
        const char* handler;
        SystemText text;
    };
    bool createAlertPanel(const std::optional<std::string>& message, std::vector<AlertButton> buttons);
    void closeAngelPanel();
    void closeAlertPanel();
    void finishPause();
    void startSave(bool server);
    void saveDone();
    // Keeps the state for a new object / takes it back; false when none was kept for today.
    void keepProgress() const;
    bool resumeProgress();
    void tutorialGuidePC(int32_t guide);
    void resignation();
    // Counts a frame of waiting and, after StallWarnFrames without progress, warns once per wait.
    void watchWait();

    void dailyPhaseInit();
    void dailyPhaseHello();
    void dailyPhaseDailyInit();
    void dailyPhaseResignation();
    void dailyPhasePayment();
    void dailyPhaseFarmSupport();
    void dailyPhaseReportDate();
    void dailyPhaseReportDead();
    void dailyPhaseFriends();
    void dailyPhaseDeath();
    void dailyPhaseReportMarry();
    void dailyPhaseReportBorn();
    void dailyPhaseNotice();
    void dailyPhaseTravelerOut();
    void dailyPhaseSupplementKing();
    void dailyPhaseSupplementTemple();
    void dailyPhaseSuplementStriker();
    void dailyPhaseSupplementPeople();
    void dailyPhasePeopleToTraveler();
    void dailyPhaseTravelerIn();
    void dailyPhaseByeBye();
    void dailyPhaseCancelQuest();
    void dailyPhaseNewQuest();
    void dailyPhaseSave();
    void dailyPhaseTutorialGuide();
    void dailyPhaseFinish();

    bool pauseFlag = false;
    bool waitSave = false;
    DailyFuncs indexFunc = DailyFuncs::Init;
    HumanList listBirthday;
    HumanList listBorn;
    HumanList listNoChildCouple;
    HumanList listSingleMale;
    HumanList listSingleFemale;
    HumanPtr minChildMama;
    HumanPtr kitoku;
    engine::Ref<engine::GameObject> angelPanel;
    engine::Ref<engine::GameObject> alertPanel;
    int32_t payment = 0;
    std::optional<std::vector<std::string>> listMessages;
    std::unique_ptr<BackLogData> logData;
    // The census found the player's birthday.
    bool birthdayPC = false;
    // The message shown in the angel panel, and the alert open, to show again after a remake.
    std::optional<std::string> shownMessage;
    std::optional<std::string> alertMessage;
    std::vector<AlertButton> alertButtons;
    bool ended = false;
    // The wait watched: the phase and what was open when it last changed.
    std::string watchedWait;
    int32_t stalledFrames = 0;
};

} // namespace kingdom
