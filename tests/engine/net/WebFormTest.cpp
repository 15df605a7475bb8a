/*
 * Checks that WebForm escapes names and values byte by byte and joins the fields in the order they
 * were added.
 */
#include "engine/net/WebForm.h"

#include <gtest/gtest.h>

namespace {

TEST(WebForm, EscapesLikeFormEncoding) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Non-ASCII text is escaped per UTF-8 byte, three for the first such character. The explicit
    // length 2 keeps the zero byte, where a plain literal would end early.
    for (const auto& [text, escaped] : std::initializer_list<Case>{
             {"", ""},
             {"azAZ09*-._", "azAZ09*-._"},
             {"a b", "a+b"},
             {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
             {"a&b=c+d%", "a%26b%3Dc%2Bd%25"},
             {"~/?#", "%7E%2F%3F%23"},
             {"中é", "%E4%B8%AD%C3%A9"},
             {std::string("\0\n", 2), "%00%0A"},
         })
        EXPECT_EQ(engine::WebForm::Escape(text), escaped) << text;
}

TEST(WebForm, KeepsFieldOrderAndRepeatedNames) {
    engine::WebForm form;
    EXPECT_EQ(form.data(), "");
    form.AddField("b", "2");
    form.AddField("a b", "x&y");
    form.AddField("b", "");
    EXPECT_EQ(form.data(), "b=2&a+b=x%26y&b=");
    EXPECT_EQ(form.fields().size(), 3u);
}

} // namespace
