#include "web/MatchCollection.h"

#include <utility>

namespace vendaxo::web {
namespace {

using com::AutomationObject;
using com::Variant;

}  // namespace

MatchCollection::MatchCollection() : MatchCollection(AutomationObject()) {}

MatchCollection::MatchCollection(AutomationObject matches) : matches_(std::move(matches)) {
    ids_.fill(DISPID_UNKNOWN);
}

Variant MatchCollection::Read(const AutomationObject& object, Member member,
                              std::initializer_list<Variant> args) const {
    static constexpr const char* kNames[kMemberCount] = {
        "Count", "Item", "Value", "FirstIndex", "SubMatches", "Item", "Count"};
    if (!object) {
        return {};
    }
    if (ids_[member] == DISPID_UNKNOWN) {
        ids_[member] = object.MemberId(kNames[member]);
    }
    return object.GetById(ids_[member], args);
}

const MatchCollection::Match& MatchCollection::MatchAt(int match) const {
    if (last_.number != match) {
        last_ = Match{match, Read(matches_, kItem, {Variant::FromInt(match - 1)}).AsObject(), {}};
    }
    return last_;
}

const AutomationObject& MatchCollection::GroupsOf(int match) const {
    MatchAt(match);
    if (!last_.groups) {
        last_.groups = Read(last_.object, kSubMatches).AsObject();
    }
    return last_.groups;
}

int MatchCollection::Count() const {
    return Read(matches_, kCount).AsInt();
}

std::string MatchCollection::Text(int match) const {
    return Read(MatchAt(match).object, kValue).AsText();
}

int MatchCollection::FirstIndex(int match) const {
    return Read(MatchAt(match).object, kFirstIndex).AsInt();
}

std::string MatchCollection::GroupText(int match, int group) const {
    return Read(GroupsOf(match), kGroupItem, {Variant::FromInt(group - 1)}).AsText();
}

int MatchCollection::GroupCount(int match) const {
    return Read(GroupsOf(match), kGroupCount).AsInt();
}

}  // namespace vendaxo::web
