#include "backend/base/url.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <event2/http.h>
#include <event2/keyvalq_struct.h>

#include "backend/base/message.h"

namespace Backend {

Url ParseUrl(const std::string& target) {
    const size_t mark = target.find('?');
    size_t length = 0;
    const std::unique_ptr<char, decltype(&std::free)> path(
        evhttp_uridecode(target.substr(0, mark).c_str(), 0, &length), std::free);
    return {{path.get(), length}, mark == std::string::npos ? Form() : ParseForm(target.substr(mark + 1))};
}

// Empty fields are skipped, as browsers do: the JS SDK's credentials begin with "&".
Form ParseForm(const std::string& text) {
    std::string joined;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('&', start), text.size());
        if (end > start) joined.append(joined.empty() ? "" : "&").append(text, start, end - start);
        start = end + 1;
    }
    evkeyvalq fields;
    if (evhttp_parse_query_str(joined.c_str(), &fields) != 0)
        throw Refusal(Status::BadRequest, "Invalid query");
    Form form;
    for (const evkeyval* field = fields.tqh_first; field; field = field->next.tqe_next) {
        form[field->key] = field->value;
    }
    evhttp_clear_headers(&fields);
    return form;
}

std::string Field(const Form& form, const std::string& name) {
    const auto field = form.find(name);
    return field == form.end() ? "" : field->second;
}

}  // namespace Backend
