// MasterRows: helpers that read master rows from JSON and add item, weapon, costume, accessory, distribution, dungeon and skill rows of a test's own to the master tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterAccessory.h"
#include "master/MasterCostume.h"
#include "master/MasterDungeon.h"
#include "master/MasterExp.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "platform/codec/Json.h"

namespace kingdom::testing {

// A row read from its JSON form; the test fails, and gets an empty row, when it does not read.
template <class Row>
Row ReadRow(const engine::JsonValue& json)
{
    auto row = Row::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(Row());
}

// A bag item with the given fields.
inline void AddBagItemRow(uint32_t id, engine::JsonValue fields)
{
    fields["item_id"] = std::to_string(id);
    fields["attribute"] = "Bag";
    std::optional<MasterItem> row = MasterItem::FromJson(fields);
    ASSERT_TRUE(row) << fields.dump();
    Master::AddItemRecord(*row);
}

// A normal weapon row of that attribute and stance ("OneHand", "TwoHand", "DuelWield", or "None"),
// power 10 and five levels of experience table 1.
inline void AddWeaponRow(uint32_t id, const char* attribute, const char* stance = "OneHand")
{
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", std::to_string(id)},
                                                             {"attribute", attribute},
                                                             {"rarity", "1"},
                                                             {"power", "10"},
                                                             {"rise_power", "0"},
                                                             {"event_mag", "0"},
                                                             {"stance", stance},
                                                             {"level_max", "5"},
                                                             {"exp_id", "1"}}));
}

// A costume item dressing costume row male for men and female for women.
inline void AddCostumeItemRow(uint32_t id, uint32_t male, uint32_t female, const char* category = "None")
{
    AddBagItemRow(id, {{"type", "Costume"},
                       {"category", category},
                       {"effect_value", std::to_string(male)},
                       {"effect_value2", std::to_string(female)}});
}

inline void AddCostumeRow(uint32_t id, const char* target, const char* licence = "", uint32_t period = 0,
                          int32_t flags = 0)
{
    std::optional<MasterCostume> row = MasterCostume::FromJson({{"id", std::to_string(id)},
                                                                {"target", target},
                                                                {"licence", licence},
                                                                {"period", std::to_string(period)},
                                                                {"flags", std::to_string(flags)}});
    ASSERT_TRUE(row) << id;
    Master::AddCostumeRecord(*row);
}

// A costume row for that target whose body model "body_people" and texture "tex_people" a model
// asks the bundles for (a plain costume row names no model, so no model can be made of it).
inline void AddBodyCostumeRow(uint32_t id, const char* target)
{
    std::optional<MasterCostume> row = MasterCostume::FromJson({{"id", std::to_string(id)},
                                                                {"target", target},
                                                                {"licence", ""},
                                                                {"flags", "0"},
                                                                {"model_name", "body_people"},
                                                                {"texture_name", "tex_people"}});
    ASSERT_TRUE(row) << id;
    Master::AddCostumeRecord(*row);
}

// An accessory row of that slot type with the model "acc_" + id.
inline void AddAccessoryRow(uint32_t id, const char* type)
{
    std::optional<MasterAccessory> row = MasterAccessory::FromJson(
        {{"id", std::to_string(id)}, {"type", type}, {"model_name", std::string("acc_") + std::to_string(id)}});
    ASSERT_TRUE(row);
    Master::AddAccessoryRecord(*row);
}

// The single row of a distribution category (its id is the category's): num of the article.
inline void AddDistributionRow(uint32_t category, const char* articleType, uint32_t articleId, int32_t num)
{
    const std::string id = std::to_string(category);
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution,
                                      {{"id", id}, {"category_id", id}, {"article_type", articleType},
                                       {"article_id", std::to_string(articleId)}, {"num", std::to_string(num)},
                                       {"date", "2024-01-01 00:00:00"}}));
}

// The kingdom's first dungeon as the game's master table lists it: the river grotto in
// dungeon_1, two stages, open to all and at every date.
inline void AddRiverGrottoRow()
{
    std::optional<MasterDungeon> row = MasterDungeon::FromJson({{"id", "1"},
                                                                {"area", "dungeon_1"},
                                                                {"name", "River Grotto"},
                                                                {"stage_num", "2"},
                                                                {"first_stage_id", "1"},
                                                                {"license", "All"}});
    ASSERT_TRUE(row);
    Master::AddDungeonRecord(*row);
}

// Attack skills on the experience curve 70 (level 1 needs 3 points, level 2 needs 100), each with
// its top level: {id, level_max}.
inline void AddSkillRowsOnCurve70(std::initializer_list<std::pair<const char*, const char*>> skills)
{
    for (const auto& [level, next] : {std::pair{"1", "3"}, std::pair{"2", "100"}}) {
        std::optional<MasterExp> row =
            MasterExp::FromJson({{"id", "70"}, {"level", level}, {"next_exp", next}, {"date", "2024-01-01 00:00:00"}});
        ASSERT_TRUE(row);
        Master::AddExpRecord(*row);
    }
    for (const auto& [id, levelMax] : skills) {
        std::optional<MasterSkill> row =
            MasterSkill::FromJson({{"id", id}, {"type", "Attack"}, {"cost", "4"}, {"range", "ShortSingle"},
                                   {"level_max", levelMax}, {"exp_id", "70"}, {"count", "1"}, {"count_dual", "1"}});
        ASSERT_TRUE(row) << id;
        Master::AddSkillRecord(*row);
    }
}

} // namespace kingdom::testing
