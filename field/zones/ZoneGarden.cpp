// ZoneFarm and ZoneGarden: the farm's plot zones and name plate; each plot's stage, crop model, wet soil and action.
#include "field/zones/ZoneGarden.h"

#include <algorithm>
#include <charconv>

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "economy/FarmData.h"
#include "economy/GardenTypeExt.h"
#include "field/InteriorModeController.h"
#include "field/cameras/LookAtCamera.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Runtime.h"
#include "ui/screens/title_hud/hud/ZoneCell.h"

namespace kingdom {

namespace {

using GT = GardenType;

// The harvest sound, the option icon shown while a harvest item waits, and the harvest text.
struct PlotKind {
    GT type;
    const char* harvestSE;
    AtlasImage option;
    SystemText harvest;
};

// One row per plot type, found by plotKind. A type without a row gets no harvest sound, no option
// icon and no harvest action, so a new harvestable type needs its row here.
constexpr PlotKind plotKinds[] = {
    {GT::Wheat, "se_pick", AtlasImage::None, SystemText::ActionHarvest},
    {GT::Vegetable, "se_pick", AtlasImage::None, SystemText::ActionHarvest},
    {GT::Garden, "se_pick", AtlasImage::None, SystemText::ActionHarvest},
    {GT::TropicalBee, "se_pickhoney", AtlasImage::icon_TropicalBee, SystemText::ActionHarvestTropicalBee},
    {GT::TropicalFruit, "se_pickfruit", AtlasImage::icon_TropicalFruit, SystemText::ActionHarvestTropicalFruit},
    {GT::TropicalFlower, "se_pick", AtlasImage::icon_TropicalFlower, SystemText::ActionHarvestTropicalFlower},
    {GT::AtriumFlower1, "se_pickbloom", AtlasImage::icon_AtriumFlower1, SystemText::ActionHarvestAtriumFlower},
    {GT::AtriumFlower2, "se_pickbloom", AtlasImage::icon_AtriumFlower2, SystemText::ActionHarvestAtriumFlower},
    {GT::HouseWheat, "se_pick", AtlasImage::None, SystemText::ActionHarvest},
    {GT::HouseVegetable, "se_pick", AtlasImage::None, SystemText::ActionHarvest},
};

const PlotKind* plotKind(GT type)
{
    for (const PlotKind& kind : plotKinds) {
        if (kind.type == type) {
            return &kind;
        }
    }
    return nullptr;
}

// Fields a citizen sows and tends.
bool isField(GT type)
{
    return type == GT::Wheat || type == GT::Vegetable || type == GT::Garden || type == GT::HouseWheat ||
           type == GT::HouseVegetable;
}

} // namespace

// ---- ZoneFarm ----

void ZoneFarm::initialize()
{
    const std::string& name = GetGameObject().Name();
    // "Farm_1" gives the text "1". A name without an underscore is parsed whole, so "Farm" is read
    // as a number and ends up as block 0.
    const size_t underscore = name.find('_');
    blockNo = EngineUtility::ParseInt(underscore == std::string::npos ? name : name.substr(underscore + 1));

    const auto& gardens = WorldData::CurrentAreaGardens();
    std::vector<std::shared_ptr<GardenData>> plots;
    if (gardens) {
        // Null entries are dropped here, which lets the sort and the loop below dereference the
        // plots without checking.
        std::copy_if(gardens->begin(), gardens->end(), std::back_inserter(plots),
                     [this](const auto& g) { return g && g->BlockNo() == blockNo; });
    }
    if (plots.empty()) {
        // A block without plots leaves before Zone::initialize, so the base set-up does not run
        // for it.
        return;
    }
    // The stable sort keeps plots with the same soil number in list order; the first of them takes
    // the child, because the loop skips a child that already has a ZoneGarden.
    std::stable_sort(plots.begin(), plots.end(), [](const auto& a, const auto& b) { return a->SoilNo() < b->SoilNo(); });
    for (const std::shared_ptr<GardenData>& plot : plots) {
        engine::GameObject* soil = GetGameObject().FindChild(std::to_string(plot->SoilNo()));
        if (soil && !soil->GetComponent<ZoneGarden>()) {
            soil->AddComponent<ZoneGarden>()->Initialize(blockNo, plot);
        }
    }
    Zone::initialize();
}

void ZoneFarm::addZoneCell()
{
    // A local copy, so that showing the plate of block 1 leaves blockNo, which the plots were
    // matched by, unchanged.
    int32_t block = blockNo;
    const auto& gardens = WorldData::CurrentAreaGardens();
    if (gardens && !gardens->empty()) {
        // The first plot found with this block number decides for the whole block whether it
        // counts as house plots.
        const auto first = std::find_if(gardens->begin(), gardens->end(), [this](const auto& g) { return g && g->BlockNo() == blockNo; });
        if (first != gardens->end() && ((*first)->Type() == GT::HouseWheat || (*first)->Type() == GT::HouseVegetable)) {
            block = 1;
        }
    }
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    const std::optional<FarmData::FarmPlate> plate =
        farms ? farms->GetFarmPlateFromBlockId(WorldData::LoadCurrentAreaName(), block) : std::nullopt;
    if (!plate) {
        return;
    }
    // A plate without an owner falls back to the vacant text, while an owner name that is present
    // but empty gives no plate.
    const std::optional<std::string> name = plate->OwnerName() ? plate->OwnerName() : SystemTextExt::GetText(SystemText::GardenEmpty);
    if (!name || name->empty()) {
        return;
    }
    initializeVisibleInCameraListener();
    Zone::addZoneCell(AtlasImage::None, name);
}

// ---- ZoneGarden: set-up and queries ----

void ZoneGarden::Initialize(int32_t block, std::shared_ptr<GardenData> plot)
{
    // The plot and the tag are set before initialize, because addZoneCell and the queries depend
    // on them. updateStage comes last: currentStage starts at None, so a plot that already holds a
    // crop counts as changed and loads its model here.
    blockNo = block;
    data = std::move(plot);
    if (data) {
        GetGameObject().SetTag(std::string(EnumUtility::GetName(data->Type())));
    }
    initialize();
    updateStage();
    if (InteriorModeController::IsVirtualMode()) {
        // In virtual mode the plot gets no cell either (addZoneCell), so it stays visible but its
        // own colliders no longer respond.
        for (engine::Collider* collider : GetGameObject().GetComponents<engine::Collider>()) {
            collider->SetEnabled(false);
        }
    }
}

void ZoneGarden::addZoneCell()
{
    if (InteriorModeController::IsVirtualMode()) {
        return;
    }
    initializeVisibleInCameraListener();
    Zone::addZoneCell(Icon(), std::nullopt);
}

GardenType ZoneGarden::Type() const { return data ? data->Type() : GT::None; }
std::optional<std::string> ZoneGarden::CropName() const { return data ? data->CropName() : std::nullopt; }
std::optional<GardenType> ZoneGarden::CropType() const
{
    return data ? std::optional<GardenType>(data->CropType()) : std::nullopt;
}
bool ZoneGarden::IsCare() const { return data && data->IsCare(); }
bool ZoneGarden::IsExistHarvestItem() const { return data && data->IsExistHarvestItem(); }

bool ZoneGarden::IsCultivationStage() const
{
    // Relies on the enum's order, in which the growth stages run without a gap from Seed to
    // Growing_2 and Harvest and Withered follow.
    return currentStage >= GardenStage::Seed && currentStage <= GardenStage::Growing_2;
}

bool ZoneGarden::IsHarvestStage() const
{
    return currentStage == GardenStage::Harvest || currentStage == GardenStage::Withered;
}

int32_t ZoneGarden::SoilNo()
{
    if (!soilNo) {
        const std::string& name = GetGameObject().Name();
        int32_t value = -1;
        // The number must use up the whole name: "3" gives 3, while "3a", an empty name or a
        // number too large for 32 bits gives -1. The result is kept, so renaming the object later
        // has no effect.
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
        soilNo = error == std::errc() && end == name.data() + name.size() && !name.empty() ? value : -1;
    }
    return *soilNo;
}

GardenStage ZoneGarden::getGardenStage() const
{
    // IsPlant and Plant both pass this stage to the plot, so what is checked and what is sown
    // start at the same stage.
    return Type() == GT::Garden ? GardenStage::Withered : GardenStage::Seed;
}

const MasterItem* ZoneGarden::GetGrowFarmItem() const
{
    if (!data) {
        return nullptr;
    }
    const GardenType kind = GardenTypeExt::Kind(data->CropType());
    for (const auto& row : Master::Item()) {
        // The item's effect value, cut to a whole number, is compared with the number of the
        // crop's kind; the first matching row in table order wins.
        if (row && row->Type() == ItemType::GrowFarm && static_cast<int32_t>(row->EffectValue()) == static_cast<int32_t>(kind)) {
            return row.get();
        }
    }
    return nullptr;
}

std::string ZoneGarden::HarvestSEString() const
{
    const PlotKind* kind = data ? plotKind(data->Type()) : nullptr;
    return kind ? kind->harvestSE : "";
}

int32_t ZoneGarden::HarvestRemainDays() const
{
    if (!data) {
        return 0;
    }
    // Take growth stages 1 to 4 of 3, 4, 4 and 5 days, and a crop in stage 2 with 1 day left:
    // stages 3 and 4 add 4 and 5, giving 10. The current stage counts through RemainDays alone,
    // and the harvest stage 5 is left out because the crop is ripe once it begins.
    int32_t days = data->RemainDays();
    for (const auto& row : Master::GetCropRecords(data->CropId())) {
        const uint32_t stage = row->StageId();
        if (stage >= 1 && stage <= 4 && stage > static_cast<uint32_t>(currentStage)) {
            days += row->Days();
        }
    }
    return days;
}

bool ZoneGarden::IsPlant(const ItemData& item)
{
    // A seed carries its crop id in the effect value, which is why the type is tested before the
    // value is read as an id.
    return item.IsExist() && item.Type() == ItemType::Seed && IsPlant(static_cast<uint32_t>(item.EffectValue()));
}

bool ZoneGarden::IsPlant(uint32_t cropId)
{
    return data && IsSowingStage() && data->IsPlant(cropId, static_cast<uint32_t>(getGardenStage()));
}

bool ZoneGarden::Plant(uint32_t cropId)
{
    // The plot's own Plant stands last in the chain, so it is not called when the zone already
    // shows a crop. After success updateStage takes over the new stage and starts loading its
    // model.
    if (!data || !IsSowingStage() || !data->Plant(cropId, static_cast<uint32_t>(getGardenStage()))) {
        return false;
    }
    updateStage();
    return true;
}

bool ZoneGarden::Care()
{
    if (!data || !data->Care()) {
        return false;
    }
    // Caring leaves the stage alone, so refreshing the wet soil is enough and the model need not
    // be loaded again.
    updateWetSoil();
    return true;
}

ItemData ZoneGarden::Harvest(HumanData* human)
{
    if (!data) {
        return ItemData::None();
    }
    ItemData item = data->Harvest(human);
    // Runs whatever item came back, so that the zone's stage and model follow the state the
    // harvest left the plot in.
    updateStage();
    return item;
}

bool ZoneGarden::IsMyGarden(HumanData* human)
{
    // The soil number comes from the object's name and the type from the plot, so the ownership
    // check depends on the child being named correctly.
    return human && data && human->IsMyGarden(data->Type(), SoilNo(), blockNo);
}

SystemText ZoneGarden::GetActionType(HumanData* human)
{
    // Ownership is settled first, so a stranger or a null citizen gets no action at whatever stage
    // the plot is.
    if (!IsMyGarden(human)) {
        return SystemText::None;
    }
    const GardenType type = Type();
    if (IsCultivationStage()) {
        if (!isField(type)) {
            return SystemText::None;
        }
        // A field still waiting for care offers tending; once cared for, it offers a look at the
        // crop instead.
        return IsCare() ? SystemText::ActionCare : SystemText::ActionCheck;
    }
    if (IsHarvestStage()) {
        if (!IsExistHarvestItem()) {
            // A finished crop with nothing to gather can still be cleared away, which frees the
            // plot.
            return SystemText::ActionHarvestRemove;
        }
        const PlotKind* kind = plotKind(type);
        return kind ? kind->harvest : SystemText::None;
    }
    // What remains is an empty plot, and sowing is offered on fields alone.
    return isField(type) ? SystemText::ActionPlant : SystemText::None;
}

std::optional<std::string> ZoneGarden::GetActionName(HumanData* human)
{
    const SystemText type = GetActionType(human);
    return type == SystemText::None ? std::nullopt : SystemTextExt::GetText(type);
}

// ---- ZoneGarden: stage, model and wet soil ----

void ZoneGarden::Update()
{
    // Comparing the days left avoids a stage refresh on each frame. If the refresh itself changes
    // the days, by moving to a new stage, the next frame refreshes once more and then settles.
    if (data && data->IsCrop() && data->RemainDays() != remainDays) {
        remainDays = data->RemainDays();
        updateStage();
    }
}

void ZoneGarden::updateStage()
{
    if (!data) {
        return;
    }
    data->UpdateStage();
    // currentStage is this zone's own copy, so the zone still notices a change when something else
    // has already advanced the shared plot.
    if (data->Stage() != currentStage) {
        currentStage = data->Stage();
        updateModel();
    }
    // Runs even when the stage stayed the same, because a new day can end the care without ending
    // the stage.
    updateWetSoil();
}

void ZoneGarden::updateModel()
{
    if (engine::GameObject* old = model.Get()) {
        engine::Destroy(old);
    }
    model.Reset();
    // The number rises even when no new model follows, so an asset still on its way for the old
    // stage cannot appear on a plot that has since become empty.
    const uint64_t load = ++modelLoad;
    const std::optional<std::string> name = data ? data->ModelName() : std::nullopt;
    modelName = name.value_or("");
    GameSystem* gs = GameSystem::Instance();
    AssetBundleManager* bundles = gs ? gs->AssetBundleManager() : nullptr;
    if (name && !name->empty() && bundles) {
        // The asset may arrive after the zone is gone; the Ref then yields null and the arrival is
        // dropped, where a captured pointer would dangle.
        engine::Ref<ZoneGarden> self(this);
        bundles->LoadFarmPrefab(
            *name,
            [self, load](const std::shared_ptr<engine::Object>& asset) {
                if (ZoneGarden* zone = self.Get()) {
                    zone->modelLoaded(asset, load);
                }
            },
            this);
    }
    if (ZoneCell* marker = Cell()) {
        // A tropical or atrium plot flags its waiting harvest on its marker.
        const PlotKind* kind = plotKind(Type());
        const GT type = Type();
        // Relies on the enum placing the tropical and atrium types next to each other. In the
        // other cases the option is hidden, which also clears the icon once the harvest has been
        // taken.
        if (type >= GT::TropicalBee && type <= GT::AtriumFlower2 && kind && IsExistHarvestItem()) {
            marker->ShowOption(kind->option);
        } else {
            marker->HideOption();
        }
    }
}

void ZoneGarden::modelLoaded(const std::shared_ptr<engine::Object>& asset, uint64_t forLoad)
{
    const auto* bundle = dynamic_cast<const engine::AssetBundleAsset*>(asset.get());
    if (forLoad != modelLoad || !bundle || !bundle->Json()) {
        return; // a model of a stage since replaced, or no scene object
    }
    engine::GameObject* parent = target() ? target() : &GetGameObject();
    engine::GameObject* made = ResourceLoad::Interior(bundle->Json().get(), parent);
    if (!made) {
        return;
    }
    // Stored before updateWetSoil, which looks for the soil among this model's children.
    model = made;
    // The name tested is the plot's model name kept by updateModel, not the name of the object
    // just built.
    if (modelName.find("_2d") != std::string::npos) {
        made->AddComponent<::kingdom::LookAtCamera>();
    }
    updateWetSoil();
}

void ZoneGarden::updateWetSoil()
{
    // There is no model until its asset arrives, and a model may lack this child; in both cases
    // there is nothing to switch.
    engine::GameObject* soil = model ? model->FindChild("wetSoil") : nullptr;
    if (soil) {
        soil->SetActive(data && data->IsCareFinished());
    }
}

} // namespace kingdom
