// DungeonStageClearPanel: the clear message and points, and the next stage through the premium notice, the licence refusal and the keep confirmation.
#include "ui/screens/battle_events/dungeon/DungeonStageClearPanel.h"

#include "battle/DungeonData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/DungeonController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/controls/Vibration.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Fills the stage clear screen and decides where its next-stage button leads. Initialize writes
// the message and the points once, at opening, so later changes of the run don't reach these
// labels by themselves. The button arrives by name through HandleMessage and passes a row of
// checks, each of which can end the tap, before the base panel changes the stage.
void DungeonStageClearPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    DungeonThinkNextStagePanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "ClearPointLabel", clearPointLabelPath);
}

bool DungeonStageClearPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built on the first call and shared by all instances, which is why the handler captures
    // nothing and receives its panel as an argument.
    static const engine::MessageTable<DungeonStageClearPanel> table{
        {"NextStageButtonClick", [](DungeonStageClearPanel& p, const std::any&) { p.NextStageButtonClick(); }},
    };
    // The panel's own names go first; the base class is asked only when the table has not handled
    // the message.
    return table.Dispatch(*this, name, argument) || DungeonThinkNextStagePanel::HandleMessage(name, argument);
}

engine::UILabel* DungeonStageClearPanel::MessageLabel() const
{
    engine::GameObject* o = child(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* DungeonStageClearPanel::ClearPointLabel() const
{
    engine::GameObject* o = child(clearPointLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

std::string DungeonStageClearPanel::ClearMessage(float elapsedTime)
{
    // Opens a colour tag that the "[-]" at the end closes, so both lines of the message share the
    // colour.
    std::string text(AbstractRoot::DefaultTextColorHex);
    if (elapsedTime > 0) {
        const GameDate* today = WorldData::Today();
        // The clock is the present game time, not the time spent: the elapsed time only decides
        // whether this line appears. Without a current date the line stays, with an empty clock.
        const std::string clock =
            today ? GameDate::HourKokuString(today->ValueHour(), today->ValueKoku()).value_or("") : std::string();
        text += StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonStageClearTime), {clock});
        text += "\n";
    }
    text += SystemTextExt::Text(SystemText::DungeonStageClearMessage);
    text += "[-]";
    return text;
}

void DungeonStageClearPanel::Initialize(CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    const DungeonController* c = controller();
    const DungeonData* dd = c ? c->DungeonData() : nullptr;
    if (engine::UILabel* label = MessageLabel()) {
        // With no controller or no dungeon data the time counts as 0, which leaves the clear
        // message alone.
        label->SetText(ClearMessage(dd ? dd->ElapsedTime() : 0.0f));
    }
    if (engine::UILabel* label = ClearPointLabel()) {
        label->SetText(std::to_string(clearPoint()));
    }
    showNextStageLotteryResult();
}

void DungeonStageClearPanel::NextStageButtonClick()
{
    // A closed panel ignores further taps. When checkPremiumOut returns true the tap ends here,
    // before the sound and the other checks.
    if (IsClosed() || checkPremiumOut()) {
        return;
    }
    playSE("se_ok");
    // Once the refusal alert is up the stage must not change; the device vibrates as well if the
    // automatic exploration has finished.
    if (showCannotExploreAlert()) {
        if (DungeonController::autoExploreFinished()) {
            Vibration::Play();
        }
        return;
    }
    // Keeping somebody costs items, so the change of stage then waits for the answer to an alert.
    // With nobody kept it happens at once.
    if (IsKeepMember()) {
        showKeepItemUseAlert();
    } else {
        changeNextStage();
    }
}

void AbstractRoot::AddDungeonStageClearPanel(bool withNPC, AbstractPanel::CloseDelegate closeDelegate)
{
    // Both templates carry the same panel class; the flag only picks the layout with or without
    // the companions' cells.
    AddPlainPanel<DungeonStageClearPanel>(withNPC ? "DungeonStageClearWithNPCPanel" : "DungeonStageClearPanel",
                                          std::move(closeDelegate));
}

} // namespace kingdom
