// ProfileInfoDrawer: the labels of a person drawn from its lasting profile alone (name, sex, birthday, kinship, age or death day, job and home while living), for people whose live record may be gone.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class ProfileData;

class ProfileInfoDrawer : public engine::Component {
public:
    std::string_view TypeName() const override { return "ProfileInfoDrawer"; }
    // Fields: "NameLabel", "SexLabel", "BirthdayLabel", "RelationLabel", "AgeLabel", "JobLabel",
    // "AddressLabel", "AliveObject" (paths relative to the drawer's object; an absent one is skipped).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // A null profile empties every label and hides the living-only object.
    void Initialize(const std::shared_ptr<ProfileData>& profile);

    engine::UILabel* NameLabel() const { return label(nameLabelPath); }
    engine::UILabel* SexLabel() const { return label(sexLabelPath); }
    engine::UILabel* BirthdayLabel() const { return label(birthdayLabelPath); }
    engine::UILabel* RelationLabel() const { return label(relationLabelPath); }
    engine::UILabel* AgeLabel() const { return label(ageLabelPath); }
    engine::UILabel* JobLabel() const { return label(jobLabelPath); }
    engine::UILabel* AddressLabel() const { return label(addressLabelPath); }
    engine::GameObject* AliveObject() const;

private:
    engine::UILabel* label(const std::string& path) const;
    static void set(engine::UILabel* target, const std::optional<std::string>& text);

    std::string nameLabelPath, sexLabelPath, birthdayLabelPath, relationLabelPath, ageLabelPath, jobLabelPath,
        addressLabelPath, aliveObjectPath;
};

} // namespace kingdom
