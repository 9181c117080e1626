// FriendMarkWindow: binding the mark buttons, opening for a living target, the cursor on the current mark, choosing a mark and closing.
#include "ui/screens/characters/lists/FriendMarkWindow.h"

#include "people/being/AnimalData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPanel.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom {

void FriendMarkWindow::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Panel", panelPath);
    engine::Fields::Read(fields, "CloseButton", closeButtonPath);
    // The place of a path in this list is the mark it sets: the first button sets 0, which means
    // no mark, and the fourth sets 3.
    engine::Fields::Read(fields, "MarkButton", markButtonPaths);
    engine::Fields::Read(fields, "DebugTraceButton", debugTraceButtonPath);
    engine::Fields::Read(fields, "DebugTraceLabel", debugTraceLabelPath);
}

engine::GameObject* FriendMarkWindow::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::GameObject* FriendMarkWindow::MarkButton(int mark) const
{
    // A mark outside the list gives null, so callers may pass any number.
    return mark >= 0 && mark < MarkButtonCount() ? child(markButtonPaths[static_cast<size_t>(mark)]) : nullptr;
}

void FriendMarkWindow::bindButtons(bool bind)
{
    const auto set = [bind](engine::GameObject* object, std::function<void()> action) {
        if (auto* button = object ? object->GetComponent<engine::UIButton>() : nullptr) {
            // Clearing comes first in both cases: binding twice leaves one handler, and unbinding
            // leaves none.
            button->OnClick.clear();
            if (bind) {
                button->OnClick.emplace_back(std::move(action));
            }
        }
    };
    const engine::Ref<FriendMarkWindow> self = this;
    for (int i = 0; i < MarkButtonCount(); ++i) {
        set(MarkButton(i), [self, i] {
            if (FriendMarkWindow* w = self.Get()) {
                w->changeMarker(i);
            }
        });
    }
    set(child(closeButtonPath), [self] {
        if (FriendMarkWindow* w = self.Get()) {
            w->closeButton();
        }
    });
}

void FriendMarkWindow::Start()
{
    engine::GameObject* window = Window();
    // Without a close button the player could not leave the window, so it is bound only when that
    // button and at least one mark path are present; otherwise it is switched off.
    if (window && child(closeButtonPath) && !markButtonPaths.empty()) {
        npc.reset();
        bindButtons(true);
    } else if (window) {
        window->SetActive(false);
    }
    if (engine::GameObject* debug = child(debugTraceButtonPath)) {
        debug->SetActive(false);
    }
}

void FriendMarkWindow::Update()
{
    if (firstFrame) {
        firstFrame = false;
        // Hides the window once, on the first frame, with its sound. An Open() before that frame
        // would be undone here.
        windowEnable(false);
    }
}

void FriendMarkWindow::OnDestroy() { bindButtons(false); }

bool FriendMarkWindow::IsOpen() const
{
    engine::GameObject* window = Window();
    return window && window->ActiveSelf();
}

bool FriendMarkWindow::allowsInput() const
{
    // The panel is known only from Open() on, so until then all input is refused.
    const AbstractPanel* panel = parentPanel.Get();
    return panel && panel->IsEnableButtons();
}

void FriendMarkWindow::windowEnable(bool enable)
{
    if (engine::GameObject* window = Window()) {
        window->SetActive(enable);
    }
    // The window's own sound, in both directions.
    AbstractWidget::playSE("se_ok");
}

engine::UIPanel* FriendMarkWindow::Open(AbstractPanel* panel, AnimalData* target, Action close, Action change)
{
    // Stored before the checks because allowsInput() asks this panel.
    parentPanel = panel;
    // An open window is refused as well, so a second call cannot swap the target or the callbacks
    // under the player.
    if (!target || !allowsInput() || !target->IsLiving() || IsOpen()) {
        return nullptr;
    }
    npc = target->shared_from_this();
    closeAction = std::move(close);
    changeAction = std::move(change);
    windowEnable(true);
    // Needs npc to be set already, since cursor() does nothing without a target.
    cursor(target->Marker());
    AbstractWidget::playSE("se_winopen");
    engine::GameObject* window = Window();
    return window ? window->GetComponent<engine::UIPanel>() : nullptr;
}

void FriendMarkWindow::changeMarker(int mark)
{
    const std::shared_ptr<AnimalData> target = npc.lock();
    if (!allowsInput() || !target) {
        return;
    }
    // The mark is stored before the callback runs, because the row's changeMark() reads it back
    // from the creature.
    target->SetMarker(mark);
    AbstractWidget::playSE("se_ok");
    cursor(mark);
    // A copy is run, so a callback that replaces changeAction does not destroy the function being
    // executed.
    if (Action change = changeAction) {
        change();
    }
}

void FriendMarkWindow::cursor(int mark)
{
    if (npc.expired()) {
        return;
    }
    for (int k = 0; k < MarkButtonCount(); ++k) {
        if (engine::GameObject* button = MarkButton(k)) {
            for (engine::GameObject* c : button->Children()) {
                // Every child of a mark button is switched, so only cursor parts belong under it.
                c->SetActive(k == mark);
            }
        }
    }
}

void FriendMarkWindow::close()
{
    if (engine::GameObject* window = Window()) {
        window->SetActive(false);
    }
    // Moved out and cleared before the call, so it runs once per opening, and a callback that
    // opens the window again keeps the new action. The window is already hidden by then, so
    // IsOpen() answers false inside it.
    Action action = std::move(closeAction);
    closeAction = nullptr;
    if (action) {
        action();
    }
}

void FriendMarkWindow::closeButton()
{
    if (!allowsInput()) {
        return;
    }
    close();
    AbstractWidget::playSE("se_winclose");
}

} // namespace kingdom
