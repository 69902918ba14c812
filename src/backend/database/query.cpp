/*
 * Turns the URL of a request into a description of what to read and another of how to print the
 * answer. Both parsers go over the same parameters and share one list of transport names: the
 * query parser passes over those, while the printing parser checks the values of several and uses
 * the list to find what may not accompany shallow. Whatever does not fit ends the parse with a
 * thrown Refusal.
 */
#include "backend/database/query.h"

namespace Backend {
namespace {

constexpr std::string_view kSuffix = ".json";

// Parameters of the transport, not of the query.
constexpr std::string_view kOtherParameters[] = {
    "ns", "auth", "access_token", "print", "shallow", "timeout", "writeSizeLimit", "download", "format"};
constexpr std::string_view kWriteSizeLimits[] = {"tiny", "small", "medium", "large", "unlimited"};
constexpr int64_t kLongestTimeoutMs = 15 * 60 * 1000;

// "3ms", "3s" or "3min", up to 15 minutes. Every read here ends well within any of them.
bool IsTimeout(const std::string& text) {
    const size_t digits = text.find_first_not_of("0123456789");
    // The index of the first non-digit is also the count of digits, so 0 means no number and npos
    // means no unit or an empty text. Seven digits at most keep stoll and the product below far
    // from overflow.
    if (digits == 0 || digits == std::string::npos || digits > 7) return false;
    const std::string unit = text.substr(digits);
    const int64_t count = std::stoll(text.substr(0, digits));
    const int64_t perUnit = unit == "ms" ? 1 : unit == "s" ? 1000 : unit == "min" ? 60'000 : 0;
    // "15min" gives 15 * 60,000 = 900,000, exactly the limit, and passes; "901s" gives 901,000 and
    // does not. An unknown unit has left perUnit at 0.
    return perUnit > 0 && count * perUnit <= kLongestTimeoutMs;
}

Value Parameter(const std::string& name, const std::string& text, bool (Value::*isAcceptable)() const) {
    Value value = ParseValue(text);
    // The caller names the type it needs by passing one of Value's own predicates.
    if (!(value.*isAcceptable)()) throw Refusal(Status::BadRequest, "Invalid " + name);
    return value;
}

// A count of children, which must fit the signed counts that the store works with.
int64_t Limit(const std::string& name, const std::string& text) {
    const Value limit = Parameter(name, text, &Value::is_number_unsigned);
    // An unsigned value above the signed maximum, such as 9223372036854775808, would turn negative
    // in the conversion below.
    if (!std::in_range<int64_t>(limit.get<uint64_t>())) throw Refusal(Status::BadRequest, "Invalid " + name);
    return limit.get<int64_t>();
}

// Priorities are not kept, so "$priority" is refused as an invalid key.
void SetOrder(Query& query, const std::string& orderBy) {
    if (orderBy == "$key") {
        query.order = Query::Order::Key;
    } else if (orderBy == "$value") {
        query.order = Query::Order::Value;
    } else {
        query.order = Query::Order::Child;
        query.orderBy = Below({}, orderBy);
        if (query.orderBy.empty()) throw Refusal(Status::BadRequest, "orderBy needs a child path");
    }
}

}  // namespace

Query Query::FromUrl(const Url& url) {
    if (!url.path.ends_with(kSuffix)) throw Refusal(Status::NotFound, "Not found");
    const std::string instance = url.query.contains("ns") ? url.query.at("ns") : "default";
    // The suffix is cut off before the path is located, so "/scores.json" is looked up as
    // "/scores".
    Query query{.path = Locate(instance, url.path.substr(0, url.path.size() - kSuffix.size()))};

    bool hasFilter = false;
    for (const auto& [name, text] : url.query) {
        if (name == "orderBy") {
            SetOrder(query, Parameter(name, text, &Value::is_string));
            continue;
        }
        hasFilter = true;
        if (name == "startAt") {
            query.startAt = Parameter(name, text, &Value::is_primitive);
        } else if (name == "endAt") {
            query.endAt = Parameter(name, text, &Value::is_primitive);
        } else if (name == "equalTo") {
            // Equality is a range whose two ends are the same. If startAt or endAt is given too,
            // the one that the loop reaches last wins.
            query.startAt = query.endAt = Parameter(name, text, &Value::is_primitive);
        } else if (name == "limitToFirst") {
            query.limitToFirst = Limit(name, text);
        } else if (name == "limitToLast") {
            query.limitToLast = Limit(name, text);
        } else if (std::ranges::count(kOtherParameters, name)) {
            hasFilter = false;
        } else {
            throw Refusal(Status::BadRequest, "Unknown parameter " + name);
        }
    }
    if (query.order == Order::None && hasFilter) {
        throw Refusal(Status::BadRequest, "orderBy must be defined when other query parameters are defined");
    }
    // This tests presence and not amount, so a limit of 0 beside another limit is refused as well.
    if (query.limitToFirst && query.limitToLast) {
        throw Refusal(Status::BadRequest, "limitToFirst and limitToLast cannot be combined");
    }
    // Checked after the loop, because a bound may be reached before the orderBy that decides its
    // type. Keys are texts, so a bound of 5 is refused where "5" is accepted.
    if (query.order == Order::Key) {
        for (const auto* bound : {&query.startAt, &query.endAt}) {
            if (*bound && !(*bound)->is_string())
                throw Refusal(Status::BadRequest, "A key range needs texts");
        }
    }
    return query;
}

Printing Printing::FromUrl(const Url& url) {
    const std::string print = Field(url.query, "print"), shallow = Field(url.query, "shallow");
    // An empty text passes here and for shallow, and leaves the defaults in place.
    if (print != "" && print != "pretty" && print != "silent")
        throw Refusal(Status::BadRequest, "Invalid print");
    if (shallow != "" && shallow != "true" && shallow != "false") {
        throw Refusal(Status::BadRequest, "Invalid shallow");
    }
    const std::string timeout = Field(url.query, "timeout"), size = Field(url.query, "writeSizeLimit");
    // Presence is asked separately, so a timeout that is given but empty is refused, unlike an
    // empty print.
    if (url.query.contains("timeout") && !IsTimeout(timeout))
        throw Refusal(Status::BadRequest, "Invalid timeout");
    if (url.query.contains("writeSizeLimit") && !std::ranges::count(kWriteSizeLimits, size))
        throw Refusal(Status::BadRequest, "Invalid writeSizeLimit");
    // Priorities are not kept, so an export is the data itself.
    if (url.query.contains("format") && Field(url.query, "format") != "export")
        throw Refusal(Status::BadRequest, "Invalid format");
    Printing printing{print == "pretty", print == "silent", shallow == "true"};
    if (url.query.contains("download")) printing.download = Field(url.query, "download");
    // Only shallow=true excludes other parameters; shallow=false may stand beside orderBy and
    // limits.
    if (printing.isShallow && std::ranges::any_of(url.query, [](const auto& parameter) {
            return !std::ranges::count(kOtherParameters, parameter.first);
        })) {
        throw Refusal(Status::BadRequest, "Mixing shallow with other query parameters is not allowed");
    }
    return printing;
}

}  // namespace Backend
