#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tools {

using Bytes = std::vector<std::uint8_t>;

struct SerializationError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A class instance whose members are flags, 32-bit integers, texts and byte arrays.
struct FlatObject {
    struct Member {
        std::string name;
        std::variant<bool, std::int32_t, std::string, Bytes> value;
    };
    std::string typeName;
    std::vector<Member> members;
};

/// The roots we exchange: one flat object, or an array of byte arrays.
using ObjectGraph = std::variant<FlatObject, std::vector<Bytes>>;

/// Writes the graph in the binary object-graph format MS-NRBF.
Bytes WriteObjectGraph(const ObjectGraph& graph);

/// Reads what `WriteObjectGraph` writes. Throws `SerializationError` for anything else.
ObjectGraph ReadObjectGraph(std::span<const std::uint8_t> bytes);

}  // namespace tools
