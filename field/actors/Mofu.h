// Mofu: the fur animal's actor: it walks, is shorn in a short staged sequence, or reveals a monster and a battle.
#pragma once

#include <optional>
#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace kingdom {

class HumanData;
class MofuData;

// Woolly until a shearing ends; Shearing (isShearing) from StartShearing to EndShearing, when it
// neither walks nor runs the walking step; then Shorn, running off at speed 32. The player's
// shearing of a fur animal with a monster inside stops the world until that battle ends.
class Mofu : public Animal {
public:
    static constexpr float NakedSpeed = 32.0f;
    static constexpr uint32_t MonsterEnemyId = 6000;
    static constexpr uint32_t MonsterRewardLottery = 800;

    std::string_view TypeName() const override { return "Mofu"; }

    // The actor of the record made from its base template under "Character/Base/" at the
    // position; the delegate runs once its model has loaded. Null when none could be made. A
    // misplaced fur animal is sent on to its area.
    static Mofu* Create(kingdom::MofuData* record, const engine::Vector3& position, InitializedDelegate initialized);

    kingdom::MofuData* MofuData() const;
    bool isNaked() const;
    bool isInMonster() const;
    bool IsShearing() const { return isShearing; }

    void procAreaState() override;
    void endBattleState(State nextState) override;
    void setModel(engine::GameObject* model) override;

    // False when either is out of view or the animal is shorn already.
    bool StartShearing(HumanData* humanData);
    // When the shearer's motion ends: the fur to the shearer, or the monster's battle for the
    // player; false (and nothing) on a shorn animal.
    bool EndShearing(HumanData* humanData);
    // The fur animal comes back into its battle as the monster.
    void ReturnBattle();

    engine::GameObject* Kegawa() const { return kegawa.Get(); }
    engine::GameObject* Monster() const { return monster.Get(); }
    engine::GameObject* Nakami() const { return nakami.Get(); }

protected:
    void OnDestroy() override;

private:
    // The object's material alpha to a over t seconds after d seconds; without a renderer and
    // material a = 0 hides the object and a = 1 shows it.
    void changeAlpha(engine::GameObject* obj, float a, float t, float d);
    static void show(engine::GameObject* obj, bool shown);

    engine::Ref<engine::GameObject> kegawa;
    engine::Ref<engine::GameObject> monster;
    engine::Ref<engine::GameObject> nakami;
    bool isShearing = false;
    // The player's shearing of a monster holds the world stop until the battle ends.
    bool holdsWorldStop = false;
};

} // namespace kingdom
