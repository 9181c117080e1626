// GuidePanel: its pause, the page flow and the details link.
#include "ui/screens/life_town/GuidePanel.h"

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// Shows a guide as a chain of pages, each tap on the screen leading to the next one. Initialize
// opens on the first page and may pause the animals; ScreenButtonClick then follows the page's
// next id through changeGuide. When no page follows, the first link met on the way opens as a web
// page whose closing closes the guide, or, without a link, the guide closes at once.
constexpr float fadeInSeconds = 0.5f;

} // namespace

bool GuidePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<GuidePanel> table{
        {"ScreenButtonClick", [](GuidePanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void GuidePanel::Initialize(uint32_t guideId, CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    // changeGuide fills this only while it is empty, so a link left from an earlier guide would
    // win over this one's.
    detailsUrl.clear();
    initialize();
    // Only a panel that set the guide pause itself lifts it in Close; if a guide view was already
    // on, its pause is left alone.
    if (!WorldData::IsGuideView()) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::Guide);
        isGuidePauseStart = true;
    }
    changeGuide(guideId);
    FadeIn(nullptr, fadeInSeconds, 0.0f);
}

// Returns false for id 0 or an unknown id and leaves the current page as it was, which is how
// ScreenButtonClick learns that the chain has ended.
bool GuidePanel::changeGuide(uint32_t guideId)
{
    if (guideId == 0) {
        return false;
    }
    const MasterGuide* page = Master::GetGuideRecord(guideId);
    if (!page) {
        return false;
    }
    currentGuideId = page->Id();
    nextGuideId = page->NextId();
    const std::string message = page->Message().value_or("");
    // The first non-empty link of the whole chain is kept; links on later pages are stripped from
    // the text but not used.
    if (detailsUrl.empty()) {
        for (const std::string& link : EngineUtility::GetATag(message)) {
            if (!link.empty()) {
                detailsUrl = link;
                break;
            }
        }
    }
    currentMessage = EngineUtility::DeleteATag(message);
    return true;
}

// Taps during the fade are ignored, so a page cannot be skipped before it is fully shown.
bool GuidePanel::isEnableButtons() const { return !IsFade() && AbstractPanel::isEnableButtons(); }

void GuidePanel::addMaskCollider()
{
    const engine::Ref<GuidePanel> self = this;
    addMaskCollider(EngineUtility::MakeColor(255, 255, 255, 85), [self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void GuidePanel::ScreenButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    if (!(currentGuideId != 0 && changeGuide(nextGuideId))) {
        AbstractRoot* root = Root();
        if (detailsUrl.empty() || !root) {
            Close();
        } else {
            const engine::Ref<GuidePanel> self = this;
            engine::GameObject* web = root->AddWebPanel(GameSystem::GetURLHeader(GameSystem::URLType::Regal) + detailsUrl, [self] {
                if (self) {
                    self->Close();
                }
            });
            if (!web) {
                Close(); // no page could open: the guide must not stay up for good
            }
        }
    }
    playSE("se_ok");
}

void GuidePanel::Close()
{
    if (isClosed) {
        return;
    }
    // The flag falls before the resume, so the pause is given back once.
    if (isGuidePauseStart) {
        isGuidePauseStart = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Guide);
    }
    if (GameSystem* gs = GameSystem::Instance()) {
        if (ScheduleSystem* schedule = gs->ScheduleManager()) {
            schedule->PrintDelayPanel(nullptr);
        }
    }
    AbstractPanel::Close();
}

} // namespace kingdom
