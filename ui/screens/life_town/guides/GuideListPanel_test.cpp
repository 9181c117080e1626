// Tests of the guide book: which volumes are listed, a volume's entries, locked entries, opening a guide, the pause and the footer.
#include "ui/screens/life_town/guides/GuideListPanel.h"

#include <string>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterBook.h"
#include "master/MasterGuide.h"
#include "master/MasterGuideBook.h"
#include "master/MasterItem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/screens/items_shops/items/BookListCell.h"
#include "ui/screens/life_town/guides/GuideListCell.h"
#include "ui/screens/life_town/guides/GuidePanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::guide_list_panel_test {
namespace {

// Makes a book item whose effect_value is the book id and effect_value2 the volume id, the two
// numbers guideVolumeId reads. The description is built from the name so that a test can check the
// row's detail text.
void AddVolumeItem(uint32_t itemId, uint32_t bookId, int volumeId, const std::string& name)
{
    Master::AddItemRecord(testing::ReadRow<MasterItem>({{"item_id", std::to_string(itemId)},
                                                 {"name", name},
                                                 {"type", "Book"},
                                                 {"attribute", "Bag"},
                                                 {"effect_value", std::to_string(bookId)},
                                                 {"effect_value2", std::to_string(volumeId)},
                                                 {"description", name + " of the kingdom"}}));
}

// With the defaults the entry has no condition and is unlocked from the start: the achievement
// field is left out of the row, and quest 0 means none.
void AddEntry(uint32_t id, uint32_t guideId, uint32_t volumeId, const std::string& title,
              const std::string& achievement = "", uint32_t quest = 0)
{
    engine::JsonValue row = {{"id", std::to_string(id)},
                             {"guide_id", std::to_string(guideId)},
                             {"volume_id", std::to_string(volumeId)},
                             {"title", title},
                             {"finished_quest_id", std::to_string(quest)}};
    if (!achievement.empty()) {
        row["finished_achievement"] = achievement;
    }
    Master::AddGuideBookRecord(testing::ReadRow<MasterGuideBook>(row));
}

class GuideListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(5);
        // A day of the running game: achievements are not completed before the start.
        WorldData::SaveData()->Today()->Set(GameDate::beginDateValue + 16, 0);
        // Books 50 and 51 differ in type, so an item naming 51 tests the guide-type filter.
        Master::AddBookRecord(testing::ReadRow<MasterBook>(
            {{"book_id", "50"}, {"type", "Guide"}, {"title", "Guides"}, {"date", "2024-01-01 00:00:00"}}));
        Master::AddBookRecord(testing::ReadRow<MasterBook>(
            {{"book_id", "51"}, {"type", "Dict"}, {"title", "Items"}, {"date", "2024-01-01 00:00:00"}}));
        // Volume 9 comes first in the item table; volume 7 has no entry; item 903 is no guide book.
        AddVolumeItem(901, 50, 9, "Second volume");
        AddVolumeItem(902, 50, 5, "First volume");
        AddVolumeItem(904, 50, 7, "Empty volume");
        AddVolumeItem(903, 51, 6, "Dictionary");
        // Each entry opens a guide of its own (the table keeps one entry per guide).
        AddEntry(3, 103, 9, "Ninth, later");
        // Entry 1 is added after entry 3 of the same volume, so a list in id order can't come from
        // the table order alone.
        AddEntry(1, 101, 9, "Ninth, first");
        AddEntry(2, 102, 5, "Fifth");
        // Volume 5 holds one entry of each kind: entry 2 is free, entry 4 waits for the Fishing
        // achievement and entry 5 for quest 4242.
        AddEntry(4, 104, 5, "Fishing", "Fishing");
        AddEntry(5, 105, 5, "Quest", "", 4242);
        // Volume 6 has an entry, so only the type of its book keeps it out of the list.
        AddEntry(6, 106, 6, "Dictionary entry");
        // Guides 101 to 106 each get a record, matching the guide ids of the six entries.
        for (uint32_t id = 101; id <= 106; ++id) {
            engine::JsonValue page = {
                {"id", std::to_string(id)}, {"next_id", "0"}, {"character", "Miala"}, {"message", "Read me"}};
            Master::AddGuideRecord(testing::ReadRow<MasterGuide>(page));
        }
    }
    // Opens the panel through the root's own opener; null when no panel was made.
    GuideListPanel* Open()
    {
        engine::GameObject* o = root->AddGuideListPanel();
        return o ? o->GetComponent<GuideListPanel>() : nullptr;
    }
    // The shown rows of a grid, in order, with the cell type T.
    template <class T>
    std::vector<T*> Rows(LightweightGrid* grid)
    {
        std::vector<T*> rows;
        for (engine::GameObject* child : grid->GetGameObject().Children()) {
            T* cell = child->GetComponent<T>();
            // A row past the end of the list stays with its parts hidden.
            const bool filled = child->ChildCount() > 0 && child->Child(0)->ActiveSelf();
            // The template row is a child of the same grid and may carry the same cell type, so it
            // is left out by identity as well as by its active state.
            if (cell && child->ActiveSelf() && filled && child != grid->NodeObject()) {
                rows.push_back(cell);
            }
        }
        return rows;
    }
};

TEST_F(GuideListPanelTest, OnlyGuideVolumesWithEntriesAreListedByVolumeIdAndEachListsItsOwnEntries)
{
    GuideListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    Frames(2);
    // Four items go in and two remain: volume 7 has no entry, and volume 6 belongs to a book of
    // another type.
    ASSERT_EQ(list->VolumeList().size(), 2u);
    EXPECT_EQ(list->VolumeList()[0]->Id(), 902u) << "volume 5 before volume 9";
    EXPECT_EQ(list->VolumeList()[1]->Id(), 901u);
    // -1 stands for the volume view, which is how the panel opens.
    EXPECT_EQ(list->VolumeNumber(), -1);
    EXPECT_TRUE(list->VolumeView()->ActiveSelf());
    EXPECT_FALSE(list->EntryView()->ActiveSelf());
    const auto volumes = Rows<BookListCell>(list->VolumeGrid());
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0]->NameLabel()->Text(), "First volume");
    EXPECT_EQ(volumes[0]->DetailLabel()->Text(), "First volume of the kingdom");

    // A finger on the second volume's row.
    engine::GameObject* second = list->VolumeGrid()->GetGameObject().FindChild("1/Button");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(testing::UiHelper::TapObject(*second));
    // Row 1 is volume 9, since the rows follow the volume ids 5 and 9. The tap goes through the
    // button, so the cell's link to the panel is tested too.
    EXPECT_EQ(list->VolumeNumber(), 1);
    EXPECT_TRUE(list->EntryView()->ActiveSelf());
    EXPECT_FALSE(list->VolumeView()->ActiveSelf());
    ASSERT_EQ(list->List().size(), 2u);
    EXPECT_EQ(list->List()[0]->Id(), 1u) << "entries by id";
    EXPECT_EQ(list->List()[1]->Id(), 3u);

    list->SelectVolume(0);
    // Entries 2, 4 and 5 are all listed although two are locked; locking affects the row, not the
    // list.
    ASSERT_EQ(list->List().size(), 3u);
    EXPECT_EQ(list->List()[0]->Title(), "Fifth");
    list->SelectVolume(2); // beyond the volumes: nothing
    EXPECT_EQ(list->VolumeNumber(), 2);
    // Position 2 equals the number of volumes, so the listener returns before rebuilding and
    // volume 5's three entries stay.
    EXPECT_EQ(list->List().size(), 3u);
}

TEST_F(GuideListPanelTest, ALockedEntryShowsThePlaceholderAndOpensOnlyOnceUnlocked)
{
    GuideListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    Frames(5);
    // Position 0 is volume 5, whose rows come in id order: entry 2 free, entry 4 needing Fishing,
    // entry 5 needing the quest.
    list->SelectVolume(0);
    Frames(1);
    auto entries = Rows<GuideListCell>(list->GuideGrid());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0]->IsFinished());
    EXPECT_EQ(entries[0]->NameLabel()->Text(), "Fifth");
    EXPECT_FALSE(entries[1]->IsFinished());
    EXPECT_EQ(entries[1]->NameLabel()->Text(), "? ? ?");
    EXPECT_FALSE(entries[2]->IsFinished()) << "its quest is not completed";
    // OnPress is called directly, so the refusal comes from the cell's own unlocked check and not
    // from the button.
    entries[1]->OnPress();
    EXPECT_EQ(list->OpenedGuide(), nullptr);

    WorldData::Achievement()->SetComplete(AchievementData::Kind::Fishing);
    // Leaving the volume and entering it again refills the rows, which is when each cell reads its
    // unlock rule anew. Without this, entry 4 would keep the locked state from its first filling.
    list->SelectVolume(-1);
    list->SelectVolume(0);
    Frames(1);
    entries = Rows<GuideListCell>(list->GuideGrid());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[1]->IsFinished());
    EXPECT_EQ(entries[1]->NameLabel()->Text(), "Fishing");
    entries[1]->OnPress();
    ASSERT_NE(list->OpenedGuide(), nullptr);
    // Position 1 is entry 4, which names guide 104, so this checks the whole way from row to entry
    // to guide.
    EXPECT_EQ(list->OpenedGuide()->CurrentGuideId(), 104u);
}

TEST_F(GuideListPanelTest, TwoQuickPressesOpenOneGuidePageWithAGreyerMask)
{
    GuideListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    // Volume 9 has two entries, so positions 0 and 1 are both valid and the second press can only
    // be refused because a page is open.
    list->SelectVolume(1);
    list->SelectGuide(0);
    GuidePanel* first = list->OpenedGuide();
    ASSERT_NE(first, nullptr);
    list->SelectGuide(1);
    EXPECT_EQ(list->OpenedGuide(), first);
    // Counting the pages under the root also catches a second page that was opened without being
    // stored in the panel.
    int guides = 0;
    for (engine::GameObject* child : root->GetGameObject().Children()) {
        guides += child->GetComponent<GuidePanel>() != nullptr;
    }
    EXPECT_EQ(guides, 1);
    // SelectGuide sets this alpha after the page has opened.
    EXPECT_FLOAT_EQ(first->GetMaskColliderColor().a, 0.8f);
}

TEST_F(GuideListPanelTest, TheFooterStepsBackThenClosesAndTheMenuPauseIsLeftToWhoeverSetIt)
{
    GuideListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstGuide));
    // The world was not in a menu pause before, so the panel set the pause itself and must lift it
    // on closing.
    EXPECT_TRUE(list->IsPauseStart());
    EXPECT_TRUE(WorldData::IsMenu());
    Frames(5);
    list->SelectVolume(0);
    ASSERT_TRUE(testing::UiHelper::TapObject(list->CloseFooter()->GetGameObject()));
    // The first tap finds a volume chosen and only returns to the volumes; the second finds -1 and
    // closes.
    EXPECT_EQ(list->VolumeNumber(), -1);
    EXPECT_FALSE(list->IsClosed());
    ASSERT_TRUE(testing::UiHelper::TapObject(list->CloseFooter()->GetGameObject()));
    // Some frames pass before the pause is checked, as the tap closes through CloseButtonClick and
    // not by a direct call to Close.
    Frames(5);
    EXPECT_FALSE(WorldData::IsMenu());

    // Opened over a menu that paused the world: the pause stays after closing.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    GuideListPanel* again = Open();
    ASSERT_NE(again, nullptr);
    // The flag stays false because the menu pause was already there, and so Close below leaves it
    // in force.
    EXPECT_FALSE(again->IsPauseStart());
    again->Close();
    EXPECT_TRUE(WorldData::IsMenu());
}

} // namespace
} // namespace kingdom::guide_list_panel_test
