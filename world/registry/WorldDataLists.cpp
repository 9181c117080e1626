// WorldData: the player's area list, the drawing queue, the population lists and the citizen sort orders.
#include "world/registry/WorldData.h"

#include <algorithm>

#include "core/resources/LanguageSettings.h"
#include "field/AbstractController.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/LadaData.h"
#include "society/CompanyData.h"

namespace kingdom {

namespace {

// Answers filtered queries over the beings and citizens, and keeps the lists that follow the area
// on screen. The queries scan dictAnimals or the citizen index of companys and return new lists
// that share the beings, so dropping an entry from a result leaves the registry as it was.
// AppendCurrentAreaAnimals feeds both currentAreaAnimals and the drawing queue listWaitDraw, which
// takes entries only once ResetWaitDraw has created it. A queued being leaves through
// CancelWaitDraw, while CancelDelayForBattle also notes it in listBattleFast. SortHuman reorders a
// list given by the caller.
bool HasId(const WorldData::AnimalList& list, uint32_t id)
{
    return std::any_of(list.begin(), list.end(), [id](const std::shared_ptr<AnimalData>& a) { return a && a->AnimalId() == id; });
}

// Upper case for the name search: ASCII and the Latin-1 letters, as names are written.
std::string ToUpperName(std::string_view text)
{
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        // Where char is signed, the byte 0xC3 would be negative and never equal the constant
        // below, hence the unsigned copy.
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE (except U+00F7) map to U+00C0..U+00DE: the second byte loses 0x20.
            const auto next = static_cast<unsigned char>(out[i + 1]);
            // For example, é is C3 A9 and becomes C3 89, which is É. The byte 0xB7 is the division
            // sign, which has no capital, and ÿ (C3 BF) lies outside the range because its capital
            // is not in this block.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                out[i + 1] = static_cast<char>(next - 0x20);
            }
            // The second byte belongs to the letter just handled, so the loop steps over it,
            // changed or not.
            ++i;
        }
    }
    return out;
}

bool ContainsName(const std::string& name, std::string_view word, bool ignoreCase)
{
    if (ignoreCase) {
        return ToUpperName(name).find(ToUpperName(word)) != std::string::npos;
    }
    return name.find(word) != std::string::npos;
}

} // namespace

// ---- Beings of an area ----

WorldData::AnimalList WorldData::GetAreaAnimals(AreaName area)
{
    AnimalList list;
    for (const auto& [id, mob] : dictAnimals) {
        if (mob && mob->NowArea() == area && !mob->IsHide() && mob->IsLiving()) {
            list.push_back(mob);
        }
    }
    return list;
}

WorldData::AnimalList WorldData::GetDungeonWaitFreeAnimals(AreaName area)
{
    AnimalList list = GetAreaAnimals(area);
    // The entries need no null test here, since GetAreaAnimals lists only beings that exist.
    std::erase_if(list, [](const std::shared_ptr<AnimalData>& mob) { return mob->IsDungeon() || mob->IsEnemyPvP(); });
    return list;
}

// For a human only IsFetus counts, so a hidden citizen who is no fetus gives false; for other
// beings the hidden flag decides. Null gives false.
bool WorldData::testFetus(const AnimalData* ad)
{
    if (!ad) {
        return false;
    }
    if (const HumanData* man = ad->GetHuman()) {
        return man->IsFetus();
    }
    return ad->IsHide();
}

void WorldData::AppendCurrentAreaAnimals(const std::shared_ptr<AnimalData>& man)
{
    if (!man) {
        return;
    }
    // Being in the area list and being in the queue are tested separately: a being already listed
    // here can still be queued below, and its auto hello is cleared only when it is newly added.
    if (!HasId(currentAreaAnimals, man->AnimalId())) {
        currentAreaAnimals.push_back(man);
        if (man->IsHuman()) {
            man->CleanAutoHello();
        }
    }
    if (!man->IsView() && listWaitDraw && !testFetus(man.get()) && !HasId(*listWaitDraw, man->AnimalId())) {
        listWaitDraw->push_back(man);
    }
}

void WorldData::DeleteCurrentAreaAnimals(AnimalData* man)
{
    if (!man) {
        return;
    }
    // The match is by object, not by id as in AppendCurrentAreaAnimals, so another record with the
    // same id stays. The drawing queue is not touched.
    auto it = std::find_if(currentAreaAnimals.begin(), currentAreaAnimals.end(),
                           [man](const std::shared_ptr<AnimalData>& a) { return a.get() == man; });
    if (it != currentAreaAnimals.end()) {
        currentAreaAnimals.erase(it);
    }
    if (man->IsHuman()) {
        man->CleanAutoHello();
    }
}

// ---- The drawing queue ----

bool WorldData::IsDelayDrawing(const AnimalData* ad)
{
    return ad && listWaitDraw && HasId(*listWaitDraw, ad->AnimalId());
}

void WorldData::CancelWaitDraw(const AnimalData* ad)
{
    if (!ad || !listWaitDraw || listWaitDraw->empty()) {
        return;
    }
    const uint32_t id = ad->AnimalId();
    std::erase_if(*listWaitDraw, [id](const std::shared_ptr<AnimalData>& a) { return a && a->AnimalId() == id; });
}

void WorldData::ResetWaitDraw()
{
    // Replaces a queue that already exists with an empty one, so beings still waiting are dropped
    // from it.
    listWaitDraw.emplace();
}

void WorldData::EraseAnimalView(AnimalData* clr)
{
    if (AbstractController* controller = AbstractController::GetInstance()) {
        controller->EraseAnimalView(clr, true);
    } else {
        CancelWaitDraw(clr);
    }
}

// True means the being was waiting to be drawn, even if listBattleFast already held it. It stays
// in listWaitDraw. A null being gives false at the first test, before it is dereferenced.
bool WorldData::CancelDelayForBattle(const std::shared_ptr<AnimalData>& ad)
{
    if (!IsDelayDrawing(ad.get())) {
        return false;
    }
    if (!listBattleFast) {
        listBattleFast.emplace();
    }
    if (!HasId(*listBattleFast, ad->AnimalId())) {
        listBattleFast->push_back(ad);
    }
    return true;
}

// ---- Ladas and mofus ----

WorldData::AnimalList WorldData::GetLadaListAll()
{
    AnimalList list;
    for (const auto& [id, mob] : dictAnimals) {
        if (mob && mob->IsLada()) {
            list.push_back(mob);
        }
    }
    return list;
}

std::vector<std::shared_ptr<LadaData>> WorldData::GetMilkLadaList()
{
    std::vector<std::shared_ptr<LadaData>> list;
    for (const auto& [id, mob] : dictAnimals) {
        if (mob && mob->IsLada()) {
            auto lada = std::dynamic_pointer_cast<LadaData>(mob);
            // This range overlaps the one in GetBrushLadaList: a Happy of 3 puts a lada in both
            // lists, 0 in the brush list alone and 5 in the milk list alone.
            if (lada && lada->IsMilkArea() && lada->Happy() > 0) {
                list.push_back(lada);
            }
        }
    }
    return list;
}

std::vector<std::shared_ptr<LadaData>> WorldData::GetBrushLadaList()
{
    std::vector<std::shared_ptr<LadaData>> list;
    for (const auto& [id, mob] : dictAnimals) {
        if (mob && mob->IsLada()) {
            auto lada = std::dynamic_pointer_cast<LadaData>(mob);
            if (lada && lada->IsMilkArea() && lada->Happy() <= 4) {
                list.push_back(lada);
            }
        }
    }
    return list;
}

WorldData::AnimalList WorldData::GetLadaListArea(AreaName area)
{
    AnimalList list;
    // Any area but this one gives an empty list without a scan, whatever ladas are there.
    if (area != AreaName::area_ranch2) {
        return list;
    }
    for (const auto& [id, mob] : dictAnimals) {
        if (mob && mob->IsLada() && mob->NowArea() == area) {
            list.push_back(mob);
        }
    }
    return list;
}

WorldData::AnimalList WorldData::GetMofuListArea(AreaName area)
{
    AnimalList list;
    for (const auto& [id, mob] : dictAnimals) {
        if (mob && mob->IsMofu() && mob->NowArea() == area) {
            list.push_back(mob);
        }
    }
    return list;
}

// ---- Citizens ----

WorldData::HumanList WorldData::GetHumans()
{
    HumanList list;
    if (!companys) {
        return list;
    }
    for (const auto& [id, man] : companys->dictHumansData) {
        if (man && man->IsLiving() && !man->IsFetus() && !man->IsHide() && !man->IsEnemyPvP()) {
            list.push_back(man);
        }
    }
    return list;
}

WorldData::HumanList WorldData::GetHumansFromName(std::string_view word)
{
    if (word.empty()) {
        // An empty word would be found in every name, so it is answered with the plain citizen
        // list and that list's own filter.
        return GetHumans();
    }
    HumanList list;
    if (!companys) {
        return list;
    }
    const bool ignoreCase = LanguageSettings::IsEnglish();
    for (const auto& [id, man] : companys->dictHumansData) {
        if (!man || !man->IsLiving() || man->IsFetus() || man->IsHide()) {
            continue;
        }
        // A citizen without a given name can still be found by family name. The two are searched
        // apart, so a word that spans both matches neither.
        const std::string given = man->Name().value_or(std::string());
        if (ContainsName(given, word, ignoreCase) || ContainsName(man->FamilyName(), word, ignoreCase)) {
            list.push_back(man);
        }
    }
    return list;
}

WorldData::HumanList& WorldData::SortHuman(SortType order, HumanList& list)
{
    // Built on the first call and kept for later ones.
    static const tsl::ordered_map<SortType, DelegateSort> dicSortDelegate{
        {SortType::AgeAscendingOrder, &HumanData::SortAgeAscendingOrder},
        {SortType::AgeDescendingOrder, &HumanData::SortAgeDescendingOrder},
        {SortType::OlderAscendingOrder, &HumanData::SortOlderAscendingOrder},
        {SortType::OlderDescendingOrder, &HumanData::SortOlderDescendingOrder},
        {SortType::AgilityAscendingOrder, &HumanData::SortAgilityAscendingOrder},
        {SortType::AgilityDescendingOrder, &HumanData::SortAgilityDescendingOrder},
        {SortType::StrengthAscendingOrder, &HumanData::SortStrengthAscendingOrder},
        {SortType::StrengthDescendingOrder, &HumanData::SortStrengthDescendingOrder},
        {SortType::SpiritAscendingOrder, &HumanData::SortSpiritAscendingOrder},
        {SortType::SpiritDescendingOrder, &HumanData::SortSpiritDescendingOrder},
        {SortType::JobPointYearAscendingOrder, &HumanData::SortJobPointYearAscendingOrder},
        {SortType::JobPointYearDescendingOrder, &HumanData::SortJobPointYearDescendingOrder},
        {SortType::ExplorePointYearAscendingOrder, &HumanData::SortExplorePointYearAscendingOrder},
        {SortType::ExplorePointYearDescendingOrder, &HumanData::SortExplorePointYearDescendingOrder},
    };
    auto it = dicSortDelegate.find(order);
    // An order without an entry in the table leaves the list as it came.
    if (it == dicSortDelegate.end()) {
        return list;
    }
    const DelegateSort& compare = it->second;
    // Null entries have no order of their own and go last.
    std::stable_sort(list.begin(), list.end(), [&compare](const std::shared_ptr<HumanData>& x, const std::shared_ptr<HumanData>& y) {
        if (!x || !y) {
            // Two nulls compare as equal, which the sort needs for a consistent order.
            return x != nullptr && y == nullptr;
        }
        // Ties keep their earlier order: a list sorted by age and then by strength still has
        // citizens of equal strength in age order.
        return compare(*x, *y) < 0;
    });
    return list;
}

} // namespace kingdom
