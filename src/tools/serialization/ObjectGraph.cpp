#include "tools/serialization/ObjectGraph.h"

namespace tools {
namespace {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    End = 11,
    Library = 12,
    PrimitiveArray = 15,
};
enum class MemberKind : std::uint8_t { Primitive = 0, String = 1, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { Boolean = 1, Byte = 2, Int32 = 8 };
enum class ArrayShape : std::uint8_t { Jagged = 1 };

constexpr std::int32_t c_rootId = 1;
constexpr std::int32_t c_libraryId = 2;
constexpr const char* c_libraryName = "VantorZel";

class GraphWriter {
public:
    Bytes Write(const ObjectGraph& graph) {
        Tag(Record::Header);
        for (const std::int32_t field : {c_rootId, -1, 1, 0}) {  // Root, no headers, version 1.0.
            Int(field);
        }
        std::visit([this](const auto& root) { Root(root); }, graph);
        for (const auto& [id, bytes] : _referenced) {
            Tag(Record::PrimitiveArray);
            Int(id);
            Count(bytes->size());
            Tag(Primitive::Byte);
            _out.insert(_out.end(), bytes->begin(), bytes->end());
        }
        Tag(Record::End);
        return std::move(_out);
    }

private:
    void Root(const FlatObject& object) {
        Tag(Record::Library);
        Int(c_libraryId);
        Text(c_libraryName);
        Tag(Record::ClassWithMembersAndTypes);
        Int(c_rootId);
        Text(object.typeName);
        Count(object.members.size());
        for (const auto& member : object.members) {
            Text(member.name);
        }
        for (const auto& member : object.members) {
            std::visit([this](const auto& value) { Tag(KindOf(value)); }, member.value);
        }
        for (const auto& member : object.members) {
            std::visit([this](const auto& value) { ElementType(value); }, member.value);
        }
        Int(c_libraryId);
        for (const auto& member : object.members) {
            std::visit([this](const auto& value) { Value(value); }, member.value);
        }
    }

    void Root(const std::vector<Bytes>& arrays) {
        Tag(Record::Array);
        Int(c_rootId);
        Tag(ArrayShape::Jagged);
        Int(1);  // Rank.
        Count(arrays.size());
        Tag(MemberKind::PrimitiveArray);
        Tag(Primitive::Byte);
        for (const Bytes& bytes : arrays) {
            Value(bytes);
        }
    }

    static MemberKind KindOf(std::int32_t) { return MemberKind::Primitive; }
    static MemberKind KindOf(const std::string&) { return MemberKind::String; }
    static MemberKind KindOf(const Bytes&) { return MemberKind::PrimitiveArray; }

    void ElementType(bool) { Tag(Primitive::Boolean); }
    void ElementType(std::int32_t) { Tag(Primitive::Int32); }
    void ElementType(const std::string&) {}
    void ElementType(const Bytes&) { Tag(Primitive::Byte); }

    void Value(bool flag) { Tag(flag); }
    void Value(std::int32_t number) { Int(number); }
    void Value(const std::string& text) {
        Tag(Record::String);
        Int(_nextId++);
        Text(text);
    }
    void Value(const Bytes& bytes) {
        Tag(Record::Reference);
        Int(_nextId);
        _referenced.emplace_back(_nextId++, &bytes);
    }

    void Tag(auto value) { _out.push_back(static_cast<std::uint8_t>(value)); }
    void Count(size_t count) { Int(static_cast<std::int32_t>(count)); }
    void Int(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            Tag(static_cast<std::uint32_t>(value) >> shift);
        }
    }
    void Text(const std::string& text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            Tag(length | 0x80);
        }
        Tag(length);
        _out.insert(_out.end(), text.begin(), text.end());
    }

    Bytes _out;
    std::int32_t _nextId = c_libraryId + 1;
    std::vector<std::pair<std::int32_t, const Bytes*>> _referenced;
};

class GraphReader {
public:
    explicit GraphReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    ObjectGraph Read() {
        Expect(Record::Header);
        Take(4 * sizeof(std::int32_t));
        ObjectGraph graph;
        if (const auto first = Tag<Record>(); first == Record::Array) {
            Root(graph.emplace<std::vector<Bytes>>());
        } else {
            Require(first == Record::Library);
            Root(graph.emplace<FlatObject>());
        }
        for (const auto& [id, bytes] : _referenced) {
            Expect(Record::PrimitiveArray);
            Require(Int() == id);
            const size_t length = Count();
            Expect(Primitive::Byte);
            const auto content = Take(length);
            bytes->assign(content.begin(), content.end());
        }
        Expect(Record::End);
        return graph;
    }

private:
    void Root(FlatObject& object) {
        Int();
        Require(Text() == c_libraryName);
        Expect(Record::ClassWithMembersAndTypes);
        Int();
        object.typeName = Text();
        object.members.resize(Count());
        for (auto& member : object.members) {
            member.name = Text();
        }
        const auto kinds = Take(object.members.size());
        for (size_t index = 0; index < kinds.size(); ++index) {
            ReadType(static_cast<MemberKind>(kinds[index]), object.members[index]);
        }
        Int();
        for (auto& member : object.members) {
            std::visit([this](auto& value) { Value(value); }, member.value);
        }
    }

    void Root(std::vector<Bytes>& arrays) {
        Int();
        Expect(ArrayShape::Jagged);
        Require(Int() == 1);
        arrays.resize(Count());
        Expect(MemberKind::PrimitiveArray);
        Expect(Primitive::Byte);
        for (Bytes& bytes : arrays) {
            Value(bytes);
        }
    }

    void ReadType(MemberKind kind, FlatObject::Member& member) {
        if (kind == MemberKind::String) {
            member.value = std::string();
        } else if (kind == MemberKind::PrimitiveArray) {
            Expect(Primitive::Byte);
            member.value = Bytes();
        } else {
            Require(kind == MemberKind::Primitive);
            if (const auto primitive = Tag<Primitive>(); primitive != Primitive::Boolean) {
                Require(primitive == Primitive::Int32);
                member.value = std::int32_t{};
            }
        }
    }

    void Value(bool& flag) { flag = Tag<std::uint8_t>() != 0; }
    void Value(std::int32_t& number) { number = Int(); }
    void Value(std::string& text) {
        Expect(Record::String);
        Int();
        text = Text();
    }
    void Value(Bytes& bytes) {
        Expect(Record::Reference);
        _referenced.emplace_back(Int(), &bytes);
    }

    static void Require(bool condition) {
        if (!condition) {
            throw SerializationError("The bytes are not a well-formed object graph");
        }
    }
    std::span<const std::uint8_t> Take(size_t length) {
        Require(length <= _rest.size());
        const auto taken = _rest.first(length);
        _rest = _rest.subspan(length);
        return taken;
    }
    template <class T>
    T Tag() {
        return static_cast<T>(Take(1)[0]);
    }
    template <class T>
    void Expect(T tag) {
        Require(Tag<T>() == tag);
    }
    std::int32_t Int() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= Tag<std::uint32_t>() << shift;
        }
        return static_cast<std::int32_t>(value);
    }
    // Every element takes at least a byte, so a forged count cannot make us reserve more than we were given.
    size_t Count() {
        const auto count = static_cast<std::uint32_t>(Int());
        Require(count <= _rest.size());
        return count;
    }
    std::string Text() {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28);
            const auto part = Tag<size_t>();
            length |= (part & 0x7f) << shift;
            if (part < 0x80) {
                break;
            }
        }
        const auto content = Take(length);
        return {content.begin(), content.end()};
    }

    std::span<const std::uint8_t> _rest;
    std::vector<std::pair<std::int32_t, Bytes*>> _referenced;
};

}  // namespace

Bytes WriteObjectGraph(const ObjectGraph& graph) {
    return GraphWriter().Write(graph);
}

ObjectGraph ReadObjectGraph(std::span<const std::uint8_t> bytes) {
    return GraphReader(bytes).Read();
}

}  // namespace tools
