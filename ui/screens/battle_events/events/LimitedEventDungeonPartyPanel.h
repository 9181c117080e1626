// LimitedEventDungeonPartyPanel: the party screen of an event dungeon: slot characters cost skips, and the server is asked whether the event still takes points before the run starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"

namespace kingdom {

class RankingData;

// Fields: those of DungeonPartyPanel; its make part bears a LimitedEventDungeonPartyMakePanel.
class LimitedEventDungeonPartyPanel : public DungeonPartyPanel {
public:
    // Skips per slot character taken along.
    static constexpr int32_t baseSkipCost = 10;

    std::string_view TypeName() const override { return "LimitedEventDungeonPartyPanel"; }

    // The party screen without the dungeons' tutorial guides.
    void Initialize() override;
    // Sends the server's "enable" check once; the run starts when it answers.
    void ConfirmStartButtonClick() override;
    // 10 for every slot character among the selected members other than the player.
    int32_t StartDungeonCost() const override { return baseSkipCost * npcWrapMemberCount(); }

    void requestOK();
    void requestNG();
    // A check was sent and has not answered yet.
    bool IsChecking() const { return checking; }
    // The running check; none while none runs or when it answered at once.
    const std::shared_ptr<RankingData>& Request() const { return request; }

private:
    std::shared_ptr<RankingData> request;
    bool checking = false;
};

} // namespace kingdom
