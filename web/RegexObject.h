#pragma once

// A regular expression run over a page text with the "VBScript.RegExp" engine.
// Match and group numbers are 1-based. An object holds a COM initialisation of
// the thread that built it for as long as it lives.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "web/ComAutomation.h"
#include "web/MatchCollection.h"

namespace vendaxo::web {

class RegexObject {
public:
    // Bytes of the subject: [start, end).
    struct ByteRange {
        size_t start = 0;
        size_t end = 0;
    };

    RegexObject();
    // Shares the engine object and the matches, with a COM initialisation of its own.
    RegexObject(const RegexObject& other);
    RegexObject& operator=(const RegexObject&) = delete;
    ~RegexObject();

    // Runs `pattern` over `subject`; false when the engine gave no match
    // collection (an invalid pattern, or no engine). With `quotePlaceholder`
    // every "#引号" in the pattern stands for a double quote. The object keeps
    // the subject: a caller done with a page hands it over rather than copy it.
    bool Create(std::string_view pattern, std::string subject, bool caseSensitive = false,
                bool multiline = true, bool global = true, bool quotePlaceholder = false);

    std::string GetPattern() const;
    // The subject with the matches replaced (every match when global).
    std::string Replace(std::string_view replacement) const;
    int MatchCount() const;
    // The text of match `match`; `position` receives its 0-based byte offset
    // in the subject (-2 when it cannot be found).
    std::string MatchText(int match, int* position = nullptr) const;
    // Where match `match` lies in the subject; empty when that cannot be had.
    std::optional<ByteRange> MatchBytes(int match) const;
    // The text of group `group` of match `match` (empty when the group took
    // no part); `position` as for MatchText.
    std::string SubMatchText(int match, int group, int* position = nullptr) const;
    // The number of groups of the first match; 0 without a match.
    int SubMatchCount() const;

private:
    std::optional<ByteRange> BytesOf(int match, std::string_view text) const;
    int GroupPosition(std::string_view text, int match) const;
    void Release();

    base::ComInitialization com_;
    com::AutomationObject regExp_;
    MatchCollection matches_;
    std::string subject_;
};

}  // namespace vendaxo::web
