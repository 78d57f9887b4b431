// A read-only dictionary of the text tables, filled once from a fixed list of entries.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

// The tables are small (at most a few dozen entries), so a linear scan beats any hashing and
// keeps the whole table constant-initialised. The entry count is part of the type: a table
// written with one entry too many or too few does not compile.
template <typename Key, typename Value, std::size_t N> class TextDic {
public:
    using Entry = std::pair<Key, Value>;

    template <std::size_t M> constexpr TextDic(const Entry (&list)[M]) {
        static_assert(M == N, "a text table needs exactly one entry per key");
        for (std::size_t i = 0; i < N; ++i)
            entries_[i] = list[i];
    }

    // A key the table lacks yields the empty value ("" or 0): a missing text shows nothing.
    constexpr Value operator[](const Key& key) const {
        for (const auto& entry : entries_)
            if (entry.first == key) return entry.second;
        return Value{};
    }

    constexpr bool contains(const Key& key) const {
        for (const auto& entry : entries_)
            if (entry.first == key) return true;
        return false;
    }

    constexpr std::size_t size() const { return N; }
    constexpr auto begin() const { return entries_.begin(); }
    constexpr auto end() const { return entries_.end(); }

private:
    std::array<Entry, N> entries_{};
};
