// AutoMovePanel: opening with the world paused, the area choice, cancel, closing and the switch to the warp list; the root's opener.
#include "ui/screens/title_hud/hud/AutoMovePanel.h"

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/widgets/TabViewModel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Every view model among the object's descendants, hidden ones included.
void bindViewModels(engine::GameObject& object, IModel* model)
{
    // Visits what lies below the object, not the object itself, and a child's own components
    // before those of its descendants.
    for (engine::GameObject* child : object.Children()) {
        for (const auto& component : child->AllComponents()) {
            if (auto* viewModel = dynamic_cast<IViewModel*>(component.get())) {
                viewModel->Initialize(model);
            }
        }
        bindViewModels(*child, model);
    }
}

// The same walk restricted to tabs; Initialize runs it before bindViewModels, so the tabs have
// their model first.
void bindTabViewModels(engine::GameObject& object, IModel* model)
{
    for (engine::GameObject* child : object.Children()) {
        for (const auto& component : child->AllComponents()) {
            if (auto* tab = dynamic_cast<TabViewModel*>(component.get())) {
                tab->Initialize(model);
            }
        }
        bindTabViewModels(*child, model);
    }
}

} // namespace

void AutoMovePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "warpButton", warpButtonPath);
    engine::Fields::Read(fields, "blockWarpButton", blockWarpButtonPath);
}

// The panel's own names are tried first and the rest go to the base. The table is static and
// shared by all instances, so its handlers take the panel as a parameter.
bool AutoMovePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AutoMovePanel> table{
        {"OnCancelButton", [](AutoMovePanel& p, const std::any&) { p.OnCancelButton(); }},
        {"AutoMoveButtonClick", [](AutoMovePanel& p, const std::any&) { p.AutoMoveButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// The tab and the close callback are stored before the view models are bound, because binding
// hands them this panel as their model. The run state comes last: it starts at true, and
// registering runHandler on it is what begins the pause and the listening for an area.
void AutoMovePanel::Initialize(std::function<void()> closeDelegate, std::string tab)
{
    selectedTab = std::move(tab);
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    addCommonParts(SystemTextExt::GetText(SystemText::AutoMove), true, true);
    bindTabViewModels(GetGameObject(), this);
    bindViewModels(GetGameObject(), this);
    continuationPause = false;
    run = std::make_shared<ActionPropaty<bool>>(true);
    engine::Ref<AutoMovePanel> self(this);
    runListener = Listener<bool>([self](bool running) {
        if (AutoMovePanel* p = self.Get()) {
            p->runHandler(running);
        }
    });
    run->Add(runListener, true);
    const HumanData* player = WorldData::PlayerData();
    // Exactly one of the two objects is shown when both exist: the warp button after the quest,
    // the block before it. Without a player the warp stays blocked.
    const bool unlocked = player && player->IsCompletedQuest(warpQuestId, false);
    if (engine::GameObject* warp = warpButtonPath.empty() ? nullptr : GetGameObject().FindChild(warpButtonPath)) {
        warp->SetActive(unlocked);
    }
    if (engine::GameObject* block = blockWarpButtonPath.empty() ? nullptr : GetGameObject().FindChild(blockWarpButtonPath)) {
        block->SetActive(!unlocked);
    }
}

// True pauses the world and starts listening for an area; false takes everything down and closes
// the panel. Since the false branch moves run away, it cannot run twice for one opening.
void AutoMovePanel::runHandler(bool running)
{
    if (running) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::Map);
        engine::Ref<AutoMovePanel> self(this);
        areaListener = Listener<int32_t>([self](int32_t area) {
            if (AutoMovePanel* p = self.Get()) {
                p->selectCell(static_cast<AreaName>(area));
            }
        });
        areaNumber.Add(areaListener, true);
        return;
    }
    // Kept alive to the panel's end: its notification is still running.
    retiredRun = std::move(run);
    if (retiredRun) {
        retiredRun->RemoveAll();
    }
    // Listeners go before the panel closes, so a late area number can no longer start a move.
    areaNumber.RemoveAll();
    enableButtons.RemoveAll();
    // With continuationPause set, the Map pause stays held after this panel has closed.
    if (!continuationPause) {
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Map);
    }
    AbstractPanel::Close();
}

void AutoMovePanel::Update()
{
    AbstractPanel::Update();
    // Recomputed on each update: false once run has ended or been moved away, and while the base
    // refuses input.
    enableButtons.SetValue(run && run->Value() && isEnableButtons());
}

void AutoMovePanel::selectCell(AreaName area)
{
    HumanData* player = WorldData::PlayerData();
    // StartAutoMove is tried last, so a press while the buttons are disabled never reaches the
    // player. When it refuses, the panel stays open without a sound.
    if (enableButtons.Value() && player && player->StartAutoMove(area)) {
        playSE("se_ok");
        ClosePanel();
    }
}

// Does not close directly: setting run to false calls runHandler, which cleans up and then calls
// the base Close. A second call finds run empty and does nothing.
void AutoMovePanel::ClosePanel()
{
    if (run) {
        run->SetValue(false);
    }
}

void AutoMovePanel::Close()
{
    // Closed from outside (the warp list above, closing all panels): the same end as ClosePanel.
    if (run && run->Value()) {
        ClosePanel();
        return;
    }
    // Reached when run is empty or already false, so there is no pause or listener left for this
    // call to end.
    AbstractPanel::Close();
}

void AutoMovePanel::OnCancelButton()
{
    if (enableButtons.Value()) {
        playSE("se_cancel");
        ClosePanel();
    }
}

void AutoMovePanel::AutoMoveButtonClick()
{
    // With a close callback the panel gives way: the callback is dropped uncalled and the pause
    // kept, both before ClosePanel because runHandler reads the flag during that call. Without
    // one, the warp list opens above and this panel stays until the list's callback closes it.
    if (CloseDelegateRef()) {
        SetCloseDelegate(nullptr);
        continuationPause = true;
        ClosePanel();
        return;
    }
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // The list may outlive this panel, so its callback goes through a reference that can turn
        // null.
        engine::Ref<AutoMovePanel> self(this);
        root->AddWarpMoveListPanel([self] {
            if (AutoMovePanel* p = self.Get()) {
                p->ClosePanel();
            }
        });
    }
}

// ---- The root's opener ----

namespace {

// The first IModel on the object or below it, inactive objects included.
IModel* findModel(engine::GameObject& object)
{
    // The object's own components come before its children, so the model nearest the top of a
    // branch wins.
    for (const auto& component : object.AllComponents()) {
        if (auto* model = dynamic_cast<IModel*>(component.get())) {
            return model;
        }
    }
    for (engine::GameObject* child : object.Children()) {
        if (IModel* model = findModel(*child)) {
            return model;
        }
    }
    return nullptr;
}

} // namespace

// Away from home the answer is home, whatever the bed. At home with the bed in another area it is
// the bed's area; with the bed at home too, it is the new port.
AreaName AbstractRoot::DungeonShortCutArea(AreaName now, AreaName home, AreaName bed)
{
    if (now != home) {
        return home;
    }
    if (bed != home) {
        return bed;
    }
    return WorldData::NewPortArea();
}

engine::GameObject* AbstractRoot::AddAutoMoveListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    // In a dungeon no map opens: the player changes area at once, and the caller gets null with
    // closeDelegate left uncalled.
    if (HumanData* player = WorldData::PlayerData(); player && player->IsDungeon()) {
        player->ChangeCurrentArea(DungeonShortCutArea(player->NowArea(), player->HomeArea(), player->BedArea()), true);
        return nullptr;
    }
    engine::GameObject* object = AddPanel("AutoMoveListPanel", true);
    IModel* model = object ? findModel(*object) : nullptr;
    if (!model) {
        return nullptr;
    }
    model->Initialize(std::move(closeDelegate), std::string());
    return object;
}

} // namespace kingdom
