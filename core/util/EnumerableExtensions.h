// EnumerableExtensions: Buffer, a lazy split of any input range into chunks of a fixed size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace kingdom {

// The chunks of a source range: each a new std::vector of `count` items, the last one shorter
// when the source runs out (never empty). Nothing is read from the source before the first chunk
// is asked for, only one chunk is held at a time, and iterating again reads the source again.
template <std::ranges::input_range V>
    requires std::ranges::view<V>
class BufferView : public std::ranges::view_interface<BufferView<V>> {
public:
    using Chunk = std::vector<std::ranges::range_value_t<V>>;

    class Iterator {
    public:
        using value_type = Chunk;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        // At the end from the start; reads nothing.
        Iterator() = default;
        Iterator(std::ranges::iterator_t<V> first, std::ranges::sentinel_t<V> last, size_t count)
            : position(std::in_place, std::move(first), std::move(last)), count(count)
        {
            Fill();
        }
        Iterator(Iterator&&) = default;
        Iterator& operator=(Iterator&&) = default;

        const Chunk& operator*() const { return chunk; }
        Iterator& operator++()
        {
            Fill();
            return *this;
        }
        void operator++(int) { Fill(); }
        friend bool operator==(const Iterator& i, std::default_sentinel_t) { return i.chunk.empty(); }

    private:
        void Fill()
        {
            chunk = Chunk();
            if (!position) {
                return;
            }
            chunk.reserve(count);
            auto& [it, end] = *position;
            // Stops as soon as the chunk is full, so no item beyond it is read.
            while (chunk.size() < count && it != end) {
                chunk.push_back(*it);
                ++it;
            }
            if (chunk.empty()) {
                position.reset(); // the source is released once the sequence ends
            }
        }

        std::optional<std::pair<std::ranges::iterator_t<V>, std::ranges::sentinel_t<V>>> position;
        size_t count = 0;
        Chunk chunk;
    };

    BufferView() = default;
    BufferView(std::optional<V> source, int32_t count) : source(std::move(source)), count(count) {}

    Iterator begin()
    {
        if (!source || count <= 0) {
            return Iterator();
        }
        return Iterator(std::ranges::begin(*source), std::ranges::end(*source), static_cast<size_t>(count));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::optional<V> source;
    int32_t count = 0;
};

class EnumerableExtensions {
public:
    // A count <= 0 gives no chunk.
    template <std::ranges::viewable_range R>
        requires std::ranges::input_range<R>
    static auto Buffer(R&& source, int32_t count)
    {
        using V = std::views::all_t<R>;
        return BufferView<V>(std::optional<V>(std::views::all(std::forward<R>(source))), count);
    }

    // A null source gives no chunk.
    template <std::ranges::input_range R>
    static auto Buffer(R* source, int32_t count)
    {
        using V = std::ranges::ref_view<R>;
        return source ? BufferView<V>(std::optional<V>(V(*source)), count) : BufferView<V>(std::nullopt, count);
    }
};

} // namespace kingdom
