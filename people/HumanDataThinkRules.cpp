// HumanData: the rules of the decision chain that come with the citizens' errands and work, the farm move wrappers and the sweeping of dung here; until their errands exist the rules start nothing.
#include "people/HumanData.h"

#include "economy/DropData.h"
#include "world/WorldData.h"

namespace kingdom {

bool HumanData::thinkTempleRetire()
{
    // pending: the daily life of citizens
    return false;
}

bool HumanData::retryWorkingMotion()
{
    // pending: the daily life of citizens
    return false;
}

bool HumanData::thinkSaleBazaar()
{
    // pending: the trade and bazaar decisions
    return false;
}

bool HumanData::thinkGibble(bool /*first*/)
{
    // pending: the leisure and contest decisions
    return false;
}

bool HumanData::thinkFarmerEvent()
{
    // pending: the leisure and contest decisions
    return false;
}

bool HumanData::goCaravan()
{
    // pending: the trade and bazaar decisions
    return false;
}

bool HumanData::goToSaleItems()
{
    // pending: the trade and bazaar decisions
    return false;
}

bool HumanData::thinkChooseKnight()
{
    // pending: the recruitment decisions
    return false;
}

bool HumanData::thinkCandidateGunner()
{
    // pending: the recruitment decisions
    return false;
}

bool HumanData::ThinkCandidateGunners()
{
    // pending: the recruitment decisions
    return false;
}

bool HumanData::thinkPutItem()
{
    // pending: the trade and bazaar decisions
    return false;
}

AreaName HumanData::getGayaArea()
{
    // pending: the contest crowd
    return AreaName::unknown;
}

bool HumanData::eatHumanTable()
{
    // pending: the food decisions
    return false;
}

bool HumanData::hungryBagRules()
{
    // pending: the lunch, table food and kitchen steps of the hunger rule
    return false;
}

bool HumanData::hungryShopRules()
{
    // pending: the bazaar, pub and grocer steps of the hunger rule
    return false;
}

void HumanData::SetBaitNPC()
{
    // pending: the bait a non-player citizen takes before fishing (the trade and bazaar decisions)
}

bool HumanData::StartCleanCurrentPoo()
{
    if (!inView()) {
        return false;
    }
    const auto& drops = WorldData::DropData();
    if (!drops || drops->ListPoo(NowArea()).empty()) {
        return false;
    }
    return setActionData(ActionData::ActionCode::CleanPoo, this, NowArea());
}

} // namespace kingdom
