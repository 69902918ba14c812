#include "backend/base/url.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "backend/base/message.h"

namespace Backend {
namespace {

int HexValue(char digit) {
    return std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : std::tolower(digit) - 'a' + 10;
}

// A "%" with two hex digits is that byte, and any other "%" is itself; in a query a "+" is a space.
std::string Decode(std::string_view text, bool isQuery) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && isQuery) {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

Url ParseUrl(const std::string& target) {
    const size_t mark = target.find('?');
    return {Decode(std::string_view(target).substr(0, mark), false),
            mark == std::string::npos ? Form() : ParseForm(target.substr(mark + 1))};
}

// Fields are "key=value", joined by "&"; the key stays as it is, the value is decoded up to any NUL in it.
// The last of two fields with one key holds. Empty fields are skipped, as browsers do: the JS SDK's
// credentials begin with "&".
Form ParseForm(const std::string& text) {
    Form form;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('&', start), text.size());
        const std::string_view field = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (field.empty()) continue;
        const size_t equals = field.find('=');
        if (equals == 0 || equals == field.npos) throw Refusal(Status::BadRequest, "Invalid query");
        const std::string value = Decode(field.substr(equals + 1), true);
        form[std::string(field.substr(0, equals))] = value.substr(0, value.find('\0'));
    }
    return form;
}

std::string Field(const Form& form, const std::string& name) {
    const auto found = form.find(name);
    return found == form.end() ? "" : found->second;
}

}  // namespace Backend
