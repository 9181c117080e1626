// FishMove: the burst-and-glide swim of an aquarium fish, crab, shell, jellyfish or pleco inside its box, its values by kind and by aquarium.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace kingdom {

class FishMoveTestAccess;

// The kind comes from a fragment of the object's name ("SmallFish_", "Crab_", ...), the aquarium
// from the scene's marker object ("area_reference" or "area_reference2", tagged "Field"); in
// neither aquarium the configured box stays. Every draw is an engine random draw.
// Fields: each public value under its own name ("MoveTime": 80, "FirstSpeedRange": [x, y, z], ...).
class FishMove : public engine::Component {
public:
    enum class Kind {
        SmallFish,
        MiddleFish,
        BigFish,
        Crab,
        Shell,
        JellyFish,
        Pleco,
        SlowlyUpperFish,
        MiddleCenterFish,
        SlowlyLowerFish,
        SmallUpperFish,
        MiddleLowerFish,
        Other,
    };

    std::string_view TypeName() const override { return "FishMove"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The kind a name gives, fragments tested in their fixed order.
    static Kind KindOfName(std::string_view name);

    // The configurable values.
    std::string thisSceneName;
    float changeTime = 0.1f;
    float jellyGravity = 0.00005f;
    float jellyjump = 0.014f;
    bool isGroundMove = false;
    int WaitingCount = 5;
    int AddRandomWaitingCount = 10;
    int MoveTime = 80;
    int AddRandomMoveTime = 40;
    int KeepDirectionPower = 3;
    bool isZRotateFixed = false;
    bool isJellyFish = false;
    bool isJellyRotateControll = true;
    float AquariumTop = 3.6f;
    float AquariumBottom = 1.8f;
    float GrandAquariumTop = 8.8f;
    float GrandAquariumBottom = 1.2f;
    engine::Vector3 FirstSpeedRange{0.03f, 0.01f, 0.02f};
    float LimitLeft = 5.9f;
    float LimitRight = -5.9f;
    float LimitTop = 3.6f;
    float LimitBottom = 1.8f;
    float LimitFront = -6.5f;
    float LimitBack = -9.2f;

    // The state of the swim.
    Kind GetKind() const { return kind; }
    const engine::Vector3& Position() const { return position; }
    const engine::Vector3& Move() const { return move; }
    const engine::Vector3& PrevMove() const { return prevMove; }
    bool IsRightDirection() const { return isRightDirection; }
    float RotatePer() const { return rotatePer; }
    int Count() const { return count; }
    int NowWaitingCount() const { return nowWaitingCount; }
    // The vertical walls of this fish: its band for a pleco, else the aquarium's.
    float WallTop() const;
    float WallBottom() const;

    // A new burst: the next moving and gliding lengths and the impulse.
    void NewBurst();
    // One physics step of the swim.
    void Step();

protected:
    void Start() override;
    void FixedUpdate() override { Step(); }

private:
    friend class FishMoveTestAccess;

    void applyKind();
    void applyScene();
    // The values a kind row and a scene row both may give.
    template <class Row>
    void applySwim(const Row& row);
    void randomPosition();
    void randomDirection();
    float climbRatio(float y) const;

    engine::Vector3 position;
    engine::Vector3 rotation;
    int count = 0;
    int nowWaitingCount = 0;
    engine::Vector3 move, prevMove, firstSpeed;
    float rotatePer = 0.0f;
    bool isRightDirection = false;
    float rangeMin = 0.0f, rangeMax = 0.0f;
    Kind kind = Kind::Other;
};

// A simple swimmer: it tweens between random points around its start and drives its swim
// animation's "speed" by how far it moved. Fields: {"Swiming": bool}.
class Fish : public engine::Component {
public:
    std::string_view TypeName() const override { return "Fish"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    bool Swiming = false;
    const engine::Vector3& Target() const { return position; }
    const engine::Vector3& StartPos() const { return startPos; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 position, prevPos, startPos;
};

} // namespace kingdom
