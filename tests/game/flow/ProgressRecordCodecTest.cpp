/*
 * Checks the binary form of the progress record from both sides: the exact bytes written for a
 * known record, and what the decoder accepts or refuses. Encoded records serve for the round trip,
 * the range of the counters, truncation and single-byte damage. Streams that the encoder does not
 * produce come from a hand-built Stream, where a case changes a field or two and Build() joins the
 * bytes. A decode must give either a record or an error text, and the tests match parts of that
 * text, byte positions included, so rewording an error can fail them.
 */
#include "game/flow/ProgressRecordCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "game/flow/UserData.h"

namespace {

// The list carries its own length, so zero bytes are kept instead of ending the string.
std::string Bytes(std::initializer_list<unsigned char> values) { return std::string(values.begin(), values.end()); }

// Four bytes, lowest first: 300 gives 2C 01 00 00 and -1 gives FF FF FF FF. The value is made
// unsigned first so that the shifts work on the plain bit pattern of a negative number.
std::string Int32Bytes(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    return Bytes({static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                  static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)});
}

// Length-prefixed string; names in these tests are shorter than 128 bytes unless said otherwise.
std::string Prefixed(const std::string& text) {
    // Seven bits of the length go into each byte, lowest first, and the high bit says that another
    // byte follows. A length of 63 is the single byte 3F; 300 is AC 02, since 300 & 7F is 2C,
    // marked with 80, and 300 >> 7 is 2. An empty text still gets one zero byte.
    std::string length;
    for (std::size_t left = text.size();; left >>= 7) {
        length.push_back(static_cast<char>((left & 0x7F) | (left >= 0x80 ? 0x80 : 0)));
        if (left < 0x80) break;
    }
    return length + text;
}

// A hand-built progress record; every field can be set to what another writer, or damage, produces.
struct Stream {
    unsigned char headerType = 0x00;
    std::int32_t rootId = 1;
    std::int32_t major = 1;
    std::int32_t minor = 0;
    unsigned char libraryType = 0x0C;
    std::int32_t libraryId = 2;
    std::string library = "PullPour, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    unsigned char classType = 0x05;
    // Has to equal rootId for the record to be accepted.
    std::int32_t objectId = 1;
    std::string className = "UserData";
    std::string classNameLength;  // raw length bytes in place of the true ones, when set
    std::int32_t memberCount = 2;
    std::vector<std::string> names = {"currentLevelId", "currentLevelBonusId"};
    // One byte for each member, in the order of names; primitiveTypes runs parallel to it.
    std::string binaryTypes = Bytes({0, 0});
    std::string primitiveTypes = Bytes({8, 8});
    // Has to name the same id as libraryId, so a case that wants another valid id sets both.
    std::int32_t classLibraryId = 2;
    // Stored in the order of names, so swapping the names without the values swaps what the
    // counters mean.
    std::vector<std::int32_t> values = {3, 0};
    std::string end = Bytes({0x0B});

    // Joins the fields in stream order and checks nothing, so a count or length may disagree with
    // what follows it; that is how the damaged cases are made. When classNameLength is set it
    // replaces only the length bytes, and the class name itself is still written in full.
    std::string Build() const {
        std::string out = Bytes({headerType}) + Int32Bytes(rootId) + Int32Bytes(-1) + Int32Bytes(major) +
                          Int32Bytes(minor) + Bytes({libraryType}) + Int32Bytes(libraryId) + Prefixed(library) +
                          Bytes({classType}) + Int32Bytes(objectId) +
                          (classNameLength.empty() ? Prefixed(className) : classNameLength + className) +
                          Int32Bytes(memberCount);
        for (const std::string& name : names) out += Prefixed(name);
        out += binaryTypes + primitiveTypes + Int32Bytes(classLibraryId);
        for (std::int32_t value : values) out += Int32Bytes(value);
        return out + end;
    }
};

TEST(ProgressRecordCodecTest, EncodesTheDocumentedLayoutByteForByte) {
    // Spelled out as literal bytes instead of built with Stream, so a mistake shared by the codec
    // and the helpers cannot hide.
    const std::string expected =
        Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,  // header: root id 1, header id -1
               0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,        // version 1.0
               0x0C, 0x02, 0x00, 0x00, 0x00, 63}) +                   // library 2, name of 63 bytes
        "PullPour, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null" +
        Bytes({0x05, 0x01, 0x00, 0x00, 0x00, 8}) + "UserData" +  // class record, object 1
        Bytes({0x02, 0x00, 0x00, 0x00, 14}) + "currentLevelId" + Bytes({19}) + "currentLevelBonusId" +
        Bytes({0x00, 0x00, 0x08, 0x08,                     // Primitive, Primitive; Int32, Int32
               0x02, 0x00, 0x00, 0x00,                     // library 2
               0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 3, 0
               0x0B});                                     // message end
    EXPECT_EQ(ProgressRecordCodec::Encode(UserData(3, 0)), expected);
}

TEST(ProgressRecordCodecTest, DecodesWhatItEncodes) {
    // Covers the default record and, for each counter, the largest value that is still accepted.
    const UserData records[] = {UserData(), UserData(3, 0), UserData(UserData::MaxCounter, 12),
                                UserData(0, UserData::MaxCounter)};
    for (const UserData& record : records) {
        DecodeResult<UserData> decoded = ProgressRecordCodec::Decode(ProgressRecordCodec::Encode(record));
        ASSERT_TRUE(decoded.record) << decoded.error;
        EXPECT_EQ(*decoded.record, record);
        EXPECT_EQ(decoded.error, "");
    }
}

// No play reaches them: the next level's number would overflow, or a negative one would send
// the player past the end of the list.
TEST(ProgressRecordCodecTest, CountersOutsideZeroToTheLastCountMarkTheRecordDamaged) {
    // The largest int32 is refused as well: the last accepted count is one lower, 2147483646, so
    // that adding one to it still fits.
    constexpr std::int32_t outside[] = {-1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t value : outside)
        for (bool bonus : {false, true}) {
            // Puts the bad value in one counter and a valid 0 in the other, so each counter's
            // check is tried by itself. Encode writes the value unchanged; the refusal comes from
            // Decode.
            UserData record = bonus ? UserData(0, value) : UserData(value, 0);
            DecodeResult<UserData> decoded = ProgressRecordCodec::Decode(ProgressRecordCodec::Encode(record));
            EXPECT_FALSE(decoded.record) << value;
            EXPECT_NE(decoded.error.find("holds " + std::to_string(value) + ", outside 0 to 2147483646"), std::string::npos)
                << decoded.error;
        }
}

TEST(ProgressRecordCodecTest, AcceptsTheNamesOtherWritersUse) {
    struct Case {
        const char* what;
        std::function<void(Stream&)> change;
        UserData expected;
    };
    const Case cases[] = {
        {"backing-field member names",
         [](Stream& s) { s.names = {"<currentLevelId>k__BackingField", "<currentLevelBonusId>k__BackingField"}; },
         UserData(3, 0)},
        {"members in the other order",
         [](Stream& s) {
             // Values belong to names, not to positions: with the bonus listed first, 4 is the
             // bonus and 9 the level, which gives UserData(9, 4).
             s.names = {"currentLevelBonusId", "currentLevelId"};
             s.values = {4, 9};
         },
         UserData(9, 4)},
        {"one plain and one backing-field name, swapped",
         [](Stream& s) {
             s.names = {"<currentLevelBonusId>k__BackingField", "currentLevelId"};
             s.values = {1, 2};
         },
         UserData(2, 1)},
        {"namespaced class name", [](Stream& s) { s.className = "Game.Progress.UserData"; }, UserData(3, 0)},
        {"another library", [](Stream& s) { s.library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral"; },
         UserData(3, 0)},
        {"another library id", [](Stream& s) { s.libraryId = s.classLibraryId = 7; }, UserData(3, 0)},
        {"a two-byte string length", [](Stream& s) { s.library = std::string(300, 'L'); }, UserData(3, 0)},
    };
    for (const Case& c : cases) {
        // A fresh stream for each case, so that one change does not carry over into the next.
        Stream stream;
        c.change(stream);
        DecodeResult<UserData> decoded = ProgressRecordCodec::Decode(stream.Build());
        ASSERT_TRUE(decoded.record) << c.what << ": " << decoded.error;
        EXPECT_EQ(*decoded.record, c.expected) << c.what;
    }
}

TEST(ProgressRecordCodecTest, RejectsEveryTruncation) {
    const std::string whole = ProgressRecordCodec::Encode(UserData(3, 0));
    // Tries each proper prefix, from the empty string to the record without its last byte. The
    // error has to say that the data ends, not complain about a field that was only cut short.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        DecodeResult<UserData> decoded = ProgressRecordCodec::Decode(whole.substr(0, length));
        EXPECT_FALSE(decoded.record) << "accepted the first " << length << " bytes";
        EXPECT_NE(decoded.error.find("ends"), std::string::npos) << length << ": " << decoded.error;
    }
}

TEST(ProgressRecordCodecTest, RejectsDamagedStructureAndSaysWhere) {
    struct Case {
        const char* what;
        std::function<void(Stream&)> change;
        const char* reason;  // part of the error text
    };
    // The byte positions follow from the default fields. The header takes 17 bytes, so the library
    // record starts at 17; its type, id, length byte and 63-byte name put the class record at 86
    // and the class name's length at 91. The whole stream is 156 bytes, which leaves 64 after that
    // length byte and makes 156 the position of the first trailing byte. Changing the default
    // library or member names moves these numbers.
    const Case cases[] = {
        {"not a stream header", [](Stream& s) { s.headerType = 0x01; }, "at byte 0: expected the stream header"},
        {"major version 2", [](Stream& s) { s.major = 2; }, "at byte 9: format version 2.0"},
        {"minor version 1", [](Stream& s) { s.minor = 1; }, "format version 1.1"},
        {"no library record", [](Stream& s) { s.libraryType = 0x0D; }, "at byte 17: expected the library record"},
        {"no class record", [](Stream& s) { s.classType = 0x04; }, "at byte 86: expected the class record"},
        {"class is not the root object", [](Stream& s) { s.objectId = 2; }, "is not the root id"},
        {"string length beyond the end", [](Stream& s) { s.classNameLength = Bytes({0x7F}); },
         "at byte 91: the file ends inside the class name of 127 bytes (64 left)"},
        {"string length of six bytes", [](Stream& s) { s.classNameLength = Bytes({0x80, 0x80, 0x80, 0x80, 0x10}); },
         "does not fit in 5 bytes"},
        {"string longer than the cap", [](Stream& s) { s.library = std::string(1025, 'L'); }, "more than the 1024"},
        {"another class", [](Stream& s) { s.className = "MyUserData"; }, "the class 'MyUserData' is not UserData"},
        {"an empty namespace", [](Stream& s) { s.className = ".UserData"; }, "is not UserData"},
        {"a nested class", [](Stream& s) { s.className = "Game+UserData"; }, "is not UserData"},
        {"huge member count", [](Stream& s) { s.memberCount = 0x7FFFFFFF; }, "the member count is 2147483647"},
        {"negative member count", [](Stream& s) { s.memberCount = -1; }, "the member count is -1"},
        {"one member", [](Stream& s) { s.memberCount = 1; }, "the member count is 1"},
        {"unknown member", [](Stream& s) { s.names[1] = "bonus"; }, "unknown member 'bonus'"},
        {"counter named twice", [](Stream& s) { s.names[1] = "<currentLevelId>k__BackingField"; },
         "a second member for 'currentLevelId'"},
        {"member is a string", [](Stream& s) { s.binaryTypes = Bytes({0, 1}); },
         "member 'currentLevelBonusId' has binary type 1, not Primitive"},
        {"member is an Int64", [](Stream& s) { s.primitiveTypes = Bytes({9, 8}); },
         "member 'currentLevelId' has primitive type 9, not Int32"},
        {"class names another library", [](Stream& s) { s.classLibraryId = 3; }, "the class names library 3"},
        {"missing message end", [](Stream& s) { s.end = ""; }, "ends before the message end"},
        {"another record instead of the end", [](Stream& s) { s.end = Bytes({0x0C}); }, "expected the message end"},
        {"trailing bytes", [](Stream& s) { s.end = Bytes({0x0B, 0x00, 0x00}); }, "at byte 156: 2 bytes follow"},
    };
    for (const Case& c : cases) {
        Stream stream;
        c.change(stream);
        DecodeResult<UserData> decoded = ProgressRecordCodec::Decode(stream.Build());
        EXPECT_FALSE(decoded.record) << c.what;
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.what << ": " << decoded.error;
    }
}

// Not each flip can be noticed: turning the low byte of the level from 3 into 2 still gives a
// valid record. The test therefore asks only that the decoder returns and gives a clear answer.
TEST(ProgressRecordCodecTest, AnySingleDamagedByteGivesARecordOrAReason) {
    const std::string whole = ProgressRecordCodec::Encode(UserData(3, 0));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Changes the lowest bit, the highest bit, then all eight bits of the byte.
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            DecodeResult<UserData> decoded = ProgressRecordCodec::Decode(damaged);
            // The two sides differ exactly when there is a record without an error or an error
            // without a record; both together, or neither, fails.
            EXPECT_NE(decoded.record.has_value(), !decoded.error.empty()) << "byte " << at << " ^ " << int(flip);
        }
    }
}

}  // namespace
