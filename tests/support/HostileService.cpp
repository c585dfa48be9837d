/*
 * Makes a loopback HTTP server answer every request in one chosen misbehaving way, so tests can
 * check how a client copes. The kinds are endless or chained redirects, a body sent one byte at a
 * time, chunks that dribble in, thousands of header lines or one very long line, a huge body, a
 * Content-Length that lies, a body cut short with or without a reset, or no answer at all.
 * ActHostile installs a handler that builds a new scripted response for each request, and NameOf
 * gives each kind a readable name.
 */
#include "tests/support/HostileService.h"

#include <atomic>
#include <memory>
#include <utility>

namespace vendaxo::test {
namespace {

using service::HttpRecordedRequest;
using service::HttpScriptedResponse;

constexpr size_t kHeaderLines = 20000;
// 40 MiB for the huge body, a 1 MiB header line, and a claimed length of 1 GiB.
constexpr size_t kHugeBodyBytes = 40u << 20;
constexpr size_t kLongLineBytes = 1u << 20;
constexpr size_t kClaimedBodyBytes = 1u << 30;
// A one-row body, so the header tests still send a small page after their headers.
constexpr char kOnePage[] = "<option value=\"1,a\">a</option>";
constexpr int kPageRows = 40;

HttpScriptedResponse Trickle() {
    HttpScriptedResponse response = HttpScriptedResponse::Ok(std::string(120, 'x'));
    // 120 bytes sent one per piece at 500 ms apart take a full minute to arrive.
    response.pieceSize = 1;
    response.pieceDelayMs = 500;
    return response;
}

HttpScriptedResponse EndlessChunks() {
    std::string chunks;
    for (int chunk = 0; chunk < 1000; ++chunk) {
        // Each piece is a complete 6-character chunk holding one byte; 1000 chunks at 100 ms apart
        // take about 100 seconds.
        chunks += "1\r\nx\r\n";
    }
    HttpScriptedResponse response =
        HttpScriptedResponse::Ok(std::move(chunks), {"Transfer-Encoding: chunked"});
    response.addContentLength = false;
    response.pieceSize = 6;  // one chunk
    response.pieceDelayMs = 100;
    return response;
}

HttpScriptedResponse ManyHeaderLines() {
    std::vector<std::string> lines;
    lines.reserve(kHeaderLines);
    for (size_t line = 0; line < kHeaderLines; ++line) {
        lines.push_back("X-Line-" + std::to_string(line) + ": filler");
    }
    return HttpScriptedResponse::Ok(kOnePage, std::move(lines));
}

HttpScriptedResponse LongHeaderLine() {
    return HttpScriptedResponse::Ok(kOnePage, {"X-Long: " + std::string(kLongLineBytes, 'l')});
}

HttpScriptedResponse FalseLength() {
    HttpScriptedResponse response = HttpScriptedResponse::Ok(
        std::string(100, 'x'), {"Content-Length: " + std::to_string(kClaimedBodyBytes)});
    // With the server's own length header off, the header claiming 1 GiB is the only one, while
    // just 100 bytes follow.
    response.addContentLength = false;
    return response;
}

// One row of a tag page.
std::string RowOf(int row) {
    return "<option value=\"" + std::to_string(row) + ",a\">a</option>\n";
}

// A tag page of many rows, so that any part of it holds rows of its own.
std::string PageOfRows() {
    std::string page;
    for (int row = 1; row <= kPageRows; ++row) {
        page += RowOf(row);
    }
    return page;
}

HttpScriptedResponse CutBody(bool withReset) {
    const std::string page = PageOfRows();
    HttpScriptedResponse response = HttpScriptedResponse::Ok(
        page.substr(0, page.size() / 2), {"Content-Length: " + std::to_string(page.size())});
    response.addContentLength = false;
    response.resetAfterBody = withReset;
    return response;
}

HttpScriptedResponse Silent() {
    HttpScriptedResponse response;
    // An endless silence, so no answer is ever sent.
    response.silenceMs = INFINITE;
    return response;
}

}  // namespace

const char* NameOf(Hostility hostility) {
    switch (hostility) {
        case Hostility::RedirectLoop:
            return "redirect loop";
        case Hostility::RedirectChain:
            return "redirect chain";
        case Hostility::Trickle:
            return "trickle";
        case Hostility::EndlessChunks:
            return "endless chunks";
        case Hostility::ManyHeaderLines:
            return "many header lines";
        case Hostility::LongHeaderLine:
            return "long header line";
        case Hostility::HugeBody:
            return "huge body";
        case Hostility::Silent:
            return "silent";
        case Hostility::CutBody:
            return "body cut short";
        case Hostility::ResetBody:
            return "body cut by a reset";
        case Hostility::FalseLength:
            return "false length";
    }
    // Reached only for a value that matches none of the cases.
    return "?";
}

void ActHostile(service::LoopbackHttpServer& server, Hostility hostility) {
    const std::string base = server.BaseUrl();
    // The handler captures by value, so the redirect counter and the huge body are shared through
    // pointers; each chained redirect then targets the next hop, /hop/1, /hop/2, and so on.
    auto hops = std::make_shared<std::atomic<int>>(0);
    // The huge page is built once, not for every request.
    auto huge = std::make_shared<const std::string>(
        hostility == Hostility::HugeBody ? std::string(kHugeBodyBytes, 'x') : std::string());
    server.SetHandler([=](const HttpRecordedRequest& request) {
        switch (hostility) {
            case Hostility::RedirectLoop:
                // Redirects back to the same target that was asked for, so following it never
                // ends.
                return HttpScriptedResponse::Redirect(302, base + request.Target());
            case Hostility::RedirectChain:
                return HttpScriptedResponse::Redirect(302,
                                                      base + "/hop/" + std::to_string(++*hops));
            case Hostility::Trickle:
                return Trickle();
            case Hostility::EndlessChunks:
                return EndlessChunks();
            case Hostility::ManyHeaderLines:
                return ManyHeaderLines();
            case Hostility::LongHeaderLine:
                return LongHeaderLine();
            case Hostility::HugeBody:
                return HttpScriptedResponse::Ok(*huge);
            case Hostility::CutBody:
                return CutBody(false);
            case Hostility::ResetBody:
                return CutBody(true);
            case Hostility::FalseLength:
                return FalseLength();
            case Hostility::Silent:
                // Breaks to the Silent answer after the switch, which also serves any value the
                // cases do not list.
                break;
        }
        return Silent();
    });
}

}  // namespace vendaxo::test
