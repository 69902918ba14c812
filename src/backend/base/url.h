// Request targets and form bodies, decoded.
#pragma once

#include <map>
#include <string>

namespace Backend {

using Form = std::map<std::string, std::string>;

struct Url {
    std::string path;
    Form query;
};

// Both throw Refusal for a malformed query.
Url ParseUrl(const std::string& target);
Form ParseForm(const std::string& text);

// Empty when the form has no such field.
std::string Field(const Form& form, const std::string& name);

}  // namespace Backend
