#include "web/RegexObject.h"

#include <utility>

#include "base/Text.h"
#include "web/TextRules.h"

namespace vendaxo::web {

using com::AutomationObject;
using com::Variant;

namespace {

// The byte at which `units` UTF-16 units of the engine's copy of `text`,
// counted from byte `offset`, end; empty when the text ends before them.
std::optional<size_t> SkipUnits(std::string_view text, size_t offset, int units) {
    for (; units > 0; --units) {
        if (offset >= text.size()) {
            return std::nullopt;
        }
        offset += ConvertedCharacterLength(text, offset);
    }
    return offset;
}

// `text` as it comes back from the engine: through UTF-16 and back.
std::string RoundTripped(std::string_view text) {
    return base::Utf16ToText(base::TextToUtf16(text));
}

}  // namespace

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

std::optional<RegexObject::ByteRange> RegexObject::BytesOf(int match, std::string_view text) const {
    if (match < 1 || match > matches_.Count()) {
        return std::nullopt;
    }
    // The engine counts UTF-16 units: a byte pair that the code page lacks
    // comes back as other bytes, so the match is not searched for by its text.
    const std::optional<size_t> start = SkipUnits(subject_, 0, matches_.FirstIndex(match));
    const std::optional<size_t> end =
        start ? SkipUnits(subject_, *start, matches_.Length(match)) : std::nullopt;
    // A walk that strays from the conversion shows as other text.
    if (!end || RoundTripped(std::string_view(subject_).substr(*start, *end - *start)) != text) {
        return std::nullopt;
    }
    return ByteRange{*start, *end};
}

std::optional<RegexObject::ByteRange> RegexObject::MatchBytes(int match) const {
    return BytesOf(match, matches_.Text(match));
}

int RegexObject::GroupPosition(std::string_view text, int match) const {
    // The engine gives no index for a group: it is searched for from where its match begins.
    const std::optional<size_t> matchStart = SkipUnits(subject_, 0, matches_.FirstIndex(match));
    if (!matchStart) {
        return -2;
    }
    const bool ignoreCase = regExp_.Get("IgnoreCase").AsBool();
    return FindInText(subject_, text, static_cast<int>(*matchStart + 1), ignoreCase) - 1;
}

std::string RegexObject::MatchText(int match, int* position) const {
    std::string text = matches_.Text(match);
    if (position) {
        const std::optional<ByteRange> bytes = BytesOf(match, text);
        *position = bytes ? static_cast<int>(bytes->start) : -2;
    }
    return text;
}

std::string RegexObject::SubMatchText(int match, int group, int* position) const {
    std::string text = matches_.GroupText(match, group);
    if (position) {
        *position = GroupPosition(text, match);
    }
    return text;
}

int RegexObject::SubMatchCount() const {
    return matches_.GroupCount(1);
}

}  // namespace vendaxo::web
