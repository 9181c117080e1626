// Tests of SystemText and SystemTextExt: the ids other code computes with, the text table rules and the shipped English table.
#include "core/resources/SystemTextExt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <unistd.h>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace kingdom::system_text_ext_test {
namespace {

namespace fs = std::filesystem;

int32_t Id(SystemText t) { return static_cast<int32_t>(t); }

// Pins values that are used in arithmetic or stored as numbers, so that an insertion in the list
// that shifts later ids fails here. Sums show the distance from a group's first id:
// HomeCategoryTavern is 557 + 8, eight after HomeCategoryAll.
TEST(SystemTextTest, IdsThatOtherCodeComputesWithHold)
{
    struct Anchor {
        SystemText id;
        int32_t value;
    };
    const Anchor anchors[] = {
        {SystemText::None, 0},
        {SystemText::Agility, 72},
        {SystemText::OK, 83},
        {SystemText::Yes, 84},
        {SystemText::No, 85},
        {SystemText::Event, 199},
        {SystemText::YearDayFormat2, 263},
        {SystemText::MoneyFormat, 267},
        {SystemText::ButtonList, 378},
        {SystemText::SkipActionNone, 394},
        {SystemText::DungeonCannotEnter, 454},
        {SystemText::DungeonLicenseAll, 462},
        {SystemText::DailyHappyNewYear, 476},
        {SystemText::DailyEndTravelPC, 518},
        {SystemText::MissionSortOrderNew, 522},
        {SystemText::HomeCategoryAll, 557},
        {SystemText::HomeCategoryTavern, 557 + 8},
        {SystemText::MovingErrorMinor, 643 + 1},
        {SystemText::FortuneMessage, 802},
        {SystemText::NewMarryLabel, 822},
        {SystemText::MotyuLabel, 847},
        {SystemText::GibblePurchaseMessage, 853 + 1},
        {SystemText::SkillEffectValueAttack, 863},
        {SystemText::ActionCheck, 881},
        {SystemText::DictionaryTypeInsect, 913},
        {SystemText::DictionaryTypeRelic, 918},
        {SystemText::DungeonOutOfPeriod, 951},
        {SystemText::CharacterSelect, 952},
        {SystemText::HairColorWhite, 1004},
        {SystemText::BeardFull, 1016},
        {SystemText::MisisonGroupDaily, 1118 + 1},
        {SystemText::CalendarDescriptionFormat1, 1203},
        {SystemText::MorningKoku, 1222},
        {SystemText::HarvestDay, 1230},
        {SystemText::RelationUnknown, 1244},
        {SystemText::RelationOthers, 1244 + 61},
        {SystemText::Personality_0_0_0, 1320},
        {SystemText::Personality_3_3_3, 1320 + 63},
        {SystemText::HistoryDungeonSuccess, 1404},
        {SystemText::EffectValue, 1493},
        {SystemText::DungeonLicenseDragonSlayer, 1509},
        {SystemText::FullNameFormat, 1552},
        {SystemText::OutOfDatePvP, 1577},
        {SystemText::DungeonLicensePlayer, 1617},
        {SystemText::PlayerOfTheParty, 1654},
        {SystemText::CollectCostumesTelop, 1673},
        {SystemText::RemoveInteriorInArea, 1700},
        {SystemText::CriticalEventStartFormat2, 1720},
        {SystemText::TopicTitle, 1751},
        {SystemText::SortCategory, 1853},
    };
    // EXPECT rather than ASSERT, so one run names every anchor that has moved.
    for (const Anchor& a : anchors) {
        EXPECT_EQ(Id(a.id), a.value) << EnumUtility::GetName(a.id);
    }
}

TEST(SystemTextTest, DeclarationOrderAscendsWithoutSharedValuesAndNamesTravel)
{
// Expands each list entry to its bare enumerator and drops the entry's other arguments, which
// gives the members in the order they are declared.
#define KINGDOM_TEST_MEMBER(N, ...) SystemText::N,
    const SystemText declared[] = {KINGDOM_SYSTEM_TEXT_LIST(KINGDOM_TEST_MEMBER)};
#undef KINGDOM_TEST_MEMBER
    // The number of members, not the highest value: ids such as 1860 exist because some values are
    // unused. Adding a member means raising both counts.
    ASSERT_EQ(std::size(declared), 1826u);
    EXPECT_EQ(EnumUtility::Length<SystemText>(), 1826);
    std::set<std::string_view> names;
    for (size_t i = 0; i < std::size(declared); ++i) {
        if (i > 0) {
            // Strictly greater, so two members sharing a value fail as well as a wrong order. The
            // text cache takes its size from the last member and depends on this.
            EXPECT_GT(Id(declared[i]), Id(declared[i - 1])) << "after " << EnumUtility::GetName(declared[i - 1]);
        }
        const std::string_view name = EnumUtility::GetName(declared[i]);
        EXPECT_TRUE(names.insert(name).second) << name;
        // Name to value has to undo value to name, since text tables and templates refer to ids by
        // name.
        EXPECT_EQ(EnumUtility::Parse<SystemText>(name), declared[i]) << name;
    }
}

// Covers both ways of writing an id, by name and by number, and the near misses of each: wrong
// case, a leading blank, an unused value, a value past the end, a negative one, a list and an
// empty text.
TEST(SystemTextTest, TryParseTakesExactNamesAndValuesOfDeclaredMembers)
{
    struct Case {
        const char* text;
        bool ok;
        SystemText id;
    };
    const Case cases[] = {
        {"OK", true, SystemText::OK},
        {"83", true, SystemText::OK},
        {"0", true, SystemText::None},
        {"1853", true, SystemText::SortCategory},
        {"1856", true, SystemText::ServerSavePending},
        {"1859", true, SystemText::AccountFileLostConfirm},
        {"1860", true, SystemText::LocalSaveDamagedServerCopyUnusableNotice},
        {"ok", false, SystemText::None},
        {" OK", false, SystemText::None},
        {"197", false, SystemText::None}, // an unused id between Overwrite and Event
        {"1861", false, SystemText::None},
        {"-1", false, SystemText::None},
        {"OK,Yes", false, SystemText::None},
        {"", false, SystemText::None},
    };
    for (const Case& c : cases) {
        // Starts from a member that no case expects, so a failing parse passes only if tryParse
        // itself writes None. The case "0" also gives None but returns true, which is why the
        // result and the id are checked separately.
        SystemText id = SystemText::Name;
        EXPECT_EQ(SystemTextExt::tryParse(c.text, id), c.ok) << c.text;
        EXPECT_EQ(id, c.id) << c.text;
    }
}

// The text table comes from a temporary resource folder.
class SystemTextTableTest : public ::testing::Test {
protected:
    // The folder name holds the process id and the test name, so tests running in parallel
    // processes do not share files. The cache is static and outlives each test, so it is cleared
    // once the root points at the new folder; otherwise a table read by an earlier test would
    // answer.
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("system_text_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Text");
        engine::Resources::SetRoot(dir.string());
        SystemTextExt::ClearCache();
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    }
    // Root, language and cache belong to the whole process, so each is put back for the tests that
    // follow. The root is moved away before the folder it named is deleted.
    void TearDown() override
    {
        engine::Resources::SetRoot("");
        LanguageSettings::SetCurrentLanguage(Languages::English);
        SystemTextExt::ClearCache();
        fs::remove_all(dir);
    }
    // Replaces a table of the same name. The stream is a temporary that closes at the end of the
    // statement, so the text is on disk when the call returns.
    void WriteTable(const std::string& name, const std::string& text) { std::ofstream(dir / "Text" / name) << text; }

    // A member, so it exists before SetUp creates the game object and lasts until after TearDown.
    engine::Runtime runtime;
    fs::path dir;
};

// One table with a case for each rule. "No" and "85" are the same id, so the later entry replaces
// the earlier; of the two "Exist" entries the last counts; the number 5 is no text; "ok" and
// "NoSuchMember" match no member and must not disturb the others.
TEST_F(SystemTextTableTest, TableRulesForNamesValuesAndLineBreaks)
{
    WriteTable("SystemText_en.json", R"({
        "OK": "Fine",
        "ok": "lower case is no member",
        "Yes": "",
        "No": "one\\ntwo",
        "85": "by value, later wins",
        "Close": 5,
        "NoSuchMember": "ignored",
        "Exist": "first",
        "Exist": "second"
    })");
    // This first lookup reads the whole table; the ones below are answered from the cache.
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "Fine");
    EXPECT_EQ(SystemTextExt::GetText(SystemText::Yes), std::nullopt) << "an empty text is no text";
    EXPECT_EQ(SystemTextExt::GetText(SystemText::No), "by value, later wins");
    EXPECT_EQ(SystemTextExt::GetText(SystemText::Close), std::nullopt);
    EXPECT_EQ(SystemTextExt::GetText(SystemText::Exist), "second");
    EXPECT_EQ(SystemTextExt::GetText(SystemText::Cancel), std::nullopt) << "not in the table";
    // Values outside the list, above and below: both have to miss the range check rather than
    // index the cache.
    EXPECT_EQ(SystemTextExt::GetText(static_cast<SystemText>(99999)), std::nullopt);
    EXPECT_EQ(SystemTextExt::GetText(static_cast<SystemText>(-1)), std::nullopt);

    // The file changes but the language does not, and nothing clears the cache, so the old text
    // stays.
    WriteTable("SystemText_en.json", R"({"OK": "changed"})");
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "Fine") << "the table is read once per language";
}

// Titles made of two or three texts: English parts them with one blank unless a text brings its
// own; Japanese joins them as they are.
TEST(SystemTextTest, JoinedWordsArePartedOnceInEnglishOnly)
{
    // Neither text brings a blank, so one is added. In the next two cases " roster" and "
    // teachers'" start with their own, and no second one may appear.
    EXPECT_EQ(SystemTextExt::JoinWords({"Farmers", "Events"}), "Farmers Events");
    EXPECT_EQ(SystemTextExt::JoinWords({"School", "Student", " roster"}), "School Student roster");
    EXPECT_EQ(SystemTextExt::JoinWords({"School", " teachers'", " roster"}), "School teachers' roster");
    // Empty texts at either end must not leave a stray blank.
    EXPECT_EQ(SystemTextExt::JoinWords({"", "Lessons", ""}), "Lessons");
    // The language is a global setting and this test has no fixture to restore it, so it is set
    // back by hand below. The check between uses EXPECT, which does not leave the test early.
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_EQ(SystemTextExt::JoinWords({"学校", "授業"}), "学校授業");
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

// Two layers of escapes are at work. JSON turns the file's a\\nb\\\\nc into a, backslash, n, b,
// two backslashes, n, c; then each backslash followed by n becomes a line break. Of the two
// backslashes before the last n, the first therefore stays. In "Yes" JSON itself already yields a
// line break, which passes through unchanged.
TEST_F(SystemTextTableTest, BackslashNBecomesALineBreak)
{
    WriteTable("SystemText_en.json", R"({"OK": "a\\nb\\\\nc", "Yes": "x\ny"})");
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "a\nb\\\nc");
    EXPECT_EQ(SystemTextExt::GetText(SystemText::Yes), "x\ny");
}

TEST_F(SystemTextTableTest, AMissingOrUnreadableTableGivesNoTexts)
{
    // No file has been written yet, so this is the case of the missing table.
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), std::nullopt);

    WriteTable("SystemText_en.json", R"(["OK"])");
    // The failed read above is remembered, so without this the new file would not be looked at.
    SystemTextExt::ClearCache();
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), std::nullopt);
    // None is id 0, the one entry a failed read leaves in range. It would also show an array being
    // walked like a table, since its first element has the key "0" and would become the text of
    // None.
    EXPECT_EQ(SystemTextExt::GetText(SystemText::None), std::nullopt);
}

// Only one language is held at a time, so the switch to Japanese and the switch back each read a
// table again. Nothing calls ClearCache in between: the language comparison in the lookup has to
// notice the change alone.
TEST_F(SystemTextTableTest, ALanguageChangeReadsTheOtherTable)
{
    WriteTable("SystemText_en.json", R"({"OK": "OK"})");
    WriteTable("SystemText_jp.json", R"({"OK": "はい"})");
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "OK");
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "はい");
    LanguageSettings::SetCurrentLanguage(Languages::English);
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "OK");
}

// The shipped English table, read from the real resource folder.
class ShippedSystemTextTest : public ::testing::Test {
protected:
    // Leaves the resource root as it is, and clears the cache so that texts from another test's
    // temporary folder cannot stand in for the shipped ones.
    void SetUp() override
    {
        SystemTextExt::ClearCache();
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    }
    void TearDown() override { SystemTextExt::ClearCache(); }
    engine::Runtime runtime;
};

TEST_F(ShippedSystemTextTest, EveryTextTheBuiltScreensUseIsThere)
{
    const SystemText used[] = {
        SystemText::OK,           SystemText::CommunicationError,      SystemText::UpdateGoTitle,
        SystemText::BrokenSave,   SystemText::BrokenReload,            SystemText::BrokenReport,
        SystemText::PausePanelMessage, SystemText::DateTimeViewFormatShort, SystemText::DateTimeViewFormatLong,
        SystemText::NameSeparator,
    };
    for (SystemText id : used) {
        auto text = SystemTextExt::GetText(id);
        // ASSERT, because the text is dereferenced on the next line and again after the loop for
        // CommunicationError.
        ASSERT_TRUE(text.has_value()) << EnumUtility::GetName(id);
        // A backslash left over would mean a line code that was not turned into a break and would
        // show on screen.
        EXPECT_EQ(text->find('\\'), std::string::npos) << EnumUtility::GetName(id);
    }
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "OK");
    EXPECT_NE(SystemTextExt::GetText(SystemText::CommunicationError)->find('\n'), std::string::npos);
    // The id is declared but the table gives it no text, so a declared id alone does not promise
    // one.
    EXPECT_EQ(SystemTextExt::GetText(SystemText::Address), std::nullopt) << "an id without a text";
}

// The repository's folders of game code and the templates, read from the resource folder's parent.
fs::path SourceRoot() { return fs::path(engine::Resources::BuiltInRoot()).parent_path(); }

// A file that cannot be opened reads as an empty string without an error; the minimum count of
// names in the scan below catches a run that read nothing.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every system text id that the game's code names (SystemText::Name in a source outside the tests)
// and every id a template's system text label names has an English text.
TEST_F(ShippedSystemTextTest, EveryTextTheCodeOrATemplateNamesHasAnEnglishText)
{
    // Used in the failure messages only; the texts themselves come through GetText.
    const std::string table = "resources/Text/SystemText_en.txt";
    const auto hasText = [](const std::string& name) {
        SystemText id = SystemText::None;
        return SystemTextExt::tryParse(name, id) && SystemTextExt::GetText(id).has_value();
    };
    // Game code: every folder but the tests' own, the tools and the build trees.
    const std::set<std::string> skipped{"testing", "fuzz", "tools", "bench", "resources", "scripts", "build", "cmake"};
    // Captures the identifier after "SystemText::", also inside comments and strings.
    // "SystemTextExt::" does not match, as the colons must follow directly.
    const std::regex named(R"(SystemText::([A-Za-z_][A-Za-z0-9_]*))");
    size_t names = 0;
    for (const auto& top : fs::directory_iterator(SourceRoot())) {
        const std::string folder = top.path().filename().string();
        // Files lying directly in the source root are passed over too, as are hidden folders and
        // every folder whose name starts with "build".
        if (!top.is_directory() || folder.starts_with(".") || folder.starts_with("build") || skipped.contains(folder)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const std::string file = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || file.ends_with("_test.cpp") || (ext != ".cpp" && ext != ".h" && ext != ".inc")) {
                continue;
            }
            // Has to be a named variable: the regex iterators point into this string for as long
            // as the loop runs.
            const std::string text = ReadAll(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
                SystemText id = SystemText::None;
                if (!SystemTextExt::tryParse((*it)[1].str(), id)) {
                    continue; // a member of the class, not an id
                }
                // Counts each mention, so an id named in ten places adds ten.
                ++names;
                EXPECT_TRUE(hasText((*it)[1].str())) << table << " has no text for " << (*it)[1].str() << ", which "
                                                     << fs::relative(entry.path(), SourceRoot()).string() << " names";
            }
        }
    }
    // Without a lower bound the test would pass with nothing checked if the root were wrong or the
    // filters skipped everything.
    EXPECT_GT(names, 1000u) << "the scan found the code";

    // Templates: a label with a SystemTextLabel shows the text its scene text names.
    const fs::path prefab = SourceRoot() / "resources/Prefab";
    for (const auto& entry : fs::recursive_directory_iterator(prefab)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // With exceptions turned off, text that is not valid JSON gives a discarded value, which
        // is no object, so visit returns at once.
        const nlohmann::ordered_json tree = nlohmann::ordered_json::parse(ReadAll(entry.path()), nullptr, false);
        // A std::function rather than auto, because the lambda calls itself by name for the
        // children. The parent's path is carried down only to tell in a failure which label is
        // meant, such as /Panel/Title.
        std::function<void(const nlohmann::ordered_json&, const std::string&)> visit = [&](const nlohmann::ordered_json& o,
                                                                                          const std::string& parent) {
            if (!o.is_object()) {
                return;
            }
            const std::string path = parent + "/" + o.value("name", std::string("?"));
            bool systemLabel = false;
            std::string shown;
            // The marker and the label's text sit in two separate components that may come in
            // either order, so all are read before anything is decided.
            for (const auto& c : o.value("components", nlohmann::ordered_json::array())) {
                systemLabel = systemLabel || c.value("type", "") == "SystemTextLabel";
                if (c.value("type", "") == "UILabel" && c.contains("fields")) {
                    shown = c["fields"].value("text", std::string());
                }
            }
            // An empty scene text is the screen's to set.
            if (systemLabel && !shown.empty()) {
                EXPECT_TRUE(hasText(shown)) << fs::relative(entry.path(), SourceRoot()).string() << ": the label " << path
                                            << " names \"" << shown << "\", which has no text in " << table;
            }
            for (const auto& child : o.value("children", nlohmann::ordered_json::array())) {
                visit(child, path);
            }
        };
        visit(tree, "");
    }
}

// Runs without a fixture, so there is no runtime and no ResourceLoad component, and a text still
// has to be found.
TEST(ShippedSystemTextWithoutInstanceTest, TheDevelopmentCopyServesBeforeTheGameSystemExists)
{
    // Forces a real read; a table cached by an earlier test would make the check pass without one.
    SystemTextExt::ClearCache();
    // The precondition of the test: with an instance present, the lookup would not exercise the
    // case meant here.
    ASSERT_EQ(ResourceLoad::Instance(), nullptr);
    EXPECT_EQ(SystemTextExt::GetText(SystemText::OK), "OK");
    SystemTextExt::ClearCache();
}

} // namespace
} // namespace kingdom::system_text_ext_test
