// NumInputPanel: the pad, the limits, the captions by mode and handing the count back; the root's opener.
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

namespace {

// Keeps one entered count and rewrites the labels from it after each change. Button presses arrive
// as named messages, whose handlers change the count and call refresh, which takes the total from
// totalNum and picks the captions by mode. OK hands back the entered count and cancel the caller's
// own count, through the same callback, before the panel closes. Initialize must run before any
// digit counts, because the limit starts at 0 and would hold the entry there.
std::string inputPanelFormat(SystemText id, const std::string& value)
{
    return StringExt::FormatText(SystemTextExt::Text(id), {value});
}

} // namespace

void NumInputPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NumLabel", numPath);
    engine::Fields::Read(fields, "HaveTitleLabel", haveTitlePath);
    engine::Fields::Read(fields, "HaveNumLabel", haveNumPath);
    engine::Fields::Read(fields, "TotalTitleLabel", totalTitlePath);
    engine::Fields::Read(fields, "TotalNumLabel", totalNumPath);
}

bool NumInputPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once and shared by all panels of this type, so the entries capture nothing and get
    // their panel as an argument.
    static const engine::MessageTable<NumInputPanel> table{
        {"Num0ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(0); }},
        {"Num1ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(1); }},
        {"Num2ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(2); }},
        {"Num3ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(3); }},
        {"Num4ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(4); }},
        {"Num5ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(5); }},
        {"Num6ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(6); }},
        {"Num7ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(7); }},
        {"Num8ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(8); }},
        {"Num9ButtonClick", [](NumInputPanel& p, const std::any&) { p.NumButtonClick(9); }},
        {"ClearButtonClick", [](NumInputPanel& p, const std::any&) { p.ClearButtonClick(); }},
        {"MaxButtonClick", [](NumInputPanel& p, const std::any&) { p.MaxButtonClick(); }},
        {"OKButtonClick", [](NumInputPanel& p, const std::any&) { p.OKButtonClick(); }},
        {"CloseButtonClick", [](NumInputPanel& p, const std::any&) { p.CloseButtonClick(); }},
    };
    // Names the table does not know go on to the base panel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void NumInputPanel::Initialize(Mode mode, int32_t have, int32_t now, int32_t maxCount, float unit, int32_t totalLimit,
                               CalcCallback calc, FinishDelegate finish)
{
    initialize();
    currentMode = mode;
    haveNum = have;
    originalNum = now;
    max = maxCount;
    magnitude = unit;
    totalMax = totalLimit;
    // An empty callback is replaced by plain truncation, so totalNum then shows the product
    // itself.
    calcCallback = calc ? std::move(calc) : CalcCallback([](float v) { return EngineUtility::TruncToInt(v); });
    finishDelegate = std::move(finish);
    // The entry starts at 0, not at the caller's count, which is kept only for cancel.
    num = 0;
    refresh();
}

void NumInputPanel::NumButtonClick(int32_t digit)
{
    // A leading zero changes nothing, so it also makes no sound.
    if (digit == 0 && num == 0) {
        return;
    }
    // Computed in 64 bits, so a long count never wraps before it is limited.
    const int64_t next = static_cast<int64_t>(num) * 10 + digit;
    // With a max of 50, entering 7 and then 3 gives 73, which is cut to 50, and a further 0 gives
    // 500 and again 50. The inner std::max turns a negative limit into 0, since std::clamp needs
    // its upper bound to be no lower than its lower one.
    num = static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::max(max, 0)));
    playSE("se_input");
    refresh();
}

// Silent, like maxNum; the button handlers add the sound, so code can change the count without it.
void NumInputPanel::clearNum()
{
    num = 0;
    refresh();
}

void NumInputPanel::maxNum()
{
    num = max;
    refresh();
}

void NumInputPanel::ClearButtonClick()
{
    clearNum();
    playSE("se_input");
}

void NumInputPanel::MaxButtonClick()
{
    maxNum();
    playSE("se_input");
}

void NumInputPanel::OKButtonClick()
{
    if (finishDelegate) {
        // A count of 0 is handed back like any other, so the caller must be ready for it.
        finishDelegate(num);
    }
    playSE("se_ok");
    Close();
}

// Cancel calls the callback too, so the caller cannot tell it from an OK with the same count.
// Opened with 3 and closed after entering 12, the dialog hands back 3.
void NumInputPanel::CloseButtonClick()
{
    if (finishDelegate) {
        finishDelegate(originalNum);
    }
    playSE("se_cancel");
    Close();
}

// Works out the total from the current count at each call, so there is no stored total to keep in
// step. With a magnitude of 120 and a count of 3 the product is 360; without a callback that is
// the total, and a totalMax of 300 cuts it to 300.
int32_t NumInputPanel::totalNum() const
{
    // The product goes through an integer and back to float, so calcCallback is given a whole
    // number.
    const float raw = static_cast<float>(EngineUtility::FloatToInt(EngineUtility::MultipleFloat(magnitude, static_cast<float>(num))));
    // The second branch serves a call made before Initialize, when no callback has been stored
    // yet.
    int32_t total = calcCallback ? calcCallback(raw) : EngineUtility::TruncToInt(raw);
    // A totalMax of 0 means no limit, and a negative total is then passed through; with a limit it
    // is raised to 0.
    if (totalMax != 0) {
        total = std::clamp(total, 0, totalMax);
    }
    return total;
}

// An empty path, a missing child or a missing label component gives null, which lets a layout
// leave out any of the five labels.
engine::UILabel* NumInputPanel::label(const std::string& path) const
{
    if (path.empty()) {
        return nullptr;
    }
    engine::GameObject* o = GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void NumInputPanel::refresh()
{
    const std::string count = std::to_string(num);
    const std::string have = std::to_string(haveNum);
    // Worked out in every mode, so calcCallback runs at each refresh even where no total is shown;
    // it should be cheap and free of side effects.
    const std::string total = std::to_string(totalNum());
    // The count is shown bare unless a mode formats it, and the other four texts stay empty unless
    // a mode fills them.
    std::string numText = count, haveTitle, haveText, totalTitle, totalText;
    switch (currentMode) {
    case Mode::NormalShop:
        haveTitle = SystemTextExt::Text(SystemText::Money);
        haveText = have;
        totalTitle = SystemTextExt::Text(SystemText::Total) + SystemTextExt::Text(SystemText::AmountOfMoney);
        totalText = total;
        break;
    case Mode::ChargesShop:
        haveTitle = SystemTextExt::Text(SystemText::Possession) + SystemTextExt::Text(SystemText::Gem);
        haveText = have;
        totalTitle = SystemTextExt::Text(SystemText::Total) + SystemTextExt::Text(SystemText::Gem);
        totalText = total;
        break;
    case Mode::Delivery:
        numText = inputPanelFormat(SystemText::AmountFormat, count);
        haveTitle = SystemTextExt::Text(SystemText::PointLocal) + SystemTextExt::Text(SystemText::Job);
        haveText = have;
        totalTitle = inputPanelFormat(SystemText::PointFormat, SystemTextExt::Text(SystemText::Total));
        totalText = total;
        break;
    case Mode::Amber:
        haveTitle = inputPanelFormat(SystemText::AmberFormat, SystemTextExt::Text(SystemText::Possession));
        haveText = have;
        totalTitle = inputPanelFormat(SystemText::AmberFormat, SystemTextExt::Text(SystemText::Total));
        totalText = total;
        break;
    // These three modes show only the count. Their titles and numbers stay empty, and the loop
    // below writes that emptiness, clearing whatever text the template had there.
    case Mode::ItemFusion:
    case Mode::WeaponFusion:
    case Mode::SkillTraining:
        numText = inputPanelFormat(SystemText::AmountFormat, count);
        break;
    }
    // Pairs each path with its text by pointer, which avoids copying the strings; the locals
    // outlive the loop.
    const std::pair<const std::string*, const std::string*> rows[] = {{&numPath, &numText},
                                                                      {&haveTitlePath, &haveTitle},
                                                                      {&haveNumPath, &haveText},
                                                                      {&totalTitlePath, &totalTitle},
                                                                      {&totalNumPath, &totalText}};
    for (const auto& [path, value] : rows) {
        // A label the layout does not have is skipped, and the others are still written.
        if (engine::UILabel* l = label(*path)) {
            l->SetText(*value);
        }
    }
}

// The arguments go on in the order Initialize takes them: what the player has, then the count for
// cancel, then the limit. The three are all int32_t, so the compiler would not notice a swap.
engine::GameObject* AbstractRoot::AddNumInputPanel(NumInputPanel::Mode mode, int32_t haveNum, int32_t now, int32_t max,
                                                   float magnitude, int32_t totalMax,
                                                   NumInputPanel::CalcCallback calcCallback,
                                                   NumInputPanel::FinishDelegate finishDelegate)
{
    return AddPlainPanel<NumInputPanel>("NumInputPanel", mode, haveNum, now, max, magnitude, totalMax,
                                        std::move(calcCallback), std::move(finishDelegate));
}

} // namespace kingdom
