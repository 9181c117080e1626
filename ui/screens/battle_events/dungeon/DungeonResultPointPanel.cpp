// DungeonResultPointPanel: the points of the run by the dungeon's kind and holding period, and the settling of the run when the screen closes.
#include "ui/screens/battle_events/dungeon/DungeonResultPointPanel.h"

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Turns a finished dungeon run into points and hands their sum to the controller. Initialize
// computes stage and bonus points, keeps the sum in totalPoint and fills the labels, while Close
// passes that stored sum to DungeonController::ResultFinished. Initialize therefore has to run
// before Close, or the controller receives the initial 0. Labels are looked up by path at each
// use, and one that is missing is skipped without affecting the sum.
void DungeonResultPointPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "DungeonNameLabel", dungeonNamePath);
    engine::Fields::Read(fields, "StagePointLabel", stagePointPath);
    engine::Fields::Read(fields, "BonusItemPointLabel", bonusItemPointPath);
    engine::Fields::Read(fields, "TotalPointLabel", totalPointPath);
}

void DungeonResultPointPanel::addMaskCollider() { addMaskColliderBlack(nullptr); }

// An unset path gives null before any child search, and a child without a UILabel gives null too,
// so callers must test the result.
engine::UILabel* DungeonResultPointPanel::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// The limited-event wording needs an event dungeon that is not an event job dungeon. Job dungeons,
// ordinary ones and a null dd share the plain text.
SystemText DungeonResultPointPanel::TotalPointText(const DungeonData* dd)
{
    if (dd && dd->IsEventDungeon() && !dd->IsEventJobDungeon()) {
        return SystemText::LimitedEventDungeonResultTotalPoint;
    }
    return SystemText::DungeonResultTotalPoint;
}

void DungeonResultPointPanel::Initialize()
{
    initialize();
    const DungeonController* c = DungeonController::Instance();
    const DungeonData* dd = c ? c->DungeonData() : nullptr;
    int32_t stagePoint = 0;
    int32_t bonusPoint = 0;
    // Outside the holding period, or without dungeon data, both parts stay 0 and the labels still
    // show zeros.
    if (dd && dd->IsHoldingPeriod()) {
        stagePoint = dd->ClearPointTotal();
        const HumanData* player = playerData();
        const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
        bonusPoint = player && parties ? parties->RewardExplorePointTotal(player->ManId()) : 0;
    }
    // Stored even if no label exists, because Close reads it later: 120 stage and 30 bonus points
    // settle as 150.
    totalPoint = stagePoint + bonusPoint;
    const auto format = [](SystemText text, int32_t value) {
        return StringExt::FormatText(SystemTextExt::Text(text), {std::to_string(value)});
    };
    if (engine::UILabel* l = DungeonNameLabel()) {
        l->SetText(dd ? dd->DungeonName() : std::string());
    }
    if (engine::UILabel* l = StagePointLabel()) {
        l->SetText(format(SystemText::DungeonResultStagePoint, stagePoint));
    }
    if (engine::UILabel* l = BonusItemPointLabel()) {
        l->SetText(format(SystemText::DungeonResultBonusItemPoint, bonusPoint));
    }
    if (engine::UILabel* l = TotalPointLabel()) {
        l->SetText(format(TotalPointText(dd), totalPoint));
    }
}

void DungeonResultPointPanel::Show() { slide.Show(GetGameObject()); }

void DungeonResultPointPanel::Close()
{
    // A repeated Close stops here, so the points are not handed over twice.
    if (isClosed) {
        return;
    }
    AbstractPanel::Close();
    if (DungeonController* c = DungeonController::Instance()) {
        c->ResultFinished(totalPoint);
    }
}

} // namespace kingdom
