// Tests of the regular expressions: named groups, case-insensitive matching, the dot over line breaks and walking the matches.
#include "platform/codec/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::regex_test {
namespace {

// Runs one image-tag pattern through Regex and checks what the matches report. Both lazy parts
// stop as early as they can, the group at the next quote and the tail at the next >, so two tags
// in a text stay two matches. The helper walks a text from Match through NextMatch until Success()
// is false, and the tests vary the options, the pattern and the start.
constexpr const char* imageTag = "<img src=\"(?<text>.*?)\".*?>";

std::vector<std::string> names(const Regex& regex, const std::string& text)
{
    std::vector<std::string> found;
    // A failed match ends the walk, so a text without a tag gives an empty list.
    for (RegexMatch m = regex.Match(text); m.Success(); m = m.NextMatch()) {
        found.push_back(m.Group("text").value_or("?"));
    }
    return found;
}

TEST(RegexTest, TheNamedGroupGivesEachTagsNameAndTheMatchItsPlace)
{
    const Regex regex(imageTag, Regex::Options::IgnoreCase | Regex::Options::Singleline);
    ASSERT_TRUE(regex.IsValid()) << regex.Error();
    const std::string text = "Before <img src=\"a.png\" width=\"3\"> middle <img src=\"b\">";
    const RegexMatch first = regex.Match(text);
    ASSERT_TRUE(first.Success());
    // "Before " takes seven characters, so the tag starts at index 7.
    EXPECT_EQ(first.Index(), 7u);
    EXPECT_EQ(first.Value(), "<img src=\"a.png\" width=\"3\">");
    EXPECT_EQ(first.Group("text"), "a.png");
    EXPECT_EQ(first.Group("none"), std::nullopt) << "no group of that name";
    EXPECT_EQ(names(regex, text), (std::vector<std::string>{"a.png", "b"}));
}

TEST(RegexTest, CaseAndLineBreaksMatchOnlyWithTheirOptions)
{
    const std::string upper = "<IMG SRC=\"x\">";
    // The break lies between the closing quote and the >, so only a dot that crosses lines lets
    // the tail reach the end of the tag.
    const std::string broken = "<img src=\"x\"\nalt=\"y\">";
    struct Case {
        Regex::Options options;
        bool upperFound;
        bool brokenFound;
    };
    for (const Case& c : {Case{Regex::Options::None, false, false}, Case{Regex::Options::IgnoreCase, true, false},
                          Case{Regex::Options::Singleline, false, true},
                          Case{Regex::Options::IgnoreCase | Regex::Options::Singleline, true, true}}) {
        const Regex regex(imageTag, c.options);
        EXPECT_EQ(regex.Match(upper).Success(), c.upperFound) << static_cast<int>(c.options);
        EXPECT_EQ(regex.Match(broken).Success(), c.brokenFound) << static_cast<int>(c.options);
    }
}

TEST(RegexTest, ABadPatternNeverMatchesAndEmptyMatchesMoveOn)
{
    const Regex bad("(?<open", Regex::Options::None);
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.Error().empty());
    EXPECT_FALSE(bad.Match("anything").Success());

    const Regex empty("x*", Regex::Options::None);
    int count = 0;
    // The bound of 10 ends the loop even if NextMatch stayed on the same empty match. The expected
    // 3 also shows that é, two bytes in UTF-8, is stepped over as one character.
    for (RegexMatch m = empty.Match("aé"); m.Success() && count < 10; m = m.NextMatch()) {
        ++count;
    }
    EXPECT_EQ(count, 3) << "before a, before é and at the end, each once";
    EXPECT_FALSE(Regex("a", Regex::Options::None).Match("abc", 4).Success()) << "a start past the end";
}

} // namespace
} // namespace engine::regex_test
