// AbstractRoot: finding the root, the screen fit, the panel stack and its depths, the drawing pause, world-to-screen positions and the root's side of the seam.
#include "ui/framework/root/AbstractRoot.h"

#include <algorithm>
#include <functional>

#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/BehaviourExtensions.h"
#include "core/util/EngineUtility.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "ui/framework/controls/AtlasManager.h"

namespace kingdom {

// Runs the one UI root that panels hang under: it locates itself and its parts, fits the virtual
// screen and keeps the stack of open panels. Awake fits the screen once, then Update drives the
// loading overlay and the stack guide each frame. AddPanel pushes a loaded panel, GetBaseDepth
// derives its depth from the entry beneath, and RemovePanel takes it off again. The stack, the
// cached parts and the pause backup are references that turn null when their object is destroyed,
// so the stack can hold dead entries.
const engine::Color AbstractRoot::DefaultTextColor = EngineUtility::MakeColor(84, 55, 51, 255);
const engine::Color AbstractRoot::WarningTextColor = EngineUtility::MakeColor(231, 38, 43, 255);
const engine::Color AbstractRoot::ImuCellColor = EngineUtility::MakeColor(164, 230, 255, 255);
const engine::Color AbstractRoot::CharacterSlotCellColor = EngineUtility::MakeColor(255, 223, 191, 255);
const engine::Color AbstractRoot::SelectedCellColor = EngineUtility::MakeColor(255, 239, 191, 255);
const engine::Color AbstractRoot::SaleCellColor = EngineUtility::MakeColor(255, 227, 146, 255);
const engine::Color AbstractRoot::RankingMyNode = EngineUtility::MakeColor(255, 227, 146, 255);
const engine::Color AbstractRoot::TitleTextColor = EngineUtility::MakeColor(255, 255, 255, 255);
const engine::Color AbstractRoot::GardenCareColor = EngineUtility::MakeColor(170, 153, 255, 255);
const engine::Color AbstractRoot::GardenHarvestableColor = EngineUtility::MakeColor(99, 189, 140, 255);
const engine::Color AbstractRoot::GardenDuringCultivationColor = EngineUtility::MakeColor(247, 198, 24, 255);
const engine::Color AbstractRoot::EnchantSphereColor = EngineUtility::MakeColor(4, 125, 49, 255);

bool AbstractRoot::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built on the first call and shared by all roots, which is why the handlers take the root as
    // a parameter and capture nothing.
    static const engine::MessageTable<AbstractRoot> table{
        // A tap that hit no widget (the widget kit's fall-through receiver).
        {"OnClick", [](AbstractRoot& r, const std::any&) { r.onClickFallThrough(); }},
        {"closeLink", [](AbstractRoot& r, const std::any&) { r.closeLink(); }},
    };
    // The first handler that accepts the message ends the chain: this table, then the dialog
    // messages, then the component base.
    return table.Dispatch(*this, name, argument) || handleDialogMessage(name, argument) || Component::HandleMessage(name, argument);
}

// ---- Finding the root and its parts ----

AbstractRoot* AbstractRoot::Find()
{
    if (AbstractRoot* cached = instanceSingleton.Get()) {
        return cached;
    }
    engine::GameObject* object = FindObject();
    AbstractRoot* found = object ? object->GetComponent<AbstractRoot>() : nullptr;
    // A failed search stores null, which counts as not cached, so the next call searches again.
    // The same happens after the cached root is destroyed.
    instanceSingleton = found;
    return found;
}

// "UI Root" wins when both names exist in the scene.
engine::GameObject* AbstractRoot::FindObject()
{
    if (engine::GameObject* object = EngineUtility::FindSceneObject("UI Root")) {
        return object;
    }
    return EngineUtility::FindSceneObject("UI Root (2D)");
}

// The tag search runs only while no live camera is cached, and it is repeated on later calls if
// nothing was tagged.
engine::Camera* AbstractRoot::MainCamera()
{
    if (!mainCamera) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("MainCamera")) {
            mainCamera = tagged->GetComponent<engine::Camera>();
        }
    }
    return mainCamera.Get();
}

// Overrides the tag search. Passing null empties the cache, so the next MainCamera call searches
// by tag again.
void AbstractRoot::SetMainCamera(engine::Camera* camera) { mainCamera = camera; }

// Looks only under the root's own object, so this can be a different camera from the tagged one in
// MainCamera.
engine::Camera* AbstractRoot::Camera()
{
    if (!_camera) {
        _camera = GetGameObject().GetComponentInChildren<engine::Camera>();
    }
    return _camera.Get();
}

// Adds the component when it is missing, so callers such as ScreenWidth use the result without a
// null check.
engine::UIRoot* AbstractRoot::Root()
{
    if (!root) {
        root = GetGameObject().GetComponent<engine::UIRoot>();
        if (!root) {
            root = GetGameObject().AddComponent<engine::UIRoot>();
        }
    }
    return root.Get();
}

// Unlike Root, this adds nothing, so the result is null when the object has no AtlasManager.
AtlasManager* AbstractRoot::GetAtlasManager()
{
    if (!atlasManager) {
        atlasManager = GetGameObject().GetComponent<AtlasManager>();
    }
    return atlasManager.Get();
}

int32_t AbstractRoot::ScreenWidth() { return Root()->manualWidth; }

void RootServices::playSE(std::string_view fileName) { AbstractWidget::playSE(fileName); }

void AbstractRoot::WaitSecondsAndRun(float seconds, std::function<void()> action)
{
    BehaviourExtensions::WaitFewSecondsAndRun(this, seconds, std::move(action));
}

engine::GameObject* AbstractRoot::EventPanelObject() { return GetGameObject().FindChild("EventPanel(Clone)"); }

// ---- Lifecycle ----

void AbstractRoot::Awake() { initialize(); }

// Makes this object the receiver of taps that hit no widget; they arrive in HandleMessage as
// "OnClick".
void AbstractRoot::OnEnable() { engine::UIRoot::SetFallThrough(&GetGameObject()); }

void AbstractRoot::OnDisable()
{
    // Clears the receiver only if it is still this root. Another root enabled in the meantime
    // keeps its registration.
    if (engine::UIRoot::FallThrough() == &GetGameObject()) {
        engine::UIRoot::SetFallThrough(nullptr);
    }
}

void AbstractRoot::Update()
{
    procNowLoading();
    recoverStackGuide();
}

void AbstractRoot::initialize() { initializeScreen(); }

void AbstractRoot::initializeScreen()
{
    // The fit must run once only, since a second pass on a narrow screen would add another border
    // panel.
    if (isInitializeScreen) {
        return;
    }
    isInitializeScreen = true;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // The width the screen would have if its height were scaled to screenHeightMin, cut to a whole
    // number. A screen twice as wide as high gives twice screenHeightMin.
    const int32_t w = static_cast<int32_t>(width * static_cast<float>(screenHeightMin) / height);
    engine::UIRoot* uiRoot = Root();
    // Wide enough: the height stays at the minimum and the extra width becomes usable virtual
    // space.
    if (w >= sreenWidthMin) {
        uiRoot->manualWidth = w;
        uiRoot->manualHeight = screenHeightMin;
        return;
    }
    // A screen narrower than the virtual one: bordered, and taller in virtual units.
    AddPanel("BorderPanel", false);
    // The width is held at its minimum and the height grows by the same ratio, which keeps the
    // screen's proportions. If w is half of sreenWidthMin, the height becomes twice
    // screenHeightMin.
    uiRoot->manualWidth = sreenWidthMin;
    uiRoot->manualHeight =
        static_cast<int32_t>(static_cast<float>(sreenWidthMin) / static_cast<float>(w) * static_cast<float>(screenHeightMin));
}

// ---- Panel stack ----

engine::GameObject* AbstractRoot::AddPanel(std::string_view path, bool addList)
{
    engine::GameObject* object = ResourceLoad::Panel(path);
    if (!object) {
        return nullptr;
    }
    object->SetParent(&GetGameObject(), false);
    object->GetTransform().SetLocalScale(engine::Vector3::One());
    if (!addList) {
        return object;
    }
    // Drops destroyed panels from the top so that the new one sits directly on a live entry. With
    // A followed by two dead entries, the result is A and the new panel; a dead entry below a live
    // one stays.
    while (!panels.empty() && !panels.back()) {
        panels.pop_back();
    }
    panels.emplace_back(object);
    return object;
}

void AbstractRoot::RemovePanel(engine::GameObject* panel)
{
    // Also keeps a null argument from matching a dead entry, whose reference reads as null too.
    if (!panel) {
        return;
    }
    auto it = std::find_if(panels.begin(), panels.end(), [panel](const auto& r) { return r.Get() == panel; });
    if (it == panels.end()) {
        return;
    }
    // Only the stack entry goes; the object itself is not destroyed here. A panel that was not
    // stacked has returned above, so it does not trigger the resource unload either.
    panels.erase(it);
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->IncResourceUnloadCount();
        gs->ExecResourceUnload();
    }
}

// Gives a panel the base depth of the one beneath plus depthGainValue. Building on the real depth
// and not on the entry count keeps the order right after panels lower down have been removed.
int32_t AbstractRoot::GetBaseDepth(const AbstractPanel* panel) const
{
    engine::GameObject* below = nullptr;
    if (!panels.empty()) {
        below = panels.back().Get();
        if (panel && below == &panel->GetGameObject()) {
            // AddPanel may have pushed the asking panel already, so the one beneath it is the
            // second from the top.
            below = panels.size() > 1 ? panels[panels.size() - 2].Get() : nullptr;
        } else if (!panels.back()) {
            below = nullptr;
        }
    }
    if (below) {
        // In an inactive object the panel is searched for among the children too, inactive ones
        // included.
        const AbstractPanel* p = below->ActiveInHierarchy() ? below->GetComponent<AbstractPanel>()
                                                            : below->GetComponentInChildren<AbstractPanel>(true);
        // A base depth of -1 means the panel beneath has not set its depth yet, so it cannot be
        // built on.
        if (p && p->BaseDepth() != -1) {
            return p->BaseDepth() + depthGainValue;
        }
    }
    // Fallback by entry count: a panel alone on the stack gets one depthGainValue, and a panel
    // asking while the stack is empty gets 0.
    return static_cast<int32_t>(panels.size()) * depthGainValue;
}

bool AbstractRoot::CheckFocusPanel(const AbstractPanel* p) const
{
    if (panels.empty() || !p) {
        return false;
    }
    // A destroyed panel still on top reads as null here, so no panel has the focus until that
    // entry is dropped.
    return panels.back().Get() == &p->GetGameObject();
}

// Runs from bottom to top and keeps the stack's positions, so destroyed panels appear as null.
std::vector<engine::GameObject*> AbstractRoot::StackObjects() const
{
    std::vector<engine::GameObject*> list;
    for (const auto& entry : panels) {
        list.push_back(entry.Get());
    }
    return list;
}

// ---- Alerts ----

// ---- Drawing pause ----

void AbstractRoot::PausePanelRendering(engine::GameObject* ignore)
{
    // A filled backup means drawing is already paused. Pausing again would change nothing, so a
    // new ignore object has no effect until the resume.
    if (!backupEnablePanel.empty()) {
        return;
    }
    // A std::function because the lambda has to call itself by name.
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        if (!o.ActiveInHierarchy()) {
            return;
        }
        for (engine::UIPanel* p : o.GetComponents<engine::UIPanel>()) {
            // Only panels that were enabled are recorded, so the resume does not switch on one
            // that was already off.
            if (p->Enabled()) {
                backupEnablePanel.emplace_back(p);
                p->SetEnabled(false);
            }
        }
        for (engine::GameObject* child : o.Children()) {
            walk(*child);
        }
    };
    for (engine::GameObject* child : GetGameObject().Children()) {
        // The ignored object is compared with the root's direct children only, and its whole
        // subtree keeps drawing.
        if (child != ignore) {
            walk(*child);
        }
    }
}

void AbstractRoot::ResumePanelRendering()
{
    if (backupEnablePanel.empty()) {
        return;
    }
    for (auto& p : backupEnablePanel) {
        // A panel may have been destroyed during the pause.
        if (p) {
            p->SetEnabled(true);
        }
    }
    // The empty list is what allows the next pause to run.
    backupEnablePanel.clear();
}

// ---- World to screen ----

engine::Vector3 AbstractRoot::WorldToRootPosition(const engine::Vector3& worldPosition, const engine::Camera* camera)
{
    // Without a camera the caller gets a default vector and no sign of failure.
    if (!camera) {
        return engine::Vector3();
    }
    const engine::Vector3 v = camera->WorldToViewportPoint(worldPosition);
    const float halfWidth = static_cast<float>(Root()->manualWidth) / 2.0f;
    const float halfHeight = static_cast<float>(screenHeightMin) / 2.0f;
    // Moves the viewport's 0 to 1 range to one centred on zero. With a manualWidth of 1000, x 0.5
    // gives 0 and x 0.75 gives 250. The depth is dropped.
    return engine::Vector3((2.0f * v.x - 1.0f) * halfWidth, (2.0f * v.y - 1.0f) * halfHeight, 0.0f);
}

// ---- Effect, mission report and animator panels ----

void AbstractRoot::CloseEffectPanel()
{
    engine::GameObject* object = effectPanel.Get();
    // Cleared before Close, so a call back into this method during the closing finds nothing left
    // to close.
    effectPanel = nullptr;
    if (AbstractPanel* panel = object ? object->GetComponent<AbstractPanel>() : nullptr) {
        panel->Close();
    }
}

} // namespace kingdom
