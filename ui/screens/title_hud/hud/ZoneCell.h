// ZoneCell: the HUD marker over an interactive place: icon on a pin and the place's name, shown for a while, until told otherwise or with an option icon; a tap walks the player there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractWidget.h"
#include "world/registry/WorldData.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class Zone;

class ZoneCell : public AbstractWidget {
public:
    enum class ShowModes { None = 0, Normal = 1, Infinity = 2 };
    static constexpr float showTimerLimit = 3.0f;

    std::string_view TypeName() const override { return "ZoneCell"; }
    // Fields: paths from this object: "IconObject", "IconSprite", "IconPin", "Rotate",
    // "NameObject", "NameLabel".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(Zone* zone, AtlasImage icon, const std::optional<std::string>& name);

    WorldData::Tag Tag() const;
    kingdom::Zone* Zone() const { return zone.Get(); }
    ShowModes ShowMode() const { return showMode; }
    bool isShow() const { return showMode != ShowModes::None; }
    float ShowTimer() const { return showTimer; }

    void Show(ShowModes mode);
    void Hide();
    void ShowOption(AtlasImage image);
    void HideOption();

    void AutoMoveButtonClick();
    void setIinteriorRotate();
    // Opens the garden list for the player's own farm block; false otherwise.
    bool openGardenList();

    engine::GameObject* IconObject() const { return child(iconObjectPath); }
    engine::GameObject* NameObject() const { return child(nameObjectPath); }
    engine::UISprite* IconSprite() const;
    engine::UISprite* IconPin() const;
    engine::UIButton* Rotate() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;
    void updatePosition();
    // An interior furniture place; one the player stands next to.
    bool isFurniture() const;
    bool isNextToPlayer() const;
    static void showImage(engine::UISprite* target, AtlasImage image);

    std::string iconObjectPath, iconSpritePath, iconPinPath, rotatePath, nameObjectPath, nameLabelPath;
    AtlasImage icon = AtlasImage::None;
    engine::Ref<kingdom::Zone> zone;
    bool isInit = false;
    float showTimer = 0;
    ShowModes showMode = ShowModes::None;
};

} // namespace kingdom
