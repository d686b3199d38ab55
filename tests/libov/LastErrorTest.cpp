#include <gtest/gtest.h>

#include <cmath>

#include "LastError.h"
#include "ov.h"

TEST(LastError, FreshProcessHasCodeZeroAndEmptyMessage)
{
    EXPECT_EQ(ov_get_error(), 0);
    EXPECT_STREQ(ov_get_error_string(), "");
}

TEST(LastError, TableMessages)
{
    const struct {
        int code;
        const char* message;
    } rows[] = {
        {0, "success"},
        {32, "generic usb error"},
        {33, "timeout while communicating with the device"},
        {34, "usb connection speed error"},
        {48, "invalid parameters passed"},
        {49, "could not allocate memory"},
        {50, "invalid device"},
        {51, "bad checksum or signature"},
        {52, "settings stored on the device are not configured correctly"},
        {53, "A required feature is currently not implemented"},
        {54, "error occured in firmware on the device"},
        {-1, "general error"},
        {55, "unknown error"},
        {31, "unknown error"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ov_set_error(row.code), row.code);
        EXPECT_EQ(ov_get_error(), row.code);
        EXPECT_STREQ(ov_get_error_string(), row.message) << row.code;
    }
}

TEST(LastError, ClearGivesEmptyMessageResetGivesSuccess)
{
    ov_set_error(32);
    ov_clear_errors();
    EXPECT_EQ(ov_get_error(), 0);
    EXPECT_STREQ(ov_get_error_string(), "");
    ov_set_error(32);
    EXPECT_EQ(ov_reset_error(), 0);
    EXPECT_STREQ(ov_get_error_string(), "success");
}

TEST(Library, VersionAndIntify)
{
    ov_version_triple v = ov_version();
    EXPECT_EQ(v.major, 1);
    EXPECT_EQ(v.minor, 0);
    EXPECT_EQ(v.patch, 0);
    EXPECT_EQ(ov_version_intify({1, 0, 0}), 65536);
    EXPECT_EQ(ov_version_intify({1, 0, 1}), 65537);
    EXPECT_EQ(ov_init(), 0);
}

TEST(Library, BadValuesAreInfinity)
{
    EXPECT_TRUE(std::isinf(OV_BAD_FLOAT) && OV_BAD_FLOAT > 0);
    EXPECT_TRUE(std::isinf(OV_BAD_DOUBLE) && OV_BAD_DOUBLE > 0);
}
