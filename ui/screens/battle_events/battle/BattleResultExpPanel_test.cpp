// Tests of the result screen after a won field battle: the gains counted, the limits and the talent, the skills counted a point a frame on copies, the tap that finishes the counting and the close that ends the battle.
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "battle/SkillData.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/media/AudioSystem.h"
#include "master/Master.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/citizen/NativeAbility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UILabel.h"
#include "server/user/User.h"
#include "testing/BattleMemberTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SkillRiseCheck.h"
#include "testing/WorldFixture.h"
#include "testing/BattleScreenClose.h"
#include "testing/FieldFixture.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::battle_result_exp_panel_test {
namespace {

using Code = AnimalData::ParamCode;
using State = AreaController::State;

class ResultController : public AreaController {
public:
    void Adopt(AnimalData& data, Animal* actor)
    {
        data.SetViewObject(actor);
        characters.emplace_back(actor);
    }
};

class BattleResultExpPanelTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        engine::PlayerPrefs::DeleteAll();
        controller = engine::GameObject::Create("AreaController")->AddComponent<ResultController>();
        controller->Initialize();
        Frame(0.1f);
        rival = testing::AddKingdomCitizen("Rival", 30, ProfileData::SexCode::Male);
        for (AnimalData* being : {static_cast<AnimalData*>(player), static_cast<AnimalData*>(rival.get())}) {
            for (Code code : AnimalData::ParamCodes) {
                AnimalData::Param p{};
                p.Now = 20;
                AnimalDataTestAccess::SetParam(*being, code, p);
            }
            controller->Adopt(*being, engine::GameObject::Create(being->ViewObjectName())->AddComponent<Animal>());
        }
    }
    void TearDown() override
    {
        User::SetSkill(nullptr);
        FinishSaving();
        engine::PlayerPrefs::DeleteAll();
        FieldFixture::TearDown();
    }
    // A practice of the player against the rival, won with these parameter gains; the frame after
    // the battle screen's close opens the result.
    BattleResultExpPanel* Win(int32_t agility, int32_t strength, int32_t spirit)
    {
        controller->CreateBattle(MatchData::Group::FreeBattle, player, rival.get(), 0);
        BattleData* battle = controller->CurrentBattleData().get();
        if (!battle) {
            return nullptr;
        }
        fighter = battle->FindMember(player->AnimalId());
        fighter->SetParamExp(Code::Agility, agility);
        fighter->SetParamExp(Code::Strength, strength);
        fighter->SetParamExp(Code::Spirit, spirit);
        battle->SetCurrentResult(BattleData::Result::Win);
        testing::CloseBattleScreen();
        Frame(0.1f);
        AreaRoot* root = controller->Root();
        return root ? root->FindPanel<BattleResultExpPanel>() : nullptr;
    }
    int32_t Total(const BattleResultExpPanel& panel, Code code) const
    {
        return panel.GetParamDrawer(static_cast<size_t>(code))->Param().TotalExp();
    }

    ResultController* controller = nullptr;
    std::shared_ptr<HumanData> rival;
    std::shared_ptr<BattleMember> fighter;
};

// A parameter at its limit shows no arrow and counts nothing; a talented one counts its gain
// raised by the talent; one tap finishes every count within one frame and a second does nothing.
TEST_F(BattleResultExpPanelTest, LimitsDropTheGainTalentsRaiseItAndATapFinishesTheCounting)
{
    AnimalData::Param limit{};
    limit.Now = 255;
    AnimalDataTestAccess::SetParam(*player, Code::Agility, limit);
    HumanDataTestAccess::talentsData(*player) =
        std::make_shared<NativeAbility>(NativeAbility::Talent::Strength, NativeAbility::Talent::Strength);
    BattleResultExpPanel* panel = Win(10, 10, 10);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(controller->CurrentState(), State::BattleEnd) << "the controller waits for the result";
    const int32_t strengthGain = player->GetExpBoost3S(Code::Strength, fighter->GetParamExp(Code::Strength));
    const int32_t spiritGain = fighter->GetParamExp(Code::Spirit);
    ASSERT_GT(strengthGain, spiritGain) << "the talent raises the gain";
    EXPECT_FALSE(panel->UpArrow(0)->ActiveSelf());
    EXPECT_TRUE(panel->UpArrow(1)->ActiveSelf());
    EXPECT_TRUE(panel->UpArrow(2)->ActiveSelf());
    const int32_t agility = Total(*panel, Code::Agility);
    const int32_t strength = Total(*panel, Code::Strength);
    const int32_t spirit = Total(*panel, Code::Spirit);
    EXPECT_FALSE(panel->GetParamDrawer(0)->IsAnimation()) << "nothing to count at the limit";

    panel->ScreenButtonClick();
    EXPECT_TRUE(panel->isSkip());
    Frame(1.0f / 30.0f);
    EXPECT_EQ(Total(*panel, Code::Agility), agility);
    EXPECT_EQ(Total(*panel, Code::Strength), strength + strengthGain);
    EXPECT_EQ(Total(*panel, Code::Spirit), spirit + spiritGain);
    panel->ScreenButtonClick();
    Frame(1.0f / 30.0f);
    EXPECT_EQ(Total(*panel, Code::Strength), strength + strengthGain) << "a second tap changes nothing";
    EXPECT_EQ(player->GetParam(Code::Strength).TotalExp(), strength) << "the panel counts on copies";
}

// The close button ends the battle on the controller, which walks on without it.
TEST_F(BattleResultExpPanelTest, TheCloseButtonEndsTheBattle)
{
    BattleResultExpPanel* panel = Win(5, 5, 5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(controller->Root()->AddBattleResultExpPanel(controller), &panel->GetGameObject()) << "one panel";
    panel->CloseButtonClick();
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    Frame(0.1f);
    EXPECT_EQ(controller->CurrentState(), State::Walking);
    EXPECT_FALSE(controller->Root()->IsOpenBattleResultExpPanel());
}

// Without the player's fighter the panel closes as it opens, and the battle still ends.
TEST_F(BattleResultExpPanelTest, WithoutThePlayersFighterThePanelClosesAndTheBattleEnds)
{
    controller->CreateBattle(MatchData::Group::FreeBattle, player, rival.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    // The played character changes to someone who did not fight.
    const std::shared_ptr<HumanData> other = testing::AddKingdomCitizen("Other", 30, ProfileData::SexCode::Female);
    WorldData::SaveData()->SetPlayerId(other->AnimalId());
    engine::GameObject* object = controller->Root()->AddBattleResultExpPanel(controller);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->GetComponent<BattleResultExpPanel>()->IsClosed());
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
}

// Skills are counted on copies, one point a frame each: a skill at its top level shows no arrow and
// counts nothing; a rise plays "se_levelup" again and shows the level in the warning colour; the
// tap finishes the rest in the next frame; the gain is not raised by a talent.
TEST_F(BattleResultExpPanelTest, SkillsCountAPointAFrameOnCopiesAndATapFinishesThem)
{
    // Skill 901 rises to 3; skill 902 is at its top.
    testing::AddSkillRowsOnCurve70({{"901", "3"}, {"902", "1"}});
    User::SetSkill(std::make_shared<std::vector<SkillData>>(
        std::vector<SkillData>{SkillData(901, SkillSlot::Skill_1, 0), SkillData(902, SkillSlot::Skill_2, 0)}));
    HumanDataTestAccess::talentsData(*player) =
        std::make_shared<NativeAbility>(NativeAbility::Talent::Strength, NativeAbility::Talent::Strength);
    controller->CreateBattle(MatchData::Group::FreeBattle, player, rival.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    fighter = controller->CurrentBattleData()->FindMember(player->AnimalId());
    BattleMemberTestAccess::SetSkillExp(*fighter, SkillSlot::Skill_1, 7);
    BattleMemberTestAccess::SetSkillExp(*fighter, SkillSlot::Skill_2, 4);
    controller->CurrentBattleData()->SetCurrentResult(BattleData::Result::Win);
    GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
    const std::vector<std::string>& played = GameSystem::Instance()->AudioManager()->PlayedSE();
    const auto rises = [&played] { return std::count(played.begin(), played.end(), "se_levelup"); };
    const auto before = rises();
    testing::CloseBattleScreen();
    Frame(0.1f);
    BattleResultExpPanel* panel = controller->Root()->FindPanel<BattleResultExpPanel>();
    ASSERT_NE(panel, nullptr);
    constexpr size_t Params = BattleResultExpPanel::paramLength;
    EXPECT_TRUE(panel->UpArrow(Params + 0)->ActiveSelf());
    EXPECT_FALSE(panel->UpArrow(Params + 1)->ActiveSelf()) << "a skill at its top level";
    EXPECT_EQ(panel->SkillExpLeft(1), 0);
    const int32_t counted = panel->CountedSkill(0).Exp();
    const int32_t left = panel->SkillExpLeft(0);
    EXPECT_EQ(counted + left, 7) << "the gain is not raised by the talent";

    Frame(1.0f / 30.0f);
    EXPECT_EQ(panel->CountedSkill(0).Exp(), counted + 1) << "one point a frame";
    ASSERT_EQ(panel->CountedSkill(0).Level(), 1);
    EXPECT_EQ(rises(), before + 1) << "the sound of the start";
    for (int frame = 0; frame < 10 && panel->CountedSkill(0).Level() < 2; ++frame) {
        Frame(1.0f / 30.0f);
    }
    ASSERT_EQ(panel->CountedSkill(0).Level(), 2);
    EXPECT_EQ(panel->CountedSkill(0).Exp(), 3);
    EXPECT_EQ(rises(), before + 2) << "the rise";
    SkillInfoDrawer* drawer = panel->GetSkillDrawer(0);
    ASSERT_NE(drawer, nullptr);
    ASSERT_NE(drawer->LevelLabel(), nullptr);
    EXPECT_EQ(drawer->LevelLabel()->Color(), AbstractRoot::WarningTextColor);

    panel->ScreenButtonClick();
    Frame(1.0f / 30.0f);
    EXPECT_EQ(panel->SkillExpLeft(0), 0);
    EXPECT_EQ(panel->CountedSkill(0).Exp(), 7) << "the tap finishes the count";
    EXPECT_EQ(panel->CountedSkill(1).Exp(), 0);
    const auto& own = User::Skill();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->front().Exp(), 0) << "the panel counts on copies";
}

// Skill 901 gains 60 on curve 70: from the frame it reaches level 2 (the third) its level stays in
// the warning colour on every later frame, also after the tap, though each frame redraws the drawer.
TEST_F(BattleResultExpPanelTest, ARisenSkillKeepsItsLevelInTheWarningColour)
{
    testing::AddSkillRowsOnCurve70({{"901", "3"}});
    User::SetSkill(std::make_shared<std::vector<SkillData>>(std::vector<SkillData>{SkillData(901, SkillSlot::Skill_1, 0)}));
    controller->CreateBattle(MatchData::Group::FreeBattle, player, rival.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    fighter = controller->CurrentBattleData()->FindMember(player->AnimalId());
    BattleMemberTestAccess::SetSkillExp(*fighter, SkillSlot::Skill_1, 60);
    controller->CurrentBattleData()->SetCurrentResult(BattleData::Result::Win);
    testing::CloseBattleScreen();
    Frame(0.1f);
    BattleResultExpPanel* panel = controller->Root()->FindPanel<BattleResultExpPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(testing::ExpectTheRiseStaysMarked(*panel, 0, [this] { Frame(1.0f / 30.0f); }));
    const engine::UILabel* level = panel->GetSkillDrawer(0)->LevelLabel();
    // The loading overlay of the battle's end covers the screen for a moment.
    for (int frame = 0; frame < 300 && engine::GameObject::Find("NowLoadingPanel(Clone)"); ++frame) {
        Frame(1.0f / 30.0f);
    }
    ASSERT_GT(panel->SkillExpLeft(0), 0);
    ASSERT_TRUE(testing::UiHelper::TapObject(*panel->ScreenButton()));
    Frame(1.0f / 30.0f);
    EXPECT_EQ(panel->CountedSkill(0).Exp(), 60);
    EXPECT_EQ(panel->CountedSkill(0).Level(), 2);
    EXPECT_EQ(level->Color(), AbstractRoot::WarningTextColor) << "after the tap";
}

} // namespace
} // namespace kingdom::battle_result_exp_panel_test
