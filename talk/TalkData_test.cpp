// Tests of the talk lines: the line reader's field rules, look-up by position, the opener lists, faces and emotion effects.
#include "talk/TalkData.h"

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"

#include <fstream>
#include <iterator>
#include <map>

#include "people/kinds/MofuData.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "talk/ConvertMessage.h"
#include "talk/TalkCondition.h"
#include "talk/TalkEffect.h"
#include "devserver/MasterRoutes.h"
#include "testing/WorldFixture.h"

namespace kingdom::talk_data_test {
namespace {

class TalkDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        TalkData::ResetClassState();
    }
    void TearDown() override
    {
        TalkData::ResetClassState();
        ResourceLoad::Unload();
        WorldFixture::TearDown();
    }

    engine::Runtime runtime;

    static TalkData::msgData Line(const std::string& text) { return TalkData::msgData::Parse(text); }
};

TEST_F(TalkDataTest, AFullLineReadsEveryField)
{
    const auto m = Line(R"({ 12, 3, {1, 57}, {13, 14}, 2, "wave", 5, 44, 0, "Hello\nthere", "Greet\n" },)");
    EXPECT_EQ(m.MessageId(), 12);
    EXPECT_EQ(m.Priority(), 3);
    EXPECT_EQ(m.CheckId(), (std::vector<int32_t>{1, 57}));
    EXPECT_EQ(m.AnswerId(), (std::vector<int32_t>{13, 14}));
    EXPECT_EQ(m.Face(), 2);
    EXPECT_EQ(m.MotionName(), "wave");
    EXPECT_EQ(m.HeadIcon(), 5);
    EXPECT_EQ(m.EffectId(), 44);
    EXPECT_EQ(m.OptionId(), 0);
    EXPECT_EQ(m.MessageText(), "Hello\nthere");
    EXPECT_EQ(m.TitleText(), "Greet\\n");
}

TEST_F(TalkDataTest, PrioritiesAndLists)
{
    const auto priority = [](const std::string& p) {
        return Line("{ 1, " + p + R"(, { }, { }, 1, "", 0, 0, 0, "a", "" },)");
    };
    for (const char* p : {"0", "1", "-5"}) {
        EXPECT_EQ(priority(p).Priority(), 1) << p;
    }
    EXPECT_FALSE(priority("9999").IsPriority());
    EXPECT_TRUE(priority("10000").IsPriority());

    // Two adjacent braces fail the line; a blank between them is an empty list.
    const auto bad = Line(R"({ 4, 2, {}, { }, 1, "", 0, 0, 0, "a", "" },)");
    EXPECT_EQ(bad.MessageId(), 0);
    EXPECT_EQ(bad.Priority(), 0);
    EXPECT_EQ(bad.Face(), 1);
    const auto empty = Line(R"({ 4, 2, { }, { }, 1, "", 0, 0, 0, "a", "" },)");
    EXPECT_EQ(empty.MessageId(), 4);
    EXPECT_TRUE(empty.CheckId().empty());

    EXPECT_EQ(Line(R"({ 4, 2, {1, x, 5}, { }, 1, "", 0, 0, 0, "a", "" },)").CheckId(),
              (std::vector<int32_t>{1, 5}));
    // A list field that is not a brace list makes the line unusable.
    EXPECT_EQ(Line(R"({ 4, 2, 7, { }, 1, "", 0, 0, 0, "a", "" },)").MessageId(), 0);
}

TEST_F(TalkDataTest, LinesThatFail)
{
    for (const char* text : {
             R"({ 4, 2, { }, { }, 1, "", 0, 0, 0, "a", "" })",    // no final comma
             R"(  4, 2, { }, { }, 1, "", 0, 0, 0, "a", "" },)",   // no start brace
             R"({ 4, 2, { }, { }, 1, "" 0, 0, 0, "a", "" },)",    // no comma after the motion
             R"({ 4, 2, { }, { }, 1, "", 0, 0, 0, "a, "" },)",    // the text swallows the quote
             R"({ 4, 2, { }, { }, 1, "", 0, 0, 0, "a)",           // no closing quote
         }) {
        EXPECT_EQ(Line(text).MessageId(), 0) << text;
    }
    // An empty integer field reads 0 and leaves its comma for the next field, so the line shifts.
    EXPECT_EQ(Line(R"({ 4,, { }, { }, 1, "", 0, 0, 0, "a", "" },)").MessageId(), 0);
    // A field of blanks is not empty: it reads 0 and takes its comma.
    EXPECT_EQ(Line(R"({ 4, , { }, { }, 1, "", 0, 0, 0, "a", "" },)").MessageId(), 4);
}

TEST_F(TalkDataTest, LinesAreFoundByPosition)
{
    const std::string line = R"(, 2, { }, { }, 1, "", 0, 0, 0, "x", "" },)";
    TalkData::SetTables(TalkData::ReadTalkLines({"header", "{ 1" + line, "", "   ", "{ 3" + line, "{ 4" + line,
                                                 "{ 5" + line, "{ 6" + line, "\t", "{ 7" + line, ""}),
                        {}, {});
    ASSERT_NE(TalkData::getTalkData(1), nullptr);
    // The blank line takes position 2; the empty one is dropped.
    EXPECT_EQ(TalkData::getTalkData(2), nullptr);
    EXPECT_NE(TalkData::getTalkData(3), nullptr);
    // The id 7 stands at position 8: a look-up of 7 reads the blank line at 7, one of 8 reads the
    // line with id 7, which is not 8; neither finds it.
    EXPECT_EQ(TalkData::getTalkData(7), nullptr);
    EXPECT_EQ(TalkData::getTalkData(8), nullptr);
    EXPECT_NE(TalkData::getTalkData(6), nullptr);
    EXPECT_EQ(TalkData::getTalkData(0), nullptr);
    EXPECT_EQ(TalkData::getTalkData(-1), nullptr);
    EXPECT_EQ(TalkData::getTalkData(9), nullptr);
    EXPECT_EQ(TalkData::HeadIconID(9), 0);
    EXPECT_EQ(TalkData::HeadIconID(1), 0);
}

TEST_F(TalkDataTest, OpenerListsEndAtTheFirstWord)
{
    EXPECT_EQ(TalkData::ReadIdLines({"12", "", " 15 ", "word", "20"}), (std::vector<int32_t>{12, 15}));
    EXPECT_TRUE(TalkData::TalkNewDatas().empty());
}

TEST_F(TalkDataTest, ShippedTablesLoad)
{
    TalkData::Initialize();
    EXPECT_FALSE(TalkData::TalkNewDatas().empty());
    EXPECT_FALSE(TalkData::TalkSpotDatas().empty());
    EXPECT_NE(TalkData::getTalkData(1), nullptr);
    EXPECT_EQ(TalkData::getFaceData(0), nullptr);
    EXPECT_EQ(TalkData::getFaceData(14), nullptr);
    ASSERT_NE(TalkData::getFaceData(13), nullptr);
    EXPECT_EQ(TalkData::getFaceData(2)->mouse, HumanData::Expression::Positive);
}

// Every shipped line is usable and names only lines, slots, effects, faces and icons that exist and work.
TEST_F(TalkDataTest, ShippedLinesAreConsistent)
{
    TalkData::Initialize();
    const auto lines = ResourceLoad::Textlines(LanguageSettings::GetResourceFileName({}, TalkData::fileTalkData, {}));
    ASSERT_TRUE(lines.has_value());
    const std::vector<TalkData::msgData> table = TalkData::ReadTalkLines(*lines);
    ASSERT_GT(table.size(), 1u);
    for (size_t pos = 1; pos < table.size(); ++pos) {
        const TalkData::msgData& m = table[pos];
        const std::string where = "TalkData_en line at position " + std::to_string(pos);
        EXPECT_EQ(m.MessageId(), static_cast<int32_t>(pos)) << where << ": id must equal position";
        for (const int32_t c : m.CheckId()) {
            EXPECT_TRUE(c >= 0 && c < TalkCondition::TableLength) << where << ": condition " << c;
            EXPECT_TRUE(TalkCondition::IsBuiltSlot(c)) << where << ": condition " << c << " has no test yet";
        }
        for (const int32_t a : m.AnswerId()) {
            EXPECT_NE(TalkData::getTalkData(a), nullptr) << where << ": answer " << a;
        }
        EXPECT_TRUE(TalkEffect::IsBuiltSlot(m.EffectId())) << where << ": effect " << m.EffectId() << " does nothing yet";
        EXPECT_TRUE(m.Face() >= 0 && m.Face() < TalkData::faceLimit) << where << ": face " << m.Face();
        EXPECT_TRUE(m.HeadIcon() >= 0 && m.HeadIcon() <= TalkData::Emotion13) << where << ": icon " << m.HeadIcon();
        EXPECT_FALSE(m.MessageText().empty()) << where;
    }
    for (const auto* list : {&TalkData::TalkNewDatas(), &TalkData::TalkSpotDatas()}) {
        ASSERT_FALSE(list->empty());
        for (const int32_t id : *list) {
            EXPECT_NE(TalkData::getTalkData(id), nullptr) << "opener " << id;
        }
    }
    for (int32_t face = 1; face < TalkData::faceLimit; ++face) {
        EXPECT_NE(TalkData::getFaceData(face), nullptr) << "FaceData " << face;
    }
}

// Every keyword of a shipped line's text or motion has rows in the development server's message
// table, and its last row holds without conditions, so every talk finds a variant.
TEST_F(TalkDataTest, ShippedKeywordsEndInAnUnconditionedRow)
{
    const std::filesystem::path file = devserver::SampleMasterFolder() / "master_message.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<engine::JsonValue> json = engine::Json::Parse(text);
    ASSERT_TRUE(json && json->contains("rows")) << file;
    std::map<std::string, bool> lastIsOpen;
    for (const engine::JsonValue& row : (*json)["rows"]) {
        bool open = true;
        for (const char* cond : {"hour", "weather", "season", "speaker", "listener", "character", "you_char"}) {
            open = open && (!row.contains(cond) || row[cond].get<std::string>().empty() || row[cond] == "None");
        }
        lastIsOpen[row.value("key", "")] = open;
    }
    const auto lines = ResourceLoad::Textlines(LanguageSettings::GetResourceFileName({}, TalkData::fileTalkData, {}));
    ASSERT_TRUE(lines.has_value());
    int32_t keywords = 0;
    for (const TalkData::msgData& m : TalkData::ReadTalkLines(*lines)) {
        for (std::string rest : {m.MessageText(), m.MotionName()}) {
            while (const std::optional<std::string> key = ConvertMessage::getKeyword(rest)) {
                ++keywords;
                const auto it = lastIsOpen.find(*key);
                ASSERT_NE(it, lastIsOpen.end()) << "line " << m.MessageId() << ": no row for " << *key << " in " << file;
                EXPECT_TRUE(it->second) << "line " << m.MessageId() << ": the last row of " << *key << " has conditions";
                rest = rest.substr(rest.find(")$", rest.find("$(")) + 2);
            }
        }
    }
    EXPECT_GT(keywords, 0) << "the shipped lines use keywords";
}

TEST_F(TalkDataTest, EmotionNamesOfTheScreenAndTheField)
{
    EXPECT_EQ(TalkData::GetEmotionName(11, true), "talk_emotion_11");
    EXPECT_EQ(TalkData::GetEmotionName(6, false), "area_emotion_6");
    EXPECT_FALSE(TalkData::GetEmotionName(0, true).has_value());
    EXPECT_FALSE(TalkData::GetEmotionName(0, false).has_value());
}

TEST_F(TalkDataTest, EmotionsNeedABeing)
{
    auto mob = AddBeing<MofuData>();
    // Neither a missing being nor one off screen fails.
    TalkData::AddEmotionEffect(nullptr, 3, false);
    TalkData::AddEmotionEffect(mob.get(), 3, true);
    TalkData::AddEmotionEffect(mob.get(), 0, false);
    EXPECT_FALSE(mob->IsView());
}

} // namespace
} // namespace kingdom::talk_data_test
