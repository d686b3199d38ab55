#include "RFFTerFFTW.h"

#include <QDebug>

RFFTerFFTW::RFFTerFFTW(QObject* parent) : RFFTer(parent)
{
    setupFT();
}

RFFTerFFTW::~RFFTerFFTW()
{
    /* The thread must be gone before its plans are. */
    stopAndWait();
    freeFT();
}

std::mutex& RFFTerFFTW::plannerLock()
{
    static std::mutex lock;
    return lock;
}

void RFFTerFFTW::setupFT()
{
    freeFT();
    const int n = ftsize();
    const int type = ftType();
    if (n <= 0 || n % 2 != 0)
        return;
    /* FFTW_ESTIMATE leaves the scratch array alone and plans in well under a
     * millisecond; planning happens on the GUI thread. */
    const unsigned flags = FFTW_ESTIMATE | FFTW_DESTROY_INPUT;
    std::lock_guard<std::mutex> lock(plannerLock());
    if (type == Double) {
        double* scratch = fftw_alloc_real(size_t(n) + 2);
        if (scratch) {
            auto* bins = reinterpret_cast<fftw_complex*>(scratch);
            m_doublePlans[0] = fftw_plan_dft_r2c_1d(n, scratch, bins, flags);
            m_doublePlans[1] = fftw_plan_dft_r2c_1d(n, scratch, bins, flags | FFTW_UNALIGNED);
            fftw_free(scratch);
        }
        if (!m_doublePlans[0] || !m_doublePlans[1]) {
            qCritical() << "FFTW could not plan a double transform of" << n << "points";
            return;
        }
    } else {
        float* scratch = fftwf_alloc_real(size_t(n) + 2);
        if (scratch) {
            auto* bins = reinterpret_cast<fftwf_complex*>(scratch);
            m_floatPlans[0] = fftwf_plan_dft_r2c_1d(n, scratch, bins, flags);
            m_floatPlans[1] = fftwf_plan_dft_r2c_1d(n, scratch, bins, flags | FFTW_UNALIGNED);
            fftwf_free(scratch);
        }
        if (!m_floatPlans[0] || !m_floatPlans[1]) {
            qCritical() << "FFTW could not plan a float transform of" << n << "points";
            return;
        }
    }
    m_planSize = n;
    m_planType = type == Double ? Double : Float;
}

void RFFTerFFTW::freeFT()
{
    std::lock_guard<std::mutex> lock(plannerLock());
    for (fftwf_plan& p : m_floatPlans) {
        if (p)
            fftwf_destroy_plan(p);
        p = nullptr;
    }
    for (fftw_plan& p : m_doublePlans) {
        if (p)
            fftw_destroy_plan(p);
        p = nullptr;
    }
    m_planSize = 0;
    m_planType = 0;
}

bool RFFTerFFTW::hasFT(int n, int type) const
{
    return n > 0 && n == m_planSize && type == m_planType;
}

bool RFFTerFFTW::computeFT(void* frame)
{
    if (!frame || m_planSize == 0)
        return false;
    if (m_planType == Double) {
        auto* samples = static_cast<double*>(frame);
        const fftw_plan plan = m_doublePlans[fftw_alignment_of(samples) == 0 ? 0 : 1];
        fftw_execute_dft_r2c(plan, samples, reinterpret_cast<fftw_complex*>(samples));
    } else {
        auto* samples = static_cast<float*>(frame);
        const fftwf_plan plan = m_floatPlans[fftwf_alignment_of(samples) == 0 ? 0 : 1];
        fftwf_execute_dft_r2c(plan, samples, reinterpret_cast<fftwf_complex*>(samples));
    }
    return true;
}
