// HistoryLogPanel: the chronicle log's entries, its fades and its unattended scroll; the root's opener.
#include "ui/screens/characters/lists/HistoryLogPanel.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/framework/controls/LongPressButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the tail of the chronicle without a header and scrolls it with no input needed. Initialize
// builds the rows through the base class and starts a first fade, whose end starts the scroll run.
// Update then advances the run frame by frame, passing on whether the press button is held, and
// when the run reports its end a second fade leads to closing. Without a fade panel both fades are
// skipped and their end handlers are called directly.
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

LongPressButton* HistoryLogPanel::longPressButton() const { return LogScroll::PressButton(*this); }

HistoryData::InfoList HistoryLogPanel::getHistoryList() const
{
    const std::shared_ptr<HistoryData>& history = WorldData::History();
    HistoryData::InfoList all = history ? history->ListAll() : HistoryData::InfoList{};
    // The size is compared before subtracting because the unsigned difference would wrap for a
    // short chronicle. With 200 entries the copy starts at index 50; with 120 it starts at 0 and
    // takes them all.
    const size_t from = all.size() > static_cast<size_t>(historyNum) ? all.size() - historyNum : 0;
    return HistoryData::InfoList(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
}

void HistoryLogPanel::addMaskCollider() { LogScroll::AddPressMask(*this); }

void HistoryLogPanel::Initialize(CloseDelegate closeDelegate)
{
    HistoryListPanel::Initialize(std::move(closeDelegate));
    FadePanel* fade = Fade();
    if (!fade) {
        fadeOutFinished();
        return;
    }
    // The fade starts from opaque black, so the freshly built rows are hidden at first.
    fade->Initialize(engine::Color(0, 0, 0, 1));
    fade->SetMaskColliderEnabled(false);
    LogScroll::Fade(*fade, false, this, &HistoryLogPanel::fadeOutFinished);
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
    // Nothing scrolls while a fade is running. This also keeps the run from being stepped again,
    // and the closing fade from being restarted, while that fade is in progress.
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
    LogScroll::Fade(*fade, true, this, &HistoryLogPanel::fadeInFinished);
}

void HistoryLogPanel::fadeInFinished() { Close(); }

engine::GameObject* AbstractRoot::AddHistoryLogPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<HistoryLogPanel>("HistoryLogPanel", std::move(closeDelegate));
}

} // namespace kingdom
