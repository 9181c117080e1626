// MissionUtility: the texts, colours and stickers of one mission (asker, title, group, guide message, limits, rewards, report state) shared by the mission screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/DateTime.h"
#include "economy/QuestData.h"
#include "master/MasterQuest.h"
#include "platform/engine/Math.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class HumanData;

// Every label and sticker operation does nothing for a missing widget. A format argument names a
// system text whose {0} receives the computed text; an empty one leaves the text bare.
class MissionUtility {
public:
    // One mission as a screen shows it; Quest is null for a mission that is not accepted.
    struct MissionUtilityInfo {
        MissionUtilityInfo(QuestData::Current* quest, const MasterQuest* masterQuest, HumanData* contractor)
            : Quest(quest), MasterQuest(masterQuest), Contractor(contractor)
        {
        }
        QuestData::Current* Quest = nullptr;
        const kingdom::MasterQuest* MasterQuest = nullptr;
        HumanData* Contractor = nullptr;
    };

    engine::Color TutorialColor = engine::Color(198 / 255.0f, 214 / 255.0f, 165 / 255.0f, 1.0f);
    engine::Color MissionColor = engine::Color(170 / 255.0f, 153 / 255.0f, 1.0f, 1.0f);
    engine::Color EventColor = engine::Color(1.0f, 153 / 255.0f, 34 / 255.0f, 1.0f);

    // The needs are met and the days not over.
    bool IsWaitReport(const MissionUtilityInfo& info) const;
    // Reported from the mission screens: waiting and asked by no creature (those are reported to
    // the asker in a talk).
    bool IsEnableButtonReport(const MissionUtilityInfo& info) const;

    std::string OwnerText(const MissionUtilityInfo& info) const;
    void OwnerLabel(engine::UILabel* label, const MissionUtilityInfo& info, std::string_view ownerFormat) const;
    std::string TitleText(const MissionUtilityInfo& info) const;
    void TitleLabel(engine::UILabel* label, const MissionUtilityInfo& info) const;
    // The sprite tinted by group and the group's text, shown; hidden when the group has no text.
    void GroupSticker(engine::UISprite* sprite, engine::UILabel* label, const MissionUtilityInfo& info) const;
    // The sticker tint of a group: tutorial, event, or every other group.
    static engine::Color GroupColor(MasterQuest::ViewGroup group, const engine::Color& tutorial,
                                    const engine::Color& mission, const engine::Color& event);
    std::string MessageText(const MissionUtilityInfo& info) const;
    void MessageLabel(engine::UILabel* label, const MissionUtilityInfo& info) const;

    std::string LimitDaysText(const MissionUtilityInfo& info) const;
    void LimitDaysLabel(engine::UILabel* label, const MissionUtilityInfo& info, std::string_view leftDayFormat) const;
    std::string PreEndText(const MissionUtilityInfo& info) const;
    void PreEndLabel(engine::UILabel* label, const MissionUtilityInfo& info, std::string_view realLeftDayFormat) const;
    std::string GameLeftDayText(const MissionUtilityInfo& info) const;
    void GameLeftDayLabel(engine::UILabel* label, const MissionUtilityInfo& info, std::string_view gameLeftDayFormat) const;

    void NewSticker(engine::UISprite* sprite, engine::UILabel* label, const MissionUtilityInfo& info) const;
    void ReportSticker(engine::UISprite* sprite, engine::UILabel* label, const MissionUtilityInfo& info) const;
    // One line per reward; one "None" line when there is nothing.
    std::vector<std::string> RewardTexts(const MissionUtilityInfo& info) const;

    // The next reset a periodic mission shows: 16:59:00 of the day (or the Monday) whose 17:00 comes
    // next after now; now itself for any other mode.
    static DateTime NextResetInstant(MasterQuest::Mode mode, const DateTime& now);
    // The end shown for a mission: the row's end for other modes; for periodic ones the earlier of
    // a readable end date and the next reset after now.
    static std::string realLeftDayTextQuest(MasterQuest::Mode mode, std::string_view realEndDate, const DateTime& now);
    static std::string leftDailyOrWeekTextQuest(MasterQuest::Mode mode, MasterQuest::Daily day);
    // The game day on which a mission of that many days ends (today for 1).
    static std::string lastGameDayText(int32_t days);
    // The text put into {0} of the named format, or the text itself without a format.
    static std::string applyFormat(std::string_view format, const std::string& text);

private:
    uint32_t missionId(const MissionUtilityInfo& info) const;
    bool isDaysOver(const MissionUtilityInfo& info) const;
};

} // namespace kingdom
