// RootServicesSpy: a stand-in for the scene's UI root that records what the data side asks of it, for data-side tests that need no real root.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/QuestCurrent.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"

namespace kingdom::testing {

// While it lives RootServices::Find() gives it (and FindAreaRoot() too, as long as it stands for the
// field's root); every opener returns Opened, null unless the test sets an object.
class RootServicesSpy : public RootServices {
public:
    // One call: the operation, and what it was given where the operation takes it.
    struct Call {
        std::string op;
        std::string text;                 // the message
        std::vector<AlertButton> buttons; // an alert's buttons, in their order
        // Set by AddMissionReportPanel alone, as a copy, so later changes to the caller's quest do
        // not show here.
        std::optional<QuestCurrent> quest;
        // A bare address to compare with the object the test passed in; it owns nothing and keeps
        // nothing alive.
        const void* first = nullptr;      // the first creature or item given (user, right side, target)
        const void* second = nullptr;     // the second (target, left side)
        // Stays 0 for operations that give no number; a bool is stored as 1 or 0.
        int32_t number = 0;               // the type, mode, shop id or slot
        // Kept but not run by the spy: a test that wants the panel closed or the wait over calls
        // it itself. It is empty when the caller gave none.
        std::function<void()> callback;   // the finished, closed, tap or routine callback
    };

    explicit RootServicesSpy(bool field = true) : field(field) { RootServices::SetStandIn(this); }
    ~RootServicesSpy() override { RootServices::SetStandIn(nullptr); }
    RootServicesSpy(const RootServicesSpy&) = delete;
    RootServicesSpy& operator=(const RootServicesSpy&) = delete;

    // The calls of that operation, in their order.
    std::vector<Call> Of(std::string_view op) const
    {
        // Copies, so a callback taken from the result can be run even if it makes the data side
        // record more calls, which may move the elements of calls.
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.op == op) {
                found.push_back(call);
            }
        }
        return found;
    }
    size_t Count(std::string_view op) const { return Of(op).size(); }

    // Holds the calls of all recorded operations in one sequence, so a test can check the order
    // between different operations too.
    std::vector<Call> calls;
    // Not owned; the test keeps the object alive as long as callers may use it.
    engine::GameObject* Opened = nullptr;
    bool field = true;
    // What PanelCount answers. The openers do not raise it, so a test that needs open panels sets
    // it by hand.
    int32_t panelCount = 0;

    // Read anew at each call, so a test may change field midway.
    bool IsAreaRoot() const override { return field; }
    engine::Camera* Camera() override { return nullptr; }
    int32_t PanelCount() const override { return panelCount; }
    void PausePanelRendering(engine::GameObject*) override { record("PausePanelRendering"); }
    void ResumePanelRendering() override { record("ResumePanelRendering"); }
    void SetNowServerSaving(bool value) override { record("SetNowServerSaving").number = value ? 1 : 0; }
    void CloseEffectPanel() override { record("CloseEffectPanel"); }
    // The delay is dropped and no time passes: the action waits in the recorded call until the
    // test runs it.
    void WaitSecondsAndRun(float, std::function<void()> action) override
    {
        record("WaitSecondsAndRun").callback = std::move(action);
    }
    engine::GameObject* EventPanelObject() override { return nullptr; }

    // The title and the last flag are not recorded, so a test cannot check them through the spy.
    engine::GameObject* AddAlertPanel(AlertType type, std::string messageText, std::vector<AlertButton> buttonParams,
                                      std::optional<std::string>, bool) override
    {
        Call& call = record("AddAlertPanel");
        call.text = std::move(messageText);
        call.buttons = std::move(buttonParams);
        call.number = static_cast<int32_t>(type);
        return Opened;
    }
    engine::GameObject* AddAlertPanel(AlertType type, std::string messageText, AlertButton buttonParam,
                                      std::optional<std::string> titleText, bool kinsoku) override
    {
        // Goes through the list form, so one alert leaves one "AddAlertPanel" call, here with
        // exactly one button.
        return AddAlertPanel(type, std::move(messageText), std::vector<AlertButton>{std::move(buttonParam)},
                             std::move(titleText), kinsoku);
    }
    engine::GameObject* AddAngelPanel(std::string message, std::function<void()> screenButtonDelegate, bool) override
    {
        Call& call = record("AddAngelPanel");
        call.text = std::move(message);
        call.callback = std::move(screenButtonDelegate);
        return Opened;
    }
    // Of the two callbacks only finished is kept; the close delegate is dropped.
    engine::GameObject* AddSlideInEffectPanel(SlideInEffectType effectType, std::function<void()> finished, CloseDelegate,
                                              bool) override
    {
        return opened(record("AddSlideInEffectPanel"), static_cast<int32_t>(effectType), std::move(finished));
    }
    engine::GameObject* AddMissionListPanel(CloseDelegate closed) override
    {
        return opened(record("AddMissionListPanel"), 0, std::move(closed));
    }
    engine::GameObject* AddMissionReportPanel(const QuestCurrent& quest, CloseDelegate closed) override
    {
        Call& call = record("AddMissionReportPanel");
        call.quest = quest;
        return opened(call, 0, std::move(closed));
    }
    // The animator callbacks are dropped; only closed can be run from the record.
    engine::GameObject* AddAnimatorPanel(AnimatorType type, CloseDelegate closed, std::vector<AnimatorCallback>) override
    {
        return opened(record("AddAnimatorPanel"), static_cast<int32_t>(type), std::move(closed));
    }
    engine::GameObject* AddSaveGaugePanel(bool server) override
    {
        // This panel takes no callback, so the recorded one is empty and must not be called.
        return opened(record("AddSaveGaugePanel"), server ? 1 : 0, nullptr);
    }
    engine::GameObject* AddShopPanel(uint32_t shopId, CloseDelegate closeDelegate) override
    {
        return opened(record("AddShopPanel"), static_cast<int32_t>(shopId), std::move(closeDelegate));
    }
    engine::GameObject* AddWebPanel(URLType urlType, CloseDelegate closeDelegate) override
    {
        return opened(record("AddWebPanel"), static_cast<int32_t>(urlType), std::move(closeDelegate));
    }
    engine::GameObject* AddEnchantChangeListPanel(AnimalData* target, int32_t slotNo, CloseDelegate closeDelegate) override
    {
        // The target is the only object here, so it goes in first and second stays null.
        return opened(record("AddEnchantChangeListPanel", target), slotNo, std::move(closeDelegate));
    }
    engine::GameObject* AddWeddingReservationPanel(CloseDelegate closeDelegate) override
    {
        return opened(record("AddWeddingReservationPanel"), 0, std::move(closeDelegate));
    }
    engine::GameObject* AddHairChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                           CloseDelegate closeDelegate) override
    {
        // The user comes first and the target second, also when both are the same person.
        return opened(record("AddHairChangePanel", user, target), slotNo, std::move(closeDelegate));
    }
    engine::GameObject* AddFaceChangePanel(HumanData* user, HumanData* target, int32_t slotNo,
                                           CloseDelegate closeDelegate) override
    {
        return opened(record("AddFaceChangePanel", user, target), slotNo, std::move(closeDelegate));
    }
    engine::GameObject* AddPersonalityChangePanel(const MasterItem* item, HumanData* hd, int32_t slotNo,
                                                  CloseDelegate closeDelegate) override
    {
        return opened(record("AddPersonalityChangePanel", item, hd), slotNo, std::move(closeDelegate));
    }

    void AddTalkPanel(AnimalData* right, AnimalData* left) override { record("AddTalkPanel", right, left); }
    void RemoveTalkPanel() override { record("RemoveTalkPanel"); }
    void TalkStandPosture() override { record("TalkStandPosture"); }
    void TalkReturnOriginalPosture() override { record("TalkReturnOriginalPosture"); }
    void CreateTalkParticle(TalkParticleType type) override
    {
        record("CreateTalkParticle").number = static_cast<int32_t>(type);
    }
    void AddSwapPlayerPanel(SwapPlayerMode mode, const std::shared_ptr<HumanData>& newPC) override
    {
        // Only the address is taken, without a share in ownership, so the record does not prolong
        // the new player's life.
        record("AddSwapPlayerPanel", newPC.get()).number = static_cast<int32_t>(mode);
    }
    void StartMisisonProgressAnimation() override { record("StartMisisonProgressAnimation"); }
    void StartBoostAnimation() override { record("StartBoostAnimation"); }

private:
    // Adds the call at once and hands it back for the caller to fill in. The reference holds only
    // until the next record, since calls may then reallocate.
    Call& record(std::string op, const void* first = nullptr, const void* second = nullptr)
    {
        Call& call = calls.emplace_back();
        call.op = std::move(op);
        call.first = first;
        call.second = second;
        return call;
    }
    // Completes a call just recorded: AddShopPanel(7, f) leaves op "AddShopPanel", number 7 and
    // callback f, and returns Opened.
    engine::GameObject* opened(Call& call, int32_t number, std::function<void()> callback)
    {
        call.number = number;
        call.callback = std::move(callback);
        return Opened;
    }
};

} // namespace kingdom::testing
