// EventData: reading the template, loading the script, creation and start, the frame step with its waits and one block's execution.
#include "events/scripts/EventData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/EventWeatherEffect.h"
#include "events/scripts/ExpansionEvent.h"
#include "events/staging/EventActor.h"
#include "field/AreaController.h"
#include "field/cameras/AreaCamera.h"
#include "field/cameras/CameraAspectAdjustment.h"
#include "field/effects/Effect.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "server/features/PremiumData.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;
using Keys = EventData::Keys;
using waitCond = EventData::waitCond;

} // namespace

// Names the events for which Start adds the WaitBattle pause. A label not listed here gets just
// the ordinary event pause, so a new event that needs the stronger one has to be added.
bool EventData::isWaitBattleEvent(Label label)
{
    switch (label) {
    case Label::MarriagePartA: case Label::MarriagePartB: case Label::Born: case Label::BornPartB:
    case Label::Assembly: case Label::AssemblyPartB: case Label::AssemblyPartC: case Label::AssemblyPartD:
    case Label::President: case Label::PresidentPartB: case Label::Contest: case Label::ContestPartB:
    case Label::ContestPartC: case Label::OpenDDCup: case Label::CloseDDCup: case Label::DragonDropCup1:
    case Label::DragonDropCup2: case Label::DragonBattle1: case Label::DragonBattle2: case Label::OpenKnight:
    case Label::CloseKnight: case Label::KnightCup1: case Label::KnightCup2: case Label::OpenChoose:
    case Label::CloseChoose: case Label::ChooseCup1: case Label::ChooseCup2: case Label::OpenStrikersLeague:
    case Label::CloseStrikersLeague: case Label::StrikersLeague1: case Label::StrikersLeague2:
    case Label::GunnerElection: case Label::GunnerElectionPartB: case Label::ArenaBegin: case Label::ArenaEnd:
        return true;
    default:
        return false;
    }
}

namespace {

// The member of Keys with exactly that name.
std::optional<Keys> keyByName(std::string_view name)
{
    // Returns none for an unknown name instead of some default member, so the loader can warn
    // about the key and go on.
    for (const EnumItem& item : EnumUtility::Items<Keys>()) {
        if (item.name == name) {
            return static_cast<Keys>(item.value);
        }
    }
    return std::nullopt;
}

// A decimal 32-bit integer written whole; none for anything else.
std::optional<int32_t> blockNumber(const std::string& text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    size_t used = 0;
    long long value = 0;
    try {
        // stoll throws for text without digits or beyond its range, and that counts as none. The
        // later checks refuse "12a", where two of three characters were used, and 2147483648, one
        // above the 32-bit maximum.
        value = std::stoll(text, &used, 10);
    } catch (...) {
        return std::nullopt;
    }
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

} // namespace

const std::string* EventData::keyValue(const Block& block, Keys key)
{
    // The pointer leads into the block and is valid as long as the block is. Null means the key is
    // absent, which differs from a key with empty text.
    auto it = block.find(key);
    return it == block.end() ? nullptr : &it->second;
}

EventData::ExpansionEvent& EventData::ExEvent()
{
    // One object shared by all events, created on first use. Awake initialises it, so waking
    // another event resets the camera, actor and skip state the running one relies on.
    static ExpansionEvent exEvent;
    return exEvent;
}

void EventData::ReadFields(const nlohmann::ordered_json& fields)
{
    Component::ReadFields(fields);
    if (!fields.is_object()) {
        return;
    }
    // The ID may be written as a name or as a number. If it is absent or unreadable, the value
    // already held stays.
    if (auto it = fields.find("EventID"); it != fields.end()) {
        if (it->is_string()) {
            EventID = EnumUtility::Parse<Label>(it->get<std::string>());
        } else if (int value = 0; engine::Fields::Read(fields, "EventID", value)) {
            EventID = static_cast<Label>(value);
        }
    }
    engine::Fields::Read(fields, "ScriptFileName", ScriptFileName);
    engine::Fields::Read(fields, "CenterObjectName", CenterObjectName);
    // Only the paths are stored here; Awake resolves them. The reference list is sized to match
    // because Awake writes Actor3 by the index of the path. Cameras works the same way.
    if (fields.contains("Actor3")) {
        engine::Fields::Read(fields, "Actor3", actorPaths);
        Actor3.assign(actorPaths.size(), engine::Ref<EventActor>());
    }
    if (fields.contains("Cameras")) {
        engine::Fields::Read(fields, "Cameras", cameraPaths);
        Cameras.assign(cameraPaths.size(), engine::Ref<engine::Camera>());
    }
}

bool EventData::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once. AnimEndEvent is the message Awake attaches to the clips; an
    // argument that is not a string is treated as an empty scene name.
    static const engine::MessageTable<EventData> table{
        {"AnimEndEvent",
         [](EventData& e, const std::any& arg) {
             const std::string* scene = std::any_cast<std::string>(&arg);
             e.AnimEndEvent(scene ? *scene : std::string());
         }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

// Only stores the two owners. The method that differs from it in the first letter's case loads the
// script.
void EventData::Initialyze(const std::shared_ptr<HumanData>& own1, const std::shared_ptr<HumanData>& own2)
{
    humanOwner1 = own1;
    humanOwner2 = own2;
}

// ---- Loading ----

void EventData::initialyze(const std::string& fname)
{
    // A loaded script is kept. To load again, listScript must first be reset, as Awake does.
    if (listScript) {
        return;
    }
    std::optional<nlohmann::ordered_json> json;
    // Premium play looks for the "_ex" script first and falls back to the plain one when that
    // gives nothing.
    if (PremiumData::IsPremium()) {
        json = ResourceLoad::Json(LanguageSettings::GetResourceFileName("Events/", fname, "_ex"));
    }
    if (!json) {
        json = ResourceLoad::Json(LanguageSettings::GetResourceFileName("Events/", fname, ""));
    }
    // listScript stays unset, which frameStep takes as the sign to end the event.
    if (!json) {
        return;
    }
    // The whole script is checked before any of it is kept.
    std::vector<std::pair<int32_t, Block>> blocks;
    for (auto it = json->begin(); it != json->end(); ++it) {
        const std::optional<int32_t> number = blockNumber(it.key());
        if (!number || !it.value().is_object()) {
            engine::Debug::LogError("EventData: script " + fname + " refused at block '" + it.key() + "'");
            return;
        }
        Block block;
        for (auto member = it.value().begin(); member != it.value().end(); ++member) {
            // The value's type is checked before the key's name, so a non-string value refuses the
            // whole script even under a key that would otherwise be ignored.
            if (!member.value().is_string()) {
                engine::Debug::LogError("EventData: script " + fname + " refused at block " + it.key() + ", key '" +
                                        member.key() + "'");
                return;
            }
            const std::optional<Keys> key = keyByName(member.key());
            if (!key) {
                engine::Debug::LogWarning("EventData: script " + fname + " block " + it.key() + " ignores the key '" +
                                          member.key() + "'");
                continue;
            }
            block.insert_or_assign(*key, member.value().get<std::string>());
        }
        blocks.emplace_back(*number, std::move(block));
    }
    // Blocks run by number and not by text or file order, so "2" comes before "10". The stable
    // sort leaves equal numbers, such as "1" and "01", in the order of the file.
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The list is created only now that all blocks have passed, so a refused script leaves no
    // partial list. blockValue receives the numbers in the same order as the blocks.
    listScript.emplace();
    blockValue.clear();
    for (auto& [number, block] : blocks) {
        blockValue.push_back(number);
        listScript->push_back(std::move(block));
    }
    waitTimer = 0;
    tmpTarget.reset();
}

// ---- Creation and start ----

void EventData::Awake()
{
    // A path that leads nowhere, or to an object without the component, leaves a null entry. The
    // entry is not removed, so the later indices still agree with the paths.
    for (size_t i = 0; i < actorPaths.size(); ++i) {
        engine::GameObject* o = engine::ObjectPath::Resolve(GetGameObject(), actorPaths[i]);
        Actor3[i] = o ? o->GetComponent<EventActor>() : nullptr;
    }
    for (size_t i = 0; i < cameraPaths.size(); ++i) {
        engine::GameObject* o = engine::ObjectPath::Resolve(GetGameObject(), cameraPaths[i]);
        Cameras[i] = o ? o->GetComponent<engine::Camera>() : nullptr;
    }

    // The script list and the wait state are cleared before initialyze runs below; with a list
    // still present it would return without loading.
    cacheCount = 0;
    listScript.reset();
    condition = waitCond::none;
    waitTimer = 0;
    currentScene.clear();
    stoppedTimer = 0;
    if (GameSystem* gs = GameSystem::Instance()) {
        // A fade of length 0 puts the screen to black at once, before anything of the event is
        // shown.
        gs->BegFadeOut(0.0f, GameSystem::FadeColor::FadeBlack);
    }
    animationData = GetGameObject().GetComponent<engine::Animation>();
    if (engine::Animation* animation = animationData.Get()) {
        listAnimations.emplace();
        for (engine::AnimationState* state : animation->States()) {
            // The message is sent one second before the clip ends, so at 4 seconds in a clip of 5.
            // It carries the state's name, by which the handler knows the scene.
            state->Clip->AddEvent({state->Length() - 1.0f, "AnimEndEvent", state->Name()});
            listAnimations->push_back(state->Name());
        }
    }
    if (!ScriptFileName.empty()) {
        initialyze(ScriptFileName);
    }
    for (const engine::Ref<engine::Camera>& ref : Cameras) {
        engine::Camera* camera = ref.Get();
        if (!camera) {
            continue;
        }
        // An existing aspect component is reused, so the camera does not get a second one. The
        // cameras then start disabled, and updateEffect skips them until one is enabled.
        auto* adjust = camera->GetGameObject().GetComponent<CameraAspectAdjustment>();
        if (!adjust) {
            adjust = camera->GetGameObject().AddComponent<CameraAspectAdjustment>();
        }
        adjust->Initialize(camera);
        camera->SetEnabled(false);
    }
    // The shared object is initialised before the backup is taken, since it may still hold the
    // state of another event.
    ExEvent().Initialize();
    ExEvent().OriginalBackup(Cameras);
    initializeEffect();
}

void EventData::Start()
{
    // Awake has already made the weather effect from the area camera's children; switching them
    // off must come after that.
    startEffect();
    for (engine::GameObject* child : GetGameObject().Children()) {
        // The direct children are recorded for the shared event state. Figures are matched by part
        // of their name, so "CharaBase" anywhere in the name of an actor's child hides it.
        ExEvent().eventObj.emplace_back(child);
        if (child->Name().find("Actor") != std::string::npos) {
            for (engine::GameObject* figure : child->Children()) {
                if (figure->Name().find("CharaBase") != std::string::npos) {
                    figure->SetActive(false);
                }
            }
        }
    }
    // The event takes its place and rotation from the named object of the field. If the
    // controller, the field or the object is missing, it stays where it was created.
    if (!CenterObjectName.empty()) {
        if (AreaController* controller = AreaController::Instance()) {
            engine::GameObject* field = controller->GetFieldObject(WorldData::Tag::Field);
            if (engine::GameObject* center = field ? field->FindChild(CenterObjectName) : nullptr) {
                GetTransform().SetPosition(center->GetTransform().Position());
                GetTransform().SetRotation(center->GetTransform().Rotation());
            }
        }
    }
    if (WorldData::IsWarpEvent()) {
        WorldData::ClearEventWarp();
    }
    if (!WorldData::IsEventPause()) {
        // Set only when this event itself makes the pause, so the flag tells its own pause from
        // one that was already in force.
        pauseFlag = true;
        WorldData::PauseAllAnimals(WorldData::PauseMode::Event);
    }
    // Independent of the test above: the WaitBattle pause is applied even when an event pause was
    // already running.
    if (isWaitBattleEvent(EventID)) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::WaitBattle);
    }
    if (EventID != Label::ArenaBegin && EventID != Label::ArenaEnd) {
        WorldData::SavePC(true, false);
    }
}

void EventData::OnDestroy()
{
    destroyEffect();
    dinnerMessage.reset();
}

// Create may return null, for instance without an area camera, so the other users of eventWeather
// check it first.
void EventData::initializeEffect() { eventWeather = EventWeatherEffect::Create(&GetTransform(), EventID); }

void EventData::destroyEffect()
{
    if (EventWeatherEffect* weather = eventWeather.Get()) {
        engine::Destroy(&weather->GetGameObject());
    }
    eventWeather.Reset();
}

void EventData::updateEffect()
{
    EventWeatherEffect* weather = eventWeather.Get();
    if (!weather) {
        return;
    }
    // The first active and enabled camera in list order carries the weather, and the rest are
    // ignored. If none qualifies, the effect stays where it was.
    for (size_t i = 0; i < Cameras.size(); ++i) {
        engine::Camera* camera = Cameras[i].Get();
        if (!camera || !camera->GetGameObject().ActiveInHierarchy() || !camera->Enabled()) {
            continue;
        }
        weather->SetPosition(&camera->GetGameObject());
        // The position follows the camera each frame, but the particles restart only when another
        // camera takes over; restarting each frame would hold them at their starting moment.
        if (static_cast<int>(i) != oldCamNumber) {
            oldCamNumber = static_cast<int>(i);
            weather->Restart();
        }
        return;
    }
}

void EventData::startEffect()
{
    AbstractController* controller = AbstractController::GetInstance();
    AreaCamera* camera = controller ? controller->Camera() : nullptr;
    if (engine::GameObject* cameraObject = camera ? camera->GetAreaCameraObject() : nullptr) {
        for (engine::GameObject* child : cameraObject->Children()) {
            child->SetActive(false);
        }
    }
}

// ---- The event panel ----

engine::GameObject* EventData::eventPanel()
{
    // The lookup is repeated as long as the reference is empty, so a panel that appears later, or
    // replaces a destroyed one, is found. The result may be null.
    if (!refEventPanel) {
        RootServices* root = RootServices::Find();
        refEventPanel = root ? root->EventPanelObject() : nullptr;
    }
    return refEventPanel.Get();
}

bool EventData::testTouch()
{
    return RootServices::EventPanelIsTap(eventPanel());
}

bool EventData::IsWaitTouch() const
{
    if (!listScript || isEnded) {
        return false;
    }
    // Mirrors the waits of conditionalWait without changing any state. A key wait counts only once
    // its timer has run out, and a scene wait only while the awaited scene is the current one.
    switch (condition) {
    case waitCond::key:
        return waitTimer <= 0;
    case waitCond::scene:
        return !currentScene.empty() && currentScene == waitScene;
    case waitCond::chain:
        return true;
    default:
        return false;
    }
}

// ---- The frame step ----

void EventData::Update() { frameStep(); }

void EventData::frameStep()
{
    updateEffect();
    GameSystem* gs = GameSystem::Instance();
    const float alpha = gs ? gs->FadeAlpha() : 0.0f;
    // While a fade is partly through or something is loading, taps, timers and script stand still.
    // Fully clear (0) and fully covered (1) both let the step go on. The weather is updated before
    // this test and keeps following the camera.
    if ((alpha > 0.0f && alpha < 1.0f) || checkLoadingAll()) {
        return;
    }
    bool tap = testTouch();
    if (engine::Camera* camera = currentCamera.Get()) {
        ExEvent().UpdateCameraPosition(camera);
        ExEvent().UpdateShake(camera);
        ExEvent().CalcPosition(camera);
        ExEvent().UpdateSwing(camera);
        ExEvent().CalcFov(camera);
    }
    ExEvent().CalcAllActorRotate(Actor3);
    if (!listScript) {
        // No script, or one refused: the event ends instead of holding the world for good.
        if (!isEnded) {
            // isEnded keeps this from running again on later frames.
            eventEnd("", "");
        }
        return;
    }
    const float dt = engine::Time::DeltaTime();
    engine::Animation* animation = animationData.Get();
    // stoppedTimer guards against an event that hangs: it counts time with no animation playing. A
    // key wait resets it, because the player may take as long as they like. IsSceneTimeIgnore
    // halts the count without clearing it.
    if ((animation && animation->IsPlaying()) || condition == waitCond::key) {
        stoppedTimer = 0;
    } else {
        if (!ExEvent().IsSceneTimeIgnore) {
            stoppedTimer += dt;
        }
        if (stoppedTimer > StoppedLimit) {
            eventEnd("", "");
            return;
        }
    }
    if (!conditionalWait(tap)) {
        return;
    }
    // A scene that is disabled is passed over at once in favour of the one that follows it.
    if (!currentScene.empty() && testDisableScene(currentScene)) {
        playScene(scanNextScene(currentScene));
    }
    // The time left is worked out in w first. With 0.5 waiting and a frame of 0.1, w is 0.4, which
    // is stored before returning. A tap sets both to 0, so the next block runs in this same frame.
    float w = waitTimer;
    if (tap) {
        if (ExEvent().ChainskipEnable) {
            ExEvent().Chainskiping = true;
        }
        // Must look at waitTimer before it is cleared: if a wait was still running, the actors are
        // brought to the end of their moves before the script goes on.
        if (waitTimer > 0) {
            ExEvent().SkipActorMoveRotate(Actor3);
        }
        waitTimer = 0;
        w = 0;
    } else {
        w -= dt;
    }
    // While a chain skip is running, the remaining wait is dropped without a further tap, and the
    // actors' moves are finished in the same way.
    if (ExEvent().Chainskiping && waitTimer > 0) {
        ExEvent().SkipActorMoveRotate(Actor3);
    } else if (w > 0) {
        waitTimer = w;
        return;
    }
    waitTimer = 0;
    condition = waitCond::none;
    // A block may destroy this event. The reference lives on the stack, so it can be tested
    // afterwards without touching a member.
    const engine::Ref<EventData> self(this);
    // Blocks without a wait follow each other within one frame. The loop stops at a positive wait,
    // an empty list or ForceReadSkip. An empty list does not end the event here; a block marked as
    // the end or the stop timer does that.
    do {
        if (!self || !listScript || listScript->empty()) {
            break;
        }
        // The block is moved out and erased before it runs, so it is not run twice, and its data
        // stays valid even if the event is destroyed meanwhile.
        Block block = std::move(listScript->front());
        listScript->erase(listScript->begin());
        const float t = waitTimer;
        const float r = executeScript(block);
        // Returns before waitTimer and the loop condition would be read from a destroyed event.
        if (!self) {
            return;
        }
        waitTimer = t + r;
    } while (!(waitTimer > 0) && !ExEvent().ForceReadSkip);
    // The request holds for a single frame; left set, it would limit each later frame to one
    // block.
    ExEvent().ForceReadSkip = false;
}

// Tells frameStep whether it may go on to the timer and the script. The fade and scene waits clear
// waitTimer once met, because the number set with them merely held the script and is no time to
// sit through.
bool EventData::conditionalWait(bool& tap)
{
    GameSystem* gs = GameSystem::Instance();
    const float alpha = gs ? gs->FadeAlpha() : 0.0f;
    engine::Animation* animation = animationData.Get();
    switch (condition) {
    case waitCond::scene:
        waitTimer = 0;
        // Holds only while the awaited scene is the current one, and then a tap moves on to the
        // next scene. If another scene is current, the wait counts as met at once.
        if (!currentScene.empty() && currentScene == waitScene) {
            if (!tap) {
                return false;
            }
            playScene(scanNextScene(currentScene));
        }
        return true;
    case waitCond::fadeout:
        // Exact comparison is intended: frameStep has already returned for values between 0 and 1.
        if (alpha != 1.0f) {
            return false;
        }
        waitTimer = 0;
        return true;
    case waitCond::fadein:
        if (alpha != 0.0f) {
            return false;
        }
        waitTimer = 0;
        return true;
    case waitCond::fadeWidget: {
        if (RootServices::EventPanelIsFading(eventPanel())) {
            return false;
        }
        waitTimer = 0;
        return true;
    }
    case waitCond::key:
        // Two phases: the timer runs down first, and a tap meanwhile ends the wait early. After
        // that the animation is held until the player taps.
        if (waitTimer > 0) {
            waitTimer -= engine::Time::DeltaTime();
        }
        if (waitTimer > 0) {
            return tap;
        }
        if (animation && animation->IsPlaying()) {
            // The position is read before Stop, because stopping rewinds the animation. It is put
            // back after the tap, so the scene resumes where it was held.
            if (engine::AnimationState* state = animation->GetState(currentScene)) {
                pauseSceneTime = state->Time;
            }
            animation->Stop();
        }
        if (!tap) {
            return false;
        }
        condition = waitCond::none;
        if (pauseSceneTime > 0) {
            if (engine::AnimationState* state = animation ? animation->GetState(currentScene) : nullptr) {
                state->Time = pauseSceneTime;
            }
            pauseSceneTime = 0;
        }
        // If no scene is current, the one that was stopped earlier becomes current again, so that
        // Play below has something to resume.
        if (currentScene.empty() && !stoppedScene.empty()) {
            currentScene = stoppedScene;
            stoppedScene.clear();
        }
        if (animation && !currentScene.empty()) {
            animation->Play(currentScene);
        }
        return true;
    case waitCond::none:
    case waitCond::chain:
        return true;
    }
    return true;
}

// ---- One block ----

bool EventData::analyzeTarget(const Block& block)
{
    const std::string* target = keyValue(block, Keys::Target);
    AnimalData* found = nullptr;
    // A block without a target, or with "System", speaks for the player, so it too is skipped when
    // there is no player.
    if (!target || *target == "System") {
        found = WorldData::PlayerData();
    } else {
        found = getActors(*target);
    }
    // Held weakly, so the event does not keep a person alive. When nothing is found it is emptied,
    // so the previous block's target is not used by mistake.
    tmpTarget = found ? found->weak_from_this() : std::weak_ptr<AnimalData>();
    return found != nullptr;
}

float EventData::executeScript(const Block& block)
{
    // If any of the three refuses, the block is skipped without a wait and the next one runs in
    // the same frame. The target comes first, so tmpTarget is set before the scene and the need
    // are examined.
    if (!analyzeTarget(block) || !analyzeScene(block) || !analyzeNeed(block)) {
        return 0.0f;
    }
    if (analyzeEnd(block)) {
        // Objects the event had hidden for a while are shown again, apart from those destroyed
        // since. Nothing else in the block is read.
        for (engine::Ref<engine::GameObject>& hidden : temporaryActiveOffObj) {
            if (engine::GameObject* o = hidden.Get()) {
                o->SetActive(true);
            }
        }
        return EndWait;
    }
    analyzeMode(block);
    analyzePlay(block);
    sceneStopCheck();
    // Comes before the speech, which may leave the block early; the skip state has to be up to
    // date by then.
    analyzeFunctionChainskip(block);
    // When this returns false, the rest of the block is not read, and that includes its Wait key.
    if (!analyzeSpeak(block)) {
        return 0.0f;
    }
    if (!analyzeFunction(block)) {
        return EndWait;
    }
    analyzeCamera(block);
    analyzeBGM(block);
    analyzeSE(block);
    analyzeDisable(block);
    analyzeEffect(block);
    analyzeFace(block);
    analyzeMotion(block);
    analyzeHand(block);
    analyzeZoneTable(block);
    // Comes last because it looks at the condition that earlier steps may have set.
    return analyzeWait(block);
}

bool EventData::analyzeFunctionChainskip(const Block& block)
{
    const std::string* function = keyValue(block, Keys::Function);
    if (!function) {
        return false;
    }
    // "chainskip" permits skipping, which starts with the next tap in frameStep. Any other
    // function ends both the permission and a skip in progress, while a block without a function
    // leaves them as they are.
    if (EnumUtility::Parse<funcCond>(*function) == funcCond::chainskip) {
        ExEvent().ChainskipEnable = true;
    } else {
        ExEvent().ChainskipEnable = false;
        ExEvent().Chainskiping = false;
    }
    return true;
}

void EventData::analyzeEffect(const Block& block)
{
    const std::string* effect = keyValue(block, Keys::Effect);
    GameSystem* gs = GameSystem::Instance();
    // Without a GameSystem nothing happens, not even the panel and actor effects that do not use
    // it.
    if (!effect || !gs) {
        return;
    }
    switch (EnumUtility::Parse<EffectVal>(*effect)) {
    case EffectVal::BlackIn:
        gs->BegFadeIn(1.0f, GameSystem::FadeColor::FadeBlack);
        break;
    case EffectVal::BlackOut:
        gs->BegFadeOut(1.0f, GameSystem::FadeColor::FadeBlack);
        break;
    case EffectVal::WhiteIn:
        gs->BegFadeIn(1.0f, GameSystem::FadeColor::FadeWhite);
        break;
    case EffectVal::WhiteOut:
        gs->BegFadeOut(1.0f, GameSystem::FadeColor::FadeWhite);
        break;
    case EffectVal::Thunder:
        // A white screen that clears in 0.1 seconds, against 1 second for the other fades, shows
        // as a flash.
        gs->BegFadeIn(0.1f, GameSystem::FadeColor::FadeWhite);
        break;
    case EffectVal::Confetti:
        startConfetti();
        break;
    case EffectVal::BlackInWidget:
    case EffectVal::WhiteInWidget:
        // Both colours clear in the same way; the colour matters only when the panel is covered.
        RootServices::EventPanelRecoverFade(eventPanel(), 1.0f);
        break;
    case EffectVal::BlackOutWidget:
        RootServices::EventPanelBlackOut(eventPanel());
        break;
    case EffectVal::WhiteOutWidget:
        RootServices::EventPanelWhiteOut(eventPanel());
        break;
    case EffectVal::Unknown:
        break;
    default:
        // The remaining names are emotion effects and are handed by their text to each actor the
        // block addresses.
        for (EventActor* slot : getTargetActor(block)) {
            slot->AddEmotionEffect(*effect, true);
        }
        break;
    }
}

void EventData::startConfetti()
{
    if (Effect* confetti = Effect::Create(std::string(ConfettiEffect), ConfettiLayer, nullptr, false)) {
        // As a child of the event the confetti is destroyed together with it. Passing false keeps
        // its local placement, now relative to the event.
        confetti->GetGameObject().SetParent(&GetGameObject(), false);
    }
}

float EventData::analyzeWait(const Block& block)
{
    const std::string* wait = keyValue(block, Keys::Wait);
    if (!wait) {
        return 0.0f;
    }
    // The text is either a condition or a number of seconds. Comparing the names directly lets
    // "1.5" pass through to the number without being recorded as a parse error.
    for (const EnumItem& item : EnumUtility::Items<waitCond>()) {
        if (item.name != *wait) {
            continue;
        }
        const auto named = static_cast<waitCond>(item.value);
        if (named == waitCond::none) {
            return 0.0f;
        }
        condition = named;
        // If the panel is what is fading, the wait has to follow the panel, since the screen's
        // alpha would not show that fade.
        if ((named == waitCond::fadeout || named == waitCond::fadein) && RootServices::EventPanelIsFading(eventPanel())) {
            condition = waitCond::fadeWidget;
        }
        if (named == waitCond::scene) {
            const std::string* scene = keyValue(block, Keys::Scene);
            // Without a Scene key the wait is for the scene now playing.
            waitScene = scene ? *scene : currentScene;
        }
        return ConditionWait;
    }
    float seconds = 0.0f;
    if (!EngineUtility::TryParseFloat(*wait, seconds)) {
        // Text that is neither a number nor a condition counts as none.
        return 0.0f;
    }
    // A key wait is already pending, so the number becomes its countdown and the condition stays.
    // A plain 0 would let the loop in frameStep run the next block before the player taps, so
    // PauseZeroWait takes its place.
    if (condition == waitCond::key) {
        return seconds == 0.0f ? PauseZeroWait : seconds;
    }
    // A plain number is a timed wait, so any other condition left over is dropped.
    condition = waitCond::none;
    return seconds;
}

} // namespace kingdom
