// DungeonController: the scene controller of the dungeon stages.
#pragma once

#include <string_view>

#include "field/AbstractController.h"

namespace kingdom {

class DungeonData;

// The party, the run record and the exploration's state machine come with the dungeon's own
// services; the pause alert stays suppressed in dungeons.
class DungeonController : public AbstractController {
public:
    std::string_view TypeName() const override { return "DungeonController"; }

    // The scene's controller when it is a dungeon controller, else null.
    static DungeonController* Instance();

    // The run of the player's party; null without a player or a party.
    kingdom::DungeonData* DungeonData() const;
};

} // namespace kingdom
