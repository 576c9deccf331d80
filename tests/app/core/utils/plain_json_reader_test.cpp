/*
 * Holds PlainJsonReader to what nlohmann's parser does with the same text. The reader may decline
 * a text by returning no value, but whatever it does return must equal nlohmann's result, down to
 * number kinds and key order. Two fixed lists pin texts it must read and texts it must decline. A
 * generator then makes random texts and damaged copies of them, and both parsers are run on each
 * one.
 */
#include "core/utils/plain_json_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace tarnwell {
namespace {

// The same value down to the kind of every number and the order of every object's keys.
bool sameJsonValue(const Json& read, const Json& parsed) {
    // The kinds are compared first because nlohmann's own equality treats numbers of different
    // kinds as equal, so 1 and 1.0 would otherwise pass for the same value.
    if (read.type() != parsed.type()) {
        return false;
    }
    if (read.is_object()) {
        if (read.size() != parsed.size()) {
            return false;
        }
        // Both iterators move in step, which is sound only because the sizes were found equal
        // above. Keys are compared by position, so the same members in another order count as
        // different.
        for (auto left = read.begin(), right = parsed.begin(); left != read.end();
             ++left, ++right) {
            if (left.key() != right.key() || !sameJsonValue(left.value(), right.value())) {
                return false;
            }
        }
        return true;
    }
    if (read.is_array()) {
        if (read.size() != parsed.size()) {
            return false;
        }
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (!sameJsonValue(read[i], parsed[i])) {
                return false;
            }
        }
        return true;
    }
    // -0.0 == 0.0 holds for doubles, so the sign bit is compared as well; a lost minus sign would
    // go unnoticed otherwise.
    if (read.is_number_float()) {
        const double left = read.get<double>();
        const double right = parsed.get<double>();
        return left == right && std::signbit(left) == std::signbit(right);
    }
    return read == parsed;
}

// What nlohmann's parser makes of the text, which the reader must match wherever it reads.
Json parsedByNlohmann(const std::string& text) {
    // The last argument turns exceptions off: a text that cannot be parsed comes back as a
    // discarded value, which callers test with is_discarded.
    return Json::parse(text, nullptr, false);
}

void expectReadAsNlohmannDoes(const std::string& text) {
    const std::optional<Json> read = PlainJsonReader::read(text);
    // Must stop here on failure, as the value is dereferenced below. An ASSERT returns from this
    // helper only, so the calling loop goes on with its next text.
    ASSERT_TRUE(read.has_value()) << text;
    const Json parsed = parsedByNlohmann(text);
    ASSERT_FALSE(parsed.is_discarded()) << text;
    EXPECT_TRUE(sameJsonValue(*read, parsed))
        << text << "\nread:   " << read->dump() << "\nparsed: " << parsed.dump();
}

// The last text is 200 arrays deep and must still be read, while the next test has one of 300 that
// must be declined.
TEST(PlainJsonReaderTest, ReadsTheUsualJsonAsNlohmannDoes) {
    const std::string texts[] = {
        R"({"version":"1.0","statusCode":200,"data":{"timestamp":"2026-03-01T10:00:00Z",)"
        R"("nextRequestToken":null,"records":[{"id":1,"isActive":true,"name":"Dog"},)"
        R"({"id":2,"isActive":false,"name":null,"area":2.5}]}})",
        // A repeated key keeps its first place and its last value.
        R"({"a":1,"b":2,"a":{"c":[3]}})",
        // Numbers: the sign decides signed or unsigned; a point or exponent makes a float.
        R"([0,-0,7,-7,18446744073709551615,-9223372036854775808,174.0,-0.0,1e2,1E+2,2.5e-3])",
        R"([1.7976931348623157e308,2.2250738585072014e-308,0.1,123456789012345678.5])",
        // Strings: every escape, a surrogate pair, text beyond ASCII and an escaped NUL.
        R"(["\"\\\/\b\f\n\r\t","\u00e9\u00E9","\ud83d\ude00","M\u0101ori","Māori 😀",)"
        R"("\u0000",""])",
        " \n\t\r{ \"a\" : [ 1 , 2 ] , \"b\" : { } , \"c\" : [ ] } \n",
        "true",
        "\"x\"",
        "-12",
        std::string(200, '[') + std::string(200, ']'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        expectReadAsNlohmannDoes(text);
    }
}

// No value is the reader's way of declining. The integers in the last group lie one step outside
// the 64-bit ranges: 18446744073709551616 is one above the largest unsigned value, and
// -9223372036854775809 is one below the smallest signed one.
TEST(PlainJsonReaderTest, LeavesEverythingElseToNlohmann) {
    const std::string texts[] = {
        // Not JSON at all.
        "",
        " ",
        "{",
        "{}}",
        "{} x",
        "[1,]",
        "{\"a\"}",
        "{\"a\":}",
        "{'a':1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[-]",
        "[1e]",
        "[+1]",
        "nul",
        "truex",
        "[\"\\x\"]",
        "[\"\\u12\"]",
        "[\"a]",
        // Strings nlohmann's parser refuses.
        "[\"\x01\"]",
        "[\"\xC0\x80\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xE2\x82\"]",
        "[\"\\ud83d\"]",
        "[\"\\ude00\"]",
        "[\"\\ud83d\\u0041\"]",
        // JSON that nlohmann's parser reads its own way.
        "[18446744073709551616]",
        "[-9223372036854775809]",
        "[1e400]",
        "[5e-324]",
        "\xEF\xBB\xBF{}",
        std::string(300, '[') + std::string(300, ']'),
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(PlainJsonReader::read(text).has_value()) << text;
    }
}

// Random JSON of every kind the reader handles, and some it does not, written with random
// white space.
class JsonTextMaker {
public:
    // The generator state comes from the seed alone, so a failing text turns up again when the
    // same build is rerun.
    explicit JsonTextMaker(unsigned seed) : random_(seed) {}

    std::string value(int depth = 0) {
        // Below depth 3 only cases 0 to 3 can be drawn, which are numbers, strings and literals.
        // That ends the recursion: with the outermost value at depth 0, at most four containers
        // lie inside one another.
        switch (pick(depth > 3 ? 4 : 6)) {
            case 0:
                return number();
            case 1:
                return string();
            case 2:
                return oneOf({"true", "false", "null"});
            case 3:
                return number();
            case 4:
                return object(depth);
            default:
                return array(depth);
        }
    }

    // Damages one spot: a byte is removed, replaced, or everything from it onward is cut off. The
    // result may still be valid JSON, for instance when a digit is dropped from 123, so callers
    // must not assume that it is broken.
    std::string mutated(std::string text) {
        // An empty text would make pick draw from 0 to -1, which the distribution does not allow.
        if (text.empty()) {
            return text;
        }
        const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
        switch (pick(3)) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                // Each choice is a single byte, so taking the first character loses nothing. The
                // bytes \x80 and \x1f can break the UTF-8 or put a control character into a
                // string.
                text[at] = oneOf(
                    {"\"", "\\", ",", ":", "}", "]", "0", "-", ".", "e", "\x80", "\x1f", " "})[0];
                break;
            default:
                text.resize(at);
                break;
        }
        return text;
    }

private:
    // Gives 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    std::string oneOf(std::initializer_list<const char*> choices) {
        return *(choices.begin() + pick(static_cast<int>(choices.size())));
    }
    std::string space() { return oneOf({"", "", "", " ", "\n", "\t", "\r\n", "  "}); }

    std::string number() {
        // One number in three comes from the edges of the integer and double ranges, which random
        // digits would seldom hit.
        if (pick(3) == 0) {
            return oneOf({"0", "-0", "18446744073709551615", "18446744073709551616",
                          "-9223372036854775808", "-9223372036854775809", "1e308", "1e309",
                          "2.2250738585072014e-308", "4.9e-324", "-0.0", "174.0", "1E+2"});
        }
        std::string text = pick(2) == 0 ? "-" : "";
        // The first digit is never 0, since JSON forbids leading zeros. Up to 19 digits follow, so
        // a number can have 20 and outgrow 64 bits.
        text += std::to_string(1 + pick(9));
        for (int digits = pick(20); digits > 0; --digits) {
            text += std::to_string(pick(10));
        }
        if (pick(3) == 0) {
            text += "." + std::to_string(pick(1000));
        }
        if (pick(4) == 0) {
            // Exponents reach 329, past what a double can hold in either direction.
            text += oneOf({"e", "E", "e+", "e-"}) + std::to_string(pick(330));
        }
        return text;
    }

    std::string string() {
        std::string text = "\"";
        for (int length = pick(10); length > 0; --length) {
            // Now and then a piece that nlohmann's parser refuses.
            text +=
                pick(25) == 0
                    ? oneOf({"\\ud83d", "\\uDE00", "\xed\xa0\x80", "\x01", "\\x"})
                    : oneOf({"a", "Z", " ", "~", "\\\"", "\\\\", "\\/", "\\n", "\\t", "\\u00e9",
                             "\\u0000", "\\ud83d\\ude00", "\xc4\x81", "\xf0\x9f\x98\x80", "\x7f"});
        }
        return text + "\"";
    }

    std::string object(int depth) {
        std::string text = "{" + space();
        for (int members = pick(5); members > 0; --members) {
            // Five names for up to four members make repeated keys common, which exercises the
            // rule for duplicates.
            text += oneOf({"\"a\"", "\"b\"", "\"id\"", "\"\"", "\"registerSubTypeId\""}) + space()
                    + ":" + space() + value(depth + 1) + space();
            // The count runs down to 1 at the last member, so no comma trails behind it.
            if (members > 1) {
                text += "," + space();
            }
        }
        return text + "}";
    }

    std::string array(int depth) {
        std::string text = "[" + space();
        for (int elements = pick(5); elements > 0; --elements) {
            text += value(depth + 1) + space();
            if (elements > 1) {
                text += "," + space();
            }
        }
        return text + "]";
    }

    std::mt19937 random_;
};

TEST(PlainJsonReaderTest, AgreesWithNlohmannOnRandomTexts) {
    JsonTextMaker maker(20260301);
    int readable = 0;
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::string text = maker.value();
        // Each round tries the sound text and two separately damaged copies, 12000 candidates over
        // the whole test.
        for (const std::string& candidate : {text, maker.mutated(text), maker.mutated(text)}) {
            const std::optional<Json> plain = PlainJsonReader::read(candidate);
            const Json parsed = parsedByNlohmann(candidate);
            readable += parsed.is_discarded() ? 0 : 1;
            // Declining is allowed for any single text, so it is not a failure here; the ratio
            // after the loop limits how often it may happen.
            if (!plain) {
                continue;
            }
            ++read;
            ASSERT_FALSE(parsed.is_discarded()) << candidate;
            ASSERT_TRUE(sameJsonValue(*plain, parsed))
                << candidate << "\nread:   " << plain->dump() << "\nparsed: " << parsed.dump();
        }
    }
    // Most of what nlohmann reads, the reader reads too.
    EXPECT_GT(read, readable * 3 / 5);
}

}  // namespace
}  // namespace tarnwell
