// MapPanel: the large map picture with a marker at the player's area.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace kingdom {

// Fields: those of AbstractListPanel and {"MapImage", "PlayerMarker": "<path>"}. The world stays
// paused (Map) until Close; the overlay and the screen's wake lock last until the picture's load
// ends or the panel goes.
class MapPanel : public AbstractListPanel {
public:
    static constexpr std::string_view texMapLarge = "map_large_en";

    std::string_view TypeName() const override { return "MapPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize();
    void textureLoaded(const std::shared_ptr<engine::Object>& mainAsset);
    void Close() override;
    bool IsWaitingTexture() const { return waiting; }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void endWait();

    std::string mapImagePath;
    std::string playerMarkerPath;
    bool waiting = false;
};

} // namespace kingdom
