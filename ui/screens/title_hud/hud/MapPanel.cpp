// MapPanel: opening with the marker placed, the picture's arrival and closing.
#include "ui/screens/title_hud/hud/MapPanel.h"

#include "core/media/AssetBundleManager.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows a map picture that is loaded in the background while the animals are paused. Initialize
// places a hidden marker, raises the loading overlay, turns the screen's sleep off and requests
// the picture. The waiting flag records that the overlay and the sleep setting still have to be
// undone. The load's end, Close and OnDestroy all go through endWait, so whichever comes first
// undoes them.
void MapPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MapImage", mapImagePath);
    engine::Fields::Read(fields, "PlayerMarker", playerMarkerPath);
}

engine::GameObject* MapPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void MapPanel::Initialize()
{
    initialize();
    addCommonParts(std::nullopt, true, true);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Map);
    // Set before the overlay goes up, because endWait does nothing while the flag is false.
    waiting = true;
    if (engine::GameObject* marker = child(playerMarkerPath)) {
        const HumanData* player = WorldData::PlayerData();
        const AreaName area = player ? player->NowArea() : AreaName::unknown;
        marker->GetTransform().SetLocalPosition({AreaData::GetMapPositionX(area), AreaData::GetMapPositionY(area), 0});
        // Placed now but kept hidden until textureLoaded, so it does not stand on a map without
        // its picture.
        marker->SetActive(false);
    }
    addNowLoadingPanel();
    GameSystem::SetSleepEnabled(false);
    GameSystem* system = GameSystem::Instance();
    AssetBundleManager* bundles = system ? system->AssetBundleManager() : nullptr;
    // With no loader the null result takes the normal end path, so the overlay is lifted within
    // this same call.
    if (!bundles) {
        textureLoaded(nullptr);
        return;
    }
    // The load can finish after the panel is gone, so the callback looks the panel up again and
    // drops the result if there is none.
    engine::Ref<MapPanel> self(this);
    bundles->LoadEtcTexture(texMapLarge, [self](const std::shared_ptr<engine::Object>& asset) {
        if (MapPanel* p = self.Get()) {
            p->textureLoaded(asset);
        }
    }, this);
}

void MapPanel::endWait()
{
    // Lets Close and then OnDestroy both call this: the second call must not allow sleep again if
    // another screen has since turned it off.
    if (!waiting) {
        return;
    }
    waiting = false;
    removeNowLoadingPanel();
    GameSystem::SetSleepEnabled(true);
}

void MapPanel::textureLoaded(const std::shared_ptr<engine::Object>& mainAsset)
{
    // A null asset or one of another type fails the cast. The widget then keeps its texture and
    // the steps below still run.
    if (auto texture = std::dynamic_pointer_cast<engine::Texture2D>(mainAsset)) {
        engine::GameObject* image = child(mapImagePath);
        if (engine::UITexture* widget = image ? image->GetComponent<engine::UITexture>() : nullptr) {
            widget->SetMainTexture(texture);
        }
    }
    // Whatever the load brought, the overlay must not stay over every touch.
    endWait();
    if (engine::GameObject* marker = child(playerMarkerPath)) {
        marker->SetActive(true);
    }
    if (engine::UIScrollView* view = ScrollView()) {
        view->ResetPosition();
    }
}

void MapPanel::Close()
{
    if (isClosed) {
        return;
    }
    endWait();
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Map);
    AbstractListPanel::Close();
}

void MapPanel::OnDestroy()
{
    endWait();
    AbstractListPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddMapPanel()
{
    return AddPlainPanel<MapPanel>("MapPanel");
}

} // namespace kingdom
