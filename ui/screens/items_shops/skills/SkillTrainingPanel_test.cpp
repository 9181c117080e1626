// Tests of skill training against the development server: the trainable rows by tab and order, the choice on top, the medal count and its preview, and the training's answer with its effect.
#include "ui/screens/items_shops/skills/SkillTrainingPanel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "server/user/UserTableWriteRequest.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/skills/SkillTrainingConfirmPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::skill_training_panel_test {
namespace {

// Runs the training list and its confirmation panel against the fixture's server, on six skills
// and two experience curves built in code. Own gives the same skills and medals to the device and
// the server, Open then adds the list through the root, and Select with Confirm leads on to the
// confirmation panel. Spending a medal sends a request, so a test must wait with Idle before it
// reads experience, medals or the effect. The expected numbers rest on the curves, the effect
// values and the medal's rate set in SetUp, so a change there moves them in several tests.
constexpr uint32_t Strike = 31;  // Blow attack 100, level 1 of 5 (100 experience a level)
constexpr uint32_t Smash = 32;   // Blow attack 150
constexpr uint32_t Poke = 33;    // Blow attack 120
constexpr uint32_t Quake = 34;   // Blow special attack
constexpr uint32_t Cut = 35;     // Slash attack
constexpr uint32_t Slow = 36;    // Blow attack on a curve of 1000 a level
constexpr uint32_t Curve = 61;
constexpr uint32_t SlowCurve = 62;
// Four steps of 100 lead from level 1 to level 5, so a skill held with 400 has nothing left to
// train and must be missing from the list.
constexpr int32_t TopExp = 400;  // the experience of level 5 on Curve
constexpr uint32_t Medal = SkillTrainingConfirmPanel::trainingMedalId;

class SkillTrainingTest : public testing::UserServerFixture {
protected:
    // The root and the player are looked up last, once the kingdom stands. A failed assert here
    // makes gtest skip the test body, so tests may use both pointers without checking them.
    void SetUp() override
    {
        UserServerFixture::SetUp();
        User::ResetClassState();
        testing::MakeSmallKingdom(20261229);
        User::ResetUserData();
        // The two curves differ only in the step: 100 experience lifts a skill on Curve to level 2
        // but leaves one on SlowCurve at level 1. The training test needs this to see both
        // effects.
        for (int level = 1; level <= 5; ++level) {
            Master::AddExpRecord(*MasterExp::FromJson(
                {{"id", std::to_string(Curve)}, {"level", std::to_string(level)}, {"next_exp", "100"}}));
            Master::AddExpRecord(*MasterExp::FromJson(
                {{"id", std::to_string(SlowCurve)}, {"level", std::to_string(level)}, {"next_exp", "1000"}}));
        }
        Skill(Strike, "100", "Blow");
        Skill(Smash, "150", "Blow");
        Skill(Poke, "120", "Blow");
        Skill(Quake, "500", "Blow", {{"sp_flag", "1"}});
        Skill(Cut, "80", "Slash");
        Skill(Slow, "90", "Blow", {{"exp_id", std::to_string(SlowCurve)}});
        // The rate has a fraction on purpose of the preview test: with a whole rate, rounding down
        // a sum of medals could not be told from leaving it alone.
        MedalRow("10.5");
        SystemTextExt::ClearCache();
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    // The entries of extra are written after the defaults and replace those with the same key:
    // Slow passes its own exp_id and so leaves Curve, while Quake only adds sp_flag.
    static void Skill(uint32_t id, const char* effect, const char* attribute, engine::JsonValue extra = engine::JsonValue::object())
    {
        engine::JsonValue row = {{"id", std::to_string(id)}, {"name", "S" + std::to_string(id)}, {"type", "Attack"},
                                 {"effect_value", effect}, {"weapon_attribute", attribute}, {"level_max", "5"},
                                 {"exp_id", std::to_string(Curve)}};
        for (auto& [key, value] : extra.items()) {
            row[key] = value;
        }
        std::optional<MasterSkill> parsed = MasterSkill::FromJson(row);
        ASSERT_TRUE(parsed) << row.dump();
        Master::AddSkillRecord(*parsed);
    }
    static void MedalRow(const char* expPerMedal)
    {
        AddItemRow(Medal, {{"name", "Medal"}, {"type", "Currency"}, {"category", "Charges"}, {"attribute", "Bag"},
                           {"effect_value2", expPerMedal}});
    }
    // The user's skills and medals, held by the device and the server alike.
    void Own(std::vector<SkillData> skills, int32_t medals)
    {
        // The device's list is set first because SaveSkill takes no argument and sends what the
        // user holds. Idle then waits for the answer, so that the write is over before a test
        // starts.
        User::SetSkill(std::make_shared<std::vector<SkillData>>(std::move(skills)));
        ASSERT_TRUE(UserSkillWriteRequest::SaveSkill());
        ASSERT_TRUE(Idle());
        User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
            std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(UserItem::Medal, medals)}));
        // The server's medals are put straight into the account's table, replacing all its item
        // rows. Numbers are stored as strings there, as in the tables the server keeps for the
        // game.
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            state.FindById(AccountId())->tables["user_item"] = {
                {"1", {{"item_id", std::to_string(Medal)}, {"count", std::to_string(medals)}, {"repayment", "0"}}}};
            return 0;
        });
        fixture.Server().ClearReceived();
    }
    // Returns null if the opener gives no object or the object lacks the panel, so callers assert
    // on it before use.
    SkillTrainingPanel* Open()
    {
        engine::GameObject* object = root->AddSkillTrainingPanel(player->AnimalId());
        return object ? object->GetComponent<SkillTrainingPanel>() : nullptr;
    }
    // The condition is never true, so RunUntil uses up its whole count of n frames.
    void Frames(int n) { fixture.RunUntil([] { return false; }, n); }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // content.
    static std::vector<uint32_t> Ids(const SkillTrainingPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const SkillData& s : panel.Rows()) {
            ids.push_back(s.SkillId());
        }
        return ids;
    }
    // A null footer button, or one without its inner button, counts as disabled; only a true
    // answer proves that the button is there.
    static bool Enabled(FooterButton* button) { return button && button->Button() && button->Button()->IsEnabled(); }
    // Returns a copy, so a value taken before a training does not change with it; call again after
    // the answer. An id the user does not hold gives None, which the list's Select refuses.
    static SkillData Held(uint32_t id)
    {
        for (const SkillData& s : *User::Skill()) {
            if (s.SkillId() == id) {
                return s;
            }
        }
        return SkillData::None();
    }
    // Needs a choice made with Select beforehand, since the list's decision button is disabled
    // without one. Null means that no confirmation panel was found.
    SkillTrainingConfirmPanel* Confirm(SkillTrainingPanel& list)
    {
        list.decisionButtonClick();
        const std::vector<SkillTrainingConfirmPanel*> open = root->FindPanels<SkillTrainingConfirmPanel>();
        return open.empty() ? nullptr : open.back();
    }
    // Searches every recorded sound, including those of earlier steps, so two cases within one
    // test can be told apart only if their sounds differ.
    static bool Played(std::string_view name)
    {
        const std::vector<std::string>& played = GameSystem::Instance()->AudioManager()->PlayedSE();
        return std::find(played.begin(), played.end(), name) != played.end();
    }

    AbstractRoot* root = nullptr;
    HumanData* player = nullptr;
};

TEST_F(SkillTrainingTest, OnlyTrainableSkillsOfTheTabAreListedAndTabsWaitForTheFirstFrame)
{
    // Each skill stands for one rule: Quake is special, Smash is already at the top level, Cut
    // belongs to another tab, and only Strike passes for Blow.
    Own({SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Quake, SkillSlot::SpSkill, 0),
         SkillData(Smash, SkillSlot::None, TopExp), SkillData(Cut, SkillSlot::Skill_1, 0)},
        0);
    SkillTrainingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsPauseWorld());
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Cut})) << "Slash first";
    panel->SetFilterType(WeaponAttribute::Blow);
    EXPECT_EQ(panel->filterType(), WeaponAttribute::Slash) << "ignored before the first frame";
    Frames(1);
    panel->SetFilterType(WeaponAttribute::Blow);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Strike})) << "no special skill, none at the top level";
    panel->SetFilterType(WeaponAttribute::Shoot);
    EXPECT_TRUE(panel->Rows().empty());
    panel->Close();
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(SkillTrainingTest, TheChoiceLeavesTheRowsAndReturnsInOrderWhenAnotherIsChosen)
{
    Own({SkillData(Strike, SkillSlot::Skill_1, 0), SkillData(Smash, SkillSlot::None, 0), SkillData(Poke, SkillSlot::None, 0),
         SkillData(Slow, SkillSlot::None, 0)},
        0);
    SkillTrainingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(1);
    panel->SetFilterType(WeaponAttribute::Blow);
    EXPECT_FALSE(Enabled(panel->DecisionFooterButton()));
    // All four sit on level 1: the level order falls back on the effect value.
    panel->GetSort()->setSort(SortType::Skill_LevelDescending);
    // The effect values 150, 120, 100 and 90 give this order. Slow comes last for its 90, not for
    // its curve.
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Smash, Poke, Strike, Slow}));

    EXPECT_TRUE(panel->Select(Held(Poke)));
    EXPECT_TRUE(Enabled(panel->DecisionFooterButton()));
    EXPECT_EQ(panel->TopCell()->Skill().SkillId(), Poke);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Smash, Strike, Slow}));
    EXPECT_TRUE(panel->Select(Held(Strike)));
    // Poke, with 120, goes back between Smash with 150 and Slow with 90, not to the end where a
    // plain append would put it.
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Smash, Poke, Slow})) << "the first choice is back in order";
    EXPECT_FALSE(panel->Select(SkillData::None()));
    panel->clearSelectCell();
    EXPECT_FALSE(Enabled(panel->DecisionFooterButton()));
    EXPECT_FALSE(panel->TopCell()->Skill().IsExist());
}

TEST_F(SkillTrainingTest, WithoutMedalsNothingCanBeSpent)
{
    Own({SkillData(Strike, SkillSlot::Skill_1, 0)}, 0);
    SkillTrainingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // A skill can be chosen without medals; the limit shows only in the confirmation panel, whose
    // count starts at 0 instead of 1.
    ASSERT_TRUE(panel->Select(Held(Strike)));
    SkillTrainingConfirmPanel* confirm = Confirm(*panel);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Num(), 0);
    EXPECT_FALSE(confirm->NumInputButtonObj()->ActiveSelf());
    EXPECT_FALSE(Enabled(confirm->TrainingFooterButton()));
}

TEST_F(SkillTrainingTest, ThePreviewFloorsTheMedalsExperienceAndTheMaximumCountsWholeExperience)
{
    // Holding 50 medals, more than the 40 the skill can take, makes the top level the limit and
    // not the stock.
    Own({SkillData(Strike, SkillSlot::Skill_1, 0)}, 50);
    SkillTrainingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Select(Held(Strike)));
    SkillTrainingConfirmPanel* confirm = Confirm(*panel);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Num(), 1);
    EXPECT_TRUE(confirm->NumInputButtonObj()->ActiveSelf());
    EXPECT_TRUE(Enabled(confirm->TrainingFooterButton()));
    confirm->SetNum(3);
    // 3 medals at 10.5 make 31.5, cut to 31. The fraction is dropped from the sum; cutting each
    // medal to 10 first would give 30.
    EXPECT_EQ(confirm->GetGrowSkill().Exp(), 31);
    // Here the rate itself is cut to 10, so 400 / 10 = 40. At the full 10.5, 39 medals would
    // already pass 400 with 409.5.
    EXPECT_EQ(confirm->maxMedal(), 40) << "400 experience at 10 a medal";
    EXPECT_EQ(confirm->GetGameObject().FindChild("Window/RemainingCount")->GetComponent<engine::UILabel>()->Text(), "47");

    // Reaching the top shows the top level and completes nothing before the server answers.
    confirm->SetNum(40);
    EXPECT_EQ(confirm->GetGrowSkill().Level(), 5);
    EXPECT_EQ(confirm->GetGameObject().FindChild("Window/Change1")->GetComponent<engine::UILabel>()->Text(),
              confirm->changeLevelText(Held(Strike), confirm->GetGrowSkill()));
    // The label above is compared with the panel's own changeLevelText, which would agree even on
    // a wrong text, so the level's digit is looked for separately.
    EXPECT_NE(confirm->changeLevelText(Held(Strike), confirm->GetGrowSkill()).find('5'), std::string::npos);
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::SkillLv_Max));
}

// The development server gives 100 experience a medal: a level for Strike, none for Slow.
TEST_F(SkillTrainingTest, ATrainingPlaysTheLevelUpOrThePlainEffectThenRefreshesTheListOnce)
{
    struct Case {
        uint32_t skill;
        const char* sound;
        bool particle;
    };
    for (const Case& c : {Case{Strike, "se_weaponlevelup", true}, Case{Slow, "se_weaponfinish", false}}) {
        SCOPED_TRACE(c.skill);
        // Sets experience back to 0 and the medals to 5 in each pass, so the second case does not
        // build on the first.
        Own({SkillData(c.skill, SkillSlot::Skill_1, 0)}, 5);
        SkillTrainingPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->Select(Held(c.skill)));
        SkillTrainingConfirmPanel* confirm = Confirm(*panel);
        ASSERT_NE(confirm, nullptr);
        // The reference lets the test ask later whether the panel still exists; the plain pointer
        // could not be used once the panel is destroyed.
        const engine::Ref<SkillTrainingConfirmPanel> open(confirm);
        confirm->decisionButtonClick();
        EXPECT_FALSE(Enabled(confirm->TrainingFooterButton()));
        EXPECT_FALSE(Enabled(confirm->CloseFooterButton()));
        ASSERT_TRUE(Idle());
        // The 100 comes from the server's answer. The medal's own rate of 10.5 would have given
        // 10, so this also shows that the device takes the server's result over its preview.
        EXPECT_EQ(Held(c.skill).Exp(), 100);
        EXPECT_EQ(confirm->trainingMedalsHeldCount(), 4);
        EXPECT_TRUE(Played(c.sound));
        const auto particles = root->FindPanels<SlideInParticleEffectPanel>();
        const auto plain = root->FindPanels<SlideInEffectPanel>();
        ASSERT_EQ(particles.size() + plain.size(), 1u);
        EXPECT_EQ(particles.size(), c.particle ? 1u : 0u);
        EXPECT_TRUE(Enabled(panel->DecisionFooterButton())) << "the list is refreshed after the effect";
        // The cast gives both branches one pointer type, and only the chosen branch calls front(),
        // so the empty list is not touched.
        const engine::Ref<SlideInPanelBase> effect(c.particle ? static_cast<SlideInPanelBase*>(particles.front()) : plain.front());
        // The effect closes on a tap once its animation has run.
        EXPECT_TRUE(fixture.RunUntil([&] {
            // The tap is repeated at each check, as one made during the animation does not close
            // the effect. The wait ends when the confirmation panel is closed or gone.
            if (SlideInPanelBase* e = effect.Get(); e && !e->IsClosed()) {
                e->ScreenButtonClick();
            }
            return !open.Get() || open.Get()->IsClosed();
        }));
        EXPECT_FALSE(Enabled(panel->DecisionFooterButton())) << "the choice is cleared";
        panel->Close();
    }
}

TEST_F(SkillTrainingTest, ARefusedTrainingClosesWithoutTheListsRefreshAndStoresItsCode)
{
    Own({SkillData(Strike, SkillSlot::Skill_1, 0)}, 5);
    // The server holds no medals.
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        // Emptied after Own, so the device still counts 5 medals and lets the training be sent;
        // the refusal can then come only from the server.
        state.FindById(AccountId())->tables["user_item"] = engine::JsonValue::object();
        return 0;
    });
    SkillTrainingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Select(Held(Strike)));
    SkillTrainingConfirmPanel* confirm = Confirm(*panel);
    ASSERT_NE(confirm, nullptr);
    const engine::Ref<SkillTrainingConfirmPanel> open(confirm);
    confirm->decisionButtonClick();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(!open.Get() || open.Get()->IsClosed());
    // Unlike after a successful training, the choice stays, so the button remains enabled.
    EXPECT_TRUE(Enabled(panel->DecisionFooterButton())) << "the list keeps its choice";
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::SkillSaveFailed);
    EXPECT_EQ(Held(Strike).Exp(), 0);
}

} // namespace
} // namespace kingdom::skill_training_panel_test
