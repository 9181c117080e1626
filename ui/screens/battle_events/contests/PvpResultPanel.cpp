// PvpResultPanel: the run's wins in the wording of their number, its points, and the pause held until it closes.
#include "ui/screens/battle_events/contests/PvpResultPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/features/UserArenaData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the outcome of an arena run and keeps the world paused meanwhile. ReadFields takes two
// label paths from the template, and Initialize looks the labels up through them to write the wins
// and the score. The pause taken in Initialize is given back by Close, or by OnDestroy if the
// object goes first. Either label may be missing; its text is then simply skipped.
void PvpResultPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "WinningCountLabel", winningCountLabelPath);
    engine::Fields::Read(fields, "NowPointLabel", nowPointLabelPath);
}

engine::UILabel* PvpResultPanel::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* PvpResultPanel::WinningCountLabel() const { return label(winningCountLabelPath); }
engine::UILabel* PvpResultPanel::NowPointLabel() const { return label(nowPointLabelPath); }

std::string PvpResultPanel::WinningCountText(int32_t count)
{
    // The bounds are checked upwards: 1 (and 0 or less) takes WinFormat, 2 and 9 take
    // WinningFormat, 10 takes WinningFormat2.
    const SystemText format = count <= 1 ? SystemText::WinFormat
                              : count < 10 ? SystemText::WinningFormat
                                           : SystemText::WinningFormat2;
    return StringExt::FormatText(SystemTextExt::Text(format), {std::to_string(count)});
}

void PvpResultPanel::Initialize(std::shared_ptr<UserArenaData> arenaData, CloseDelegate closeDelegate)
{
    pause.Hold(WorldData::PauseMode::Etc);
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
    // Without data the panel still opens, pauses and can be closed, because the pause and the
    // close delegate are set before this return; the labels keep the text they had.
    if (!arenaData) {
        return;
    }
    if (engine::UILabel* l = WinningCountLabel()) {
        l->SetText(WinningCountText(arenaData->CountBattles()));
    }
    if (engine::UILabel* l = NowPointLabel()) {
        l->SetText(std::to_string(arenaData->CurrentScore()));
    }
}

void PvpResultPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void PvpResultPanel::OnDestroy() { pause.Release(); }

engine::GameObject* AbstractRoot::AddPvpResultPanel(std::shared_ptr<UserArenaData> arenaData,
                                                    AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PvpResultPanel>("PvpResultPanel", std::move(arenaData), std::move(closeDelegate));
}

} // namespace kingdom
