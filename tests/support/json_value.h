// A small JSON reader for what test helpers get back from their tools (the
// HTTP stub's request records), and quoting for the JSON they send.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

class JsonValue {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() = default;
    static JsonValue Bool(bool value);
    static JsonValue Number(double value);
    static JsonValue String(std::string utf8);
    static JsonValue Array(std::vector<JsonValue> items);
    static JsonValue Object(std::vector<Member> members);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    // The typed reads throw std::runtime_error when the kind differs.
    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;  // UTF-8
    const std::vector<JsonValue>& AsArray() const;
    const std::vector<Member>& AsObject() const;

    const JsonValue* Find(std::string_view key) const;        // null when absent or not an object
    const JsonValue& operator[](std::string_view key) const;  // throws when absent

  private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<JsonValue> array_;
    std::vector<Member> object_;
};

// The whole text must be one JSON value (blanks around it allowed); anything
// else, or nesting deeper than 64, gives no value.
std::optional<JsonValue> ParseJson(std::string_view text);

// A JSON string literal, quotes included, for UTF-8 text.
std::string JsonQuote(std::string_view utf8);

}  // namespace test_support
