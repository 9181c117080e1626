// VoteListPanel: the citizen list from which the player votes for one member of an election or a contest.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/characters/lists/HumanListPanel.h"

namespace kingdom {

class VoteListPanel : public HumanListPanel {
public:
    using VoteDelegate = std::function<void(HumanData*)>;

    std::string_view TypeName() const override { return "VoteListPanel"; }

    // An empty member list closes the panel at once and runs the close callback.
    void Initialize(std::vector<std::shared_ptr<HumanData>> members, VoteDelegate voteDelegate, CloseDelegate closeDelegate);
    // Runs the vote callback with the citizen, then closes the list.
    void Vote(HumanData* citizen);
    void SelectCell(HumanListCell* cell) override;
    void Close() override;

private:
    VoteDelegate voteDelegate;
    WorldPauseHold pause;
};

// The row's vote button asks for a confirmation before the vote.
class VoteListCell : public HumanListCell {
public:
    std::string_view TypeName() const override { return "VoteListCell"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void VoteButtonClick();
    void voteConfirmButtonClick();
    void alertCloseButtonClick() override;
};

} // namespace kingdom
