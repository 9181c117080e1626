// GossipMemberListPanel: one category of the kingdom's record holders on the gossip board; GossipMemberListCell: one record with its holder.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/PanelArguments.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AnimalInfoDrawer;
class GossipMemberListCell;
class HumanData;

// Fields: those of AbstractListPanel and {"CategoryLabel": "<path>"}; the rows are clones of the
// list's cell template.
class GossipMemberListPanel : public AbstractListPanel {
public:
    using Category = GossipCategory;
#define KINGDOM_GOSSIP_SUB_CATEGORY(X)                                                                  \
    X(LoversMostMale, 0) X(LoversMostFemale, 1) X(PeopleFriendsMost, 2) X(AnimalFriendsMost, 3)         \
    X(AgeMax, 4) X(HeartbreakMax, 5) X(MoneyMax, 6) X(AgilityMax, 7) X(StrengthMax, 8) X(SpiritMax, 9) \
    X(TotalValue3SMax, 10) X(VoskconMale, 11) X(VoskconFemale, 12) X(FishMaster, 13)
    KINGDOM_ENUM_IN_CLASS(SubCategory, int32_t, KINGDOM_GOSSIP_SUB_CATEGORY)
#undef KINGDOM_GOSSIP_SUB_CATEGORY

    std::string_view TypeName() const override { return "GossipMemberListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The menu title of a category; none for any other value.
    static std::optional<std::string> GetCategoryTitle(Category category);
    // The records a category lists, in order; none for any other value.
    static std::optional<std::vector<SubCategory>> GetSubCategorys(Category category);
    // The record's holder, or null.
    static std::shared_ptr<HumanData> GetSubCategoryHuman(SubCategory sb);
    // The row title of a record; the stat records take the holder's sex as suffix.
    static std::string GetSubCategoryTitle(const HumanData* man, SubCategory sb);

    void Initialize(Category category);
    // A row's tap: the holder's profile as the child panel.
    void SelectCell(GossipMemberListCell* cell);

    Category CurrentCategory() const { return category; }
    engine::UILabel* CategoryLabel() const;
    GossipMemberListCell* Cell(int index) const;

protected:
    void createCellList() override;

private:
    std::string categoryLabelPath;
    Category category = Category::PopularOfKingdom;
    std::optional<std::vector<SubCategory>> subCategorys;
};

// Fields: {"SubCategoryLabel", "ExistOnlyObject", "FishWeight": "<path>"}; the cell's object
// carries the holder's AnimalInfoDrawer.
class GossipMemberListCell : public AbstractListCell {
public:
    using SubCategory = GossipMemberListPanel::SubCategory;

    std::string_view TypeName() const override { return "GossipMemberListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(GossipMemberListPanel* parentPanel, SubCategory subCategory);
    void OnClick() override;

    kingdom::HumanData* GetHumanData() const { return humanData.get(); }
    SubCategory GetSubCategory() const { return subCategory; }
    AnimalInfoDrawer* InfoDrawer() const;
    engine::UILabel* SubCategoryLabel() const;
    engine::GameObject* ExistOnlyObject() const;
    engine::UILabel* FishWeight() const;

private:
    engine::GameObject* child(const std::string& path) const;
    void setDetailLabels() const;
    void completeAchievement() const;

    std::string subCategoryLabelPath, existOnlyObjectPath, fishWeightPath;
    engine::Ref<GossipMemberListPanel> parentPanel;
    std::shared_ptr<kingdom::HumanData> humanData;
    SubCategory subCategory = SubCategory::LoversMostMale;
};

} // namespace kingdom
