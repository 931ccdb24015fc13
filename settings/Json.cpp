/*
 * Turns JSON text into a tree of values with a recursive-descent parser, and writes strings back
 * as JSON literals. Parse makes one Parser for one text; Document reads a single value, and
 * objects and arrays read their contents by calling ParseValue again one level deeper. The parse
 * methods share one cursor and one error slot: a method that fails records the place and returns
 * empty, and its callers then stop too. The parser copies bytes of 0x80 and above unchecked, so a
 * caller that needs well-formed UTF-8 runs IsUtf8 first.
 */
#include "settings/Json.h"

#include <charconv>
#include <unordered_set>

namespace json {
namespace {

// Holds a view of the text, not a copy, so the text must outlive the parser. One object parses one
// document: cursor, line and error are not reset.
class Parser {
public:
    Parser(std::string_view text, int maxDepth) : s_(text), maxDepth_(maxDepth) {}

    std::optional<Value> Document() {
        SkipSpace();
        std::optional<Value> v = ParseValue(0);
        if (!v) return std::nullopt;
        SkipSpace();
        if (i_ < s_.size()) return Fail("unexpected text after the document");
        return v;
    }

    Error error;

private:
    // The column counts bytes from the start of the line, so a two-byte character moves it by two.
    Position Here() const { return {line_, int(i_ - lineStart_) + 1}; }

    // Keeps only the first error, since the inner failure is the precise one: in ParseString a bad
    // digit found by Hex4 is not replaced by the later "lone high surrogate". Returns nullopt so
    // that a caller can return the call itself.
    std::nullopt_t Fail(std::string message) {
        if (error.message.empty()) error = {Here(), std::move(message)};
        return std::nullopt;
    }

    void SkipSpace() {
        while (i_ < s_.size()) {
            const char c = s_[i_];
            // Lines are counted only here. That suffices because a raw line break cannot occur
            // inside a token: ParseString refuses bytes below 0x20.
            if (c == '\n') {
                ++i_;
                ++line_;
                lineStart_ = i_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i_;
            } else {
                break;
            }
        }
    }

    // Moves the cursor only on a full match, so a failed try leaves it for the next one. The
    // cursor must not be past the end, or substr throws; ParseValue tests this first.
    bool Literal(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }

    std::optional<Value> ParseValue(int depth) {
        // The root has depth 0 and each container adds 1, so with maxDepth 0 "[]" passes but "[1]"
        // fails at the 1. The limit also bounds the recursion, and with it the stack.
        if (depth > maxDepth_) return Fail("nested too deeply");
        if (i_ >= s_.size()) return Fail("unexpected end of file");
        Value v;
        v.at = Here();
        const char c = s_[i_];
        if (c == '{') return ParseObject(std::move(v), depth);
        if (c == '[') return ParseArray(std::move(v), depth);
        if (c == '"') {
            v.kind = Kind::String;
            if (!ParseString(v.text)) return std::nullopt;
            return v;
        }
        if (Literal("true")) {
            v.kind = Kind::Bool;
            v.boolean = true;
            return v;
        }
        if (Literal("false")) {
            v.kind = Kind::Bool;
            return v;
        }
        if (Literal("null")) return v;
        if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(std::move(v));
        return Fail("expected a value");
    }

    std::optional<Value> ParseObject(Value v, int depth) {
        v.kind = Kind::Object;
        ++i_;
        SkipSpace();
        // The empty object is settled before the loop, because the loop demands a name each time
        // round; that is also why a trailing comma, as in {"a":1,}, is an error.
        if (i_ < s_.size() && s_[i_] == '}') {
            ++i_;
            return v;
        }
        // Names seen so far, to find a duplicate without comparing every pair.
        std::unordered_set<std::string> names;
        for (;;) {
            SkipSpace();
            if (i_ >= s_.size()) return Fail("unexpected end of file");
            if (s_[i_] != '"') return Fail("expected a name in double quotes");
            Member m;
            m.at = Here();
            if (!ParseString(m.name)) return std::nullopt;
            if (!names.insert(m.name).second) {
                // Sets the error directly rather than through Fail, to point at the start of the
                // name: the cursor is already past its closing quote.
                error = {m.at, "duplicate name \"" + m.name + "\""};
                return std::nullopt;
            }
            SkipSpace();
            if (i_ >= s_.size() || s_[i_] != ':') return Fail("expected ':'");
            ++i_;
            SkipSpace();
            std::optional<Value> inner = ParseValue(depth + 1);
            if (!inner) return std::nullopt;
            m.value = std::move(*inner);
            v.members.push_back(std::move(m));
            SkipSpace();
            if (i_ >= s_.size()) return Fail("unexpected end of file");
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] == '}') {
                ++i_;
                return v;
            }
            return Fail("expected ',' or '}'");
        }
    }

    std::optional<Value> ParseArray(Value v, int depth) {
        v.kind = Kind::Array;
        ++i_;
        SkipSpace();
        // As with objects, "[]" ends here; in "[1,]" the loop calls ParseValue on the ']' and gets
        // "expected a value".
        if (i_ < s_.size() && s_[i_] == ']') {
            ++i_;
            return v;
        }
        for (;;) {
            SkipSpace();
            std::optional<Value> inner = ParseValue(depth + 1);
            if (!inner) return std::nullopt;
            v.items.push_back(std::move(*inner));
            SkipSpace();
            if (i_ >= s_.size()) return Fail("unexpected end of file");
            if (s_[i_] == ',') {
                ++i_;
                continue;
            }
            if (s_[i_] == ']') {
                ++i_;
                return v;
            }
            return Fail("expected ',' or ']'");
        }
    }

    // Checks the JSON number grammar and keeps the characters as written. Nothing is converted
    // here, so no precision is lost, and Integer() decides later whether the text fits.
    std::optional<Value> ParseNumber(Value v) {
        v.kind = Kind::Number;
        const std::size_t start = i_;
        const auto digits = [this] {
            const std::size_t from = i_;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
            return i_ > from;
        };
        if (s_[i_] == '-') ++i_;
        // A leading 0 must stand alone: "012" ends the number after the 0, and the caller then
        // refuses the 1.
        if (i_ < s_.size() && s_[i_] == '0') {
            ++i_;
        } else if (!digits()) {
            return Fail("expected a digit");
        }
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (!digits()) return Fail("expected a digit after '.'");
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) return Fail("expected a digit in the exponent");
        }
        v.text = std::string(s_.substr(start, i_ - start));
        return v;
    }

    // Puts the code point's bits in groups of six behind a lead byte that tells the length: 0xE9
    // becomes C3 A9 and 0x20AC becomes E2 82 AC. Surrogates must not reach it; ParseString filters
    // them out.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    bool Hex4(std::uint32_t& out) {
        if (i_ + 4 > s_.size()) return Fail("unexpected end of file"), false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[i_];
            std::uint32_t d = 0;
            if (c >= '0' && c <= '9') d = std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f') d = std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = std::uint32_t(c - 'A' + 10);
            else return Fail("expected four hex digits after \\u"), false;
            out = out * 16 + d;
            ++i_;
        }
        return true;
    }

    bool ParseString(std::string& out) {
        ++i_;  // the opening quote
        for (;;) {
            if (i_ >= s_.size()) return Fail("unexpected end of file in a string"), false;
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) return Fail("control character in a string"), false;
            if (c != '\\') {
                out += char(c);
                ++i_;
                continue;
            }
            ++i_;
            if (i_ >= s_.size()) return Fail("unexpected end of file in a string"), false;
            const char e = s_[i_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!Hex4(cp)) return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("lone low surrogate"), false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return Fail("lone high surrogate"), false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, cp);
                break;
            }
            default: return Fail("unknown escape in a string"), false;
            }
        }
    }

    std::string_view s_;
    int maxDepth_;
    std::size_t i_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

std::optional<std::int64_t> Value::Integer() const {
    if (kind != Kind::Number) return std::nullopt;
    // "1.0" and "1e3" have whole values but are refused here by their spelling.
    if (text.find_first_of(".eE") != std::string::npos) return std::nullopt;
    std::int64_t n = 0;
    // from_chars reports a value outside 64 bits through ec; the end test refuses text with
    // anything after the digits.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::pair<std::optional<Value>, Error> Parse(std::string_view text, int maxDepth) {
    Parser p(text, maxDepth);
    std::optional<Value> v = p.Document();
    if (!v) return {std::nullopt, p.error};
    return {std::move(v), {}};
}

bool IsUtf8(std::string_view bytes, std::size_t* badOffset) {
    std::size_t i = 0;
    // Reports i, the start of the sequence in hand, even when a later byte of it is the bad one.
    const auto bad = [&] {
        if (badOffset != nullptr) *badOffset = i;
        return false;
    };
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        std::uint32_t cp = 0, min = 0;
        // The lead byte gives n, the number of bytes that follow, and min, the smallest code point
        // that needs that length.
        if ((c & 0xE0) == 0xC0) n = 1, cp = c & 0x1Fu, min = 0x80;
        else if ((c & 0xF0) == 0xE0) n = 2, cp = c & 0x0Fu, min = 0x800;
        else if ((c & 0xF8) == 0xF0) n = 3, cp = c & 0x07u, min = 0x10000;
        else return bad();
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= bytes.size()) return bad();
            const auto t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80) return bad();
            cp = (cp << 6) | (t & 0x3Fu);
        }
        // C0 80 decodes to 0, below its min of 0x80, and is refused as overlong.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad();
        i += n + 1;
    }
    return true;
}

std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (c < 0x20) {
                static const char* const kHex = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "true or false";
    case Kind::Number: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
    }
    return "a value";
}

}  // namespace json
