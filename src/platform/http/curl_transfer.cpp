/*
 * Wraps one curl easy handle for its whole life: the constructor sets it up and adds it to the
 * caller's multi handle, curl then fills a buffer through Receive, and Finish turns the outcome
 * into a response. A stream's buffer is emptied along the way by TakeStreamText. The multi handle
 * must outlive the transfer, since the destructor removes the easy handle from it.
 */
#include "platform/http/curl_transfer.h"

#include <utility>

namespace Platform {
namespace {

constexpr long kConnectTimeoutMs = 5000;
constexpr long kSilentStreamSeconds = 45;  // Then the system checks whether the server is still there.
constexpr long kMostRedirects = 3;
constexpr size_t kLargestAnswer = 64 << 20;

// Taking fewer bytes than offered makes curl end the transfer with a write error, which Finish
// reports as status 0. The limit of 64 << 20 is 67,108,864 bytes held at once, so text already
// taken from a stream no longer counts.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    std::string& received = *static_cast<std::string*>(target);
    if (received.size() + count > kLargestAnswer) return 0;
    received.append(bytes, count);
    return count;
}

}  // namespace

// curl keeps bare pointers to the body and to _received, so both are members and the object must
// stay at one address until its handle is removed.
CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); };
    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_PATH_AS_IS, 1L);  // A key ".." is for the server to refuse, not a way to another node.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, &_received);

    if (_request.isStream) {
        AddHeader("Accept: text/event-stream");
        // Hosted databases pass a listener on to the machine that has the data.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_TCP_KEEPIDLE, kSilentStreamSeconds);
    } else {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutMs));
    }
    // The explicit size lets a body contain zero bytes.
    if (_request.method != "GET" && _request.method != "DELETE") {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
        AddHeader("Content-Type: " + _request.contentType);
    }
    if (_request.wantsEtag) AddHeader("X-Firebase-ETag: true");
    if (!_request.ifMatch.empty()) AddHeader("if-match: " + _request.ifMatch);
    if (!_request.authorization.empty()) AddHeader("Authorization: " + _request.authorization);
    set(CURLOPT_HTTPHEADER, _headers);
    curl_multi_add_handle(_multi, _handle);
}

// The handle leaves the multi before it is freed, and the header list goes last because the handle
// refers to it.
CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

// Text of a refused stream stays in the buffer, where Finish picks it up as the body that explains
// the refusal.
std::string CurlTransfer::TakeStreamText() {
    const bool isAccepted = _request.isStream && !_received.empty() && HttpResponse{Status()}.Succeeded();
    return isAccepted ? std::exchange(_received, {}) : "";
}

// A header's text, or an empty one. curl keeps it only until the next header is asked for.
std::string CurlTransfer::Header(const char* name) const {
    curl_header* header = nullptr;
    return curl_easy_header(_handle, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
}

// Status 0 means that curl itself failed, and the body is then its error text. A missing or
// unreadable date gives a server time of 0; otherwise curl's seconds become milliseconds, 60
// turning into 60000.
HttpResponse CurlTransfer::Finish(CURLcode result) {
    if (result != CURLE_OK) return {0, curl_easy_strerror(result)};
    const std::string date = Header("Date");
    const time_t serverTime = date.empty() ? -1 : curl_getdate(date.c_str(), nullptr);
    return {Status(), std::move(_received), Header("ETag"), serverTime > 0 ? serverTime * 1000 : 0};
}

// curl copies the text, so a temporary will do. The list's head exists only after the first
// append, which is why the constructor hands the list over after adding its headers.
void CurlTransfer::AddHeader(const std::string& header) {
    _headers = curl_slist_append(_headers, header.c_str());
}

int CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

}  // namespace Platform
