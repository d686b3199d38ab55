#ifndef FFTWPLANNER_H
#define FFTWPLANNER_H

#include <fftw3.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

/*
 * FFTW plans for the FFT thread: out-of-place real-to-complex forward
 * transforms of n points between 16-byte aligned arrays. (FFTW's plans for
 * unaligned arrays run at less than half the speed; the FFT thread gives
 * frames that are not aligned an aligned scratch and copies.)
 *
 * FFTW's planner is not thread-safe, so every plan made or destroyed in the
 * process goes through one lock. A measured plan takes seconds (tens of
 * seconds for a million points on a busy machine), so it is made by a
 * helper thread at the lowest priority while the FFT thread goes on with the quick
 * (estimated) plan, and never by the GUI thread. What it learns is kept as
 * FFTW wisdom in the user's cache folder ("tessivane/fftw-wisdom-float" and
 * "-double" under XDG_CACHE_HOME), so later starts have measured plans at
 * once, or, for plans whose measurement ran out of time (FFTW then files
 * them for impatient planners only), after a background pass that finds
 * them in the wisdom within a moment.
 */
struct FftwPlans {
    int n = 0;
    int type = 0;  /* 1 float, 2 double; 0: none */
    bool measured = false;
    fftwf_plan floatPlan = nullptr;
    fftw_plan doublePlan = nullptr;

    bool valid() const { return type == 1 ? floatPlan != nullptr : type == 2 && doublePlan != nullptr; }
};

/* A measured plan being made by the helper thread. */
class FftwMeasurement {
public:
    /* True once the helper has finished (the plans may still be invalid). */
    bool done() const { return m_done.load(std::memory_order_acquire); }
    /* The plans, once done; they are then the caller's. */
    FftwPlans take();
    /* The owner no longer wants the plans: they are destroyed, now or when
     * the helper finishes. Never waits for the measurement. */
    void abandon();

private:
    friend struct FftwMeasurementAccess;
    std::mutex m_lock;
    FftwPlans m_plans;
    bool m_abandoned = false;
    bool m_taken = false;
    std::atomic<bool> m_done{false};
};

namespace FftwPlanner {

std::mutex& lock();

/* Plans for n points of type (1 float, 2 double): measured from wisdom when
 * the wisdom has them, otherwise estimated. Takes the lock; blocking is
 * false for callers that must not wait for it (the GUI thread): they get
 * empty plans when a measurement holds it. */
FftwPlans make(int n, int type, bool blocking);

/* Destroys the plans now, or, when a measurement holds the lock, hands them
 * to the helper to destroy when it is done; never waits. */
void release(FftwPlans& plans);

/* Starts measuring plans for n points of type on the helper thread. */
std::shared_ptr<FftwMeasurement> measure(int n, int type);

/* FFTW's own description of the plans (to tell two plans apart); empty
 * when there are none. */
std::string describe(const FftwPlans& plans);

/* The wisdom file for a type (1 float, 2 double). */
const char* wisdomName(int type);

/* Seconds a measured plan may take at most. */
constexpr double kTimeLimit = 10.0;

}  // namespace FftwPlanner

#endif // FFTWPLANNER_H
