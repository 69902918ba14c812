#include "backend/database/query.h"

namespace Backend {
namespace {

constexpr std::string_view kSuffix = ".json";

Value Parameter(const std::string& name, const std::string& text, bool (Value::*isAcceptable)() const) {
    Value value = ParseValue(text);
    if (!(value.*isAcceptable)()) throw Refusal(Status::BadRequest, "Invalid " + name);
    return value;
}

}  // namespace

Query Query::FromUrl(const Url& url) {
    if (!url.path.ends_with(kSuffix)) throw Refusal(Status::NotFound, "Not found");
    const std::string instance = url.query.contains("ns") ? url.query.at("ns") : "default";
    Query query{.path = Locate(instance, url.path.substr(0, url.path.size() - kSuffix.size()))};

    for (const auto& [name, text] : url.query) {
        if (name == "orderBy") {
            query.orderBy = Parameter(name, text, &Value::is_string);
        } else if (name == "startAt") {
            query.startAt = Parameter(name, text, &Value::is_primitive);
        } else if (name == "endAt") {
            query.endAt = Parameter(name, text, &Value::is_primitive);
        } else if (name == "limitToLast") {
            const Value limit = Parameter(name, text, &Value::is_number_unsigned);
            if (!std::in_range<int64_t>(limit.get<uint64_t>()))
                throw Refusal(Status::BadRequest, "Invalid " + name);
            query.limitToLast = limit.get<int64_t>();
        } else if (name != "ns" && name != "auth") {
            throw Refusal(Status::BadRequest, "Unknown parameter " + name);
        }
    }
    if (query.orderBy.empty() && (query.startAt || query.endAt || query.limitToLast)) {
        throw Refusal(Status::BadRequest, "A range or a limit needs orderBy");
    }
    return query;
}

}  // namespace Backend
