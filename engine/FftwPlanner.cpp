#include "FftwPlanner.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

/* The plans read and write separate arrays; the scratch they read is the
 * FFT thread's own, so FFTW may overwrite it. */
constexpr unsigned kFlags = FFTW_DESTROY_INPUT;
/* Wisdom files larger than this are not FFTW's. */
constexpr qint64 kMaxWisdom = 16 << 20;

/* Process-wide and never destroyed: a helper may still be measuring while
 * the process exits. */
struct PlannerState {
    std::mutex planner;
    bool wisdomLoaded = false;  /* under planner */
    std::mutex graveyardLock;
    std::vector<FftwPlans> graveyard;  /* under graveyardLock */
};

PlannerState& state()
{
    static auto* s = new PlannerState;
    return *s;
}

QString wisdomPath(int type)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/tessivane/") + QLatin1String(FftwPlanner::wisdomName(type));
}

/* Under the planner lock. */
void loadWisdom()
{
    if (state().wisdomLoaded)
        return;
    state().wisdomLoaded = true;
    for (int type : {1, 2}) {
        QFile file(wisdomPath(type));
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxWisdom) {
            qWarning() << "rffter: cannot read FFTW wisdom from" << file.fileName();
            continue;
        }
        const QByteArray text = file.readAll();
        const int ok = type == 1 ? fftwf_import_wisdom_from_string(text.constData())
                                 : fftw_import_wisdom_from_string(text.constData());
        if (!ok)
            qWarning() << "rffter: ignoring FFTW wisdom that FFTW cannot read:" << file.fileName();
    }
}

/* Under the planner lock. */
void saveWisdom(int type)
{
    char* text = type == 1 ? fftwf_export_wisdom_to_string() : fftw_export_wisdom_to_string();
    if (!text)
        return;
    const QString path = wisdomPath(type);
    /* A cache folder named by XDG_CACHE_HOME that is gone (a test's
     * temporary one, removed while this helper measured) is not made again. */
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!qEnvironmentVariableIsEmpty("XDG_CACHE_HOME") && !QDir(base).exists()) {
        std::free(text);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit())
        qWarning() << "rffter: cannot save FFTW wisdom to" << path << ":" << file.errorString();
    std::free(text);
}

/* Under the planner lock. */
void destroy(FftwPlans& plans)
{
    if (plans.floatPlan)
        fftwf_destroy_plan(plans.floatPlan);
    if (plans.doublePlan)
        fftw_destroy_plan(plans.doublePlan);
    plans.floatPlan = nullptr;
    plans.doublePlan = nullptr;
    plans.type = 0;
}

/* Under the planner lock: plans handed over while the lock was busy. */
void bury()
{
    std::vector<FftwPlans> dead;
    {
        std::lock_guard<std::mutex> lock(state().graveyardLock);
        dead.swap(state().graveyard);
    }
    for (FftwPlans& plans : dead)
        destroy(plans);
}

/* Under the planner lock. */
FftwPlans plan(int n, int type, unsigned rigor)
{
    FftwPlans plans;
    plans.n = n;
    plans.type = type;
    plans.measured = (rigor & FFTW_ESTIMATE) == 0;
    fftwf_set_timelimit(FftwPlanner::kTimeLimit);
    fftw_set_timelimit(FftwPlanner::kTimeLimit);
    if (type == 2) {
        double* in = fftw_alloc_real(size_t(n));
        fftw_complex* out = fftw_alloc_complex(size_t(n) / 2 + 1);
        if (in && out)
            plans.doublePlan = fftw_plan_dft_r2c_1d(n, in, out, rigor | kFlags);
        fftw_free(in);
        fftw_free(out);
    } else {
        float* in = fftwf_alloc_real(size_t(n));
        fftwf_complex* out = fftwf_alloc_complex(size_t(n) / 2 + 1);
        if (in && out)
            plans.floatPlan = fftwf_plan_dft_r2c_1d(n, in, out, rigor | kFlags);
        fftwf_free(in);
        fftwf_free(out);
    }
    if (!plans.valid())
        destroy(plans);
    return plans;
}

} // namespace

struct FftwMeasurementAccess {
    /* The helper's end: under the planner lock. */
    static void finish(FftwMeasurement& m, FftwPlans plans)
    {
        std::lock_guard<std::mutex> lock(m.m_lock);
        if (m.m_abandoned)
            destroy(plans);
        else
            m.m_plans = plans;
        m.m_done.store(true, std::memory_order_release);
    }
};

FftwPlans FftwMeasurement::take()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_done.load(std::memory_order_acquire) || m_taken || m_abandoned)
        return {};
    m_taken = true;
    return m_plans;
}

void FftwMeasurement::abandon()
{
    FftwPlans left;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_abandoned)
            return;
        m_abandoned = true;
        if (m_done.load(std::memory_order_acquire) && !m_taken)
            left = m_plans;
    }
    FftwPlanner::release(left);
}

namespace FftwPlanner {

std::mutex& lock()
{
    return state().planner;
}

std::string describe(const FftwPlans& plans)
{
    char* text = nullptr;
    if (plans.type == 1 && plans.floatPlan)
        text = fftwf_sprint_plan(plans.floatPlan);
    else if (plans.type == 2 && plans.doublePlan)
        text = fftw_sprint_plan(plans.doublePlan);
    if (!text)
        return {};
    std::string result(text);
    std::free(text);
    return result;
}

const char* wisdomName(int type)
{
    return type == 2 ? "fftw-wisdom-double" : "fftw-wisdom-float";
}

FftwPlans make(int n, int type, bool blocking)
{
    std::unique_lock<std::mutex> guard(state().planner, std::defer_lock);
    if (blocking)
        guard.lock();
    else if (!guard.try_lock())
        return {};
    loadWisdom();
    bury();
    FftwPlans plans = plan(n, type, FFTW_MEASURE | FFTW_WISDOM_ONLY);
    if (!plans.valid())
        plans = plan(n, type, FFTW_ESTIMATE);
    if (!plans.valid())
        qCritical() << "FFTW could not plan a" << (type == 2 ? "double" : "float") << "transform of" << n << "points";
    return plans;
}

void release(FftwPlans& plans)
{
    if (plans.type == 0)
        return;
    std::unique_lock<std::mutex> guard(state().planner, std::try_to_lock);
    if (guard.owns_lock()) {
        destroy(plans);
        return;
    }
    std::lock_guard<std::mutex> lock(state().graveyardLock);
    state().graveyard.push_back(plans);
    plans = FftwPlans{};
}

std::shared_ptr<FftwMeasurement> measure(int n, int type)
{
    auto measurement = std::make_shared<FftwMeasurement>();
    std::thread([measurement, n, type] {
        /* Spare time: the source and FFT threads must not wait for it. (Not
         * SCHED_IDLE: an FFT thread that changes size waits for the planner,
         * and a starved helper would hold it for long.) */
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 19);
        std::lock_guard<std::mutex> guard(state().planner);
        loadWisdom();
        FftwPlans plans = plan(n, type, FFTW_MEASURE);
        if (plans.valid())
            saveWisdom(type);
        FftwMeasurementAccess::finish(*measurement, plans);
        bury();
    }).detach();
    return measurement;
}

} // namespace FftwPlanner
