// The development effect table against the effects the game shows: every effect shown by name, by a talk line's icon or by another table's id has its row, ends by itself unless it is one of a creature's lasting conditions, and goes under the creature it decorates.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/MasterRoutes.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "field/Animal.h"
#include "field/effects/Effect.h"
#include "master/Master.h"
#include "master/MasterDungeonStage.h"
#include "master/MasterEffect.h"
#include "master/MasterFood.h"
#include "master/MasterSkill.h"
#include "master/MasterTrap.h"
#include "platform/codec/Json.h"
#include "platform/engine/Resources.h"
#include "talk/TalkData.h"
#include "testing/GameFixture.h"
#include "testing/ShippedTables.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom::development_effects_test {
namespace {

namespace fs = std::filesystem;

// How an effect is shown: on a creature (at one of its model's anchors), or placed by whoever
// shows it (at a point, under a scene object, on a battle or dungeon actor).
enum class Shown { OnCreature, Placed };

struct ShownEffect {
    std::string name;
    Shown shown;
    std::string by; // what shows it
};

// The emotions the field, the conversation screen and the scripted events show: 1 to 13.
constexpr int32_t LastEmotion = 13;

// The effects the game shows by name; the tables' effects (by id) are gathered apart.
std::vector<ShownEffect> EffectsShownByName()
{
    std::vector<ShownEffect> effects{
        {"uppoint", Shown::OnCreature, "a citizen gains job points"},
        {"coin_1", Shown::OnCreature, "a citizen is paid"},
        {"fey_collect_effect", Shown::OnCreature, "a citizen prays at a fatigue-recovery spot"},
        {"ef_call", Shown::OnCreature, "the player calls a creature"},
        {"upagi", Shown::OnCreature, "agility gains a level"},
        {"upstr", Shown::OnCreature, "strength gains a level"},
        {"upspr", Shown::OnCreature, "spirit gains a level"},
        {"putitem", Shown::Placed, "an item put down, at its point"},
        {std::string(EventData::ConfettiEffect), Shown::Placed, "a scripted event's confetti"},
    };
    for (int32_t i = 0; i < Animal::PermanencyEffectCount; ++i) {
        const auto name = Animal::getPermanencyEffectName(static_cast<Animal::PermanencyEffects>(i));
        effects.push_back({std::string(name.value_or("")), Shown::OnCreature, "a creature's lasting condition"});
    }
    for (int32_t emotion = 1; emotion <= LastEmotion; ++emotion) {
        for (const bool isTalk : {false, true}) {
            effects.push_back({TalkData::GetEmotionName(emotion, isTalk).value_or(""), Shown::OnCreature,
                               "emotion " + std::to_string(emotion)});
        }
        const std::string scripted = "emotion_" + std::to_string(emotion);
        effects.push_back({EventActor::GetEmotionName(scripted, true).value_or(""), Shown::OnCreature,
                           "a scripted event's " + scripted});
    }
    for (const uint32_t ticket : {4800u, 4801u, 4810u, 4820u}) {
        effects.push_back({AbstractRoot::GachaEffectName(ticket).value_or(""), Shown::Placed,
                           "the draw of ticket " + std::to_string(ticket)});
    }
    return effects;
}

// The lasting conditions of a creature stay until the creature's actor removes them.
bool MeantToStay(const std::string& name)
{
    for (int32_t i = 0; i < Animal::PermanencyEffectCount; ++i) {
        if (Animal::getPermanencyEffectName(static_cast<Animal::PermanencyEffects>(i)) == name) {
            return true;
        }
    }
    return false;
}

engine::JsonValue TableRows(const std::string& file)
{
    std::ifstream in(devserver::SampleMasterFolder() / file, std::ios::binary);
    engine::JsonValue json = engine::JsonValue::parse(in, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << file;
    return json.is_object() ? json.value("rows", engine::JsonValue::array()) : engine::JsonValue::array();
}

class DevelopmentEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        ASSERT_GT(testing::LoadShippedTable(Master::Type::Effect), 0);
    }
    void TearDown() override { Master::Initialize(); }

    // The row the effect player takes for the name, checked as the effect is shown.
    static void ExpectEnds(const ShownEffect& effect)
    {
        SCOPED_TRACE(effect.name + " (" + effect.by + ")");
        ASSERT_FALSE(effect.name.empty());
        const std::shared_ptr<const MasterEffect> row = Effect::FindRecord(effect.name);
        ASSERT_NE(row, nullptr) << "no row in master_effect.json";
        if (MeantToStay(effect.name)) {
            EXPECT_TRUE(row->IsChild()) << "a lasting effect goes with the creature's model";
        } else {
            EXPECT_GT(row->Duration(), 0.0f) << "it would never end";
        }
        if (effect.shown == Shown::OnCreature) {
            EXPECT_TRUE(row->IsChild()) << "shown on a creature, it goes under it";
        }
    }

    testing::GameFixture game;
};

TEST_F(DevelopmentEffects, EveryEffectShownByNameHasARowThatEndsAndDecoratesItsCreature)
{
    for (const ShownEffect& effect : EffectsShownByName()) {
        ExpectEnds(effect);
    }
    // Only a creature's lasting conditions stay: any other row without a duration names an effect
    // that nobody ends.
    for (const std::shared_ptr<MasterEffect>& row : Master::Effect()) {
        if (row->Duration() <= 0) {
            EXPECT_TRUE(MeantToStay(row->Name().value_or(""))) << row->Id() << " " << row->Name().value_or("");
        }
    }
}

// The effects other tables name by id: the skills' on their user and target, the traps', the
// stages' treasures' (on battle and dungeon actors) and the foods' (on the citizen who eats).
TEST_F(DevelopmentEffects, EveryEffectAnotherTableNamesHasARowThatEnds)
{
    std::vector<ShownEffect> effects;
    size_t named = 0;
    const auto add = [&](const std::optional<std::string>& name, uint32_t id, Shown shown, const std::string& by) {
        ++named;
        if (id != 0) {
            effects.push_back({name.value_or(""), shown, by + " (effect " + std::to_string(id) + ")"});
        }
    };
    for (const engine::JsonValue& json : TableRows("master_skill.json")) {
        const std::optional<MasterSkill> row = MasterSkill::FromJson(json);
        ASSERT_TRUE(row) << json.dump();
        add(row->SelfEffectName(), row->SelfEffectId(), Shown::Placed, "skill " + std::to_string(row->Id()));
        add(row->TargetEffectName(), row->TargetEffectId(), Shown::Placed, "skill " + std::to_string(row->Id()));
    }
    for (const engine::JsonValue& json : TableRows("master_trap.json")) {
        const std::optional<MasterTrap> row = MasterTrap::FromJson(json);
        ASSERT_TRUE(row) << json.dump();
        add(row->EffectName(), row->EffectId(), Shown::Placed, "trap " + std::to_string(row->Id()));
    }
    for (const engine::JsonValue& json : TableRows("master_dungeon_stage.json")) {
        const std::optional<MasterDungeonStage> row = MasterDungeonStage::FromJson(json);
        ASSERT_TRUE(row) << json.dump();
        add(row->RewardEffectName(), row->RewardEffectId(), Shown::Placed,
            "dungeon " + std::to_string(row->DungeonId()) + " stage " + std::to_string(row->StageId()) + "'s treasure");
    }
    for (const engine::JsonValue& json : TableRows("master_food.json")) {
        const std::optional<MasterFood> row = MasterFood::FromJson(json);
        ASSERT_TRUE(row) << json.dump();
        add(row->EffectName(), row->EffectId(), Shown::OnCreature, "food " + std::to_string(row->FoodId()));
    }
    EXPECT_GT(named, 60u);
    ASSERT_FALSE(effects.empty());
    for (const ShownEffect& effect : effects) {
        ExpectEnds(effect);
    }
}

// A talk line's icon is one of the emotions that have their rows, in the field and on the
// conversation screen.
TEST_F(DevelopmentEffects, EveryTalkLinesIconIsAnEmotionWithItsRows)
{
    size_t icons = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(engine::Resources::BuiltInRoot()) / "Text")) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(std::string(TalkData::fileTalkData) + "_", 0) != 0) {
            continue;
        }
        std::ifstream in(entry.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("//", 0) != 0) {
                lines.push_back(line);
            }
        }
        for (const TalkData::msgData& line : TalkData::ReadTalkLines(lines)) {
            if (line.HeadIcon() == 0) {
                continue;
            }
            ++icons;
            SCOPED_TRACE(file + ": line " + std::to_string(line.MessageId()));
            EXPECT_GE(line.HeadIcon(), 1);
            EXPECT_LE(line.HeadIcon(), LastEmotion);
        }
    }
    EXPECT_GT(icons, 0u) << "the talk table shows icons";
}

} // namespace
} // namespace kingdom::development_effects_test
