// IconTextureLoad: loads a texture from the downloadable asset bundles into a texture widget when its object is made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Object;
class UITexture;
} // namespace engine

namespace kingdom {

class IconTextureLoad : public engine::Component {
public:
    std::string_view TypeName() const override { return "IconTextureLoad"; }
    // Fields: {"icon": "<object path of the texture widget>" ("" is this object), "iconName": "<asset name>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    engine::UITexture* icon() const;
    const std::string& IconName() const { return iconName; }
    // The load's end: the widget shows the asset when one came back.
    void loaded(const std::shared_ptr<engine::Object>& asset);

protected:
    void Awake() override;

private:
    std::string iconPath, iconName;
};

} // namespace kingdom
