// Tests of the zones' weather (the draw, the records, "ws_weather") and of the registry's preference lookups.
#include "world/calendar/WeatherData.h"

#include <vector>

#include <gtest/gtest.h>

#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::world_data_weather_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Zone = AreaData::WeatherZone;
using Weather = WeatherData::WeatherType;

class WeatherTest : public testing::WorldFixture {
protected:
    void TearDown() override
    {
        // The weather resource and the farms are static and would outlive the test, so they are
        // cleared before the base fixture takes down its world.
        WeatherData::ResetResource();
        WorldData::SetFarmDatas(nullptr);
        WorldFixture::TearDown();
    }

    // Runs the real writer against the test access of SaveManager and returns its bytes. The reset
    // ends the session so that the next Read or Written starts anew.
    static Bytes Written()
    {
        SaveManagerTestAccess::OpenWrite();
        WorldData::writeWeathers5792();
        Bytes out = SaveManagerTestAccess::Written();
        SaveManager::Reset();
        return out;
    }

    // Feeds the bytes to the real reader. The result is empty when the count is zero, so callers
    // assert it before use.
    static std::optional<WorldData::WeatherMap> Read(const Bytes& bytes)
    {
        SaveManagerTestAccess::OpenRead(bytes);
        auto table = WorldData::readWeathers5792();
        SaveManager::Reset();
        return table;
    }
};

TEST_F(WeatherTest, ANewWorldHasNineZones)
{
    WorldData::initWeathers();
    ASSERT_TRUE(WorldData::Weathers());
    const WorldData::WeatherMap& table = *WorldData::Weathers();
    // Plain is 2 and DarkCave is 10, so the run holds nine zones; Unknown and Indoor lie outside
    // it.
    EXPECT_EQ(table.size(), 9u);
    EXPECT_EQ(table.count(Zone::Unknown), 0u);
    EXPECT_EQ(table.count(Zone::Indoor), 0u);
    EXPECT_EQ(table.begin()->first, Zone::Plain);
    // The table is ordered by zone, so its first and last entries are the ends of the run.
    EXPECT_EQ((table.end() - 1)->first, Zone::DarkCave);
    EXPECT_TRUE(WorldData::IsChangedWeather());
    // The dark zones draw their own fixed kind every time.
    EXPECT_EQ(table.at(Zone::DarkCave)->CurrentWeather(), Weather::DarkCave);
    EXPECT_EQ(table.at(Zone::ShadyForest)->CurrentWeather(), Weather::ShadyForest);
    for (const auto& [zone, weather] : table) {
        EXPECT_EQ(weather->Zone(), zone);
    }
}

TEST_F(WeatherTest, TheWeatherFileHoldsZoneAndWeatherBytes)
{
    // The first four bytes are the count 2, lowest byte first. Then follow 02 01, Plain with Fine,
    // and 03 04, Forest with Rain.
    const Bytes bytes{0x02, 0x00, 0x00, 0x00, 0x02, 0x01, 0x03, 0x04};
    std::optional<WorldData::WeatherMap> table = Read(bytes);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ(table->at(Zone::Plain)->CurrentWeather(), Weather::Fine);
    EXPECT_EQ(table->at(Zone::Forest)->CurrentWeather(), Weather::Rain);
    EXPECT_EQ(table->at(Zone::Forest)->Zone(), Zone::Unknown) << "a loaded record learns its zone at the next draw";
    WorldData::SetWeathers(std::move(table));
    // Writing the table just read must give back the same bytes, so reader and writer agree on
    // layout and order.
    EXPECT_EQ(Written(), bytes);

    EXPECT_FALSE(Read({0x00, 0x00, 0x00, 0x00}));
    WorldData::SetWeathers(std::nullopt);
    // No table at all is written as a zero count, which reads back as no table.
    EXPECT_EQ(Written(), (Bytes{0x00, 0x00, 0x00, 0x00}));
}

TEST_F(WeatherTest, ALoadedWeatherHoldsUntilTheNextDraw)
{
    // 0x0A is DarkCave and 0x04 is Rain, a kind that the dark cave does not draw itself. The
    // loaded value can therefore be told from a drawn one.
    std::optional<WorldData::WeatherMap> table = Read({0x01, 0x00, 0x00, 0x00, 0x0A, 0x04});
    ASSERT_TRUE(table);
    // The record is shared with the table, so this pointer still sees it after the table has moved
    // into the registry.
    std::shared_ptr<WeatherData> cave = table->at(Zone::DarkCave);
    EXPECT_EQ(cave->CurrentWeather(), Weather::Rain);
    WorldData::SetWeathers(std::move(table));
    // Cleared here so that the check at the end proves that UpdateWeathers set it.
    WorldData::SetChangedWeather(false);
    WorldData::UpdateWeathers();
    EXPECT_EQ(cave->CurrentWeather(), Weather::DarkCave);
    EXPECT_EQ(cave->Zone(), Zone::DarkCave);
    EXPECT_TRUE(WorldData::IsChangedWeather());
}

TEST_F(WeatherTest, DrawsFollowTheDesignData)
{
    // Plain on a winter day (day 25 of the year, key "26") never draws rain; every draw gives a weather.
    Info().Today()->Set(GameDate(192, 25, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    WeatherData plain(Zone::Plain);
    // The draw is random, so it is repeated to give a wrong kind a fair chance to show up.
    for (int i = 0; i < 50; ++i) {
        // Every draw on the plain reports true, also when it gives the same weather as before.
        EXPECT_TRUE(plain.UpdateWeather(Zone::Plain));
        const Weather w = plain.CurrentWeather();
        EXPECT_TRUE(w == Weather::Snow || w == Weather::Cloudy || w == Weather::Fine) << static_cast<int>(w);
    }
    // A zone without design data draws nothing.
    WeatherData indoor(Zone::Indoor);
    // A new record without design data stays Unknown, and its draw returns false.
    EXPECT_EQ(indoor.CurrentWeather(), Weather::Unknown);
    EXPECT_FALSE(indoor.UpdateWeather(Zone::Indoor));
}

TEST_F(WeatherTest, TheWeatherOfAnArea)
{
    Info().Today()->Set(GameDate(193, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_port1), Weather::Unknown) << "no table yet";
    // Indoor areas and the dungeons below have their weather without a table; only the open areas
    // need one.
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_kinghome), Weather::Fine) << "inside";
    EXPECT_EQ(WorldData::GetWeather(AreaName::dungeon_3_s), Weather::DarkCave);
    EXPECT_EQ(WorldData::GetWeather(AreaName::dungeon_2_k), Weather::DuskyForest);
    // A table with the plain alone, raining. It stays in place to the end, so the later changes
    // come from the date and not from a new draw.
    WorldData::SetWeathers(Read({0x01, 0x00, 0x00, 0x00, 0x02, 0x04}));
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_port1), Weather::Rain);
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_trail), Weather::Unknown) << "the forest has no entry";
    // The star day and the white night are clear outside.
    Info().Today()->Set(GameDate(193, 19, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    // The table still says Rain, but the date overrides it for the open area.
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_port1), Weather::Clear);
    Info().Today()->Set(GameDate(193, 20, GameDate::Hour::Night, GameDate::Koku::First).Value(), 0);
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_port1), Weather::Clear) << "year 193 is a dragon-cup year";
    Info().Today()->Set(GameDate(194, 20, GameDate::Hour::Night, GameDate::Koku::First).Value(), 0);
    // Same day and hour as the check before, one year on: without the cup year the table's rain
    // counts again.
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_port1), Weather::Rain);
    EXPECT_EQ(WorldData::GetWeather(AreaName::area_kinghome), Weather::Fine);
}

// The player's weather and sky: inside it is fine and the sky follows the plain; the white night
// is never dark, and a shady forest shows a fine sky.
TEST_F(WeatherTest, ThePlayersWeatherAndSky)
{
    using BG = WeatherData::Background;
    const auto at = [this](int32_t year, int32_t day, GameDate::Hour hour) {
        Info().Today()->Set(GameDate(year, day, hour, GameDate::Koku::First).Value(), 0);
    };
    at(194, 5, GameDate::Hour::Morning);
    // Weather and sky depend on where the player stands, so without a player both are Unknown,
    // whatever the date.
    EXPECT_EQ(WorldData::CurrentWeather(), Weather::Unknown) << "no player";
    EXPECT_EQ(WorldData::CurrentBackground(), BG::Unknown);
    auto player = testing::AddKingdomCitizen("Pat", 20, ProfileData::SexCode::Male);
    HumanData::SetPlayerId(player->ManId());
    WorldData::SetWeathers(Read({0x01, 0x00, 0x00, 0x00, 0x02, 0x04})); // the plain rains

    MoveTo(*player, AreaName::area_kinghome);
    EXPECT_EQ(WorldData::CurrentWeather(), Weather::Fine) << "inside";
    // Inside, weather and sky part ways: the room is Fine while the sky shows the plain's rain as
    // Cloudy.
    EXPECT_EQ(WorldData::CurrentBackground(), BG::Cloudy) << "the sky of the plain";
    MoveTo(*player, AreaName::area_port1);
    EXPECT_EQ(WorldData::CurrentWeather(), Weather::Rain);
    EXPECT_EQ(WorldData::getOutsideBG(), BG::Unknown);
    EXPECT_EQ(WorldData::CurrentBackground(), BG::Cloudy);
    at(194, 5, GameDate::Hour::Night);
    // It still rains, but the night hour decides the sky.
    EXPECT_EQ(WorldData::CurrentBackground(), BG::Night);

    at(193, 20, GameDate::Hour::Night); // the white night of a dragon-cup year
    EXPECT_EQ(WorldData::CurrentWeather(), Weather::Clear);
    EXPECT_EQ(WorldData::CurrentBackground(), BG::Fine) << "never Night";
    MoveTo(*player, AreaName::dungeon_1);
    // The dungeon keeps its own weather even in the white night, which makes the open areas Clear.
    EXPECT_EQ(WorldData::CurrentWeather(), Weather::ShadyForest);
    EXPECT_EQ(WorldData::CurrentBackground(), BG::Fine);
    at(194, 19, GameDate::Hour::Morning);
    // The hour is Morning, so this Night comes from the star day and not from the clock.
    EXPECT_EQ(WorldData::CurrentBackground(), BG::Night) << "the star day";
}

TEST_F(WeatherTest, SnowTendsTheFarmsAndCloudsDoNot)
{
    // Winter on the plain: snow, clouds or fine weather, drawn anew by each update.
    Info().Today()->Set(GameDate(193, 25, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    WorldData::initWeathers();
    int snowy = 0;
    int cloudy = 0;
    for (int round = 0; round < 40; ++round) {
        // A fresh garden each round puts the care points back to 0, so a plot shows the care of
        // this round's draw alone: 1 after snow or rain, otherwise 0.
        WorldData::InitializeGarden();
        WorldData::UpdateWeathers();
        const Weather weather = WorldData::GetWeather(AreaName::area_farm1);
        const bool wet = weather == Weather::Snow || weather == Weather::Rain;
        snowy += weather == Weather::Snow;
        cloudy += weather == Weather::Cloudy;
        const std::optional<FarmData::GardenList> plots = WorldData::FarmDatas()->Find(AreaName::area_farm1);
        ASSERT_TRUE(plots);
        for (const auto& plot : *plots) {
            EXPECT_EQ(plot->CarePoint(), wet ? 1 : 0) << "weather " << static_cast<int>(weather);
            EXPECT_EQ(plot->IsCareFinished(), wet);
        }
    }
    // Without these two checks the loop could pass having seen only wet or only dry rounds.
    EXPECT_GT(snowy, 0);
    EXPECT_GT(cloudy, 0);
}

TEST(WorldDataPreferences, CurrentAreaAndEventDungeon)
{
    testing::GameFixture game; // fresh preferences in a fresh data folder
    EXPECT_EQ(WorldData::EventDungeonId5488(), 0u);
    // The id is kept in the preferences as text and read back as a number, and cleaning stores "0"
    // rather than removing the key.
    engine::PlayerPrefs::SetString(WorldData::KeySaveDungeonId, "4711");
    EXPECT_EQ(WorldData::EventDungeonId5488(), 4711u);
    WorldData::CleanDungeonId5591(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(WorldData::KeySaveDungeonId), "0");
    EXPECT_EQ(WorldData::EventDungeonId5488(), 0u);

    engine::PlayerPrefs::SetString(WorldData::keyCurrentAreaName, "");
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::unknown) << "an empty value leaves it unknown";
    // InitCurrentAreaName stores its default only if the key is missing. An empty value counts as
    // present, so it stays.
    WorldData::InitCurrentAreaName();
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::unknown) << "the key exists, so nothing is stored";
    engine::PlayerPrefs::DeleteKey(WorldData::keyCurrentAreaName);
    WorldData::InitCurrentAreaName();
    EXPECT_EQ(engine::PlayerPrefs::GetString(WorldData::keyCurrentAreaName), "area_port1");
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::area_port1);
    // Resetting the registry does not touch the preferences, so the next lookup finds the area
    // again.
    WorldData::Reset();
    EXPECT_EQ(WorldData::LoadCurrentAreaName(), AreaName::area_port1) << "read back from the preferences";
}

} // namespace
} // namespace kingdom::world_data_weather_test
