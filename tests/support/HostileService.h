#pragma once
// A service that answers every request in one bad way, as a handler of the
// loopback server: loops and chains of redirects, replies that trickle or never
// end, heads of many lines, bodies far beyond any page, or no answer at all.
#include <windows.h>

#include <string>

#include "service/LoopbackHttpServer.h"

namespace vendaxo::test {

enum class Hostility {
    RedirectLoop,     // a redirect to the address asked for, every time
    RedirectChain,    // a redirect to a new address of the server, every time
    Trickle,          // a page one byte every 0.5 s, for far longer than any deadline
    EndlessChunks,    // a chunked page whose chunks keep coming, one every 0.1 s
    ManyHeaderLines,  // 20,000 header lines before a short page
    LongHeaderLine,   // one header line of 1 MiB before a short page
    HugeBody,         // a 40 MiB page, sent as fast as it is taken
    Silent,           // reads the request and never answers
    // A page of many rows with its whole Content-Length, of which only the
    // first half comes before the connection closes cleanly, or with a reset.
    CutBody,
    ResetBody,
    // A page of 100 bytes that claims to be 1 GiB long; the connection then closes.
    FalseLength,
};

// The hostilities that fail every request.
inline constexpr Hostility kEveryHostility[] = {
    Hostility::RedirectLoop,  Hostility::RedirectChain,   Hostility::Trickle,
    Hostility::EndlessChunks, Hostility::ManyHeaderLines, Hostility::LongHeaderLine,
    Hostility::HugeBody,      Hostility::Silent,          Hostility::CutBody,
    Hostility::ResetBody,
};

const char* NameOf(Hostility hostility);

// Answers every request of `server` as `hostility` says, until another handler is set.
void ActHostile(service::LoopbackHttpServer& server, Hostility hostility);

}  // namespace vendaxo::test
