/*
 * Checks Base64 in both directions against known pairs, then checks that malformed text is refused
 * rather than partly decoded.
 */
#include "core/storage/Base64.h"

#include <gtest/gtest.h>

#include <string>

using Velmo::Common::Base64;

namespace {

struct Vector {
    std::string text;
    std::string encoded;
};

class Base64Vectors : public ::testing::TestWithParam<Vector> {};

TEST_P(Base64Vectors, EncodesAndDecodesBothWays) {
    EXPECT_EQ(Base64::EncodeTo64(GetParam().text), GetParam().encoded);
    EXPECT_EQ(Base64::DecodeFrom64(GetParam().encoded), GetParam().text);
}

// The last text contains a zero byte, so its length of 4 is given; otherwise the string would end
// before it.
INSTANTIATE_TEST_SUITE_P(Rfc4648AndUtf8, Base64Vectors,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"},
                                           Vector{"Défi du jour ✓", "RMOpZmkgZHUgam91ciDinJM="},
                                           Vector{std::string("\0\xff\xfe?", 4), "AP/+Pw=="}));

// The samples break one rule or more: a length that is no multiple of four, a character outside
// the alphabet, padding in the wrong place, or text after the padding.
TEST(Base64, TextThatIsNotPaddedBase64DecodesToNothing) {
    for (const char* bad : {"Zg=", "Zg", "Zm9v!A==", "Z===", "=Zg=", "Zg=a", "Zm=v", "Zg==Zm8=", "Zm9v\n"})
        EXPECT_FALSE(Base64::DecodeFrom64(bad).has_value()) << bad;
}

}  // namespace
