// QuestInfoDrawer: shows one mission on a template (title, asker, limits, rewards, progress with check marks, guide character and Go button) and works out whether it waits to be reported and where it leads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "economy/QuestData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/MissionUtility.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class GuideView;

// Fields (paths from the drawer's object, each optional): "TitleLabel", "OwnerLabel",
// "LeftDayLabel", "ProgressLabel", "ProgressObject", "MessageLabel", "GoButton", "RealLeftDayLabel",
// "GameLeftDayLabel", "GuideImage", "ProgressHeaderLabel"; the lists "RewardLabels",
// "RewardObjects", "ProgressCheckObjects"; the formats (system text names) "OwnerFormat",
// "LeftDayFormat", "RealLeftDayFormat", "GameLeftDayFormat".
class QuestInfoDrawer : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "QuestInfoDrawer"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the contractor's mission; with notOrder it is an offer shown from its row alone.
    void Initialize(HumanData* humanData, const QuestData::Current& quest, bool notOrder);

    bool IsEnableButtonReport() const { return isEnableButtonReport; }
    bool IsWaitReport() const { return isWaitReport; }
    AreaName Area() const { return area; }
    // A copy of the accepted mission shown as it was at Initialize; null for an offer.
    QuestData::Current* Quest() const { return quest ? &*quest : nullptr; }
    // The mission id shown (the offer's row id too).
    uint32_t QuestId() const { return questId; }

    engine::UILabel* TitleLabel() const { return label(titleLabelPath); }
    engine::UILabel* OwnerLabel() const { return label(ownerLabelPath); }
    engine::UILabel* LeftDayLabel() const { return label(leftDayLabelPath); }
    engine::UILabel* RealLeftDayLabel() const { return label(realLeftDayLabelPath); }
    engine::UILabel* GameLeftDayLabel() const { return label(gameLeftDayLabelPath); }
    engine::UILabel* ProgressLabel() const { return label(progressLabelPath); }
    engine::UILabel* ProgressHeaderLabel() const { return label(progressHeaderLabelPath); }
    engine::UILabel* RewardLabel(size_t index) const;
    engine::GameObject* RewardObject(size_t index) const;
    engine::GameObject* ProgressCheckObject(size_t index) const;
    engine::GameObject* ProgressObject() const { return child(progressObjectPath); }
    engine::GameObject* GoButton() const { return child(goButtonPath); }
    GuideView* GuideImage() const;

    // The go-meet confirmation for the mission's asker with the meeting items the player holds.
    static void OpenGoMeet(QuestData::Current* quest, std::function<void(const ItemData&)> useDelegate);
    // Sets the player off to the asker; only a walk that starts spends one meeting item and
    // completes the butterfly achievement.
    static bool MeetOwner(QuestData::Current* quest, const ItemData& item);

    std::string OwnerFormat, LeftDayFormat, RealLeftDayFormat, GameLeftDayFormat;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    void drawProgress(HumanData* humanData);
    bool isEnableGoButton(const MissionUtility::MissionUtilityInfo& info) const;

    std::string titleLabelPath, ownerLabelPath, leftDayLabelPath, progressLabelPath, progressObjectPath,
        messageLabelPath, goButtonPath, realLeftDayLabelPath, gameLeftDayLabelPath, guideImagePath,
        progressHeaderLabelPath;
    std::vector<std::string> rewardLabelPaths, rewardObjectPaths, progressCheckPaths;

    bool isEnableButtonReport = false;
    bool isWaitReport = false;
    AreaName area = AreaName::unknown;
    uint32_t questId = 0;
    mutable std::optional<QuestData::Current> quest;
};

} // namespace kingdom
