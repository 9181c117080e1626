// Human: creation from the citizen's base template, the citizen model, walking speeds, the animation hooks and the state handlers.
#include "field/actors/Human.h"

#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "field/actors/Lada.h"
#include "field/actors/Mofu.h"
#include "field/models/HumanModel.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTween.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Failure comes in two ways, a record without a base name (or no record) and a template that gives
// no object. Both return null before initialized is handed on, so the caller must not wait for the
// delegate then.
Human* Human::Create(HumanData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    const std::optional<std::string> baseName = record ? record->WrapBaseName() : std::nullopt;
    engine::GameObject* object = baseName ? ResourceLoad::CharacterBase(*baseName) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    // A template that already carries a Human keeps it; adding one regardless would put two actors
    // on the same object.
    Human* actor = object->GetComponent<Human>();
    if (!actor) {
        actor = object->AddComponent<Human>();
    }
    actor->Initialize(record, std::move(initialized));
    return actor;
}

bool Human::IsCanBrushing(Lada* lada) const
{
    // A null lada and one without a record both end as null here, so callers may pass an unchecked
    // pointer. Happiness 1 to 4 passes both this test and the one for milking; 0 allows brushing
    // only.
    const LadaData* record = lada ? lada->LadaData() : nullptr;
    return record && record->IsView() && record->Happy() <= 4 && record->IsMilkArea();
}

bool Human::IsCanMilking(Lada* lada) const
{
    const LadaData* record = lada ? lada->LadaData() : nullptr;
    const HumanData* me = humanData();
    return record && record->IsView() && record->Happy() > 0 && record->IsMilkArea() && me &&
           (me->IsPlayer() || me->IsFarmerCostume());
}

bool Human::IsCanShearing(Mofu* mofu) const
{
    const MofuData* record = mofu ? mofu->MofuData() : nullptr;
    return record && !record->IsNaked();
}

// Null while there is no model component or when it is of another kind, so each caller tests the
// result before use.
HumanModel* Human::humanModel() const { return dynamic_cast<HumanModel*>(GetAnimalModel()); }

engine::GameObject* Human::body() const
{
    const AnimalModel* model = GetAnimalModel();
    return model ? model->FindBodyModel() : nullptr;
}

std::shared_ptr<GamePoint> Human::nowPoint()
{
    AnimalData* record = Data();
    if (!record) {
        return nullptr;
    }
    // The copy has to come before NowPoint is read, or the caller would get the point from before
    // the player's latest move.
    record->UpdateViewPC();
    return record->NowPoint();
}

// ---- Model ----

void Human::initializeAnimalModel()
{
    // The test is for the base type, so a model component of any kind already on the object is
    // kept. If that one is not a HumanModel, humanModel() stays null and createModel does nothing.
    if (!GetGameObject().GetComponent<AnimalModel>()) {
        GetGameObject().AddComponent<HumanModel>();
    }
    Animal::initializeAnimalModel();
}

void Human::createModel()
{
    HumanModel* model = humanModel();
    HumanData* human = humanData();
    if (!model || !human) {
        return;
    }
    // The local shared pointer keeps the appearance alive for the whole call, which receives only
    // the raw pointer.
    const std::shared_ptr<AppearanceData> appearance = human->WrapAppearance();
    model->CreateModel(appearance.get(), human->WrapCostumeId(), human->WrapAccessory(), human->WrapFaceBaseType(),
                       human->WrapFacePartsType(), [this](engine::GameObject* loaded) { modelLoaded(loaded); });
}

void Human::setModel(engine::GameObject* model)
{
    // The base call goes first because the hand item hangs on the "ItemTarget" child of the model,
    // which must be in place before UpdateHandItem looks for it.
    Animal::setModel(model);
    UpdateHandItem();
    if (HumanData* human = humanData()) {
        human->SetIsFastViewTalk(false);
    }
}

void Human::ReloadAccessoryModel()
{
    // Counted before the null checks, so a request that finds no model or record is counted too.
    // The hair colour and beard counters work the same way.
    ++accessoryReloads;
    HumanModel* model = humanModel();
    HumanData* human = humanData();
    if (model && human) {
        model->LoadAccessoryModel(human->ViewCostume(), human->GetAccessoryData());
    }
}

void Human::ChangeFaceParts(HumanData::Expression exEyebrow, HumanData::Expression exEyes, HumanData::Expression exMouse)
{
    HumanModel* model = humanModel();
    HumanData* human = humanData();
    if (model && human) {
        const std::shared_ptr<AppearanceData> appearance = human->Appearance();
        model->SetFacePartsTexture(appearance.get(), human->GetFacePartsType(), exEyebrow, exEyes, exMouse);
    }
}

void Human::UpdateHairStyle()
{
    HumanModel* model = humanModel();
    HumanData* human = humanData();
    if (model && human) {
        model->LoadHairPrefab(human->ViewCostumeId(), human->HairStyle());
        // The colour is applied again after each change of hair, since it is set on the model
        // separately from the prefab.
        model->SetHairColor(human->CustomHairColor());
    }
}

void Human::UpdateHairColor()
{
    ++hairColorRedraws;
    HumanModel* model = humanModel();
    HumanData* human = humanData();
    if (model && human) {
        model->SetHairColor(human->CustomHairColor());
    }
    // The beard is drawn in the hair colour, so a new colour has to reach it as well. This also
    // raises beardRedraws by one.
    UpdateBeard();
}

void Human::UpdateBeard()
{
    ++beardRedraws;
    HumanModel* model = humanModel();
    HumanData* human = humanData();
    if (model && human) {
        model->SetBeard(human->CurrentBeard(), human->CustomHairColor());
    }
}

// ---- Walking speed ----

float Human::agentSpeed() const
{
    const HumanData* human = humanData();
    if (!human) {
        return Animal::agentSpeed();
    }
    if (human->IsDateLeader()) {
        return agentSpeedDateLeader;
    }
    if (human->IsDateChaser()) {
        return agentSpeedDateChaser;
    }
    if (!human->IsPlayer() || human->IsDeadViewPC()) {
        return Animal::agentSpeed();
    }
    // The item may be missing, which simply adds 0. With EffectValue 0.5 and EffectValue2 1.5, the
    // player walks at 5.5 and runs at 10.5.
    const MasterItem* item = Master::GetItemRecord(human->MoveSpeedItemId());
    if (human->IsRunning()) {
        return agentSpeedPlayerRunning + (item ? item->EffectValue2() : 0.0f);
    }
    return agentSpeedPlayer + (item ? item->EffectValue() : 0.0f);
}

// ---- Animation hooks ----

int32_t Human::GetAnimationLayer() const
{
    // Layer 0 is used in the Battle state as long as there is no battle member, and whenever the
    // record is missing. Otherwise the record's weapon decides.
    if (CurrentState() != State::Battle || GetBattleMember()) {
        return Data() ? Data()->WeaponLayer() : 0;
    }
    return 0;
}

void Human::setWalking(bool walking)
{
    // A baby's walking request is dropped here, so the base class never hears of it.
    if (const HumanData* human = humanData(); human && human->IsBaby()) {
        return;
    }
    Animal::setWalking(walking);
}

void Human::setRunning(bool running) { AnimatorSetBool("running", running); }

void Human::SetSwimming(bool swimming)
{
    Animal::SetSwimming(swimming);
    // Only citizens other than the player lose the hand item, and only on entering the water;
    // leaving it does not give the item back.
    if (HumanData* human = humanData(); swimming && human && !human->IsPlayer()) {
        human->RemoveHandItem(true);
    }
}

void Human::BattleStartAnimation(MatchData::Group group)
{
    Animal::BattleStartAnimation(group);
    AnimatorSetBool("battle", true);
}

void Human::BattleEndAnimation()
{
    Animal::BattleEndAnimation();
    AnimatorSetBool("battle", false);
}

void Human::DieAnimation(bool isTransition, bool IsMatch)
{
    // The flag stays set until RevivalAnimation clears it, whichever clip is played below.
    AnimatorSetBool("die", true);
    HumanData* human = humanData();
    // An adult beaten in a match gets its own clip, and isTransition and the face change are
    // skipped. A child with both arguments true plays "die" and changes its face instead.
    if (human && human->IsAdult() && IsMatch) {
        AnimatorPlay("pvp_loser");
        RemoveWeaponModel();
        return;
    }
    AnimatorPlay(isTransition ? "die" : "die_idle");
    if (human) {
        human->ChangeFace(13);
    }
    RemoveWeaponModel();
}

void Human::RevivalAnimation()
{
    AnimatorSetBool("die", false);
    if (HumanData* human = humanData()) {
        human->ChangeFace(1);
    }
    // DieAnimation took the weapon model away, so it is loaded again here, but only for a citizen
    // still exploring.
    if (CurrentState() == State::Dungeon) {
        loadExploreWeapon();
    }
    StandAnimation();
}

// ---- States ----

void Human::startAreaState(State prevState)
{
    Animal::startAreaState(prevState);
    UpdateHandItem();
    procPianoInit();
}

void Human::procAreaState()
{
    Animal::procAreaState();
    // The base step can leave the actor without a record or marked for destruction; walking and
    // the piano must not run on it then.
    if (!Data() || GetGameObject().IsDestroyRequested()) {
        return;
    }
    procWalk();
    procPiano();
}

void Human::endAreaState(State nextState)
{
    Animal::endAreaState(nextState);
    // Stops the performance on leaving the area, since procPiano is driven only from procAreaState
    // and would no longer advance it.
    procPianoEnd();
}

void Human::startDungeonState(State prevState)
{
    Animal::startDungeonState(prevState);
    loadExploreWeapon();
}

void Human::endDungeonState(State nextState) { Animal::endDungeonState(nextState); }

void Human::startBattleState(State prevState)
{
    // Only the player's battle stops the world. endBattleState lifts the stop, and OnDestroy does
    // so when the actor goes before that.
    if (IsPlayer()) {
        WorldData::SetStopWorldFlag(true);
    }
    Animal::startBattleState(prevState);
    RemoveHandItemObject();
}

void Human::endBattleState(State nextState)
{
    Animal::endBattleState(nextState);
    // startBattleState removed only the object, so the item can be drawn again from the record.
    // The base call comes first because UpdateHandItem depends on the state.
    UpdateHandItem();
    if (IsPlayer()) {
        WorldData::SetStopWorldFlag(false);
    }
}

void Human::OnDestroy()
{
    // A scene change that takes the player's actor away mid-battle or mid-gather must not leave the world stopped.
    if ((CurrentState() == State::Battle && IsPlayer()) || gatherStopsWorld) {
        WorldData::SetStopWorldFlag(false);
        gatherStopsWorld = false;
    }
    // Nor a performance cut short by it leave the music at a third in the settings.
    if (isPlayPiano || pianoVol) {
        // Either sign is enough: a performance still running, or a saved volume that has not been
        // put back yet.
        stopPiano();
    }
    // A stand-up tween must not call back into an actor that is gone.
    engine::TransformTween::KillAll(GetGameObject());
    Animal::OnDestroy();
}

} // namespace kingdom
