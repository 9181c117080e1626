// Tests of the result screen after a won field battle: the gains counted, the limits and the talent, the tap that finishes the counting and the close that ends the battle.
#include "ui/screens/battle_events/battle/BattleResultExpPanel.h"

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "people/HumanData.h"
#include "people/HumanDataTestAccess.h"
#include "people/NativeAbility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/WorldFixture.h"
#include "testing/BattleScreenClose.h"
#include "testing/FieldFixture.h"
#include "ui/screens/title_hud/AreaRoot.h"
#include "ui/screens/title_hud/ParamDrawer.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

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

} // namespace
} // namespace kingdom::battle_result_exp_panel_test
