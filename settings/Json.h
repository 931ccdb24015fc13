// A small strict JSON reader for settings files: it keeps the order of an
// object's members, finds duplicate names, and places every value and error at
// its line and column, which a general-purpose parser does not all give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace json {

struct Position {
    int line = 1;    // 1-based
    int column = 1;  // 1-based, in bytes
};

struct Value;
struct Member;

enum class Kind { Null, Bool, Number, String, Array, Object };

struct Value {
    Kind kind = Kind::Null;
    Position at;
    bool boolean = false;
    std::string text;  // a string's content, or a number as written
    std::vector<Value> items;
    std::vector<Member> members;  // in file order

    // The integer a number holds; empty for a fraction, an exponent or one
    // outside 64 bits.
    std::optional<std::int64_t> Integer() const;
};

struct Member {
    std::string name;
    Position at;
    Value value;
};

struct Error {
    Position at;
    std::string message;
};

// Parses `text` as one JSON document (UTF-8, checked by the caller), nesting
// at most `maxDepth` deep. Returns the value, or the first error with its place.
std::pair<std::optional<Value>, Error> Parse(std::string_view text, int maxDepth = 16);

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates).
// `badOffset` receives the offset of the first bad byte otherwise.
bool IsUtf8(std::string_view bytes, std::size_t* badOffset = nullptr);

// `s` as a JSON string literal, quotes included.
std::string Quote(std::string_view s);

// The name of a kind for messages ("a string", "a number").
const char* KindName(Kind kind);

}  // namespace json
