// Tests of the costume list: the part tests (the wedding outfits among them), the name and rarity orders with ties by id, and the given order without an order pull-down.
#include "ui/screens/items_shops/items/CostumeListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/MasterRows.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemListCell.h"

namespace kingdom::costume_list_panel_test {
namespace {

constexpr uint32_t CoatLow = 7401;  // "Coat", rarity 2, a wedding outfit
constexpr uint32_t CoatHigh = 7402; // "Coat", rarity 2
constexpr uint32_t Hat = 7403;      // "Hat", rarity 1, a head accessory
constexpr uint32_t Cape = 7404;     // "Cape", rarity 3, dresses no white costume
constexpr uint32_t HeadAccessory = 51;
constexpr uint32_t WhiteGown = 61;
constexpr uint32_t PlainGown = 62;

// A costume list as a screen would hold it: the list with its cell template and, when asked, the
// part and order pull-downs.
nlohmann::ordered_json listTemplate(bool withSort)
{
    const auto node = [](const char* name, nlohmann::ordered_json components,
                         nlohmann::ordered_json children = nlohmann::ordered_json::array()) {
        return nlohmann::ordered_json{{"name", name}, {"components", components}, {"children", children}};
    };
    const nlohmann::ordered_json label = {{"type", "UILabel"}};
    const nlohmann::ordered_json cell = node(
        "CellTemplate",
        {{{"type", "UIWidget"}}, {{"type", "ItemInfoDrawer"}, {"fields", {{"NameLabel", "Name"}}}}, {{"type", "ItemListCell"}}},
        {node("Name", {label})});
    nlohmann::ordered_json fields = {{"ScrollView", "Scroll"}, {"NoCellLabel", "NoCell"}, {"TypePullDown", "Type"}};
    nlohmann::ordered_json children = {node("Scroll", {{{"type", "UIPanel"}}, {{"type", "UIScrollView"}}},
                                            {node("Grid", {{{"type", "UIGrid"}}}, {cell})}),
                                       node("NoCell", {label}), node("Type", {{{"type", "UIPopupList"}}})};
    if (withSort) {
        fields["SortPullDown"] = "Sort";
        children.push_back(node("Sort", {{{"type", "UIPopupList"}}}));
    }
    return node("TestCostumeList", {{{"type", "UIPanel"}}, {{"type", "CostumeListPanel"}, {"fields", fields}}}, children);
}

class CostumeListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Master::Initialize();
        SystemTextExt::ClearCache();
        testing::AddCostumeRow(WhiteGown, "All", "", 0, static_cast<int32_t>(MasterCostume::Flags::OverwriteWhite));
        testing::AddCostumeRow(PlainGown, "All");
        testing::AddAccessoryRow(HeadAccessory, "Head");
        const auto costume = [](uint32_t id, const char* name, int rarity, uint32_t female) {
            testing::AddBagItemRow(id, {{"type", "Costume"},
                                        {"name", name},
                                        {"rarity", std::to_string(rarity)},
                                        {"effect_value", std::to_string(PlainGown)},
                                        {"effect_value2", std::to_string(female)}});
        };
        costume(CoatLow, "Coat", 2, WhiteGown);
        costume(CoatHigh, "Coat", 2, PlainGown);
        costume(Cape, "Cape", 3, PlainGown);
        // An accessory whose second value names the white gown is still no outfit.
        testing::AddBagItemRow(Hat, {{"type", "Accessory"},
                                     {"name", "Hat"},
                                     {"rarity", "1"},
                                     {"effect_value", std::to_string(HeadAccessory)},
                                     {"effect_value2", std::to_string(WhiteGown)}});
        given = {ItemData(Hat, 1), ItemData(CoatHigh, 1), ItemData(Cape, 1), ItemData(CoatLow, 1)};
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    CostumeListPanel* Open(bool withSort)
    {
        engine::GameObject* object = engine::SceneLoader::Create(listTemplate(withSort), &root->GetGameObject(), "costumes");
        panel = object ? object->GetComponent<CostumeListPanel>() : nullptr;
        if (panel) {
            panel->Initialize(&given, std::nullopt, std::nullopt, nullptr);
        }
        return panel;
    }
    std::vector<uint32_t> Shown() const
    {
        std::vector<uint32_t> ids;
        for (ItemListCell* cell : panel->Cells()) {
            ids.push_back(cell->Item().Id());
        }
        return ids;
    }
    void Choose(engine::UIPopupList* pulldown, const std::string& label)
    {
        ASSERT_NE(pulldown, nullptr);
        pulldown->SetValue(label);
        Frames(2);
    }
    void ChooseSort(CostumeListPanel::SortPullDownCostume order)
    {
        Choose(panel->SortPullDown(), SystemTextExt::Text(CostumeListPanel::getSortPullDownText(order)));
        ASSERT_EQ(panel->SortPullDownValueCostume(), order);
    }

    std::vector<ItemData> given;
    CostumeListPanel* panel = nullptr;
};

// Each order of the pull-down; equal names and equal rarities fall back to the smaller id first.
TEST_F(CostumeListPanelTest, NamesAndRaritiesOrderWithTiesByIdAscending)
{
    using Order = CostumeListPanel::SortPullDownCostume;
    ASSERT_NE(Open(true), nullptr);
    EXPECT_EQ(panel->SortPullDownValueCostume(), Order::NameAscending);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{Cape, CoatLow, CoatHigh, Hat}));
    struct Case {
        Order order;
        std::vector<uint32_t> shown;
    };
    const Case cases[] = {
        {Order::NameDescending, {Hat, CoatLow, CoatHigh, Cape}},
        {Order::RareAscending, {Hat, CoatLow, CoatHigh, Cape}},
        {Order::RareDescending, {Cape, CoatLow, CoatHigh, Hat}},
        {Order::NameAscending, {Cape, CoatLow, CoatHigh, Hat}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.order));
        ChooseSort(c.order);
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_EQ(CostumeListPanel::getSortPullDownText(static_cast<Order>(9)), SystemText::SortRareAscending);
}

// The parts: the wedding outfits are the costumes whose female row is white, never an accessory.
TEST_F(CostumeListPanelTest, ThePartsNarrowTheListAndWeddingKeepsOnlyWhiteCostumes)
{
    ASSERT_NE(Open(true), nullptr);
    ASSERT_EQ(panel->TypePullDown()->Items().size(), 7u);
    struct Case {
        TypePullDownCostume part;
        std::vector<uint32_t> shown;
    };
    const Case cases[] = {
        {TypePullDownCostume::Wedding, {CoatLow}},
        {TypePullDownCostume::Head, {Hat}},
        {TypePullDownCostume::Costume, {Cape, CoatLow, CoatHigh}},
        {TypePullDownCostume::Hip, {}},
        {TypePullDownCostume::All, {Cape, CoatLow, CoatHigh, Hat}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        Choose(panel->TypePullDown(), TypePullDownCostumeExt::GetLabelText(c.part).value_or(""));
        EXPECT_EQ(panel->TypePullDownValueCostume(), c.part);
        EXPECT_EQ(Shown(), c.shown);
    }
}

// Without an order pull-down the order stays by name ascending and the list keeps the given order.
TEST_F(CostumeListPanelTest, WithoutAnOrderPullDownTheGivenOrderStays)
{
    ASSERT_NE(Open(false), nullptr);
    EXPECT_EQ(panel->SortPullDownValueCostume(), CostumeListPanel::SortPullDownCostume::NameAscending);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{Hat, CoatHigh, Cape, CoatLow}));
}

} // namespace
} // namespace kingdom::costume_list_panel_test
