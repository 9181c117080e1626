// Scenario: the migrants road: a new guest buys a passport through the share-code confirmation, registers himself and copies the code, finds it in the registered list, becomes a member in the gem shop and takes the copied code in as a migrant traveller.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/device/Clipboard.h"
#include "server/features/PremiumData.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/migrants/MigrantPasswordIssueConfirmPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::migrants_road_test {
namespace {

// Plays a scripted road through the real panels and watches the issue confirmation as it goes. An
// observer passed to the player notes the state when that panel is first seen and the code once it
// is issued. After the road has ended, the test compares these notes with the clipboard, the bag,
// the membership and the travellers' homes. The road must reach its end before any of the later
// checks mean anything.
constexpr uint32_t Passport = MigrantPasswordIssueConfirmPanel::PassportItemId;

// Collects the humans with the migrant flag; empty entries and other animals are skipped, and the
// pointers share ownership with the dictionary.
std::vector<std::shared_ptr<HumanData>> Migrants()
{
    std::vector<std::shared_ptr<HumanData>> found;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        if (HumanData* man = animal ? animal->GetHuman() : nullptr; man && man->IsMigrantFlag()) {
            found.push_back(std::static_pointer_cast<HumanData>(animal));
        }
    }
    return found;
}

TEST(MigrantsRoadTest, TheIssuedCodeIsTakenInAsAMigrantTraveller)
{
    // The seed is set before the fixture starts the game, and the trace adds it to every failure
    // message.
    SCOPED_TRACE(testing::SeedAsRoad("migrants.txt"));
    engine::Clipboard::Reset();
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The confirmation as it first showed, and the code it issued.
    bool confirmSeen = false;
    // The starting values are the opposite of what is expected, so the checks fail if the observer
    // never sees the panel.
    int32_t passportsAtFirst = -1;
    bool premiumAtFirst = true;
    int32_t freeHomesAtFirst = -1;
    std::optional<std::string> issued;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "migrants.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        for (MigrantPasswordIssueConfirmPanel* confirm : root->FindPanels<MigrantPasswordIssueConfirmPanel>()) {
            // Only the first sighting counts, because the passport and the membership are bought
            // later on the road.
            if (!confirmSeen) {
                confirmSeen = true;
                passportsAtFirst = WorldData::PlayerData()->CountItem(Passport);
                premiumAtFirst = PremiumData::IsPremium();
                freeHomesAtFirst = WorldData::Companys()->Traveler->CountFreeHome();
            }
            // The code is taken once, when the panel reports it finished, and is not overwritten
            // afterwards.
            if (!issued && confirm->isFinished()) {
                issued = confirm->code();
            }
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(confirmSeen);
    EXPECT_EQ(passportsAtFirst, 0) << "the passport comes from the shop";
    EXPECT_FALSE(premiumAtFirst) << "the membership comes later";

    ASSERT_TRUE(issued) << "the confirmation issued a code";
    EXPECT_EQ(issued->size(), 28u);
    EXPECT_EQ(engine::Clipboard::Text(), *issued) << "the copied code";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(Passport), 0) << "the passport was spent";
    EXPECT_TRUE(PremiumData::IsPremium()) << "the premium ticket bought in the gem shop";

    const std::vector<std::shared_ptr<HumanData>> migrants = Migrants();
    ASSERT_EQ(migrants.size(), 1u) << "one migrant taken in";
    EXPECT_TRUE(migrants[0]->IsTraveler());
    EXPECT_EQ(migrants[0]->FullName(), player->FullName()) << "the player's own card came back";
    // The one migrant takes one home: with 4 free at first, 3 would remain.
    EXPECT_EQ(WorldData::Companys()->Traveler->CountFreeHome(), freeHomesAtFirst - 1);
    EXPECT_FALSE(WorldData::IsPauseWorld());
    engine::Clipboard::Reset();
}

} // namespace
} // namespace kingdom::migrants_road_test
