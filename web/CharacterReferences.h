#pragma once

// Page text as a reader sees it: the character references of HTML read as their
// characters. Texts are GBK byte strings, stepped through by the text rules.

#include <string>

namespace vendaxo::web {

// `text` with the named references &amp; &lt; &gt; &quot; &apos; &nbsp; (a plain space)
// and the numeric ones (&#38;, &#x26;) replaced by their characters; one GBK lacks
// becomes "?", as it does when a page is converted. Anything else, a reference without
// its ";" included, stays as it is, and what a reference gives is not read again.
std::string DecodeCharacterReferences(std::string text);

}  // namespace vendaxo::web
