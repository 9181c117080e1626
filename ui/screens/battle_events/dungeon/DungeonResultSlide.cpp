// DungeonResultSlide: the result screens slide in from their tween's start and out to its mirror.
#include "ui/screens/battle_events/dungeon/DungeonResultSlide.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenPosition.h"

namespace kingdom {

// Runs one position tween both ways for a result screen: Show plays it from the tween's own start,
// and Hide rewrites the two ends and plays it again. Both reach it through Tween, which searches
// the panel once and remembers an empty result too, so a panel without the component is left where
// it stands.
engine::TweenPosition* DungeonResultSlide::Tween(engine::GameObject& panel)
{
    if (!looked) {
        looked = true;
        tween = panel.GetComponent<engine::TweenPosition>();
    }
    return tween;
}

void DungeonResultSlide::Show(engine::GameObject& panel)
{
    engine::TweenPosition* t = Tween(panel);
    if (!t) {
        return;
    }
    panel.GetTransform().SetLocalPosition(t->From);
    t->ResetToBeginning();
    t->PlayForward();
}

void DungeonResultSlide::Hide(engine::GameObject& panel)
{
    engine::TweenPosition* t = Tween(panel);
    if (!t) {
        return;
    }
    // Copied before From is overwritten, because the mirror is built from it: a start of (800, 0,
    // 0) gives an end of (-800, 0, 0).
    const engine::Vector3 start = t->From;
    t->From = engine::Vector3::Zero();
    t->To = engine::Vector3(-start.x, start.y, start.z);
    t->ResetToBeginning();
    t->PlayForward();
}

} // namespace kingdom
