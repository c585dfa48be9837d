#pragma once

// The match collection of one run of the "VBScript.RegExp" engine, read with
// one automation call per item: member ids are looked up once per collection,
// and the match read last is kept with its groups, so that reading a match's
// groups one after another costs one call per group.

#include <array>
#include <string>

#include "web/ComAutomation.h"

namespace vendaxo::web {

class MatchCollection {
public:
    MatchCollection();
    explicit MatchCollection(com::AutomationObject matches);

    explicit operator bool() const { return static_cast<bool>(matches_); }

    int Count() const;
    // Match and group numbers are 1-based; a number outside the collection
    // gives empty text and 0.
    std::string Text(int match) const;
    int FirstIndex(int match) const;
    // Empty text for a group that took no part in the match.
    std::string GroupText(int match, int group) const;
    int GroupCount(int match) const;

private:
    enum Member {
        kCount,
        kItem,
        kValue,
        kFirstIndex,
        kSubMatches,
        kGroupItem,
        kGroupCount,
        kMemberCount
    };
    struct Match {
        int number = 0;
        com::AutomationObject object;
        com::AutomationObject groups;
    };

    const Match& MatchAt(int match) const;
    const com::AutomationObject& GroupsOf(int match) const;
    com::Variant Read(const com::AutomationObject& object, Member member,
                      std::initializer_list<com::Variant> args = {}) const;

    com::AutomationObject matches_;
    mutable Match last_;
    // DISPID_UNKNOWN until looked up.
    mutable std::array<DISPID, kMemberCount> ids_;
};

}  // namespace vendaxo::web
