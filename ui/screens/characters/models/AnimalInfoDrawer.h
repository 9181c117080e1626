// AnimalInfoDrawer: fills whichever of a creature's info labels a layout provides (name, abilities, job, age, relation, points, home, farm, money) and binds its marker icon.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class AnimalData;

class AnimalInfoDrawer : public engine::Component {
public:
    // The labels, in the order they are filled.
#define KINGDOM_ANIMAL_INFO_LABELS(X)                                                                  \
    X(NameLabel) X(AgilityLabel) X(StrengthLabel) X(SpiritLabel) X(TotalValue3SLabel) X(JobLabel)         \
    X(HelpLabel) X(SexLabel) X(SexDetailsLabel) X(AgeLabel) X(AgeDetailsLabel) X(BirthdayLabel)           \
    X(RelationLabel) X(PersonalityLabel) X(JobOldLabel) X(JobOrSchoolPointTitleLabel)                     \
    X(JobOrSchoolPointLocalLabel) X(JobOrSchoolPointTotalLabel) X(ExplorePointLocalLabel)                 \
    X(ExplorePointTotalLabel) X(AddressLabel) X(MyFarmLabel) X(MoneyLabel) X(BrokenHeartLabel)
#define KINGDOM_ANIMAL_INFO_LABEL_MEMBER(name) name,
    enum class Label { KINGDOM_ANIMAL_INFO_LABELS(KINGDOM_ANIMAL_INFO_LABEL_MEMBER) Count };
#undef KINGDOM_ANIMAL_INFO_LABEL_MEMBER
    // The format fields.
#define KINGDOM_ANIMAL_INFO_FORMATS(X)                                                                 \
    X(AgilityFormat) X(StrengthFormat) X(SpiritFormat) X(TotalValue3SFormat) X(JobFormat) X(SexFormat)    \
    X(AgePrefixFormat) X(PersonalityFormat) X(JobOrSchoolPointLocalFormat) X(JobOrSchoolPointTotalFormat) \
    X(ExplorePointLocalFormat) X(ExplorePointTotalFormat) X(MoneyFormat) X(BrokenHeartFormat)
#define KINGDOM_ANIMAL_INFO_FORMAT_MEMBER(name) name,
    enum class Format { KINGDOM_ANIMAL_INFO_FORMATS(KINGDOM_ANIMAL_INFO_FORMAT_MEMBER) Count };
#undef KINGDOM_ANIMAL_INFO_FORMAT_MEMBER

    std::string_view TypeName() const override { return "AnimalInfoDrawer"; }
    // Fields: "<Label>": "<path>" for each label and "MarkerIcon", "<Format>": "<SystemText name>"
    // for each format; a path is relative to the drawer's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(AnimalData* ad);
    AnimalData* Data() const { return data; }
    // The label bound to that row, null when the layout lacks it.
    engine::UILabel* GetLabel(Label which) const { return label(which); }
    // The text of the system text of that name; an empty name gives "{0}".
    static std::string parseFormat(const std::string& systemText);

private:
    engine::UILabel* label(Label which) const;
    std::string format(Format which, const std::optional<std::string>& value) const;
    void set(Label which, const std::optional<std::string>& text) const;

    std::array<std::string, static_cast<size_t>(Label::Count)> labelPaths;
    std::array<std::string, static_cast<size_t>(Format::Count)> formats;
    std::string markerIconPath;
    AnimalData* data = nullptr;
};

} // namespace kingdom
