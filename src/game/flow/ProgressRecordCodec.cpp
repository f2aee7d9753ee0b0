/*
 * Turns the two counters of a UserData into one stream of bytes and back. Encode appends fields
 * through Writer; Decode walks the same fields in the same order through Reader, in a single pass
 * with no way to skip ahead, so a change of layout must be made in both. A failed check throws
 * Damaged, which Decode catches and returns as the error text, so damaged bytes reach the caller
 * as a result and not as an exception. Members are matched by name, so their order in the stream
 * is free.
 */
#include "game/flow/ProgressRecordCodec.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "game/flow/UserData.h"

namespace {

// Record types, binary types and primitive types of the format that this record uses.
constexpr unsigned char SerializationHeaderRecord = 0x00;
constexpr unsigned char ClassWithMembersAndTypesRecord = 0x05;
constexpr unsigned char MessageEndRecord = 0x0B;
constexpr unsigned char BinaryLibraryRecord = 0x0C;
constexpr unsigned char PrimitiveBinaryType = 0;
constexpr unsigned char Int32PrimitiveType = 8;

// Decode compares the ids it reads with each other, not with these constants, so a stream that
// numbers its objects differently still loads.
constexpr std::int32_t RootObjectId = 1;
constexpr std::int32_t HeaderId = -1;
constexpr std::int32_t LibraryId = 2;
constexpr std::string_view ClassName = "UserData";

// The two counters, in the order they are written.
constexpr std::array<std::string_view, 2> MemberNames = {"currentLevelId", "currentLevelBonusId"};
// Sizes the arrays in Decode and doubles as the "no such counter" index. Another name here also
// needs another value written in Encode and another constructor argument in Decode, as neither of
// those loops over the names.
constexpr std::size_t MemberCount = MemberNames.size();

class Writer {
public:
    void Byte(unsigned char value) { bytes_.push_back(static_cast<char>(value)); }
    // Lowest byte first whatever the machine's own order: 258 becomes 02 01 00 00. The unsigned
    // copy keeps the shifts well defined for negative values such as HeaderId, which becomes FF FF
    // FF FF.
    void Int32(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<unsigned char>(bits >> shift));
    }
    void String(std::string_view text) {
        // 7 bits of the length per byte, lowest first; the high bit says another byte follows.
        auto length = static_cast<std::uint32_t>(text.size());
        // A length of 300 gives AC 02: the low 7 bits (2C) with the high bit set, then 300 >> 7 =
        // 2. Lengths under 128 skip the loop and take one byte.
        while (length >= 0x80) {
            Byte(static_cast<unsigned char>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<unsigned char>(length));
        bytes_.append(text);
    }
    // Moves the buffer out, so it is called last.
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// A type of its own, so that Decode turns only bad input into an error text; other exceptions,
// such as running out of memory, pass through.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads fields front to back; any field that does not fit the bytes left, or holds a value the
// record does not allow, throws Damaged naming the field and the byte it starts at.
class Reader {
public:
    // Keeps a view, not a copy. The strings it returns point into the same bytes, so they are
    // valid only as long as the caller's buffer.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }
    // Cannot wrap below zero: each read checks the bytes left before it moves position_.
    std::size_t left() const { return bytes_.size() - position_; }

    [[noreturn]] void Fail(std::size_t at, const std::string& problem) const {
        throw Damaged("at byte " + std::to_string(at) + ": " + problem);
    }

    unsigned char Byte(std::string_view field) {
        if (left() < 1) Fail(position_, "the file ends before " + std::string(field));
        return static_cast<unsigned char>(bytes_[position_++]);
    }

    std::int32_t Int32(std::string_view field) {
        if (left() < 4) Fail(position_, "the file ends inside " + std::string(field));
        std::uint32_t bits = 0;
        // The cast to unsigned char comes first because char may be signed: a byte of FF would
        // otherwise widen to FFFFFFFF and overwrite the higher bytes.
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t(static_cast<unsigned char>(bytes_[position_++])) << (8 * i);
        return static_cast<std::int32_t>(bits);
    }

    std::string_view String(std::string_view field) {
        // Errors about the string point at its length prefix, not at its text.
        std::size_t start = position_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            unsigned char part = Byte(field);
            // The fifth byte supplies bits 28 and up. Allowing at most 7 there keeps the length
            // below 2^31, and also refuses a further continuation bit, so the loop ends by the
            // fifth byte.
            if (i == 4 && part > 0x07) Fail(start, "the length of " + std::string(field) + " does not fit in 5 bytes");
            length |= std::uint32_t(part & 0x7F) << (7 * i);
            if (!(part & 0x80)) break;
        }
        if (length > ProgressRecordCodec::MaxStringLength)
            Fail(start, std::string(field) + " is " + std::to_string(length) + " bytes long, more than the " +
                            std::to_string(ProgressRecordCodec::MaxStringLength) + " allowed");
        // Needed before substr, which would quietly return a shorter text instead of failing.
        if (length > left())
            Fail(start, "the file ends inside " + std::string(field) + " of " + std::to_string(length) + " bytes (" +
                            std::to_string(left()) + " left)");
        std::string_view text = bytes_.substr(position_, length);
        position_ += length;
        return text;
    }

    void RecordType(unsigned char expected, std::string_view record) {
        std::size_t at = position_;
        unsigned char type = Byte(record);
        if (type != expected)
            Fail(at, "expected " + std::string(record) + " (record type " + std::to_string(expected) +
                         "), found record type " + std::to_string(type));
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// The dot is required, so "Game.UserData" passes while "OldUserData" does not; a bare ".UserData"
// fails the size test.
bool IsUserDataClass(std::string_view name) {
    if (name == ClassName) return true;
    // A namespace prefix: "Some.Namespace.UserData".
    return name.size() > ClassName.size() + 1 && name.ends_with(ClassName) &&
           name[name.size() - ClassName.size() - 1] == '.';
}

// Which counter a member name stands for, accepting the compiler's backing-field form
// "<currentLevelId>k__BackingField"; MemberCount for neither.
std::size_t CounterNamed(std::string_view name) {
    for (std::size_t counter = 0; counter < MemberCount; ++counter) {
        const std::string plain(MemberNames[counter]);
        if (name == plain || name == "<" + plain + ">k__BackingField") return counter;
    }
    return MemberCount;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

std::string ProgressRecordCodec::Encode(const UserData& record) {
    // With the current names each record comes to 156 bytes: header 17, library 69, class 61,
    // values 8, end 1.
    Writer out;
    out.Byte(SerializationHeaderRecord);
    out.Int32(RootObjectId);
    out.Int32(HeaderId);
    out.Int32(1);  // major version
    out.Int32(0);  // minor version

    out.Byte(BinaryLibraryRecord);
    out.Int32(LibraryId);
    out.String(LibraryName);

    out.Byte(ClassWithMembersAndTypesRecord);
    out.Int32(RootObjectId);
    out.String(ClassName);
    out.Int32(static_cast<std::int32_t>(MemberCount));
    for (std::string_view name : MemberNames) out.String(name);
    // Types are grouped by kind, not by member: first both binary types, then both primitive
    // types. Decode reads them in two matching loops.
    for (std::size_t i = 0; i < MemberCount; ++i) out.Byte(PrimitiveBinaryType);
    for (std::size_t i = 0; i < MemberCount; ++i) out.Byte(Int32PrimitiveType);
    out.Int32(LibraryId);

    // Values carry no names of their own; they belong to the members by position, so this order
    // must follow MemberNames.
    out.Int32(record.currentLevelId());
    out.Int32(record.currentLevelBonusId());
    out.Byte(MessageEndRecord);
    return out.Take();
}

DecodeResult<UserData> ProgressRecordCodec::Decode(std::string_view bytes) {
    try {
        Reader in(bytes);
        in.RecordType(SerializationHeaderRecord, "the stream header");
        // Kept to check the class record further down; the header id after it is read only to step
        // over it.
        std::int32_t rootId = in.Int32("the root id");
        in.Int32("the header id");
        // Taken before both reads, so a wrong minor version is also reported at the start of the
        // version pair.
        std::size_t versionAt = in.position();
        std::int32_t major = in.Int32("the major version");
        std::int32_t minor = in.Int32("the minor version");
        if (major != 1 || minor != 0)
            in.Fail(versionAt, "format version " + std::to_string(major) + "." + std::to_string(minor) + ", expected 1.0");

        in.RecordType(BinaryLibraryRecord, "the library record");
        std::int32_t libraryId = in.Int32("the library id");
        // Any name is accepted, but its length is still checked.
        in.String("the library name");

        in.RecordType(ClassWithMembersAndTypesRecord, "the class record");
        std::size_t objectIdAt = in.position();
        std::int32_t objectId = in.Int32("the object id");
        if (objectId != rootId)
            in.Fail(objectIdAt, "the object id " + std::to_string(objectId) + " is not the root id " + std::to_string(rootId));
        std::size_t classNameAt = in.position();
        std::string_view className = in.String("the class name");
        if (!IsUserDataClass(className)) in.Fail(classNameAt, "the class " + Quoted(className) + " is not UserData");
        std::size_t memberCountAt = in.position();
        std::int32_t memberCount = in.Int32("the member count");
        // Must pass before the loops below, which run over arrays of exactly MemberCount entries.
        // A negative count fails here too.
        if (memberCount != static_cast<std::int32_t>(MemberCount))
            in.Fail(memberCountAt, "the member count is " + std::to_string(memberCount) + ", expected " +
                                       std::to_string(MemberCount));

        std::array<std::string_view, MemberCount> names;
        std::array<std::size_t, MemberCount> counters;  // which counter each member in the stream holds
        std::array<bool, MemberCount> seen{};
        for (std::size_t i = 0; i < MemberCount; ++i) {
            std::size_t nameAt = in.position();
            names[i] = in.String("a member name");
            counters[i] = CounterNamed(names[i]);
            // Must come before seen is indexed: MemberCount is one past its end.
            if (counters[i] == MemberCount) in.Fail(nameAt, "unknown member " + Quoted(names[i]));
            // With exactly two members, both known and neither repeated, both counters are certain
            // to be present, so no slot of values is left at its initial zero by omission.
            if (seen[counters[i]]) in.Fail(nameAt, "a second member for " + Quoted(MemberNames[counters[i]]));
            seen[counters[i]] = true;
        }
        for (std::size_t i = 0; i < MemberCount; ++i) {
            std::size_t at = in.position();
            unsigned char type = in.Byte("a member's binary type");
            if (type != PrimitiveBinaryType)
                in.Fail(at, "member " + Quoted(names[i]) + " has binary type " + std::to_string(type) + ", not Primitive");
        }
        for (std::size_t i = 0; i < MemberCount; ++i) {
            std::size_t at = in.position();
            unsigned char type = in.Byte("a member's primitive type");
            if (type != Int32PrimitiveType)
                in.Fail(at, "member " + Quoted(names[i]) + " has primitive type " + std::to_string(type) + ", not Int32");
        }
        std::size_t classLibraryAt = in.position();
        std::int32_t classLibraryId = in.Int32("the class's library id");
        // The stream may use any library id, as long as the class refers to the one defined above.
        if (classLibraryId != libraryId)
            in.Fail(classLibraryAt, "the class names library " + std::to_string(classLibraryId) +
                                        " but the stream defines library " + std::to_string(libraryId));

        std::array<std::int32_t, MemberCount> values{};
        for (std::size_t i = 0; i < MemberCount; ++i) {
            std::size_t valueAt = in.position();
            std::int32_t value = in.Int32("the value of a member");
            // No play reaches these; a counter there would overflow at the next level.
            if (value < 0 || value > UserData::MaxCounter)
                in.Fail(valueAt, "member " + Quoted(names[i]) + " holds " + std::to_string(value) + ", outside 0 to " +
                                     std::to_string(UserData::MaxCounter));
            // Stored by counter, not by stream position. If the stream lists currentLevelBonusId =
            // 3 and then currentLevelId = 12, counters is {1, 0} and values ends as {12, 3}.
            values[counters[i]] = value;
        }

        in.RecordType(MessageEndRecord, "the message end");
        // Extra bytes mean the file is not one whole record, so it is refused even though both
        // counters were read.
        if (in.left() != 0) in.Fail(in.position(), std::to_string(in.left()) + " bytes follow the message end");
        // The empty error marks success: SaveLoadSystem takes any other text as a damaged file and
        // moves it aside.
        return {UserData(values[0], values[1]), ""};
    } catch (const Damaged& damaged) {
        return {std::nullopt, damaged.what()};
    }
}
