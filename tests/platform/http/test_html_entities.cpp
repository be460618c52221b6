// HTML character references in the manager's replies, and the encoding of
// values placed into a query string.
#include "platform/http/HtmlEntities.h"
#include "platform/http/UrlEncode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
    const char* name;
    std::string input;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.name; }

class DecodeHtmlEntitiesTest : public testing::TestWithParam<Row> {};

TEST_P(DecodeHtmlEntitiesTest, Decodes)
{
    EXPECT_EQ(http::DecodeHtmlEntities(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    References, DecodeHtmlEntitiesTest,
    testing::Values(
        Row{"markup", "&lt;xNome&gt; &quot;A&quot; &amp; &#39;B&#39; &apos;C&apos;", "<xNome> \"A\" & 'B' 'C'"},
        Row{"named_latin1_lower", "A&ccedil;&atilde;o &eacute; &ocirc;nibus &uuml;", "Ação é ônibus ü"},
        Row{"named_latin1_upper", "A&Ccedil;OUGUE S&Atilde;O JO&Atilde;O", "AÇOUGUE SÃO JOÃO"},
        Row{"latin1_table_ends", "&nbsp;|&iexcl;|&times;|&szlig;|&divide;|&yuml;", "\u00A0|¡|×|ß|÷|ÿ"},
        Row{"decimal", "S&#227;o Jos&#233; &#8364;", "São José €"},
        Row{"hexadecimal", "&#xE7;&#XC7;&#x20AC;&#x1F404;", "çÇ€\U0001F404"},
        Row{"one_pass_only", "&amp;lt; &amp;amp;", "&lt; &amp;"},
        Row{"text_already_in_utf8_kept", "Avenida João Pessoa, 1.000 - Conceição", "Avenida João Pessoa, 1.000 - Conceição"},
        Row{"unknown_name_kept", "&foo; &Cedil; &euro;", "&foo; &Cedil; &euro;"},
        Row{"without_semicolon_kept", "R&amp D &amp", "R&amp D &amp"},
        Row{"lone_ampersand_kept", "Ferreira & Filhos &", "Ferreira & Filhos &"},
        Row{"empty_and_bad_numbers_kept", "&#; &#x; &#0; &#xD800; &#x110000; &#12a;", "&#; &#x; &#0; &#xD800; &#x110000; &#12a;"},
        Row{"far_semicolon_is_no_reference", "&amp and then; later", "&amp and then; later"},
        Row{"empty", "", ""}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

class UrlEncodeTest : public testing::TestWithParam<Row> {};

TEST_P(UrlEncodeTest, Encodes) { EXPECT_EQ(http::UrlEncode(GetParam().input), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Values, UrlEncodeTest,
    testing::Values(Row{"unreserved_kept", "AZaz09-._~", "AZaz09-._~"},
                    Row{"blank", "a b", "a%20b"},
                    Row{"delimiters", "&=+/?#%", "%26%3D%2B%2F%3F%23%25"},
                    Row{"punctuated_cnpj", "12.345.678/0001-95", "12.345.678%2F0001-95"},
                    Row{"accents_as_utf8", "São Ç", "S%C3%A3o%20%C3%87"},
                    Row{"empty", "", ""}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
