// AbstractRoot: the automatic loading overlay and the guide queue, the root's two duties of every frame.
#include <algorithm>

#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "server/http/HttpSystem.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Keeps the loading overlay in step with requests and server saves, and shows queued guides one at
// a time. A guide stays at the front of the queue while it is shown; closing it runs linkDelegate,
// then closeLink, which pops it, calls its callback and opens the next. recoverStackGuide restarts
// a queue that was blocked when its guides were added.
constexpr float stackGuideRecoverMin = 1.0f;
constexpr float stackGuideRecoverMax = 600.0f;

} // namespace

AbstractPanel::CloseDelegate AbstractRoot::linkDelegate()
{
    // The callback may outlive the root, so it holds a Ref and tests it instead of using a bare
    // this.
    return [self = engine::Ref<AbstractRoot>(this)] {
        if (self) {
            self->closeLink();
        }
    };
}

// ---- Loading overlay ----

void AbstractRoot::procNowLoading()
{
    if (!autoNowLoading) {
        return;
    }
    const GameSystem* gs = GameSystem::Instance();
    const HttpSystem* http = gs ? gs->HttpManager() : nullptr;
    if ((http && http->IsCommunication()) || nowServerSaving) {
        AddNowLoadingPanel();
    } else {
        RemoveNowLoadingPanel();
    }
}

void AbstractRoot::RemoveNowLoadingPanel()
{
    // procNowLoading comes here on every idle frame; without this return each one would switch
    // sleep on again.
    if (!nowLoadingPanel) {
        return;
    }
    engine::Destroy(nowLoadingPanel.Get());
    nowLoadingPanel.Reset();
    GameSystem::SetSleepEnabled(true);
}

// ---- Guides ----

engine::GameObject* AbstractRoot::StackGuidePanel(uint32_t guideId, AbstractPanel::CloseDelegate closeDelegate)
{
    if (!stackGuides) {
        stackGuides = std::make_unique<std::deque<guidePanelArg>>();
    }
    // Queued before the test below, so a guide that may not open now waits instead of being lost.
    stackGuides->push_back({guideId, std::move(closeDelegate)});
    const GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    const bool mayOpen = schedule ? schedule->TestCollisionGuideEvent() : !WorldData::IsGuideView();
    if (!mayOpen) {
        return nullptr;
    }
    // Entries that cannot open (id 0, or a guide that cannot be made) pass on as a close would.
    engine::GameObject* opened = AddGuidePanel(stackGuides->front().guideId, linkDelegate());
    if (!opened) {
        closeLink();
    }
    return opened;
}

void AbstractRoot::closeLink()
{
    // A callback may destroy the root, so self is tested before any member call that follows it.
    const engine::Ref<AbstractRoot> self = this;
    while (stackGuides && !stackGuides->empty()) {
        // Taken off before its callback runs, so the callback sees the queue without the finished
        // entry.
        guidePanelArg front = std::move(stackGuides->front());
        stackGuides->pop_front();
        if (front.closeDelegate) {
            front.closeDelegate();
        }
        if (!stackGuides || stackGuides->empty() || !self) {
            return;
        }
        const uint32_t next = stackGuides->front().guideId;
        if (next != 0 && AddGuidePanel(next, linkDelegate())) {
            return;
        }
        // An id-0 entry, or a guide whose panel cannot be made, is passed: its callback runs next.
    }
}

void AbstractRoot::recoverStackGuide()
{
    if (!stackGuides || stackGuides->empty()) {
        return;
    }
    const GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    if (!schedule) {
        stackGuideTimer = 0;
        return;
    }
    if (WorldData::IsPauseWorld() || !schedule->TestCollisionGuideEvent()) {
        return;
    }
    stackGuideTimer += engine::Time::DeltaTime();
    if (stackGuideTimer > stackGuideRecoverMin && stackGuideTimer < stackGuideRecoverMax) {
        // Jumping to the upper limit makes this fire once: 600 is no longer below 600.
        stackGuideTimer = stackGuideRecoverMax;
        if (!AddGuidePanel(stackGuides->front().guideId, linkDelegate())) {
            closeLink();
        }
    }
}

} // namespace kingdom
