#include "tests/support/HostileService.h"

#include <atomic>
#include <memory>
#include <utility>

namespace vendaxo::test {
namespace {

using service::HttpRecordedRequest;
using service::HttpScriptedResponse;

constexpr size_t kHeaderLines = 20000;
constexpr size_t kHugeBodyBytes = 40u << 20;

HttpScriptedResponse Trickle() {
    HttpScriptedResponse response = HttpScriptedResponse::Ok(std::string(120, 'x'));
    response.pieceSize = 1;
    response.pieceDelayMs = 500;
    return response;
}

HttpScriptedResponse EndlessChunks() {
    std::string chunks;
    for (int chunk = 0; chunk < 1000; ++chunk) {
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
    return HttpScriptedResponse::Ok("<option value=\"1,a\">a</option>", std::move(lines));
}

HttpScriptedResponse Silent() {
    HttpScriptedResponse response;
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
        case Hostility::HugeBody:
            return "huge body";
        case Hostility::Silent:
            return "silent";
    }
    return "?";
}

void ActHostile(service::LoopbackHttpServer& server, Hostility hostility) {
    const std::string base = server.BaseUrl();
    auto hops = std::make_shared<std::atomic<int>>(0);
    // The huge page is built once, not for every request.
    auto huge = std::make_shared<const std::string>(
        hostility == Hostility::HugeBody ? std::string(kHugeBodyBytes, 'x') : std::string());
    server.SetHandler([=](const HttpRecordedRequest& request) {
        switch (hostility) {
            case Hostility::RedirectLoop:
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
            case Hostility::HugeBody:
                return HttpScriptedResponse::Ok(*huge);
            case Hostility::Silent:
                break;
        }
        return Silent();
    });
}

}  // namespace vendaxo::test
