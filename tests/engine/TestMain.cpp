#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// Under AddressSanitizer, an allocation too large to be had gives null, as it
// does in the normal build, so the tests of refused allocations still run.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

#ifdef __SANITIZE_THREAD__
// The same for ThreadSanitizer.
extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1";
}
// Qt is not built with ThreadSanitizer: it cannot see that QThread's own
// mutex orders the thread's last wake-up before the wait condition's
// destruction in ~QThread.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:QWaitCondition::~QWaitCondition\n";
}
#endif

int main(int argc, char** argv)
{
    /* Whatever a test leaves in the user's cache (FFTW wisdom) goes to a
     * folder of its own, removed at the end. */
    QTemporaryDir cache;
    if (cache.isValid())
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
