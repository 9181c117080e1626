// FishMove and Fish: the kind and aquarium tables, the set-up, the bursts and the physics step; the simple swimmer's tweens.
#include "field/scenery/FishMove.h"

#include <algorithm>
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTween.h"

namespace kingdom {

namespace {

using Kind = FishMove::Kind;

// Swims aquarium fish in random bursts inside a box, and moves simpler fish by tweens around their
// starting point. At its start a FishMove finds its kind from the object's name, then lays the
// kind's values and after them the aquarium's values over the configured ones. Each Step glides on
// the last burst, moves with the current one or draws a new one, then corrects the position at the
// walls and eases the rotation. Position and speeds are kept in members and written to the
// transform at the end of a Step. Fish shares none of this state.
struct Pair {
    int base, extra;
};

// Values of a kind; an empty one keeps what is configured.
struct KindValues {
    std::string_view fragment;
    Kind kind;
    std::optional<bool> ground;
    std::optional<int> keep;
    std::optional<bool> zFixed;
    std::optional<bool> jelly;
    std::optional<Pair> wait;
    std::optional<Pair> move;
    std::optional<float> changeTime;
    std::optional<engine::Vector3> speed;
};

// The kinds in the order their fragments are tested; the last row is every other fish.
const std::array<KindValues, 13>& kindTable()
{
    // Rows are also indexed by the numeric value of Kind, so their order has to match the enum.
    // BigFish leaves its turn rate and speed empty because both of its aquarium rows supply them;
    // outside those aquariums it keeps the configured ones.
    static const std::array<KindValues, 13> table = {{
        {"SmallFish_", Kind::SmallFish, false, 2, false, {}, Pair{5, 10}, Pair{50, 40}, 0.15f, engine::Vector3{0.045f, 0.02f, 0.02f}},
        {"MiddleFish_", Kind::MiddleFish, false, 4, false, {}, Pair{5, 10}, Pair{150, 40}, 0.1f, engine::Vector3{0.025f, 0.01f, 0.02f}},
        {"BigFish_", Kind::BigFish, false, 100, true, {}, Pair{5, 10}, Pair{60, 60}, {}, {}},
        {"Crab_", Kind::Crab, true, 2, true, {}, Pair{300, 180}, Pair{420, 120}, 0.1f, engine::Vector3{0.005f, 0.0f, 0.003f}},
        {"Shell_", Kind::Shell, true, 2, true, {}, Pair{1, 10}, Pair{1000, 120}, 0.025f, engine::Vector3{0.001f, 0.0f, 0.0005f}},
        {"JellyFish_", Kind::JellyFish, false, 2, false, true, Pair{10, 5}, Pair{400, 200}, 0.05f, engine::Vector3{0.015f, 0.01f, 0.02f}},
        {"Pleco_", Kind::Pleco, true, 5, false, {}, Pair{300, 120}, Pair{300, 120}, 0.1f, engine::Vector3{0.02f, 0.002f, 0.003f}},
        {"SlowlyUpperFish_", Kind::SlowlyUpperFish, false, 200, true, {}, {}, Pair{60, 60}, 0.05f, {}},
        {"MiddleCenterFish_", Kind::MiddleCenterFish, false, 8, {}, {}, Pair{5, 10}, Pair{150, 40}, 0.1f, {}},
        {"SlowlyLowerFish_", Kind::SlowlyLowerFish, false, 10, true, {}, Pair{5, 10}, Pair{60, 60}, 0.1f, {}},
        {"SmallUpperFish_", Kind::SmallUpperFish, false, 2, false, {}, Pair{5, 10}, Pair{50, 40}, 0.1f, engine::Vector3{0.045f, 0.02f, 0.02f}},
        {"MiddleLowerFish_", Kind::MiddleLowerFish, false, 4, false, {}, Pair{5, 10}, Pair{40, 100}, 0.1f, engine::Vector3{0.025f, 0.01f, 0.01f}},
        {"", Kind::Other, false, 4, false, {}, Pair{5, 10}, Pair{150, 40}, 0.1f, engine::Vector3{0.025f, 0.01f, 0.02f}},
    }};
    return table;
}

// The box of a kind in one aquarium (left, right, top, bottom, front, back) and what it changes.
struct SceneValues {
    // Left is the larger x and front the larger z, so the lower bound of a random draw is right,
    // bottom or back.
    std::array<float, 6> limits;
    // The empty defaults let a row state only its box, and a {} in the middle of a row skips one
    // value to reach a later one.
    std::optional<int> keep = {};
    std::optional<Pair> wait = {};
    std::optional<Pair> move = {};
    std::optional<float> changeTime = {};
    std::optional<engine::Vector3> speed = {};
};

// Rows in the order of Kind; [0] "area_reference", [1] "area_reference2".
const std::array<std::array<SceneValues, 2>, 13>& sceneTable()
{
    using V = engine::Vector3;
    // Indexed by Kind and then by aquarium, so a new kind needs a row here at the same place as in
    // kindTable. Crab and Shell have equal top and bottom limits, which fixes their starting
    // height.
    static const std::array<std::array<SceneValues, 2>, 13> table = {{
        {{{{5.9f, -5.9f, 3.5f, 1.8f, -6.5f, -9.2f}}, {{6.7f, -6.7f, 4.8f, 1.0f, -11.5f, -15.5f}}}},
        {{{{5.9f, -5.9f, 3.4f, 2.7f, -6.5f, -9.2f}},
          {{6.7f, -6.7f, 6.3f, 2.0f, -12.0f, -15.5f}, 8, {}, Pair{40, 100}, {}, V{0.05f, 0.03f, 0.02f}}}},
        {{{{5.7f, -5.7f, 3.6f, 2.3f, -6.5f, -9.2f}, {}, {}, {}, 0.05f, V{0.007f, 0.001f, 0.001f}},
          {{6.7f, -6.7f, 8.5f, 6.5f, -12.0f, -15.5f}, {}, Pair{5, 5}, {}, 0.05f, V{0.02f, 0.005f, 0.003f}}}},
        {{{{6.5f, -6.5f, 1.55f, 1.55f, -6.0f, -7.8f}},
          {{7.3f, -7.3f, 0.95f, 0.95f, -12.0f, -15.5f}, {}, {}, {}, {}, V{0.012f, 0.0f, 0.006f}}}},
        {{{{6.5f, -6.5f, 1.55f, 1.55f, -6.5f, -8.6f}}, {{7.3f, -7.3f, 0.95f, 0.95f, -12.0f, -15.5f}}}},
        {{{{6.5f, -6.5f, 3.8f, 2.0f, -6.5f, -9.2f}},
          {{7.3f, -7.3f, 8.5f, 2.0f, -12.0f, -15.5f}, {}, {}, Pair{200, 500}, {}, V{0.02f, 0.01f, 0.02f}}}},
        {{{{6.5f, -6.5f, 1.731f, 1.722f, -6.5f, -8.6f}},
          {{7.3f, -7.3f, 1.181f, 1.172f, -12.0f, -15.5f}, {}, {}, {}, {}, V{0.035f, 0.0015f, 0.003f}}}},
        {{{{5.7f, -5.7f, 3.7f, 3.0f, -6.5f, -9.2f}, {}, Pair{5, 10}, {}, {}, V{0.007f, 0.001f, 0.001f}},
          {{6.7f, -6.7f, 8.5f, 7.0f, -12.0f, -15.5f}, {}, Pair{5, 5}, {}, {}, V{0.015f, 0.002f, 0.003f}}}},
        {{{{5.9f, -5.9f, 3.5f, 2.3f, -6.5f, -9.2f}, {}, {}, {}, {}, V{0.02f, 0.0015f, 0.003f}},
          {{6.7f, -6.7f, 6.8f, 4.8f, -12.0f, -15.5f}, 20, Pair{10, 10}, Pair{50, 50}, {}, V{0.05f, 0.02f, 0.02f}}}},
        {{{{5.7f, -5.7f, 2.5f, 1.9f, -6.5f, -9.2f}, {}, {}, {}, 0.05f, V{0.007f, 0.0015f, 0.001f}},
          {{6.5f, -6.5f, 4.5f, 2.8f, -12.0f, -15.5f}, {}, {}, {}, 0.07f, V{0.03f, 0.0015f, 0.002f}}}},
        {{{{5.9f, -5.9f, 3.8f, 2.5f, -6.5f, -9.2f}}, {{6.7f, -6.7f, 8.0f, 4.0f, -12.0f, -15.5f}}}},
        {{{{5.9f, -5.9f, 3.0f, 1.8f, -6.5f, -9.2f}},
          {{6.7f, -6.7f, 5.5f, 2.0f, -12.0f, -15.5f}, {}, {}, {}, {}, V{0.05f, 0.025f, 0.02f}}}},
        {{{{5.9f, -5.9f, 3.6f, 1.8f, -6.5f, -9.2f}}, {{6.7f, -6.7f, 5.5f, 2.0f, -12.0f, -15.5f}}}},
    }};
    return table;
}

constexpr std::string_view sceneMarker = "area_reference";
// This name contains sceneMarker, so a search for the shorter one finds both aquariums, and
// telling them apart takes a comparison of the whole name.
constexpr std::string_view grandSceneMarker = "area_reference2";

} // namespace

// These values are only the base that Start overrides. Every kind's row sets MoveTime and
// KeepDirectionPower, so configured ones do not last, while the six limits survive when the scene
// name matches neither aquarium. The Aquarium and GrandAquarium heights are in no table and stay
// as configured.
void FishMove::ReadFields(const nlohmann::ordered_json& fields)
{
    using engine::Fields;
    Fields::Read(fields, "thisSceneName", thisSceneName);
    Fields::Read(fields, "changeTime", changeTime);
    Fields::Read(fields, "jellyGravity", jellyGravity);
    Fields::Read(fields, "jellyjump", jellyjump);
    Fields::Read(fields, "isGroundMove", isGroundMove);
    Fields::Read(fields, "WaitingCount", WaitingCount);
    Fields::Read(fields, "AddRandomWaitingCount", AddRandomWaitingCount);
    Fields::Read(fields, "MoveTime", MoveTime);
    Fields::Read(fields, "AddRandomMoveTime", AddRandomMoveTime);
    Fields::Read(fields, "KeepDirectionPower", KeepDirectionPower);
    Fields::Read(fields, "isZRotateFixed", isZRotateFixed);
    Fields::Read(fields, "isJellyFish", isJellyFish);
    Fields::Read(fields, "isJellyRotateControll", isJellyRotateControll);
    Fields::Read(fields, "AquariumTop", AquariumTop);
    Fields::Read(fields, "AquariumBottom", AquariumBottom);
    Fields::Read(fields, "GrandAquariumTop", GrandAquariumTop);
    Fields::Read(fields, "GrandAquariumBottom", GrandAquariumBottom);
    Fields::Read(fields, "FirstSpeedRange", FirstSpeedRange);
    Fields::Read(fields, "LimitLeft", LimitLeft);
    Fields::Read(fields, "LimitRight", LimitRight);
    Fields::Read(fields, "LimitTop", LimitTop);
    Fields::Read(fields, "LimitBottom", LimitBottom);
    Fields::Read(fields, "LimitFront", LimitFront);
    Fields::Read(fields, "LimitBack", LimitBack);
}

// The fragment may stand anywhere in the name and case counts: "MiddleFish_03" gives MiddleFish,
// while "middlefish_03" and an empty name give Other. The last row's empty fragment would be found
// in any name, so it is skipped.
FishMove::Kind FishMove::KindOfName(std::string_view name)
{
    for (const KindValues& row : kindTable()) {
        if (!row.fragment.empty() && name.find(row.fragment) != std::string_view::npos) {
            return row.kind;
        }
    }
    return Kind::Other;
}

void FishMove::applyKind()
{
    const KindValues& row = kindTable()[static_cast<size_t>(kind)];
    isGroundMove = row.ground.value_or(isGroundMove);
    isZRotateFixed = row.zFixed.value_or(isZRotateFixed);
    isJellyFish = row.jelly.value_or(isJellyFish);
    applySwim(row);
}

// A template because kind rows and aquarium rows are different types that share these five
// members. A wait or move pair replaces both of its numbers together, so a base is never mixed
// with another row's extra.
template <class Row>
void FishMove::applySwim(const Row& row)
{
    KeepDirectionPower = row.keep.value_or(KeepDirectionPower);
    if (row.wait) {
        WaitingCount = row.wait->base;
        AddRandomWaitingCount = row.wait->extra;
    }
    if (row.move) {
        MoveTime = row.move->base;
        AddRandomMoveTime = row.move->extra;
    }
    changeTime = row.changeTime.value_or(changeTime);
    FirstSpeedRange = row.speed.value_or(FirstSpeedRange);
}

// Has to run after applyKind so that the aquarium's values win. A MiddleFish first gets keep 4,
// move 150 + 40 and turn rate 0.1; "area_reference2" then changes keep to 8 and move to 40 + 100,
// and the turn rate stays 0.1.
void FishMove::applyScene()
{
    size_t scene = 0;
    if (thisSceneName == sceneMarker) {
        scene = 0;
    } else if (thisSceneName == grandSceneMarker) {
        scene = 1;
    } else {
        // In another scene the kind's values and the configured limits stand.
        return;
    }
    const SceneValues& row = sceneTable()[static_cast<size_t>(kind)][scene];
    LimitLeft = row.limits[0];
    LimitRight = row.limits[1];
    LimitTop = row.limits[2];
    LimitBottom = row.limits[3];
    LimitFront = row.limits[4];
    LimitBack = row.limits[5];
    applySwim(row);
}

void FishMove::Start()
{
    // A configured scene name takes precedence. Otherwise the first object tagged "Field" whose
    // name contains the marker supplies its whole name, which applyScene and the wall methods
    // compare.
    if (thisSceneName.empty()) {
        for (engine::GameObject* marker : engine::GameObject::FindGameObjectsWithTag("Field")) {
            if (marker->Name().find(sceneMarker) != std::string::npos) {
                thisSceneName = marker->Name();
                break;
            }
        }
    }
    // The order from here matters: the kind picks the rows, the rows set the limits that
    // randomPosition draws within, and NewBurst needs the final speeds and the direction.
    kind = KindOfName(GetGameObject().Name());
    applyKind();
    applyScene();
    position = GetTransform().LocalPosition();
    randomPosition();
    rotation = GetTransform().LocalEulerAngles();
    randomDirection();
    NewBurst();
}

void FishMove::randomPosition()
{
    position = {engine::Random::Range(LimitRight, LimitLeft), engine::Random::Range(LimitBottom, LimitTop),
                engine::Random::Range(LimitBack, LimitFront)};
}

// Right means toward negative x here, as NewBurst negates x for it. The half turn shows that
// heading before the first Step eases the rotation.
void FishMove::randomDirection()
{
    if (engine::Random::Range(0, 2) == 0) {
        isRightDirection = true;
        GetTransform().Rotate(engine::Vector3(0, 180.0f, 0));
    } else {
        isRightDirection = false;
    }
}

// The share of the greatest climbing speed, used as tilt: 0.01 of a range of 0.02 gives 0.5. Kinds
// with no vertical speed, such as Crab, get 0 instead of a division by zero.
float FishMove::climbRatio(float y) const { return FirstSpeedRange.y != 0.0f ? y / FirstSpeedRange.y : 0.0f; }

// The wall is a hard stop, unlike LimitTop, which for other kinds only shortens a burst and steers
// the next one. A Pleco bounces at its own limits, a band of 1.722 to 1.731 in "area_reference",
// and so stays at nearly one height.
float FishMove::WallTop() const
{
    if (kind == Kind::Pleco) {
        return LimitTop;
    }
    return thisSceneName == grandSceneMarker ? GrandAquariumTop : AquariumTop;
}

float FishMove::WallBottom() const
{
    if (kind == Kind::Pleco) {
        return LimitBottom;
    }
    return thisSceneName == grandSceneMarker ? GrandAquariumBottom : AquariumBottom;
}

void FishMove::NewBurst()
{
    // Saved before move is overwritten, because Step glides on it while the new burst waits.
    prevMove = move;
    // The clamps keep a burst at 10 steps or more and the speeds at zero or above, so the ranges
    // drawn below never run backwards.
    MoveTime = std::clamp(MoveTime, 10, 1000);
    AddRandomMoveTime = std::clamp(AddRandomMoveTime, 0, 1000);
    FirstSpeedRange = {std::clamp(FirstSpeedRange.x, 0.0f, 1000.0f), std::clamp(FirstSpeedRange.y, 0.0f, 1000.0f),
                       std::clamp(FirstSpeedRange.z, 0.0f, 1000.0f)};
    // Both counts are in calls of Step, not in seconds. The wait is used up first; count does not
    // fall until it is over.
    count = engine::Random::Range(MoveTime, MoveTime + AddRandomMoveTime);
    nowWaitingCount = engine::Random::Range(WaitingCount, WaitingCount + AddRandomWaitingCount);

    const engine::Vector3& range = FirstSpeedRange;
    // The extra 0.01 keeps a swimmer from drawing a burst with no sideways motion; a ground mover
    // may draw 0 and stay where it is.
    float x = engine::Random::Range(0.0f, range.x) + (isGroundMove ? 0.0f : 0.01f);
    // The larger KeepDirectionPower is, the rarer a turn: SmallFish with 2 turns often, BigFish
    // with 100 seldom.
    if (engine::Random::Range(0, KeepDirectionPower) < 1) {
        isRightDirection = !isRightDirection;
    }
    if (isRightDirection) {
        x = -x;
    }
    float y = 0.0f;
    if (isJellyFish) {
        // A jellyfish's burst starts upward by at least jellyjump when that is positive, and the
        // gravity in Step then wears it down.
        y = engine::Random::Range(0.0f, range.y) + jellyjump;
    } else {
        rangeMin = -range.y;
        rangeMax = range.y;
        // Beyond a soft limit only the way back is drawn: a swimmer below LimitBottom with a y
        // range of 0.02 gets 0 to 0.02 instead of -0.02 to 0.02.
        if (!isGroundMove && position.y < LimitBottom) {
            rangeMin = 0.0f;
        } else if (!isGroundMove && position.y > LimitTop) {
            rangeMax = 0.0f;
        }
        y = engine::Random::Range(rangeMin, rangeMax);
    }
    const float z = engine::Random::Range(-range.z, range.z);
    firstSpeed = {x, y, z};
    move = firstSpeed;
    if (isJellyFish) {
        // The move has just been set to firstSpeed, so this is 1, a full tilt, unless the vertical
        // speed is 0.
        rotatePer = firstSpeed.y != 0.0f ? move.y / firstSpeed.y : 0.0f;
    } else {
        rotatePer = climbRatio(move.y);
    }
}

// Advances the fish by one call, with no scaling by elapsed time, so its speed depends on how
// often this runs. The position is moved first and corrected afterwards, so the transform never
// receives a place beyond the walls.
void FishMove::Step()
{
    // 1-2: glide on the previous burst, else move with the current one.
    const bool gliding = nowWaitingCount >= 1;
    if (gliding) {
        --nowWaitingCount;
        // A jellyfish holds its place while it waits, but gravity below still lowers move.y, so a
        // long wait takes part of the next jump.
        if (!isJellyFish) {
            position += prevMove;
        }
        // The glide fades by a twentieth a step: after 10 steps about 60% of the speed is left.
        prevMove = prevMove * 0.95f;
    } else if (count < 1) {
        // This call only draws the burst; the position changes again from the next call on.
        NewBurst();
    } else {
        // Outside the soft vertical limits a burst runs out twice as fast, 100 counts in 50 steps,
        // so NewBurst can turn the fish back sooner.
        count -= (position.y > LimitTop || position.y < LimitBottom) ? 2 : 1;
        position += move;
        if (!isGroundMove) {
            // Drag for swimmers: about 37% of the speed is left after 100 steps. Ground movers
            // keep a constant pace.
            move = move * 0.99f;
        }
    }
    // 3: sideways.
    if (isJellyFish) {
        move.y -= jellyGravity;
        if (isJellyRotateControll) {
            // The tilt follows the climb and returns to level as soon as the jellyfish sinks.
            rotatePer = move.y <= 0.0f ? 0.0f : climbRatio(move.y);
        }
        // Only the position is held here; the sideways speed is not reversed and stays until the
        // next burst.
        position.x = std::clamp(position.x, LimitRight, LimitLeft);
    } else if (position.x > LimitLeft) {
        position.x = LimitLeft;
        // Sets the heading for the next burst as well, while the two reversed speeds turn the
        // current one. With a limit of 5.9, a fish at 5.92 is put back at 5.9, and the strict
        // comparison does not fire again there.
        isRightDirection = true;
        move.x = -move.x;
        prevMove.x = -prevMove.x;
    } else if (position.x < LimitRight) {
        position.x = LimitRight;
        isRightDirection = false;
        move.x = -move.x;
        prevMove.x = -prevMove.x;
    }
    // 4: the hard vertical walls.
    const float top = WallTop();
    const float bottom = WallBottom();
    if (position.y > top) {
        position.y = top;
        if (isJellyFish) {
            // A jellyfish is slowed at the top instead of bounced: 0.03 becomes 0.01, and gravity
            // does the rest.
            move.y /= 3.0f;
            rotatePer = climbRatio(move.y);
        } else {
            move.y = -move.y;
            prevMove.y = -prevMove.y;
            rotatePer = climbRatio(move.y);
        }
    } else if (position.y < bottom) {
        position.y = bottom;
        move.y = -move.y;
        prevMove.y = -prevMove.y;
        if (isJellyFish) {
            // Touching the floor starts the next jump without waiting for count to run out.
            // NewBurst replaces move, so the reversal above only reaches prevMove.
            NewBurst();
        } else {
            // Taken after the reversal, so that the tilt points the way the fish now goes.
            rotatePer = climbRatio(move.y);
        }
    }
    // 5: front and back.
    if (position.z > LimitFront) {
        position.z = LimitFront;
        move.z = -move.z;
        prevMove.z = -prevMove.z;
    } else if (position.z < LimitBack) {
        position.z = LimitBack;
        move.z = -move.z;
        prevMove.z = -prevMove.z;
    }
    // 6-7: the heading and tilt, eased.
    const bool resting = isGroundMove && gliding;
    rotation.x = 0.0f;
    if (isJellyFish) {
        // Jellyfish face the opposite way to the other kinds for the same sideways motion.
        rotation.y = move.x > 0.0f ? 180.0f : 0.0f;
    } else {
        rotation.y = move.x > 0.0f ? 0.0f : 180.0f;
    }
    // A ratio of 0.5 tilts by 15 degrees, or by 2.5 for kinds with a fixed z rotation.
    rotation.z = resting ? 0.0f : rotatePer * (isZRotateFixed ? 5.0f : 30.0f);
    GetTransform().SetLocalPosition(position);
    if (!resting) {
        // Each call covers the fraction changeTime of the remaining turn: with 0.1, about 35% of a
        // turn is left after 10 calls.
        GetTransform().SetLocalRotation(
            engine::Quaternion::Slerp(GetTransform().LocalRotation(), engine::Quaternion::Euler(rotation), changeTime));
    }
}

// ---- Fish ----

void Fish::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "Swiming", Swiming); }

void Fish::Start()
{
    // With the target equal to the current place, the first Update of a swimming fish counts as an
    // arrival and picks a real target. Setting prevPos too keeps the first measured speed from
    // including the distance to the origin.
    position = prevPos = startPos = GetTransform().Position();
    if (engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>()) {
        animator->SetFloat("speed", 1.0f);
    }
}

void Fish::Update()
{
    engine::GameObject& object = GetGameObject();
    const engine::Vector3 now = GetTransform().Position();
    // The fish has arrived when it is within 0.00001 units of the target, as the comparison is
    // between squares. Until then the running tweens are left alone.
    if (Swiming && (now - position).SqrMagnitude() < 1e-10f) {
        const engine::Vector3 p = engine::Random::InsideUnitSphere();
        // The random point's y serves as the z offset and the height stays that of the start. A
        // point of (0.5, -0.4) lands 1.5 and -1.2 units from the start, and as offsets are taken
        // from there, the fish never wanders off.
        position = {startPos.x + 3.0f * p.x, startPos.y, startPos.z + 3.0f * p.y};
        engine::TransformTween::Move(object, position, engine::Random::Range(4.0f, 8.0f), engine::Ease::InOutQuad);
        // The turn takes 3.5 and the move at least 4, so the fish faces its target before it
        // arrives.
        engine::TransformTween::Rotate(object, engine::Quaternion::LookRotation(position - now), 3.5f,
                                       engine::Ease::OutExpo);
    }
    const engine::Vector3 at = GetTransform().Position();
    if (engine::Animator* animator = object.GetComponent<engine::Animator>()) {
        // The speed comes from the distance actually covered since the last Update, so it also
        // follows motion from elsewhere when Swiming is off. Moving 0.01 units with a fixed step
        // of 0.02 gives 0.5.
        animator->SetFloat("speed", engine::Vector3::Distance(at, prevPos) / engine::Time::FixedDeltaTime());
    }
    // Stored last, since the speed above needs the previous place.
    prevPos = at;
}

} // namespace kingdom
