#include "foundation/json/Json.h"

#include <gtest/gtest.h>

namespace {
using namespace KPlugin::Data::Json;
TEST(JToken, Smoke) {
    JToken t = JToken::Parse(R"({"a":1,"b":[1,2.5,"x"]})");
    EXPECT_EQ(t.ToString(), R"({"a":1,"b":[1,2.5,"x"]})");
}
} // namespace
