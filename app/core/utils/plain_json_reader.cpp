/*
 * Turns JSON text into a Json value in one forward pass by recursive descent.
 * PlainJsonReader::read gives the text to a Reader, whose readValue picks a branch from the next
 * character and is called again through readObject and readArray for nested values. The reading
 * functions share one cursor and move it past what they accept. A false result travels straight up
 * and ends the read, so neither cursor nor depth is restored on failure. Containers gather their
 * items in the list for their depth and build the final object or array after the closing
 * character.
 */
#include "plain_json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace tarnwell {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The length of the well-formed UTF-8 sequence at the byte, which is 0x80 or more: 0 for one
// that is cut off, overlong, a surrogate or beyond U+10FFFF, which nlohmann's parser refuses.
int utf8Length(const char* at, const char* end) {
    // The bound is tested before the byte is read, so a sequence cut off by the end of the text
    // fails here.
    const auto byteIn = [at, end](int index, unsigned lowest, unsigned highest) {
        if (at + index >= end) {
            return false;
        }
        const auto byte = static_cast<unsigned char>(at[index]);
        return byte >= lowest && byte <= highest;
    };
    const auto lead = static_cast<unsigned char>(*at);
    // Leads 0xC0 and 0xC1 are left out because they could only spell code points below 0x80, which
    // take one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return byteIn(1, 0x80, 0xBF) ? 2 : 0;
    }
    // E0 A0 80 is U+0800, the first code point that needs three bytes; a lower second byte would
    // be overlong.
    if (lead == 0xE0) {
        return byteIn(1, 0xA0, 0xBF) && byteIn(2, 0x80, 0xBF) ? 3 : 0;
    }
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        return byteIn(1, 0x80, 0xBF) && byteIn(2, 0x80, 0xBF) ? 3 : 0;
    }
    // ED 9F BF is U+D7FF; a second byte from 0xA0 up would spell a surrogate.
    if (lead == 0xED) {
        return byteIn(1, 0x80, 0x9F) && byteIn(2, 0x80, 0xBF) ? 3 : 0;
    }
    // F0 90 80 80 is U+10000, the first code point that needs four bytes.
    if (lead == 0xF0) {
        return byteIn(1, 0x90, 0xBF) && byteIn(2, 0x80, 0xBF) && byteIn(3, 0x80, 0xBF) ? 4 : 0;
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return byteIn(1, 0x80, 0xBF) && byteIn(2, 0x80, 0xBF) && byteIn(3, 0x80, 0xBF) ? 4 : 0;
    }
    // F4 8F BF BF is U+10FFFF, the last code point there is.
    if (lead == 0xF4) {
        return byteIn(1, 0x80, 0x8F) && byteIn(2, 0x80, 0xBF) && byteIn(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Expects a code point up to U+10FFFF that is no surrogate, which readCodePoint ensures. U+20AC
// takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void appendUtf8(std::string& text, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// One pass over the text; every function gives false as soon as the text leaves the plain form.
// The members and elements of the containers being read wait in lists kept for each depth, so
// that the thousands of records of a page reuse them instead of allocating their own.
class Reader {
public:
    Reader(const char* begin, const char* end) : at_(begin), end_(end) {}

    bool readDocument(Json& value) {
        skipSpace();
        if (!readValue(value)) {
            return false;
        }
        // Only blanks may follow the value: "1 2" stops at the 2 and gives false.
        skipSpace();
        return at_ == end_;
    }

private:
    using Members = std::vector<std::pair<std::string, Json>>;
    using Elements = std::vector<Json>;

    bool atEnd() const { return at_ == end_; }
    bool nextIs(char c) const { return at_ != end_ && *at_ == c; }
    bool nextIsDigit() const { return at_ != end_ && isDigit(*at_); }

    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) {
            ++at_;
        }
    }

    bool readValue(Json& value) {
        if (atEnd()) {
            return false;
        }
        switch (*at_) {
            case '{':
                return readObject(value);
            case '[':
                return readArray(value);
            case '"': {
                std::string text;
                if (!readString(text)) {
                    return false;
                }
                value = std::move(text);
                return true;
            }
            case 't':
                return readWord("true", value, Json(true));
            case 'f':
                return readWord("false", value, Json(false));
            case 'n':
                return readWord("null", value, Json(nullptr));
            default:
                // Any other character lands here, and readNumber refuses it unless it is a minus
                // or a digit.
                return readNumber(value);
        }
    }

    // What follows the word is left to the caller: in "truex" the x is refused because a comma, a
    // closing character or the end must come next.
    bool readWord(std::string_view word, Json& value, Json meaning) {
        if (static_cast<std::size_t>(end_ - at_) < word.size()
            || std::string_view(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        value = std::move(meaning);
        return true;
    }

    template <typename List>
    List& listAt(std::deque<List>& lists) {
        // A deque keeps references to its elements valid when it grows at the end, so an outer
        // container can hold its list while a deeper one adds another.
        while (lists.size() <= static_cast<std::size_t>(depth_)) {
            lists.emplace_back();
        }
        List& list = lists[static_cast<std::size_t>(depth_)];
        // Clearing keeps the vector's capacity, which is what the next container at this depth
        // reuses.
        list.clear();
        return list;
    }

    // The items of a container up to its closing character, separated by commas.
    template <typename ReadItem>
    bool readItems(char close, ReadItem readItem) {
        skipSpace();
        // The closing character is accepted without an item only here. After a comma the loop asks
        // for an item again, so "[1,]" fails.
        if (nextIs(close)) {
            ++at_;
            return true;
        }
        for (;;) {
            skipSpace();
            if (!readItem()) {
                return false;
            }
            skipSpace();
            if (nextIs(',')) {
                ++at_;
                continue;
            }
            if (!nextIs(close)) {
                return false;
            }
            ++at_;
            return true;
        }
    }

    bool readObject(Json& value) {
        // Counted before listAt runs, so the outermost container uses index 1 and each nested one
        // a list of its own.
        if (++depth_ > PlainJsonReader::kMaxDepth) {
            return false;
        }
        ++at_;
        Members& members = listAt(members_);
        const bool read = readItems('}', [this, &members] {
            if (!nextIs('"')) {
                return false;
            }
            members.emplace_back();
            if (!readString(members.back().first)) {
                return false;
            }
            skipSpace();
            if (!nextIs(':')) {
                return false;
            }
            ++at_;
            skipSpace();
            // Nested containers fill lists of greater depth, so this list does not grow and the
            // reference to its last member stays valid during the call.
            return readValue(members.back().second);
        });
        if (!read) {
            return false;
        }
        // Built only after the last member is read, when the number of members to reserve is
        // known.
        value = Json::object();
        Json::object_t& object = value.get_ref<Json::object_t&>();
        object.reserve(members.size());
        for (auto& [key, member] : members) {
            placeMember(object, std::move(key), std::move(member));
        }
        --depth_;
        return true;
    }

    // A key met before keeps its place and takes the later value, as in nlohmann's parser.
    static void placeMember(Json::object_t& object, std::string key, Json member) {
        // The search goes through the members placed so far, so the work grows with the square of
        // the member count. {"a":1,"b":2,"a":3} ends as a: 3, b: 2.
        for (auto& [existing, held] : object) {
            if (existing == key) {
                held = std::move(member);
                return;
            }
        }
        object.emplace_back(std::move(key), std::move(member));
    }

    bool readArray(Json& value) {
        if (++depth_ > PlainJsonReader::kMaxDepth) {
            return false;
        }
        ++at_;
        Elements& elements = listAt(elements_);
        const bool read = readItems(']', [this, &elements] {
            // A null element is added first and read into directly; a nested array uses the next
            // list, so the reference holds.
            elements.emplace_back();
            return readValue(elements.back());
        });
        if (!read) {
            return false;
        }
        value = Json::array();
        Json::array_t& array = value.get_ref<Json::array_t&>();
        array.reserve(elements.size());
        for (Json& element : elements) {
            array.push_back(std::move(element));
        }
        --depth_;
        return true;
    }

    // Starts on the opening quote and ends past the closing one. Plain bytes are not copied
    // singly: run marks where the uncopied stretch begins, and it is appended whole at an escape
    // or at the end. For a\tb that appends a, then the tab, then b.
    bool readString(std::string& text) {
        ++at_;
        text.clear();
        const char* run = at_;
        for (;;) {
            if (atEnd()) {
                return false;
            }
            const auto byte = static_cast<unsigned char>(*at_);
            if (byte == '"') {
                text.append(run, at_);
                ++at_;
                return true;
            }
            if (byte == '\\') {
                text.append(run, at_);
                if (!readEscape(text)) {
                    return false;
                }
                // The next stretch starts after the escape, whose decoded form is already in text.
                run = at_;
                continue;
            }
            // JSON forbids raw control characters in strings; they must be written as escapes.
            if (byte < 0x20) {
                return false;
            }
            if (byte < 0x80) {
                ++at_;
                continue;
            }
            const int length = utf8Length(at_, end_);
            if (length == 0) {
                return false;
            }
            // Steps over the whole sequence, whose bytes stay in the run and are copied unchanged.
            at_ += length;
        }
    }

    bool readEscape(std::string& text) {
        // The cursor stands on the backslash; the character after it selects the escape.
        ++at_;
        if (atEnd()) {
            return false;
        }
        const char escaped = *at_++;
        switch (escaped) {
            case '"':
            case '\\':
            case '/':
                text += escaped;
                return true;
            case 'b':
                text += '\b';
                return true;
            case 'f':
                text += '\f';
                return true;
            case 'n':
                text += '\n';
                return true;
            case 'r':
                text += '\r';
                return true;
            case 't':
                text += '\t';
                return true;
            case 'u':
                return readCodePoint(text);
            default:
                return false;
        }
    }

    // Four hex digits after "\u"; a high surrogate must be followed by "\u" and a low one.
    bool readHex(std::uint32_t& unit) {
        // Checked up front, so the loop can index four characters without testing the end each
        // time.
        if (end_ - at_ < 4) {
            return false;
        }
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(at_[i]);
            if (digit < 0) {
                return false;
            }
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        at_ += 4;
        return true;
    }

    bool readCodePoint(std::string& text) {
        std::uint32_t unit = 0;
        // A low surrogate may only come second in a pair, so one met here is refused.
        if (!readHex(unit) || (unit >= 0xDC00 && unit <= 0xDFFF)) {
            return false;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') {
                return false;
            }
            at_ += 2;
            if (!readHex(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(text, unit);
        return true;
    }

    // JSON's number grammar; the value as nlohmann's parser keeps it, or false where it would
    // not fit.
    bool readNumber(Json& value) {
        const char* start = at_;
        const bool negative = nextIs('-');
        if (negative) {
            ++at_;
        }
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
        // refuses the 1.
        if (nextIs('0')) {
            ++at_;
        } else if (nextIsDigit()) {
            while (nextIsDigit()) {
                ++at_;
            }
        } else {
            return false;
        }
        // A fraction or an exponent makes the number a double even when its value is whole, so 1.0
        // and 1e2 are not integers.
        bool integral = true;
        if (nextIs('.')) {
            integral = false;
            ++at_;
            if (!nextIsDigit()) {
                return false;
            }
            while (nextIsDigit()) {
                ++at_;
            }
        }
        if (nextIs('e') || nextIs('E')) {
            integral = false;
            ++at_;
            if (nextIs('+') || nextIs('-')) {
                ++at_;
            }
            if (!nextIsDigit()) {
                return false;
            }
            while (nextIsDigit()) {
                ++at_;
            }
        }
        // The minus sign alone decides the type: -5 and -0 are stored signed, 5 unsigned.
        if (integral && negative) {
            return readAs<std::int64_t>(start, value);
        }
        if (integral) {
            return readAs<std::uint64_t>(start, value);
        }
        double number = 0;
        const std::from_chars_result read = std::from_chars(start, at_, number);
        // Zero is let through by its own test because fpclassify does not call it normal. 1e400 is
        // out of range, and 1e-310 is below the normal doubles, so both give false.
        if (read.ec != std::errc() || read.ptr != at_ || !std::isfinite(number)
            || (number != 0 && std::fpclassify(number) != FP_NORMAL)) {
            return false;
        }
        value = number;
        return true;
    }

    // Converts the digits between start and the cursor. from_chars reports overflow instead of
    // wrapping, so 18446744073709551616, one more than the largest unsigned 64-bit value, gives
    // false.
    template <typename Number>
    bool readAs(const char* start, Json& value) {
        Number number = 0;
        const std::from_chars_result read = std::from_chars(start, at_, number);
        if (read.ec != std::errc() || read.ptr != at_) {
            return false;
        }
        value = number;
        return true;
    }

    const char* at_;
    const char* end_;
    // Containers now open; it is also the index into the two deques below.
    int depth_ = 0;
    std::deque<Members> members_;
    std::deque<Elements> elements_;
};

}  // namespace

std::optional<Json> PlainJsonReader::read(std::string_view text) {
    // The reader only points into text, which must stay alive until the read ends; the strings in
    // the result are copies.
    Reader reader(text.data(), text.data() + text.size());
    Json value;
    if (!reader.readDocument(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace tarnwell
