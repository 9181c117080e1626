// Tests of what blocks tell their actors and the kingdom: motions and their animator flags, faces, the parliament's vote, and the food on the tables of meals.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/EnumUtility.h"
#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "events/scripts/EventData.h"
#include "events/scripts/EventDataTestAccess.h"
#include "events/staging/EventActor.h"
#include "field/AreaController.h"
#include "field/zones/ZoneTable.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyTemple.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_data_directions_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using Keys = EventData::Keys;
using Block = EventData::Block;
using Json = nlohmann::ordered_json;

// A runner of the label with two slots; slot 0 casts Ann, a grown-up citizen.
class EventDirections : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        FinishSaving();
        FieldFixture::TearDown();
    }
    // Builds an event object with the loader, so that the Actor3 paths are resolved to the two
    // child slots as in a real scene. The script name is "none" and there are no cameras, because
    // the tests hand their blocks to Run themselves. A second call replaces both runner and ann.
    EventData* Scene(Label label)
    {
        const std::string name(EnumUtility::GetName(label));
        Json slots = Json::array();
        for (const char* slot : {"Slot0", "Slot1"}) {
            slots.push_back({{"name", slot},
                             {"components", Json::array({{{"type", "EventActor"},
                                                          {"fields", {{"EventId", name}, {"Actors", "Empty"}}}}})}});
        }
        const Json description = {
            {"name", "evtDirections"},
            {"components", Json::array({{{"type", "EventData"},
                                         {"fields",
                                          {{"EventID", name},
                                           {"ScriptFileName", "none"},
                                           {"Actor3", {"Actors/Slot0", "Actors/Slot1"}},
                                           {"Cameras", Json::array()}}}}})},
            {"children", Json::array({{{"name", "Actors"}, {"children", slots}}})}};
        engine::GameObject* made = engine::SceneLoader::Create(description);
        // A null result reaches the caller's ASSERT_NE, which stops the test before it touches an
        // empty runner.
        runner = made ? made->GetComponent<EventData>() : nullptr;
        if (!runner) {
            return nullptr;
        }
        // Only slot 0 is cast. A test that needs a second actor casts slot 1 itself, and
        // InheritingNeedsTwoDifferentCitizensInTheFirstSlots relies on its being empty at first.
        ann = testing::AddKingdomCitizen("Ann", 30, ProfileData::SexCode::Female);
        EventDataTestAccess::Cast(*runner->Actor3[0], *ann);
        return runner.Get();
    }
    // The slot gets a model animator with the motions the tests play.
    engine::Animator* Animate(size_t slot)
    {
        EventActor* actor = runner->Actor3[slot].Get();
        // Each call makes a new model and animator, so no flag or motion of an earlier case
        // carries over.
        engine::GameObject* model = engine::GameObject::Create("Model", &actor->GetGameObject());
        auto* animator = model->AddComponent<engine::Animator>();
        animator->ReadFields(Json::parse(R"({"layers": [{"name": "Base Layer", "default": "Idle", "states": [
            {"name": "Idle", "length": 2.0, "loop": true}, {"name": "stand", "length": 2.0, "loop": true},
            {"name": "dodge", "length": 1.0, "loop": false}, {"name": "wave", "length": 2.0, "loop": true}]}]})"));
        // Set directly on the actor, so that its motions go to this animator and the tests can
        // read the flags back.
        actor->refAnimator = animator;
        return animator;
    }
    // Returns the wait that the block asks for, or EndWait when the block ended the event. The
    // block is taken by value, which lets callers write it as a braced list.
    float Run(Block block) { return runner->executeScript(block); }

    engine::Ref<EventData> runner;
    std::shared_ptr<HumanData> ann;
};

// The five movement flags as a motion leaves them: 1 on, 0 off, -1 as they were (all on before).
struct MotionCase {
    const char* motion;
    int walking, running, battle, guard, swimming;
    // The motion asked of the model, "Idle" when nothing was played.
    const char* played;
};

// Covers the three ways of analyzeMotion: the rows of the motion table, haveItem, and a motion
// outside the table for a citizen and for a dragon.
TEST_F(EventDirections, AMotionSetsItsAnimatorFlagsAndPlaysWhatItsRowSays)
{
    ASSERT_NE(Scene(Label::evtTest), nullptr);
    ASSERT_TRUE(WorldData::SaveData()->CreateDragon());
    const std::shared_ptr<DragonData> dragon = WorldData::SaveData()->DragonData();
    EventDataTestAccess::Cast(*runner->Actor3[1], *dragon);
    // "guard" and "battle" stand here twice: alone they set their flags and leave "Idle" playing,
    // with ",true" they also play "stand".
    const MotionCase citizen[] = {
        {"walking", 1, 0, 0, 0, 0, "stand"},  {"running", 0, 1, 0, 0, 0, "stand"},
        {"dodge", 0, 0, 1, 0, 0, "dodge"},    {"guard", 0, 0, 1, 1, 0, "Idle"},
        {"guard,true", 0, 0, 1, 1, 0, "stand"}, {"dodgeGuard", 0, 0, 1, 1, 0, "dodge"},
        {"swim", 0, 0, 0, 0, 1, "stand"},     {"swimming", 1, 0, 0, 0, 1, "stand"},
        {"stand", 0, 0, 0, 0, 0, "stand"},    {"battle", 0, 0, 1, 0, 0, "Idle"},
        {"battle,true", 0, 0, 1, 0, 0, "stand"}, {"haveItemOn", -1, -1, -1, -1, -1, "Idle"},
        {"wave", 0, 0, 0, 0, 0, "wave"},
    };
    // A motion outside the table clears only walking and guard of a dragon, so running, battle and
    // swimming must still be on from before.
    const MotionCase dragonCase{"wave", 0, -1, -1, 0, -1, "wave"};
    const char* flags[] = {"walking", "running", "battle", "guard", "swimming"};
    const auto check = [&](size_t slot, const MotionCase& c) {
        engine::Animator* animator = Animate(slot);
        EventActor* actor = runner->Actor3[slot].Get();
        for (const char* f : flags) {
            // All flags start on, so a flag that was switched off can be told from one that was
            // never written.
            animator->SetBool(f, true);
        }
        // Starting from "Idle" makes a case in which nothing is played visible: CurMotion still
        // says "Idle" afterwards.
        actor->PlayMotion("Idle", 0, false);
        // The slot number completes the target's name: slot 0 gives "Actor00" and slot 1
        // "Actor01".
        Run({{Keys::Target, "Actor0" + std::to_string(slot)}, {Keys::Motion, c.motion}});
        const int want[] = {c.walking, c.running, c.battle, c.guard, c.swimming};
        for (size_t i = 0; i < 5; ++i) {
            // Both 1 and -1 expect true: a flag set on and a flag left as it was look the same
            // after the start with all on. Only 0 expects false.
            EXPECT_EQ(animator->GetBool(flags[i]), want[i] != 0) << c.motion << " " << flags[i] << " slot " << slot;
        }
        EXPECT_EQ(actor->CurMotion(), c.played) << c.motion << " slot " << slot;
        return animator;
    };
    for (const MotionCase& c : citizen) {
        check(0, c);
    }
    // The table case above checks that haveItemOn leaves the movement flags alone; this one checks
    // the flag it does set.
    EXPECT_TRUE(check(0, {"haveItemOn", -1, -1, -1, -1, -1, "Idle"})->GetBool("haveItem"));
    check(1, dragonCase);

    // Blending is on unless the third element says "false".
    engine::Animator* animator = Animate(0);
    Run({{Keys::Target, "Actor00"}, {Keys::Motion, "wave,,false"}});
    // The empty second element asks for no layer and the third turns blending off, so the new
    // motion starts without a transition. The next block leaves both out and must blend.
    EXPECT_FALSE(animator->IsInTransition(0));
    Run({{Keys::Target, "Actor00"}, {Keys::Motion, "stand"}});
    EXPECT_TRUE(animator->IsInTransition(0));
}

// A missing target means all cast slots, while "System" means none of them. Both slots are cast
// here, so the difference shows on each.
TEST_F(EventDirections, WithoutATargetEveryCastSlotMovesAndSystemMovesNone)
{
    ASSERT_NE(Scene(Label::evtTest), nullptr);
    auto bob = testing::AddKingdomCitizen("Bob", 30, ProfileData::SexCode::Male);
    EventDataTestAccess::Cast(*runner->Actor3[1], *bob);
    // Runs first, while both actors have played nothing yet, so an empty CurMotion proves that
    // neither was moved.
    Run({{Keys::Target, "System"}, {Keys::Motion, "wave"}});
    EXPECT_EQ(runner->Actor3[0]->CurMotion(), "");
    EXPECT_EQ(runner->Actor3[1]->CurMotion(), "");
    Run({{Keys::Motion, "wave"}});
    EXPECT_EQ(runner->Actor3[0]->CurMotion(), "wave");
    EXPECT_EQ(runner->Actor3[1]->CurMotion(), "wave");
}

// Calls analyzeFace directly, because its result tells whether a face was found, which the wait
// returned by Run doesn't show.
TEST_F(EventDirections, AFaceOfZeroDoesNothingAndAMotionFaceOfZeroFallsBackToFace)
{
    ASSERT_NE(Scene(Label::evtTest), nullptr);
    EXPECT_FALSE(runner->analyzeFace({{Keys::Target, "Actor00"}, {Keys::Face, "0"}}));
    EXPECT_TRUE(runner->analyzeFace({{Keys::Target, "Actor00"}, {Keys::Face, "4"}}));
    // A keyword no message row answers gives no face number.
    EXPECT_TRUE(runner->analyzeFace({{Keys::Target, "Actor00"}, {Keys::Motion, "$(NoSuchMotion)$"}, {Keys::Face, "4"}}));
    // The motion text gives no number and there is no Face key to fall back on, so the result is
    // false.
    EXPECT_FALSE(runner->analyzeFace({{Keys::Target, "Actor00"}, {Keys::Motion, "$(NoSuchMotion)$"}}));
    EXPECT_EQ(runner->getMotionName({{Keys::Motion, "wave"}}, false, true), std::nullopt) << "no placeholder, no face";
    // The same text that gives no face is a valid motion: only the face reading asks for a '$'.
    EXPECT_EQ(runner->getMotionName({{Keys::Motion, "wave"}}, true, false), "wave");
    EXPECT_EQ(runner->getMotionName({{Keys::Motion, ""}}, true, false), std::nullopt);
}

// The vote of the assembly: the day's group leader chooses, unless the player leads it.
TEST_F(EventDirections, TheVoteEndsTheEventForThePlayerAsTheDaysGroupLeader)
{
    ASSERT_NE(Scene(Label::Assembly), nullptr);
    // Day 10 is the Gunners' day in gikaiVote, so the player must be the Gunner leader for the
    // choice to be his.
    Today().Set(GameDate(GameDate::BeginYear + 1, 10, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    player->SetCompany(HumanData::Group::Gunner);
    // Another citizen of another group is made the leader, so the player's part in the vote comes
    // from leading the Gunners.
    auto chair = testing::AddKingdomCitizen("Cara", 30, ProfileData::SexCode::Female);
    chair->SetCompany(HumanData::Group::Knight);
    WorldData::Companys()->Gunners->SetNextChiefId(ManID(player->ManId()));
    CompanyLeaders& leaders = *WorldData::Companys()->Leaders;
    leaders.SetLeader(chair);
    // Checks the set-up itself: if the player didn't lead the Gunners here, the vote would go on
    // and the failures below would mislead.
    ASSERT_EQ(leaders.GetMember(CompanyLeaders::Groups::Gunner).get(), player);
    // The block asks for a wait of 2, but a vote that ends the event gives EndWait instead.
    EXPECT_EQ(Run({{Keys::Function, "vote"}, {Keys::Wait, "2"}}), EventData::EndWait);
    EXPECT_TRUE(runner->IsEnded());
    EXPECT_EQ(EventDataTestAccess::EndPanel(*runner), "vote");
}

TEST_F(EventDirections, TheVoteOnADayWithoutAGroupOrOutsideTheAssemblyGoesOn)
{
    ASSERT_NE(Scene(Label::Assembly), nullptr);
    // Day 11 belongs to no group, so gikaiVote returns true before it looks for a leader, and the
    // block's own wait of 2 is returned.
    Today().Set(GameDate(GameDate::BeginYear + 1, 11, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    EXPECT_EQ(Run({{Keys::Function, "vote"}, {Keys::Wait, "2"}}), 2.0f);
    EXPECT_FALSE(runner->IsEnded());
    // Changing the label of the same runner is enough, as the vote chooses its case by EventID.
    // This label has no case and the script goes on.
    runner->EventID = Label::evtTest;
    EXPECT_EQ(Run({{Keys::Function, "vote"}, {Keys::Wait, "2"}}), 2.0f);
    // A misspelt function does nothing, not even the fishing prizes.
    EXPECT_EQ(Run({{Keys::Function, "fishPrise"}, {Keys::Wait, "2"}}), 2.0f);
    EXPECT_FALSE(runner->IsEnded());
}

TEST_F(EventDirections, InheritingNeedsTwoDifferentCitizensInTheFirstSlots)
{
    ASSERT_NE(Scene(Label::evtTest), nullptr);
    CompanyTemple& temple = *WorldData::Companys()->Temples;
    // Gives Ann a post first, so there is something that a wrong handover could move.
    temple.DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::MikoMaster)] = ManID(ann->ManId());
    // Reads all four posts anew at each call, so a change in any of them shows in the comparison.
    const auto posts = [&temple] {
        return std::vector<uint32_t>{temple.WhoMikoMaster(), temple.WhoPriestMaster(), temple.WhoMikoSlave(),
                                     temple.WhoPriestSlave()};
    };
    const std::vector<uint32_t> before = posts();
    Run({{Keys::Function, "inheritTemple"}});
    EXPECT_EQ(posts(), before) << "only slot 0 cast";
    // Both slots now hold a human, so only the test for two different citizens can stop the
    // handover.
    EventDataTestAccess::Cast(*runner->Actor3[1], *ann);
    Run({{Keys::Function, "inheritTemple"}});
    EXPECT_EQ(posts(), before) << "the same citizen twice";
}

// Two tables of the area on the field's marks "DinnerTable1" and "DinnerTable2".
class EventTables : public EventDirections {
protected:
    static constexpr uint32_t AdultDish = 9711;
    static constexpr uint32_t ChildDish = 9712;

    // Puts a field with two marks and two tables in the scene, then starts the area controller.
    // The objects must exist before Initialize, and the ZoneTable components are fetched only
    // after it, since the tables are created here without them.
    void SetUp() override
    {
        EventDirections::SetUp();
        engine::Destroy(&AbstractRoot::Find()->GetGameObject());
        Frame(0.1f);
        engine::GameObject* field = engine::GameObject::Create("field");
        field->SetTag("Field");
        std::vector<engine::GameObject*> objects;
        for (int i = 1; i <= 2; ++i) {
            // The marks stand at x 4 and 8, far enough apart that a table can match only its own
            // mark.
            const float x = 4.0f * static_cast<float>(i);
            engine::GameObject::Create("DinnerTable" + std::to_string(i), field)->GetTransform().SetPosition({x, 0, 4});
            engine::GameObject* tableObject = engine::GameObject::Create("Table");
            tableObject->SetTag("Table");
            // The table stands 0.0005 above its mark, within the 0.001 that findTableAt allows, so
            // the match is tested with a small difference and not with equal numbers.
            tableObject->GetTransform().SetPosition({x, 0.0005f, 4});
            engine::GameObject::Create("1", tableObject)->GetTransform().SetPosition({x, 0.8f, 4});
            objects.push_back(tableObject);
        }
        auto* controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        table = objects[0]->GetComponent<ZoneTable>();
        table2 = objects[1]->GetComponent<ZoneTable>();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table2, nullptr);
        testing::AddBagItemRow(AdultDish, {{"type", "Food"}, {"flags", "256"}});
        testing::AddBagItemRow(ChildDish, {{"type", "Food"}, {"flags", "128"}});
        for (uint32_t id : ItemLabel::DefaultFood) {
            // 384 is 256 + 128, the flags of the adult's and the child's dish together, so these
            // foods suit both ages.
            testing::AddBagItemRow(id, {{"type", "Food"}, {"flags", "384"}});
        }
        for (uint32_t id : {ItemLabel::PasaPasaPan, ItemLabel::MatoraSetMenu, ItemLabel::MatoraLunch,
                            ItemLabel::HarvestDinner, ItemLabel::HarvestPlate}) {
            testing::AddBagItemRow(id, {{"type", "Food"}, {"flags", "384"}});
        }
    }
    // Gives 0 for a table without info. It reads the table's own record, while FoodOn asks
    // DropData about the table's point; the tests check both, because the two are kept apart.
    static uint32_t Served(const ZoneTable* zone) { return zone->Info() ? zone->Info()->ItemId() : 0; }
    static bool FoodOn(ZoneTable* zone) { return WorldData::DropData()->IsPutFood(zone->ItemPoint()); }
    static bool IsDefaultFood(uint32_t id)
    {
        return std::find(ItemLabel::DefaultFood.begin(), ItemLabel::DefaultFood.end(), id) != ItemLabel::DefaultFood.end();
    }
    // Runs a real block, so the way from the mark's name to the table is tested too.
    void Serve(const char* slot, const char* mark = "DinnerTable1")
    {
        Run({{Keys::Target, slot}, {Keys::ZoneTable, mark}});
    }

    ZoneTable* table = nullptr;
    ZoneTable* table2 = nullptr;
};

// A hand or bag of 0 means that the eater is given nothing there.
struct FoodCase {
    const char* what;
    uint32_t hand;
    uint32_t bag;
    // 0: a default food.
    uint32_t served;
};

// Each case follows one way through chooseTableFood, with an adult as the eater. In the fourth the
// hand's dish is for the wrong age and the bag's dish takes its place; in the fifth nothing fits
// and a default is served.
TEST_F(EventTables, TheFoodIsTheHandsOrTheBagsTableFoodForTheEatersAgeElseADefaultFood)
{
    const FoodCase cases[] = {
        {"nothing of her own", 0, 0, 0},
        {"an adult dish in hand", AdultDish, 0, AdultDish},
        {"an adult dish in the bag", 0, AdultDish, AdultDish},
        {"a child's dish in hand, an adult dish in the bag", ChildDish, AdultDish, AdultDish},
        {"only a child's dish", ChildDish, 0, 0},
    };
    for (const FoodCase& c : cases) {
        // Each case has a new event and a new Ann, but the table is the same. It must be empty
        // again when a case is over, or the next one would serve nothing.
        ASSERT_NE(Scene(Label::Dinner), nullptr);
        if (c.hand) {
            ann->AddItem(c.hand, 1);
            ann->SetHandItem(c.hand, false);
        }
        if (c.bag) {
            ann->AddItem(c.bag, 1);
        }
        Serve("Actor00");
        const uint32_t served = Served(table);
        if (c.served) {
            EXPECT_EQ(served, c.served) << c.what;
        } else {
            // The default food is picked at random, so only its membership of the list can be
            // checked.
            EXPECT_TRUE(IsDefaultFood(served)) << c.what << ": " << served;
        }
        EXPECT_TRUE(FoodOn(table)) << c.what;
        // Holds for a default food as well: it is added to her items first and leaves them when it
        // is put on the table.
        EXPECT_FALSE(ann->IsHaveItem(served)) << c.what << ": the piece is on the table";
        EXPECT_EQ(ann->HandItemId(), 0u) << c.what;
        EXPECT_EQ(runner->FoodTable(ann->ManId()), table) << c.what;
        // The end of the event: she eats what is still on her table.
        Run({{Keys::End, "true"}});
        EXPECT_FALSE(FoodOn(table)) << c.what;
        EXPECT_EQ(table->Info(), nullptr) << c.what;
    }
}

// Follows a full table through the whole meal: two eaters are recorded for one dish, the eating
// motion leaves it there and the end of the event removes it.
TEST_F(EventTables, ASecondEaterAtAFullTableServesNothingButIsRecordedAndTheDishIsEatenAtTheEnd)
{
    ASSERT_NE(Scene(Label::Dinner), nullptr);
    auto bob = testing::AddKingdomCitizen("Bob", 30, ProfileData::SexCode::Male);
    EventDataTestAccess::Cast(*runner->Actor3[1], *bob);
    // Bob has a dish of his own, so his empty place at the table can't come from having nothing to
    // serve.
    bob->AddItem(AdultDish, 1);
    Serve("Actor00");
    const uint32_t served = Served(table);
    Serve("Actor01");
    EXPECT_EQ(Served(table), served);
    EXPECT_TRUE(bob->IsHaveItem(AdultDish)) << "his dish stays in his bag";
    EXPECT_EQ(runner->FoodTable(bob->ManId()), table);
    // No child of the field has this name, so findTableAt returns null and putFoodOnTable stops
    // before it changes the record.
    Serve("Actor00", "DinnerTable9");
    EXPECT_EQ(runner->FoodTable(ann->ManId()), table) << "no such mark: nothing changes";

    // The eating motion at a dinner eats the dish without taking it off the table.
    Run({{Keys::Motion, "sitdown_eat"}});
    EXPECT_TRUE(FoodOn(table));
    Run({{Keys::End, "true"}});
    EXPECT_FALSE(FoodOn(table));
    // finishFoodTables drops the whole record, so FoodTable finds nothing for her.
    EXPECT_EQ(runner->FoodTable(ann->ManId()), nullptr) << "the tables are forgotten";
}

// Ann brings a dish and Bob, a child of 10, brings none, so the list must hold one lunch of each
// kind: hers marked true, his the PasaPasaPan marked false.
TEST_F(EventTables, SchoolLunchesAreRecordedWithWhetherTheyWereBroughtAndEatenByTheEatingMotion)
{
    ASSERT_NE(Scene(Label::School), nullptr);
    CompanySchool& school = *WorldData::Companys()->School;
    school.InitLunchList();
    auto bob = testing::AddKingdomCitizen("Bob", 10, ProfileData::SexCode::Male);
    EventDataTestAccess::Cast(*runner->Actor3[1], *bob);
    ann->AddItem(AdultDish, 1);
    Serve("Actor00");
    Serve("Actor01", "DinnerTable2");
    ASSERT_TRUE(school.ListLunch());
    const CompanySchool::LunchList& lunches = *school.ListLunch();
    ASSERT_EQ(lunches.count(ann->ManId()), 1u);
    EXPECT_EQ(lunches.at(ann->ManId()), std::make_pair(AdultDish, true));
    ASSERT_EQ(lunches.count(bob->ManId()), 1u);
    EXPECT_EQ(lunches.at(bob->ManId()), std::make_pair(uint32_t(ItemLabel::PasaPasaPan), false));

    EventActor* slot = runner->Actor3[1].Get();
    // The right motion with event kind 1, then the right kind with another motion: each fails one
    // half of the first check in OnAnimationEvent, and the food stays.
    runner->OnAnimationEvent(slot, 1, "", "sitdown_eat");
    runner->OnAnimationEvent(slot, 0, "", "stand");
    EXPECT_TRUE(FoodOn(table2)) << "another event kind or motion";
    runner->OnAnimationEvent(slot, 0, "", "sitdown_eat");
    EXPECT_FALSE(FoodOn(table2));
    // The info is cleared together with the food, so the end of the event won't eat this lunch
    // again.
    EXPECT_EQ(table2->Info(), nullptr);
    EXPECT_TRUE(FoodOn(table)) << "only his table";
}

TEST_F(EventTables, APubMealOnAHarvestDayIsAHarvestMealAndOtherwiseIsEatenOnlyAtTheEnd)
{
    // Day 7 serves as the harvest day of this test and day 8 below as an ordinary one. The date is
    // set before the meal, since chooseTableFood reads it while serving.
    Today().Set(GameDate(GameDate::BeginYear + 1, 7, GameDate::Hour::Evening, GameDate::Koku::First).Value(), 0);
    ASSERT_NE(Scene(Label::Drink), nullptr);
    Serve("Actor00");
    // Ann is an adult, so only two of the four harvest meals are possible and the save's work
    // budget decides between them.
    EXPECT_EQ(Served(table), WorldData::SaveData()->IsWorkBudget() ? ItemLabel::HarvestDinner : ItemLabel::MatoraSetMenu)
        << "an adult's harvest meal by the work budget";
    EXPECT_FALSE(ann->IsHaveItem(Served(table))) << "given, then put on the table";

    Today().Set(GameDate(GameDate::BeginYear + 1, 8, GameDate::Hour::Evening, GameDate::Koku::First).Value(), 0);
    // The first event was never ended and its meal still stands on the first table, which is why
    // the date is served at the second.
    ASSERT_NE(Scene(Label::LoverDate03), nullptr);
    ann->AddItem(AdultDish, 1);
    Serve("Actor00", "DinnerTable2");
    EXPECT_TRUE(IsDefaultFood(Served(table2))) << "a date brings nothing of its own";
    // A pub meal doesn't look into the bag, so the dish she brought is neither served nor lost.
    EXPECT_TRUE(ann->IsHaveItem(AdultDish));
    runner->OnAnimationEvent(runner->Actor3[0].Get(), 0, "", "sitdown_eat");
    // The eating motion is a fortune case for this label, and without a harvest day it leaves
    // before it touches the table. Only the end of the event eats the food.
    EXPECT_TRUE(FoodOn(table2)) << "no fortune and no eating on another day";
    Run({{Keys::End, "true"}});
    EXPECT_FALSE(FoodOn(table2));
}

// The Dinner variant of the test event: the player serves at the area's table, sits down to eat
// and, the event over, has eaten the dish.
TEST_F(EventTables, TheTestDinnerServesAtATableAndEatsItByTheEnd)
{
    engine::GameObject* scene = engine::SceneLoader::Instantiate("Prefab/Event/evtTestDinner");
    ASSERT_NE(scene, nullptr);
    // The reference is tested before each use, because the event may be gone once it is over; the
    // loop and the final check both accept that.
    engine::Ref<EventData> test(scene->GetComponent<EventData>());
    ASSERT_TRUE(test);
    bool served = false;
    // At most 300 frames of 0.1 seconds, that is 30 seconds of the event, so a dinner that never
    // ends fails the test and doesn't hang it.
    for (int i = 0; i < 300 && test && !test->IsEnded(); ++i) {
        Frame(0.1f);
        // Remembers that the dish was seen at least once, since it stands on the table for only a
        // part of the run.
        served = served || (test && test->FoodTable(player->ManId()) == table && FoodOn(table));
    }
    EXPECT_TRUE(served);
    ASSERT_TRUE(!test || test->IsEnded()) << "the dinner ends";
    EXPECT_FALSE(FoodOn(table)) << "eaten by the end";
    EXPECT_EQ(table->Info(), nullptr);
}

} // namespace
} // namespace kingdom::event_data_directions_test
