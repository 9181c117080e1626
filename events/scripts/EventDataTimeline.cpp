// EventData: the timeline: the clip-end notification, playing, skipping and stopping clips, and the Scene gate.
#include <algorithm>

#include "events/scripts/EventData.h"
#include "events/scripts/ExpansionEvent.h"
#include "platform/engine/Animation.h"

namespace kingdom {

engine::Animation* EventData::AnimationData() const { return animationData.Get(); }

void EventData::AnimEndEvent(const std::string& endScene)
{
    stoppedTimer = 0;
    if (!currentScene.empty() && currentScene == endScene) {
        currentScene.clear();
        stoppedScene = endScene;
    }
}

void EventData::playScene(const std::string& scene)
{
    engine::Animation* animation = animationData.Get();
    if (!animation) {
        return;
    }
    if (!scene.empty() && animation->IsPlaying(scene)) {
        if (currentScene.empty()) {
            currentScene = scene;
        }
        return;
    }
    if (!scene.empty() && listAnimations &&
        std::find(listAnimations->begin(), listAnimations->end(), scene) != listAnimations->end()) {
        currentScene = scene;
        if (engine::AnimationState* state = animation->GetState(scene)) {
            state->Time = 0;
        }
        animation->Play(scene);
        return;
    }
    for (engine::AnimationState* state : animation->States()) {
        state->Time = state->Length();
    }
}

std::string EventData::scanNextScene(const std::string& scene) const
{
    if (!listAnimations) {
        return {};
    }
    auto it = std::find(listAnimations->begin(), listAnimations->end(), scene);
    if (it == listAnimations->end() || std::next(it) == listAnimations->end()) {
        return {};
    }
    return *std::next(it);
}

bool EventData::testDisableScene(const std::string& scene) const
{
    return disableScenes && std::binary_search(disableScenes->begin(), disableScenes->end(), scene);
}

bool EventData::analyzeScene(const Block& block) const
{
    auto it = block.find(Keys::Scene);
    if (it == block.end()) {
        return true;
    }
    return !testDisableScene(it->second) && it->second == currentScene;
}

bool EventData::analyzePlay(const Block& block)
{
    auto it = block.find(Keys::Play);
    if (it == block.end()) {
        return false;
    }
    playScene(it->second);
    return true;
}

bool EventData::analyzeDisable(const Block& block)
{
    auto it = block.find(Keys::Disable);
    if (it == block.end()) {
        return false;
    }
    addDisableScene(it->second);
    return true;
}

void EventData::addDisableScene(const std::string& name)
{
    if (!disableScenes) {
        disableScenes.emplace();
    }
    if (std::find(disableScenes->begin(), disableScenes->end(), name) == disableScenes->end()) {
        disableScenes->push_back(name);
        std::sort(disableScenes->begin(), disableScenes->end());
    }
}

void EventData::sceneStopCheck()
{
    engine::Animation* animation = animationData.Get();
    if (!animation) {
        return;
    }
    engine::AnimationState* current = currentScene.empty() ? nullptr : animation->GetState(currentScene);
    if (animation->IsPlaying()) {
        if (ExEvent().IsSceneTimeStopping && current) {
            pauseSceneTime = current->Time;
            animation->Stop(currentScene);
        }
    } else if (!ExEvent().IsSceneTimeStopping && current) {
        current->Speed = 1;
        current->Time = pauseSceneTime;
        animation->Play(currentScene);
    }
}

} // namespace kingdom
