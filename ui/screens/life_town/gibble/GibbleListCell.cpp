// GibbleListCell: the fighter's rank, name and odds of the moment, the loser's and the champion's colours, and the tap in the sale days.
#include "ui/screens/life_town/gibble/GibbleListCell.h"

#include <nlohmann/json.hpp>

#include "battle/DragonDropCup.h"
#include "battle/WinLossRecord.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/life_town/gibble/GibbleListPanel.h"

namespace kingdom {

// Fills one row of the betting list and passes its tap on to the list. The paths read here are
// looked up again at each label call, so a path that is empty or finds no object just leaves that
// text out. Initialize keeps the list, the fighter and the odds of that moment. OnClick hands the
// same odds to the profile, so both show one figure even when tickets were sold in between.
void GibbleListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "RankLabel", rankPath);
    engine::Fields::Read(fields, "NameLabel", namePath);
    engine::Fields::Read(fields, "OddsLabel", oddsPath);
}

engine::UILabel* GibbleListCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void GibbleListCell::Initialize(GibbleListPanel* panel, const std::shared_ptr<HumanData>& fighter, int32_t rank)
{
    parentPanel = panel;
    data = fighter;
    const DragonDropCup* cup = GibbleListPanel::Cup();
    // Asked of the cup once for each filling of the row; without a cup the odds are 0 and read
    // 0.00.
    odds = cup ? cup->GetCompetitive(data.get()) : 0.0f;
    if (engine::UILabel* l = RankLabel()) {
        l->SetText(std::to_string(rank));
    }
    if (engine::UILabel* l = NameLabel()) {
        l->SetText(data ? data->AutoNameLong().value_or("") : std::string());
    }
    if (engine::UILabel* l = OddsLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::OddsFormat), {GibbleListPanel::OddsText(odds)}));
    }
    if (!data) {
        return;
    }
    // The loser test comes first, so the match record is looked at only for a fighter who is not a
    // loser. Everyone else keeps the button's present colour.
    if (data->IsMatchLoser()) {
        WidgetUtility::ButtonChangeColor(&GetGameObject(), LoserColor, false);
    } else if (const WinLossRecord* record = data->MatchPointLocal();
               record && record->Result() == WinLossRecord::ResultCode::Champion) {
        WidgetUtility::ButtonChangeColor(&GetGameObject(), ChampionColor, false);
    }
}

void GibbleListCell::OnClick()
{
    AbstractListCell::OnClick();
    GibbleListPanel* panel = parentPanel.Get();
    if (panel && data && panel->CurrentMode() == GibbleListPanel::Mode::Purchase) {
        panel->OpenProfilePanel(data.get(), odds);
    }
}

} // namespace kingdom
