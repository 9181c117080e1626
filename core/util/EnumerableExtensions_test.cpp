// Tests of EnumerableExtensions::Buffer: chunk sizes, laziness, rereading and null sources.
#include "core/util/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <list>
#include <ranges>
#include <string>
#include <vector>

namespace kingdom::enumerable_extensions_test {
namespace {

// Checks Buffer in two ways: by draining its views into plain nested vectors, and by counting how
// often a source is read. Collect copies each chunk it is given, because the iterator holds a
// single chunk and replaces it on the next step. The counting tests use the view directly instead,
// so the counters show at which step the source is touched.
std::vector<std::vector<int>> Collect(auto&& chunks)
{
    std::vector<std::vector<int>> out;
    for (const auto& chunk : chunks) {
        out.push_back(chunk);
    }
    return out;
}

TEST(EnumerableExtensionsBuffer, ChunksHoldCountItemsAndTheLastOneTheRest)
{
    struct Case {
        int items;
        int32_t count;
        std::vector<size_t> sizes;
    };
    // Seven items by 3 leave a rest of 1. Six by 3 end on a full chunk, so one more fill finds
    // nothing and ends the sequence without an empty chunk.
    const Case cases[] = {
        {7, 3, {3, 3, 1}}, {6, 3, {3, 3}}, {0, 3, {}}, {5, 0, {}}, {5, -1, {}}, {2, 5, {2}}, {3, 1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> source;
        for (int i = 0; i < c.items; ++i) {
            source.push_back(i);
        }
        std::vector<std::vector<int>> chunks = Collect(EnumerableExtensions::Buffer(source, c.count));
        std::vector<size_t> sizes;
        std::vector<int> joined;
        for (const auto& chunk : chunks) {
            sizes.push_back(chunk.size());
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(sizes, c.sizes) << c.items << " items by " << c.count;
        // With a count of 0 or less nothing is read, so joined stays empty although the source
        // holds five items.
        if (c.count > 0) {
            EXPECT_EQ(joined, source);
        }
    }
}

TEST(EnumerableExtensionsBuffer, ReadsOnlyWhatTheConsumerAsksFor)
{
    int reads = 0;
    // The counter goes up on each dereference. As the range has no end, a Buffer that read ahead
    // without limit would never return.
    auto counted = std::views::iota(0) | std::views::transform([&](int i) {
                       ++reads;
                       return i;
                   });
    auto chunks = EnumerableExtensions::Buffer(counted, 3); // an endless source
    EXPECT_EQ(reads, 0);
    // begin() already fills the first chunk, so the three reads happen here and the dereference
    // below adds none.
    auto it = chunks.begin();
    EXPECT_EQ(*it, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reads, 3);
    ++it;
    EXPECT_EQ(*it, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(reads, 6);
}

TEST(EnumerableExtensionsBuffer, IteratingAgainReadsTheSourceAgain)
{
    int reads = 0;
    std::list<std::string> words = {"a", "b", "c", "d", "e"};
    auto source = words | std::views::transform([&](const std::string& w) {
                      ++reads;
                      return w;
                  });
    // Buffer copies the transform view, but the copy still refers to words and reads, so later
    // changes to the list reach it.
    auto chunks = EnumerableExtensions::Buffer(source, 2);
    size_t first = 0, second = 0;
    for (const auto& chunk : chunks) {
        first += chunk.size();
    }
    words.push_back("f"); // seen by the second pass
    for (const auto& chunk : chunks) {
        second += chunk.size();
    }
    EXPECT_EQ(first, 5u);
    EXPECT_EQ(second, 6u);
    // Each pass dereferences an item once: 5 in the first and 6 in the second.
    EXPECT_EQ(reads, 11);
}

TEST(EnumerableExtensionsBuffer, NullSourceAndOwnedTemporaries)
{
    const std::vector<int>* none = nullptr;
    // A pointer argument selects the overload that turns null into a view without a source.
    EXPECT_TRUE(Collect(EnumerableExtensions::Buffer(none, 3)).empty());
    std::vector<int> values = {1, 2, 3, 4};
    EXPECT_EQ(Collect(EnumerableExtensions::Buffer(&values, 3)), (std::vector<std::vector<int>>{{1, 2, 3}, {4}}));
    // A temporary source is kept by the view itself.
    EXPECT_EQ(Collect(EnumerableExtensions::Buffer(std::vector<int>{5, 6, 7}, 2)),
              (std::vector<std::vector<int>>{{5, 6}, {7}}));
    static_assert(std::ranges::input_range<decltype(EnumerableExtensions::Buffer(values, 2))>);
}

} // namespace
} // namespace kingdom::enumerable_extensions_test
