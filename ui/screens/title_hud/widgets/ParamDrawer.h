// ParamDrawer: one ability of a being with its level label and experience gauge, able to show experience being added point by point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "people/being/AnimalData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AbstractGauge;

class ParamDrawer : public engine::Component {
public:
    static constexpr std::string_view expLabelFormat = "{0}/{1}";
    static constexpr std::string_view levelLabelFormat = "Lv.{0}";

    std::string_view TypeName() const override { return "ParamDrawer"; }
    // Fields: {"ExpGauge", "ExpLabel", "LevelLabel", "LevelHeaderLabel", "UpArrow"} (paths from this
    // object), "ExpLabelFormat" (a system text's name), "limitBefoer" [r, g, b, a], "CutInFlag", "IsSkip".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const AnimalData::Param& value, int32_t bonus);
    // Shows the arrow; the experience is added at once, or frame by frame with the animation.
    void AddExp(int32_t exp, bool isExpValueAnimation);
    void RefleshLevelLabel() { drawLevel(0); }
    const AnimalData::Param& Param() const { return param; }
    bool IsAnimation() const { return addExpValue > 0; }

    bool CutInFlag = false;
    bool IsSkip = false;
    engine::Color limitBefoer = engine::Color(4.0f / 255, 125.0f / 255, 49.0f / 255, 1);

protected:
    void Update() override;

private:
    engine::UILabel* label(const std::string& path) const;
    void add(int32_t exp);
    void drawLevel(int32_t oldLevel);
    void drawGauge();

    std::string expGaugePath, expLabelPath, levelLabelPath, levelHeaderLabelPath, upArrowPath, ExpLabelFormat;
    AnimalData::Param param;
    int32_t boostLevel = 0;
    int32_t addExpValue = 0;
};

} // namespace kingdom
