// RootServices: the one seam between the data side and the scene's UI root: the panels the data side opens, what it asks of the root and of the field's HUD and conversation, and what it does with a panel it opened.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/EnumTable.h"

namespace engine {
class Camera;
class GameObject;
template <class T>
class Ref;
} // namespace engine

namespace kingdom {

class AnimalData;
class EventActor;
class GamePoint;
class HumanData;
class ItemData;
class MasterItem;
class QuestCurrent;
class VirtualJoyStick;
struct AlertButton;
enum class URLType : int32_t;

// AbstractRoot implements it and AreaRoot adds the field's part; code outside the UI reaches panels
// only through it (RootServices::Find()), and tests put a stand-in in the root's place. The openers
// keep the names, arguments and results of AbstractRoot's and AreaRoot's; what a panel opened this
// way then does is asked of the static operations below, which take the panel's object and do
// nothing when the object carries no such panel.
class RootServices {
public:
    // AbstractRoot::AlertType.
#define KINGDOM_ROOT_SERVICES_ALERT_TYPE(X) X(Small, 0) X(Normal, 1) X(Large, 2) X(Bigest, 3)
    KINGDOM_ENUM_IN_CLASS(AlertType, int32_t, KINGDOM_ROOT_SERVICES_ALERT_TYPE)
#undef KINGDOM_ROOT_SERVICES_ALERT_TYPE
    // AbstractRoot::SlideInEffectType: the banner "Effect/<name>EffectPanel".
#define KINGDOM_ROOT_SERVICES_SLIDE_IN_EFFECT_TYPE(X)                                                               \
    X(StageClear, 0) X(MonsterAppear, 1) X(BossAppear, 2) X(BigFish, 3) X(BattleWin, 4) X(BattleLose, 5) X(Boost, 6) \
    X(Caravan, 7) X(WeaponFusion, 8) X(MissionComplete, 9) X(EnemyEscape, 10) X(EnemyAvoid, 11)                      \
    X(ExtraLoginBonus, 12) X(SkillTraining, 13)
    KINGDOM_ENUM_IN_CLASS(SlideInEffectType, int32_t, KINGDOM_ROOT_SERVICES_SLIDE_IN_EFFECT_TYPE)
#undef KINGDOM_ROOT_SERVICES_SLIDE_IN_EFFECT_TYPE
    // AbstractRoot::AnimatorType (AnimatorPanel::AnimationType).
#define KINGDOM_ROOT_SERVICES_ANIMATOR_TYPE(X) X(WhiteOut, 0) X(BlackOut, 1)
    KINGDOM_ENUM_IN_CLASS(AnimatorType, int32_t, KINGDOM_ROOT_SERVICES_ANIMATOR_TYPE)
#undef KINGDOM_ROOT_SERVICES_ANIMATOR_TYPE
    // AreaRoot::SwapPlayerMode.
#define KINGDOM_ROOT_SERVICES_SWAP_PLAYER_MODE(X) X(Admission, 0) X(Graduation, 1) X(Talk, 2)
    KINGDOM_ENUM_IN_CLASS(SwapPlayerMode, int32_t, KINGDOM_ROOT_SERVICES_SWAP_PLAYER_MODE)
#undef KINGDOM_ROOT_SERVICES_SWAP_PLAYER_MODE
    // TalkPanel::ParticleType.
#define KINGDOM_ROOT_SERVICES_TALK_PARTICLE_TYPE(X) X(HeartRanbuParticle, 0)
    KINGDOM_ENUM_IN_CLASS(TalkParticleType, int32_t, KINGDOM_ROOT_SERVICES_TALK_PARTICLE_TYPE)
#undef KINGDOM_ROOT_SERVICES_TALK_PARTICLE_TYPE

    // AbstractPanel::CloseDelegate.
    using CloseDelegate = std::function<void()>;
    // AbstractRoot::AnimatorCallback (AnimatorPanel::Callback): called with the animator panel's
    // object at each of its stops.
    using AnimatorCallback = std::function<void(engine::GameObject* panel)>;

    virtual ~RootServices() = default;

    // ---- Finding the root ----

    // The stand-in when one is set, else the scene's UI root (AbstractRoot::Find()); null when there is none.
    static RootServices* Find();
    // The same while it is the field's root (AreaRoot::FindAreaRoot()); null elsewhere.
    static RootServices* FindAreaRoot();
    // Puts a stand-in in the root's place for Find() and FindAreaRoot(); null gives the real root back.
    static void SetStandIn(RootServices* standIn);
    // The field's root (AreaRoot).
    virtual bool IsAreaRoot() const { return false; }

    // ---- The root ----

    // The root's UI camera (AbstractRoot::Camera); null without one.
    virtual engine::Camera* Camera() = 0;
    // The panels on the root's stack.
    virtual int32_t PanelCount() const = 0;
    virtual void PausePanelRendering(engine::GameObject* ignore) = 0;
    virtual void ResumePanelRendering() = 0;
    // A save run is going: the root shows its loading overlay (AbstractRoot::SetNowServerSaving).
    virtual void SetNowServerSaving(bool value) = 0;
    // Closes the remembered slide-in banner and forgets it.
    virtual void CloseEffectPanel() = 0;
    // Runs the action after that many seconds, as a routine of the root.
    virtual void WaitSecondsAndRun(float seconds, std::function<void()> action) = 0;
    // Plays a sound effect as every panel does (AbstractRoot::playSE).
    static void playSE(std::string_view fileName);

    // ---- Openers: the panel's object, or null when it cannot open ----

    virtual engine::GameObject* AddAlertPanel(AlertType type, std::string messageText,
                                              std::vector<AlertButton> buttonParams,
                                              std::optional<std::string> titleText, bool kinsoku) = 0;
    virtual engine::GameObject* AddAlertPanel(AlertType type, std::string messageText, AlertButton buttonParam,
                                              std::optional<std::string> titleText, bool kinsoku) = 0;
    virtual engine::GameObject* AddAngelPanel(std::string message, std::function<void()> screenButtonDelegate,
                                              bool isCloseScreenButtonClick) = 0;
    virtual engine::GameObject* AddSlideInEffectPanel(SlideInEffectType effectType, std::function<void()> finished,
                                                      CloseDelegate closed = nullptr, bool fourceAutoClose = false) = 0;
    virtual engine::GameObject* AddMissionListPanel(CloseDelegate closed) = 0;
    virtual engine::GameObject* AddMissionReportPanel(const QuestCurrent& quest, CloseDelegate closed) = 0;
    virtual engine::GameObject* AddAnimatorPanel(AnimatorType type, CloseDelegate closed,
                                                 std::vector<AnimatorCallback> callbacks) = 0;
    virtual engine::GameObject* AddSaveGaugePanel(bool server) = 0;
    virtual engine::GameObject* AddShopPanel(uint32_t shopId, CloseDelegate closeDelegate) = 0;
    virtual engine::GameObject* AddWebPanel(URLType urlType, CloseDelegate closeDelegate) = 0;
    virtual engine::GameObject* AddEnchantChangeListPanel(AnimalData* target, int32_t slotNo,
                                                          CloseDelegate closeDelegate) = 0;
    virtual engine::GameObject* AddWeddingReservationPanel(CloseDelegate closeDelegate) = 0;
    virtual engine::GameObject* AddHairChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                   CloseDelegate closeDelegate) = 0;
    virtual engine::GameObject* AddFaceChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                                   CloseDelegate closeDelegate) = 0;
    virtual engine::GameObject* AddPersonalityChangePanel(const MasterItem* item, HumanData* hd, int32_t slotNo,
                                                          CloseDelegate closeDelegate) = 0;

    // ---- The field's root (AreaRoot); outside the field they do nothing and answer none ----

    // The conversation screen of the two; AreaRoot::AddTalkPanel.
    virtual void AddTalkPanel(AnimalData* /*right*/, AnimalData* /*left*/) {}
    virtual void RemoveTalkPanel() {}
    // A conversation is open under the field's root.
    virtual bool HasTalkPanel() const { return false; }
    // The open conversation's two talkers stand for a show, or go back to what they were doing.
    virtual void TalkStandPosture() {}
    virtual void TalkReturnOriginalPosture() {}
    virtual void CreateTalkParticle(TalkParticleType /*type*/) {}
    virtual void AddSwapPlayerPanel(SwapPlayerMode /*mode*/, const std::shared_ptr<HumanData>& /*newPC*/) {}
    virtual void StartMisisonProgressAnimation() {}
    virtual void StartBoostAnimation() {}
    // The HUD allows the joystick and no other panel is open under the root.
    virtual bool IsEnableVirtualJoystick() const { return false; }
    // The field HUD (AreaRoot::MainPanel) is there; its joystick; its action key.
    virtual bool HasMainPanel() const { return false; }
    virtual VirtualJoyStick* MainPanelJoyStick() { return nullptr; }
    virtual void MainPanelActionButtonClick() {}

    // ---- The scripted event's overlay ("EventPanel") ----

    // The overlay's object under the root; null when none is open.
    virtual engine::GameObject* EventPanelObject() = 0;
    static bool EventPanelIsTap(engine::GameObject* panel);
    static bool EventPanelIsFading(const engine::GameObject* panel);
    static void EventPanelRecoverFade(engine::GameObject* panel, float duration);
    static void EventPanelBlackOut(engine::GameObject* panel);
    static void EventPanelWhiteOut(engine::GameObject* panel);
    static void EventPanelSetMessage(engine::GameObject* panel, std::optional<std::string> title,
                                     std::optional<std::string> message, EventActor* actor);
    static void EventPanelRemoveMessage(engine::GameObject* panel);

    // ---- What is done with an opened panel ----

    // AbstractPanel::Close and IsClosed (true for an object without a panel).
    static void ClosePanel(engine::GameObject* panel);
    static bool IsPanelClosed(const engine::GameObject* panel);
    // AlertPanel::Initialize: refills an open alert.
    static void RefillAlertPanel(engine::GameObject* alert, std::string messageText,
                                 std::vector<AlertButton> buttonParams, std::optional<std::string> titleText,
                                 bool kinsoku);
    // AngelPanel::SetMessage.
    static void SetAngelMessage(engine::GameObject* angel, const std::string& message);
    // MissionReportPanel::AdjustTalk.
    static void AdjustMissionReportTalk(engine::GameObject* report);
    // SaveGaugePanel::Finish.
    static void FinishSaveGauge(engine::GameObject* gauge);
    // AnimatorPanel::Resume of a panel that may be gone by now.
    static void ResumeAnimatorPanel(const engine::Ref<engine::GameObject>& panel);
    // SlideInEffectPanel::IsAutoClose set: the banner closes by itself.
    static void SetSlideInAutoClose(engine::GameObject* banner);

    // ---- Screen rules and state that the data side reads ----

    // CostumeChangePanel::IsCanEquip.
    static bool CostumeChangeIsCanEquip(const AnimalData* animal, const ItemData& item);
    // InteriorModeButton::PlayerPoint: where the player stood when the virtual interior mode began.
    static const std::shared_ptr<GamePoint>& InteriorPlayerPoint();
    // OfflineList::FinishCaravanPay: the caravan's payment is saved and not taken again.
    static void FinishCaravanPay();

private:
    static inline RootServices* standIn = nullptr;
};

} // namespace kingdom
