// Tests of the item use confirmation: the held count, the buttons by the caller's texts, the message and warning colours, and the use and back callbacks.
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace kingdom::item_use_confirm_panel_test {
namespace {

constexpr uint32_t Apple = 7951;

// Runs each test in a small kingdom whose item table has a row for Apple, with a name and a
// description to show. The static helpers read widget texts and tolerate null.
class ItemUseConfirmTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18111);
        // Called before the row is added and again in TearDown, so the master data is initialized
        // on both sides of each test's Apple row.
        Master::Initialize();
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}, {"description", "A red apple."}});
        SystemTextExt::ClearCache();
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // A label the panel fails to bind reads as "<unbound>", so the test reports a text mismatch
    // instead of dereferencing null.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string Caption(engine::UIButton* button)
    {
        // The same search setButtonCaption uses, so this reads the very label the panel wrote.
        auto* label = button ? button->GetGameObject().GetComponentInChildren<engine::UILabel>(true) : nullptr;
        return label ? label->Text() : "<unbound>";
    }
};

// Opens one panel per case, compares every widget with the expected values and closes it before
// the next, so each case starts without an alert.
TEST_F(ItemUseConfirmTest, TheTextsAndButtonsFollowTheCallersArguments)
{
    struct Case {
        const char* what;
        int32_t held;
        bool withUse;
        std::optional<std::string> useText;
        std::optional<std::string> backText;
        std::optional<std::string> message;
        bool useShown;
        bool useEnabled;
        std::string num;
        engine::Color numColour;
        std::string messageShown;
        std::string warningShown;
        std::string back;
    };
    // The expected lines are built from the same system texts and formats the panel uses, so the
    // test does not depend on their wording.
    const std::string backText = SystemTextExt::Text(SystemText::Back);
    const std::string dontHave = StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat), {std::string("Apple")});
    const std::string haveTwo = StringExt::FormatText(SystemTextExt::Text(SystemText::HaveNumFormat), {std::string("2")});
    // Each case varies one choice of Initialize. With none held, Use is shown but disabled and the
    // count line takes the warning colour. Without a use text the button is hidden, yet the
    // warning keeps the default colour because a callback was given. Without a callback only the
    // warning's colour tag changes and Use stays enabled.
    for (const Case& c : {
             Case{"none held", 0, true, "Eat", std::nullopt, "Eat it?", true, false, dontHave,
                  AbstractRoot::WarningTextColor, "Eat it?", "[543733]Careful[-]", backText},
             Case{"two held", 2, true, "Eat", "Later", "Eat it?", true, true, haveTwo, AbstractRoot::DefaultTextColor,
                  "Eat it?", "[543733]Careful[-]", "Later"},
             Case{"no use text: back only", 2, true, std::nullopt, std::nullopt, "Look", false, false, haveTwo,
                  AbstractRoot::DefaultTextColor, "Look", "[543733]Careful[-]", backText},
             Case{"no use callback: warning colour", 2, false, "Eat", std::nullopt, "Eat it?", true, true, haveTwo,
                  AbstractRoot::DefaultTextColor, "Eat it?", "[E7262B]Careful[-]", backText},
             Case{"empty message: the description", 2, true, "Eat", std::nullopt, "", true, true, haveTwo,
                  AbstractRoot::DefaultTextColor, "A red apple.", "[543733]Careful[-]", backText},
         }) {
        const ItemData item(Apple, c.held);
        // Left empty unless the case asks for a callback; an empty function is what turns the
        // warning tag to E7262B.
        ItemUseConfirmPanel::UseDelegate use;
        if (c.withUse) {
            use = [](const ItemData&) {};
        }
        engine::GameObject* object =
            root->AddItemUseConfirmPanel(item, use, "Careful", c.useText, c.backText, nullptr, c.message, nullptr);
        ASSERT_NE(object, nullptr) << c.what;
        auto* panel = object->GetComponent<ItemUseConfirmPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(WorldData::IsAlert()) << c.what;
        EXPECT_EQ(panel->UseButton()->GetGameObject().ActiveSelf(), c.useShown) << c.what;
        // A hidden button has no use text in its case, so dereferencing useText is valid only
        // inside this branch.
        if (c.useShown) {
            EXPECT_EQ(panel->UseButton()->IsEnabled(), c.useEnabled) << c.what;
            EXPECT_EQ(Caption(panel->UseButton()), *c.useText) << c.what;
        }
        EXPECT_EQ(Caption(panel->CloseButton()), c.back) << c.what;
        EXPECT_EQ(Text(panel->NumLabel()), c.num) << c.what;
        EXPECT_EQ(panel->NumLabel()->Color(), c.numColour) << c.what;
        EXPECT_EQ(Text(panel->MessageLabel()), c.messageShown) << c.what;
        EXPECT_EQ(Text(panel->WarningLabel()), c.warningShown) << c.what;
        // White in every case: the colour differences are carried by the tag in the text, not by
        // the label.
        EXPECT_EQ(panel->WarningLabel()->Color(), engine::Color(1, 1, 1, 1)) << c.what;
        EXPECT_EQ(Text(panel->Drawer()->NameLabel()), "Apple") << c.what;
        panel->Close();
        // Close alone must give the alert back, with neither button clicked.
        EXPECT_FALSE(WorldData::IsAlert()) << c.what;
    }
}

// An item the item table lacks (an older or foreign table) has no name: the count line is left out
// rather than read "You have no .", while the warning and the back button stay and Use cannot act.
TEST_F(ItemUseConfirmTest, AnItemWithoutARowShowsNoCountLine)
{
    constexpr uint32_t Unlisted = 7952;
    // The test means something only while this id has no row, so that is checked first.
    ASSERT_EQ(Master::GetItemRecord(Unlisted), nullptr);
    // Holding 3 matters as much as holding 0: it shows that the missing row disables Use even when
    // the count would allow it.
    for (const int32_t held : {0, 3}) {
        engine::GameObject* object = root->AddItemUseConfirmPanel(ItemData(Unlisted, held), [](const ItemData&) {}, "Careful",
                                                                  "Use", "No", nullptr, std::nullopt, nullptr);
        ASSERT_NE(object, nullptr) << held;
        auto* panel = object->GetComponent<ItemUseConfirmPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->NumLabel()->GetGameObject().ActiveInHierarchy()) << held;
        EXPECT_EQ(panel->NumLabel()->Text(), "") << held;
        EXPECT_TRUE(panel->WarningLabel()->GetGameObject().ActiveInHierarchy()) << held;
        // A callback is passed, so the warning keeps the default colour although Use cannot be
        // clicked.
        EXPECT_EQ(Text(panel->WarningLabel()), "[543733]Careful[-]") << held;
        // The button is visible, since a use text is given, but disabled, so the tap is refused
        // and the panel stays open for the checks below.
        EXPECT_FALSE(testing::UiHelper::Tap("UI Root/ItemUseConfirmPanel(Clone)/Buttons/UseButton")) << held;
        EXPECT_EQ(Caption(panel->CloseButton()), "No") << held;
        ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemUseConfirmPanel(Clone)/Buttons/CloseButton")) << held;
        // A frame is run before the lookup, which must then find no panel left; the second round
        // opens its own.
        Frames(1);
        EXPECT_EQ(root->FindPanel<ItemUseConfirmPanel>(), nullptr) << held;
    }
    // The next item with a row shows its count line again.
    engine::GameObject* object =
        root->AddItemUseConfirmPanel(ItemData(Apple, 0), nullptr, "Careful", "Eat", std::nullopt, nullptr, std::nullopt, nullptr);
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<ItemUseConfirmPanel>();
    EXPECT_TRUE(panel->NumLabel()->GetGameObject().ActiveInHierarchy());
    // Zero held with a row present gives the line naming the item, not the empty text of the
    // rounds above.
    EXPECT_EQ(Text(panel->NumLabel()),
              StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat), {std::string("Apple")}));
    panel->Close();
}

// Clicks both buttons of an already closed panel, in both orders, and checks through counters that
// only the first choice took effect.
TEST_F(ItemUseConfirmTest, UseCallsTheUseCallbackOnceAndBackNeverAndBackTheOther)
{
    int used = 0;
    int backed = 0;
    int closed = 0;
    uint32_t usedId = 0;
    // Both panels count into the same variables, so the expectations for the second one include
    // what the first added.
    auto open = [&] {
        engine::GameObject* object = root->AddItemUseConfirmPanel(
            ItemData(Apple, 2), [&](const ItemData& i) { ++used, usedId = i.Id(); }, "", "Eat", std::nullopt,
            [&] { ++closed; }, std::nullopt, [&] { ++backed; });
        return object ? object->GetComponent<ItemUseConfirmPanel>() : nullptr;
    };
    ItemUseConfirmPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemUseConfirmPanel(Clone)/Buttons/UseButton"));
    // The tap has already cleared both callbacks and closed the panel, so these two calls must
    // leave the counters at 1 use, 0 back and 1 close.
    panel->UseButtonClick();
    panel->CloseButtonClick();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(usedId, Apple);
    EXPECT_EQ(backed, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsAlert());

    panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemUseConfirmPanel(Clone)/Buttons/CloseButton"));
    // The same with back chosen first: used stays at the 1 from the first panel, backed rises to
    // 1, and closed reaches 2, one for each panel.
    panel->CloseButtonClick();
    panel->UseButtonClick();
    EXPECT_EQ(used, 1) << "back drops the use";
    EXPECT_EQ(backed, 1);
    EXPECT_EQ(closed, 2);
}

} // namespace
} // namespace kingdom::item_use_confirm_panel_test
