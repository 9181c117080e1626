// The README's list of road steps is the step table's, line for line; each list names its words.
#include "app/WordLists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"

namespace kingdom::word_lists_test {
namespace {

// The README's lines between the opening marker of its step list and the list's end.
std::vector<std::string> ReadmeSteps()
{
    std::ifstream in(std::filesystem::path(engine::Resources::BuiltInRoot()).parent_path() / "README.md");
    std::vector<std::string> steps;
    bool inList = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<!-- steps: kingdom --list steps -->") != std::string::npos) {
            inList = true;
        } else if (inList && line.find("<!-- end of steps -->") != std::string::npos) {
            break;
        } else if (inList) {
            steps.push_back(line);
        }
    }
    return steps;
}

TEST(WordListsTest, TheReadmeListsTheStepTable)
{
    EXPECT_EQ(ReadmeSteps(), WordLists::StepList()) << "regenerate the list with: kingdom --list steps";
}

TEST(WordListsTest, EachListNamesItsWordsAndAnUnknownListIsRefused)
{
    for (const std::string kind : {"tags", "areas", "items", "texts", "steps"}) {
        std::vector<std::string> lines;
        EXPECT_TRUE(WordLists::Print(kind, [&lines](const std::string& line) { lines.push_back(line); })) << kind;
        EXPECT_GT(lines.size(), 3U) << kind;
    }
    std::vector<std::string> lines;
    const auto keep = [&lines](const std::string& line) { lines.push_back(line); };
    ASSERT_TRUE(WordLists::Print("tags", keep));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Shop1"), lines.end()) << "a tag of the act step";
    EXPECT_FALSE(WordLists::Print("colours", keep));
}

} // namespace
} // namespace kingdom::word_lists_test
