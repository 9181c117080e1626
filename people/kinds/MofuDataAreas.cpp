// MofuData: the mofu areas a mofu keeps to, the move on after shearing and the reset of its actor.
#include "people/kinds/MofuData.h"

#include "behaviour/ActionData.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

AreaName drawArea(const std::vector<AreaName>& areas)
{
    return areas[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(areas.size())))];
}

} // namespace

AreaName MofuData::actionTargetArea() const
{
    // A mofu without an action, or whose action names no area, heads for where it stands.
    const std::shared_ptr<ActionData>& action = GetActionData();
    const AreaName target = action ? action->TargetArea() : AreaName::unknown;
    return AreaNameExt::IsEnable(target) ? target : NowArea();
}

AreaName MofuData::RecoverMofuArea(AreaName proposed) const
{
    const AreaName now = NowArea();
    std::vector<AreaName> others;
    for (AreaName area : AreaData::MofuAreas()) {
        if (area != now) {
            others.push_back(area);
        } else if (proposed != AreaName::unknown) {
            return proposed;
        }
    }
    // With no other mofu area to go to, the mofu stays where it is.
    return others.empty() ? now : drawArea(others);
}

void MofuData::RecoverMofuTargetArea()
{
    const AreaName target = actionTargetArea();
    const AreaName area = RecoverMofuArea(target);
    if (area != target) {
        remakeMoveAction(area);
    }
}

void MofuData::RecoverMofuNowArea()
{
    RecoverMofuTargetArea();
    if (RecoverMofuArea(NowArea()) != NowArea()) {
        ChangeCurrentArea(actionTargetArea(), true);
    }
}

void MofuData::InitialyzeMofuObject()
{
    initFlag();
    if (actionTargetArea() != NowArea()) {
        if (IsActive()) {
            WorldData::EraseAnimalView(this);
        }
        ClearViewObject();
    }
}

void MofuData::SetNaked()
{
    flgM |= static_cast<uint8_t>(flagMofu::Naked);
    MarkChanged();
    std::vector<AreaName> others;
    for (AreaName area : AreaData::MofuAreas()) {
        if (area != NowArea()) {
            others.push_back(area);
        }
    }
    if (!others.empty()) {
        remakeMoveAction(drawArea(others));
    }
}

std::optional<std::pair<ItemData, bool>> MofuData::Reset(HumanData* shearer)
{
    std::optional<std::pair<ItemData, bool>> fur;
    if (shearer != nullptr) {
        AddImpression(shearer, 2);
        fur = shearer->GetMofuFur();
    }
    initFlag();
    if (actionTargetArea() == NowArea()) {
        SetNaked();
    }
    const AreaName target = actionTargetArea();
    // A target that is no real area leaves the mofu where it stands.
    if (target == NowArea() || !AreaNameExt::IsEnable(target)) {
        return fur;
    }
    if (IsActive()) {
        WorldData::EraseAnimalView(this);
    }
    ChangeCurrentArea(target, true);
    ClearViewObject();
    return fur;
}

} // namespace kingdom
