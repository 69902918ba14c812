/*
 * Feeds raw HTTP bytes to the request parser and checks the requests it yields or the status with
 * which it refuses them. Parse plays the part of a connection: it adds bytes to a buffer, lets the
 * parser work on it and takes each request that is ready. The table runs through it in several
 * piece sizes, since the outcome must not depend on how the bytes were split. The last test drives
 * the parser by hand to look at the headers it keeps.
 */
#include "backend/http/request_parser.h"

#include <gmock/gmock.h>

namespace Backend {
namespace {

struct Outcome {
    std::vector<std::string> requests;  // "METHOD target body" of each one read.
    std::optional<Status> refusal;
};

// Feeds the bytes in pieces of the given size, taking each request as it is ready.
Outcome Parse(const std::string& bytes, size_t piece) {
    Outcome outcome;
    RequestParser parser;
    std::string input;
    for (size_t at = 0; at < bytes.size() && !outcome.refusal; at += piece) {
        input += bytes.substr(at, piece);
        // One piece can complete several requests, so the parser is fed again after each Take
        // until it needs more or fails. The second case of the table, given whole, yields both
        // "PUT /a abc" and "GET /b " here.
        for (;;) {
            // The buffer is not cleared in this loop, so the parser itself has to remove the bytes
            // it has used and leave the start of the next request.
            const auto progress = parser.Feed(input);
            if (progress == RequestParser::Progress::Failed) outcome.refusal = parser.Failure().status;
            if (progress != RequestParser::Progress::Ready) break;
            const Request request = parser.Take().request;
            outcome.requests.push_back(request.method + " " + request.target + " " + request.body);
        }
    }
    return outcome;
}

TEST(RequestParser, ReadsWhatComesInAnyPiecesAndRefusesWhatItCannotUse) {
    const std::string huge = std::to_string(kLargestBody + 1);
    // In the chunked case the sizes 3 and 1 give "abc" and "d", hence "abcd"; the extension ";x=1"
    // and the trailer "T: 1" leave no trace in the body. Chunk sizes are hexadecimal, so 100001
    // means 1,048,577 bytes, which is too large. A length with too many digits for an integer is
    // malformed instead, and endless headers are refused even before their blank line arrives.
    const struct {
        std::string bytes;
        std::vector<std::string> requests;
        std::optional<Status> refusal;
    } cases[] = {
        {"GET /a.json HTTP/1.1\r\nHost: x\r\n\r\n", {"GET /a.json "}},
        {"PUT /a HTTP/1.1\r\ncontent-length: 3\r\n\r\nabcGET /b HTTP/1.0\n\n", {"PUT /a abc", "GET /b "}},
        {"\r\n\r\nPATCH /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3;x=1\r\nabc\r\n1\r\nd\r\n0\r\nT: "
         "1\r\n\r\n",
         {"PATCH /a abcd"}},
        {"GET /a HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", {}},
        {"BLAH\r\n\r\n", {}, Status::BadRequest},
        {"GET a HTTP/1.1\r\n\r\n", {}, Status::BadRequest},
        {"GET /a\x01 HTTP/1.1\r\n\r\n", {}, Status::BadRequest},
        {"GET /a HTTP/2.0\r\n\r\n", {}, Status::WrongVersion},
        {"HEAD /a HTTP/1.1\r\n\r\n", {}, Status::WrongMethod},
        {"GET /a HTTP/1.1\r\n folded\r\n\r\n", {}, Status::BadRequest},
        {"GET /a HTTP/1.1\r\nX: " + std::string(kLargestHeaders, 'x') + "\r\n\r\n",
         {},
         Status::HeadersTooLarge},
        {"GET /a HTTP/1.1\r\nX: " + std::string(kLargestHeaders, 'x'), {}, Status::HeadersTooLarge},
        {"PUT /a HTTP/1.1\r\nContent-Length: " + huge + "\r\n\r\n", {}, Status::TooLarge},
        {"PUT /a HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", {}, Status::BadRequest},
        {"PUT /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", {}, Status::BadRequest},
        {"PUT /a HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", {}, Status::BadRequest},
        {"PUT /a HTTP/1.1\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n",
         {},
         Status::BadRequest},
        {"PUT /a HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", {}, Status::NotImplemented},
        {"PUT /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", {}, Status::BadRequest},
        {"PUT /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n", {}, Status::BadRequest},
        {"PUT /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n100001\r\n", {}, Status::TooLarge},
        {"PUT /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(2000, '1'),
         {},
         Status::BadRequest},
    };
    for (const auto& example : cases) {
        // The whole text at once, byte by byte, and in sevens, which cut through names, numbers
        // and line ends.
        for (const size_t piece : {example.bytes.size(), size_t{1}, size_t{7}}) {
            const Outcome outcome = Parse(example.bytes, piece);
            EXPECT_EQ(outcome.requests, example.requests)
                << example.bytes.substr(0, 60) << " in pieces of " << piece;
            EXPECT_EQ(outcome.refusal, example.refusal)
                << example.bytes.substr(0, 60) << " in pieces of " << piece;
        }
    }
}

TEST(RequestParser, KeepsTheHeadersThatTheServerUses) {
    RequestParser parser;
    std::string input =
        "PUT /a HTTP/1.0\r\nCONNECTION: Keep-Alive\r\nX-Firebase-ETag: true\r\nif-match:  abc \r\n"
        "Accept: text/event-stream\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\n";
    // The headers are complete but the one byte of the body is not there yet. The parser must have
    // taken in the headers by now, because the buffer is overwritten below.
    EXPECT_EQ(parser.Feed(input), RequestParser::Progress::NeedMore);
    EXPECT_TRUE(parser.TakeContinue());
    // The wish for a "100 Continue" is reported once, so that a server does not answer it twice.
    EXPECT_FALSE(parser.TakeContinue());
    input = "x";
    ASSERT_EQ(parser.Feed(input), RequestParser::Progress::Ready);
    const IncomingRequest incoming = parser.Take();
    // HTTP/1.0 closes by default, so this can only come from the Connection header, whose name and
    // value are matched whatever their case.
    EXPECT_TRUE(incoming.keepAlive);
    EXPECT_TRUE(incoming.wantsEvents);
    EXPECT_TRUE(incoming.request.wantsEtag);
    EXPECT_EQ(incoming.request.ifMatch, "abc");

    // The same parser goes on to a second request after Take. HTTP/1.1 keeps the connection by
    // default, so here it is the header that closes it.
    input = "GET /a HTTP/1.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(parser.Feed(input), RequestParser::Progress::Ready);
    EXPECT_FALSE(parser.Take().keepAlive);
}

}  // namespace
}  // namespace Backend
