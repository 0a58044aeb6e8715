#pragma once

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "tools/serialization/ObjectGraph.h"

namespace tools {

/// Turns a record into self-describing bytes and back. A record is a list of byte arrays, or a described struct of
/// flags, integers, enumerators, texts and byte arrays.
class SerializationHelper {
public:
    static Bytes SerializeObject(const std::vector<Bytes>& arrays) { return WriteObjectGraph(arrays); }

    template <class T>
    static Bytes SerializeObject(const T& record) {
        FlatObject object{.typeName = TypeName<T>(), .members = {}};
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            object.members.push_back({member.name, Stored<Field<T, decltype(member)>>(record.*member.pointer)});
        });
        return WriteObjectGraph(object);
    }

    /// Throws `SerializationError` when the bytes are damaged or hold another type.
    template <class T>
    static T DeserializeObject(std::span<const std::uint8_t> bytes) {
        const ObjectGraph graph = ReadObjectGraph(bytes);
        if constexpr (std::is_same_v<T, std::vector<Bytes>>) {
            return Cast<T, T>(graph);
        } else {
            const auto& object = Cast<FlatObject, T>(graph);
            if (object.typeName != TypeName<T>()) {
                ThrowCastError<T>();
            }
            T record{};
            boost::mp11::mp_for_each<Members<T>>([&](auto member) {
                using F = Field<T, decltype(member)>;
                const auto stored = std::ranges::find(object.members, member.name, &FlatObject::Member::name);
                if (stored == object.members.end()) {
                    ThrowCastError<T>();
                }
                record.*member.pointer = static_cast<F>(Cast<Stored<F>, T>(stored->value));
            });
            return record;
        }
    }

private:
    template <class T>
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    template <class T, class Member>
    using Field = std::remove_cvref_t<decltype(std::declval<T>().*Member::pointer)>;
    template <class F>
    using Stored = std::conditional_t<std::is_enum_v<F>, std::int32_t, F>;

    template <class T>
    static std::string TypeName() {
        return boost::core::demangle(typeid(T).name());
    }

    template <class T>
    [[noreturn]] static void ThrowCastError() {
        throw SerializationError("Cannot cast the stored object to " + TypeName<T>());
    }

    template <class Wanted, class T>
    static const Wanted& Cast(const auto& variant) {
        const auto* held = std::get_if<Wanted>(&variant);
        if (!held) {
            ThrowCastError<T>();
        }
        return *held;
    }
};

}  // namespace tools
