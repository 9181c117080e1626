// Tests of migrant guests: another kingdom's citizen fetched by its code through the development server becomes a traveller here, one request at a time.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "server/features/MigrantData.h"
#include "server/user/UserServerFixture.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/SmallKingdom.h"
#include "devserver/DevServerState.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_traveler_guest_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using HumanPtr = std::shared_ptr<HumanData>;

// Runs MakeGuest against the fixture's scripted server: Answer sets what migrant.php replies,
// MakeGuest starts the request, and Idle lets it run until the reply has been handled. The tests
// then look at three places: what the callback received, what the registry holds, and which calls
// reached the server. The registry is reached through travelers, fetched once the small kingdom
// exists. The code below has 26 letters and 2 digits, the 28 characters that a migrant code must
// have, so a refusal of it comes from something other than its form.
const std::string code = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";

class TravelerGuestTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        testing::MakeSmallKingdom(20261228);
        // Borrowed from the CompanyData registered with WorldData, so the pointer is good only
        // until another CompanyData is registered.
        travelers = WorldData::Companys()->Traveler.get();
        ASSERT_NE(travelers, nullptr);
        // Forgets the calls made while the world was set up, so the checks on kpi.php and
        // migrant.php see just what the test itself caused.
        fixture.Server().ClearReceived();
    }

    // migrant.php answers this result with that code.
    void Answer(engine::JsonValue result, std::string resultCode = "Done.")
    {
        // The handler runs later, during Idle, when the parameters of Answer are gone, hence the
        // captures by value.
        fixture.Server().Register("migrant.php", ScriptAccess::User,
                                  [result, resultCode](const ScriptCall&, devserver::DevServerState&) {
                                      ScriptReply reply = ScriptReply::Ok(result);
                                      // Ok supplies the result, and its code is then overwritten,
                                      // so the same helper can also play a server failure such as
                                      // Err:130.
                                      reply.code = resultCode;
                                      return reply;
                                  });
    }

    // The record another player exported: a woman of 30 years (kept at 17 here) with high abilities.
    static engine::JsonValue Exported()
    {
        // Numbers arrive as strings. The three abilities differ by one, 120, 121 and 122, so a
        // value read from the wrong field shows in the check on Strength.
        return {{"migrant_id", "41"}, {"user_id", "9"}, {"migrant_code", code}, {"name_first", "Ann"},
                {"name_family", "Lee"}, {"speed", "120"}, {"stamina", "121"}, {"spirit", "122"},
                {"costume", "0"}, {"age", "30"}, {"sex", "Female"}, {"glass", "0"}, {"shoulder", "0"}};
    }

    CompanyTraveler* travelers = nullptr;
};

// A code is entered twice before the server answers: only the first request runs, and its guest
// arrives as a migrant traveller for 10 to 14 days.
TEST_F(TravelerGuestTest, TheGuestArrivesAsAMigrantTravellerAndASecondRequestWaitsItsTurn)
{
    Answer({{"one_migrant", Exported()}});
    std::vector<HumanPtr> answers;
    int secondCalls = 0;
    EXPECT_TRUE(travelers->MakeGuest(code, [&](const HumanPtr& mig) { answers.push_back(mig); }));
    // Made before Idle, while the first request is still pending: the refusal must not disturb
    // that request or call this second callback.
    EXPECT_FALSE(travelers->MakeGuest(code, [&](const HumanPtr&) { ++secondCalls; }));
    EXPECT_NE(travelers->MigrantGuestRequest(), nullptr);
    ASSERT_TRUE(Idle());

    EXPECT_EQ(secondCalls, 0) << "a refused request is never answered";
    ASSERT_EQ(answers.size(), 1u);
    const HumanPtr guest = answers.front();
    ASSERT_NE(guest, nullptr);
    // The callback hands over the very object the world has registered, not a separate copy.
    EXPECT_EQ(WorldData::FindHuman(guest->ManId()), guest);
    EXPECT_TRUE(guest->IsTraveler());
    EXPECT_TRUE(guest->IsMigrantFlag());
    EXPECT_EQ(guest->Profile()->Name(), "Ann");
    EXPECT_EQ(guest->Sex(), ProfileData::SexCode::Female);
    // The record's age of 30 is cut to the last age before AgeOld.
    EXPECT_EQ(guest->Age(), ProfileData::AgeOld - 1);
    // Strength comes from the record's stamina, 121, not from speed (120) or spirit (122).
    EXPECT_EQ(guest->GetParam(AnimalData::ParamCode::Strength).Now, 121);
    const std::vector<AreaName> homes = AreaData::TravelerHomes();
    EXPECT_NE(std::find(homes.begin(), homes.end(), guest->HomeArea()), homes.end());
    ASSERT_EQ(travelers->DebugCountMeibo(), 1);
    EXPECT_TRUE(travelers->LeftTravel()[0].TestWho(guest.get()));
    EXPECT_GE(travelers->LeftTravel()[0].Left(), 10);
    EXPECT_LE(travelers->LeftTravel()[0].Left(), 14);
    EXPECT_TRUE(travelers->IsChanged());

    std::vector<std::string> migrants;
    // Other actions sent to kpi.php are skipped. Comparing the whole list also proves that the
    // event was sent exactly once.
    for (const auto& call : Calls("kpi.php")) {
        if (call.params.value("action", std::string()) == "Migrant") {
            migrants.push_back(call.params.value("opt02", std::string()));
        }
    }
    EXPECT_EQ(migrants, std::vector<std::string>{"41"}) << "the usage event names the migrant";
    EXPECT_EQ(travelers->MigrantGuestRequest(), nullptr) << "the next code may be entered";
}

TEST_F(TravelerGuestTest, AServerErrorOrAnEmptyAnswerCallsBackWithNobody)
{
    // Both rounds use one registry, so the second can start only if the first has cleared its
    // pending request; otherwise MakeGuest would return false.
    for (const bool serverError : {true, false}) {
        SCOPED_TRACE(serverError ? "server error" : "empty answer");
        if (serverError) {
            Answer(engine::JsonValue::object(), "Err:130");
        } else {
            Answer(engine::JsonValue::object());
        }
        int calls = 0;
        bool nobody = false;
        ASSERT_TRUE(travelers->MakeGuest(code, [&](const HumanPtr& mig) {
            ++calls;
            nobody = mig == nullptr;
        }));
        ASSERT_TRUE(Idle());
        // Further frames give a repeated callback time to show itself; the count must still be 1.
        fixture.Game().RunFrames(30);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(nobody);
        EXPECT_EQ(travelers->DebugCountMeibo(), 0);
        EXPECT_EQ(travelers->MigrantGuestRequest(), nullptr);
    }
}

TEST_F(TravelerGuestTest, ABadCodeOrNoFreeTavernIsRefusedAtOnce)
{
    int calls = 0;
    bool answeredNobody = false;
    const auto cb = [&](const HumanPtr& mig) {
        ++calls;
        answeredNobody = mig == nullptr;
    };
    // Dropping the first letter leaves 27 characters. The callback has already run when MakeGuest
    // returns, as no Idle stands between the call and the count.
    EXPECT_FALSE(travelers->MakeGuest(code.substr(1), cb));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(answeredNobody);

    // Every tavern taken by a traveller in good health.
    for (AreaName home : AreaData::TravelerHomes()) {
        const HumanPtr lodger = WorldData::CreateTraveler(home, ProfileData::SexCode::Male, 8, nullptr, nullptr,
                                                          std::nullopt, std::nullopt, nullptr, nullptr);
        ASSERT_NE(lodger, nullptr);
        travelers->setLeftTravel(lodger, 5);
    }
    // Makes sure that the refusal below is due to the homes, since the code itself is valid this
    // time.
    ASSERT_EQ(travelers->CountFreeHome(), 0);
    EXPECT_FALSE(travelers->MakeGuest(code, cb));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(answeredNobody);
    EXPECT_EQ(travelers->MigrantGuestRequest(), nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("migrant.php").empty()) << "nothing was asked";
}

// The registry is replaced (a new game) while the request runs: the late answer finds nobody to
// serve and makes nothing.
TEST_F(TravelerGuestTest, AnAnswerAfterTheRegistryWasReplacedIsDropped)
{
    Answer({{"one_migrant", Exported()}});
    int calls = 0;
    ASSERT_TRUE(travelers->MakeGuest(code, [&](const HumanPtr&) { ++calls; }));
    // The old registry may go away here with its CompanyData, so travelers is not used after this
    // line and the last check asks WorldData for the new registry.
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    ASSERT_TRUE(Idle());
    // Unlike a server error, which calls back with null, a replaced registry leaves the callback
    // uncalled.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(WorldData::Companys()->Traveler->DebugCountMeibo(), 0);
}

} // namespace
} // namespace kingdom::company_traveler_guest_test
