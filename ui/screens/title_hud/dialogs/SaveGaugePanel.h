// SaveGaugePanel: the progress gauge of a save, following the game system's save run, sliding away once told it finished.
#pragma once

#include <string>

#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class SliderGauge;

class SaveGaugePanel : public AbstractPanel {
public:
#define KINGDOM_SAVE_GAUGE_PANEL_SAVING_STATE(X) X(None, 0) X(Saving, 1) X(Finishing, 2)
    KINGDOM_ENUM_IN_CLASS(SavingState, int32_t, KINGDOM_SAVE_GAUGE_PANEL_SAVING_STATE)
#undef KINGDOM_SAVE_GAUGE_PANEL_SAVING_STATE

    static constexpr const char* savingFormat = "{0}%";
    // Where the panel slides to, and how long it takes.
    static constexpr float finishY = -128.0f;
    static constexpr float finishSeconds = 0.4f;

    std::string_view TypeName() const override { return "SaveGaugePanel"; }
    // Fields: {"MessagePanel", "SavingGauge", "SavingLabel"}: paths from the panel's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The note shows only for a server save.
    void Initialize(bool server);
    // The save ended: slides away once and closes.
    void Finish();
    void changeState(SavingState value);
    void moveFinished();
    // An invisible mask that only blocks touches.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    SavingState State() const { return state; }
    // Draws a progress (0..1) on the gauge and as "{0}%" of its truncated hundredths.
    void draw(float step);

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;

    SavingState state = SavingState::None;
    float oldStep = 0.0f;
    std::string messagePath, gaugePath, labelPath;
};

} // namespace kingdom
