// RegisterPanel: the search panel's input limit, pause and home pull-down, the two searches, and the result list's pages, rows and go-to-meet.
#include "ui/screens/characters/lists/RegisterPanel.h"

#include <algorithm>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "economy/ItemLabel.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "server/features/PremiumData.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/GoMeetItem.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// ---- RegisterPanel ----

void RegisterPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    // Searches the citizens and shows the hits page by page. RegisterPanel turns the active tab
    // into one of two world queries, by name or by home category, and hands the people found to a
    // RegisterListPanel through the root. That list keeps the kinds and orders of its base class
    // but makes rows for one page only, and a row's button leads through the list to a
    // confirmation and the use of an item. Buttons and pull-downs arrive as named messages, and a
    // name that a class does not know is passed to its base.
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "InputField", inputFieldPath);
    engine::Fields::Read(fields, "PullDown", pullDownPath);
}

bool RegisterPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once and shared by all panels of this type, so each entry receives the
    // panel to act on as an argument.
    static const engine::MessageTable<RegisterPanel> table{
        {"SearchButtonClick", [](RegisterPanel& p, const std::any&) { p.SearchButtonClick(); }},
        {"Tab1ButtonClick", [](RegisterPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](RegisterPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
        {"PullDownButtonClick", [](RegisterPanel& p, const std::any&) { p.PullDownButtonClick(); }},
        {"OnValueChangePullDown", [](RegisterPanel& p, const std::any&) { p.OnValueChangePullDown(); }},
        {"DebugInfoButtonClick", [](RegisterPanel& p, const std::any&) { p.DebugInfoButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UIInput* RegisterPanel::InputField() const
{
    engine::GameObject* o = inputFieldPath.empty() ? nullptr : GetGameObject().FindChild(inputFieldPath);
    return o ? o->GetComponent<engine::UIInput>() : nullptr;
}

engine::UIPopupList* RegisterPanel::PullDown() const
{
    engine::GameObject* o = pullDownPath.empty() ? nullptr : GetGameObject().FindChild(pullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

ToggleController* RegisterPanel::Tabs() const { return GetGameObject().GetComponent<ToggleController>(); }

void RegisterPanel::Update()
{
    AbstractPanel::Update();
    // The sound waits for the first Update, and the flag keeps later frames from repeating it.
    if (!openSoundPlayed) {
        openSoundPlayed = true;
        playSE("se_winopen");
    }
}

void RegisterPanel::Initialize()
{
    initialize();
    if (engine::UIInput* input = InputField()) {
        // The limit is chosen when the panel opens, from the language in use at that moment.
        input->SetCharacterLimit(LanguageSettings::IsEnglish() ? englishNameLimit : otherNameLimit);
    }
    // Held for as long as the search is open; Close gives it back.
    pause.Hold(WorldData::PauseMode::Etc);
    // The panel opens on the name search.
    if (ToggleController* tabs = Tabs()) {
        tabs->SetActiveToggle(tabNameSearch);
    }
    if (engine::UIPopupList* pullDown = PullDown()) {
        pullDown->Clear();
        for (AreaData::HomeCategory category : homeCategorys) {
            pullDown->AddItem(AreaData::GetHomeCategoryLabel(category).value_or(""));
        }
        // front() needs at least one item, which the loop over homeCategorys has to have added.
        pullDown->SetValue(pullDown->Items().front());
    }
    // Called directly because OnValueChangePullDown drops its first notice, so the opening choice
    // would not reach currentCategory that way.
    updatePullDownValue();
}

void RegisterPanel::updatePullDownValue()
{
    // Unique is the fallback: it stays when there is no pull-down, no value, or no label that
    // matches.
    currentCategory = AreaData::HomeCategory::Unique;
    const engine::UIPopupList* pullDown = PullDown();
    if (!pullDown || !pullDown->Value()) {
        return;
    }
    for (AreaData::HomeCategory category : homeCategorys) {
        // The pull-down gives back only its text, so the category is found by comparing labels. If
        // two categories had the same label, the first in homeCategorys would win.
        if (AreaData::GetHomeCategoryLabel(category) == *pullDown->Value()) {
            currentCategory = category;
            return;
        }
    }
}

void RegisterPanel::OnValueChangePullDown()
{
    // The first notice is not a player's choice, so it is dropped without a sound. Later ones
    // update the category and are heard.
    if (isFirstValueChangePullDown) {
        isFirstValueChangePullDown = false;
        return;
    }
    updatePullDownValue();
    playSE("se_input");
}

void RegisterPanel::SearchButtonClick()
{
    const ToggleController* tabs = Tabs();
    // Without a ToggleController the panel works as a name search.
    const int tab = tabs ? tabs->ActiveToggleIndex() : tabNameSearch;
    WorldData::HumanList found;
    std::string title;
    if (tab == tabHomeCategory) {
        // Unknown serves as the choice of the whole kingdom: it takes the full list instead of
        // filtering by a category.
        found = currentCategory == AreaData::HomeCategory::Unknown ? WorldData::GetHumans()
                                                                   : WorldData::GetHumansFromHomeCategory(currentCategory);
        title = SystemTextExt::Text(SystemText::RegisterHomeResultTitle);
    } else if (tab == tabNameSearch) {
        const engine::UIInput* input = InputField();
        // A missing input field searches with an empty text; the query itself decides what that
        // finds.
        found = WorldData::GetHumansFromName(input ? input->Value() : std::string());
        title = SystemTextExt::Text(SystemText::RegisterNameResultTitle);
    } else {
        // Any other tab has no search, so neither a sound nor a list follows.
        return;
    }
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        // The list opens even when nothing was found; it then shows a count of 0 and has no rows.
        root->AddRegisterListPanel(std::move(found), std::move(title));
    }
}

void RegisterPanel::Close()
{
    // A second call stops here, so the pause is released and the base class closed only once.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

// ---- RegisterListPanel ----

void RegisterListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    HumanListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ResultLabel", resultLabelPath);
    engine::Fields::Read(fields, "NextPageButton", nextPageButtonPath);
    engine::Fields::Read(fields, "PrevPageButton", prevPageButtonPath);
}

bool RegisterListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<RegisterListPanel> table{
        {"NextPageButtonClick", [](RegisterListPanel& p, const std::any&) { p.NextPageButtonClick(); }},
        {"PrevPageButtonClick", [](RegisterListPanel& p, const std::any&) { p.PrevPageButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || HumanListPanel::HandleMessage(name, argument);
}

engine::GameObject* RegisterListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::GameObject* RegisterListPanel::NextPageButton() const { return child(nextPageButtonPath); }
engine::GameObject* RegisterListPanel::PrevPageButton() const { return child(prevPageButtonPath); }

std::string RegisterListPanel::ResultText() const
{
    engine::GameObject* o = child(resultLabelPath);
    const engine::UILabel* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->PlainText() : std::string();
}

void RegisterListPanel::createCellList()
{
    const auto list = getHumanList();
    // This counts the whole list, not the page, and it is the number shown in the result label.
    const int count = list ? static_cast<int>(list->size()) : 0;
    // pageMax is the index of the last page, counted from 0. If cellLimit were 50, 50 people would
    // give 49 / 50 = 0 and 51 would give 1. Taking one off first avoids an empty last page when
    // the pages come out full.
    pageMax = count > 0 ? (count - 1) / cellLimit : 0;
    // The list can be shorter than when pageNow was set, so the page is brought back into range
    // before any index is taken from it.
    pageNow = std::clamp(pageNow, 0, pageMax);
    // The last page may be partly filled: with a limit of 50 and 120 people, page 2 runs from 100
    // to the smaller of 149 and 119. With no people last is -1, so the loop does not run and a
    // null list is not touched.
    const int last = std::min(pageNow * cellLimit + cellLimit - 1, count - 1);
    for (int i = pageNow * cellLimit; i <= last; ++i) {
        createCell((*list)[static_cast<size_t>(i)]);
    }
    if (engine::GameObject* o = child(resultLabelPath)) {
        if (auto* label = o->GetComponent<engine::UILabel>()) {
            label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::SearchResultFormat), {std::to_string(count)}));
        }
    }
    updateNoCellLabel();
    const auto enable = [](engine::GameObject* button, bool on) {
        if (auto* b = button ? button->GetComponent<engine::UIButton>() : nullptr) {
            b->SetIsEnabled(on);
        }
    };
    // A button is enabled only if there is a page on its side; with a single page both are off.
    enable(NextPageButton(), pageMax >= 1 && pageNow < pageMax);
    enable(PrevPageButton(), pageMax >= 1 && pageNow > 0);
}

void RegisterListPanel::movePage(int step)
{
    // Clamping means a step past either end stays on the same page, whose rows are then simply
    // built again.
    pageNow = std::clamp(pageNow + step, 0, pageMax);
    RefleshCellList();
}

void RegisterListPanel::NextPageButtonClick() { movePage(1); }
void RegisterListPanel::PrevPageButtonClick() { movePage(-1); }

void RegisterListPanel::OnValueChangeTypePullDown()
{
    // Reset before the base class handles the change, so that rows rebuilt there start from the
    // first page of the new selection.
    pageNow = 0;
    HumanListPanel::OnValueChangeTypePullDown();
}

void RegisterListPanel::OnValueChangeSortPullDown()
{
    // The same order matters here: a new sorting is shown from its beginning.
    pageNow = 0;
    HumanListPanel::OnValueChangeSortPullDown();
}

void RegisterListPanel::GoMeetConfirm(AnimalData* target)
{
    const HumanData* player = WorldData::PlayerData();
    AbstractRoot* root = Root();
    if (!target || !player || !root) {
        return;
    }
    // The list takes a share in the target, which keeps the citizen alive until the player has
    // answered.
    goMeetTarget = target->shared_from_this();
    constexpr uint32_t meetItem = ItemLabel::FriendListAutoMove;
    // The answer can come after this list is gone; the Ref then gives null and nothing is used.
    const engine::Ref<RegisterListPanel> self = this;
    // The item handed over pairs the item's id with the number the player holds at this moment.
    root->AddGoMeetConfirmPanel(target, ItemData(meetItem, player->CountItem(meetItem)), [self](const ItemData& item) {
        if (RegisterListPanel* p = self.Get()) {
            p->useAutoMoveItem(item);
        }
    });
}

void RegisterListPanel::useAutoMoveItem(const ItemData& item)
{
    // The target is read before CloseAll, since it is a member of this panel, which is about to
    // close.
    UseGoMeetItem(goMeetTarget.get(), item);
    CloseAll();
}

// ---- RegisterListCell ----

void RegisterListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    HumanListCell::ReadFields(fields);
    engine::Fields::Read(fields, "GoButton", goButtonPath);
}

bool RegisterListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<RegisterListCell> table{
        {"GoButtonClick", [](RegisterListCell& c, const std::any&) { c.GoButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || HumanListCell::HandleMessage(name, argument);
}

engine::GameObject* RegisterListCell::GoButton() const
{
    return goButtonPath.empty() ? nullptr : GetGameObject().FindChild(goButtonPath);
}

bool RegisterListCell::CanGo() const
{
    const HumanData* player = WorldData::PlayerData();
    const HumanData* human = Human();
    // Both people must exist, the player must be neither under home restraint nor a dead viewer,
    // and the citizen must be living. The null tests come first because the later ones call
    // through the pointers.
    return player && !player->IsHomeRestraint() && !player->IsDeadViewPC() && human && human->IsLiving();
}

void RegisterListCell::Initialize(HumanListPanel* panel, const std::shared_ptr<HumanData>& human)
{
    HumanListCell::Initialize(panel, human);
    if (engine::GameObject* go = GoButton()) {
        // The button is set both ways, so a row shows it or hides it according to its own person.
        go->SetActive(CanGo());
    }
}

void RegisterListCell::GoButtonClick()
{
    // Asked again on the click, because the player or the citizen may have changed since the row
    // was built.
    if (!CanGo()) {
        return;
    }
    // Premium players go on to the confirmation; the others are shown the premium panel and no
    // item is touched.
    if (PremiumData::IsPremium()) {
        // The row may sit in another kind of list, which has no GoMeetConfirm; the cast then gives
        // null and no confirmation opens.
        if (auto* list = dynamic_cast<RegisterListPanel*>(ParentPanel())) {
            list->GoMeetConfirm(Human());
        }
    } else if (AbstractRoot* root = Root()) {
        root->AddPremiumPanel(PremiumPanel::Mode::Induction, nullptr);
    }
    // Reached from both branches, so the click is heard whichever panel follows.
    playSE("se_ok");
}

engine::GameObject* AbstractRoot::AddRegisterPanel() { return AddPlainPanel<RegisterPanel>("RegisterPanel"); }

engine::GameObject* AbstractRoot::AddRegisterListPanel(std::vector<std::shared_ptr<HumanData>> humans, std::optional<std::string> title)
{
    return AddPlainPanel<RegisterListPanel>("RegisterListPanel", std::move(humans), std::move(title));
}

} // namespace kingdom
