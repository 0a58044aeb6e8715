/*
 * Small stateless helpers for looking up map values and reordering vectors in place.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace progression {

struct CollectionUtilities {
    template <class Map, class Key>
    static typename Map::mapped_type TryGetValueWithDefaultReturn(const Map& map, const Key& key,
                                                                  typename Map::mapped_type fallback = {}) {
        // Uses find, so a missing key is not inserted as operator[] would do.
        const auto found = map.find(key);
        return found == map.end() ? fallback : found->second;
    }

    /// Draws from the game's own generator, so that a seed repeats the order.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        // Swaps each place with one from itself onward, so a settled place is not touched again:
        // with 3 items, place 0 draws from 0 to 2 and place 1 from 1 to 2. The last has no choice
        // left.
        for (int index = 0; index + 1 < count; ++index) {
            std::swap(list[index], list[engine::Random::Range(index, count)]);
        }
    }

    // The others keep their order: index 2 of a, b, c, d gives c, a, b, d. The index must lie
    // inside the list.
    template <class T>
    static void MoveItemAtIndexToFront(std::vector<T>& list, int index) {
        std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
    }
};

}  // namespace progression
