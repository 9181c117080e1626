// ScheduleSystem: the announcement of the player's held event: the angel panel or the yes/no dialog, declining and accepting.
#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using EventLabel = ScheduleSystem::EventLabel;

// Announces the held event and carries out the player's answer. PrintDelayPanel opens a panel and
// pauses the world; declining runs closeCancelEventClick, which resolves the event silently and
// may announce the next one, while accepting runs delayStartEventWarp, which leaves the event held
// for DelayEventPC to play. The dungeon's callback waits in callbackDungeon between the panel and
// the answer, and both answers move it out before they act.
void playSE(std::string_view id)
{
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr) {
        audio->PlaySE(id);
    }
}

std::optional<std::string> longName(const std::optional<ManID>& who)
{
    const std::shared_ptr<HumanData> man = who ? who->Data() : nullptr;
    return man ? man->AutoNameLong() : std::nullopt;
}

} // namespace

// A missing text becomes an empty format and a missing person an empty argument, so a save without
// the date's data still yields a string. Labels outside the death and birth cases are named by
// their title.
std::string ScheduleSystem::announcement(EventLabel label) const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const auto format = [](SystemText id) { return SystemTextExt::GetText(id).value_or(""); };
    if (label == EventLabel::Critical) {
        return StringExt::FormatText(format(SystemText::CriticalEventStartFormat), {info ? longName(info->TomorrowDead()) : std::nullopt});
    }
    if (label == EventLabel::Born || label == EventLabel::BornPartB) {
        return StringExt::FormatText(format(SystemText::BornEventStartFormat), {info ? longName(info->TodayBorn()) : std::nullopt});
    }
    return StringExt::FormatText(format(SystemText::EventStartFormat), {GetTitle(label)});
}

void ScheduleSystem::PrintDelayPanel(std::function<void()> cb)
{
    // The warp test also keeps a second panel from opening over the first, since a panel that
    // opened has set the warp reason.
    if (WorldData::IsGuideView() || WorldData::IsWarpEvent() || !cacheEventPC) {
        return;
    }
    // From a dungeon (a callback is handed in) the scene's root is the dungeon's.
    RootServices* root = RootServices::FindAreaRoot();
    if (!root && cb) {
        root = RootServices::Find();
    }
    if (!root) {
        return;
    }
    const std::string message = announcement(cacheEventPC->Label());
    const std::shared_ptr<EventCheck>& check = cacheEventPC->Check();
    bool opened = false;
    // A principal gets one way on: closing the angel panel counts as accepting. The callback is
    // stored here by hand, while openEventSelector stores it itself.
    if (check && check->IsProtagonistPC()) {
        callbackDungeon = cb;
        opened = root->AddAngelPanel(message, [this] { closeReportButtonClick(); }, true) != nullptr;
    } else {
        opened = openEventSelector(message, cb);
    }
    // A panel that did not open leaves the event held and the world running.
    if (!opened) {
        // openEventSelector stores the callback before it knows whether the panel opens, so it has
        // to be dropped here or a later answer would call it.
        callbackDungeon = nullptr;
        return;
    }
    // The pause comes after the panel is known to be open, because the panel's answer is what
    // lifts it.
    WorldData::PauseEventWarp();
    playSE("se_telop");
}

bool ScheduleSystem::openEventSelector(const std::string& msg, std::function<void()> cb)
{
    RootServices* root = RootServices::Find();
    if (!root) {
        return false;
    }
    callbackDungeon = std::move(cb);
    const std::string text = msg + SystemTextExt::GetText(SystemText::SelectEvent).value_or("");
    std::vector<AlertButton> buttons;
    // The handlers are given by name and reach the methods through the table in HandleMessage, so
    // a renamed method needs both places changed.
    for (const auto& [label, handler] : {std::pair(SystemText::No, "closeCancelEventClick"),
                                         std::pair(SystemText::Yes, "closeReportButtonClick")}) {
        buttons.emplace_back(SystemTextExt::GetText(label).value_or(""), &GetGameObject(), std::string(handler), true,
                             AtlasImage::button_foot_green, false, true);
    }
    return root->AddAlertPanel(RootServices::AlertType::Normal, text, std::move(buttons), std::nullopt, true) != nullptr;
}

void ScheduleSystem::closeCancelEventClick()
{
    // Taken into a local first, because announcing the next event below stores a callback in the
    // member again.
    std::function<void()> cb = std::move(callbackDungeon);
    callbackDungeon = nullptr;
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->SetIsPause(false);
    }
    // Has to come before PrintDelayPanel below, which returns without a panel while the warp
    // reason is set.
    WorldData::ClearEventWarp();
    if (cacheEventPC) {
        if (const std::shared_ptr<EventCheck>& check = cacheEventPC->Check(); check && AreaNameExt::IsEnable(check->Area())) {
            for (const std::shared_ptr<HumanData>& man : check->ListHumans().value_or(EventCheck::HumanList{})) {
                if (man && man->IsLiving() && !man->IsPlayer() && !man->IsEvent()) {
                    man->EventWarp(check->Area());
                }
            }
        }
        const EventLabel label = cacheEventPC->Label();
        // The ordinary silent school day would teach the player too.
        if (label == EventLabel::School) {
            skipPcSchool();
        } else {
            SilentEvent(label);
        }
        cacheEventPC.reset();
        // Say the pending list is B with the player, then C without him. Declining the held event
        // makes B the held one and leaves C in the list; declining B finds C at the front, falls
        // through to the dispatch and calls the callback once.
        if (listNowEvent && !listNowEvent->empty()) {
            std::shared_ptr<delayEventPC> next = listNowEvent->front();
            if (next && next->Check() && next->Check()->IsPlayersEvent()) {
                listNowEvent->erase(listNowEvent->begin());
                if (listNowEvent->empty()) {
                    listNowEvent.reset();
                }
                cacheEventPC = std::move(next);
                PrintDelayPanel(cb);
                return;
            }
        }
    }
    cleanupDustEventList(false);
    // A boost banner that shows closes by itself.
    RootServices::SetSlideInAutoClose(EngineUtility::FindSceneObject("BoostEffectPanel(Clone)"));
    if (cb) {
        cb();
    }
}

void ScheduleSystem::closeReportButtonClick() { StartCoroutine(delayStartEventWarp()); }

// A coroutine, because leaving a dungeon can take several frames. Without a callback it runs
// through without waiting.
engine::Routine ScheduleSystem::delayStartEventWarp()
{
    std::function<void()> cb = std::move(callbackDungeon);
    callbackDungeon = nullptr;
    if (cb) {
        // Set before the callback, so code run by the ending dungeon already sees the event as
        // reserved.
        isReservedEvent = true;
        cb();
        // The player is looked up again after each frame, so no pointer to him is kept while the
        // dungeon is torn down.
        for (HumanData* pc = WorldData::PlayerData(); pc && pc->IsDungeon(); pc = WorldData::PlayerData()) {
            co_await engine::NextFrame{};
        }
        isReservedEvent = false;
    }
    GameSystem* gs = GameSystem::Instance();
    if (gs) {
        // DelayEventPC does not move the player while the game is paused, so the pause must go
        // here. The warp reason stays until the event's scene or releaseWarpUnlessRunner ends it.
        gs->SetIsPause(false);
    }
    if (cacheEventPC && !cacheEventPC->TestArea()) {
        playSE("se_warp");
        if (gs) {
            gs->SetEventWarpPlayer();
        }
    }
    // With true nothing is picked for the player, so the accepted event in cacheEventPC is not
    // overwritten.
    cleanupDustEventList(true);
}

} // namespace kingdom
