// GuideListPanel: opening, the two lists, choosing a volume and an entry, the footer and closing; the root's opener.
#include "ui/screens/life_town/guides/GuideListPanel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterBook.h"
#include "master/MasterGuideBook.h"
#include "master/MasterItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/BookListCell.h"
#include "ui/screens/life_town/guides/GuideListCell.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The volume id of an item that is a guide volume: a book item naming a book row of the guide type.
std::optional<int32_t> guideVolumeId(const MasterItem& item)
{
    // An item passes three steps: it must be a book, its first effect value must name a book row,
    // and that row must be of the guide type. The second effect value is then the volume id. With
    // effect values 50 and 9, and book 50 a guide, the result is 9.
    if (item.Type() != ItemType::Book) {
        return std::nullopt;
    }
    // The book id is stored as an effect value, so it is rounded to the nearest whole number
    // before the lookup.
    const MasterBook* book = Master::GetBookRecord(static_cast<uint32_t>(std::lround(item.EffectValue())));
    if (!book || book->BookType() != BookData::BookType::Guide) {
        return std::nullopt;
    }
    return static_cast<int32_t>(item.EffectValue2());
}

} // namespace

void GuideListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "volume", volumePath);
    engine::Fields::Read(fields, "guide", guidePath);
    engine::Fields::Read(fields, "volumeScrollObject", volumeScrollPath);
    engine::Fields::Read(fields, "guideScrollObject", guideScrollPath);
    engine::Fields::Read(fields, "closeButton", closeButtonPath);
}

// Wires one scroll area's view, row template and empty-list note into its grid. It returns false
// before touching the grid if the view or the template is absent, and Initialize then connects
// neither list.
bool GuideListPanel::setupGrid(ScrollObject* scroll, LightweightGrid* grid)
{
    engine::UIScrollView* view = scroll->ScrollView.Get();
    engine::GameObject* node = scroll->NodeObject.Get();
    if (!view || !node) {
        return false;
    }
    grid->scrollView = view;
    grid->widget = grid->GetGameObject().GetComponent<engine::UIWidget>();
    grid->NonItemMessage = scroll->MicroWindow.Get();
    grid->SetNodeObject(node);
    // The cell size comes from the template row, so resizing that row in the layout also changes
    // the list's spacing.
    if (const engine::UIWidget* size = node->GetComponent<engine::UIWidget>()) {
        grid->SetCellSize(size->Width(), size->Height());
    }
    // The template sits inactive so it doesn't appear as a row of its own; its size has been read
    // by then.
    node->SetActive(false);
    if (engine::UILabel* note = scroll->MicroWindow.Get()) {
        note->SetText(SystemTextExt::Text(SystemText::ListNoCell));
    }
    return true;
}

void GuideListPanel::Initialize()
{
    // The flag records that this panel set the menu pause. Close lifts the pause only when the
    // flag is set, so a pause already in force on opening is left alone.
    if (!WorldData::IsMenu()) {
        WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
        isPauseStart = true;
    }
    addCommonParts(SystemTextExt::Text(SystemText::TitleGuideList), true, true);
    initialize();

    auto find = [this](const std::string& path) -> engine::GameObject* {
        return path.empty() ? nullptr : GetGameObject().FindChild(path);
    };
    volume = find(volumePath);
    guide = find(guidePath);
    if (engine::GameObject* o = find(volumeScrollPath)) {
        volumeScrollObject = o->GetComponent<ScrollObject>();
    }
    if (engine::GameObject* o = find(guideScrollPath)) {
        guideScrollObject = o->GetComponent<ScrollObject>();
    }
    if (engine::GameObject* o = find(closeButtonPath)) {
        closeButton = o->GetComponent<FooterButton>();
    }
    volumeGrid = volumeScrollObject ? volumeScrollObject->LightweightGrid.Get() : nullptr;
    guideGrid = guideScrollObject ? guideScrollObject->LightweightGrid.Get() : nullptr;
    // The lists and the footer are connected all together or not at all. The null checks must stay
    // ahead of the setupGrid calls, which dereference the scroll objects and grids.
    if (volume && volumeGrid && volumeScrollObject && guide && guideGrid && guideScrollObject && closeButton &&
        setupGrid(volumeScrollObject.Get(), volumeGrid.Get()) && setupGrid(guideScrollObject.Get(), guideGrid.Get())) {
        const engine::Ref<GuideListPanel> self(this);
        // The grid asks for a row by index, and the handler looks it up in volumeList at that
        // moment. An index outside the list passes null to the cell. The handler is assigned
        // before Set gives the grid its row count.
        volumeGrid->onInitializeItem = [self](engine::GameObject* row, int i) {
            GuideListPanel* p = self.Get();
            BookListCell* cell = row ? row->GetComponent<BookListCell>() : nullptr;
            if (p && cell) {
                const bool in = i >= 0 && static_cast<size_t>(i) < p->volumeList.size();
                cell->SetPanel(p);
                cell->SetVolume(i, in ? p->volumeList[static_cast<size_t>(i)] : nullptr);
            }
        };
        createVolumeList();
        volumeGrid->Set(static_cast<int>(volumeList.size()));
        // Reads the list by position in the same way, so the entries can be rebuilt for another
        // volume without assigning a new handler.
        guideGrid->onInitializeItem = [self](engine::GameObject* row, int i) {
            GuideListPanel* p = self.Get();
            GuideListCell* cell = row ? row->GetComponent<GuideListCell>() : nullptr;
            if (p && cell) {
                const bool in = i >= 0 && static_cast<size_t>(i) < p->list.size();
                cell->SetPanel(p);
                cell->SetGuide(i, in ? p->list[static_cast<size_t>(i)] : nullptr);
            }
        };
        // From here on, a change of volumeNumber is what switches the views; SelectVolume and the
        // footer only set the number.
        volumeNumber.Add(ActionPropaty<int32_t>::ListenerType::Bind(this, &GuideListPanel::onVolumeNumber));
        closeButton->SetButtonEvent(this, [self] {
            if (GuideListPanel* p = self.Get()) {
                p->footerPressed();
            }
        });
    }
    // Done even when the lists could not be connected.
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(AchievementData::Kind::FirstGuide);
    }
}

// Works in two passes: first the guide volumes that have an item, then those among them with at
// least one entry. With items for volumes 9, 5 and 7 and entries in 9 and 5, the list becomes 5,
// 9.
void GuideListPanel::createVolumeList()
{
    std::map<int32_t, const MasterItem*> byVolume;
    for (const std::shared_ptr<MasterItem>& item : Master::Item()) {
        if (const std::optional<int32_t> id = item ? guideVolumeId(*item) : std::nullopt) {
            // emplace keeps the first item found when two name the same volume. The pointer is
            // borrowed from the master table, which must keep the item while the panel uses it.
            byVolume.emplace(*id, item.get());
        }
    }
    // An ordered map both drops repeats, since many entries share a volume, and puts the volumes
    // in ascending id order, whatever the order of the tables.
    std::map<int32_t, const MasterItem*> listed;
    for (const std::shared_ptr<MasterGuideBook>& entry : Master::GuideBook()) {
        if (!entry) {
            continue;
        }
        const auto volumeId = static_cast<int32_t>(entry->VolumeId());
        if (const auto it = byVolume.find(volumeId); it != byVolume.end()) {
            listed.emplace(volumeId, it->second);
        }
    }
    volumeList.clear();
    for (const auto& [id, item] : listed) {
        volumeList.push_back(item);
    }
}

// Rebuilds the entries for the current volumeNumber. Without a valid volume the list is empty and
// the grid is set to zero rows. Locked entries are included; the cell decides how they look.
void GuideListPanel::createCellList()
{
    list.clear();
    const int32_t v = volumeNumber.Value();
    if (v >= 0 && static_cast<size_t>(v) < volumeList.size()) {
        const auto volumeId = static_cast<uint32_t>(volumeList[static_cast<size_t>(v)]->EffectValue2());
        for (const std::shared_ptr<MasterGuideBook>& entry : Master::GuideBook()) {
            if (entry && entry->VolumeId() == volumeId) {
                list.push_back(entry.get());
            }
        }
        // Positions in this list are what the cells pass to SelectGuide, so the sorting is
        // finished before the grid is set.
        std::stable_sort(list.begin(), list.end(),
                         [](const MasterGuideBook* a, const MasterGuideBook* b) { return a->Id() < b->Id(); });
    }
    if (LightweightGrid* grid = guideGrid.Get()) {
        grid->Set(static_cast<int>(list.size()));
    }
}

void GuideListPanel::SelectVolume(int32_t index) { volumeNumber.SetValue(index); }

// A negative number shows the volumes, a valid position shows that volume's entries. A position
// past the end returns at once, leaving title, views and entries as they were.
void GuideListPanel::onVolumeNumber(int32_t v)
{
    if (v >= 0 && static_cast<size_t>(v) >= volumeList.size()) {
        return;
    }
    const bool entries = v >= 0;
    if (engine::GameObject* o = volume.Get()) {
        o->SetActive(!entries);
    }
    if (engine::GameObject* o = guide.Get()) {
        o->SetActive(entries);
    }
    if (!entries) {
        // The entry list is not cleared on the way back; it is rebuilt when a volume is next
        // chosen.
        setHeaderTitle(SystemTextExt::Text(SystemText::TitleGuideList));
        return;
    }
    setHeaderTitle(volumeList[static_cast<size_t>(v)]->Name());
    // createCellList reads volumeNumber itself instead of taking v, so it depends on the property
    // already holding the new value when this listener runs.
    createCellList();
}

void GuideListPanel::SelectGuide(int32_t index)
{
    // While guidePanel refers to a page, further presses are ignored, so two quick taps don't
    // stack two pages.
    if (guidePanel || index < 0 || static_cast<size_t>(index) >= list.size()) {
        return;
    }
    AbstractRoot* root = Root();
    // The list position is turned into the entry's guide id here. For entry 4 of guide 104 at
    // position 1, the root is asked for guide 104.
    engine::GameObject* opened = root ? root->AddGuidePanel(list[static_cast<size_t>(index)]->GuideId(), nullptr) : nullptr;
    GuidePanel* page = opened ? opened->GetComponent<GuidePanel>() : nullptr;
    if (!page) {
        return;
    }
    guidePanel = page;
    // Only the alpha changes; the page's own mask colour is read first and kept.
    engine::Color mask = page->GetMaskColliderColor();
    mask.a = 0.8f;
    page->SetMaskColliderColor(mask);
}

// One button serves both views: from the entries it goes back to the volumes by setting -1, and
// from the volumes it closes the panel.
void GuideListPanel::footerPressed()
{
    if (volumeNumber.Value() >= 0) {
        volumeNumber.SetValue(-1);
    } else {
        CloseButtonClick();
    }
}

void GuideListPanel::Close()
{
    // A second call must not run the base's closing again.
    if (isClosed) {
        return;
    }
    if (isPauseStart) {
        isPauseStart = false;
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    }
    AbstractPanel::Close();
}

void GuideListPanel::OnDestroy()
{
    // The listener is bound to this panel, so it is removed before the base tears the panel down.
    volumeNumber.RemoveAll();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddGuideListPanel() { return AddPlainPanel<GuideListPanel>("GuideListPanel"); }

} // namespace kingdom
