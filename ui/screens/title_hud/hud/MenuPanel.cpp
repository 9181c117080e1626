// MenuPanel and MenuCell: building the menu's buttons from its entries and running an entry's opener; the root's menus (their entries and openers).
#include "ui/screens/title_hud/hud/MenuPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterGacha.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/TournamentPanel.h"
#include "ui/screens/battle_events/events/GunnerRankingPanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/life_town/boards/GossipHeroPanel.h"
#include "ui/screens/life_town/boards/GossipMemberListPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/hud/MenuCell.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// Builds menu panels whose buttons come from a list of entries, and defines the entries of each
// menu of the root. The root's Add functions go through openMenu, which creates the panel and
// passes the result of MenuEntries to Initialize. Initialize clones a template for the entries,
// and MenuCell::Set gives a clone its label, switches and opener. Openers run on a press and reach
// the root through a checked reference, so they may outlive it. The pause taken in Initialize is
// released by Close or OnDestroy.
void MenuPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Node", nodePath);
    engine::Fields::Read(fields, "Grid", gridPath);
    engine::Fields::Read(fields, "CloseFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "InteriorModeButtonNode", interiorModePath);
}

engine::GameObject* MenuPanel::child(const std::string& path) const
{
    // An unset path counts as a missing part, so Initialize handles both cases with the same null
    // check.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void MenuPanel::Initialize(std::string title, std::vector<MenuData> data)
{
    // A menu opened while another one holds the menu pause takes no hold of its own, so closing
    // the inner menu leaves the world paused for the outer one.
    if (!WorldData::IsMenu()) {
        pause.Hold(WorldData::PauseMode::Menu);
    }
    addCommonParts(std::move(title), true, true);
    initialize();
    engine::GameObject* node = child(nodePath);
    engine::GameObject* gridObject = child(gridPath);
    engine::GameObject* footerObject = child(closeFooterPath);
    FooterButton* footer = footerObject ? footerObject->GetComponent<FooterButton>() : nullptr;
    engine::GameObject* interiorNode = child(interiorModePath);
    // Template, grid and footer are required, and the panel asks to close itself without them. The
    // interior template is optional and affects just its own entry.
    if (!node || !gridObject || !footer) {
        CloseButtonClick();
        return;
    }
    // The templates stay in the panel as sources for cloning and must not show as buttons
    // themselves. addNode switches the copies on.
    node->SetActive(false);
    if (interiorNode) {
        interiorNode->SetActive(false);
    }
    for (const MenuData& entry : data) {
        addNode(entry, *node, interiorNode, *gridObject);
    }
    // Runs after the loop because the clones are all put at local position zero and would
    // otherwise lie on top of each other.
    if (auto* grid = gridObject->GetComponent<engine::UIGrid>()) {
        grid->Reposition();
    }
    const engine::Ref<MenuPanel> self(this);
    footer->SetButtonEvent(this, [self] {
        if (MenuPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

void MenuPanel::addNode(const MenuData& entry, engine::GameObject& node, engine::GameObject* interiorNode,
                        engine::GameObject& grid)
{
    // The interior entry is recognised by its label text and not by a flag, so it must be built
    // with the same system text in MenuEntries.
    const bool interior = entry.Label() == SystemTextExt::GetText(SystemText::InteriorMode).value_or("");
    if (interior && !interiorNode) {
        return;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(interior ? *interiorNode : node, &grid);
    if (!copy) {
        return;
    }
    // The template was switched off in Initialize, so its copy has to be switched on here.
    // MenuCell::Set may hide it again for an inactive entry.
    copy->SetActive(true);
    engine::Transform& t = copy->GetTransform();
    // Clears what the copy took over from the template. The local position is set after the world
    // position, so the clone ends at the grid's origin.
    t.SetPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    nodes.emplace_back(copy);
    // The interior copy keeps the button of its own template. The entry's switches and opener are
    // not applied to it, which is why that entry can have a null opener.
    if (interior) {
        return;
    }
    if (auto* cell = copy->GetComponent<MenuCell>()) {
        // The pointer leads into the list that Initialize owns and is valid only during this call,
        // so the cell must copy what it needs later.
        cell->Set(this, &entry);
    } else {
        // A copy without a MenuCell could not show a label or react to a press, so it is hidden.
        copy->SetActive(false);
    }
}

void MenuPanel::Close()
{
    pause.Release();
    AbstractPanel::Close();
}

void MenuPanel::OnDestroy()
{
    // Covers a panel that is destroyed without Close, which would otherwise leave the world
    // paused.
    pause.Release();
    AbstractPanel::OnDestroy();
}

// ---- MenuCell ----

void MenuCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "ButtonLabel", labelPath);
}

engine::UILabel* MenuCell::ButtonLabel() const
{
    // Looked up on each call and not cached. Set treats a null result as a reason to hide the
    // cell.
    engine::GameObject* o = labelPath.empty() ? nullptr : GetGameObject().FindChild(labelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void MenuCell::Set(MenuPanel* panel, const MenuPanel::MenuData* data)
{
    SetPanel(panel);
    engine::UIButton* button = Button();
    engine::UILabel* label = ButtonLabel();
    if (!button || !label || !panel || !data) {
        GetGameObject().SetActive(false);
        return;
    }
    // The two switches are independent: the enable flag acts on the button alone, while the active
    // flag hides the whole cell. An entry can therefore be visible but disabled.
    WidgetUtility::ButtonSetEnabled(button, data->EnableFlag());
    GetGameObject().SetActive(data->ActiveFlag());
    label->SetText(data->Label());
    // An entry without an opener keeps its label and switches but gets no click from here.
    if (!data->Callback()) {
        return;
    }
    const engine::Ref<MenuPanel> owner(panel);
    // The opener is copied into the click because the entry behind the data pointer is gone once
    // Initialize returns. The panel is held by reference and tested on each press.
    WidgetUtility::SetButtonEvent(button, [owner, callback = data->Callback()] {
        MenuPanel* p = owner.Get();
        if (p && p->IsEnableButtons()) {
            // The object returned by the opener is ignored, so the sound plays even when nothing
            // opened, as with a trade shop whose gacha is not running.
            callback();
            playSE("se_ok");
        }
    });
}

namespace {

bool menusIsDDCupYear()
{
    // Without save data or a current date this is false, and the menus show their entries for an
    // ordinary year.
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->Today() && info->Today()->IsDDCupYear();
}

// The costume licence of the people group bars resigning.
bool mayResign(const HumanData* player) { return player && !player->IsCostumeLicence(HumanData::Group::People); }

// The first gacha of that kind running now.
const MasterGacha* runningGacha(MasterGacha::GachaType kind)
{
    // Tests the date at the moment of the call and gives null when no gacha of the kind is
    // running, so callers must check.
    return Master::GetGachaRecord([kind](const MasterGacha& g) { return g.Type() == kind && g.IsActiveDate(); });
}

struct MenuTitle {
    const char* name;
    SystemText title;
};

MenuTitle menuTitle(AbstractRoot::MenuKind kind)
{
    using K = AbstractRoot::MenuKind;
    switch (kind) {
    case K::Shop: return {"Shop", SystemText::TitleShopMenu};
    case K::Equipment: return {"Equipment", SystemText::TitleEquipmentMenu};
    case K::Board: return {"Board", SystemText::TitleBoardMenu};
    case K::Knights: return {"Knights", SystemText::TitleKnightsMenu};
    case K::Strikers: return {"Strikers", SystemText::TitleStrikersMenu};
    case K::Gunners: return {"Gunners", SystemText::TitleGunnersMenu};
    case K::Farmers: return {"Farmers", SystemText::TitleFarmersMenu};
    case K::School: return {"School", SystemText::TitleSchoolMenu};
    case K::Gossip: return {"Gossip", SystemText::GossipBoard};
    case K::Character: return {"Character", SystemText::TitleCharacterMenu};
    }
    // Reached only by a value outside the listed kinds. It gets the shop's title, while
    // MenuEntries gives it an empty list.
    return {"Shop", SystemText::TitleShopMenu};
}

} // namespace

engine::GameObject* AbstractRoot::openMenu(MenuKind kind)
{
    engine::GameObject* object = AddPanel("MenuPanel", true);
    MenuPanel* panel = object ? object->GetComponent<MenuPanel>() : nullptr;
    if (!panel) {
        return nullptr;
    }
    const MenuTitle title = menuTitle(kind);
    // All menus share one template, so the kind goes into the object's name, for example
    // "MenuPanel(Shop)".
    object->SetName(std::string("MenuPanel(") + title.name + ")");
    // The entries are built once, at opening. Labels and switches keep that state while the menu
    // is open, whereas the openers look up their data when pressed.
    panel->Initialize(SystemTextExt::Text(title.title), MenuEntries(kind));
    return object;
}

engine::GameObject* AbstractRoot::AddShopMenuPanel() { return openMenu(MenuKind::Shop); }

engine::GameObject* AbstractRoot::AddEquipmentMenuPanel() { return openMenu(MenuKind::Equipment); }

engine::GameObject* AbstractRoot::AddBoardMenuPanel() { return openMenu(MenuKind::Board); }

engine::GameObject* AbstractRoot::AddKnightsMenuPanel() { return openMenu(MenuKind::Knights); }

engine::GameObject* AbstractRoot::AddStrikersMenuPanel() { return openMenu(MenuKind::Strikers); }

engine::GameObject* AbstractRoot::AddGunnersMenuPanel() { return openMenu(MenuKind::Gunners); }

engine::GameObject* AbstractRoot::AddFarmersMenuPanel() { return openMenu(MenuKind::Farmers); }

engine::GameObject* AbstractRoot::AddSchoolMenuPanel() { return openMenu(MenuKind::School); }

engine::GameObject* AbstractRoot::AddGossipMenuPanel() { return openMenu(MenuKind::Gossip); }

engine::GameObject* AbstractRoot::AddCharacterMenuPanel() { return openMenu(MenuKind::Character); }

std::vector<MenuPanel::MenuData> AbstractRoot::MenuEntries(MenuKind kind)
{
    const engine::Ref<AbstractRoot> self(this);
    // An opening through this root while it lives; none without one.
    const auto opening = [self](std::function<engine::GameObject*(AbstractRoot&)> open) -> MenuData::OpenCallback {
        // Keeps a missing opener null. Wrapped in a lambda it would look like a real callback to
        // MenuCell::Set, and a press would call an empty function and throw.
        if (!open) {
            return nullptr;
        }
        return [self, open = std::move(open)]() -> engine::GameObject* {
            AbstractRoot* root = self.Get();
            return root ? open(*root) : nullptr;
        };
    };
    // An entry labelled with a system text, opening through this root.
    const auto entry = [opening](SystemText label, std::function<engine::GameObject*(AbstractRoot&)> open,
                                 bool active = true, bool enable = true) {
        return MenuData(SystemTextExt::Text(label), opening(std::move(open)), active, enable);
    };
    // Used only while the entries are built. The openers ask WorldData again instead of capturing
    // this pointer, so they act on the player of the moment.
    HumanData* player = WorldData::PlayerData();
    const bool cupYear = menusIsDDCupYear();
    std::vector<MenuData> data;
    switch (kind) {
    case MenuKind::Shop:
        data.push_back(entry(SystemText::ChargesShop, [](AbstractRoot& r) { return r.AddShopPanel(100, nullptr); }));
        data.push_back(entry(SystemText::ChargesItemConfirm, [](AbstractRoot& r) {
            // The filter takes charge items but leaves out ids 4021 and 4440, which therefore do
            // not appear in this confirmation list.
            return r.AddItemSelectListPanel(
                Filter::ChargesItemFilterArray(), Sort::ChargesItemSortArray(),
                [](const ItemData& item) { return item.IsCharges() && item.Id() != 4021 && item.Id() != 4440; },
                nullptr, true, SystemTextExt::Text(SystemText::TitleChargesItemList), std::nullopt, 0, std::nullopt, std::nullopt);
        }));
        data.push_back(entry(SystemText::Shop6, [](AbstractRoot& r) {
            r.OpenOfflineActionList(false);
            // This opener has no panel to hand back. Null is harmless, as the cell ignores the
            // result.
            return static_cast<engine::GameObject*>(nullptr);
        }));
        for (const auto& shop : {std::pair{SystemText::TradeShop1, MasterGacha::GachaType::Amber1},
                                 std::pair{SystemText::TradeShopAmberToItem, MasterGacha::GachaType::Amber2}}) {
            // The kind is captured by value because the loop variable no longer exists when the
            // button is pressed.
            data.push_back(entry(shop.first, [kind = shop.second](AbstractRoot& r) -> engine::GameObject* {
                // Searched on the press and not when the menu is built, so a gacha that ended
                // while the menu was open opens nothing.
                const MasterGacha* gacha = runningGacha(kind);
                return gacha ? r.AddTradeShopListPanel(gacha->ItemId(), nullptr, gacha->Lottery1Id()) : nullptr;
            }));
        }
        data.push_back(entry(SystemText::AmberDeliveryTitle, [](AbstractRoot& r) { return r.AddItemToAmberListPanel(nullptr); }));
        data.push_back(entry(SystemText::TradeShopZircon,
                             [](AbstractRoot& r) { return r.AddTradeShopListPanel(3203, nullptr, std::nullopt); }));
        data.push_back(entry(SystemText::FigureShop, [](AbstractRoot& r) { return r.AddShopPanel(9, nullptr); }));
        break;
    // The braces limit the locals to this case. Without them the later case labels would jump past
    // their initialisation, which does not compile.
    case MenuKind::Equipment: {
        // Controls the active flag of two entries, recycling and the shop for item 3202. Without a
        // record for item 4810 both are still in the list but hidden.
        const bool recycle = Master::GetItemRecord(4810) != nullptr;
        const MasterItem* training = Master::GetItemRecord(3201);
        data.push_back(entry(SystemText::WeaponChange, [](AbstractRoot& r) { return r.AddWeaponChangeListPanel(nullptr); }));
        data.push_back(entry(SystemText::SkillSet, [](AbstractRoot& r) { return r.AddSkillSetPanel(nullptr); }));
        data.push_back(entry(SystemText::WeaponFusion, [](AbstractRoot& r) { return r.AddWeaponFusionPanel(); }));
        // Unlike the recycling entries, this one is left out of the list altogether when the
        // record is missing or its second effect value is 0 or less.
        if (training && training->EffectValue2() > 0) {
            data.push_back(entry(SystemText::SkillTrainingTitle, [](AbstractRoot& r) -> engine::GameObject* {
                const HumanData* me = WorldData::PlayerData();
                return me ? r.AddSkillTrainingPanel(me->AnimalId()) : nullptr;
            }));
        }
        data.push_back(entry(SystemText::WeaponRecycle, [](AbstractRoot& r) { return r.AddWeaponRecycleListPanel(nullptr); }, recycle));
        data.push_back(entry(SystemText::TradeShop3,
                             [](AbstractRoot& r) { return r.AddTradeShopListPanel(3202, nullptr, std::nullopt); }, recycle));
        data.push_back(entry(SystemText::TradeShop2,
                             [](AbstractRoot& r) { return r.AddTradeShopListPanel(3201, nullptr, std::nullopt); }));
        break;
    }
    case MenuKind::Board: {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        const CompanyKnight* knights = companys ? companys->Knights.get() : nullptr;
        // The board has a single tournament entry, so mode and label must change together or the
        // button would open a different tournament from the one it names.
        TournamentPanel::Mode mode = TournamentPanel::Mode::KnightsChivalric;
        SystemText label = SystemText::KnightsChivalricTournament;
        // The cup year is tested first and wins: a player entered for the knights' choice still
        // gets the cup entry in such a year. The ordinary tournament remains when neither test
        // holds.
        if (cupYear) {
            mode = TournamentPanel::Mode::DDCup;
            label = SystemText::DDCupTournament;
        } else if (knights && knights->IsChoiceEntry(player)) {
            mode = TournamentPanel::Mode::KnightsChoose;
            label = SystemText::KnightsChooseTournament;
        }
        data.push_back(entry(SystemText::Calendar, [](AbstractRoot& r) { return r.AddCalendarPanel(); }));
        data.push_back(entry(SystemText::Register, [](AbstractRoot& r) { return r.AddRegisterPanel(); }));
        data.push_back(entry(SystemText::ItemDictionary, [](AbstractRoot& r) { return r.AddItemDictionaryPanel(); }));
        // The mode is captured by value, so the button opens the tournament its label names even
        // if the date changes while the menu is open.
        data.push_back(entry(label, [mode](AbstractRoot& r) { return r.AddTournamentPanel(mode); }));
        data.push_back(entry(SystemText::ParliamentaryBoard, [](AbstractRoot& r) { return r.AddParliamentaryPanel(); }));
        // Opens a second menu through openMenu. If this one still holds the menu pause, the new
        // one takes none.
        data.push_back(entry(SystemText::GossipBoard, [](AbstractRoot& r) { return r.AddGossipMenuPanel(); }));
        data.push_back(entry(SystemText::RecipeBook, [](AbstractRoot& r) {
            return r.AddItemFusionListPanel(FusionPlace::Kitchen, true, false, nullptr);
        }));
        data.push_back(entry(SystemText::KingdomMap, [](AbstractRoot& r) { return r.AddMapPanel(); }));
        break;
    }
    case MenuKind::Knights:
        data.push_back(entry(SystemText::KnightsMemberList,
                             [](AbstractRoot& r) { return r.AddGroupMemberListPanel(HumanData::Group::Knight); }));
        data.push_back(entry(SystemText::EventList, [](AbstractRoot& r) { return r.AddGroupEventListPanel(HumanData::Group::Knight); }));
        // One position with two possible entries. In a cup year the menu shows the cup here and
        // hides the choice tournament below; in other years it shows the ordinary tournament and
        // the choice.
        data.push_back(cupYear ? entry(SystemText::DDCupTournament,
                                       [](AbstractRoot& r) { return r.AddTournamentPanel(TournamentPanel::Mode::DDCup); })
                               : entry(SystemText::KnightsChivalricTournament, [](AbstractRoot& r) {
                                     return r.AddTournamentPanel(TournamentPanel::Mode::KnightsChivalric);
                                 }));
        // The last two arguments are active and enable. A knight with the people's costume licence
        // gets true and false, so the entry is visible but disabled. For a player who is no
        // knight, or with no player, it is hidden.
        data.push_back(entry(SystemText::Resignation, [](AbstractRoot& r) { return r.AddResignationPanel(WorldData::PlayerData()); },
                             player && player->IsKnight(), mayResign(player)));
        data.push_back(entry(SystemText::KnightsChooseTournament,
                             [](AbstractRoot& r) { return r.AddTournamentPanel(TournamentPanel::Mode::KnightsChoose); },
                             !cupYear));
        break;
    case MenuKind::Strikers:
        data.push_back(entry(SystemText::StrikersMemberList,
                             [](AbstractRoot& r) { return r.AddGroupMemberListPanel(HumanData::Group::Striker); }));
        data.push_back(entry(SystemText::EventList, [](AbstractRoot& r) { return r.AddGroupEventListPanel(HumanData::Group::Striker); }));
        // Hidden in a cup year, which leaves the member and event lists as the visible entries of
        // this menu.
        data.push_back(entry(SystemText::StrikersLeague, [](AbstractRoot& r) { return r.AddLeaguePanel(); }, !cupYear));
        break;
    case MenuKind::Gunners:
        data.push_back(entry(SystemText::GunnersMemberList,
                             [](AbstractRoot& r) { return r.AddGroupMemberListPanel(HumanData::Group::Gunner); }));
        data.push_back(entry(SystemText::EventList, [](AbstractRoot& r) { return r.AddGroupEventListPanel(HumanData::Group::Gunner); }));
        // Both rankings follow the cup year in the same way and differ only in the mode passed to
        // the panel.
        data.push_back(entry(SystemText::GunnerExploreRanking,
                             [](AbstractRoot& r) { return r.AddGunnerRankingPanel(GunnerRankingPanel::Mode::Explore); },
                             !cupYear));
        data.push_back(entry(SystemText::GunnerApplicantRanking,
                             [](AbstractRoot& r) { return r.AddGunnerRankingPanel(GunnerRankingPanel::Mode::Applicant); },
                             !cupYear));
        // The same rule as for the knights, with membership of the gunners deciding whether the
        // entry is visible.
        data.push_back(entry(SystemText::Resignation, [](AbstractRoot& r) { return r.AddResignationPanel(WorldData::PlayerData()); },
                             player && player->IsGunner(), mayResign(player)));
        break;
    case MenuKind::Farmers:
        data.push_back(entry(SystemText::FarmersMemberList,
                             [](AbstractRoot& r) { return r.AddGroupMemberListPanel(HumanData::Group::Farmer); }));
        data.push_back(entry(SystemText::EventList, [](AbstractRoot& r) { return r.AddGroupEventListPanel(HumanData::Group::Farmer); }));
        data.push_back(entry(SystemText::Resignation, [](AbstractRoot& r) { return r.AddResignationPanel(WorldData::PlayerData()); },
                             player && player->IsFarmer(), mayResign(player)));
        break;
    case MenuKind::School:
        // Students are a people group like the others and use the shared member list, while the
        // teachers have a panel of their own.
        data.push_back(entry(SystemText::StudentList, [](AbstractRoot& r) { return r.AddGroupMemberListPanel(HumanData::Group::School); }));
        data.push_back(entry(SystemText::TeacherList, [](AbstractRoot& r) { return r.AddSchoolTeacherListPanel(); }));
        data.push_back(entry(SystemText::SchoolLessonList, [](AbstractRoot& r) { return r.AddSchoolLessonListPanel(); }));
        data.push_back(entry(SystemText::EventList, [](AbstractRoot& r) { return r.AddGroupEventListPanel(HumanData::Group::School); }));
        break;
    case MenuKind::Gossip: {
        // The entries' labels are the screens' own titles; the hero's names the dragon slayer.
        data.push_back(MenuData(GossipHeroPanel::GetCategoryTitle(), opening([](AbstractRoot& r) { return r.AddGossipHeroPanel(); })));
        using Category = GossipMemberListPanel::Category;
        // The order of this list is the order of the buttons under the hero entry. A new category
        // needs a title from GetCategoryTitle, or its button has an empty label.
        for (Category category : {Category::PopularOfKingdom, Category::RecordOfKingdom, Category::RecordOfPeople,
                                  Category::Voskcon, Category::FishMaster}) {
            data.push_back(MenuData(GossipMemberListPanel::GetCategoryTitle(category).value_or(""),
                                    opening([category](AbstractRoot& r) { return r.AddGossipMemberListPanel(category); })));
        }
        break;
    }
    case MenuKind::Character:
        data.push_back(entry(SystemText::CharacterDetails, [](AbstractRoot& r) {
            return r.AddProfilePanel(WorldData::PlayerData(), nullptr, nullptr, 0);
        }));
        data.push_back(entry(SystemText::Achievement, [](AbstractRoot& r) { return r.AddAchievementListPanel(); }));
        data.push_back(entry(SystemText::CharacterSlot, [](AbstractRoot& r) { return r.AddCharacterSlotListPanel(nullptr); }));
        data.push_back(entry(SystemText::MigrantPasswordIssue, [](AbstractRoot& r) { return r.AddMigrantPasswordIssueListPanel(); }));
        data.push_back(entry(SystemText::MigrantCharacterListTitle, [](AbstractRoot& r) { return r.AddMigrantCharacterListPanel(); }));
        data.push_back(entry(SystemText::MigrantPasswordInput, [](AbstractRoot& r) -> engine::GameObject* {
            // Checked on each press, so a change of premium state while the menu is open counts at
            // once. Without premium the press leads to the premium panel instead of the password
            // input.
            if (PremiumData::IsPremium()) {
                return r.AddMigrantPasswordInputPanel();
            }
            return r.AddPremiumPanel(PremiumPanel::Mode::Induction, nullptr);
        }));
        data.push_back(entry(SystemText::CostumeChangeTitle, [](AbstractRoot& r) {
            return r.AddCostumeChangeWarningPanel(WorldData::PlayerData(), nullptr);
        }));
        data.push_back(entry(SystemText::EnchantChangeListTitle, [](AbstractRoot& r) {
            return r.AddEnchantChangeListPanel(WorldData::PlayerData(), 0, nullptr);
        }));
        // Needs no opener, because addNode catches this label and clones the interior template
        // before a MenuCell is involved. With another label it would become an ordinary button
        // that does nothing.
        data.push_back(entry(SystemText::InteriorMode, nullptr));
        data.push_back(entry(SystemText::MenuRentalCostumes, [](AbstractRoot& r) { return r.AddCostumeBackListPanel(); }));
        break;
    }
    return data;
}

} // namespace kingdom
