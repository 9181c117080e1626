// LeaguePanel: the board's ranking slots with the shared ranks, the match rows with their marks, and the fighters' profiles; the root's opener.
#include "ui/screens/battle_events/contests/LeaguePanel.h"

#include <nlohmann/json.hpp>

#include "battle/MatchInfo.h"
#include "battle/WinLossRecord.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Shows the strikers' league: a fixed set of ranking slots above a scrolling list of matches.
// LeaguePanel::Initialize takes the fighters from the company's strikers, works out shared ranks
// from their win-loss records and fills one LeagueRankingCell per slot, then createCellList adds a
// LeagueCell row per match. Widget paths are read in ReadFields and looked up on each use, so an
// unbound widget is skipped. A ranking cell keeps its fighter and its panel, and a click on it
// goes back through the panel to open the profile. The world pause taken in Initialize is held
// until Close or OnDestroy.
WinLossRecord leagueRecord(const HumanData& man)
{
    const WinLossRecord* record = man.MatchPointLocal();
    // A fighter without a record counts with a default one, so ranking and display need no null
    // check.
    return record ? *record : WinLossRecord();
}

} // namespace

void LeaguePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    std::vector<std::string> paths;
    engine::Fields::Read(fields, "RankingCells", paths);
    // Paths beyond the fixed slots are ignored; slots without a path stay empty and RankingCell
    // returns null for them.
    for (size_t i = 0; i < paths.size() && i < rankingCellPaths.size(); ++i) {
        rankingCellPaths[i] = paths[i];
    }
}

LeagueRankingCell* LeaguePanel::RankingCell(int index) const
{
    if (index < 0 || index >= rankingSlots || rankingCellPaths[static_cast<size_t>(index)].empty()) {
        return nullptr;
    }
    engine::GameObject* o = GetGameObject().FindChild(rankingCellPaths[static_cast<size_t>(index)]);
    return o ? o->GetComponent<LeagueRankingCell>() : nullptr;
}

// Returns one rank per fighter, at the same index, which Initialize relies on. Each fighter is
// compared only with the one before, so the list must already be ordered best first. Equal records
// share a rank and the next different one takes its position: records 3-0, 2-1, 2-1, 1-2 give
// ranks 1, 2, 2, 4.
std::vector<int32_t> LeaguePanel::LeagueRanks(const std::vector<std::shared_ptr<HumanData>>& fighters)
{
    std::vector<int32_t> ranks;
    int32_t rank = 1;
    for (size_t i = 0; i < fighters.size(); ++i) {
        if (i > 0 && fighters[i] && fighters[i - 1]) {
            const WinLossRecord now = leagueRecord(*fighters[i]);
            const WinLossRecord before = leagueRecord(*fighters[i - 1]);
            // Position i counts from 0, so a new rank is i + 1; otherwise the previous rank
            // carries over as a tie.
            if (now.Win() < before.Win() || now.Loss() != before.Loss()) {
                rank = static_cast<int32_t>(i) + 1;
            }
        } else if (i > 0) {
            // With a null entry on either side there is nothing to compare, so no tie is assumed
            // and the position is the rank.
            rank = static_cast<int32_t>(i) + 1;
        }
        ranks.push_back(rank);
    }
    return ranks;
}

void LeaguePanel::Start()
{
    AbstractListPanel::Start();
    playSE("se_winopen");
}

void LeaguePanel::Initialize()
{
    // Paired with the Release in Close and in OnDestroy.
    pause.Hold(WorldData::PauseMode::Etc);
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyStriker* strikers = companys ? companys->Strikers.get() : nullptr;
    const std::vector<std::shared_ptr<HumanData>> fighters =
        strikers ? strikers->LeagueFighters() : std::vector<std::shared_ptr<HumanData>>{};
    const std::vector<int32_t> ranks = LeagueRanks(fighters);
    // Runs over the slots, not the fighters: surplus slots are hidden, and fighters past the last
    // slot are not shown. Without company or striker data the list is empty and every bound slot
    // is hidden.
    for (int i = 0; i < rankingSlots; ++i) {
        LeagueRankingCell* cell = RankingCell(i);
        if (!cell) {
            continue;
        }
        const auto at = static_cast<size_t>(i);
        if (at < fighters.size() && fighters[at]) {
            cell->GetGameObject().SetActive(true);
            cell->Initialize(this, fighters[at], ranks[at]);
        } else {
            cell->GetGameObject().SetActive(false);
        }
    }
    addCommonParts(SystemTextExt::GetText(SystemText::TitleStrikerLeague), true, true);
    initialize();
    createCellList();
    // Comes after createCellList so that the match rows already exist when the view is refreshed.
    refleshScrollView();
}

void LeaguePanel::createCellList()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyStriker* strikers = companys ? companys->Strikers.get() : nullptr;
    if (!strikers) {
        return;
    }
    for (const MatchInfo& match : strikers->LeagueInformation()) {
        engine::GameObject* row = createCell();
        // A row that could not be made, or that has no LeagueCell, is passed over and the
        // remaining matches are still listed.
        if (LeagueCell* cell = row ? row->GetComponent<LeagueCell>() : nullptr) {
            cell->Initialize(this, match);
        }
    }
}

// Public way in for the ranking cells, which pass their fighter here on a click.
void LeaguePanel::OpenProfilePanel(HumanData* data) { openProfilePanel(data); }

void LeaguePanel::Close()
{
    // A repeated call must not release the pause or run the base close again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

void LeaguePanel::OnDestroy()
{
    // Covers a panel destroyed without Close, which would otherwise leave its pause held.
    pause.Release();
    AbstractListPanel::OnDestroy();
}

// ---- LeagueRankingCell ----

void LeagueRankingCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "RankLabel", rankLabelPath);
    engine::Fields::Read(fields, "WinLoseLabel", winLoseLabelPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
}

bool LeagueRankingCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<LeagueRankingCell> table{
        {"ProfileButtonClick", [](LeagueRankingCell& c, const std::any&) { c.ProfileButtonClick(); }},
    };
    // The base class sees a message only when this cell's own table does not handle it.
    return table.Dispatch(*this, name, argument) || AbstractListCell::HandleMessage(name, argument);
}

namespace {

// Gives null for an empty path, a missing child or a child without a label, so callers test the
// result before use.
engine::UILabel* leagueLabelAt(const engine::GameObject& self, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : self.FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

} // namespace

engine::UILabel* LeagueRankingCell::RankLabel() const { return leagueLabelAt(GetGameObject(), rankLabelPath); }
engine::UILabel* LeagueRankingCell::WinLoseLabel() const { return leagueLabelAt(GetGameObject(), winLoseLabelPath); }
engine::UILabel* LeagueRankingCell::NameLabel() const { return leagueLabelAt(GetGameObject(), nameLabelPath); }

// The number is put into the language's rank format; only English then gets an ordinal ending, so
// rank 2 has "nd" added and rank 4 "th".
std::string LeagueRankingCell::RankText(int32_t rank)
{
    std::string text = StringExt::FormatText(SystemTextExt::Text(SystemText::RankFormat), {EngineUtility::CommaNumber3(rank)});
    if (LanguageSettings::IsEnglish()) {
        switch (rank) {
        case 1: text += "st"; break;
        case 2: text += "nd"; break;
        case 3: text += "rd"; break;
        default: text += "th"; break;
        }
    }
    return text;
}

// Keeps shared ownership of the fighter, since ProfileButtonClick needs him long after this call.
// A null fighter shows a default record and an empty name.
void LeagueRankingCell::Initialize(LeaguePanel* panel, std::shared_ptr<HumanData> fighter, int32_t rank)
{
    parentPanel = panel;
    data = std::move(fighter);
    if (engine::UILabel* label = RankLabel()) {
        label->SetText(RankText(rank));
    }
    const WinLossRecord record = data ? leagueRecord(*data) : WinLossRecord();
    if (engine::UILabel* label = WinLoseLabel()) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::WinLoseFormat),
                                             {std::to_string(record.Win()), std::to_string(record.Loss())}));
    }
    if (engine::UILabel* label = NameLabel()) {
        label->SetText(data ? data->AutoNameLong().value_or("") : "");
    }
}

void LeagueRankingCell::ProfileButtonClick()
{
    playSE("se_ok");
    // The panel is fetched at click time and may be null; then only the sound plays.
    if (LeaguePanel* panel = parentPanel.Get()) {
        panel->OpenProfilePanel(data.get());
    }
}

// ---- LeagueCell ----

const engine::Color LeagueCell::loseColor = EngineUtility::MakeColor(199, 178, 153, 255);

void LeagueCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "TodayMark", todayMarkPath);
    engine::Fields::Read(fields, "LeftWinMark", leftWinMarkPath);
    engine::Fields::Read(fields, "RightWinMark", rightWinMarkPath);
    engine::Fields::Read(fields, "DateLabel", dateLabelPath);
    engine::Fields::Read(fields, "LeftFighterLabel", leftFighterLabelPath);
    engine::Fields::Read(fields, "RightFighterLabel", rightFighterLabelPath);
}

engine::GameObject* LeagueCell::part(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* LeagueCell::label(const std::string& path) const { return leagueLabelAt(GetGameObject(), path); }

engine::GameObject* LeagueCell::TodayMark() const { return part(todayMarkPath); }
engine::GameObject* LeagueCell::LeftWinMark() const { return part(leftWinMarkPath); }
engine::GameObject* LeagueCell::RightWinMark() const { return part(rightWinMarkPath); }
engine::UILabel* LeagueCell::DateLabel() const { return label(dateLabelPath); }
engine::UILabel* LeagueCell::LeftFighterLabel() const { return label(leftFighterLabelPath); }
engine::UILabel* LeagueCell::RightFighterLabel() const { return label(rightFighterLabelPath); }

// Expects a freshly created row, as createCellList supplies: the losing colour is only ever set,
// never put back, so a row reused for another match would keep it.
void LeagueCell::Initialize(LeaguePanel* /*parentPanel*/, const MatchInfo& match)
{
    if (engine::GameObject* mark = TodayMark()) {
        mark->SetActive(match.IsToday());
    }
    if (engine::GameObject* mark = LeftWinMark()) {
        mark->SetActive(match.IsWinLeft());
    }
    if (engine::GameObject* mark = RightWinMark()) {
        mark->SetActive(match.IsWinRight());
    }
    auto fighterName = [](const std::shared_ptr<HumanData>& fighter) {
        // A side with no fighter yet shows the "none" text, while a fighter without a name shows
        // an empty label.
        return fighter ? fighter->AutoNameLong().value_or("") : SystemTextExt::Text(SystemText::None);
    };
    if (engine::UILabel* left = LeftFighterLabel()) {
        left->SetText(fighterName(match.Left()));
        // The loser is recognised by the other side's win, so a match with no winner leaves both
        // names in their own colour.
        if (match.IsWinRight()) {
            left->SetColor(loseColor);
        }
    }
    if (engine::UILabel* right = RightFighterLabel()) {
        right->SetText(fighterName(match.Right()));
        if (match.IsWinLeft()) {
            right->SetColor(loseColor);
        }
    }
    if (engine::UILabel* date = DateLabel()) {
        // Match days count from 0 and are shown from 1: day 8 reads as 9.
        date->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::DayFormat), {std::to_string(match.Day() + 1)}));
    }
}

engine::GameObject* AbstractRoot::AddLeaguePanel() { return AddPlainPanel<LeaguePanel>("StrikerLeaguePanel"); }

} // namespace kingdom
