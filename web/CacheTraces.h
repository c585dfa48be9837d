#pragma once

// What a request leaves in WinINet's cache: for every address it asked, the
// file WinINet wrote that reply into. A request that fails removes them, so
// that nothing of a refused or abandoned reply is kept.

#include <windows.h>

#include <wininet.h>

#include <string>
#include <vector>

namespace vendaxo::web {

class CacheTraces {
public:
    // Notes the cache file of the reply that `request` receives, under the
    // address the request handle gives, which is the one WinINet keys the
    // cache entry with. Asked again once the body has been read, since the
    // file may only exist once reading has begun; a trace is kept once.
    void Note(HINTERNET request);

    // Deletes the noted files, and each address's cache entry where it names
    // the noted file (an entry an earlier reply left stays). Only once the
    // request's handles are closed: WinINet keeps the files open until then.
    void Remove() const;

private:
    struct Trace {
        std::string url;
        std::string file;
    };

    std::vector<Trace> traces_;
};

}  // namespace vendaxo::web
