// TournamentPanel: reading the contest's matches into the bracket's cells, lines and dates, and the cells' way to a profile; the root's opener.
#include "ui/screens/battle_events/contests/TournamentPanel.h"

#include "battle/DragonDropCup.h"
#include "battle/MatchInfo.h"
#include "battle/TournamentData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Draws a tournament bracket by matching enum member names to template objects. Initialize walks
// the match indices of the chosen contest and hands each match to drawMatch, which fills cells,
// colours the winner's line and writes the day. Cells and lines both pass their entrants through
// rescue4031, so they agree on who stands on the left. A cell keeps its entrant and sends clicks
// back to the panel, which opens the profile. The world pause is held from Initialize until Close
// or OnDestroy.
bool sameCitizen(const HumanData* a, const HumanData* b) { return a && b && a->ManId() == b->ManId(); }

// The sprite of the line object (itself or a descendant) named after the side.
engine::UISprite* bracketSideSprite(engine::GameObject& line, std::string_view side)
{
    // The search goes depth first, starting with the object itself. An object with the right name
    // but no sprite doesn't end it: its children are still tried, and null comes back only when
    // the whole subtree has none.
    if (line.Name() == side) {
        if (auto* sprite = line.GetComponent<engine::UISprite>()) {
            return sprite;
        }
    }
    for (engine::GameObject* child : line.Children()) {
        if (engine::UISprite* sprite = bracketSideSprite(*child, side)) {
            return sprite;
        }
    }
    return nullptr;
}

} // namespace

// Indexed by the numeric value of Mode, so the order here must follow that enum.
const std::array<SystemText, 3> TournamentPanel::titles{
    SystemText::KnightsChivalricTournament, SystemText::KnightsChooseTournament, SystemText::DDCupTournament};
const engine::Color TournamentPanel::winLineColor = EngineUtility::MakeColor(237, 28, 36, 255);

void TournamentPanel::Start()
{
    AbstractPanel::Start();
    playSE("se_winopen");
}

void TournamentPanel::Initialize(Mode mode)
{
    const auto m = static_cast<size_t>(mode);
    // A mode outside the table gives no title instead of reading past the array; a negative value
    // turns into a huge size_t and is caught by the same test.
    addCommonParts(m < titles.size() ? SystemTextExt::GetText(titles[m]) : std::nullopt, true, true);
    initialize();
    pause.Hold(WorldData::PauseMode::Ranking);
    // Any of these three may come back null; the init methods check their parent each time, so a
    // template lacking one group still gets the others drawn.
    cells = GetGameObject().FindChildByName("Cells");
    lines = GetGameObject().FindChildByName("Lines");
    dates = GetGameObject().FindChildByName("Dates");

    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    if (mode == Mode::KnightsChivalric || mode == Mode::KnightsChoose) {
        const CompanyKnight* knights = companys->Knights.get();
        if (!knights) {
            return;
        }
        // The cast relies on Mode and CompanyKnight::Category giving the two knights' tournaments
        // the same values. Changing either enum alone would show the wrong bracket.
        const auto category = static_cast<CompanyKnight::Category>(mode);
        for (const EnumItem& item : EnumUtility::Items<TournamentData::Index>()) {
            const auto index = static_cast<TournamentData::Index>(item.value);
            if (index == TournamentData::Index::Unknown) {
                continue;
            }
            // The member's name is also the template's object name: FirstMatch1 leads to the cells
            // "FirstMatch1Left" and "FirstMatch1Right" and to the line and date "FirstMatch1".
            // Both cells are filled up to FirstMatch8 only; later matches add just a line and a
            // date. Renaming an enum member therefore needs the same change in the template.
            if (const std::optional<MatchInfo> match = knights->GetMatchInfo(category, index)) {
                drawMatch(std::string(item.name), *match, index <= TournamentData::Index::FirstMatch8,
                          index == TournamentData::Index::FinalMatch);
            }
        }
    } else if (mode == Mode::DDCup) {
        const DragonDropCup* cup = companys->DDCup.get();
        if (!cup) {
            return;
        }
        for (const EnumItem& item : EnumUtility::Items<DragonDropCup::Index>()) {
            const auto index = static_cast<DragonDropCup::Index>(item.value);
            if (index == DragonDropCup::Index::Unknown) {
                continue;
            }
            const std::optional<MatchInfo> match = cup->GetMatchInfo(index);
            if (!match) {
                continue;
            }
            const std::string name(item.name);
            if (index >= DragonDropCup::Index::SecondMatch1 && index <= DragonDropCup::Index::SecondMatch4) {
                // The seeded fighters join in the second round: only its right place is a cell.
                initSell(name + "Right", match->Right(), match->Left(), match->Win());
                // With both flags false this adds the line and the date only, leaving the cell
                // filled just above as it is.
                drawMatch(name, *match, false, false);
            } else {
                drawMatch(name, *match, index <= DragonDropCup::Index::FirstMatch4,
                          index == DragonDropCup::Index::FinalMatch);
            }
        }
    }
}

void TournamentPanel::drawMatch(const std::string& name, const MatchInfo& match, bool bothCells, bool isFinal)
{
    if (bothCells) {
        initSell(name + "Left", match.Left(), match.Right(), match.Win());
        initSell(name + "Right", match.Right(), match.Left(), match.Win());
    }
    initLine(name, match);
    if (isFinal) {
        initChampionLine(match);
    }
    initDate(name, match);
}

std::shared_ptr<HumanData> TournamentPanel::rescue4031(const std::shared_ptr<HumanData>& entrant,
                                                       const std::shared_ptr<HumanData>& opponent,
                                                       const std::shared_ptr<HumanData>& winner)
{
    // People are compared by ManId, not by pointer. With no entrant, opponent B and winner A, the
    // result is A; if B won, the place stays empty. Without an opponent nothing tells which side
    // the winner came from, so nobody is put in.
    if (!entrant && opponent && winner && !sameCitizen(winner.get(), opponent.get())) {
        return winner;
    }
    return entrant;
}

void TournamentPanel::initSell(const std::string& cellName, const std::shared_ptr<HumanData>& entrant,
                               const std::shared_ptr<HumanData>& opponent, const std::shared_ptr<HumanData>& winner)
{
    engine::GameObject* parent = cells.Get();
    engine::GameObject* object = parent ? parent->FindChildByName(cellName) : nullptr;
    if (TournamentCell* cell = object ? object->GetComponent<TournamentCell>() : nullptr) {
        // Called for an absent entrant too, since the cell must then blank its label and disable
        // its button.
        cell->Initialize(this, rescue4031(entrant, opponent, winner));
    }
}

void TournamentPanel::initLine(const std::string& name, const MatchInfo& match)
{
    engine::GameObject* parent = lines.Get();
    engine::GameObject* line = parent ? parent->FindChildByName(name) : nullptr;
    if (!line || !match.Win()) {
        return;
    }
    const std::shared_ptr<HumanData> left = rescue4031(match.Left(), match.Right(), match.Win());
    const bool leftWon = sameCitizen(left.get(), match.Win().get());
    if (engine::UISprite* sprite = bracketSideSprite(*line, leftWon ? "Left" : "Right")) {
        sprite->SetColor(winLineColor);
        // Raises the winner's line above a loser's line of equal depth. The step is relative, so
        // drawing the same match twice would raise it twice.
        sprite->SetDepth(sprite->Depth() + 1);
    }
}

void TournamentPanel::initChampionLine(const MatchInfo& final)
{
    engine::GameObject* parent = lines.Get();
    engine::GameObject* champion = parent ? parent->FindChildByName("Champion") : nullptr;
    engine::UISprite* sprite = champion ? champion->GetComponent<engine::UISprite>() : nullptr;
    if (sprite && final.Win()) {
        sprite->SetColor(winLineColor);
    }
}

void TournamentPanel::initDate(const std::string& name, const MatchInfo& match)
{
    engine::GameObject* parent = dates.Get();
    engine::GameObject* date = parent ? parent->FindChildByName(name) : nullptr;
    if (engine::UILabel* label = date ? date->GetComponentInChildren<engine::UILabel>(true) : nullptr) {
        // Match days count from zero, so day 0 is shown as 1. This is written whether or not the
        // match has a winner.
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::MatchDayFormat),
                                             {std::to_string(match.Day() + 1)}));
    }
}

void TournamentPanel::OpenProfilePanel(HumanData* data) { openProfilePanel(data); }

void TournamentPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void TournamentPanel::OnDestroy()
{
    // Covers a panel destroyed without Close. After a normal Close this is a second Release.
    pause.Release();
    AbstractPanel::OnDestroy();
}

// ---- TournamentCell ----

engine::UIButton* TournamentCell::Button() const { return GetGameObject().GetComponent<engine::UIButton>(); }

engine::UILabel* TournamentCell::Label() const { return GetGameObject().GetComponentInChildren<engine::UILabel>(true); }

void TournamentCell::Initialize(TournamentPanel* panel, std::shared_ptr<HumanData> entrant)
{
    // Panel and entrant are stored before the widgets are checked, so Data() answers even for a
    // cell that lacks a button or label.
    parentPanel = panel;
    data = std::move(entrant);
    engine::UIButton* button = Button();
    engine::UILabel* label = Label();
    if (!button || !label) {
        return;
    }
    if (!data) {
        label->SetText("");
        WidgetUtility::ButtonSetEnabled(button, false);
        return;
    }
    label->SetText(data->AutoNameLong().value_or(""));
    // Only winners get a new sprite name; the others keep the one from the template.
    if (data->IsMatchWinner()) {
        if (auto* sprite = GetGameObject().GetComponent<engine::UISprite>()) {
            sprite->SetSpriteName(AtlasImageExt::GetName(AtlasImage::button_name_red).value_or(""));
        }
    }
}

void TournamentCell::OnClick()
{
    AbstractListCell::OnClick();
    if (TournamentPanel* panel = parentPanel.Get()) {
        panel->OpenProfilePanel(data.get());
    }
}

std::string AbstractRoot::TournamentPanelTemplate(TournamentPanel::Mode mode)
{
    // Both knights' tournaments share one template and differ by title and data; the dragon cup
    // has its own.
    return mode == TournamentPanel::Mode::DDCup ? "DDCupTournamentPanel" : "KnightsTournamentPanel";
}

engine::GameObject* AbstractRoot::AddTournamentPanel(TournamentPanel::Mode mode)
{
    return AddPlainPanel<TournamentPanel>(TournamentPanelTemplate(mode), mode);
}

} // namespace kingdom
