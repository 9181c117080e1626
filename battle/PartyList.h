// PartyList: the dungeon parties as the party registry lists them (PartyManager::PartyList), apart so that the world registry and the records can name them without the party registry.
#pragma once

#include <memory>
#include <vector>

namespace kingdom {

class PartyData;   // PartyManager::PartyData
class PartyMember; // PartyManager::PartyData::PartyMember

using PartyList = std::vector<std::shared_ptr<PartyData>>;

} // namespace kingdom
