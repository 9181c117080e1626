// ParamDrawer: the level text with its colours and bonus, the experience gauge and the frame-by-frame additions.
#include "ui/screens/title_hud/widgets/ParamDrawer.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Shows one ability as a level text and an experience gauge, drawn from the drawer's own copy of
// the values. Initialize replaces that copy and redraws. AddExp either applies the experience at
// once or leaves it in addExpValue for Update to use up frame by frame; both ways end in add,
// which changes the copy and redraws. Labels, gauge and arrow are looked up by path at each use,
// and a part that is not found is skipped.
void ParamDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "ExpGauge", expGaugePath);
    engine::Fields::Read(fields, "ExpLabel", expLabelPath);
    engine::Fields::Read(fields, "LevelLabel", levelLabelPath);
    engine::Fields::Read(fields, "LevelHeaderLabel", levelHeaderLabelPath);
    engine::Fields::Read(fields, "UpArrow", upArrowPath);
    engine::Fields::Read(fields, "ExpLabelFormat", ExpLabelFormat);
    engine::Fields::Read(fields, "limitBefoer", limitBefoer);
    engine::Fields::Read(fields, "CutInFlag", CutInFlag);
    engine::Fields::Read(fields, "IsSkip", IsSkip);
}

// Gives null for an empty path, a missing object or an object without a UILabel, so callers must
// check the result.
engine::UILabel* ParamDrawer::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void ParamDrawer::Initialize(const AnimalData::Param& value, int32_t bonus)
{
    param = value;
    boostLevel = bonus;
    if (engine::GameObject* arrow = upArrowPath.empty() ? nullptr : GetGameObject().FindChild(upArrowPath)) {
        arrow->SetActive(false);
    }
    // 0 means there is no former level, so the plain text is drawn even with CutInFlag set. The
    // param and bonus must be stored before this, as both draw methods read them.
    drawLevel(0);
    drawGauge();
}

void ParamDrawer::drawLevel(int32_t oldLevel)
{
    engine::UILabel* level = label(levelLabelPath);
    if (!level) {
        return;
    }
    // The top level is tested first and wins over the comparison with Max. Below it, level 5 with
    // Max 10 takes limitBefoer, and level 10 with Max 10 takes the default colour.
    const engine::Color color = param.IsLimitLevel() ? AbstractRoot::WarningTextColor
                                : param.Now < param.Max ? limitBefoer
                                                        : AbstractRoot::DefaultTextColor;
    const auto lv = [](int32_t n) { return StringExt::FormatText(std::string(levelLabelFormat), {std::to_string(n)}); };
    std::string text;
    // Both levels are shown only for a real rise: 12 to 13 gives "Lv.12", an arrow and "Lv.13". An
    // unchanged level or an oldLevel of 0 takes the plain branch.
    if (oldLevel != 0 && oldLevel < param.Now && CutInFlag) {
        text = lv(oldLevel) + "\u2192" + lv(param.Now);
        level->SetColor(AbstractRoot::DefaultTextColor);
        level->SetEffectColor(engine::Color(1, 235.0f / 255, 4.0f / 255, 1));
    } else {
        text = lv(param.Now);
        level->SetColor(color);
        // Clears the yellow effect colour that an earlier level-up may have left on the label.
        level->SetEffectColor(engine::Color::White());
    }
    if (boostLevel > 0) {
        text += "+" + std::to_string(boostLevel);
    } else if (boostLevel < 0) {
        // The minus is written by hand, so the number must lose its own sign: a bonus of -2 gives
        // "-2", not "--2". A bonus of 0 adds nothing.
        text += "-" + std::to_string(std::abs(boostLevel));
    }
    level->SetText(text);
    if (engine::UILabel* header = label(levelHeaderLabelPath)) {
        header->SetColor(color);
        header->SetEffectColor(engine::Color::White());
    }
}

void ParamDrawer::drawGauge()
{
    engine::GameObject* gaugeObject = expGaugePath.empty() ? nullptr : GetGameObject().FindChild(expGaugePath);
    AbstractGauge* gauge = gaugeObject ? gaugeObject->GetComponent<AbstractGauge>() : nullptr;
    engine::UILabel* expLabel = label(expLabelPath);
    // The top level shows no progress, so the method returns before it asks for the next level's
    // experience.
    if (param.IsLimitLevel()) {
        if (gaugeObject) {
            gaugeObject->SetActive(false);
        }
        if (expLabel) {
            expLabel->SetText("");
        }
        return;
    }
    const int32_t next = param.NextExp();
    if (gauge) {
        gauge->SetValue(static_cast<float>(param.Exp), static_cast<float>(next), false);
    }
    if (expLabel) {
        std::string format(expLabelFormat);
        // A named system text replaces the built-in format; if it has no text, "{0}/{1}" stays,
        // and 3 of 10 reads "3/10".
        if (!ExpLabelFormat.empty()) {
            format = SystemTextExt::GetText(EnumUtility::Parse<SystemText>(ExpLabelFormat)).value_or(format);
        }
        expLabel->SetText(StringExt::FormatText(format, {std::to_string(param.Exp), std::to_string(next)}));
    }
}

void ParamDrawer::AddExp(int32_t exp, bool isExpValueAnimation)
{
    if (engine::GameObject* arrow = upArrowPath.empty() ? nullptr : GetGameObject().FindChild(upArrowPath)) {
        arrow->SetActive(true);
        if (auto* scale = arrow->GetComponent<engine::TweenScale>()) {
            // Rewinds first, so that a repeated addition plays the tween from its start again.
            scale->ResetToBeginning();
            scale->PlayForward();
        }
        if (auto* alpha = arrow->GetComponent<engine::TweenAlpha>()) {
            alpha->ResetToBeginning();
            alpha->PlayForward();
        }
    }
    if (isExpValueAnimation) {
        // Only stores the amount; the param and the labels stay as they are until Update runs.
        addExpValue = exp;
    } else {
        add(exp);
    }
}

void ParamDrawer::add(int32_t exp)
{
    // The level must be read before AddExp changes it, or drawLevel could not see a rise. While
    // points come one by one, the next point without a rise brings back the plain text.
    const int32_t oldLevel = param.Now;
    param.AddExp(exp);
    drawLevel(oldLevel);
    drawGauge();
}

void ParamDrawer::Update()
{
    if (addExpValue < 1) {
        return;
    }
    // IsSkip is read every frame, so setting it midway applies all that is left at once. Without
    // it, 30 points take 30 frames.
    const int32_t amount = IsSkip ? addExpValue : 1;
    addExpValue -= amount;
    add(amount);
}

} // namespace kingdom
