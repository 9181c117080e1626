// AbstractRoot: the openers of the battle screens.
#include "ui/framework/root/AbstractRoot.h"

#include "core/resources/ResourceLoad.h"
#include "platform/engine/Runtime.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"

namespace kingdom {

// Passes the shared battle data straight to AddPlainPanel under the panel's own class name. Unlike
// AddMatchPreparePanel it takes no close callback, so a caller gets no notice of the closing
// through this opener.
engine::GameObject* AbstractRoot::AddBattlePanel(const std::shared_ptr<BattleData>& battleData)
{
    return AddPlainPanel<BattlePanel>("BattlePanel", battleData);
}

// The delegate arrives by value and is moved on, so the caller's callback is handed over without
// another copy being made here.
engine::GameObject* AbstractRoot::AddMatchPreparePanel(bool dungeonMode, AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<MatchPreparePanel>("MatchPreparePanel", dungeonMode, std::move(closeDelegate));
}

namespace {

// Does the work for both damage cell openers, which differ only in the widget name, the goal and
// the ally flag. The result is null whenever no initialized cell exists, so a non-null object
// always carries a DamageCell.
engine::GameObject* openDamageCell(AbstractRoot& root, std::string_view name, engine::Transform* target, int32_t value,
                                   engine::GameObject* parent, float correctY, engine::Transform* goal, bool ally,
                                   std::optional<AtlasImage> backGround, std::optional<AtlasImage> missImage,
                                   float delay, std::optional<AtlasImage> effectImage)
{
    // Tested before the widget is loaded, so a missing target leaves no object to clean up.
    if (!target) {
        return nullptr;
    }
    engine::GameObject* object = ResourceLoad::Widget(name);
    DamageCell* cell = object ? object->GetComponent<DamageCell>() : nullptr;
    // Covers two failures at once: the widget did not load, or it loaded without a DamageCell
    // component.
    if (!cell) {
        if (object) {
            // The caller receives null in this case and could not remove the object itself, so it
            // is destroyed here.
            engine::Destroy(object);
        }
        return nullptr;
    }
    // A null parent falls back to the root's own game object, so callers may leave the parent out.
    cell->Initialize(target, value, parent ? parent : &root.GetGameObject(), correctY, goal, ally, backGround,
                     missImage, delay, effectImage);
    return object;
}

} // namespace

// Passes no goal and a false ally flag.
engine::GameObject* AbstractRoot::AddDamageCell(engine::Transform* target, int32_t value, engine::GameObject* parent,
                                                float correctY, std::optional<AtlasImage> backGround,
                                                std::optional<AtlasImage> missImage, float delay,
                                                std::optional<AtlasImage> effectImage)
{
    return openDamageCell(*this, "DamageCell", target, value, parent, correctY, nullptr, false, backGround, missImage,
                          delay, effectImage);
}

// The only one of the two openers that lets the caller give a goal.
engine::GameObject* AbstractRoot::AddAllyDamageCell(engine::Transform* target, int32_t value,
                                                    engine::GameObject* parent, float correctY,
                                                    engine::Transform* goal, std::optional<AtlasImage> backGround,
                                                    std::optional<AtlasImage> missImage, float delay,
                                                    std::optional<AtlasImage> effectImage)
{
    return openDamageCell(*this, "AllyDamageCell", target, value, parent, correctY, goal, true, backGround, missImage,
                          delay, effectImage);
}

} // namespace kingdom
