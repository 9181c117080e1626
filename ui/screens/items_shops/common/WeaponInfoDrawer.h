// WeaponInfoDrawer: shows one owned weapon in whichever widgets a screen template binds; EquipWeaponInfoDrawer: the same for the player's equipped weapon.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/WeaponData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class AbstractGauge;

class WeaponInfoDrawer : public engine::Component {
public:
    static constexpr std::string_view expFormat = "{0}/{1}";

    // One icon load: the callback runs at most once, on arrival; Cancel, or letting the last
    // holder go, makes a later arrival do nothing.
    class WeaponIcon {
    public:
        using CallbackType = std::function<void(const std::shared_ptr<engine::Object>&)>;
        // Keeps the callback and asks the bundle manager for the weapon texture of that name.
        static std::shared_ptr<WeaponIcon> Create(const std::string& name, CallbackType callback);
        explicit WeaponIcon(CallbackType callback) : Callback(std::move(callback)) {}
        ~WeaponIcon() { Callback = nullptr; }
        WeaponIcon(const WeaponIcon&) = delete;
        WeaponIcon& operator=(const WeaponIcon&) = delete;

        // Calls the callback once with the asset and clears it.
        void exec(const std::shared_ptr<engine::Object>& asset);
        void Cancel() { Callback = nullptr; }

        CallbackType Callback;
    };

    std::string_view TypeName() const override { return "WeaponInfoDrawer"; }
    // Fields (paths relative to the drawer's object; an absent one leaves the widget unbound):
    // "Icon", "NameLabel", "DescriptionLabel", "LevelLabel", "RarityLabel", "ExpLabel", "ExpGauge",
    // "PowerLabel", "DefenseLabel", "favoriteMark", "ExistOnlyObjects": [paths], "favoriteButton".
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the weapon; the empty weapon blanks the drawer. The icon is reloaded only when its name
    // differs from the one shown so far.
    void Initialize(const WeaponData& weapon);
    const WeaponData& Data() const { return data; }
    // The favourite mark is bound and shown.
    bool EnableFavoriteMark() const;

    // The icon's arrival: a null asset leaves the icon alone; any other enables the icon and becomes
    // its texture when it is one. The load in progress is forgotten either way.
    void loadTextureFinished(const std::shared_ptr<engine::Object>& mainAsset);
    // The favourite button's click.
    void favoriteButtonClick();

    engine::UITexture* Icon() const;
    engine::UILabel* NameLabel() const { return label(nameLabelPath); }
    engine::UILabel* DescriptionLabel() const { return label(descriptionLabelPath); }
    engine::UILabel* LevelLabel() const { return label(levelLabelPath); }
    engine::UILabel* RarityLabel() const { return label(rarityLabelPath); }
    engine::UILabel* ExpLabel() const { return label(expLabelPath); }
    AbstractGauge* ExpGauge() const;
    engine::UILabel* PowerLabel() const { return label(powerLabelPath); }
    engine::UILabel* DefenseLabel() const { return label(defenseLabelPath); }
    engine::UISprite* favoriteMark() const;
    std::vector<engine::GameObject*> ExistOnlyObjects() const;
    engine::UIButton* favoriteButton() const;
    // The icon load in progress, or null.
    const std::shared_ptr<WeaponIcon>& weaponIcon() const { return iconLoad; }

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    void cancelIcon();

    std::string iconPath;
    std::string nameLabelPath;
    std::string descriptionLabelPath;
    std::string levelLabelPath;
    std::string rarityLabelPath;
    std::string expLabelPath;
    std::string expGaugePath;
    std::string powerLabelPath;
    std::string defenseLabelPath;
    std::string favoriteMarkPath;
    std::vector<std::string> existOnlyObjectPaths;
    std::string favoriteButtonPath;

    WeaponData data;
    std::shared_ptr<WeaponIcon> iconLoad;
};

// Shows the player's equipped weapon once by itself, before its first frame.
class EquipWeaponInfoDrawer : public WeaponInfoDrawer {
public:
    std::string_view TypeName() const override { return "EquipWeaponInfoDrawer"; }
    void Reflesh();

protected:
    void Start() override { Reflesh(); }
};

} // namespace kingdom
