// Scenario in the house scene: at night the player lies down in his bed and is asked to skip the night, one citizen of the household eats her lunch at the dining chair and another shears the family's fur animal and gets its wool; in the morning the first meal at the dining table becomes the household's Dinner event.
#include "field/actors/Human.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/resources/LanguageSettings.h"
#include "economy/ItemLabel.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "field/actors/HumanFixture_test.h"
#include "field/actors/Mofu.h"
#include "field/zones/ZoneBed.h"
#include "field/zones/ZoneChair.h"
#include "field/zones/ZoneTable.h"
#include "master/Master.h"
#include "world/save/SaveInfo.h"
#include "people/family/FamilyData.h"
#include "people/kinds/MofuData.h"
#include "testing/CreatureActors.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::human_home_test {
namespace {

using namespace humantest;
using Motion = AnimalData::WorkingMotions;

constexpr uint32_t Lunch = 1400;

// The shipped house scene (its own controller object left out: the fixture brings one) with the
// player's household at home on a night.
class HomeNight : public HumanTest {
protected:
    HomeNight()
    {
        sceneBuilder = [](engine::Scene&) {
            std::optional<nlohmann::ordered_json> scene = engine::SceneLoader::LoadSceneResource("area_house_test");
            ASSERT_TRUE(scene);
            nlohmann::ordered_json objects = nlohmann::ordered_json::array();
            for (const auto& object : (*scene)["objects"]) {
                if (object.value("name", "") != "AreaController") {
                    objects.push_back(object);
                }
            }
            engine::SceneLoader::BuildScene({{"objects", objects}}, "home_night_test");
        };
    }
    void SetUp() override
    {
        HumanTest::SetUp();
        testing::AddBagItemRow(Lunch, {{"type", "Materials"}, {"flags", "8"}, {"name", "Lunch"}});
        testing::AddBagItemRow(ItemLabel::MofuFur, {{"type", "Materials"}, {"name", "Wool"}});
        ASSERT_NE(player->Familys(), nullptr);
        ASSERT_TRUE(player->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F));
        home = player->HomeArea();
        WorldData::SaveCurrentAreaName(home);
        Today().Set(((192 * 30 + 2) * 4 + 3) * 4 + 1, 0.0f); // night
        ASSERT_TRUE(Today().IsNight());
    }
    void TearDown() override
    {
        WorldData::SetIsSkipping(false);
        HumanTest::TearDown();
    }
    void At(AnimalData& mob, const engine::Vector3& where)
    {
        AnimalDataTestAccess::SetNowPoint(mob, std::make_shared<GamePoint>(home, where, engine::Vector3::Zero()));
        mob.SetIsAlreadyPos(true);
    }
    Human* Member(const std::string& name, Sex sex, const engine::Vector3& where)
    {
        members.push_back(testing::AddKingdomCitizen(name, 30, sex, player->FamilyId()));
        HumanData& man = *members.back();
        man.SetCompany(HumanData::Group::People);
        Dress_(man, Dress);
        At(man, where);
        return Show(man);
    }
    template <typename T>
    T* SceneZone(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    AreaName home = AreaName::unknown;
    std::vector<std::shared_ptr<HumanData>> members;
};

TEST_F(HomeNight, TheHouseholdEatsShearsAndGoesToBedAndThePlayerIsAskedToSkipTheNight)
{
    auto* chair = SceneZone<ZoneChair>("DiningChair");
    auto* bed = SceneZone<ZoneBed>("Bed");
    ASSERT_NE(chair, nullptr) << "the controller made the dining chair a seat";
    ASSERT_NE(bed, nullptr);

    // The player comes home first: citizens take part where he is.
    At(*player, bed->GetTransform().Position() + engine::Vector3(-1.5f, 0, 0));
    Dress_(*player, Dress);
    Human* self = Show(*player);
    ASSERT_NE(self, nullptr);
    ASSERT_TRUE(player->IsArrivedHome());

    // Ruth sits down at the dining chair and eats the lunch she holds.
    Human* ruth = Member("Ruth", Sex::Female, chair->GetTransform().Position());
    ASSERT_NE(ruth, nullptr);
    HumanData* ruthData = members.back().get();
    HoldItem(*ruthData, Lunch);
    ruthData->AddItem(Lunch, 1);
    ruth->SetStayZone(chair);
    ASSERT_TRUE(ruth->ZoneAction(chair));
    EXPECT_EQ(chair->StayCharacter(), ruth);
    EXPECT_EQ(ruthData->CurrentMotion(), Motion::SitDown);
    Seconds(0.9f);
    const engine::Vector3 seat = chair->GetGameObject().FindChild("1")->GetTransform().Position();
    EXPECT_LT(engine::Vector3::Distance(ruth->GetTransform().Position(), seat), 1e-2f) << "she sits on the seat";
    ruthData->EndWorkingMotion();
    ASSERT_TRUE(ruthData->IsSitting());
    ASSERT_EQ(chair->GetActionType(ruthData), ZoneChair::ActionType::Eat);
    ASSERT_TRUE(ruth->ZoneAction(chair));
    EXPECT_EQ(ruthData->CurrentMotion(), Motion::SitDownEat);
    ruthData->EndWorkingMotion();
    EXPECT_EQ(ruthData->CountItem(Lunch), 1) << "one lunch eaten";

    // Ash shears the fur animal in the house and gets its wool.
    MofuData* mofu = nullptr;
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        if (mob && mob->IsMofu()) {
            mofu = mob->GetMofu();
        }
    }
    ASSERT_NE(mofu, nullptr);
    // A house is no mofu area (made by the controller, the animal would head back to its
    // pasture), so its actor is put in view at once.
    At(*mofu, {-5, 0, 1});
    auto* mofuActor = testing::ShowActor<Mofu>(*mofu, {-5, 0, 1});
    ASSERT_TRUE(mofu->IsView());
    ASSERT_FALSE(mofu->IsNaked());
    Human* ash = Member("Ash", Sex::Male, {-4, 0, 1});
    ASSERT_NE(ash, nullptr);
    HumanData* ashData = members.back().get();
    ASSERT_TRUE(ash->IsCanShearing(mofuActor));
    ASSERT_TRUE(ash->StartShearing(mofuActor));
    EXPECT_EQ(ashData->CurrentMotion(), Motion::ShearingNormal);
    // The fur flies to him within 2.7 s; the motion ends by itself or here.
    Seconds(2.8f);
    ashData->EndWorkingMotion();
    EXPECT_TRUE(ashData->IsHaveItem(ItemLabel::MofuFur)) << "the wool goes to the shearer";
    EXPECT_TRUE(mofu->IsNaked() || mofu->NowArea() != home) << "shorn, or gone back to its pasture";

    // The player lies down in his bed; at the end of lying down he is asked to skip the night.
    self->SetStayZone(bed);
    ASSERT_TRUE(self->IsCanZoneAction(bed));
    ASSERT_TRUE(self->ZoneAction(bed));
    EXPECT_EQ(bed->StayCharacter(), self);
    EXPECT_TRUE(player->IsSleeping());
    Seconds(1.6f);
    const engine::Vector3 pillow = bed->GetGameObject().FindChild("1")->GetTransform().Position();
    EXPECT_LT(engine::Vector3::Distance(self->GetTransform().Position(), pillow), 1e-2f) << "he lies in the bed";
    player->EndWorkingMotion();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::GetText(SystemText::BedSkipConfirm).value_or("?"));
    const size_t mark = Audio().PlayedSE().size();
    bool tapped = false;
    for (int i = 0; i < 60 && !tapped; ++i) {
        Frame(Step);
        tapped = testing::UiHelper::TapAlertButton(SystemText::Yes);
    }
    ASSERT_TRUE(tapped);
    Frame(Step);
    EXPECT_TRUE(WorldData::IsSkipping()) << "the night is skipped";
    const std::vector<std::string>& played = Audio().PlayedSE();
    EXPECT_NE(std::find(played.begin() + static_cast<std::ptrdiff_t>(mark), played.end(), "se_timeskip"), played.end());
}

// In the morning the household sits down to eat at the dining table: the first meal of the day at
// home is the Dinner event, played by the household at the table; a meal after it is eaten where
// it lies.
class HomeMorning : public HomeNight {
protected:
    static constexpr uint32_t Stew = 7401;

    void SetUp() override
    {
        HomeNight::SetUp();
        testing::AddBagItemRow(Stew, {{"type", "Food"}, {"effect_value", "5"}, {"flags", "384"}});
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Food, {{"food_id", "5"}, {"manpuku", "2"}, {"date", "d"}}));
        Today().Set(GameDate(192, 2, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
        table = SceneZone<ZoneTable>("DiningTable");
        ASSERT_NE(table, nullptr) << "the controller made the dining table a table";
        info = WorldData::SaveData().get();
        ASSERT_NE(info, nullptr);
        At(*player, table->GetTransform().Position() + engine::Vector3(2, 0, 0));
        Dress_(*player, Dress);
        self = Show(*player);
        ASSERT_NE(self, nullptr);
        ASSERT_TRUE(player->IsArrivedHome());
    }
    void TearDown() override
    {
        LanguageSettings::SetCurrentLanguage(Languages::English);
        HomeNight::TearDown();
    }
    // Ruth of the household, sitting at the dining table.
    Human* SeatedRuth()
    {
        Human* ruth = Member("Ruth", Sex::Female, table->GetTransform().Position() + engine::Vector3(0, 0, -1));
        if (ruth) {
            members.back()->SetIdle(AnimalData::IdleCode::Sitting);
            ruth->SetStayZone(table);
        }
        return ruth;
    }
    static EventData* Dinner()
    {
        EventData* runner = engine::GameObject::FindObjectOfType<EventData>();
        return runner && runner->EventID == ScheduleSystem::EventLabel::Dinner ? runner : nullptr;
    }
    // What the Dinner event showed while it played to its end (at most 20 s).
    struct Played {
        std::vector<HumanData*> cast;
        std::vector<HumanData*> served;
        std::vector<HumanData*> eating;
        bool dishOnTable = false;
        bool worldHeld = false;
        bool atTable = false;
        bool ended = false;
        float seconds = 0;
    };
    Played PlayDinner()
    {
        Played seen;
        engine::Ref<EventData> runner(Dinner());
        for (; runner && seen.seconds < 20.0f; seen.seconds += Step) {
            AnswerAll();
            Frame(Step);
            if (!runner) {
                break;
            }
            seen.worldHeld = seen.worldHeld || WorldData::IsEventPause();
            seen.atTable = seen.atTable || engine::Vector3::Distance(runner->GetTransform().Position(),
                                                                     table->GetTransform().Position()) < 1e-3f;
            seen.dishOnTable = seen.dishOnTable || table->IsExistInfo();
            for (const engine::Ref<EventActor>& slot : runner->Actor3) {
                AnimalData* cast = slot ? slot->AnimalData() : nullptr;
                HumanData* man = cast ? cast->GetHuman() : nullptr;
                if (man && !Has(seen.cast, man)) {
                    seen.cast.push_back(man);
                }
                if (man && runner->FoodTable(man->ManId()) == table && !Has(seen.served, man)) {
                    seen.served.push_back(man);
                }
                if (man && slot->CurMotion() == "sitdown_eat" && !Has(seen.eating, man)) {
                    seen.eating.push_back(man);
                }
            }
        }
        seen.ended = !runner;
        return seen;
    }
    static bool Has(const std::vector<HumanData*>& list, const HumanData* man)
    {
        return std::find(list.begin(), list.end(), man) != list.end();
    }
    // The player on screen in a working motion of a minute.
    void PlayerWorks()
    {
        AnimalTestAccess::SetAnimationWait(*self, 60.0f);
        if (!player->GetActionData()) {
            player->setActionData(ActionData::ActionCode::None, player, AreaName::unknown);
        }
        player->SetWorkingMotion(Motion::WorkTop, {}, ActionData::ActionCode::None);
    }

    ZoneTable* table = nullptr;
    SaveInfo* info = nullptr;
    Human* self = nullptr;
};

TEST_F(HomeMorning, TheFirstMorningMealAtTheTableBecomesTheDinnerAndALaterOnePlaysTheMotion)
{
    Human* ruth = SeatedRuth();
    ASSERT_NE(ruth, nullptr);
    HumanData& her = *members.back();
    ASSERT_TRUE(her.IsArrivedHome());

    // She puts her dish on the table and sits down to it: the household's first meal at home.
    HoldItem(her, Stew);
    ASSERT_TRUE(ruth->IsCanZoneAction(table));
    ASSERT_TRUE(ruth->ZoneAction(table));
    EXPECT_FALSE(table->IsExistInfo()) << "the dish is taken off the table for the dinner";
    EXPECT_EQ(her.HandItemId(), Stew) << "and held";
    EXPECT_NE(her.CurrentMotion(), Motion::SitDownEat) << "no meal motion: the dinner is the meal";
    EXPECT_FALSE(info->IsEndEatEvent(&her)) << "a citizen's dinner waits half a second";
    Seconds(0.4f);
    EXPECT_EQ(Dinner(), nullptr) << "0.4 s";
    Seconds(0.2f);
    EXPECT_TRUE(info->IsEndEatEvent(&her)) << "the dinner of the day is held";
    ASSERT_NE(Dinner(), nullptr) << "the Dinner scene is made";
    EXPECT_EQ(Dinner()->HumanOwner1().get(), &her) << "hers";
    ASSERT_TRUE(info->ListEvents());
    EXPECT_EQ(info->ListEvents()->size(), 1u) << "a reload would play it again";

    // The household sits at the table, the dishes are served and eaten, and the event ends.
    player->AddItem(Stew, 1);
    const Played dinner = PlayDinner();
    ASSERT_TRUE(dinner.ended) << "the dinner ends by itself";
    EXPECT_LT(dinner.seconds, 10.0f) << "a short scene";
    EXPECT_TRUE(dinner.worldHeld) << "the world waits for the dinner";
    EXPECT_TRUE(dinner.atTable) << "the scene stands at the dining table";
    EXPECT_TRUE(Has(dinner.cast, &her));
    EXPECT_TRUE(Has(dinner.cast, player)) << "the player lives here too";
    EXPECT_TRUE(Has(dinner.served, &her));
    EXPECT_TRUE(Has(dinner.served, player));
    EXPECT_TRUE(Has(dinner.eating, &her));
    EXPECT_TRUE(Has(dinner.eating, player));
    EXPECT_TRUE(dinner.dishOnTable);
    EXPECT_FALSE(table->IsExistInfo()) << "eaten by the end";
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the world goes on";
    EXPECT_TRUE(!info->ListEvents() || info->ListEvents()->empty()) << "nothing left for a reload to replay";
    EXPECT_EQ(her.CurrentEvent(), ScheduleSystem::EventLabel::Unknown);
    EXPECT_EQ(player->CurrentEvent(), ScheduleSystem::EventLabel::Unknown);

    // A later meal the same day is eaten at the table with the motion.
    HoldItem(her, Stew);
    ASSERT_TRUE(ruth->ZoneAction(table));
    ASSERT_TRUE(table->IsExistInfo());
    EXPECT_EQ(her.CurrentMotion(), Motion::SitDownEat);
    Seconds(1.0f);
    EXPECT_EQ(Dinner(), nullptr) << "one dinner a day";
    // A citizen's meal is the action its plan chose; its end is the table's end routine.
    ruth->EndTableAction();
    EXPECT_FALSE(table->IsExistInfo()) << "eaten";
    EXPECT_FALSE(her.HandItem().IsExist());
}

// The player's own first meal at home makes the Dinner at once; a household of one plays it too,
// in either language's script.
TEST_F(HomeMorning, ThePlayersFirstMealMakesTheDinnerAtOnceAndHePlaysItAlone)
{
    for (Languages language : {Languages::English, Languages::Japanese}) {
        const bool english = language == Languages::English;
        SCOPED_TRACE(english ? "English" : "Japanese");
        info->CleanEndEatEvent();
        player->SetIdle(AnimalData::IdleCode::Sitting);
        self->SetStayZone(table);
        HoldItem(*player, Stew);
        ASSERT_TRUE(self->ZoneAction(table)) << "he puts his dish on the table";
        ASSERT_TRUE(table->IsExistInfo());
        EXPECT_EQ(Dinner(), nullptr) << "the dish only lies there";
        // The scene reads its script in the language of the moment. No Japanese system texts are
        // shipped, so there the table names no action and the meal starts as the zone action would.
        LanguageSettings::SetCurrentLanguage(language);
        ASSERT_TRUE(english ? self->ZoneAction(table) : self->startTableAction(table)) << "and sits down to it";
        LanguageSettings::SetCurrentLanguage(Languages::English);
        EXPECT_TRUE(info->IsEndEatEvent(player));
        ASSERT_NE(Dinner(), nullptr) << "made on the same call";
        EXPECT_EQ(Dinner()->HumanOwner1().get(), player);
        ASSERT_TRUE(Dinner()->ListScript()) << "the script of the language loads";

        const Played dinner = PlayDinner();
        ASSERT_TRUE(dinner.ended);
        EXPECT_TRUE(Has(dinner.cast, player));
        EXPECT_TRUE(Has(dinner.served, player));
        EXPECT_TRUE(Has(dinner.eating, player));
        EXPECT_EQ(dinner.cast.size(), 1u) << "nobody else lives here";
        EXPECT_FALSE(table->IsExistInfo());
        EXPECT_FALSE(WorldData::IsPauseWorld());
    }
}

// While the player plays a working motion a citizen's dinner waits frame by frame; half a second
// after the motion it is held, and a time skip meanwhile cancels it.
TEST_F(HomeMorning, ACitizensDinnerWaitsForThePlayersWorkAndASkipCancelsIt)
{
    Human* ruth = SeatedRuth();
    ASSERT_NE(ruth, nullptr);
    HumanData& her = *members.back();
    PlayerWorks();
    ASSERT_TRUE(player->IsWorkingMotion());
    HoldItem(her, Stew);
    ASSERT_TRUE(ruth->ZoneAction(table));
    Seconds(2.0f);
    EXPECT_EQ(Dinner(), nullptr) << "held while he works";
    EXPECT_FALSE(info->IsEndEatEvent(&her));
    player->EndWorkingMotion();
    Seconds(0.3f);
    EXPECT_EQ(Dinner(), nullptr) << "half a second after the work first";
    Seconds(0.4f);
    ASSERT_NE(Dinner(), nullptr);
    EXPECT_TRUE(PlayDinner().ended);

    // The next morning: the wait ends with a time skip while he works.
    info->CleanEndEatEvent();
    her.SetIdle(AnimalData::IdleCode::Sitting);
    ruth->SetStayZone(table);
    PlayerWorks();
    ASSERT_TRUE(player->IsWorkingMotion());
    HoldItem(her, Stew);
    ASSERT_TRUE(ruth->ZoneAction(table));
    ASSERT_FALSE(info->IsEndEatEvent(&her));
    Seconds(0.2f);
    // A skip holds the flag through its fade of a second.
    WorldData::SetIsSkipping(true);
    Seconds(1.0f);
    WorldData::SetIsSkipping(false);
    player->EndWorkingMotion();
    Seconds(1.0f);
    EXPECT_EQ(Dinner(), nullptr) << "the wait ended with the skip";
    EXPECT_FALSE(info->IsEndEatEvent(&her));
}

} // namespace
} // namespace kingdom::human_home_test
