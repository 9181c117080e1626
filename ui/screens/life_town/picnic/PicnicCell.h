// PicnicCell: one row of a picnic candidate or party member: marker, name, relation and the invite and detail buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/framework/lists/AbstractListCell.h"
#include "ui/screens/life_town/picnic/PicnicData.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AnimalInfoDrawer;
class CharacterMarkerIcon;

// Fields: "Marker", "NameLabel", "RelationLabel", "InviteButton", "InviteLabel", "DetailButton",
// "NodeBg", "animalInfoDrawer": paths from the row's object (an empty path is the row itself).
class PicnicCell : public AbstractListCell {
public:
    using Action = std::function<void(const PicnicData&)>;

    std::string_view TypeName() const override { return "PicnicCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the candidate (all parts hidden without one); the buttons call back with it.
    void Set(const std::optional<PicnicData>& data, Action inviteButtonAction, Action detailButtonAction);
    void SetName(const std::string& name);

    const std::optional<PicnicData>& Data() const { return data; }
    engine::UILabel* NameLabel() const;
    engine::UILabel* RelationLabel() const;
    engine::UILabel* InviteLabel() const;
    engine::GameObject* InviteButton() const { return child(invitePath); }
    engine::GameObject* DetailButton() const { return child(detailPath); }
    engine::GameObject* Marker() const { return child(markerPath); }
    engine::UISprite* NodeBg() const;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    void inviteButtonClick();
    void detailButtonClick();
    bool isPlayerRow() const;

    std::string markerPath, namePath, relationPath, invitePath, inviteLabelPath, detailPath, nodeBgPath, drawerPath;
    std::optional<PicnicData> data;
    Action inviteButtonAction;
    Action detailButtonAction;
};

} // namespace kingdom
