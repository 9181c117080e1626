// DungeonRoot: the controller's link, the main panel opened once, and the controller's requests passed to it.
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"

#include "field/Animal.h"
#include "field/DungeonController.h"
#include "people/being/AnimalData.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultPointPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultRewardPanel.h"

namespace kingdom {

// Connects the dungeon controller with the scene's panels. A controller given through SetDungeon
// before initialize is kept; otherwise the shared instance is taken. AddMainPanel has to succeed
// before the controller's requests have an effect, since each of them looks the main panel up and
// does nothing without it. The three result screens share one helper and hold a flag each, so they
// open independently of the main panel and of one another.
void DungeonRoot::initialize()
{
    AbstractRoot::initialize();
    if (!dungeon) {
        dungeon = DungeonController::Instance();
    }
}

void DungeonRoot::SetDungeon(DungeonController* controller) { dungeon = controller; }

void DungeonRoot::AddMainPanel()
{
    // Tests the panel and not a flag, so an opening that found no DungeonMainPanel can be tried
    // again by a later call, unlike the result screens below.
    if (mainPanel) {
        return;
    }
    engine::GameObject* object = AddPanel("DungeonMainPanel", true);
    DungeonMainPanel* panel = object ? object->GetComponent<DungeonMainPanel>() : nullptr;
    if (!panel) {
        return;
    }
    panel->Initialize();
    // Stored only after Initialize, so HasMainPanel stays false and requests coming through this
    // root are dropped while the panel is still setting itself up.
    mainPanel = panel;
}

namespace {

// Opens the template once per scene: Initialize, then Show.
template <class T>
void addResultPanel(DungeonRoot& root, std::string_view path, bool& opened, engine::Ref<T>& kept)
{
    if (opened) {
        return;
    }
    // Set before the panel is created and not cleared again here: a repeated request is ignored
    // even if the first found no component, or if its panel has slid out since. A close button and
    // a close callback may therefore both ask for the same screen.
    opened = true;
    engine::GameObject* object = root.AddPanel(path, true);
    T* panel = object ? object->GetComponent<T>() : nullptr;
    if (!panel) {
        return;
    }
    panel->Initialize();
    // Kept before Show, so code that runs from Show can already reach the panel through the root's
    // accessor.
    kept = panel;
    panel->Show();
}

} // namespace

void DungeonRoot::AddResultExpPanel() { addResultPanel(*this, "DungeonResultExpPanel", resultExpOpened, resultExpPanel); }

void DungeonRoot::AddResultRewardPanel()
{
    addResultPanel(*this, "DungeonResultRewardPanel", resultRewardOpened, resultRewardPanel);
}

void DungeonRoot::AddResultPointPanel()
{
    addResultPanel(*this, "DungeonResultPointPanel", resultPointOpened, resultPointPanel);
}

void DungeonRoot::ShowMainPanel()
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->ShowMainPanel();
    }
}

void DungeonRoot::HideMainPanel()
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->HideMainPanel();
    }
}

void DungeonRoot::InitializeStatusDrawer()
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->InitializeStatusDrawer();
    }
}

void DungeonRoot::UpdateBoostDrawers()
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->UpdateBoostDrawers();
    }
}

void DungeonRoot::TapIconEnabled(bool enabled)
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->TapIconEnabled(enabled);
    }
}

void DungeonRoot::ShowAutoExploreObject()
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->ShowAutoExploreObject();
    }
}

void DungeonRoot::HideAutoExploreObject()
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->HideAutoExploreObject();
    }
}

void DungeonRoot::SetTitleLabelText(const std::string& text)
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->SetTitleLabelText(text);
    }
}

void DungeonRoot::SetStepGauge(int32_t now, int32_t max, bool animate)
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->SetStepGauge(now, max, animate);
    }
}

void DungeonRoot::ShowMicroAlert(const std::string& text)
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->ShowMicroAlert(text);
    }
}

void DungeonRoot::StartFadeOut(std::function<void()> done)
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        // The callback is handed over to the panel. Without a main panel it is neither called nor
        // stored, so a caller that waits for it needs HasMainPanel to be true.
        panel->StartFadeOut(std::move(done));
    }
}

void DungeonRoot::StartFadeIn(std::function<void()> done)
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->StartFadeIn(std::move(done));
    }
}

void DungeonRoot::EndFade()
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        panel->EndFade();
    }
}

void DungeonRoot::AddDamageCell(engine::Transform* target, int32_t value, int32_t memberNo, AtlasImage missImage,
                                float delay)
{
    if (DungeonMainPanel* panel = mainPanel.Get()) {
        // The target is passed on unchanged and can be null, as it is for a member without a view
        // object in ShowMemberMark.
        panel->AddDamageCell(target, value, memberNo, missImage, delay);
    }
}

void DungeonRoot::ShowMemberMark(int32_t memberNo, AtlasImage mark)
{
    const DungeonController* controller = dungeon.Get();
    const auto* pm = controller ? controller->GetMember(memberNo) : nullptr;
    // The local shared_ptr holds the animal's data while its view object is used. Each link of
    // this chain may be missing; the mark is still requested then, with a null target.
    const std::shared_ptr<AnimalData> ad = pm ? pm->GetAnimal() : nullptr;
    Animal* actor = ad ? ad->ViewObject() : nullptr;
    AddDamageCell(actor ? actor->CenterTarget() : nullptr, 0, memberNo, mark, 0.0f);
}

} // namespace kingdom
