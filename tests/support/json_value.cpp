#include "tests/support/json_value.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace test_support {

JsonValue JsonValue::Bool(bool value) {
    JsonValue v;
    v.kind_ = Kind::Bool;
    v.bool_ = value;
    return v;
}
JsonValue JsonValue::Number(double value) {
    JsonValue v;
    v.kind_ = Kind::Number;
    v.number_ = value;
    return v;
}
JsonValue JsonValue::String(std::string utf8) {
    JsonValue v;
    v.kind_ = Kind::String;
    v.string_ = std::move(utf8);
    return v;
}
JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue v;
    v.kind_ = Kind::Array;
    v.array_ = std::move(items);
    return v;
}
JsonValue JsonValue::Object(std::vector<Member> members) {
    JsonValue v;
    v.kind_ = Kind::Object;
    v.object_ = std::move(members);
    return v;
}

namespace {
void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("JSON value is not ") + what);
}
}  // namespace

bool JsonValue::AsBool() const {
    Require(kind_ == Kind::Bool, "a boolean");
    return bool_;
}
double JsonValue::AsNumber() const {
    Require(kind_ == Kind::Number, "a number");
    return number_;
}
const std::string& JsonValue::AsString() const {
    Require(kind_ == Kind::String, "a string");
    return string_;
}
const std::vector<JsonValue>& JsonValue::AsArray() const {
    Require(kind_ == Kind::Array, "an array");
    return array_;
}
const std::vector<JsonValue::Member>& JsonValue::AsObject() const {
    Require(kind_ == Kind::Object, "an object");
    return object_;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (const auto& [name, value] : object_) {
        if (name == key) return &value;
    }
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* value = Find(key);
    if (!value) throw std::runtime_error("JSON object has no member " + std::string(key));
    return *value;
}

namespace {

constexpr int kMaxDepth = 64;

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        auto value = Value(0);
        SkipBlanks();
        if (!value || pos_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    bool Eat(char c) {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    std::optional<JsonValue> Value(int depth) {
        if (depth > kMaxDepth) return std::nullopt;
        SkipBlanks();
        if (pos_ >= text_.size()) return std::nullopt;
        switch (text_[pos_]) {
            case '{':
                return ObjectValue(depth);
            case '[':
                return ArrayValue(depth);
            case '"': {
                auto s = StringValue();
                if (!s) return std::nullopt;
                return JsonValue::String(std::move(*s));
            }
            case 't':
                return Word("true") ? std::optional(JsonValue::Bool(true)) : std::nullopt;
            case 'f':
                return Word("false") ? std::optional(JsonValue::Bool(false)) : std::nullopt;
            case 'n':
                return Word("null") ? std::optional(JsonValue()) : std::nullopt;
            default:
                return NumberValue();
        }
    }

    std::optional<JsonValue> ObjectValue(int depth) {
        ++pos_;
        std::vector<JsonValue::Member> members;
        if (Eat('}')) return JsonValue::Object(std::move(members));
        do {
            SkipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
            auto name = StringValue();
            if (!name || !Eat(':')) return std::nullopt;
            auto value = Value(depth + 1);
            if (!value) return std::nullopt;
            members.emplace_back(std::move(*name), std::move(*value));
        } while (Eat(','));
        if (!Eat('}')) return std::nullopt;
        return JsonValue::Object(std::move(members));
    }

    std::optional<JsonValue> ArrayValue(int depth) {
        ++pos_;
        std::vector<JsonValue> items;
        if (Eat(']')) return JsonValue::Array(std::move(items));
        do {
            auto value = Value(depth + 1);
            if (!value) return std::nullopt;
            items.push_back(std::move(*value));
        } while (Eat(','));
        if (!Eat(']')) return std::nullopt;
        return JsonValue::Array(std::move(items));
    }

    std::optional<JsonValue> NumberValue() {
        // The JSON grammar, checked before the C library converts it.
        const std::size_t start = pos_;
        auto digits = [&] {
            const std::size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            return pos_ > from;
        };
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (!digits()) {
            return std::nullopt;
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (!digits()) return std::nullopt;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (!digits()) return std::nullopt;
        }
        const std::string number(text_.substr(start, pos_ - start));
        return JsonValue::Number(std::strtod(number.c_str(), nullptr));
    }

    std::optional<unsigned> Hex4() {
        if (text_.size() - pos_ < 4) return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return value;
    }

    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<std::string> StringValue() {
        ++pos_;  // opening quote
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return std::nullopt;
            switch (text_[pos_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    auto unit = Hex4();
                    if (!unit) return std::nullopt;
                    std::uint32_t cp = *unit;
                    if (cp >= 0xD800 && cp <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
                        const std::size_t save = pos_;
                        pos_ += 2;
                        auto low = Hex4();
                        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
                        } else {
                            pos_ = save;
                        }
                    }
                    // A lone surrogate cannot be written as UTF-8.
                    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text) {
    return Reader(text).Document();
}

std::string JsonQuote(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace test_support
