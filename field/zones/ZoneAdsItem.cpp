// ZoneAdsItem: the lottery of the reward areas and its file, the reward's spot on the area's navigation mesh, and the reward object.
#include "field/zones/ZoneAdsItem.h"

#include <algorithm>
#include <bit>

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "server/features/AdManager.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Decides by lottery which of eight areas hold an advert reward, keeps that choice on disk as a
// bit mask, and runs the reward object in the field. Initialize fills the static areaLottery from
// the file or by a new draw, CheckLeftCount may replace it, and GetAdsItem removes the player's
// area from it. The map is the source and the file follows: save rebuilds the byte and oldCount
// from it. GetPosition stores the spot it finds in the same map. The object registers itself in
// ZoneObject, through which the static methods destroy it.
constexpr uint32_t PictureItem = 3203;
// Largest distance from the chosen triangle's centre at which getPosition accepts a point.
constexpr float SampleRange = 50.0f;

} // namespace

const std::vector<AreaName>& ZoneAdsItem::GetAreaList()
{
    // The place in this list is the bit number in the saved byte, so reordering the names would
    // change what an existing file means. area_hugerock is bit 0 and area_orchard bit 7.
    if (!seletedArea) {
        seletedArea = std::vector<AreaName>{AreaName::area_hugerock, AreaName::area_workshop_s, AreaName::area_waterfall,
                                            AreaName::area_forest3_k, AreaName::area_arena3,     AreaName::area_forest3_m,
                                            AreaName::area_ranch2,    AreaName::area_orchard};
    }
    return *seletedArea;
}

std::optional<std::vector<AreaName>> ZoneAdsItem::AreaList()
{
    // No value differs from an empty list, which means that a lottery exists but no area holds a
    // reward.
    if (!areaLottery) {
        return std::nullopt;
    }
    std::vector<AreaName> areas;
    for (const auto& [area, position] : *areaLottery) {
        areas.push_back(area);
    }
    return areas;
}

void ZoneAdsItem::Initialize()
{
    if (areaLottery) {
        return;
    }
    areaLottery.emplace();
    load();
}

void ZoneAdsItem::load()
{
    uint8_t mask = 0;
    FileSystem* files = FileSystem::Current();
    // A file that is missing, cannot be read (the read names it) or holds no byte counts as no file.
    const std::optional<std::vector<uint8_t>> bytes = files ? files->ReadFile(adsFileName) : std::nullopt;
    if (bytes && !bytes->empty()) {
        mask = bytes->front();
    }
    // Starting from 0, the sum is the number of set bits: mask 0b10101 gives 3.
    oldCount += std::popcount(mask);
    const int32_t left = AdManager::LeftCount();
    // The saved draw is kept only with one area per remaining advert: mask 0b111 stays for 3
    // adverts and is redrawn for 5. A mask of 0 goes to the draw too, which writes the file even
    // when no advert is left.
    if (oldCount != 0 && oldCount == left) {
        setArea(mask);
    } else {
        drawAndSave(left);
    }
}

void ZoneAdsItem::drawAndSave(int32_t count)
{
    // The map must be filled first, because save derives both the byte and oldCount from it.
    setArea(makeLotteryData(count));
    save();
}

// Collects the bytes with the wanted number of set bits and picks one by index. There are 56
// candidates for max 3, only 255 for max 8 and only 0 for max 0.
uint8_t ZoneAdsItem::makeLotteryData(int32_t max)
{
    std::vector<uint8_t> candidates;
    // The counter is wider than a byte, since a uint8_t would wrap from 255 to 0 and the loop
    // would not end.
    for (int32_t value = 0; value <= 255; ++value) {
        if (std::popcount(static_cast<uint32_t>(value)) == max) {
            candidates.push_back(static_cast<uint8_t>(value));
        }
    }
    if (candidates.empty()) {
        return 0;
    }
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

void ZoneAdsItem::setArea(uint8_t mask)
{
    if (!areaLottery) {
        areaLottery.emplace();
    }
    // Clearing also drops the spots found so far, so an area that is drawn again gets a new one.
    // Mask 0b10101 then enters list places 0, 2 and 4.
    areaLottery->clear();
    const std::vector<AreaName>& areas = GetAreaList();
    for (size_t bit = 0; bit < 8 && bit < areas.size(); ++bit) {
        if ((mask >> bit) & 1u) {
            areaLottery->insert_or_assign(areas[bit], std::nullopt);
        }
    }
}

void ZoneAdsItem::save()
{
    if (!areaLottery) {
        return;
    }
    const std::vector<AreaName>& areas = GetAreaList();
    uint8_t mask = 0;
    // Reverses setArea: each area's place in the list becomes its bit. When the third area is
    // taken out of 0b111, the byte becomes 0b011.
    for (const auto& [area, position] : *areaLottery) {
        const auto at = std::find(areas.begin(), areas.end(), area);
        if (at != areas.end()) {
            mask = static_cast<uint8_t>(mask | (1u << (at - areas.begin())));
        }
    }
    // Updated even without a file system, so CheckLeftCount compares against the current map.
    oldCount = static_cast<int32_t>(areaLottery->size());
    if (FileSystem* files = FileSystem::Current()) {
        const uint8_t bytes[1] = {mask};
        files->WriteFile(adsFileName, bytes);
    }
}

void ZoneAdsItem::CheckLeftCount()
{
    if (AdManager::IsCommunication()) {
        return;
    }
    const int32_t left = AdManager::LeftCount();
    // Fewer adverts than rewards leave the lottery alone. With three areas held, 2 adverts change
    // nothing, while 4 replace the whole draw instead of adding one area.
    if (left > 0 && oldCount < left) {
        drawAndSave(left);
    }
}

std::optional<engine::Vector3> ZoneAdsItem::GetPosition()
{
    if (!areaLottery || AdManager::LeftCount() == 0) {
        return std::nullopt;
    }
    const int32_t areaNumber = engine::NavMesh::GetAreaFromName("AdsItem");
    HumanData* player = WorldData::PlayerData();
    if (areaNumber < 0 || !player) {
        return std::nullopt;
    }
    const auto it = areaLottery->find(player->NowArea());
    if (it == areaLottery->end()) {
        return std::nullopt;
    }
    // A spot already found is returned again, so the reward does not jump between calls.
    if (it->second) {
        return it->second;
    }
    const std::optional<engine::Vector3> found = getPosition(areaNumber);
    // A failed search is not stored, so the next call tries again. The map's iterators give
    // read-only values, hence the assignment by key, which keeps the entry's place in the order.
    if (found) {
        areaLottery->insert_or_assign(player->NowArea(), found);
    }
    return found;
}

std::optional<engine::Vector3> ZoneAdsItem::getPosition(int32_t areaNumber)
{
    const engine::NavMeshTriangulation mesh = engine::NavMesh::CalculateTriangulation();
    if (mesh.vertices.empty() || mesh.indices.empty() || mesh.areas.empty()) {
        return std::nullopt;
    }
    std::vector<adsTriangles> triangles;
    // Reads one triangle corner through the index list and refuses an index outside either array.
    const auto vertex = [&](size_t index, engine::Vector3& out) {
        if (index >= mesh.indices.size() || mesh.indices[index] < 0 ||
            static_cast<size_t>(mesh.indices[index]) >= mesh.vertices.size()) {
            return false;
        }
        out = mesh.vertices[static_cast<size_t>(mesh.indices[index])];
        return true;
    };
    // Triangle j owns the indices 3j to 3j + 2; triangle 2 uses 6, 7 and 8. One with a bad corner
    // is left out.
    for (size_t j = 0; j < mesh.areas.size(); ++j) {
        adsTriangles t;
        if (vertex(3 * j, t.V0) && vertex(3 * j + 1, t.V1) && vertex(3 * j + 2, t.V2)) {
            triangles.push_back(t);
        }
    }
    if (triangles.empty()) {
        return std::nullopt;
    }
    // The triangle may belong to any area of the mesh; the sampling below is what moves the point
    // onto the wanted one.
    const adsTriangles& t = triangles[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(triangles.size())))];
    const engine::Vector3 center = (t.V0 + t.V1 + t.V2) / 3.0f;
    engine::NavMeshHit hit;
    // The area number becomes one bit of a 32-bit mask, so it must lie in 0 to 31; area 3 gives
    // mask 8.
    if (areaNumber < 0 || areaNumber > 31 ||
        !engine::NavMesh::SamplePosition(center, hit, SampleRange, static_cast<int32_t>(1u << areaNumber))) {
        return std::nullopt;
    }
    return hit.position;
}

void ZoneAdsItem::GetAdsItem()
{
    HumanData* player = WorldData::PlayerData();
    if (!areaLottery || !player) {
        return;
    }
    // Erasing an area that holds no reward changes nothing, and the file is then rewritten with
    // the same areas.
    areaLottery->erase(player->NowArea());
    save();
    if (engine::GameObject* object = ZoneObject.Get()) {
        engine::Destroy(object);
    }
}

void ZoneAdsItem::DestroyAdsItem()
{
    if (!areaLottery || !WorldData::PlayerData()) {
        return;
    }
    if (engine::GameObject* object = ZoneObject.Get()) {
        engine::Destroy(object);
    }
}

void ZoneAdsItem::Reset()
{
    ZoneObject.Reset();
    areaLottery.reset();
    // load adds to this count, so a leftover value would spoil its comparison with the adverts
    // left.
    oldCount = 0;
}

void ZoneAdsItem::initialize()
{
    Zone::addZoneCell();
    // The newest object takes over the shared reference; OnDestroy allows for that.
    ZoneObject = &GetGameObject();
    itemModel = ResourceLoad::Item(MasterItem::ItemSize::S, &GetGameObject());
    if (!itemModel) {
        return;
    }
    if (engine::GameObject* effect = ResourceLoad::Particle("boost_time")) {
        effect->GetTransform().SetPosition(GetTransform().Position());
        effect->SetParent(&GetGameObject(), true);
        effect->GetTransform().SetLocalPosition({});
    }
    if (!itemModel->GetComponentInChildren<engine::MeshRenderer>(true)) {
        return;
    }
    // The item record is checked before an ItemData is built from the number.
    const std::optional<std::string> picture = Master::GetItemRecord(PictureItem) ? ItemData(PictureItem, 1).PictureName()
                                                                                  : std::nullopt;
    GameSystem* gs = GameSystem::Instance();
    AssetBundleManager* bundles = gs ? gs->AssetBundleManager() : nullptr;
    if (!picture || !bundles) {
        return;
    }
    // The picture may arrive after this zone is gone, so the callback holds a reference it can
    // test instead of the bare pointer.
    engine::Ref<ZoneAdsItem> self(this);
    bundles->LoadAssetBundle(
        *picture, AssetBundleManager::FileType::ItemTexture,
        [self](const std::shared_ptr<engine::Object>& asset) {
            if (ZoneAdsItem* zone = self.Get()) {
                zone->pictureArrived(asset);
            }
        },
        this);
}

void ZoneAdsItem::pictureArrived(const std::shared_ptr<engine::Object>& asset)
{
    // A null asset or one of another type ends as a null texture, and the model keeps its
    // material.
    const auto* bundle = dynamic_cast<const engine::AssetBundleAsset*>(asset.get());
    auto* renderer = itemModel ? itemModel->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    std::shared_ptr<engine::Texture2D> texture = bundle ? bundle->Texture() : nullptr;
    if (!renderer || !renderer->GetMaterial() || !texture) {
        return;
    }
    // A copy of its own: the item boards of the drops share the template's material.
    std::shared_ptr<engine::Material> own = engine::Material::Instantiate(*renderer->GetMaterial());
    own->SetMainTexture(std::move(texture));
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->Materials();
    materials.front() = std::move(own);
    renderer->SetMaterials(std::move(materials));
}

void ZoneAdsItem::OnDestroy()
{
    // An older object destroyed after a newer one has registered must not clear the newer one's
    // entry.
    if (ZoneObject.Get() == &GetGameObject()) {
        ZoneObject.Reset();
    }
}

} // namespace kingdom
