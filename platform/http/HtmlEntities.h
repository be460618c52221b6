#pragma once
// Replies of the NF-e manager carry accented text as HTML character
// references; this turns them back into characters.
#include <string>
#include <string_view>

namespace http {

// Replaces &amp; &lt; &gt; &quot; &apos;, the Latin-1 named entities
// (&ccedil; &atilde; &eacute; ...) and numeric references (&#231; &#xE7;) by
// their characters in UTF-8, in one pass: "&amp;lt;" gives "&lt;". A reference
// that is unknown, lacks its ";" or names no character stays as it is.
std::string DecodeHtmlEntities(std::string_view text);

} // namespace http
