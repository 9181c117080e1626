// DateTimeDrawer: the texts at each new period and the day's gauges every half second.
#include "ui/screens/title_hud/calendar/DateTimeDrawer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the save's current date by way of three observables: run switches the listeners on and
// off, timeValue holds the date's value and timeWork gathers frame time. Update feeds the last
// two, and their listeners redraw the texts when the date value changes and the gauges once half a
// second has gathered. OnEnable seeds the values before it attaches the listeners; OnDisable and
// OnDestroy set run to false, which detaches them. Widgets are looked up by path at each redraw,
// and missing ones are passed over.
void DateTimeDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "YearLabel", yearLabelPath);
    engine::Fields::Read(fields, "DayLabel", dayLabelPath);
    engine::Fields::Read(fields, "TimeLabel", timeLabelPath);
    engine::Fields::Read(fields, "TimerGauges", gaugePaths);
    if (const nlohmann::ordered_json* marks = engine::Fields::List(fields, "seasonMark")) {
        for (size_t i = 0; i < marks->size(); ++i) {
            const nlohmann::ordered_json& mark = (*marks)[i];
            engine::Fields::Within at("seasonMark", i);
            SeasonMarkInfo info;
            std::string season;
            engine::Fields::Read(mark, "Season", season);
            engine::Fields::Read(mark, "Sprite", info.Sprite);
            info.Season = EnumUtility::Parse<GameDate::Season>(season);
            seasonMark.push_back(std::move(info));
        }
    }
}

GameDate* DateTimeDrawer::today()
{
    // The date belongs to the save, so it is asked for anew at each use and is null while there is
    // no save.
    const auto& save = WorldData::SaveData();
    return save ? save->Today().get() : nullptr;
}

engine::UILabel* DateTimeDrawer::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void DateTimeDrawer::OnEnable()
{
    // An earlier OnDisable leaves run false. It is set directly here, so that runListener is first
    // called by the Add below, once the other values are seeded.
    run.SetDirectValue(true);
    const GameDate* date = today();
    timeValue.SetDirectValue(date ? date->Value() : 0);
    // Starting at the full interval makes the first gaugesListener call refill the gauges and
    // reset the sum to 0, so the next refill comes a whole half second later.
    timeWork.SetDirectValue(gaugeInterval);
    refleshGauges();
    runHandle = Listener<bool>([this](bool running) { runListener(running); });
    run.Add(runHandle, true);
}

// The change to false makes runListener remove the listeners, run's own included, so OnEnable has
// to attach them afresh.
void DateTimeDrawer::OnDisable() { run.SetValue(false); }

void DateTimeDrawer::OnDestroy() { run.SetValue(false); }

void DateTimeDrawer::runListener(bool running)
{
    if (running) {
        textsHandle = Listener<int32_t>([this](int32_t v) { textsListener(v); });
        gaugesHandle = Listener<float>([this](float w) { gaugesListener(w); });
        timeValue.Add(textsHandle, true);
        timeWork.Add(gaugesHandle, true);
        return;
    }
    run.RemoveAll();
    timeValue.RemoveAll();
    timeWork.RemoveAll();
}

void DateTimeDrawer::Update()
{
    if (!run.Value()) {
        return;
    }
    if (const GameDate* date = today()) {
        // The value stands for the period and leaves out the seconds within it, so the texts are
        // redrawn only when a new period begins.
        timeValue.SetValue(date->Value());
    }
    timeWork.SetValue(timeWork.Value() + engine::Time::DeltaTime());
}

void DateTimeDrawer::textsListener(int32_t /*value*/)
{
    const GameDate* date = today();
    if (!date) {
        return;
    }
    if (engine::UILabel* time = label(timeLabelPath)) {
        time->SetText(GameDate::HourKokuString(date->ValueHour(), date->ValueKoku()).value_or(""));
    }
    const GameDate::Season season = date->ValueSeason4();
    if (engine::UILabel* day = label(dayLabelPath)) {
        // The stored day is zero-based: 4 is shown as 5. Without a format text the bare number is
        // used.
        day->SetText(StringExt::FormatText(SystemTextExt::GetText(SystemText::DayFormat).value_or("{0}"),
                                           {std::to_string(date->ValueDay() + 1)}) +
                     " [" + GameDate::SeasonString(season).value_or("") + "]");
    }
    if (engine::UILabel* year = label(yearLabelPath)) {
        year->SetText(StringExt::FormatText(SystemTextExt::GetText(SystemText::YearFormat).value_or("{0}"),
                                            {std::to_string(date->ValueYear())}));
    }
    showSeasonImage(season);
}

void DateTimeDrawer::gaugesListener(float work)
{
    if (work >= gaugeInterval) {
        refleshGauges();
        // Any excess over the interval is dropped, so 0.6 s also restarts at 0. The direct set
        // keeps the reset from calling this listener again.
        timeWork.SetDirectValue(0);
    }
}

void DateTimeDrawer::refleshGauges()
{
    const GameDate* date = today();
    if (!date) {
        return;
    }
    constexpr float whole = 4 * GameDate::KokuSec;
    const auto current = static_cast<int32_t>(date->ValueHour());
    for (int32_t part = 0; part < 4 && part < static_cast<int32_t>(gaugePaths.size()); ++part) {
        engine::GameObject* o = gaugePaths[part].empty() ? nullptr : GetGameObject().FindChild(gaugePaths[part]);
        AbstractGauge* gauge = o ? o->GetComponent<AbstractGauge>() : nullptr;
        if (!gauge) {
            continue;
        }
        // Parts of the day already over are full and later ones empty; only the current part is
        // computed.
        float now = part < current ? whole : 0;
        if (part == current) {
            // Full periods plus the seconds of the running one: in the third period, 10 s in, this
            // is 2 * KokuSec + 10. The cap keeps a late date change from overfilling the gauge.
            now = std::min(static_cast<float>(static_cast<int32_t>(date->ValueKoku())) * GameDate::KokuSec + date->RunSec(),
                           whole);
        }
        gauge->SetValue(now, whole, false);
    }
}

void DateTimeDrawer::showSeasonImage(GameDate::Season season)
{
    for (const SeasonMarkInfo& mark : seasonMark) {
        if (engine::GameObject* o = mark.Sprite.empty() ? nullptr : GetGameObject().FindChild(mark.Sprite)) {
            o->SetActive(mark.Season == season);
        }
    }
}

} // namespace kingdom
