// Monster: the monster's actor: it fades in for battles, fades out (and leaves the world's view) after them or its death, cries as it dies and can run off.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "field/Animal.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Material;
class MaterialTween;
} // namespace engine

namespace kingdom {

class MonsterData;

// Visible or faded out: a battle end or its death fades it out and a completed fade-out erases its
// view; a battle start stops a fade-out still running and brings it back.
class Monster : public Animal {
public:
    std::string_view TypeName() const override { return "Monster"; }

    // The actor of the record made from the template "Monster" + its scale size (MonsterS, M, L)
    // under "Character/Base/" at the position; null when none could be made.
    static Monster* Create(kingdom::MonsterData* record, const engine::Vector3& position, InitializedDelegate initialized);

    kingdom::MonsterData* MonsterData() const;
    bool IsFadeOut() const { return isFadeOut; }
    // The running fade-out, or null.
    engine::MaterialTween* FadeOutTween() const { return fOutTween.Get(); }

    void setModel(engine::GameObject* model) override;
    void BattleStartAnimation(MatchGroup group) override;
    void BattleEndAnimation() override;
    void DieAnimation(bool isTransition, bool IsMatch) override;
    // After a random delay of up to 1 s it moves 10 along the world z axis, spins, and fades out.
    void EscapeAnimation();

    // The death cry of an enemy type; none for Human, Unknown and others.
    static std::optional<std::string_view> DeathCry(int32_t enemyType);

private:
    void fadeOut();
    void fadeIn();
    void setColliderEnabled(bool enabled);

    bool isFadeOut = false;
    std::shared_ptr<engine::Material> originalMaterial;
    engine::Ref<engine::MaterialTween> fOutTween;
};

} // namespace kingdom
