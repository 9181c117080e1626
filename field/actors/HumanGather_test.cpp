// Tests of a gathering that yields nothing: the worn-out player is offered the shipped item table's Fey Wand in the item-use confirmation, named and described, usable only when held.
#include "field/actors/Human.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "behaviour/AutoCollectionManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "devserver/MasterRoutes.h"
#include "field/actors/HumanFixture_test.h"
#include "platform/codec/Json.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "app/UiHelper.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"

namespace kingdom::human_gather_test {
namespace {

using namespace humantest;

constexpr uint32_t FeyWand = Human::gatherFailedItemId;

class HumanGatherFailedTest : public HumanTest {
protected:
    void SetUp() override
    {
        HumanTest::SetUp();
        GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
        // The offered item's row as the development server ships it.
        std::ifstream in(devserver::SampleMasterFolder() / "master_item.json", std::ios::binary);
        const std::optional<engine::JsonValue> table =
            engine::Json::Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        ASSERT_TRUE(table.has_value());
        for (const engine::JsonValue& row : table->at("rows")) {
            if (row.value("item_id", std::string()) == std::to_string(FeyWand)) {
                shipped = row;
                ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, row));
            }
        }
        ASSERT_FALSE(shipped.is_null()) << "the shipped item table has no row " << FeyWand;
        PlaceAt(*player, {0, 0, -5});
        Dress_(*player, Dress);
        self = Show(*player);
        ASSERT_NE(self, nullptr);
        Seconds(0.2f);
        AutoCollectionManager::SetIsAuto(false);
    }
    void TearDown() override
    {
        AutoCollectionManager::SetIsAuto(false);
        HumanTest::TearDown();
    }
    // The worn-out player acts at a herb spot as the action button does; the working motion ends.
    ItemUseConfirmPanel* GatherWornOut()
    {
        player->AddFatigueMax();
        engine::GameObject* object = engine::GameObject::Create("Herb");
        object->SetTag(WorldData::TagToString(Tag::Herb));
        object->GetTransform().SetPosition(self->GetTransform().Position());
        Zone* zone = ZoneKinds::Attach(*object, Tag::Herb);
        EXPECT_TRUE(self->ZoneAction(zone));
        EXPECT_TRUE(AutoCollectionManager::IsAuto()) << "a herb spot switches the automatic gathering on";
        player->EndWorkingMotion();
        Frame(Step);
        AbstractRoot* root = AbstractRoot::Find();
        return root ? root->FindPanel<ItemUseConfirmPanel>() : nullptr;
    }
    // The opened panel takes taps on the button (within two seconds): nothing covers it.
    bool TakesTaps(engine::UIButton* button)
    {
        for (int i = 0; button && i < 60; ++i) {
            if (!engine::UIButton::IsBlocked(button->GetGameObject())) {
                return true;
            }
            Frame(Step);
        }
        return false;
    }
    // A tap on the button by its path, as a finger takes it once the panel takes taps.
    bool Tap(engine::UIButton* button)
    {
        return TakesTaps(button) && testing::UiHelper::Tap(testing::UiHelper::PathOf(button->GetGameObject()));
    }
    static std::string Shown(engine::UILabel* label)
    {
        return label && label->GetGameObject().ActiveInHierarchy() ? label->Text() : "<not shown>";
    }

    Human* self = nullptr;
    engine::JsonValue shipped;
};

// A player without the wand reads its name in the count line and its description, cannot use it,
// and No ends the automatic gathering.
TEST_F(HumanGatherFailedTest, APlayerWithoutTheItemReadsItsNameAndNoEndsTheAutomaticGathering)
{
    ASSERT_EQ(player->CountItem(FeyWand), 0);
    ItemUseConfirmPanel* panel = GatherWornOut();
    ASSERT_NE(panel, nullptr) << "a gathering that yields nothing opens the confirmation";
    EXPECT_EQ(player->CountItem(1), 0) << "nothing was gathered";
    const std::string name = shipped.value("name", std::string());
    const std::string description = shipped.value("description", std::string());
    ASSERT_FALSE(name.empty());
    ASSERT_FALSE(description.empty());
    EXPECT_EQ(Shown(panel->NumLabel()), "You have no " + name + ".");
    EXPECT_EQ(Shown(panel->NumLabel()), StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat), {name}));
    EXPECT_EQ(Shown(panel->MessageLabel()), description);
    EXPECT_NE(Shown(panel->WarningLabel()).find(SystemTextExt::Text(SystemText::GatherFailed)), std::string::npos);
    EXPECT_EQ(Shown(panel->Drawer()->NameLabel()), name);
    ASSERT_TRUE(TakesTaps(panel->CloseButton()));
    EXPECT_FALSE(panel->UseButton()->IsEnabled());
    EXPECT_FALSE(testing::UiHelper::Tap(testing::UiHelper::PathOf(panel->UseButton()->GetGameObject())))
        << "Use is disabled";
    const size_t mark = Sounds();
    ASSERT_TRUE(Tap(panel->CloseButton()));
    Frame(Step);
    EXPECT_EQ(AbstractRoot::Find()->FindPanel<ItemUseConfirmPanel>(), nullptr);
    EXPECT_FALSE(AutoCollectionManager::IsAuto()) << "No ends the automatic gathering";
    EXPECT_TRUE(PlayedSince(mark, "se_cancel"));
    EXPECT_FALSE(WorldData::IsAlert());
}

// With a wand in the bag the count line says so, and Use lifts the weariness by the wand's effect
// value and takes one wand; the automatic gathering stays on.
TEST_F(HumanGatherFailedTest, AHeldWandIsUsedToRecoverFromTheWeariness)
{
    ASSERT_GT(player->AddItem(FeyWand, 2), 0);
    ItemUseConfirmPanel* panel = GatherWornOut();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel->NumLabel()), StringExt::FormatText(SystemTextExt::Text(SystemText::HaveNumFormat), {std::string("2")}));
    const int32_t before = player->FatiguePoint();
    const int32_t recovery = std::stoi(shipped.value("effect_value", std::string("0")));
    ASSERT_GT(recovery, 0);
    const size_t mark = Sounds();
    ASSERT_TRUE(Tap(panel->UseButton()));
    Frame(Step);
    EXPECT_EQ(AbstractRoot::Find()->FindPanel<ItemUseConfirmPanel>(), nullptr);
    EXPECT_EQ(player->FatiguePoint(), std::max(before - recovery, 0));
    EXPECT_EQ(player->CountItem(FeyWand), 1);
    EXPECT_TRUE(PlayedSince(mark, "se_ok"));
    EXPECT_TRUE(AutoCollectionManager::IsAuto());
    EXPECT_FALSE(player->TestFatigueByGather()) << "rested enough to gather again";
}

} // namespace
} // namespace kingdom::human_gather_test
