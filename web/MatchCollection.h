#pragma once

// The match collection of one run of the "VBScript.RegExp" engine, read through
// the engine's own interfaces rather than by name: the match read last is kept
// with its groups, so that reading a match's groups one after another costs
// one call per group.

#include <string>

#include "base/Com.h"
#include "web/ComAutomation.h"
#include "web/RegExpInterfaces.h"

namespace vendaxo::web {

class MatchCollection {
public:
    MatchCollection();
    // Empty when `matches` is not the engine's match collection.
    explicit MatchCollection(const com::AutomationObject& matches);

    explicit operator bool() const { return static_cast<bool>(matches_); }

    int Count() const;
    // Match and group numbers are 1-based; a number outside the collection
    // gives empty text and 0.
    std::string Text(int match) const;
    // Where the match begins and how long it is, in UTF-16 units of the
    // engine's copy of the subject.
    int FirstIndex(int match) const;
    int Length(int match) const;
    // Empty text for a group that took no part in the match.
    std::string GroupText(int match, int group) const;
    int GroupCount(int match) const;

private:
    struct Match {
        int number = 0;
        base::ComPtr<regexp::IMatch2> object;
        base::ComPtr<regexp::ISubMatches> groups;
    };

    const Match& MatchAt(int match) const;
    const base::ComPtr<regexp::ISubMatches>& GroupsOf(int match) const;

    base::ComPtr<regexp::IMatchCollection2> matches_;
    mutable Match last_;
};

}  // namespace vendaxo::web
