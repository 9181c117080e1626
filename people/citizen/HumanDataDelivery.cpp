// HumanData: deliveries of a citizen's goods at the work places (what belongs where, the delivery record and its outputs), the walk to a delivery, and the choice of a farm or ranch errand from its option word.
#include "people/citizen/HumanDataDelivery.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/FishingCompetition.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "economy/ShopData.h"
#include "master/ItemType.h"
#include "people/kinds/LadaData.h"
#include "society/CompanyData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Code = ActionData::ActionCode;

// Adds up the bag over a run of ids, which relies on every milk grade lying between the low and
// the special one. A negative count is taken as 0.
int32_t countMilk(const HumanData& man)
{
    int32_t count = 0;
    for (uint32_t id = ItemLabel::LadaMilkLow; id <= ItemLabel::LadaMilkSpecial; ++id) {
        count += std::max(man.CountItem(id), 0);
    }
    return count;
}

int32_t countCheese(const HumanData& man)
{
    return std::max(man.CountItem(ItemLabel::Cheese1), 0) + std::max(man.CountItem(ItemLabel::Cheese2), 0);
}

} // namespace

// Takes the goods from the bag, credits job points and adds what the work place makes of them. An
// absent output means the delivery was refused; an empty one means it went through but produced
// nothing.
ResultDelivery::ResultDelivery(HumanData* man, std::vector<ItemData> stacks, WorldData::Tag tag)
    : input(std::move(stacks))
{
    if (man == nullptr) {
        return;
    }
    // All stacks are checked before the first is taken, so a shortage in the last one leaves the
    // bag and the points as they were.
    for (const ItemData& stack : input) {
        if (man->CountItem(stack.Id()) < stack.Count()) {
            return;
        }
    }
    output.emplace();
    int64_t ore700 = 0;
    int64_t ore701 = 0;
    for (const ItemData& stack : input) {
        // Other stacks stay in the bag and yield neither points nor outputs.
        if (stack.PointType() != ItemPointType::Delivery) {
            continue;
        }
        man->AddItem(stack.Id(), -stack.Count());
        if (stack.Point() != 0) {
            const double raw = static_cast<double>(ShopData::GetPriceUpRate(stack)) * stack.Point() * stack.Count();
            // Rounds down and limits the value before the cast, since converting a double outside
            // the int32_t range is undefined. A rate of 1.5 with 3 points and 5 pieces gives 22.5,
            // so 22.
            const auto add = static_cast<int32_t>(std::clamp(std::floor(raw), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
            // The total is built from what AddJobPoint returns, which need not equal the amount
            // asked for.
            point += man->AddJobPoint(add, false);
        }
        if (tag == WorldData::Tag::Delivery) {
            continue;
        }
        // One perfume is drawn per stack, not per jar: 3 jars become 6 of the same perfume.
        if (stack.Type() == ItemType::Jar1) {
            const auto pick = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(ItemLabel::NormalPerfumeOut.size())));
            addOut(man, ItemLabel::NormalPerfumeOut[pick], stack.Count() * 2);
        } else if (stack.Type() == ItemType::Jar2) {
            const auto pick = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(ItemLabel::GoodPerfumeOut.size())));
            addOut(man, ItemLabel::GoodPerfumeOut[pick], stack.Count() * 2);
        }
        if (stack.Id() == 700) {
            ore700 += stack.Count();
        } else if (stack.Id() == 701) {
            ore701 += stack.Count();
        }
    }
    // Ores pair off one to one and the surplus of either kind becomes MetalA. With 5 of item 700
    // and 3 of item 701 that makes 3 MetalB and 2 MetalA.
    const int64_t pairs = std::min(ore701, ore700);
    const int64_t rest = ore701 > ore700 ? ore701 - ore700 : ore700 - ore701;
    if (pairs != 0) {
        addOut(man, ItemLabel::MetalB, static_cast<int32_t>(pairs));
    }
    if (rest != 0) {
        addOut(man, ItemLabel::MetalA, static_cast<int32_t>(rest));
    }
}

// Records the product and puts it in the bag together, so the two agree. The output list must
// already exist.
void ResultDelivery::addOut(HumanData* man, uint32_t id, int32_t count)
{
    output->emplace_back(id, count);
    man->AddItem(id, count);
}

// Returns copies and leaves the bag alone. Having no jars gives nullopt, so a returned list is
// never empty.
std::optional<std::vector<ItemData>> ResultDelivery::GetPefumeIn(const HumanData* man)
{
    if (man == nullptr) {
        return std::nullopt;
    }
    std::vector<ItemData> jars;
    for (const ItemData& item : man->bagItemList()) {
        if (item.Count() > 0 && (item.Type() == ItemType::Jar1 || item.Type() == ItemType::Jar2)) {
            jars.push_back(item);
        }
    }
    if (jars.empty()) {
        return std::nullopt;
    }
    return jars;
}

std::shared_ptr<HumanData::ResultDelivery> HumanData::ItemDelivery(WorldData::Tag tag)
{
    using Tag = WorldData::Tag;
    std::optional<std::vector<ItemData>> list = GetItemDeliveryList(tag);
    if (!list) {
        return nullptr;
    }
    switch (tag) {
    case Tag::MatureCheese:
    case Tag::Granary:
    case Tag::ExtractPerfume:
    case Tag::FarmTable:
    case Tag::BlastFurnace:
    case Tag::StockApple:
        return std::make_shared<ResultDelivery>(this, std::move(*list), tag);
    case Tag::Delivery: {
        // The list is copied here, not moved, because the fish are weighed from it after the goods
        // have left the bag.
        auto result = std::make_shared<ResultDelivery>(this, *list, tag);
        const GameDate* now = WorldData::Today();
        if (!IsPlayer() && IsAdult() && now && now->IsFishingCompetition()) {
            int32_t weight = 0;
            for (const ItemData& stack : *list) {
                // The heaviest single stack counts, not the sum: weights of 30 and 45 enter the
                // ranking as 45.
                weight = std::max(weight, GetFishWeight(stack.Id(), stack.Count()));
            }
            const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
            if (weight != 0 && companys && companys->FishCompe) {
                companys->FishCompe->UpdateRank(std::static_pointer_cast<HumanData>(shared_from_this()), weight);
            }
        }
        return result;
    }
    default:
        return nullptr;
    }
}

std::shared_ptr<HumanData::ResultDelivery> HumanData::ItemDelivery(const ItemData& stack)
{
    // A count of 0 or less must be refused here: the delivery subtracts the count, so a negative
    // one would add goods.
    if (!IsAdult() || !stack.IsExist() || stack.Count() <= 0 || CountItem(stack.Id()) < stack.Count()) {
        return nullptr;
    }
    return std::make_shared<ResultDelivery>(this, std::vector<ItemData>{stack}, WorldData::Tag::Delivery);
}

bool HumanData::StartDelivery(AreaName area)
{
    if (!AreaNameExt::IsEnable(area)) {
        return false;
    }
    // Away from the work place the call only starts the walk; the delivery action is set by a call
    // made once the citizen is there.
    if (NowArea() != area) {
        return StartFreeMove(area);
    }
    Code code = Code::NormalDelivery;
    switch (Company()) {
    case Group::Temple:
        code = Code::ExtractPerfume;
        break;
    case Group::Knight:
        code = Code::StockBold;
        break;
    case Group::Striker:
        code = Code::StockCraft;
        break;
    case Group::Gunner:
        code = Code::StockMedicine;
        break;
    case Group::Farmer: {
        const GameDate* now = WorldData::Today();
        // The workshop is tested first, so a farmer there matures cheese even when the day value
        // is 4.
        if (area == AreaName::area_workshop_f) {
            code = Code::MatureCheese;
        } else if (now && now->ValueDay() == 4) {
            code = Code::Granary;
        }
        break;
    }
    default:
        break;
    }
    return setActionData(code, this, AreaName::unknown);
}

// Milking goes before brushing; None tells the caller that no animal needs either.
ActionData::ActionCode HumanData::getMilkAction() const
{
    if (!WorldData::GetMilkLadaList().empty()) {
        return Code::Milking;
    }
    if (!WorldData::GetBrushLadaList().empty()) {
        return Code::Brushing;
    }
    return Code::None;
}

bool HumanData::StartFarmMove(const std::optional<std::string>& option)
{
    const auto fieldWork = [this]() {
        return setActionData(EngineUtility::RangeRandom(0, 1000) < 500 ? Code::Vegetable : Code::Wheat, this, AreaName::unknown);
    };
    const auto set = [this](Code code) { return setActionData(code, this, AreaName::unknown); };
    const bool adultFarmer = IsAdult() && IsFarmer();
    // Picks work for waiting time: field work when it is late or there is no date, animal care
    // when not tired or already in the cheese area, and otherwise cheese making. It returns false
    // if animal care is due but no animal needs it.
    const auto cheeseTime = [&]() {
        const GameDate* now = WorldData::Today();
        if (now == nullptr || now->IsEvening() || now->IsNight()) {
            return fieldWork();
        }
        if (!IsFatigueNPC() || NowArea() == AreaData::CraftCheeseArea()) {
            const Code milk = getMilkAction();
            return milk != Code::None && set(milk);
        }
        return set(Code::MakeCheese);
    };
    const std::string word = option.value_or(std::string());
    if (word == "Wheat") {
        return set(Code::Wheat);
    }
    if (word == "Vegetable") {
        return set(Code::Vegetable);
    }
    if (word == "Tropical") {
        return set(Code::Tropical);
    }
    if (word == "Atrium") {
        return set(Code::Atrium);
    }
    if (word == "Lada") {
        const bool grass = IsHaveItem(ItemLabel::LadaGrass);
        const auto& drops = WorldData::DropData();
        const std::optional<std::vector<AreaName>> poo = drops ? drops->ListAreaPoo() : std::nullopt;
        // Cleaning is skipped while grass is carried. Otherwise it falls to anyone standing in a
        // soiled area or of low enough rank: with 2 such areas, ranks below 6.
        if (!grass && poo && !poo->empty() &&
            (std::find(poo->begin(), poo->end(), NowArea()) != poo->end() ||
             CompanyRank() < static_cast<int32_t>(poo->size()) + 4)) {
            return set(Code::CleanPoo);
        }
        if (adultFarmer && countCheese(*this) >= 1) {
            return set(Code::MatureCheese);
        }
        // This errand waits for 4 milks before making cheese, while the Cheese errand below starts
        // with 1.
        if (adultFarmer && countMilk(*this) >= 4) {
            return set(Code::MakeCheese);
        }
        // With 8 or more feeds already found in the house, bringing more can wait.
        if (drops && drops->FindFeeds(AreaData::LadaHouse()).size() >= 8) {
            return cheeseTime();
        }
        if (grass) {
            return set(Code::Shed);
        }
        return set(adultFarmer ? Code::Fodder : Code::Brushing);
    }
    if (word == "Cheese" && adultFarmer) {
        if (countCheese(*this) >= 1) {
            return set(Code::MatureCheese);
        }
        if (countMilk(*this) >= 1) {
            return set(Code::MakeCheese);
        }
        return cheeseTime();
    }
    // Reached with no option, an unknown word, or Cheese given to someone who is not an adult
    // farmer.
    return fieldWork();
}

} // namespace kingdom
