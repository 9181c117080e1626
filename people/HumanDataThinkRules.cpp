// HumanData: the rules of the decision chain that come with the citizens' errands, work and day rules; until then each starts nothing.
#include "people/HumanData.h"

namespace kingdom {

bool HumanData::tryWithGoHome()
{
    // pending: a married citizen at home fetching its family at night (issue 89)
    return false;
}

bool HumanData::GoTogetherDungeon()
{
    // pending: the citizens' dungeon parties (issue 89)
    return false;
}

bool HumanData::talkToHusband()
{
    // pending: the family talk errands (issue 89)
    return false;
}

bool HumanData::talkToChild()
{
    // pending: the family talk errands (issue 89)
    return false;
}

bool HumanData::talkToLover(bool /*isNewLover*/, bool /*low30p*/)
{
    // pending: the love talk errands (issue 89)
    return false;
}

bool HumanData::talkToParents(bool /*lunch*/)
{
    // pending: the family talk errands (issue 89)
    return false;
}

bool HumanData::talkToBrother()
{
    // pending: the family talk errands (issue 89)
    return false;
}

bool HumanData::talkAfterDate()
{
    // pending: the love talk errands (issue 89)
    return false;
}

bool HumanData::talkStarDayChild()
{
    // pending: the star-day talk of children (issue 89)
    return false;
}

bool HumanData::thinkTempleRetire()
{
    // pending: the daily life of citizens (issue 93)
    return false;
}

bool HumanData::retryWorkingMotion()
{
    // pending: the daily life of citizens (issue 93)
    return false;
}

bool HumanData::thinkSaleBazaar()
{
    // pending: the trade and bazaar decisions (issue 93)
    return false;
}

bool HumanData::thinkGibble(bool /*first*/)
{
    // pending: the leisure and contest decisions (issue 93)
    return false;
}

bool HumanData::thinkFarmerEvent()
{
    // pending: the leisure and contest decisions (issue 93)
    return false;
}

bool HumanData::goCaravan()
{
    // pending: the trade and bazaar decisions (issue 93)
    return false;
}

bool HumanData::goDelivery()
{
    // pending: the trade and bazaar decisions (issue 93)
    return false;
}

bool HumanData::goToSaleItems()
{
    // pending: the trade and bazaar decisions (issue 93)
    return false;
}

bool HumanData::thinkTavernaNight()
{
    // pending: the leisure and contest decisions (issue 93)
    return false;
}

bool HumanData::thinkChooseKnight()
{
    // pending: the recruitment decisions (issue 93)
    return false;
}

bool HumanData::thinkCandidateGunner()
{
    // pending: the recruitment decisions (issue 93)
    return false;
}

bool HumanData::ThinkCandidateGunners()
{
    // pending: the recruitment decisions (issue 93)
    return false;
}

bool HumanData::thinkBuyBazaar()
{
    // pending: the trade and bazaar decisions (issue 93)
    return false;
}

bool HumanData::thinkPutItem()
{
    // pending: the trade and bazaar decisions (issue 93)
    return false;
}

AreaName HumanData::getGayaArea()
{
    // pending: the contest crowd (issue 93)
    return AreaName::unknown;
}

bool HumanData::eatHumanTable()
{
    // pending: the food decisions (issue 93)
    return false;
}

bool HumanData::hungryBagRules()
{
    // pending: the lunch, table food and kitchen steps of the hunger rule (issue 93)
    return false;
}

bool HumanData::hungryShopRules()
{
    // pending: the bazaar, pub and grocer steps of the hunger rule (issue 93)
    return false;
}

bool HumanData::StartDelivery(AreaName /*area*/)
{
    // pending: the deliveries (issue 90)
    return false;
}

bool HumanData::StartFarmMove(const std::optional<std::string>& /*option*/)
{
    // pending: the farm and ranch errands (issue 90)
    return false;
}

} // namespace kingdom
