// KingData: construction, the player test, the heir search and cache, and the saved form of the monarch's record.
#include "society/KingData.h"

#include <optional>
#include <vector>

#include "core/storage/SaveManager.h"
#include "people/HumanData.h"
#include "people/JobTitle.h"
#include "people/ProfileData.h"
#include "world/WorldData.h"

namespace kingdom {

namespace {

// Family trees are a few generations deep; the bound only stops a damaged tree that loops.
constexpr int32_t MaxHeirDepth = 32;

// The first living descendant of the person: each child in order, a dead one's own line searched
// before the next child.
uint32_t findNext(const ProfileData& person, uint32_t skip, int32_t depth)
{
    const std::optional<std::vector<uint32_t>> children = person.Children();
    if (!children || depth > MaxHeirDepth) {
        return 0;
    }
    for (uint32_t child : *children) {
        if (child == 0 || child == skip) {
            continue;
        }
        if (WorldData::FindLifeHuman(child)) {
            return child;
        }
        if (const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(child)) {
            if (const uint32_t found = findNext(*prof, skip, depth + 1)) {
                return found;
            }
        }
    }
    return 0;
}

// The heir through one person: descendants first, then each sibling or that sibling's line.
uint32_t scanHeir(uint32_t person, uint32_t skip)
{
    const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(person);
    if (!prof) {
        return 0;
    }
    if (const uint32_t found = findNext(*prof, skip, 0)) {
        return found;
    }
    const std::optional<std::vector<uint32_t>> brothers = prof->Brothers();
    if (!brothers) {
        return 0;
    }
    for (uint32_t brother : *brothers) {
        if (brother == 0 || brother == skip) {
            continue;
        }
        if (WorldData::FindLifeHuman(brother)) {
            return brother;
        }
        if (const std::shared_ptr<ProfileData> sibling = WorldData::FindProfile(brother)) {
            if (const uint32_t found = findNext(*sibling, skip, 0)) {
                return found;
            }
        }
    }
    return 0;
}

} // namespace

KingData::KingData() : kingData(std::make_shared<GenerationData>(-1, 0)) {}

bool KingData::IsKingPC() const
{
    const uint32_t id = KingId();
    return id != 0 && id == HumanData::PlayerId();
}

uint32_t KingData::NextGeneration(GenerationData& chain, bool onlyScan)
{
    const uint32_t current = chain.backGeneration(0);
    for (int32_t step = 0; step <= 2; ++step) {
        const uint32_t person = chain.backGeneration(step);
        if (person == 0) {
            continue;
        }
        const uint32_t heir = scanHeir(person, current);
        if (heir == 0) {
            continue;
        }
        if (!onlyScan) {
            chain.NewGeneration(heir);
        }
        return heir;
    }
    return 0;
}

bool KingData::KillKing(const HumanData* dead)
{
    // pending: the monarch's death, the heir and its installation come with the monarchs' rules
    (void)dead;
    return false;
}

std::shared_ptr<HumanData> KingData::PrinceData() const
{
    const uint32_t king = KingId();
    if (king != cachePrinceKing) {
        cachePrince.reset();
        cachePrinceKing = king;
    }
    if (!cachePrince) {
        const uint32_t heir = SuccessorId();
        cachePrince = heir == 0 ? nullptr : WorldData::FindLifeHuman(heir);
    }
    return cachePrince;
}

void KingData::Save5792() const
{
    SaveManager::Write(coronation);
    SaveManager::Write(kingData != nullptr);
    if (kingData) {
        kingData->Save5792();
    }
}

std::shared_ptr<KingData> KingData::Load5792()
{
    auto king = std::make_shared<KingData>();
    king->coronation = SaveManager::ReadBool();
    if (SaveManager::ReadBool()) {
        king->kingData = GenerationData::Load5792();
    }
    return king;
}

void KingData::UpdateKingsHusbandJob() const
{
    if (const std::shared_ptr<HumanData> king = Data()) {
        UpdateKingsHusbandJob(king->GetHusband().get());
    }
}

void KingData::UpdateKingsHusbandJob(HumanData* hus)
{
    if (!hus) {
        return;
    }
    const uint8_t before = hus->CurrentJob();
    hus->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KingHusband));
    if (hus->Company() == HumanData::Group::People) {
        hus->SetCompany(HumanData::Group::Royal);
    } else {
        hus->SetCurrentJob(before);
    }
}

} // namespace kingdom
