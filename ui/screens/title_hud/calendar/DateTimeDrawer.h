// DateTimeDrawer: the in-game year, day with its season, and part of the day with its period, with one gauge per part of the day.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "world/calendar/GameDate.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AbstractGauge;

class DateTimeDrawer : public engine::Component {
public:
    static constexpr float gaugeInterval = 0.5f;

    struct SeasonMarkInfo {
        GameDate::Season Season{};
        std::string Sprite; // path from this object
    };

    std::string_view TypeName() const override { return "DateTimeDrawer"; }
    // Fields: {"YearLabel", "DayLabel", "TimeLabel"} and "TimerGauges" [4 paths], paths from this
    // object; "seasonMark": [{"Season": "<name>", "Sprite": "<path>"}].
    void ReadFields(const nlohmann::ordered_json& fields) override;

    static GameDate* today();
    void showSeasonImage(GameDate::Season season);

    ActionPropaty<bool> run{true};
    ActionPropaty<int32_t> timeValue;
    ActionPropaty<float> timeWork;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::UILabel* label(const std::string& path) const;
    void runListener(bool running);
    void textsListener(int32_t value);
    void gaugesListener(float work);
    void refleshGauges();

    std::string yearLabelPath, dayLabelPath, timeLabelPath;
    std::vector<std::string> gaugePaths;
    std::vector<SeasonMarkInfo> seasonMark;
    Listener<bool> runHandle;
    Listener<int32_t> textsHandle;
    Listener<float> gaugesHandle;
};

} // namespace kingdom
