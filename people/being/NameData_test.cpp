// Tests of the random names: the shipped name lists per language, names not in use, and the fit of long texts.
#include "people/being/NameData.h"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "core/util/Utf16.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::name_data_test {
namespace {

// Runs the name drawing against the text resources and the world's registry of citizens. Each
// fixture test starts with forgotten lists and a ResourceLoad component, and the teardown puts
// back the static state the tests change: the lists, the resource root and the language. The tests
// compare drawn names with what loader() returns, add citizens to force collisions, and point the
// root at an empty directory to make the lists vanish. The fit of long texts needs no fixture,
// since it depends on its argument alone.
class NameDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The slots are static and outlast a single test, so names read earlier in the process
        // could otherwise answer here without any read.
        NameData::Reset();
        holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
    }
    void TearDown() override
    {
        NameData::Reset();
        engine::Resources::SetRoot("");
        LanguageSettings::SetCurrentLanguage(Languages::English);
        WorldFixture::TearDown();
    }

    // As a member it is built before SetUp() runs and destroyed after TearDown(), so it exists for
    // as long as the test uses engine objects.
    engine::Runtime runtime;
    engine::GameObject* holder = nullptr;
};

TEST_F(NameDataTest, EveryListLoadsInEachLanguageWithDistinctUsableNames)
{
    for (Languages language : {Languages::English, Languages::Japanese}) {
        // loader() asks for the current language on each call and fills no slot, so the switch
        // needs no Reset() here.
        LanguageSettings::SetCurrentLanguage(language);
        std::set<std::string> all;
        for (const char* list : {"NameMale", "NameFemale", "NameFamily"}) {
            const std::vector<std::string> names = NameData::loader(list);
            EXPECT_GE(names.size(), 24u) << list << " " << static_cast<int>(language);
            // The set drops repeats, so equal sizes prove that the names are distinct.
            const std::set<std::string> unique(names.begin(), names.end());
            EXPECT_EQ(unique.size(), names.size()) << list << " has a name twice";
            for (const std::string& name : names) {
                EXPECT_FALSE(name.empty());
                EXPECT_LE(name.size(), NameData::MaxTextBytes);
                // loader() trims only the ends of a line, so this catches a blank inside a name.
                EXPECT_EQ(name.find_first_of(" \t\r\n"), std::string::npos) << name;
                // The character creation draws from these lists and refuses a longer name.
                EXPECT_LE(Utf16::Length(name), WorldData::CharacterNameLimit()) << name;
                all.insert(name);
            }
        }
        EXPECT_FALSE(all.empty());
    }
    LanguageSettings::SetCurrentLanguage(Languages::English);
    const std::vector<std::string> english = NameData::loader("NameMale");
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_NE(NameData::loader("NameMale"), english) << "each language has its own list";
    EXPECT_TRUE(NameData::loader("NameNobody").empty());
}

TEST_F(NameDataTest, DrawnNamesComeFromTheSexsListAndUnknownHasNone)
{
    const std::vector<std::string> male = NameData::loader("NameMale");
    const std::vector<std::string> female = NameData::loader("NameFemale");
    const std::vector<std::string> family = NameData::loader("NameFamily");
    // The draws are random, so the loop takes a sample; membership in the right list must hold
    // whichever names come up.
    for (int i = 0; i < 20; ++i) {
        const std::optional<std::string> m = NameData::Name(ProfileData::SexCode::Male);
        ASSERT_TRUE(m.has_value());
        EXPECT_NE(std::find(male.begin(), male.end(), *m), male.end()) << *m;
        const std::optional<std::string> f = NameData::Name(ProfileData::SexCode::Female);
        ASSERT_TRUE(f.has_value());
        EXPECT_NE(std::find(female.begin(), female.end(), *f), female.end()) << *f;
        const std::optional<std::string> n = NameData::Family();
        ASSERT_TRUE(n.has_value());
        EXPECT_NE(std::find(family.begin(), family.end(), *n), family.end()) << *n;
    }
    EXPECT_EQ(NameData::Name(ProfileData::SexCode::Unknown), std::nullopt);
    EXPECT_EQ(NameData::rndName(nullptr), std::nullopt);
    // Null and empty are separate cases: rndName() tests the pointer before it looks at the list.
    const std::vector<std::string> empty;
    EXPECT_EQ(NameData::rndName(&empty), std::nullopt);
}

TEST_F(NameDataTest, NamesInUseAreAvoidedAsFarAsTheDrawsAllow)
{
    const std::vector<std::string> male = NameData::loader("NameMale");
    // Half the names are in use: a name in use comes back only when 32 draws all hit one.
    std::set<std::string> used;
    // Takes the entries 0, 2, 4 and so on, leaving the odd ones free. For a list of even size, a
    // uniform draw hits a used name 32 times running with a chance of 1 in 2^32.
    for (size_t i = 0; i < male.size(); i += 2) {
        AddCitizen(male[i]);
        used.insert(male[i]);
    }
    for (int i = 0; i < 20; ++i) {
        const std::optional<std::string> name = NameData::Name(ProfileData::SexCode::Male);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(used.count(*name), 0u) << *name;
    }
    // The odd entries follow, so that no free name is left and draw() has to run to its limit.
    for (size_t i = 1; i < male.size(); i += 2) {
        AddCitizen(male[i]);
    }
    // With every name in use a name is still given.
    EXPECT_TRUE(NameData::Name(ProfileData::SexCode::Male).has_value());
}

TEST_F(NameDataTest, AMissingListIsLookedForAgain)
{
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "kingdom-names-empty";
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty.string());
    ResourceLoad::Unload();
    // Nothing has been drawn since SetUp() cleared the slots, so this call has to read and meets
    // the empty directory.
    EXPECT_EQ(NameData::Name(ProfileData::SexCode::Female), std::nullopt);
    EXPECT_EQ(NameData::Family(), std::nullopt);
    engine::Resources::SetRoot("");
    ResourceLoad::Unload();
    // No Reset() comes before this: it passes because list() left the slot unset after the failed
    // read.
    EXPECT_TRUE(NameData::Name(ProfileData::SexCode::Female).has_value());
    std::filesystem::remove_all(empty);
}

TEST(NameDataFit, LongTextsAreCutAtACharacterBoundary)
{
    EXPECT_EQ(NameData::FitRecordText("Ina"), "Ina");
    const std::string exact(255, 'a');
    EXPECT_EQ(NameData::FitRecordText(exact), exact);
    // The text is 257 bytes long. The cut starts at index 255, inside the letter, and steps back
    // over 255 and 254 to its first byte at 253, so the whole letter goes.
    std::string four = std::string(253, 'a') + "\xF0\x9F\x90\x89"; // a four-byte letter from byte 254
    EXPECT_EQ(NameData::FitRecordText(four), std::string(253, 'a'));
    // One-byte letters have no continuation bytes, so the cut stays at the full 255.
    EXPECT_EQ(NameData::FitRecordText(std::string(400, 'b')).size(), 255u);
}

} // namespace
} // namespace kingdom::name_data_test
