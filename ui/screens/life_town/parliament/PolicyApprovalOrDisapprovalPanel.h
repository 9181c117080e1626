// PolicyApprovalOrDisapprovalPanel: the player's vote on the meeting's proposal, through a question and a confirmation.
#pragma once

#include <functional>

#include "society/ParliamentaryData.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

// Closes at once when no meeting is under way; otherwise the world stays paused (Etc) from the
// question to the confirmed vote.
class PolicyApprovalOrDisapprovalPanel : public AbstractPanel {
public:
    using Policy = ParliamentaryData::Policy;
    // Called after the player's vote is entered.
    using VoteDelegate = std::function<void()>;

    std::string_view TypeName() const override { return "PolicyApprovalOrDisapprovalPanel"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(VoteDelegate voteFunc, CloseDelegate closeFunc);
    void ApprovalButtonClick();
    void DisapprovalButtonClick();
    void confirmCloseButtonClick();
    void confirmOKButtonClick();
    void Close() override;

    bool IsApproval() const { return isApproval; }
    Policy CurrentPolicy() const { return currentPolicy; }
    bool IsPauseHeld() const { return pause.IsHeld(); }

protected:
    void OnDestroy() override;

private:
    void createPolicySelectAlert();
    void answer(bool approval);

    Policy currentPolicy = Policy::Unknown;
    bool isApproval = false;
    VoteDelegate voteDelegate;
    WorldPauseHold pause;
};

} // namespace kingdom
