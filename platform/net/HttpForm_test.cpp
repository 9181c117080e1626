// Form encoding: which bytes are kept, how spaces and multi-byte text are written, field order.
#include "platform/net/HttpForm.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::http_form_test {
namespace {

// Checks the form encoding as a table of single components, then as a whole form with its header.
TEST(HttpFormTest, ComponentsArePercentEncodedAsTheFormSerializerDoes)
{
    struct Case {
        std::string text;
        std::string encoded;
    };
    // The NUL case passes its length, since a plain literal would end at the first byte; 0xFF
    // checks that high bytes are treated as unsigned.
    const Case cases[] = {
        {"", ""},
        {"AZaz09*-._", "AZaz09*-._"},
        {"a b", "a+b"},
        {"x+y/z==", "x%2By%2Fz%3D%3D"}, // Base64 text
        {"~!'()", "%7E%21%27%28%29"},
        {"a&b=c%d", "a%26b%3Dc%25d"},
        {"\r\n\t", "%0D%0A%09"},
        {std::string("\0\xff", 2), "%00%FF"},
        {"\xe7\x8e\x8b", "%E7%8E%8B"}, // one UTF-8 character, byte by byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpForm::EncodeComponent(c.text), c.encoded) << "input: " << c.text;
    }
}

TEST(HttpFormTest, FieldsKeepTheirOrderAndRepeats)
{
    HttpForm form;
    EXPECT_EQ(form.Encode(), "");
    form.AddField("acc", "q+/=");
    form.AddField("lang", "en");
    form.AddField("acc", "");
    form.AddField("", "v");
    // The repeated "acc" stays a separate field in its own place, an empty value keeps its "=",
    // and an empty name still gets its "&" and "=".
    EXPECT_EQ(form.Encode(), "acc=q%2B%2F%3D&lang=en&acc=&=v");
    ASSERT_EQ(form.Fields().size(), 4u);
    EXPECT_EQ(form.Fields()[1].first, "lang");

    const HttpHeaders headers = form.Headers();
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].first, "Content-Type");
    EXPECT_EQ(headers[0].second, "application/x-www-form-urlencoded");
}

} // namespace
} // namespace engine::http_form_test
