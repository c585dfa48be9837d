#include "web/RegexObject.h"

#include <utility>

#include "web/TextRules.h"

namespace vendaxo::web {

using com::AutomationObject;
using com::Variant;

RegexObject::RegexObject() = default;

RegexObject::RegexObject(const RegexObject& other)
    : regExp_(other.regExp_), matches_(other.matches_), subject_(other.subject_) {}

RegexObject::~RegexObject() {
    Release();
}

void RegexObject::Release() {
    regExp_ = AutomationObject();
    matches_ = MatchCollection();
    subject_.clear();
}

bool RegexObject::Create(std::string_view pattern, std::string subject, bool caseSensitive,
                         bool multiline, bool global, bool quotePlaceholder) {
    regExp_ = AutomationObject();
    matches_ = MatchCollection();
    regExp_ = AutomationObject::Create("VBScript.RegExp");
    regExp_.Set("IgnoreCase", Variant::FromBool(!caseSensitive));
    regExp_.Set("Multiline", Variant::FromBool(multiline));
    regExp_.Set("Global", Variant::FromBool(global));
    const std::string effectivePattern =
        quotePlaceholder ? ReplaceInText(pattern, "#引号", "\"") : std::string(pattern);
    regExp_.Set("Pattern", Variant::FromText(effectivePattern));
    matches_ = MatchCollection(regExp_.Call("Execute", {Variant::FromText(subject)}).AsObject());
    subject_ = std::move(subject);
    return static_cast<bool>(matches_);
}

std::string RegexObject::GetPattern() const {
    return regExp_.Get("Pattern").AsText();
}

std::string RegexObject::Replace(std::string_view replacement) const {
    return regExp_.Call("Replace", {Variant::FromText(subject_), Variant::FromText(replacement)})
        .AsText();
}

int RegexObject::MatchCount() const {
    return matches_.Count();
}

int RegexObject::BytePosition(std::string_view text, int firstIndex) const {
    // FirstIndex counts characters; the search starts at the byte where that
    // character begins, so that it steps through the subject's characters in step.
    size_t offset = 0;
    for (int character = 0; character < firstIndex && offset < subject_.size(); ++character) {
        offset += CharacterLength(subject_, offset);
    }
    const bool ignoreCase = regExp_.Get("IgnoreCase").AsBool();
    return FindInText(subject_, text, static_cast<int>(offset + 1), ignoreCase) - 1;
}

std::string RegexObject::MatchText(int match, int* position) const {
    std::string text = matches_.Text(match);
    if (position) {
        *position = BytePosition(text, matches_.FirstIndex(match));
    }
    return text;
}

std::string RegexObject::SubMatchText(int match, int group, int* position) const {
    std::string text = matches_.GroupText(match, group);
    if (position) {
        *position = BytePosition(text, matches_.FirstIndex(match));
    }
    return text;
}

int RegexObject::SubMatchCount() const {
    return matches_.GroupCount(1);
}

}  // namespace vendaxo::web
