// BattleEnemyAnalyze: on the battle screen, preloads the effects and sounds of every skill the fighters can use and of the enemies' models.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/BattleData.h"
#include "battle/EffectSeTemporaryLoad.h"

namespace kingdom {

class BattleEnemyAnalyze : public EffectSeTemporaryLoad {
public:
    std::string_view TypeName() const override { return "BattleEnemyAnalyze"; }

    // Keeps the battle and raises both flags; idle while sound effects are off.
    void Set(const std::shared_ptr<BattleData>& battle);

    bool SkillCheckFlag() const { return skillCheckFlag; }
    bool ModelCheckFlag() const { return modelCheckFlag; }
    const std::vector<uint32_t>& EnemyObject() const { return enemyObject; }

    // The ally fighters followed by the enemy fighters; the enemy fighters.
    BattleData::MemberList allMember() const;
    BattleData::MemberList enemyMember() const;

protected:
    void Update() override;

private:
    void seLoad();
    void modelAnalyze();

    std::shared_ptr<BattleData> battleData;
    bool skillCheckFlag = false;
    bool modelCheckFlag = false;
    std::vector<uint32_t> enemyObject;
};

} // namespace kingdom
