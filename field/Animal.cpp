// Animal: the actor's life: initialisation, its model, the state machine and its removal.
#include "field/Animal.h"

#include <algorithm>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "field/actors/AnimatorListener.h"
#include "field/cameras/VisibleInCameraListener.h"
#include "field/models/AnimalModel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace kingdom {

namespace {
// Seconds between tries to remove an actor whose model still loads, and before the object goes.
constexpr float DestroyRetrySeconds = 0.01f;
constexpr float DestroyDelaySeconds = 0.2f;
} // namespace

// ---- Creation and life ----

void Animal::Initialize(AnimalData* record, InitializedDelegate delegate)
{
    initializeAnimalModel();
    data = record;
    if (record) {
        record->SetViewObject(this);
    }
    isInitialized = false;
    initializedDelegate = std::move(delegate);
    if (record) {
        GetGameObject().SetName(record->ViewObjectName());
        GetGameObject().SetTag(WorldData::TagToString(record->ViewObjectTag()));
    }
    createModel();
}

void Animal::UpdateAnimalData(AnimalData* me)
{
    data = me;
    if (me) {
        me->SetViewObject(this);
    }
}

// Safe to call again: a live reference is kept, then a component already on the object is reused,
// and one is added only when neither exists.
void Animal::initializeAnimalModel()
{
    if (animalModel) {
        return;
    }
    AnimalModel* model = GetGameObject().GetComponent<AnimalModel>();
    animalModel = model ? model : GetGameObject().AddComponent<AnimalModel>();
}

// The load callback captures this, so the actor has to outlive the load; SetDelayDestroyMyself
// therefore keeps retrying while the model is still loading.
void Animal::createModel()
{
    AnimalModel* model = animalModel.Get();
    if (!model || !data) {
        return;
    }
    const int32_t color = data->BodyColor();
    model->CreateModel(data->ModelName(), data->TextureName(),
                       [this](engine::GameObject* loaded) { modelLoaded(loaded); }, nullptr,
                       color >= 0 && color <= 255 ? static_cast<uint8_t>(color) : uint8_t{0}, {});
}

// Runs setModel even for a null result, which setModel ignores, then adds the shadow, and last
// starts a reload that was asked for during the load.
void Animal::modelLoaded(engine::GameObject* model)
{
    setModel(model);
    if (AnimalModel* component = animalModel.Get(); component && data) {
        component->CreateShadow(data->ShadowName());
    }
    if (reloadDelay) {
        // Cleared before createModel, so that a callback arriving inside that call would not find
        // the flag still set and load again.
        reloadDelay = false;
        createModel();
    }
}

void Animal::setModel(engine::GameObject* model)
{
    if (!model) {
        return;
    }
    model->SetParent(&GetGameObject(), false);
    // The model is attached without keeping its world placement, then zeroed, so it sits exactly
    // on the actor and follows it.
    model->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    model->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    EngineUtility::SetLayer(model, GetGameObject().Layer());
    AnimatorListener* listener = model->GetComponent<AnimatorListener>();
    if (!listener) {
        listener = model->AddComponent<AnimatorListener>();
    }
    listener->SetTarget(this);
    if (AnimalModel* component = animalModel.Get()) {
        // The listener is added only when the body lacks one, so a reload that meets the same body
        // does not stack a second.
        if (engine::GameObject* body = component->FindBodyModel(); body && !body->GetComponent<VisibleInCameraListener>()) {
            body->AddComponent<VisibleInCameraListener>();
        }
    }
    if (!data) {
        return;
    }
    // A fighter shows no lasting effects: startBattleState removes them and endBattleState brings
    // them back, so a model loaded in mid-battle must not add them.
    if (!battleMember) {
        UpdatePermanencyEffect();
    }
    // A fresh model knows nothing of the record's posture, so sitting or sleeping is applied again
    // here, except in talk scenes.
    if (!WorldData::IsTalk()) {
        if (data->IsSitting()) {
            SitDown();
        } else if (data->IsSleeping()) {
            Sleep();
        }
    }
}

engine::GameObject* Animal::Model() const
{
    const AnimalModel* model = animalModel.Get();
    return model ? model->RootModel() : nullptr;
}

engine::Component* Animal::Collider() const { return GetGameObject().GetComponentByTypeName("CapsuleCollider"); }

bool Animal::IsLoadingModel() const
{
    const AnimalModel* model = animalModel.Get();
    return model && model->IsLoadingModel();
}

bool Animal::IsLoadedModel() const
{
    const AnimalModel* model = animalModel.Get();
    return model && model->IsLoadedModel();
}

void Animal::SetEnableModel(bool enabled)
{
    if (AnimalModel* model = animalModel.Get()) {
        model->SetEnableModel(enabled);
    }
}

// The delayed request is a single flag, so three calls during one load lead to one reload, started
// by modelLoaded.
void Animal::ReloadModel()
{
    if (IsLoadedModel()) {
        createModel();
    } else {
        reloadDelay = true;
    }
}

void Animal::WaitReload(std::function<void()> action)
{
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its frame, whereas captures would die with the temporary lambda.
    StartCoroutine([](Animal* self, std::function<void()> then) -> engine::Routine {
        while (!self->IsLoadedModel()) {
            co_await engine::NextFrame{};
        }
        if (then) {
            then();
        }
    }(this, std::move(action)));
}

// Until the model has loaded, no state work runs. The first frame that finds it loaded only
// finishes initialisation; the timer and stateProc start on the next frame.
void Animal::Update()
{
    if (!isInitialized) {
        if (!IsLoadedModel()) {
            return;
        }
        isInitialized = true;
        // Moved to a local and cleared before the call, so it fires once and a delegate that calls
        // Initialize again does not lose its newly stored one.
        InitializedDelegate delegate = std::move(initializedDelegate);
        initializedDelegate = nullptr;
        if (delegate) {
            delegate(data);
        }
        if (data) {
            data->SetIsOldView(true);
        }
        return;
    }
    guardJumpLoopTimer += engine::Time::DeltaTime();
    stateProc();
}

// ---- Removal ----

void Animal::SetDelayDestroyMyself()
{
    if (markDestroy) {
        return;
    }
    if (AnimalModel* model = animalModel.Get()) {
        model->CancelLoad();
        if (model->IsLoadingModel()) {
            Invoke([this] { SetDelayDestroyMyself(); }, DestroyRetrySeconds);
            return;
        }
    }
    markDestroy = true;
    // The record may already point to another actor through UpdateAnimalData, so the link is
    // cleared only while it still names this one.
    if (data && data->ViewObject() == this) {
        data->ClearViewObject();
    }
    engine::Destroy(&GetGameObject(), DestroyDelaySeconds);
}

// Repeats the link check for objects destroyed without SetDelayDestroyMyself; after that call the
// link is normally gone already.
void Animal::OnDestroy()
{
    if (data && data->ViewObject() == this) {
        data->ClearViewObject();
    }
    if (GameSystem* system = GameSystem::Instance()) {
        system->IncResourceUnloadCount();
        // The unload is counted in either case, but an actor that still has its battle member does
        // not trigger it here.
        if (!IsBattle()) {
            system->ExecResourceUnload();
        }
    }
}

// ---- States ----

void Animal::changeState(State next)
{
    if (next == currentState) {
        return;
    }
    stateEnd(next);
    const State previous = currentState;
    currentState = next;
    stateStart(previous);
}

void Animal::stateStart(State prevState)
{
    switch (currentState) {
    case State::Area:
        startAreaState(prevState);
        break;
    case State::Dungeon:
        startDungeonState(prevState);
        break;
    case State::Battle:
        startBattleState(prevState);
        break;
    case State::None:
        break;
    }
}

void Animal::stateEnd(State nextState)
{
    switch (currentState) {
    case State::Area:
        endAreaState(nextState);
        break;
    case State::Dungeon:
        endDungeonState(nextState);
        break;
    case State::Battle:
        endBattleState(nextState);
        break;
    case State::None:
        break;
    }
}

void Animal::stateProc()
{
    switch (currentState) {
    case State::Area:
        procAreaState();
        break;
    case State::Dungeon:
        procDungeonState();
        break;
    case State::Battle:
        procBattleState();
        break;
    case State::None:
        break;
    }
}

void Animal::endAreaState(State /*nextState*/) { SetAgentEnabled(false); }
void Animal::startDungeonState(State /*prevState*/) {}
void Animal::procDungeonState() {}
void Animal::endDungeonState(State /*nextState*/) {}
void Animal::startBattleState(State /*prevState*/) { RemovePermanencyEffectAll(); }
void Animal::procBattleState() {}

void Animal::endBattleState(State nextState)
{
    // Cleared first, so that IsBattle already answers false during the revival and the effect
    // update below.
    battleMember = nullptr;
    if (nextState == State::Area) {
        RevivalAnimation();
    }
    UpdatePermanencyEffect();
}

void Animal::RecoverEventEnd()
{
    if (data) {
        data->SetCurrentEvent(ScheduleSystem::EventLabel::Unknown);
    }
}

// ---- Postures ----

void Animal::SitDown()
{
    if (data) {
        data->SetIdle(AnimalData::IdleCode::Sitting);
    }
}

void Animal::StandUp(const engine::Vector3& /*position*/)
{
    if (data) {
        data->SetIdle(AnimalData::IdleCode::Standing);
    }
}

// The record is marked even without a model or animator; setModel calls this again when a model
// arrives, and the animation plays then.
void Animal::Sleep()
{
    if (data) {
        data->SetIdle(AnimalData::IdleCode::Sleeping);
    }
    AnimalModel* model = animalModel.Get();
    if (engine::Animator* animator = model ? model->Animator() : nullptr) {
        animator->Play("sleep_idle");
    }
}

void Animal::GetUp(const engine::Vector3& /*position*/)
{
    if (data) {
        data->SetIdle(AnimalData::IdleCode::Standing);
    }
}

bool Animal::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all actors, which is why the handlers capture nothing and receive
    // the actor as self.
    static const engine::MessageTable<Animal> table{
        {"touchEvent",
         [](Animal& self, const std::any& arg) {
             // The pointer form of any_cast gives null for another type, so a touch message with
             // the wrong argument is dropped instead of throwing.
             if (const auto* touch = std::any_cast<engine::TouchData>(&arg)) {
                 self.touchEvent(*touch);
             }
         }},
        {"alertCloseButtonClick", [](Animal& self, const std::any&) { self.alertCloseButtonClick(); }},
        {"alertOKButtonClick", [](Animal& self, const std::any&) { self.alertOKButtonClick(); }},
        {"cannotExploreOk", [](Animal& self, const std::any&) { self.cannotExploreOk(); }},
        {"dungeonCannotEnterShopButtonClick",
         [](Animal& self, const std::any&) { self.dungeonCannotEnterShopButtonClick(); }},
        {"premiumPanelClosed7969", [](Animal& self, const std::any&) { self.premiumPanelClosed7969(); }},
    };
    // The base class is asked only when the table's dispatch returns false.
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

} // namespace kingdom
