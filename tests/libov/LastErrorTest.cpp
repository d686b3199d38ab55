/*
 * Checks the library's last error, a code and a message shared by the whole process, and a few
 * library constants. Setting an error replaces both parts, while reading takes two calls, so the
 * tests also check that the two reads fit together when other threads fail in between.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "LastError.h"
#include "ov.h"

// Holds only while nothing in the process has set or reset an error, so it has to run before tests
// that do.
TEST(LastError, FreshProcessHasCodeZeroAndEmptyMessage)
{
    EXPECT_EQ(ov_get_error(), 0);
    EXPECT_STREQ(ov_get_error_string(), "");
}

// Codes without an entry, such as 31 and 55, are kept as they are and only get a general message.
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

// Both calls set the code to 0; only the message tells them apart.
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

TEST(LastError, ReadersOnAnyThreadSeeACodeWithItsOwnMessage)
{
    // Two threads fail over and over, as the stream thread and the GUI thread
    // may; a third reads the pair in both orders.
    ov_clear_errors();
    std::atomic<bool> done{false};
    // Show that both writers really ran; the reader goes on until each has made 1000 rounds.
    std::atomic<int> rounds[2] = {{0}, {0}};
    auto failing = [&](int which, int code, const char* message) {
        // The parameters are captured by value because the thread outlives this call. The flag and
        // the counters are captured by reference, so both threads must be joined before the test
        // returns.
        return std::thread([&, which, code, message] {
            while (!done.load()) {
                ov_set_error_message(code, message);
                rounds[which].fetch_add(1);
            }
        });
    };
    std::thread a = failing(0, 32, "USB input error");
    std::thread b = failing(1, 48, "invalid port");
    // The pair with code 0 is what the reader may see before the first failure.
    auto matches = [](int code, const char* message) {
        return (code == 32 && std::strcmp(message, "USB input error") == 0) ||
               (code == 48 && std::strcmp(message, "invalid port") == 0) ||
               (code == 0 && std::strcmp(message, "") == 0);
    };
    int mismatches = 0;
    for (int i = 0; i < 200000 || rounds[0].load() < 1000 || rounds[1].load() < 1000; ++i) {
        const int code = ov_get_error();
        const char* message = ov_get_error_string();
        mismatches += !matches(code, message);
        // The message is compared only after the code has been read, so its text must stay valid
        // while other threads set new errors.
        const char* first = ov_get_error_string();
        const int then = ov_get_error();
        mismatches += !matches(then, first);
    }
    done = true;
    a.join();
    b.join();
    EXPECT_EQ(mismatches, 0);
    // Still one error for the whole process: the last failure of either thread.
    const int code = ov_get_error();
    EXPECT_TRUE(code == 32 || code == 48);
    EXPECT_TRUE(matches(code, ov_get_error_string()));
}

// Reading only the code must not tie the next message read to the old error: once this thread sets
// a new one, both parts come from it.
TEST(LastError, OwnFailureIsReadAfterAHalfReadPair)
{
    ov_set_error(32);
    EXPECT_EQ(ov_get_error(), 32);
    ov_set_error_message(48, "invalid pin");
    EXPECT_STREQ(ov_get_error_string(), "invalid pin");
    EXPECT_EQ(ov_get_error(), 48);
}

TEST(Library, VersionAndIntify)
{
    ov_version_triple v = ov_version();
    EXPECT_EQ(v.major, 1);
    EXPECT_EQ(v.minor, 0);
    EXPECT_EQ(v.patch, 0);
    // The major number counts 65536 and the patch number 1.
    EXPECT_EQ(ov_version_intify({1, 0, 0}), 65536);
    EXPECT_EQ(ov_version_intify({1, 0, 1}), 65537);
    EXPECT_EQ(ov_init(), 0);
}

// Positive infinity marks a failed result, so callers can test for it with isinf.
TEST(Library, BadValuesAreInfinity)
{
    EXPECT_TRUE(std::isinf(OV_BAD_FLOAT) && OV_BAD_FLOAT > 0);
    EXPECT_TRUE(std::isinf(OV_BAD_DOUBLE) && OV_BAD_DOUBLE > 0);
}
