// DungeonResultSlide: the slide in and out of the dungeon's result screens through the position tween on the panel's object.
#pragma once

namespace engine {
class GameObject;
class TweenPosition;
} // namespace engine

namespace kingdom {

class DungeonResultSlide {
public:
    // The tween is taken from the panel's object the first time; null without one.
    engine::TweenPosition* Tween(engine::GameObject& panel);
    // Placed at the tween's start and played forward.
    void Show(engine::GameObject& panel);
    // Played again from the centre to the mirror of the start (x negated).
    void Hide(engine::GameObject& panel);

private:
    engine::TweenPosition* tween = nullptr;
    bool looked = false;
};

} // namespace kingdom
