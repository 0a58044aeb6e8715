#pragma once

#include <nlohmann/json.hpp>

namespace protocol {

/// A map that keeps insertion order. Look-up is linear, and inserting invalidates references, as in a vector.
template <class Key, class Value>
struct OrderedMap : nlohmann::ordered_map<Key, Value> {
    using nlohmann::ordered_map<Key, Value>::ordered_map;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;

    // The entries' keys are constant, so they cannot be assigned one by one.
    OrderedMap& operator=(OrderedMap other) noexcept {
        this->swap(other);
        return *this;
    }

    bool contains(const Key& key) const { return this->count(key) > 0; }
};

}  // namespace protocol
