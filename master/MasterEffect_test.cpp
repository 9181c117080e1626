// Tests of the effect rows: reading, flag bits, the name lookup and replacement by id.
#include "master/MasterEffect.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom::master_effect_test {
namespace {

// These tests build rows from JSON text values through one helper and check them at three levels:
// the fields and flag bits of a single row, the round trip through the cache form, and the shared
// effect table in Master. The table test depends on its order of calls, since each step builds on
// the rows the earlier ones left and Master::Initialize clears them at both ends.
MasterEffect EffectRow(const engine::JsonValue& json)
{
    auto row = MasterEffect::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    // EXPECT_TRUE records a failure without stopping the test, so a rejected row is replaced by a
    // default one instead of reading an empty optional.
    return row.value_or(MasterEffect());
}

TEST(MasterEffectRow, FieldsFlagsAndDefaults)
{
    // Flag 3 is 1 + 2, so both the child and the fade-out bit are set.
    const MasterEffect full = EffectRow({{"id", "12"},
                                         {"name", "eff_heal"},
                                         {"duration", "1.5"},
                                         {"se", "se_heal"},
                                         {"se_delay", "0.25"},
                                         {"flag", "3"},
                                         {"date", "2024-01-01 00:00:00"}});
    EXPECT_EQ(full.Id(), 12u);
    EXPECT_EQ(full.Name(), std::optional<std::string>("eff_heal"));
    EXPECT_FLOAT_EQ(full.Duration(), 1.5f);
    EXPECT_EQ(full.SE(), std::optional<std::string>("se_heal"));
    EXPECT_FLOAT_EQ(full.SeDelay(), 0.25f);
    EXPECT_TRUE(full.IsChild());
    EXPECT_TRUE(full.IsFadeOut());

    struct FlagCase {
        const char* flag;
        bool child;
        bool fade;
    };
    // In 6, which is 4 + 2, the 4 belongs to neither test: the row fades out but is no child,
    // which shows that the bits are masked and not compared as a whole value.
    for (const FlagCase c : {FlagCase{"0", false, false}, FlagCase{"1", true, false}, FlagCase{"2", false, true},
                             FlagCase{"6", false, true}}) {
        const MasterEffect row = EffectRow({{"id", "1"}, {"flag", c.flag}});
        EXPECT_EQ(row.IsChild(), c.child) << c.flag;
        EXPECT_EQ(row.IsFadeOut(), c.fade) << c.flag;
    }

    // Without "duration" the effect lives until removed; durations that are no number read 0.
    const MasterEffect bare = EffectRow({{"id", "2"}, {"se_delay", "soon"}});
    EXPECT_EQ(bare.Duration(), 0.0f);
    EXPECT_EQ(bare.SeDelay(), 0.0f);
    EXPECT_EQ(bare.Name(), std::nullopt);
    EXPECT_EQ(bare.SE(), std::nullopt);

    EXPECT_FALSE(MasterEffect::FromJson({{"id", "x"}}).has_value());
    // The value here is a JSON number, not the text "2.0", and that alone rejects the row;
    // unreadable text in a duration would have given 0.
    EXPECT_FALSE(MasterEffect::FromJson({{"id", "1"}, {"duration", 2.0}}).has_value());
}

TEST(MasterEffectRow, CacheFormKeepsFloatsAndAbsentTexts)
{
    const MasterEffect row = EffectRow({{"id", "4"}, {"name", "eff_fire"}, {"duration", "0.1"}, {"flag", "2"}});
    const engine::SerialObject entry = row.GetObjectData();
    // The comparison is exact on purpose: 0.1 has no exact binary form, so a detour through
    // rounded text could show up here.
    EXPECT_EQ(entry.members.at("duration"), engine::SerialValue(0.1f));
    // An absent text is written as a null member under its key, not left out, and reads back as
    // nullopt below.
    EXPECT_TRUE(entry.members.at("se").IsNull());
    const MasterEffect back = MasterEffect::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.Id(), 4u);
    EXPECT_EQ(back.Name(), row.Name());
    EXPECT_EQ(back.Duration(), 0.1f);
    EXPECT_EQ(back.SE(), std::nullopt);
    EXPECT_TRUE(back.IsFadeOut());
}

TEST(MasterEffectTable, LookupsAndReplacement)
{
    Master::Initialize();
    EXPECT_EQ(Master::GetEffectName(0), std::nullopt);
    Master::AddEffectRecord(EffectRow({{"id", "1"}, {"name", "eff_a"}}));
    Master::AddEffectRecord(EffectRow({{"id", "2"}, {"name", "eff_b"}}));
    Master::AddEffectRecord(EffectRow({{"id", "3"}, {"name", "eff_a"}}));
    EXPECT_EQ(Master::GetEffectName(2), std::optional<std::string>("eff_b"));
    EXPECT_EQ(Master::GetEffectName(0), std::nullopt);
    EXPECT_EQ(Master::GetEffectRecord(9), nullptr);

    // A replaced row moves behind the rows of the same name.
    Master::AddEffectRecord(EffectRow({{"id", "1"}, {"name", "eff_a"}, {"duration", "2"}}));
    const auto& rows = Master::Effect();
    // ASSERT ends the test on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(rows.size(), 3u);
    // The order goes from 1, 2, 3 to 2, 3, 1: the replaced row leaves its old place and goes to
    // the end, and the count stays 3.
    EXPECT_EQ(rows[0]->Id(), 2u);
    EXPECT_EQ(rows[1]->Id(), 3u);
    EXPECT_EQ(rows[2]->Id(), 1u);
    EXPECT_FLOAT_EQ(Master::GetEffectRecord(1)->Duration(), 2.0f);

    // A row with id 0 is found like any other in this table.
    Master::AddEffectRecord(EffectRow({{"id", "0"}, {"name", "eff_zero"}}));
    // The same lookup gave nullopt earlier only because no row had id 0.
    EXPECT_EQ(Master::GetEffectName(0), std::optional<std::string>("eff_zero"));
    Master::Initialize();
    EXPECT_TRUE(Master::Effect().empty());
}

} // namespace
} // namespace kingdom::master_effect_test
