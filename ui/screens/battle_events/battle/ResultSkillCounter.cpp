// ResultSkillCounter: counting the result screens' skill gains into copies and drawing them, a risen level in the warning colour.
#include "ui/screens/battle_events/battle/ResultSkillCounter.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"

namespace kingdom {

void ResultSkillCounter::Set(size_t index, const SkillData& skill, int32_t gain)
{
    skills[index] = skill;
    exps[index] = gain;
    rose[index] = false;
}

int ResultSkillCounter::Pass(const std::function<SkillInfoDrawer*(size_t)>& drawer, bool first, bool skip)
{
    int rises = 0;
    for (size_t i = 0; i < Length; ++i) {
        SkillInfoDrawer* d = drawer(i);
        if (!d) {
            continue;
        }
        if (!skills[i].IsExist()) {
            d->GetGameObject().SetActive(false);
            continue;
        }
        if (first) {
            d->Initialize(skills[i], false);
        } else {
            if (exps[i] > 0) {
                const int32_t step = skip ? exps[i] : 1;
                const int32_t before = skills[i].Level();
                skills[i].AddExp(step, true);
                exps[i] -= step;
                if (skills[i].Level() > before) {
                    rose[i] = true;
                    ++rises;
                }
            }
            d->InitializeLevelAndExp(skills[i]);
        }
        // The drawer's redraw puts its template colour back below the top level; a risen level
        // stays marked.
        if (rose[i]) {
            if (engine::UILabel* level = d->LevelLabel()) {
                level->SetColor(AbstractRoot::WarningTextColor);
            }
        }
    }
    return rises;
}

} // namespace kingdom
