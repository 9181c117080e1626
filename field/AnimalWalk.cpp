// Animal: the Area state, the walk over the navigation mesh, the stuck check and the random points.
#include "field/Animal.h"

#include <cmath>

#include "behaviour/ActionData.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "world/areas/AreaData.h"
#include "world/GamePoint.h"

namespace kingdom {

namespace {
// A configured speed below the floor is replaced, not raised to the floor: 0.4 becomes 2.0, while
// exactly 0.5 is kept.
constexpr float AgentSpeedFloor = 0.5f;
constexpr float AgentSpeedFallback = 2.0f;
constexpr float RunningFactor = 1.8f;
constexpr float RandomPointRange = 50.0f;
constexpr int32_t StoppedFramesLimit = 30;
using Avoidance = engine::ObstacleAvoidanceType;
} // namespace

float Animal::agentSpeed() const
{
    return data && data->IsRunning() ? agentSpeedDefault * RunningFactor : agentSpeedDefault;
}

bool Animal::isEntranceArea() const { return data && AreaData::IsEntranceArea(data->NowArea()); }

// False both for a missing and for a disabled agent, so callers may use the agent without a null
// check once this is true.
bool Animal::AgentEnabled() const
{
    const engine::NavMeshAgent* a = agent.Get();
    return a && a->Enabled();
}

void Animal::SetAgentEnabled(bool value)
{
    if (engine::NavMeshAgent* a = agent.Get()) {
        a->SetEnabled(value);
    }
}

// Not const, because asking the record about its owner can make it forget an owner who has left.
bool Animal::IsCalled() { return calledFlag || (data && data->TestOwnerWaiting()); }

// ---- Area state ----

void Animal::startAreaState(State /*prevState*/)
{
    // The configured speed is read once, when the agent is first found. Later entries must not
    // read it again, since SetSpeed may have left the running speed there: 3.6 would become the
    // new default and then run at 6.48.
    if (!agent) {
        agent = GetGameObject().GetComponent<engine::NavMeshAgent>();
        if (!agent) {
            return;
        }
        const float speed = agent->Speed();
        agentSpeedDefault = speed < AgentSpeedFloor ? AgentSpeedFallback : speed;
        if (data && data->IsStanding()) {
            setRandomPoint();
        }
    }
    if (IsHuman()) {
        data->SetIdle(data->GetIdle());
    } else {
        SetAgentEnabled(true);
    }
    lastFramePosition = GetTransform().Position();
    currentSpeed = 0.0f;
    if (data) {
        const HumanData* human = GetHuman();
        const GameSystem* system = GameSystem::Instance();
        // The point is zeroed first, so the old position is no longer in the record when
        // GetRandomNavMesh receives it.
        const auto randomMeshPoint = [this] {
            data->SetNowPoint(engine::Vector3::Zero());
            data->SetNowPoint(ActionData::GetRandomNavMesh(data, 0.0f));
        };
        // The first matching case wins. During a fade, the player and those chasing it stay near
        // their recorded point, while other standing beings are spread over the mesh. A point
        // marked as random is drawn anew, and the rest are only snapped to the mesh.
        if (human && human->IsDateChaser()) {
            if (AgentEnabled()) {
                setRandomPoint();
            }
        } else if (system && system->IsNowFade() && data->IsStanding()) {
            if (IsPlayer() || data->IsPlayersChase()) {
                if (AgentEnabled()) {
                    setRandomPoint();
                }
            } else {
                randomMeshPoint();
            }
        } else if (data->NowPoint() && data->NowPoint()->IsRandomPoint()) {
            randomMeshPoint();
        } else if (AgentEnabled()) {
            setRandomPoint();
        }
        // The record decides the place, also when no case above ran, for example with a disabled
        // agent.
        GetTransform().SetPosition(data->PointV3());
    }
    autoStop = false;
    countStopped = 0;
    createFrozenCheck();
    calledFlag = false;
}

void Animal::procAreaState()
{
    if (!data || !data->IsView() || !data->IsActive()) {
        engine::Destroy(&GetGameObject());
        return;
    }
    const bool paused = WorldData::IsPauseWorld();
    if (paused) {
        // autoStop works as a latch: StopWalk runs on the first paused frame only, and the first
        // frame after the pause finds it set and resumes at the end of this method.
        if (!autoStop) {
            autoStop = true;
            StopWalk();
        }
        return;
    }
    const bool waiting = data->TestOwnerWaiting();
    if (waiting && !autoStop) {
        autoStop = true;
        StopWalk();
    }
    if (!autoStop) {
        if (IsPlayer() || calledFlag || waiting) {
            // The flag set here is read again at the end of the same call, so a stopped player
            // resumes at once unless a working motion, a call or a waiting owner holds it.
            if (IsPlayer() && isStoppedWalk) {
                autoStop = true;
            }
        } else if (AgentEnabled()) {
            if (testFrozen()) {
                autoStop = true;
                // Stopping comes before the new goal is chosen, because StopWalk overwrites the
                // destination with the actor's own position.
                StopWalk();
                HumanData* human = GetHuman();
                if (!human || !human->RescueFreeze()) {
                    const std::vector<engine::GameObject*> exits = WorldData::FindExitObjects();
                    if (!exits.empty()) {
                        const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(exits.size()));
                        data->GotoObject(exits[static_cast<size_t>(pick)]);
                        createFrozenCheck();
                    }
                }
            }
        } else if (isStoppedWalk) {
            // Reached only without an enabled agent. The walk is released on the 31st counted
            // frame, as the limit itself does not yet pass the test.
            if (++countStopped > StoppedFramesLimit) {
                countStopped = 0;
                autoStop = true;
            }
        }
    }
    if (autoStop && !waiting && !data->IsWorkingMotion() && !calledFlag) {
        ResumeWalk();
    }
}

// ---- The stuck check ----

void Animal::createFrozenCheck()
{
    // A fresh timer also drops whatever the old one held. Without a record the goal stays unknown,
    // and testFrozen never counts time for an unknown goal.
    frozen = AnimalData::RemainTimer{};
    freezeGoal = data ? data->GoalArea() : AreaName::unknown;
}

void Animal::resetFrozenTimer()
{
    if (freezeGoal != AreaName::unknown) {
        frozen.ResetTimer();
    }
}

// Not a plain query: each call advances or restarts the timer. Time adds up only while the goal
// area stays the same and known, so a change of goal after 20 seconds starts again from zero.
bool Animal::testFrozen()
{
    if (!data || !data->IsStanding()) {
        return false;
    }
    const HumanData* human = GetHuman();
    if ((human && human->IsDate()) || IsSteward() || IsLada() || IsMofu() || IsBeast()) {
        return false;
    }
    const AreaName goal = data->GoalArea();
    if (freezeGoal != AreaName::unknown && freezeGoal == goal) {
        frozen.UpdateTimer(*this);
        return frozen.IsFrozen();
    }
    freezeGoal = goal;
    frozen.ResetTimer();
    return false;
}

// ---- Walking ----

void Animal::procWalk()
{
    // The animation flags follow the speed measured by the previous call, because the new measure
    // is taken at the end. A speed of 0.1 or less counts as standing.
    if (WorldData::IsPauseWorld() || currentState != State::Area) {
        return;
    }
    if (const HumanData* human = GetHuman(); human && human->IsBaby()) {
        return;
    }
    if (currentSpeed > 0.1f) {
        const bool running = data && data->IsRunning();
        setWalking(!running);
        setRunning(running);
        SetSpeed(agentSpeed());
    } else {
        setWalking(false);
        setRunning(false);
    }
    const engine::Vector3 position = GetTransform().Position();
    const float delta = engine::Time::DeltaTime();
    // With time stopped the speed keeps its last measure instead of dividing by zero.
    if (delta > 0.0f) {
        currentSpeed = engine::Vector3::Distance(lastFramePosition, position) / delta;
    }
    lastFramePosition = position;
}

// True means the request was taken, not that the agent is already walking: a sitting or sleeping
// being first gets up and is handed the position for later.
bool Animal::SetDestination(const engine::Vector3& position)
{
    if (WorldData::IsTalk() || IsStandingAnimation()) {
        return false;
    }
    if (data && data->IsSitting()) {
        StandUp(position);
        return true;
    }
    if (data && data->IsSleeping()) {
        GetUp(position);
        return true;
    }
    if (!AgentEnabled() || isEntranceArea()) {
        return false;
    }
    const HumanData* human = GetHuman();
    // Avoidance may have been switched off by a date or by addMoveLoopCheck. An active setting is
    // remembered here, and a switched-off one is restored from memory, or set to medium quality if
    // nothing was remembered.
    if (human && human->IsDate()) {
        agent->SetObstacleAvoidance(Avoidance::NoObstacleAvoidance);
    } else if (agent->ObstacleAvoidance() != Avoidance::NoObstacleAvoidance) {
        oldObstacleAvoidance = agent->ObstacleAvoidance();
    } else {
        agent->SetObstacleAvoidance(oldObstacleAvoidance.value_or(Avoidance::MedQualityObstacleAvoidance));
    }
    // Zero means no earlier measure, so a longer way to the new goal is not mistaken for moving
    // backwards.
    oldDistance = 0.0f;
    agent->SetDestination(position);
    return true;
}

void Animal::CancelDestination()
{
    if (!AgentEnabled() || isEntranceArea()) {
        return;
    }
    oldDistance = 0.0f;
    agent->SetDestination(GetTransform().Position());
}

void Animal::SetSpeed(float speed)
{
    if (AgentEnabled() && agent->Speed() != speed) {
        agent->SetSpeed(speed);
    }
}

// The walk counts as stopped even without an agent or in an entrance area. Since the destination
// is replaced, ResumeWalk alone does not continue the old route; a new destination is needed.
void Animal::StopWalk()
{
    if (currentState != State::Area) {
        return;
    }
    if (AgentEnabled() && !isEntranceArea()) {
        agent->SetIsStopped(true);
    }
    CancelDestination();
    isStoppedWalk = true;
    setWalking(false);
}

void Animal::ResumeWalk()
{
    if (currentState != State::Area) {
        return;
    }
    autoStop = false;
    createFrozenCheck();
    if (AgentEnabled()) {
        agent->SetIsStopped(false);
    }
    calledFlag = false;
    isStoppedWalk = false;
}

// Has side effects: each call short of the goal may feed the move-loop check and warp the actor.
// The warping call still returns false, and arrival is reported by a later one.
bool Animal::IsArrivedGoal()
{
    if (!AgentEnabled() || agent->PathPending()) {
        return false;
    }
    const float remaining = agent->RemainingDistance();
    const float arrived = data ? data->ArrivedGoalDistance() : 0.5f;
    if (remaining == 0.0f || remaining <= arrived) {
        return true;
    }
    const std::vector<engine::Vector3> corners = agent->Corners();
    // The check comes last because it changes the counters; an infinite distance must not be
    // stored as the last measure.
    if (!corners.empty() && std::isfinite(remaining) && addMoveLoopCheck(remaining)) {
        agent->Warp(corners.back());
    }
    return false;
}

// Works in two stages. After MoveLoopCount growing distances avoidance is saved and switched off
// and the count restarts; after as many again it returns true, and the caller warps.
bool Animal::addMoveLoopCheck(float remaining)
{
    bool fire = false;
    if (oldDistance != 0.0f && remaining > oldDistance) {
        ++backDistance;
        if (backDistance >= MoveLoopCount) {
            if (agent->ObstacleAvoidance() != Avoidance::NoObstacleAvoidance) {
                oldObstacleAvoidance = agent->ObstacleAvoidance();
                agent->SetObstacleAvoidance(Avoidance::NoObstacleAvoidance);
                backDistance = 0;
            } else {
                fire = true;
            }
        }
    }
    oldDistance = remaining;
    return fire;
}

// ---- Random points ----

bool Animal::RandomPoint(const engine::Vector3& center, float range, engine::Vector3& result, float diffusion)
{
    engine::Vector3 from = center;
    if (diffusion > 0.0f) {
        // Shifts the centre by up to half the diffusion either way: 4 gives -2 to 2. The height is
        // kept.
        from.x += engine::Random::Range(0.0f, diffusion) - diffusion * 0.5f;
        from.z += engine::Random::Range(0.0f, diffusion) - diffusion * 0.5f;
    }
    // Bit 0 admits area 0. If AdsItem has index 3, the mask becomes 1 | 8 = 9; a negative index
    // means the area is unknown and must not be shifted by.
    int32_t mask = 1;
    if (const int32_t ads = engine::NavMesh::GetAreaFromName("AdsItem"); ads >= 0) {
        mask |= static_cast<int32_t>(1u << ads);
    }
    engine::NavMeshHit hit;
    const bool found = engine::NavMesh::SamplePosition(from, hit, range, mask);
    // The result is overwritten on failure too, so callers must test the return value before using
    // it.
    result = found ? hit.position : engine::Vector3::Zero();
    return found;
}

void Animal::setRandomPoint()
{
    if (!data) {
        return;
    }
    if (isEntranceArea()) {
        data->SetNowPoint(engine::Vector3::Zero());
        return;
    }
    engine::Vector3 result;
    // If nothing is found near the recorded point, a second search starts from a random mesh
    // point. If that fails as well, the record keeps the zero point and the actor is not moved.
    if (!RandomPoint(data->PointV3(), RandomPointRange, result, 0.0f)) {
        data->SetNowPoint(engine::Vector3::Zero());
        if (!RandomPoint(ActionData::GetRandomNavMesh(data, 0.0f), RandomPointRange, result, 0.0f)) {
            return;
        }
    }
    data->SetNowPoint(result);
    GetTransform().SetPosition(result);
}

} // namespace kingdom
