/*
 * Reads the engine's match collection through its interfaces, converting the 1-based numbers
 * callers use to the engine's 0-based indexes. A mutable cache in last_ holds the match read most
 * recently and, once asked for, its groups, so the const readers fetch each item only once while
 * they keep to one match. Any failing call yields empty text or 0.
 */
#include "web/MatchCollection.h"

namespace vendaxo::web {
namespace {

using base::ComPtr;
using regexp::IMatch2;
using regexp::IMatchCollection2;
using regexp::ISubMatches;

// Interface `Interface` of `object`; empty when it has none.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID iid) {
    ComPtr<Interface> result;
    if (object) {
        object->QueryInterface(iid, result.receiveVoid());
    }
    return result;
}

}  // namespace

MatchCollection::MatchCollection() = default;

MatchCollection::MatchCollection(const com::AutomationObject& matches)
    : matches_(Query<IMatchCollection2>(matches.get(), regexp::kMatchCollection2Id)) {}

const MatchCollection::Match& MatchCollection::MatchAt(int match) const {
    // last_.number starts at 0, which is never a 1-based match number, so the first call always
    // fetches. A run such as Text(2), GroupText(2,1), GroupText(2,2) makes one get_Item call and
    // one get_SubMatches call in all.
    if (last_.number != match) {
        ComPtr<IDispatch> item;
        if (matches_) {
            matches_->get_Item(match - 1, item.receive());
        }
        // Replacing last_ drops the previous match's groups, so GroupsOf fetches them again for
        // the new match.
        last_ = Match{match, Query<IMatch2>(item.get(), regexp::kMatch2Id), {}};
    }
    return last_;
}

const ComPtr<ISubMatches>& MatchCollection::GroupsOf(int match) const {
    const Match& read = MatchAt(match);
    // Groups are fetched at most once for each cached match. An empty match object leaves them
    // empty, and every group reader then gives empty text or 0.
    if (!read.groups && read.object) {
        ComPtr<IDispatch> groups;
        read.object->get_SubMatches(groups.receive());
        // read refers to last_, so storing the groups here caches them for the next call about the
        // same match.
        last_.groups = Query<ISubMatches>(groups.get(), regexp::kSubMatchesId);
    }
    return last_.groups;
}

int MatchCollection::Count() const {
    LONG count = 0;
    return matches_ && SUCCEEDED(matches_->get_Count(&count)) ? count : 0;
}

std::string MatchCollection::Text(int match) const {
    const ComPtr<IMatch2>& object = MatchAt(match).object;
    base::Bstr value;
    return object && SUCCEEDED(object->get_Value(value.receive())) ? value.ToText() : std::string();
}

int MatchCollection::FirstIndex(int match) const {
    const ComPtr<IMatch2>& object = MatchAt(match).object;
    LONG firstIndex = 0;
    return object && SUCCEEDED(object->get_FirstIndex(&firstIndex)) ? firstIndex : 0;
}

int MatchCollection::Length(int match) const {
    const ComPtr<IMatch2>& object = MatchAt(match).object;
    LONG length = 0;
    return object && SUCCEEDED(object->get_Length(&length)) ? length : 0;
}

std::string MatchCollection::GroupText(int match, int group) const {
    const ComPtr<ISubMatches>& groups = GroupsOf(match);
    com::Variant value;
    // The engine numbers its groups from 0, so group 1 is item 0.
    return groups && SUCCEEDED(groups->get_Item(group - 1, value.Receive())) ? value.AsText()
                                                                             : std::string();
}

int MatchCollection::GroupCount(int match) const {
    const ComPtr<ISubMatches>& groups = GroupsOf(match);
    LONG count = 0;
    return groups && SUCCEEDED(groups->get_Count(&count)) ? count : 0;
}

}  // namespace vendaxo::web
