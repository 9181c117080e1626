// TalkPanel: opening a talk, its turns, the playing of lines, the log and choices, the per-frame watch and the end of the talk.
#include "ui/screens/life_town/talk/TalkPanel.h"

#include <algorithm>
#include <cstdio>

#include "core/util/EnumUtility.h"
#include "economy/QuestData.h"
#include "field/Animal.h"
#include "field/actors/Human.h"
#include "master/MasterQuest.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "society/FriendInfo.h"
#include "talk/SortTalkByQuest.h"
#include "talk/TalkData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/life_town/talk/TalkButtonChoice.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs a conversation between a right and a left member as a small state machine over lines from
// TalkData. Initialize pauses the world, prepares both sides and offers or plays the first line;
// each accepted tap then reaches nextTalk, which fetches the answers to the last line and has the
// next side speak or choose. Lines go through playLine, which logs them and passes the turn.
// Update closes the talk when its conditions no longer hold, and Close restores both members
// before it releases the pause.
constexpr float talkModelWaitSeconds = 5.0f;
constexpr float talkMotionFadeSeconds = 0.25f;
constexpr float choiceSlideSeconds = 0.4f;
constexpr float choiceSlideDelay = 0.1f;
// The choice panel rises by one row per offered line plus this margin.
constexpr float choicePanelMargin = 75.0f;

std::string talkCellName(int32_t index)
{
    // Two digits at least: 7 gives history_07 and 123 gives history_123. The longest 32-bit number
    // needs 20 bytes with its terminator, so the buffer does not cut names short.
    char name[32];
    std::snprintf(name, sizeof name, "history_%02d", static_cast<int>(index));
    return name;
}

} // namespace

void TalkPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ChoicePanel", choicePanelPath);
    engine::Fields::Read(fields, "ChoiceButtons", choiceButtonPaths);
    engine::Fields::Read(fields, "CellTemplateLeft", cellTemplateLeftPath);
    engine::Fields::Read(fields, "CellTemplateRight", cellTemplateRightPath);
    engine::Fields::Read(fields, "FriendMark", friendMarkPath);
    // Slot 0 is the right side and slot 1 the left, the same numbering as a log entry's TalkSide.
    const auto side = [&fields](const char* right, const char* left, std::array<std::string, 2>& out) {
        engine::Fields::Read(fields, right, out[0]);
        engine::Fields::Read(fields, left, out[1]);
    };
    side("NamePlateRight", "NamePlateLeft", namePlatePaths);
    side("RightAnimalInfo", "LeftAnimalInfo", animalInfoPaths);
    side("ProfileRightButton", "ProfileLeftButton", profileButtonPaths);
    side("MarkerSelectRightButton", "MarkerSelectLeftButton", markerButtonPaths);
    side("MarkerIconRight", "MarkerIconLeft", markerIconPaths);
    side("CostumeRightButton", "CostumeLeftButton", costumeButtonPaths);
    std::vector<std::string> viewports;
    engine::Fields::Read(fields, "ModelViewports", viewports);
    // Bounded by both sizes: surplus entries in the layout are ignored, and missing ones leave
    // their path unchanged.
    for (size_t i = 0; i < viewports.size() && i < viewportPaths.size(); ++i) {
        viewportPaths[i] = viewports[i];
    }
    engine::Fields::Read(fields, "StatusIconsRight", statusIconPaths[0]);
    engine::Fields::Read(fields, "StatusIconsLeft", statusIconPaths[1]);
}

bool TalkPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<TalkPanel> table{
        {"ListBackGroundClick", [](TalkPanel& p, const std::any&) { p.ListBackGroundClick(); }},
        {"ProfileLeftButtonClick", [](TalkPanel& p, const std::any&) { p.ProfileLeftButtonClick(); }},
        {"ProfileRightButtonClick", [](TalkPanel& p, const std::any&) { p.ProfileRightButtonClick(); }},
        {"MarkerSelectOpenButtonClick", [](TalkPanel& p, const std::any&) { p.MarkerSelectOpenButtonClick(); }},
        {"CostumeLeftButtonClick", [](TalkPanel& p, const std::any&) { p.CostumeLeftButtonClick(); }},
        {"CostumeRightButtonClick", [](TalkPanel& p, const std::any&) { p.CostumeRightButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

AnimalData* TalkPanel::Member(TalkSide side) const
{
    // Members are kept as ids and looked up afresh on each call, so callers must expect null at
    // any time. Id 0 marks an empty side, and the mask keeps the index within the two entries.
    const uint32_t id = memberIds[static_cast<size_t>(side) & 1u];
    return id == 0 ? nullptr : WorldData::FindAnimal(id).get();
}

// waitFlag is set while playLine is at work, so taps and choices are refused until the line is
// finished and the turn has passed.
bool TalkPanel::isEnableButtons() const { return AbstractListPanel::isEnableButtons() && !waitFlag; }

// ---- Opening ----

void TalkPanel::Initialize(AnimalData* right, AnimalData* left)
{
    // The friend ranks are brought into line before the info drawers and the start list are built
    // from the two members.
    recover10760(right, left);
    pause.Hold(WorldData::PauseMode::Talk);
    cond = talkPanelCondition::Unknown;
    speakSide = static_cast<int32_t>(TalkSide::Right);
    // Member() depends on these ids, so the steps below that look members up by side have to come
    // after this line.
    memberIds = {right ? right->AnimalId() : 0u, left ? left->AnimalId() : 0u};
    for (AnimalData* m : {right, left}) {
        if (m) {
            m->SetIsTalkCostumeButtonEnable(true);
        }
    }
    if (AnimalInfoDrawer* info = animalInfos[1].Get()) {
        info->Initialize(left);
    }
    if (AnimalInfoDrawer* info = animalInfos[0].Get()) {
        info->Initialize(right);
    }
    for (TalkSide side : {TalkSide::Right, TalkSide::Left}) {
        if (AnimalData* m = Member(side); m && m->ViewObject()) {
            Animal* actor = m->ViewObject();
            // Posture, hand item and lasting effects are set aside for the talk. Close brings them
            // back with returnOriginalPosture, UpdateHandItem and UpdatePermanencyEffect, so a
            // change here needs its counterpart there.
            standPosture(m);
            if (auto* human = dynamic_cast<Human*>(actor)) {
                human->RemoveHandItemObject();
            }
            actor->RemovePermanencyEffectAll();
        }
        initNamePlate(side);
    }
    initViewports();
    initProfile();
    initMarker();
    initCostume();
    initStatusIcon();
    for (const engine::Ref<TalkButtonChoice>& button : choiceButtons) {
        if (TalkButtonChoice* b = button.Get()) {
            b->Initialize(this);
        }
    }
    // The templates serve only as sources for createCell; left active, they would stand in the log
    // as lines of their own.
    for (const engine::Ref<engine::GameObject>& cellTemplate : {cellTemplateLeft, cellTemplateRight}) {
        if (engine::GameObject* t = cellTemplate.Get()) {
            t->SetActive(false);
        }
    }
    initialize();
    // A newer line stands above an older one: by the entry's number, not by the cells' names,
    // which from the hundredth line on would no longer sort by age as text.
    if (engine::UIGrid* grid = scrollViewGrid()) {
        grid->SortingMode = engine::UIGrid::Sorting::Custom;
        grid->OnCustomSort = [](const engine::GameObject& a, const engine::GameObject& b) {
            const auto* ca = a.GetComponent<TalkListCell>();
            const auto* cb = b.GetComponent<TalkListCell>();
            // An object without a TalkListCell counts as 0 and so sorts below the real lines,
            // which are numbered from 1.
            const int32_t ia = ca ? ca->Index() : 0;
            const int32_t ib = cb ? cb->Index() : 0;
            return ia > ib ? -1 : (ia < ib ? 1 : 0);
        };
    }
    // If there is no start list, cond stays Unknown and the first accepted tap closes the panel.
    const std::optional<std::vector<int32_t>> start = TalkData::CreateTalkStartList(currentSpeaker(), currentListener());
    if (start) {
        answerList = *start;
        // The right side speaks first. A player there is offered choices, while for any other
        // animal the line is picked by TalkData::Choice.
        if (right && right->IsPlayer()) {
            initSelectPC();
        } else {
            initSelectNPC();
        }
    }
    if (HumanData* player = WorldData::PlayerData()) {
        const auto* quests = player->ListCurrentQuest();
        if (quests && *quests && !(*quests)->empty()) {
            // These ids let closeAfterMissionPanelView tell quests already held from one taken
            // during the talk.
            std::vector<uint32_t> ids;
            for (const QuestData::Current& q : **quests) {
                ids.push_back(q.QuestID());
            }
            tmpCurrentQuestList = std::move(ids);
        }
    }
}

// Makes the other member's friend rank for the player match the rank the player holds for that
// member. It applies only when one side is the player and the other is neither a player nor IsImu.
void TalkPanel::recover10760(AnimalData* right, AnimalData* left)
{
    if (!right || !left) {
        return;
    }
    AnimalData* pc = right->IsPlayer() ? right : (left->IsPlayer() ? left : nullptr);
    AnimalData* other = pc == right ? left : right;
    if (!pc || other->IsPlayer() || other->IsImu()) {
        return;
    }
    pc->AddImpression(other, 0);
    other->AddImpression(pc, 0);
    const FriendRank mine = pc->FindFriendRank(other->AnimalId());
    const FriendRank theirs = other->FindFriendRank(pc->AnimalId());
    // Equal ranks need no change, and a rank above BestFriend on either side is left as it stands.
    if (mine == theirs || mine > FriendRank::BestFriend || theirs > FriendRank::BestFriend) {
        return;
    }
    const auto& friends = other->ListFriends();
    if (!friends) {
        return;
    }
    // The index is checked at both ends before it is used, so a missing entry leaves the list
    // untouched.
    const int32_t at = other->FindFriendIndex(pc->AnimalId());
    if (at < 0 || static_cast<size_t>(at) >= friends->size()) {
        return;
    }
    // The list gives no writable entry; the entry is changed where it stands so that the list's
    // order stays as it is.
    auto& entry = const_cast<FriendInfo&>((*friends)[static_cast<size_t>(at)]);
    // The data and the friend list are marked only when the entry reports a change, so an ordinary
    // talk does not mark them here.
    if (entry.ChangeFriendRank(theirs, mine)) {
        AnimalData::MarkChanged();
        other->changeMarkFriendList();
    }
}

void TalkPanel::Start()
{
    AbstractListPanel::Start();
    playSE("se_talkopen");
}

// ---- Turns ----

void TalkPanel::nextTalk()
{
    // cond tells what a tap does. WaitChoice ignores it, because only a button may answer then.
    // The two answer states look up replies to choiceId, the line just spoken; playLine has passed
    // the turn by now, so the one who spoke that line is the current listener.
    switch (cond) {
    case talkPanelCondition::Unknown: Close(); return;
    case talkPanelCondition::WaitChoice: return;
    case talkPanelCondition::AnswerPC:
        answerList = TalkData::FindAnswerList(currentListener(), choiceId, currentSpeaker());
        initSelectPC();
        break;
    case talkPanelCondition::AnswerNPC:
        answerList = TalkData::FindAnswerList(currentListener(), choiceId, currentSpeaker());
        initSelectNPC();
        break;
    }
    // The turn setup puts cond back to Unknown when it finds no line to say, and the talk then
    // ends on this same tap instead of needing another.
    if (cond == talkPanelCondition::Unknown) {
        Close();
    }
}

void TalkPanel::initSelectPC()
{
    hideAllSelectButton();
    // Without a result from the sort, the answers keep the order in which TalkData gave them.
    if (std::optional<std::vector<int32_t>> sorted =
            SortTalkByQuest::Execute(answerList, currentSpeaker(), currentListener())) {
        answerList = std::move(*sorted);
    }
    AnimalData* spk = currentSpeaker();
    AnimalData* lsn = currentListener();
    int32_t filled = 0;
    // The last element is never offered: a list of three ids fills two buttons. Writing the test
    // as n + 1 < size also handles an empty list, where size() - 1 would wrap round to a huge
    // number. Lines beyond choiceMax are left out.
    for (size_t n = 0; n + 1 < answerList.size() && filled < choiceMax; ++n, ++filled) {
        const int32_t id = answerList[n];
        if (TalkButtonChoice* b = choiceButtons[static_cast<size_t>(filled)].Get()) {
            b->ChangeInfo(id, TalkData::TitleText(id, spk, lsn), TalkData::MsgText(id, spk, lsn));
        }
    }
    if (filled == 0) {
        cond = talkPanelCondition::Unknown;
    } else if (filled == 1) {
        // A lone line leaves nothing to decide, so it is spoken at once by the same path as a
        // press, effect and history included.
        if (TalkButtonChoice* b = choiceButtons[0].Get()) {
            SelectChoice(b->Choice(), b->Message());
        } else {
            // A layout without buttons still takes the lone line.
            const int32_t id = answerList[0];
            SelectChoice(id, TalkData::MsgText(id, spk, lsn).value_or(""));
        }
    } else {
        cond = talkPanelCondition::WaitChoice;
        slideChoicePanel(engine::Vector3(0, ChoicePanelHeight * static_cast<float>(filled) + choicePanelMargin, 0));
    }
}

void TalkPanel::initSelectNPC()
{
    // A list of one holds no line to speak, by the same rule that keeps the last element off the
    // buttons in initSelectPC.
    if (answerList.size() <= 1) {
        cond = talkPanelCondition::Unknown;
        return;
    }
    AnimalData* spk = currentSpeaker();
    AnimalData* lsn = currentListener();
    choiceId = TalkData::Choice(answerList);
    // The text is fetched before the effect runs, so whatever the effect changes cannot alter the
    // wording of this line.
    const std::string text = TalkData::MsgText(choiceId, spk, lsn).value_or("");
    // A true result closes the talk at once, and the line is then neither logged nor played.
    if (TalkData::ExecuteEffect(choiceId, spk, lsn)) {
        Close();
        return;
    }
    if (isClosed) {
        return; // the effect ended the talk itself
    }
    StartCoroutine(playLine(text));
    reloadTalkHistory();
    // The next accepted tap looks up the replies to this line and goes to initSelectPC.
    cond = talkPanelCondition::AnswerPC;
}

void TalkPanel::SelectChoice(int32_t choice, const std::string& text)
{
    // Refuses a press while a line is still playing, so a quick second press cannot speak another
    // line over the first.
    if (!isEnableButtons()) {
        return;
    }
    choiceId = choice;
    if (TalkData::ExecuteEffect(choice, currentSpeaker(), currentListener())) {
        Close();
        return;
    }
    if (isClosed) {
        return;
    }
    StartCoroutine(playLine(text));
    reloadTalkHistory();
    cond = talkPanelCondition::AnswerNPC;
    // The buttons are disabled rather than hidden, so they stay visible while the panel slides
    // back. The next initSelectPC hides them all, and ChangeInfo enables the ones it fills.
    for (const engine::Ref<TalkButtonChoice>& button : choiceButtons) {
        if (TalkButtonChoice* b = button.Get()) {
            b->SetEnabled(false);
        }
    }
    slideChoicePanel(engine::Vector3::Zero());
}

void TalkPanel::addHistory(const std::string& text) { StartCoroutine(playLine(text)); }

// Speaks one line for the current side. The text is taken by value because the coroutine may still
// be suspended after the caller's string is gone.
engine::Routine TalkPanel::playLine(std::string text)
{
    AnimalData* speaker = currentSpeaker();
    if (!speaker || !speaker->ViewObject()) {
        co_return;
    }
    waitFlag = true;
    // Numbers follow the list's length: with two lines logged, the new one gets 3. It goes in at
    // the front, which is where IsCurrentHistory looks for the newest.
    const TalkHistory entry{static_cast<int32_t>(talkHistoryList.size()) + 1, speakSide, std::move(text)};
    talkHistoryList.insert(talkHistoryList.begin(), entry);
    createCell(entry);
    // Line and side are copied so that the steps after the wait still belong to the line that was
    // started, whatever the members hold by then.
    const int32_t line = choiceId;
    const TalkSide side = static_cast<TalkSide>(speakSide);
    if (speaker->IsView()) {
        speaker->ChangeFace(TalkData::Face(line, speaker, currentListener()));
        float waited = 0;
        // Waits frame by frame for the speaker's model, until the summed frame time reaches 5
        // seconds. The member is looked up again on each pass, since the animal or its actor may
        // disappear between frames; a missing actor ends the wait.
        for (;;) {
            AnimalData* s = Member(side);
            Animal* actor = s ? s->ViewObject() : nullptr;
            if (!actor || !actor->IsLoadingModel() || waited >= talkModelWaitSeconds) {
                break;
            }
            co_await engine::NextFrame{};
            waited += engine::Time::DeltaTime();
        }
        // The pointers are fetched once more because speaker dates from before the wait and may no
        // longer be valid.
        AnimalData* s = Member(side);
        AnimalData* listener = Member(static_cast<TalkSide>(1 - static_cast<int32_t>(side)));
        Animal* actor = s ? s->ViewObject() : nullptr;
        if (s && actor && s->IsHuman()) {
            const std::string motion = TalkData::MotionName(line, s, listener).value_or("");
            // A motion that is already playing is left to run on instead of being started over.
            if (!motion.empty() && !actor->IsPlayingAnimation(motion)) {
                actor->AnimatorCrossFadeInFixedTime(motion, talkMotionFadeSeconds, -1);
            }
        }
        // Icon 0 means that the line has no head icon.
        if (const int32_t icon = TalkData::HeadIconID(line); icon != 0 && s) {
            TalkData::AddEmotionEffect(s, icon, true);
        }
    }
    // The turn passes only after face, motion and icon are done, since the face lookup still needs
    // the old listener. waitFlag falls last, so the next accepted tap already sees the new side.
    speakSide = 1 - speakSide;
    playSE("se_talk");
    waitFlag = false;
}

bool TalkPanel::IsCurrentHistory(const TalkHistory& history) const
{
    // Compared by number, so the copy held by a cell matches the entry in the list.
    return !talkHistoryList.empty() && talkHistoryList.front().Index == history.Index;
}

void TalkPanel::SelectCell(TalkListCell* /*cell*/)
{
    // Which cell was tapped makes no difference; an old line moves the talk on just as the newest
    // does. An open child panel blocks the tap.
    if (isEnableButtons() && !ChildPanel()) {
        nextTalk();
    }
}

void TalkPanel::ListBackGroundClick()
{
    if (isEnableButtons() && !ChildPanel()) {
        nextTalk();
    }
}

// ---- Choices and log ----

TalkButtonChoice* TalkPanel::ChoiceButton(int index) const
{
    // An index outside 0 to choiceMax - 1 gives null instead of reading beyond the array.
    return index >= 0 && index < choiceMax ? choiceButtons[static_cast<size_t>(index)].Get() : nullptr;
}

void TalkPanel::hideAllSelectButton()
{
    for (const engine::Ref<TalkButtonChoice>& button : choiceButtons) {
        if (TalkButtonChoice* b = button.Get()) {
            b->GetGameObject().SetActive(false);
        }
    }
}

void TalkPanel::slideChoicePanel(const engine::Vector3& to)
{
    engine::GameObject* panel = choicePanel.Get();
    auto* tween = panel ? panel->GetComponent<engine::TweenPosition>() : nullptr;
    if (!tween) {
        return;
    }
    // The slide starts from where the panel stands now, so reversing it halfway causes no jump.
    // The values are set before ResetToBeginning so that the restart uses them, and
    // IgnoreTimeScale lets it run even when game time is slowed or stopped.
    tween->From = panel->GetTransform().LocalPosition();
    tween->To = to;
    tween->Duration = choiceSlideSeconds;
    tween->Delay = choiceSlideDelay;
    tween->IgnoreTimeScale = true;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void TalkPanel::createCell(const TalkHistory& history)
{
    engine::GameObject* cellTemplate =
        history.TalkSide == static_cast<int32_t>(TalkSide::Right) ? cellTemplateRight.Get() : cellTemplateLeft.Get();
    engine::GameObject* grid = ScrollViewTable();
    if (!cellTemplate || !grid) {
        return;
    }
    engine::GameObject* cell = AbstractListPanel::createCell(cellTemplate, grid);
    if (!cell) {
        return;
    }
    // The name is only a label; the order in the log comes from the entry's number through the
    // grid's custom sort.
    cell->SetName(talkCellName(history.Index));
    if (auto* c = cell->GetComponent<TalkListCell>()) {
        c->Initialize(this, history);
    }
}

std::vector<TalkListCell*> TalkPanel::HistoryCells() const
{
    std::vector<TalkListCell*> cells;
    for (int i = 0; i < CellCount(); ++i) {
        engine::GameObject* cell = getCell(i);
        if (auto* c = cell ? cell->GetComponent<TalkListCell>() : nullptr) {
            cells.push_back(c);
        }
    }
    // Newest first, whatever order the cells have in the scroll view: numbers 1, 3, 2 come out as
    // 3, 2, 1.
    std::stable_sort(cells.begin(), cells.end(), [](const TalkListCell* a, const TalkListCell* b) {
        return a->Index() > b->Index();
    });
    return cells;
}

void TalkPanel::reloadTalkHistory()
{
    // Older cells are refreshed too, because a new line takes the tap mark away from the one
    // before it.
    for (TalkListCell* cell : HistoryCells()) {
        cell->Reflesh();
    }
    refleshScrollView();
}

// ---- The per-frame watch ----

bool TalkPanel::watchKeepsOpen() const
{
    const HumanData* player = WorldData::PlayerData();
    const AnimalData* r = rightMember();
    const AnimalData* l = leftMember();
    // The null tests stand before the calls on r and l, and the short-circuit relies on that
    // order. The talk goes on only while both members share an area and are in view and the player
    // is not in an event.
    return player && !player->IsEvent() && r && l && r->NowArea() == l->NowArea() && r->IsView() && l->IsView();
}

void TalkPanel::Update()
{
    AbstractListPanel::Update();
    // Before initialisation the members may not be set, and the watch below would close the panel
    // straight away.
    if (!IsInitialize() || isClosed) {
        return;
    }
    updateCostumeButtons();
    if (!watchKeepsOpen()) {
        Close();
        return;
    }
    // Under a child panel the costume buttons and the watch still run, but the loading sign and
    // the viewports wait until it is gone.
    if (ChildPanel()) {
        return;
    }
    bool loading = false;
    for (const AnimalData* m : {rightMember(), leftMember()}) {
        if (const Animal* actor = m ? m->ViewObject() : nullptr; actor && actor->IsLoadingModel()) {
            loading = true;
        }
    }
    // showsLoading remembers whether the sign is up, so it is added and removed once per change
    // and not on every frame. One member still loading is enough to keep it.
    if (loading && !showsLoading) {
        addNowLoadingPanel();
        showsLoading = true;
    } else if (!loading && showsLoading) {
        removeNowLoadingPanel();
        showsLoading = false;
    }
    updateViewports();
}

// ---- Closing ----

void TalkPanel::Close()
{
    // Taps, line effects and the per-frame watch can all end the talk, so a repeated call must not
    // complete achievements or finish the talk twice.
    if (isClosed) {
        return;
    }
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(AchievementData::Kind::Talk);
    }
    AnimalData* right = rightMember();
    AnimalData* left = leftMember();
    HumanData* spk = right ? right->GetHuman() : nullptr;
    HumanData* lsn = left ? left->GetHuman() : nullptr;
    TalkData::UpdateAppearanceTalkEnd(spk, lsn);
    if (HumanData* player = WorldData::PlayerData(); player && right && left) {
        // The library achievement needs the player on one side, a steward of the Library group on
        // the other and at least one current quest that counts as a library talk.
        AnimalData* other = right->IsPlayer() ? left : (left->IsPlayer() ? right : nullptr);
        const StewardData* steward = other ? other->GetSteward() : nullptr;
        const auto* quests = player->ListCurrentQuest();
        if (steward && steward->Company() == StewardData::Group::Library && quests && *quests) {
            const bool libraryTalk = std::any_of((*quests)->begin(), (*quests)->end(),
                                                 [](const QuestData::Current& q) { return q.IsLibraryTalkQuest(); });
            if (libraryTalk) {
                if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
                    achievement->SetComplete(AchievementData::Kind::LibraryTalk);
                }
            }
        }
    }
    for (AnimalData* m : {right, left}) {
        if (!m) {
            continue;
        }
        m->ChangeFace(1);
        // The actor may have gone during the talk; the face and the quest clean-up do not depend
        // on it.
        if (Animal* actor = m->ViewObject()) {
            returnOriginalPosture(m);
            actor->UpdatePermanencyEffect();
            if (auto* human = dynamic_cast<Human*>(actor)) {
                human->UpdateHandItem();
            }
        }
        if (HumanData* man = m->GetHuman()) {
            if (QuestData* quests = man->Quests()) {
                quests->CleanDustQuest();
            }
        }
    }
    destroyFaceCameras();
    // FinishedTalk runs only for two humans, whereas UpdateAppearanceTalkEnd above is called even
    // when either side is null.
    if (spk && lsn) {
        TalkData::FinishedTalk(spk, lsn);
    }
    pause.Release();
    if (AreaRoot* area = AreaRoot::FindAreaRoot()) {
        if (AreaMainPanel* hud = area->MainPanel()) {
            hud->HideSimpleProfile();
        }
    }
    removeParticle();
    AbstractListPanel::Close();
    // Comes after the base close, so the quest details are added only once this screen has closed.
    closeAfterMissionPanelView();
}

std::optional<QuestData::Current> TalkPanel::QuestTakenInTalk(const std::vector<QuestData::Current>& current,
                                                              const std::optional<std::vector<uint32_t>>& remembered)
{
    for (const QuestData::Current& q : current) {
        // With 3 and 5 remembered and 3, 5, 8 current, only 8 is examined. Without a remembered
        // list, each current quest is a candidate.
        if (remembered && std::find(remembered->begin(), remembered->end(), q.QuestID()) != remembered->end()) {
            continue;
        }
        const MasterQuest* row = q.GetMaster();
        QuestData::Current quest = q;
        // Both the master row's owner and the quest itself must be of the human kind; the first
        // such quest is returned and later ones are not looked at.
        if (row && row->Owner() == MasterQuest::OwnerType::Human && quest.IsHuman()) {
            return q;
        }
    }
    return std::nullopt;
}

void TalkPanel::closeAfterMissionPanelView()
{
    std::optional<std::vector<uint32_t>> remembered = std::move(tmpCurrentQuestList);
    // A moved-from optional still counts as holding a value, so it is reset explicitly to forget
    // this talk's quests.
    tmpCurrentQuestList.reset();
    HumanData* player = WorldData::PlayerData();
    const auto* quests = player ? player->ListCurrentQuest() : nullptr;
    if (!quests || !*quests || (*quests)->empty()) {
        return;
    }
    const std::optional<QuestData::Current> taken = QuestTakenInTalk(**quests, remembered);
    AbstractRoot* root = Root();
    // Nothing opens unless a quest was taken and the root is still there to carry the details
    // panel.
    if (taken && root) {
        root->AddMissionDetailsPanel(*taken, false, nullptr, nullptr, nullptr, false);
    }
}

void TalkPanel::OnDestroy()
{
    // This also runs after a normal close, when a member may already have left the world, hence
    // the null test.
    for (AnimalData* m : {rightMember(), leftMember()}) {
        if (m) {
            m->SetIsTalkCostumeButtonEnable(true);
        }
    }
    // A screen that goes without its close still gives the world back.
    pause.Release();
    destroyFaceCameras();
    removeParticle();
    AbstractListPanel::OnDestroy();
}

} // namespace kingdom
