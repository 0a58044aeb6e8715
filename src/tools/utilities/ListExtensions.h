#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace tools {

struct ListExtensions {
    /// Consecutive chunks, of which the last may be shorter. Throws for a size below 1.
    template <class T>
    static std::vector<std::vector<T>> ChunkBy(const std::vector<T>& data, int chunkSize) {
        if (chunkSize < 1) {
            throw std::invalid_argument("A chunk must hold at least one item");
        }
        std::vector<std::vector<T>> chunks;
        for (auto next = data.begin(); next != data.end();) {
            const auto end = next + std::min<std::ptrdiff_t>(chunkSize, data.end() - next);
            chunks.emplace_back(next, end);
            next = end;
        }
        return chunks;
    }

    /// The list must not be empty.
    template <class List>
    static const auto& GetRandom(const List& list) {
        return engine::Random::Pick(list);
    }
};

}  // namespace tools
