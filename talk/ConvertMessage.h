// ConvertMessage: the master message keywords of a text, motion name or face, chosen for one speaker and one listener at this moment.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MessageCondition.h"
#include "people/family/BloodData.h"
#include "world/calendar/GameDate.h"
#include "world/calendar/WeatherData.h"

namespace kingdom {

class AnimalData;
class HumanData;
class MasterMessage;

class ConvertMessage {
public:
    static constexpr std::string_view headKey = "$(";
    static constexpr std::string_view footKey = ")$";
    // One conversion stops after this many replacements: a row bringing back its own keyword
    // would repeat for ever.
    static constexpr int32_t MaxReplace = 64;

    // Person codes tested on one person, and against the partner.
    static const std::array<MsgPerson, 31> listSingles;
    static const std::array<MsgPerson, 49> listPairs;

    // The context of the present moment for these two.
    ConvertMessage(AnimalData* speaker, AnimalData* listener);

    // Text variant: each keyword by its row's text; motion variant: by the row's motion; face
    // variant: the first keyword's row's face number, as the whole answer.
    static std::string Convert(const std::string& msg, AnimalData* speaker, AnimalData* listener, bool isMotion,
                               bool isFace);
    // The text between the first "$(" and the first ")$" after it; none when absent or empty.
    static std::optional<std::string> getKeyword(std::string_view text);

    // All seven conditions of the row hold; a missing row never fits.
    bool TestCondition(const MasterMessage* row) const;

    GameDate::Hour CurHour() const { return curHour; }
    WeatherData::WeatherType CurWeather() const { return curWeather; }

private:
    bool testHour(MsgHour hour) const;
    bool testWeather(MsgWeather weather) const;
    bool testSeason(MsgSeason season, const HumanData* spk, const HumanData* lsn) const;
    bool testPerson(MsgPerson code, AnimalData* man) const;
    static bool testCharacter(MsgCharacter code, const AnimalData* man);
    bool isMatchDay() const;

    GameDate::Hour curHour = GameDate::Hour::Morning;
    WeatherData::WeatherType curWeather = WeatherData::WeatherType::Unknown;
    GameDate::Season curSeasonV = GameDate::Season::None;
    GameDate::Season curSeason4 = GameDate::Season::None;
    AnimalData* speaker;
    AnimalData* listener;
    BloodData::Relation me2you = BloodData::Relation::Unknown;
    BloodData::Relation you2me = BloodData::Relation::Unknown;
};

} // namespace kingdom
