// TalkPanel: the conversation screen: two talkers with portraits and name plates, the log of lines spoken, the player's choices, and the end-of-talk work.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/QuestData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/RootServices.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/life_town/talk/TalkListCell.h"

namespace engine {
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
} // namespace engine

namespace kingdom {

class AnimalData;
class AnimalInfoDrawer;
class CharacterMarkerIcon;
class FaceCamera;
class FriendMarkWindow;
class TalkButtonChoice;
class WidgetViewport;

// Fields (paths from the panel): "ChoicePanel", "ChoiceButtons" (6), "CellTemplateLeft",
// "CellTemplateRight", "NamePlateLeft", "NamePlateRight", "LeftAnimalInfo", "RightAnimalInfo",
// "ModelViewports" (right, left), "ProfileLeftButton", "ProfileRightButton", "FriendMark",
// "MarkerSelectLeftButton", "MarkerSelectRightButton", "MarkerIconLeft", "MarkerIconRight",
// "StatusIconsLeft", "StatusIconsRight" (3 each), "CostumeLeftButton", "CostumeRightButton", and
// those of AbstractListPanel.
class TalkPanel : public AbstractListPanel {
public:
#define KINGDOM_TALK_PANEL_CONDITION(X) X(Unknown, 0) X(AnswerPC, 1) X(AnswerNPC, 2) X(WaitChoice, 3)
    KINGDOM_ENUM_IN_CLASS(talkPanelCondition, int32_t, KINGDOM_TALK_PANEL_CONDITION)
#undef KINGDOM_TALK_PANEL_CONDITION
#define KINGDOM_TALK_PANEL_SIDE(X) X(Right, 0) X(Left, 1)
    KINGDOM_ENUM_IN_CLASS(TalkSide, int32_t, KINGDOM_TALK_PANEL_SIDE)
#undef KINGDOM_TALK_PANEL_SIDE
#define KINGDOM_TALK_PANEL_STATUS_ICON(X) X(Marriage, 0) X(Group, 1) X(Royal, 2)
    KINGDOM_ENUM_IN_CLASS(statusIconType, int32_t, KINGDOM_TALK_PANEL_STATUS_ICON)
#undef KINGDOM_TALK_PANEL_STATUS_ICON
    using ParticleType = RootServices::TalkParticleType;

    static constexpr int32_t choiceMax = 6;
    static constexpr std::string_view cellNameFormat = "history_{0:D2}";
    static constexpr float ChoicePanelHeight = 72.0f;

    std::string_view TypeName() const override { return "TalkPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- The talk ----

    // Opens the talk of the two, the right side speaking first.
    void Initialize(AnimalData* right, AnimalData* left);
    // Ends the talk once: the end-of-talk work, the world resumed, then the quest taken in the talk.
    void Close() override;
    // One turn on: closes in Unknown, fetches the answers in AnswerPC and AnswerNPC, waits in
    // WaitChoice.
    void nextTalk();
    // The player's pick of a line with its shown text.
    void SelectChoice(int32_t choice, const std::string& text);
    // Taps on a log cell and on the log's background.
    void SelectCell(TalkListCell* cell);
    void ListBackGroundClick();
    // Plays the text as a line of the current speaker.
    void addHistory(const std::string& text);

    bool isEnableButtons() const override;
    void setChildPanel(engine::GameObject* panel) override;

    talkPanelCondition talkCondition() const { return cond; }
    void SetTalkCondition(talkPanelCondition value) { cond = value; }
    bool IsAnswerPC() const { return cond == talkPanelCondition::AnswerPC; }
    bool IsAnswerNPC() const { return cond == talkPanelCondition::AnswerNPC; }
    bool IsWaitChoice() const { return cond == talkPanelCondition::WaitChoice; }
    bool IsCurrentHistory(const TalkHistory& history) const;
    bool WaitFlag() const { return waitFlag; }
    int32_t ChoiceId() const { return choiceId; }
    int32_t SpeakSide() const { return speakSide; }
    const std::vector<int32_t>& AnswerList() const { return answerList; }
    const std::vector<TalkHistory>& TalkHistoryList() const { return talkHistoryList; }

    // The talkers by side; null for an empty side or a being no longer in the world.
    AnimalData* Member(TalkSide side) const;
    AnimalData* rightMember() const { return Member(TalkSide::Right); }
    AnimalData* leftMember() const { return Member(TalkSide::Left); }
    AnimalData* currentSpeaker() const { return Member(static_cast<TalkSide>(speakSide)); }
    AnimalData* currentListener() const { return Member(static_cast<TalkSide>(1 - speakSide)); }
    uint32_t RightAnimalId() const { return memberIds[0]; }
    uint32_t LeftAnimalId() const { return memberIds[1]; }

    // The quest whose details follow the talk: the first current quest not remembered from the
    // opening (any when none was remembered) that a citizen gave; none when there is none.
    static std::optional<QuestData::Current> QuestTakenInTalk(const std::vector<QuestData::Current>& current,
                                                              const std::optional<std::vector<uint32_t>>& remembered);

    // ---- Choices and log ----

    void hideAllSelectButton();
    TalkButtonChoice* ChoiceButton(int index) const;
    engine::GameObject* ChoicePanel() const { return choicePanel.Get(); }
    void reloadTalkHistory();
    // The cells of the log, newest first.
    std::vector<TalkListCell*> HistoryCells() const;

    // ---- Sides ----

    // The face camera of a side; null before the portraits were set up.
    FaceCamera* GetFaceCamera(TalkSide side) const;
    WidgetViewport* ModelViewport(TalkSide side) const;
    bool viewPortEnable() const;
    void setViewPortEnabled(bool enabled);
    void updateViewports();
    // Whether the costume button is offered for a talker.
    static bool isCustomizeButtonEnable(AnimalData* data);
    engine::UIButton* CostumeButton(TalkSide side) const;
    engine::UIButton* ProfileButton(TalkSide side) const;
    engine::UIButton* MarkerSelectButton(TalkSide side) const;
    CharacterMarkerIcon* MarkerIcon(TalkSide side) const;
    engine::UISprite* StatusIcon(TalkSide side, statusIconType type) const;
    engine::GameObject* NamePlate(TalkSide side) const;
    engine::GameObject* CostumePanelObject() const { return costumePanel.Get(); }
    engine::GameObject* Particle() const { return particle.Get(); }

    void ProfileLeftButtonClick();
    void ProfileRightButtonClick();
    void MarkerSelectOpenButtonClick();
    void CostumeLeftButtonClick();
    void CostumeRightButtonClick();

    void StandPosture();
    void ReturnOriginalPosture();
    static void standPosture(AnimalData* ad);
    static void returnOriginalPosture(AnimalData* ad);
    void CreateParticle(ParticleType type);
    void removeParticle();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void recover10760(AnimalData* right, AnimalData* left);
    void initSelectPC();
    void initSelectNPC();
    void createCell(const TalkHistory& history);
    void slideChoicePanel(const engine::Vector3& to);
    engine::Routine playLine(std::string text);
    bool watchKeepsOpen() const;
    void closeAfterMissionPanelView();

    void initNamePlate(TalkSide side);
    void initViewports();
    void initProfile();
    void initMarker();
    void initCostume();
    void initStatusIcon();
    void updateCostumeButtons();
    void destroyFaceCameras();
    void costumePanelOpen(AnimalData* member);
    void profileButtonClick(TalkSide side);

    talkPanelCondition cond = talkPanelCondition::Unknown;
    std::array<uint32_t, 2> memberIds{};
    int32_t speakSide = 0;
    std::vector<int32_t> answerList;
    int32_t choiceId = 0;
    bool waitFlag = false;
    bool started = false;
    std::vector<TalkHistory> talkHistoryList;
    std::optional<std::vector<uint32_t>> tmpCurrentQuestList;
    WorldPauseHold pause;
    bool viewPortFlag = true;
    bool showsLoading = false;

    std::string choicePanelPath, cellTemplateLeftPath, cellTemplateRightPath, friendMarkPath;
    std::vector<std::string> choiceButtonPaths;
    std::array<std::string, 2> namePlatePaths, animalInfoPaths, viewportPaths, profileButtonPaths, markerButtonPaths,
        markerIconPaths, costumeButtonPaths;
    std::array<std::vector<std::string>, 2> statusIconPaths;

    engine::Ref<engine::GameObject> choicePanel, cellTemplateLeft, cellTemplateRight;
    std::array<engine::Ref<TalkButtonChoice>, choiceMax> choiceButtons;
    std::array<engine::Ref<engine::GameObject>, 2> namePlates;
    std::array<engine::Ref<AnimalInfoDrawer>, 2> animalInfos;
    std::array<engine::Ref<WidgetViewport>, 2> modelViewports;
    std::array<engine::Ref<FaceCamera>, 2> faceCameras;
    // The model each portrait frames, to see when a reload took it away.
    std::array<engine::Ref<engine::GameObject>, 2> viewportTargets;
    std::array<engine::Ref<engine::UIButton>, 2> profileButtons, markerButtons, costumeButtons;
    std::array<engine::Ref<CharacterMarkerIcon>, 2> markerIcons;
    std::array<std::array<engine::Ref<engine::UISprite>, 3>, 2> statusIcons;
    engine::Ref<FriendMarkWindow> friendMark;
    engine::Ref<engine::GameObject> costumePanel;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::UIPanel> uiPanel;
};

} // namespace kingdom
