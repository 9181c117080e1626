// MissionDetailsPanel: one mission in full with what can be done with it: order an offer, report it, give it up or set off for it.
#pragma once

#include <functional>
#include <string>

#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "economy/QuestData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
} // namespace engine

namespace kingdom {

class QuestInfoDrawer;

// Fields: those of AbstractPanel and {"ReportFooterButton", "BlockReportFooterButton",
// "OrderFooterButton", "GiveupButton", "StampObject": "<path>"}; the QuestInfoDrawer sits on the
// panel's object. The world is paused for missions unless it already was.
class MissionDetailsPanel : public AbstractPanel {
public:
#define KINGDOM_MISSION_DETAILS_FOOTER_MODE(X) X(Order, 0) X(CanNotReport, 1) X(Giveup, 2) X(Report, 3)
    KINGDOM_ENUM_IN_CLASS(FooterMode, int32_t, KINGDOM_MISSION_DETAILS_FOOTER_MODE)
#undef KINGDOM_MISSION_DETAILS_FOOTER_MODE

    using ReportDelegate = std::function<void()>;
    using AutoMoveDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "MissionDetailsPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(const QuestData::Current& quest, bool giveupButtonEnable, ReportDelegate reportDelegate,
                    AutoMoveDelegate autoMoveDelegate, CloseDelegate closeDelegate, bool notOrder);

    void ReportButtonClick();
    void GiveupButtonClick();
    void GoButtonClick();
    void OrderButtonClick();
    void neverGiveupNoButtonClick() {}
    void giveupButtonClick();
    void onOrderButton();
    void startAutoMove();
    void useAutoMoveItem(const ItemData& item);
    void Close() override;

    QuestInfoDrawer* Drawer() const;
    // The drawer's accepted mission; null without a drawer and in order mode.
    QuestData::Current* quest() const;
    FooterMode Footer() const { return footerMode; }
    bool IsPauseStart() const { return pause.IsHeld(); }
    engine::GameObject* ReportFooterButton() const { return child(reportPath); }
    engine::GameObject* BlockReportFooterButton() const { return child(blockReportPath); }
    engine::GameObject* OrderFooterButton() const { return child(orderPath); }
    engine::GameObject* GiveupButton() const { return child(giveupPath); }
    engine::GameObject* StampObject() const { return child(stampPath); }

protected:
    void Start() override;

private:
    engine::GameObject* child(const std::string& path) const;
    // Runs the held callback once and forgets it.
    static void runOnce(std::function<void()>& callback);
    void runCloseDelegateOnce();

    std::string reportPath, blockReportPath, orderPath, giveupPath, stampPath;
    ReportDelegate reportDelegate;
    AutoMoveDelegate autoMoveDelegate;
    QuestData::Current questData;
    FooterMode footerMode = FooterMode::CanNotReport;
    WorldPauseHold pause;
};

} // namespace kingdom
