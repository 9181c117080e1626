// HistoryLogPanel: the chronicle log's entries, its fades and its unattended scroll.
#include "ui/screens/characters/HistoryLogPanel.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/framework/controls/LongPressButton.h"
#include "ui/screens/title_hud/FadePanel.h"
#include "world/WorldData.h"

namespace kingdom {

// Runs the log page by itself: an opening fade, the scroll, a wait, a closing fade and the close.
// Initialize starts the opening fade, whose end starts the run; Update then steps the run each
// frame and, once it reports its end, starts the fade that leads to Close. Without a FadePanel the
// same finishing methods are called at once, so the page still runs and closes.
void HistoryLogPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    HistoryListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "FadePanel", fadePanelPath);
}

FadePanel* HistoryLogPanel::Fade() const
{
    engine::GameObject* o = fadePanelPath.empty() ? nullptr : GetGameObject().FindChild(fadePanelPath);
    return o ? o->GetComponent<FadePanel>() : nullptr;
}

LongPressButton* HistoryLogPanel::longPressButton() const
{
    engine::GameObject* mask = MaskCollider();
    return mask ? mask->GetComponent<LongPressButton>() : nullptr;
}

HistoryData::InfoList HistoryLogPanel::getHistoryList() const
{
    const std::shared_ptr<HistoryData>& history = WorldData::History();
    HistoryData::InfoList all = history ? history->ListAll() : HistoryData::InfoList{};
    // Keeps the newest entries at the list's end: with 250 entries and a limit of 100 it starts at
    // 150. The size test comes first because the unsigned subtraction would wrap for a shorter
    // list.
    const size_t from = all.size() > static_cast<size_t>(historyNum) ? all.size() - historyNum : 0;
    return HistoryData::InfoList(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
}

void HistoryLogPanel::addMaskCollider()
{
    addMaskColliderClear(nullptr);
    if (engine::GameObject* mask = MaskCollider()) {
        // An existing button is reused, so a repeated call does not stack a second one on the
        // mask.
        LongPressButton* press = mask->GetComponent<LongPressButton>();
        if (!press) {
            press = mask->AddComponent<LongPressButton>();
        }
        press->Initialize(nullptr, std::string(), std::string(), 0.0f);
    }
}

void HistoryLogPanel::Initialize(CloseDelegate closeDelegate)
{
    HistoryListPanel::Initialize(std::move(closeDelegate));
    FadePanel* fade = Fade();
    if (!fade) {
        fadeOutFinished();
        return;
    }
    fade->Initialize(engine::Color(0, 0, 0, 1));
    fade->SetMaskColliderEnabled(false);
    // The callback may run after the panel is gone, so it holds a Ref and checks it instead of
    // using this.
    const engine::Ref<HistoryLogPanel> self = this;
    fade->FadeOut(
        [self] {
            if (HistoryLogPanel* p = self.Get()) {
                p->fadeOutFinished();
            }
        },
        LogScroll::fadeDuration, 0.0f);
}

void HistoryLogPanel::fadeOutFinished()
{
    if (FadePanel* fade = Fade()) {
        fade->SetMaskColliderEnabled(false);
    }
    run.Start(ScrollView());
}

void HistoryLogPanel::Update()
{
    HistoryListPanel::Update();
    FadePanel* fade = Fade();
    // Neither scroll nor wait advances during a fade, which also keeps the closing fade from being
    // started twice.
    if (isClosed || (fade && fade->IsFade())) {
        return;
    }
    const LongPressButton* press = longPressButton();
    if (!run.Step(ScrollView(), press && press->IsPress(), engine::Time::DeltaTime())) {
        return;
    }
    if (!fade) {
        fadeInFinished();
        return;
    }
    const engine::Ref<HistoryLogPanel> self = this;
    fade->FadeIn(
        [self] {
            if (HistoryLogPanel* p = self.Get()) {
                p->fadeInFinished();
            }
        },
        LogScroll::fadeDuration, 0.0f);
}

void HistoryLogPanel::fadeInFinished() { Close(); }

} // namespace kingdom
