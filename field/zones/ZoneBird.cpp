// ZoneBird and ZoneBird2: the appearance draw, the bird sounds one at a time, showing and hiding, and the ground birds' flight.
#include "field/zones/ZoneBird.h"

#include <algorithm>

#include "core/util/WaitForAnimation.h"
#include "field/Animal.h"
#include "field/scenery/Ambient.h"
#include "field/scenery/RandomAnimatorParameter.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "world/areas/AmbientData.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

namespace {

using Tag = WorldData::Tag;
using Season = GameDate::Season;
using Hour = GameDate::Hour;

// Decides whether a bird appears, loads its sounds, and keeps its renderer and sounds in step with
// the state of the world. ZoneBird::initialize draws by tag, season and hour, and fills
// ambientList through callbacks; updateBird then switches to the sound in orderSeId once the whole
// list is loaded. ZoneBird2 builds on this for Bird3: flyAwayCheck reacts to an Animal by ordering
// another sound and starting the flyAway coroutine, which hides the object at its end. Components
// are fetched through a helper that caches them.
template <class T>
T* lookedUp(engine::Ref<T>& cache, bool& looked, engine::GameObject& object)
{
    // The flag is set even when nothing is found, so a missing component is searched for only
    // once, and one added later is not noticed.
    if (!looked) {
        looked = true;
        cache = engine::Ref<T>(object.GetComponent<T>());
    }
    return cache.Get();
}

} // namespace

// ---- ZoneBird ----

const std::vector<ZoneBird::Data>& ZoneBird::Datas()
{
    // Each tag has one row, and both its season and its hour must match before the percentage is
    // drawn.
    static const std::vector<Data> table = {
        {Tag::Bird1, {Season::Spring, Season::Autumn, Season::Winter}, {Hour::Morning, Hour::Evening}, 10.0f},
        {Tag::Bird2, {Season::Spring, Season::Summer}, {Hour::Afternoon, Hour::Evening}, 70.0f},
        {Tag::Bird3, {Season::Spring, Season::Summer, Season::Autumn, Season::Winter}, {Hour::Morning}, 50.0f},
    };
    return table;
}

// The argument is a percentage: 70 succeeds for draws below 70, and 0 never does.
bool ZoneBird::random(float percent) { return engine::Random::Range(0.0f, 100.0f) < percent; }

bool ZoneBird::IsEnable() const
{
    HumanData* player = WorldData::PlayerData();
    if ((player && player->IsEvent()) || WorldData::IsSkipping()) {
        return false;
    }
    return !WorldData::IsPauseWorld();
}

bool ZoneBird::isLoaded() const
{
    // An empty list counts as loaded. An entry whose sound has not been handed over yet counts as
    // not loaded.
    return std::all_of(ambientList.begin(), ambientList.end(), [](const auto& entry) {
        const Ambient* ambient = entry.second.Get();
        return ambient && ambient->IsLoaded();
    });
}

void ZoneBird::SetAmbientMute(bool mute)
{
    for (const auto& [key, ref] : ambientList) {
        if (Ambient* ambient = ref.Get()) {
            ambient->SetMute(mute);
        }
    }
}

RandomAnimatorParameter* ZoneBird::mRandomAnimatorParameter()
{
    return lookedUp(_randomAnimatorParameter, randomLooked, GetGameObject());
}
engine::Animator* ZoneBird::mAnimator() { return lookedUp(_animator, animatorLooked, GetGameObject()); }
engine::Renderer* ZoneBird::mRenderer() { return lookedUp(_render, renderLooked, GetGameObject()); }

void ZoneBird::initialize()
{
    // An earlier failed draw may have switched the object off, so it is switched on before the new
    // draw.
    GetGameObject().SetActive(true);
    Zone::initialize();
    // With no remembered state, the next SetEnable writes to the renderer whatever its flag is.
    renderFlag.reset();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<GameDate> today = info ? info->Today() : nullptr;
    const Data* row = nullptr;
    // Without a save or a date no row is chosen, and the bird stays hidden.
    if (today) {
        const Season season = today->ValueSeason4();
        const Hour hour = today->ValueHour();
        for (const Data& data : Datas()) {
            if (data.Tag == Tag() && std::find(data.Season.begin(), data.Season.end(), season) != data.Season.end() &&
                std::find(data.Hour.begin(), data.Hour.end(), hour) != data.Hour.end()) {
                row = &data;
                break;
            }
        }
    }
    // The chance is drawn only for a matching row; Bird2 in winter is hidden without a draw.
    if (row && random(row->Probability)) {
        addAmbient(*parentObject());
        return;
    }
    GetGameObject().SetActive(false);
}

void ZoneBird::addAmbient(engine::GameObject& parent)
{
    const std::optional<AmbientData::DataList> datas = AmbientData::GetZoneData(Tag());
    if (!datas) {
        return;
    }
    // All keys are entered before the first sound is created, because the callback looks its sound
    // up by Id and ignores unknown ones. isLoaded also stays false until each entry is filled.
    tsl::ordered_map<int32_t, engine::Ref<Ambient>> made;
    for (size_t k = 0; k < datas->size(); ++k) {
        made.insert_or_assign(static_cast<int32_t>(k), engine::Ref<Ambient>());
    }
    ambientList = std::move(made);
    // The zone may be gone when a sound is ready, so the callback tests this reference first.
    engine::Ref<ZoneBird> self(this);
    for (size_t k = 0; k < datas->size(); ++k) {
        AmbientData::CreateAmbient(static_cast<int32_t>(k), (*datas)[k], &parent.GetTransform(), true,
                                   [self](Ambient& ambient) {
                                       ZoneBird* zone = self.Get();
                                       if (zone) {
                                           auto it = zone->ambientList.find(ambient.Id());
                                           if (it != zone->ambientList.end()) {
                                               // The map's iterators give read-only values; value()
                                               // is the way to write one.
                                               it.value() = engine::Ref<Ambient>(&ambient);
                                           }
                                       }
                                       return false;
                                   });
    }
}

void ZoneBird::Update() { updateBird(); }

void ZoneBird::updateBird()
{
    // While events, skipping or a pause last, the bird is hidden and muted, and a sound order
    // stays pending.
    if (!IsEnable()) {
        SetEnable(false);
        return;
    }
    SetEnable(true);
    // nowSeId changes only after the switch below, so an order given before loading ends is tried
    // again on each update.
    if (nowSeId != orderSeId && isLoaded()) {
        for (const auto& [key, ref] : ambientList) {
            if (Ambient* ambient = ref.Get()) {
                if (key == orderSeId) {
                    ambient->Play();
                } else {
                    ambient->Stop();
                }
            }
        }
        nowSeId = orderSeId;
    }
}

void ZoneBird::SetEnable(bool flag)
{
    // The renderer is touched only when the flag changes.
    if (!renderFlag || *renderFlag != flag) {
        renderFlag = flag;
        if (engine::Renderer* renderer = mRenderer()) {
            renderer->SetEnabled(flag);
        }
    }
    // Muting is repeated on each call, since sounds may finish loading after the flag was last
    // changed.
    if (isLoaded()) {
        SetAmbientMute(!flag);
    }
}

// ---- ZoneBird2 ----

void ZoneBird2::ReadFields(const nlohmann::ordered_json& fields)
{
    ZoneBird::ReadFields(fields);
    // Starts from the current value, which stays in force when the field cannot be read.
    int value = soundOfRunningAway;
    if (engine::Fields::Read(fields, "SoundOfRunningAway", value)) {
        soundOfRunningAway = value;
    }
}

engine::NavMeshAgent* ZoneBird2::mAgent()
{
    // Unlike the other lookups, this one adds the component when the object has none.
    if (!agentLooked) {
        agentLooked = true;
        engine::NavMeshAgent* agent = GetGameObject().GetComponent<engine::NavMeshAgent>();
        _agent = engine::Ref<engine::NavMeshAgent>(agent ? agent : GetGameObject().AddComponent<engine::NavMeshAgent>());
    }
    return _agent.Get();
}

engine::Collider* ZoneBird2::mCollider() { return lookedUp(_collider, colliderLooked, GetGameObject()); }

void ZoneBird2::initialize()
{
    GetGameObject().SetActive(true);
    // Other tags end here, switched off and without a draw.
    if (Tag() != WorldData::Tag::Bird3) {
        GetGameObject().SetActive(false);
        return;
    }
    // Undoes what a previous flight switched off: agent, animator and renderer. This precedes the
    // base call, whose draw may switch the whole object off again.
    if (engine::NavMeshAgent* agent = mAgent()) {
        agent->SetBaseOffset(-0.01f);
        agent->SetAutoBraking(false);
        agent->SetEnabled(true);
    }
    if (engine::Collider* collider = mCollider()) {
        collider->SetIsTrigger(true);
    }
    if (engine::Animator* animator = mAnimator()) {
        animator->SetEnabled(true);
    }
    if (engine::Renderer* renderer = mRenderer()) {
        renderer->SetEnabled(true);
    }
    // Lets a bird that has flown away react to an animal once more.
    mHit = false;
    ZoneBird::initialize();
}

void ZoneBird2::SetEnable(bool flag)
{
    ZoneBird::SetEnable(flag);
    if (engine::Collider* collider = mCollider()) {
        collider->SetEnabled(flag);
    }
}

void ZoneBird2::flyAwayCheck(engine::Collider& other)
{
    // mHit stays true until the next initialize, so one appearance gives at most one flight; busy
    // turns away a nested call.
    if (!IsEnable() || busy || mHit) {
        return;
    }
    busy = true;
    RandomAnimatorParameter* randomAnimator = mRandomAnimatorParameter();
    engine::Collider* collider = mCollider();
    // Everything the flight needs is checked before any state changes. The sound number must be a
    // key of ambientList: with two sounds, 0 and 1 pass, and an empty list lets none through.
    if (other.GetGameObject().GetComponent<Animal>() && randomAnimator && mAnimator() && mRenderer() && collider &&
        isLoaded() && soundOfRunningAway >= 0 && soundOfRunningAway < static_cast<int32_t>(ambientList.size())) {
        mHit = true;
        collider->SetEnabled(false);
        if (engine::NavMeshAgent* agent = mAgent()) {
            agent->SetEnabled(false);
        }
        randomAnimator->SetStopRandomAnimator(true);
        randomAnimator->SetEnabled(false);
        // Must come before StartCoroutine, or it would stop the new flight as well.
        StopAllCoroutines();
        // Only places the order; updateBird stops the other sounds and plays this one.
        orderSeId = soundOfRunningAway;
        StartCoroutine(flyAway(this));
    }
    busy = false;
}

engine::Routine ZoneBird2::flyAway(ZoneBird2* self)
{
    engine::Animator* animator = self->mAnimator();
    if (!animator) {
        co_return;
    }
    // The animator lists no parameters, so the triggers the birds' controllers use are cleared.
    animator->ResetTrigger("hit");
    // A trigger stays set until a transition uses it, so leftovers from the random animation could
    // otherwise interfere with the flight.
    if (RandomAnimatorParameter* randomAnimator = self->mRandomAnimatorParameter()) {
        for (const std::string& name : randomAnimator->ParameterNames()) {
            animator->ResetTrigger(name);
        }
    }
    animator->SetTrigger("hit");
    const int target = engine::Animator::StringToHash(birdAwayState);
    // The trigger does not change the state at once, so each frame compares the state hash until
    // the flight state is reached; only then is its animation waited for.
    for (;;) {
        // The animator is fetched again after each wait because it may have been destroyed
        // meanwhile.
        engine::Animator* now = self->mAnimator();
        if (!now) {
            co_return;
        }
        if (now->GetCurrentAnimatorStateInfo(0).FullPathHash == target) {
            co_await static_cast<engine::WaitWhile>(WaitForAnimation(now, 0));
            break;
        }
        co_await engine::NextFrame{};
    }
    // The renderer and animator are switched off only after the flight animation, so the bird
    // stays visible until then.
    if (engine::Animator* now = self->mAnimator()) {
        now->SetEnabled(false);
    }
    if (engine::Renderer* renderer = self->mRenderer()) {
        renderer->SetEnabled(false);
    }
    self->GetGameObject().SetActive(false);
}

} // namespace kingdom
