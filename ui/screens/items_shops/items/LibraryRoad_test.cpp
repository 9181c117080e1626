// Scenario: the library road: a new guest plays into the port, takes the welcome gifts, goes home, reads the founding book's first chapter with its pictures and turns to the second, reads the newest entry of the chronicle, names the stag beetle in the item dictionary, opens the record's details from the gramophone's list and keeps the record tried at the gramophone as the room's music.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "field/AbstractController.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/HistoryListPanel.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/items_shops/items/BookDetailsPanel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "server/user/UserDict.h"
#include "server/user/UserRename.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/BookData.h"
#include "world/HistoryData.h"
#include "world/registry/WorldData.h"

namespace kingdom::library_road_test {
namespace {

constexpr uint32_t stagBeetle = 3301;
constexpr uint32_t record = 4301;

TEST(LibraryRoadTest, TheBookIsReadTheBeetleNamedAndTheRecordKeptAtTheGramophone)
{
    SCOPED_TRACE(testing::SeedAsRoad("library.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The most pictures the reader showed at once, with their sizes.
    std::vector<std::pair<int, int>> pictures;
    // The chronicle book's first row, as shown.
    std::string firstDate;
    std::string firstLine;
    // The article the record list's details showed, and the name they read.
    uint32_t detailsId = 0;
    std::string detailsName;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "library.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (const ItemDetailsPanel* details = root && detailsId == 0 ? root->FindPanel<ItemDetailsPanel>() : nullptr) {
            const ArticleInfoDrawer* drawer = details->GetGameObject().GetComponent<ArticleInfoDrawer>();
            const engine::GameObject* name = details->GetGameObject().FindChild("Window/NameLabel");
            if (drawer && drawer->Type() == ArticleType::Item && name) {
                detailsId = drawer->Id();
                detailsName = name->GetComponent<engine::UILabel>()->PlainText();
            }
        }
        if (const HistoryListPanel* book = root && firstDate.empty() ? root->FindPanel<HistoryListPanel>() : nullptr) {
            const engine::GameObject* date = book->GetGameObject().FindChild("Scroll/Grid/cell_0/Date");
            const engine::GameObject* line = book->GetGameObject().FindChild("Scroll/Grid/cell_0/Message");
            if (date && line) {
                firstDate = date->GetComponent<engine::UILabel>()->PlainText();
                firstLine = line->GetComponent<engine::UILabel>()->PlainText();
            }
        }
        const std::vector<BookDetailsPanel*> readers = root ? root->FindPanels<BookDetailsPanel>() : std::vector<BookDetailsPanel*>{};
        if (readers.empty() || !readers.front()->Table()) {
            return;
        }
        std::vector<std::pair<int, int>> shown;
        for (engine::GameObject* o : readers.front()->Table()->GetChildList()) {
            const auto* texture = o->GetComponent<engine::UITexture>();
            if (texture && texture->MainTexture()) {
                shown.emplace_back(texture->Width(), texture->Height());
            }
        }
        if (shown.size() > pictures.size()) {
            pictures = shown;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_EQ(pictures, (std::vector<std::pair<int, int>>{{600, 300}, {300, 200}}))
        << "both pictures of the first chapter arrived, the wide one scaled to the column";
    // The book lists the chronicle newest first: its first row is the last entry's date and line.
    const HistoryData::InfoList chronicle = WorldData::History()->ListAll();
    ASSERT_FALSE(chronicle.empty());
    EXPECT_EQ(firstDate, chronicle.back()->WhenStr().value_or("-"));
    ASSERT_FALSE(chronicle.back()->Messages().empty());
    EXPECT_EQ(firstLine, chronicle.back()->Messages().front());
    EXPECT_FALSE(firstLine.empty());
    EXPECT_EQ(WorldData::BookData().CurrentType(), BookData::BookType::Dict) << "the dictionary was the last volume opened";
    const MasterItem* beetle = Master::GetItemRecord(stagBeetle);
    ASSERT_NE(beetle, nullptr);
    EXPECT_EQ(beetle->Name(), "Lucky Beetle");
    ASSERT_TRUE(User::RenameItem());
    ASSERT_EQ(User::RenameItem()->size(), 1u);
    EXPECT_EQ(User::RenameItem()->front()->ItemId(), stagBeetle);
    ASSERT_TRUE(User::DictItem());
    bool found = false;
    for (const auto& dict : *User::DictItem()) {
        found = found || (dict && dict->ItemId() == stagBeetle);
    }
    EXPECT_TRUE(found) << "the beetle of the welcome mail entered the dictionary";

    EXPECT_EQ(detailsId, record) << "the record list's row opened the record's details";
    EXPECT_EQ(detailsName, Master::GetItemRecord(record)->Name().value_or("-"));

    const AbstractController* controller = AbstractController::GetInstance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->OverwriteBgmGramophone(), "bgm_record01") << "the record's music plays on";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(record), 1);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::library_road_test
