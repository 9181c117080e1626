// PlayerLogPanel: the generation pages, their model, fades and unattended scroll; PlayerLogListPanel: the dated events of one generation; the root's opener.
#include "ui/screens/characters/lists/PlayerLogPanel.h"

#include "field/models/HumanModel.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/controls/LongPressButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/HistoryListPanel.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- PlayerLogListPanel ----

void PlayerLogListPanel::Initialize(std::shared_ptr<PlayersLogData::LogInfo> entry)
{
    // Plays the players log as a chain of pages. changeInfo fills a page while the black layer
    // covers it, the layer fades out, Update runs the scroll and the wait, then the layer fades in
    // and fadeInFinished asks for the next offset. The chain ends when changeInfo returns false,
    // which closes the panel. The steps share logsOffset and run, and without a FadePanel the same
    // finish methods are called directly, so the pages still follow one another.
    info = std::move(entry);
    logs = info ? info->ListLog().value_or(std::vector<PlayersLogData::LogType>{}) : std::vector<PlayersLogData::LogType>{};
    // The second and later generations come through here: only the rows are replaced, and the
    // one-time setup below is not repeated.
    if (IsInitialize()) {
        RefleshCellList();
        return;
    }
    SetIsInitializedDepth(true);
    initialize();
    createCellList();
    refleshScrollView();
}

void PlayerLogListPanel::createCellList()
{
    if (!info) {
        return;
    }
    for (const PlayersLogData::LogType kind : logs) {
        engine::GameObject* go = createCell();
        if (HistoryListCell* cell = go ? go->GetComponent<HistoryListCell>() : nullptr) {
            cell->Initialize(info->StrWhen(kind), info->Message(kind));
        }
    }
}

// ---- PlayerLogPanel ----

void PlayerLogPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "FadePanel", fadePanelPath);
    engine::Fields::Read(fields, "ListPanel", listPanelPath);
    engine::Fields::Read(fields, "ViewportDrawer", viewportDrawerPath);
    engine::Fields::Read(fields, "GenerationLabel", generationLabelPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "LifeRangeLabel", lifeRangeLabelPath);
}

engine::GameObject* PlayerLogPanel::child(const std::string& path) const
{
    // A field left out of the data keeps an empty path and yields null, so callers check for a
    // missing part in one way.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* PlayerLogPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FadePanel* PlayerLogPanel::Fade() const
{
    engine::GameObject* o = child(fadePanelPath);
    return o ? o->GetComponent<FadePanel>() : nullptr;
}

PlayerLogListPanel* PlayerLogPanel::ListPanel() const
{
    engine::GameObject* o = child(listPanelPath);
    return o ? o->GetComponent<PlayerLogListPanel>() : nullptr;
}

HumanModelDrawer* PlayerLogPanel::ViewportDrawer() const
{
    engine::GameObject* o = child(viewportDrawerPath);
    return o ? o->GetComponent<HumanModelDrawer>() : nullptr;
}

LongPressButton* PlayerLogPanel::longPressButton() const { return LogScroll::PressButton(*this); }

void PlayerLogPanel::setDrawerEnabled(bool enabled) const
{
    if (HumanModelDrawer* drawer = ViewportDrawer()) {
        drawer->SetEnabled(enabled);
    }
}

// Update reads the finger's state from this mask through longPressButton.
void PlayerLogPanel::addMaskCollider() { LogScroll::AddPressMask(*this); }

void PlayerLogPanel::Initialize(CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<PlayersLogData> log = info ? info->PlayersLog() : nullptr;
    logs = log ? log->ListPlayersLog() : PlayersLogData::LogList{};
    // The result is not needed here. With an empty log nothing is filled in, and after the first
    // wait changeInfo(1) fails too, so the panel closes by the usual path.
    changeInfo(0);
    if (PlayerLogListPanel* list = ListPanel()) {
        // The list is a panel with a mask of its own; removing it leaves this panel's press mask
        // to feel the finger.
        list->RemoveMaskCollider();
    }
    FadePanel* fade = Fade();
    if (!fade) {
        fadeOutFinished();
        return;
    }
    // The layer starts opaque, so the first page emerges from black.
    fade->Initialize(engine::Color(0, 0, 0, 1));
    LogScroll::Fade(*fade, false, this, &PlayerLogPanel::fadeOutFinished);
}

bool PlayerLogPanel::changeInfo(int offset)
{
    // With three generations the offsets 0 to 2 are valid and 3 ends the log. A refused offset
    // leaves logsOffset and the page as they were.
    if (logs.empty() || offset < 0 || offset >= static_cast<int>(logs.size())) {
        return false;
    }
    logsOffset = offset;
    const std::shared_ptr<PlayersLogData::LogInfo>& entry = logs[static_cast<size_t>(offset)];
    initializeProfile(entry);
    if (PlayerLogListPanel* list = ListPanel()) {
        list->Initialize(entry);
    }
    return true;
}

void PlayerLogPanel::initializeProfile(const std::shared_ptr<PlayersLogData::LogInfo>& entry)
{
    using Type = PlayersLogData::LogType;
    // A missing message sets an empty text, so a label does not keep the words of the generation
    // before.
    const auto show = [&entry](engine::UILabel* l, Type type) {
        if (l) {
            l->SetText(entry ? entry->Message(type).value_or("") : std::string());
        }
    };
    show(GenerationLabel(), Type::Generation);
    show(NameLabel(), Type::Fullname);
    show(LifeRangeLabel(), Type::LifeRange);
    if (HumanModelDrawer* drawer = ViewportDrawer(); drawer && entry) {
        const std::shared_ptr<AppearanceData> face = entry->Face();
        // The callback holds its own share of the entry, so the entry is still there if the model
        // finishes loading after this method has returned.
        const std::shared_ptr<PlayersLogData::LogInfo> shown = entry;
        drawer->Initialize(face.get(), entry->CostumeId(), nullptr, entry->GetFaceBaseType(), entry->GetFacePartsType(),
                           [shown](AnimalModelDrawer* loaded) {
                               if (!loaded) {
                                   return;
                               }
                               loaded->StopMotion();
                               // Accessories are put on only when the loaded model is a human one;
                               // otherwise the cast gives null and the step is skipped.
                               if (HumanModel* model = dynamic_cast<HumanModel*>(loaded->GetAnimalModel())) {
                                   model->LoadAccessoryModel(*shown);
                               }
                           });
    }
    // The model draws over the black layer, so it waits until the page is revealed.
    setDrawerEnabled(false);
}

void PlayerLogPanel::fadeOutFinished()
{
    setDrawerEnabled(true);
    if (FadePanel* fade = Fade()) {
        // The fade layer's collider is switched off while the page runs and on again in
        // fadeInFinished before the next reveal.
        fade->SetMaskColliderEnabled(false);
    }
    PlayerLogListPanel* list = ListPanel();
    // Started only now, when the rows of this page are in place, because Start decides from the
    // contents whether to scroll. Without a list the page just waits.
    run.Start(list ? list->ScrollView() : nullptr);
}

void PlayerLogPanel::Update()
{
    AbstractPanel::Update();
    FadePanel* fade = Fade();
    // Step must rest during a fade: otherwise the wait of the coming page would already be
    // counting while it is still covered.
    if (isClosed || (fade && fade->IsFade())) {
        return;
    }
    const LongPressButton* press = longPressButton();
    PlayerLogListPanel* list = ListPanel();
    if (!run.Step(list ? list->ScrollView() : nullptr, press && press->IsPress(), engine::Time::DeltaTime())) {
        return;
    }
    // Switched off before the fade begins, since the model would stay visible on top of the
    // darkening page.
    setDrawerEnabled(false);
    if (!fade) {
        fadeInFinished();
        return;
    }
    LogScroll::Fade(*fade, true, this, &PlayerLogPanel::fadeInFinished);
}

void PlayerLogPanel::fadeInFinished()
{
    // The page is exchanged while the screen is black. With a single generation logsOffset is 0,
    // offset 1 is past the end, and the panel closes.
    if (!changeInfo(logsOffset + 1)) {
        Close();
        return;
    }
    FadePanel* fade = Fade();
    if (!fade) {
        fadeOutFinished();
        return;
    }
    fade->SetMaskColliderEnabled(true);
    LogScroll::Fade(*fade, false, this, &PlayerLogPanel::fadeOutFinished);
}

engine::GameObject* AbstractRoot::AddPlayerLogPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PlayerLogPanel>("PlayerLogPanel", std::move(closeDelegate));
}

} // namespace kingdom
