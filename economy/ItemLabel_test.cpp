// Tests of the named item ids: the exact-name table, labels read as numbers or names, and the licence test.
#include "economy/ItemLabel.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterItem.h"
#include "platform/codec/Json.h"

namespace kingdom::item_label_test {
namespace {

// Checks the reading of labels, the generated name table and the licence test. The first two need
// no master data, while the last adds an item and a costume row and resets the tables at both
// ends. The label cases show that names must match exactly: a lower-case spelling or a leading
// space gives 0, as do a negative number and an empty label.
TEST(ItemLabel, LabelsReadAsANumberOrElseAName)
{
    struct Case {
        const char* label;
        uint32_t value;
    };
    const Case cases[] = {
        {"4700", 4700}, {"PvpTicket", 4700}, {"0", 0},      {"NoSuchItem", 0}, {"", 0},
        {"pvpticket", 0}, {" PvpTicket", 0}, {"12345", 12345}, {"-3", 0},        {"InitialGlass", 2401},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemLabel::Label2Value(c.label), c.value) << '"' << c.label << '"';
    }
    EXPECT_EQ(ItemLabel::str2int("4700"), 0u) << "the table knows names only";
}

TEST(ItemLabel, TheTableHoldsEveryNameOnce)
{
    std::set<std::string> names;
    for (const ItemLabel::Entry& entry : ItemLabel::Labels) {
        // insert reports false in second for a name already in the set, so a repeated name fails
        // here.
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        EXPECT_EQ(ItemLabel::str2int(entry.name), entry.value) << entry.name;
    }
    // This count has to be raised with each name added to the list.
    EXPECT_EQ(names.size(), 132u);
    // Two names for one id are allowed; it is the names that must differ.
    EXPECT_EQ(ItemLabel::InitialGlass, ItemLabel::DistributionGlass1);
    EXPECT_EQ(ItemLabel::str2int("DistributionGlass1"), 2401u);
    EXPECT_EQ(ItemLabel::str2int("Gibbles12"), 2811u);
    EXPECT_EQ(ItemLabel::Gibbles().front(), 2800u);
    EXPECT_EQ(ItemLabel::Gibbles().back(), 2811u);
    EXPECT_TRUE(ItemLabel::IsCandy(1600));
    EXPECT_FALSE(ItemLabel::IsCandy(1700));
}

TEST(ItemLabel, CostumeLicencesAreTheLicenceIdsOrGhostStoppingCostumes)
{
    Master::Initialize();
    EXPECT_FALSE(ItemLabel::IsCostumeLicences(0));
    EXPECT_TRUE(ItemLabel::IsCostumeLicences(5000));
    EXPECT_TRUE(ItemLabel::IsCostumeLicences(5099));
    EXPECT_FALSE(ItemLabel::IsCostumeLicences(5100)) << "without rows";

    // A costume item whose female costume stops the ghosts (its male costume has no row).
    Master::AddItemRecord(MasterItem::FromJson({{"item_id", "5100"}, {"type", "Costume"}, {"attribute", "Bag"}, {"effect_value", "90"},
                                                {"effect_value2", "91"}})
                              .value());
    // Id 91 is the item's second effect value. Costume 90 has no row, so the test passes through
    // the fallback from the male to the female costume.
    Master::AddCostumeRecord(MasterCostume::FromJson({{"id", "91"}, {"licence", ""}, {"flags", "8"}}).value());
    EXPECT_TRUE(ItemLabel::IsCostumeLicences(5100));
    Master::Initialize();
}

} // namespace
} // namespace kingdom::item_label_test
