// One request as libcurl carries it out. For http_transport.cpp alone.
#pragma once

#include <curl/curl.h>

#include "platform/http/transport.h"

namespace Platform {

class CurlTransfer {
public:
    CurlTransfer(CURLM* multi, HttpRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;

    bool Is(const CURL* handle) const { return handle == _handle; }
    const HttpRequest& Request() const { return _request; }

    // What an accepted stream has brought since the last call.
    std::string TakeStreamText();
    HttpResponse Finish(CURLcode result);

private:
    void AddHeader(const std::string& header);
    int Status() const;
    std::string Header(const char* name) const;

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    std::string _received;
};

}  // namespace Platform
