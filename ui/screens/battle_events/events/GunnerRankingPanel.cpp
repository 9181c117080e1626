// GunnerRankingPanel: the members or applicants sorted by this year's explore points, their shared ranks, the help alert and the rows' profiles; the root's opener.
#include "ui/screens/battle_events/events/GunnerRankingPanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/RankingOrder.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Ranks citizens by this year's explore points in a list panel with one row each. Initialize takes
// the source list for the mode, sorts it and stores it in humans; after the shared set-up
// createCellList turns that list into rows. Ranks are worked out from the stored order, so the
// sort has to come before the rows. A tapped row reaches OpenProfilePanel through its parentPanel
// reference. The world pause taken in Initialize is given back by Close or, failing that, by
// OnDestroy.
void GunnerRankingPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "HelpButton", helpButtonPath);
}

bool GunnerRankingPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<GunnerRankingPanel> table{
        {"HelpButtonClick", [](GunnerRankingPanel& p, const std::any&) { p.HelpButtonClick(); }},
    };
    // The panel's own table goes first; a name it lacks falls through to the list panel.
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UIButton* GunnerRankingPanel::HelpButton() const
{
    engine::GameObject* o = helpButtonPath.empty() ? nullptr : GetGameObject().FindChild(helpButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

void GunnerRankingPanel::Start()
{
    AbstractListPanel::Start();
    playSE("se_winopen");
}

void GunnerRankingPanel::Initialize(Mode mode)
{
    pause.Hold(WorldData::PauseMode::Ranking);
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyGunner* gunners = companys ? companys->Gunners.get() : nullptr;
    SystemText title = SystemText::None;
    // Stays without a value when there is no company data or no gunner corps, so Humans() can tell
    // that case from an empty corps. Both end up with no rows.
    std::optional<std::vector<std::shared_ptr<HumanData>>> list;
    if (mode == Mode::Applicant) {
        if (gunners) {
            list = gunners->GetCandidateList();
        }
        title = SystemText::GunnerApplicantRanking;
    } else if (mode == Mode::Explore) {
        if (gunners) {
            list = gunners->CurrentMembers();
        }
        title = SystemText::GunnerExploreRanking;
    } else {
        return;
    }
    if (list) {
        WorldData::SortHuman(WorldData::SortType::ExplorePointYearDescendingOrder, *list);
    }
    // createCellList reads humans and not the local list, so this must be set before the rows are
    // made.
    humans = std::move(list);
    if (engine::UIButton* help = HelpButton()) {
        help->GetGameObject().SetActive(mode == Mode::Applicant);
    }
    addCommonParts(SystemTextExt::GetText(title), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::RankingNoCell));
    initialize();
    createCellList();
    refleshScrollView();
}

void GunnerRankingPanel::createCellList()
{
    // The copy holds a share in each citizen while the rows are built, and a missing list becomes
    // an empty one.
    const std::vector<std::shared_ptr<HumanData>> list = humans.value_or(std::vector<std::shared_ptr<HumanData>>{});
    // Equal points share a rank and the next rank skips ahead: 300, 300 and 120 points give 1, 1
    // and 3. A null entry counts as 0 points.
    const std::vector<int32_t> ranks =
        CompetitionRanks(list, [](const std::shared_ptr<HumanData>& man) { return man ? man->ExplorePointLocal() : 0; });
    for (size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* row = createCell();
        // A row that can't be made or lacks the cell component is passed over; the others keep
        // their own rank, because ranks are looked up by list index.
        if (GunnerRankingCell* cell = row ? row->GetComponent<GunnerRankingCell>() : nullptr) {
            cell->Initialize(this, list[i], ranks[i]);
        }
    }
    // Comes after the loop, because the text for an empty list depends on whether rows were made.
    updateNoCellLabel();
}

void GunnerRankingPanel::HelpButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The close button carries this panel's object and a message name that is absent from the
    // panel's own table, so AbstractListPanel::HandleMessage receives it.
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::GunnerRankingHelpMessage),
                        AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(),
                                                std::string("alertCloseButtonClick"), true, AtlasImage::button_foot_green,
                                                false, true),
                        SystemTextExt::GetText(SystemText::GunnerRankingHelpTitle), true);
}

void GunnerRankingPanel::OpenProfilePanel(HumanData* data)
{
    playSE("se_ok");
    openProfilePanel(data);
}

void GunnerRankingPanel::Close()
{
    // A repeated Close stops here, before the pause and the base class are touched again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

void GunnerRankingPanel::OnDestroy()
{
    // Covers a panel destroyed without Close. After a normal Close this is a further Release, so
    // Release has to accept a hold already given back.
    pause.Release();
    AbstractListPanel::OnDestroy();
}

// ---- GunnerRankingCell ----

void GunnerRankingCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "RankLabel", rankLabelPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "PointLabel", pointLabelPath);
}

bool GunnerRankingCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<GunnerRankingCell> table{
        {"OnClick", [](GunnerRankingCell& c, const std::any&) { c.OnClick(); }},
    };
    return table.Dispatch(*this, name, argument) || engine::Component::HandleMessage(name, argument);
}

engine::UILabel* GunnerRankingCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* GunnerRankingCell::RankLabel() const { return label(rankLabelPath); }
engine::UILabel* GunnerRankingCell::NameLabel() const { return label(nameLabelPath); }
engine::UILabel* GunnerRankingCell::PointLabel() const { return label(pointLabelPath); }

void GunnerRankingCell::Initialize(GunnerRankingPanel* panel, std::shared_ptr<HumanData> man, int32_t rank)
{
    // Without a citizen the row keeps its template texts and gets no parentPanel, so a tap on it
    // does nothing.
    if (!man) {
        return;
    }
    parentPanel = panel;
    // The cell becomes a co-owner of the citizen, which keeps the raw pointer handed out by
    // OnClick valid while the cell lives. From here on only data may be used, as man has been
    // moved from.
    data = std::move(man);
    if (engine::UILabel* l = RankLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::RankFormat), {EngineUtility::CommaNumber3(rank)}));
    }
    if (engine::UILabel* l = NameLabel()) {
        l->SetText(data->AutoNameLong().value_or(""));
    }
    if (engine::UILabel* l = PointLabel()) {
        // Shows the same yearly figure that createCellList ranks by, so the text and the rank
        // agree.
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PointFormat),
                                         {EngineUtility::CommaNumber3(data->ExplorePointLocal())}));
    }
}

void GunnerRankingCell::OnClick()
{
    if (GunnerRankingPanel* panel = parentPanel.Get()) {
        panel->OpenProfilePanel(data.get());
    }
}

engine::GameObject* AbstractRoot::AddGunnerRankingPanel(GunnerRankingPanel::Mode mode)
{
    return AddPlainPanel<GunnerRankingPanel>("GunnerRankingPanel", mode);
}

} // namespace kingdom
