// SkillUtility: one skill's widgets, its number formats and the cost and power sums of a skill set.
#include "ui/screens/items_shops/common/SkillUtility.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "battle/WeaponAttributeExt.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

constexpr std::string_view skillStar = "\xE2\x98\x85";

// A whole number with thousands separators, rounded half away from zero and saturated.
std::string skillWholeNumberText(float value)
{
    // NaN has to leave here: it fails both range comparisons below and would reach the integer
    // cast, where the result is undefined.
    if (std::isnan(value)) {
        return "0";
    }
    // The work is done in double because it holds both int32_t limits exactly, while a float would
    // turn 2147483647 into 2147483648.
    const double rounded = std::round(static_cast<double>(value));
    int32_t whole = 0;
    // The limits are tested before the cast, since casting an out-of-range value is undefined.
    // Positive and negative infinity also end in these two branches.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        whole = std::numeric_limits<int32_t>::max();
    } else if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        whole = std::numeric_limits<int32_t>::min();
    } else {
        whole = static_cast<int32_t>(rounded);
    }
    return EngineUtility::CommaNumber3(whole);
}

// Up to three decimals without trailing zeros, rounded half away from zero on the float's shortest
// decimal form (so 0.15f reads 0.15, not 0.1500000059).
std::string skillThreeDecimalsText(float value)
{
    // Infinity and NaN would be written as words, which the digit handling below cannot process.
    if (!std::isfinite(value)) {
        return "0";
    }
    // Without an exponent a float can need close to 50 characters, for very small values with many
    // leading zeros, so 64 leaves room.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (written.ec != std::errc()) {
        return "0";
    }
    std::string text(buffer, written.ptr);
    // The sign is taken off so that the carry works on the magnitude, which is what makes halves
    // round away from zero for negative values too. It is put back in the last step.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.erase(0, 1);
    }
    const size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // The fourth decimal alone decides, and it must be read before the resize cuts it off: 0.0625
    // has '5' there and becomes 0.063. The resize also pads short fractions, so "5" becomes "500".
    const bool roundUp = fraction.size() > 3 && fraction[3] >= '5';
    fraction.resize(3, '0');
    // Whole part and decimals are joined so that a carry can cross the point: 1.9996 gives "1999",
    // rounds up to "2000" and ends as "2".
    std::string digits = whole + fraction;
    if (roundUp) {
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            // Reached with i at 0 only when every digit was a 9, so the number grows by one digit:
            // 9.9996 gives "9999", then "0000", then "10000", which reads as 10.
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
        }
    }
    // The last three digits are the decimals even after a digit was inserted in front, so the
    // split counts from the end.
    whole = digits.substr(0, digits.size() - 3);
    fraction = digits.substr(digits.size() - 3);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    const size_t firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? std::string("0") : whole.substr(firstDigit);
    // A small negative value such as -0.0002 rounds to zero and must read "0", not "-0".
    const bool zero = whole == "0" && fraction.empty();
    return (negative && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Without an image, or without a name for it, the sprite keeps its current name but its object is
// still activated. The activation is needed because the icon methods deactivate the object for a
// missing skill.
void showSkillSprite(engine::UISprite* sprite, std::optional<AtlasImage> image)
{
    if (image) {
        if (std::optional<std::string> name = AtlasImageExt::GetName(*image)) {
            sprite->SetSpriteName(*name);
        }
    }
    sprite->GetGameObject().SetActive(true);
}

} // namespace

std::optional<std::string> SkillUtility::IconName(const SkillData& skill, bool isEventBattle)
{
    if (!skill.IsExist()) {
        return std::nullopt;
    }
    std::optional<std::string> name = isEventBattle ? skill.EventIconName() : skill.IconName();
    // An empty name is turned into no name, so that Icon has a single "nothing to load" case.
    if (name && name->empty()) {
        return std::nullopt;
    }
    return name;
}

void SkillUtility::Icon(engine::Component* owner, engine::UITexture* texture, const SkillData& skill,
                        const SkillData& previous, bool isEventBattle, std::shared_ptr<UiUtility::IconLoadInfo>* pending)
{
    if (!texture) {
        return;
    }
    const std::optional<std::string> name = IconName(skill, isEventBattle);
    // Two missing names do not count as equal, so a texture without an icon is still cleared. On
    // this early return the pending handle is left alone, and a load already running for the same
    // name can finish.
    if (name && name == IconName(previous, isEventBattle)) {
        return;
    }
    // The old load is flagged before the new one starts, and also when there is no new one, so a
    // late result cannot fill a texture that was just cleared.
    if (pending && *pending) {
        (*pending)->Cancel = true;
    }
    std::shared_ptr<UiUtility::IconLoadInfo> load;
    if (name) {
        load = UiUtility::Icon(owner, texture, *name, AssetBundleManager::FileType::SkillTexture, false);
    } else {
        texture->SetMainTexture(nullptr);
        texture->SetEnabled(false);
    }
    // Without a name, load is still null here, so the caller's handle is reset and does not keep
    // pointing at the cancelled load.
    if (pending) {
        *pending = std::move(load);
    }
}

void SkillUtility::NameLabel(engine::UILabel* label, const SkillData& skill)
{
    if (!label) {
        return;
    }
    label->SetText(skill.IsExist() ? skill.Name().value_or("") : SystemTextExt::GetText(SystemText::SkillEmpty).value_or(""));
}

void SkillUtility::RarityLabel(engine::UILabel* label, const SkillData& skill)
{
    if (!label) {
        return;
    }
    std::string stars;
    // The existence test sits in the loop condition, so rarity is not read for a missing skill. A
    // rarity of 0 or less also gives an empty text.
    for (int32_t i = 0; skill.IsExist() && i < skill.Rarity(); ++i) {
        stars += skillStar;
    }
    label->SetText(std::move(stars));
}

void SkillUtility::PowerTextLabel(engine::UILabel* label, const SkillData& skill)
{
    if (!label) {
        return;
    }
    label->SetText(skill.IsExist() ? SkillTypeExt::GetEffectValueText(skill.Type()).value_or("") : std::string());
}

std::string SkillUtility::PowerValueText(const SkillData& skill)
{
    // Small fractional values need their decimals: 0.15 stays "0.15" for these types, whereas
    // 1234.5 in the default case is rounded to 1235 before the separators go in.
    switch (skill.Type()) {
    case SkillType::Dodge:
    case SkillType::Counter:
    case SkillType::Percentage:
        return skillThreeDecimalsText(skill.EffectValue());
    default:
        return skillWholeNumberText(skill.EffectValue());
    }
}

void SkillUtility::PowerValueLabel(engine::UILabel* label, const SkillData& skill, bool addTitle)
{
    if (!label) {
        return;
    }
    if (!skill.IsExist()) {
        label->SetText("");
        return;
    }
    std::string text = PowerValueText(skill);
    if (addTitle) {
        text = SkillTypeExt::GetEffectValueText(skill.Type()).value_or("") + " " + text;
    }
    label->SetText(std::move(text));
}

void SkillUtility::CostLabel(engine::UILabel* label, const SkillData& skill, bool addCp)
{
    if (!label) {
        return;
    }
    if (!skill.IsExist()) {
        label->SetText("");
        return;
    }
    const std::string format = !addCp ? "{0}" : LanguageSettings::IsJapanese() ? "CP\xE2\x80\xA6{0}" : "CP: {0}";
    // "ALL" replaces the number on this label only; TotalCostAndTotalPower still adds the cost in
    // the skill's master row.
    const std::string cost = skill.IsSpSkill() ? std::string("ALL") : std::to_string(skill.Cost());
    label->SetText(StringExt::FormatText(format, {cost}));
}

void SkillUtility::ReachIcon(engine::UISprite* sprite, const SkillData& skill)
{
    if (!sprite) {
        return;
    }
    if (!skill.IsExist()) {
        sprite->GetGameObject().SetActive(false);
        return;
    }
    std::optional<AtlasImage> image;
    // A range value combines distance and target count. This switch reads the distance and
    // RangeIcon reads the count, so ShortAll shows icon_skill_short here and icon_skill_multi
    // there.
    switch (skill.Range()) {
    case SkillRange::ShortSingle:
    case SkillRange::ShortAll:
        image = AtlasImage::icon_skill_short;
        break;
    case SkillRange::MiddleSingle:
    case SkillRange::MiddleAll:
        image = AtlasImage::icon_skill_middle;
        break;
    case SkillRange::LongSingle:
    case SkillRange::LongAll:
        image = AtlasImage::icon_skill_long;
        break;
    }
    showSkillSprite(sprite, image);
}

void SkillUtility::RangeIcon(engine::UISprite* sprite, const SkillData& skill)
{
    if (!sprite) {
        return;
    }
    if (!skill.IsExist()) {
        sprite->GetGameObject().SetActive(false);
        return;
    }
    std::optional<AtlasImage> image;
    // A new SkillRange value needs a case both here and in ReachIcon; otherwise the sprite is
    // shown with whatever name it had before.
    switch (skill.Range()) {
    case SkillRange::ShortSingle:
    case SkillRange::MiddleSingle:
    case SkillRange::LongSingle:
        image = AtlasImage::icon_skill_single;
        break;
    case SkillRange::ShortAll:
    case SkillRange::MiddleAll:
    case SkillRange::LongAll:
        image = AtlasImage::icon_skill_multi;
        break;
    }
    showSkillSprite(sprite, image);
}

void SkillUtility::LevelLabel(engine::UILabel* label, const SkillData& skill, bool addLevel, std::string_view levelFormat)
{
    if (!label) {
        return;
    }
    if (!skill.IsExist()) {
        label->SetText("");
        return;
    }
    // Formatting runs in two passes: levelFormat receives level and top level, and its result
    // fills the outer text. With "{0}/{1}", level 5 of 10 gives "5/10" and then "Lv.: 5/10".
    const std::string inner =
        StringExt::FormatText(levelFormat, {std::to_string(skill.Level()), std::to_string(skill.LevelMax())});
    const std::string_view outer = !addLevel ? "{0}" : LanguageSettings::IsJapanese() ? "Lv. \xE2\x80\xA6{0}" : "Lv.: {0}";
    label->SetText(StringExt::FormatText(outer, {inner}));
    if (skill.IsLevelMax()) {
        label->SetColor(AbstractRoot::WarningTextColor);
    }
}

void SkillUtility::ExpLabel(engine::UILabel* label, const SkillData& skill, std::string_view expFormat)
{
    if (!label) {
        return;
    }
    // The same condition hides the gauge in expGauge, so the numbers and the bar disappear
    // together.
    if (!skill.IsExist() || skill.IsLevelMax()) {
        label->SetText("");
        return;
    }
    label->SetText(StringExt::FormatText(expFormat, {std::to_string(skill.ExpNow()), std::to_string(skill.ExpNext())}));
}

// Common body of both ExpGauge overloads. Each passes its widget's game object and leaves the
// other widget null; a null game object means there was no widget, and nothing happens.
void SkillUtility::expGauge(engine::GameObject* gauge, engine::UISlider* slider, AbstractGauge* abstractGauge,
                            const SkillData& skill)
{
    if (!gauge) {
        return;
    }
    const bool shown = skill.IsExist() && !skill.IsLevelMax();
    gauge->SetActive(shown);
    if (!shown) {
        return;
    }
    const int32_t now = skill.ExpNow();
    const int32_t next = skill.ExpNext();
    if (slider) {
        // Both values are cast before dividing because integer division would drop the fraction:
        // 30 of 120 gives 0.25. The zero test avoids a division by zero.
        slider->SetValue(next == 0 ? 0.0f : static_cast<float>(now) / static_cast<float>(next));
    } else if (abstractGauge) {
        abstractGauge->SetValue(static_cast<float>(now), static_cast<float>(next), false);
    }
}

void SkillUtility::ExpGauge(engine::UISlider* slider, const SkillData& skill)
{
    expGauge(slider ? &slider->GetGameObject() : nullptr, slider, nullptr, skill);
}

void SkillUtility::ExpGauge(AbstractGauge* gauge, const SkillData& skill)
{
    expGauge(gauge ? &gauge->GetGameObject() : nullptr, nullptr, gauge, skill);
}

void SkillUtility::AttributeLabel(engine::UILabel* label, WeaponAttribute attribute)
{
    if (!label) {
        return;
    }
    label->SetText(StringExt::FormatText("{0}{1}", {WeaponAttributeExt::GetName(attribute),
                                                    SystemTextExt::GetText(SystemText::EquippedSkill)}));
}

// Works from the master row alone, so the skill's level has no influence: an attacking row with
// 120.9 counts as 120 at any level.
int32_t SkillUtility::attackPoint(const MasterSkill& row, const SkillData& /*skill*/)
{
    return row.IsAttack() ? EngineUtility::TruncToInt(row.EffectValue()) : 0;
}

int32_t SkillUtility::AttackPoint(const SkillData& skill)
{
    // The lookup may find no row for an existing skill, and that case also yields 0.
    const MasterSkill* row = skill.IsExist() ? Master::GetSkillRecord(skill.SkillId()) : nullptr;
    return row ? attackPoint(*row, skill) : 0;
}

void SkillUtility::TotalCostAndTotalPower(engine::UILabel* costLabel, engine::UILabel* powerLabel,
                                          const std::vector<SkillData>& skills)
{
    // 64-bit sums keep a long list of 32-bit values from overflowing.
    int64_t cost = 0;
    int64_t power = 0;
    for (const SkillData& skill : skills) {
        // One lookup serves both sums, which is why attackPoint takes the row. A skill without a
        // row adds to neither sum, and a skill listed twice counts twice.
        const MasterSkill* row = skill.IsExist() ? Master::GetSkillRecord(skill.SkillId()) : nullptr;
        if (row) {
            cost += row->Cost();
            power += attackPoint(*row, skill);
        }
    }
    // Either label may be missing without affecting the other. An empty set writes "0", not a
    // blank.
    if (costLabel) {
        costLabel->SetText(std::to_string(cost));
    }
    if (powerLabel) {
        powerLabel->SetText(std::to_string(power));
    }
}

void SkillUtility::SelectedSkillSlot(engine::UISprite* sprite, SkillSlot slot, bool flag)
{
    if (!sprite) {
        return;
    }
    // The slot picks the pair of frames and flag picks one of the two, so a special slot with flag
    // unset gets skill_frame_sp_off.
    const AtlasImage image = IsSpSkill(slot) ? (flag ? AtlasImage::skill_frame_sp_e : AtlasImage::skill_frame_sp_off)
                                             : (flag ? AtlasImage::skill_frame_e : AtlasImage::skill_frame);
    sprite->SetSpriteName(AtlasImageExt::GetName(image).value_or(""));
}

} // namespace kingdom
