/*
 * Supplies the FFT thread with FFTW real-to-complex plans obtained from the shared planner. A
 * set-up takes a plan that is quick to get; refineFT() then has a measured one prepared and swaps
 * it in between frames. Plans run out of place on aligned memory, so two buffers sized with the
 * plans stand in where a caller's frame is unaligned or is both source and target.
 */
#include "RFFTerFFTW.h"

#include <QDebug>

#include <cstdlib>
#include <cstring>

RFFTerFFTW::RFFTerFFTW(QObject* parent) : RFFTer(parent)
{
    // A virtual call in a constructor reaches the class under construction, so this has to be
    // here; in RFFTer's constructor it would run the empty default.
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
    return FftwPlanner::lock();
}

void RFFTerFFTW::FreeDeleter::operator()(void* p) const
{
    std::free(p);
}

void RFFTerFFTW::setupFT()
{
    // Released first, so that each early return below leaves no plans and hasFT() answers false.
    freeFT();
    const int n = ftsize();
    const int type = ftType() == Double ? Double : Float;
    if (n <= 0 || n % 2 != 0)
        return;
    // The n / 2 + 1 complex bins take n + 2 values: 1024 float points need 4104 bytes, rounded up
    // to 4160.
    const size_t bytes = (size_t(n + 2) * (type == Double ? sizeof(double) : sizeof(float)) + 63) / 64 * 64;
    m_scratch.reset(static_cast<char*>(std::aligned_alloc(64, bytes)));
    m_spectrum.reset(static_cast<char*>(std::aligned_alloc(64, bytes)));
    if (!m_scratch || !m_spectrum) {
        qCritical() << "rffter: no memory for a transform of" << n << "points";
        return;
    }
    /* No thread waits for the planner while a measurement holds it (that
     * can take seconds): the GUI thread must not, and the FFT thread must
     * stay free to stop. The FFT thread sets up again between frames until
     * it gets the planner. */
    m_plans = FftwPlanner::make(n, type, false);
    // A size of 0 means the planner was busy and is tried again. Plans that have a size but are
    // not valid are not retried, and the run then fails in checkSettings().
    if (m_plans.n == 0) {
        deferSetup();
        return;
    }
    m_measured.store(m_plans.valid() && m_plans.measured, std::memory_order_release);
}

void RFFTerFFTW::freeFT()
{
    if (m_measurement) {
        m_measurement->abandon();
        m_measurement.reset();
    }
    FftwPlanner::release(m_plans);
    m_plans = FftwPlans{};
    m_measured.store(false, std::memory_order_release);
    // A new size or type gets its own attempt at measuring.
    m_measureFailed = false;
}

bool RFFTerFFTW::hasFT(int n, int type) const
{
    return n > 0 && n == m_plans.n && type == m_plans.type && m_plans.valid();
}

void RFFTerFFTW::refineFT()
{
    // Never waits: one call starts the measurement, later calls return until it is done, and the
    // call that finds it done swaps the plans.
    if (m_measured.load(std::memory_order_relaxed) || m_measureFailed || !m_plans.valid())
        return;
    if (!m_measurement) {
        m_measurement = FftwPlanner::measure(m_plans.n, m_plans.type);
        return;
    }
    if (!m_measurement->done())
        return;
    FftwPlans measured = m_measurement->take();
    m_measurement.reset();
    // An unusable result ends the attempts until the next set-up; the present plans stay in use.
    if (!measured.valid() || measured.n != m_plans.n || measured.type != m_plans.type) {
        FftwPlanner::release(measured);
        m_measureFailed = true;
        return;
    }
    // The FFT thread itself calls this after a frame, so no transform is using the old plans.
    FftwPlanner::release(m_plans);
    m_plans = measured;
    m_measured.store(true, std::memory_order_release);
}

bool RFFTerFFTW::computeFTFrom(void* samples, void* frame)
{
    if (!samples || !frame || !m_plans.valid() || !m_spectrum)
        return false;
    const int n = m_plans.n;
    if (m_plans.type == Double) {
        auto* in = static_cast<double*>(samples);
        auto* out = static_cast<double*>(frame);
        // FFTW runs a plan on other arrays only if they are aligned like those it was planned
        // with, so unaligned samples are refused.
        if (fftw_alignment_of(in) != 0)
            return false;
        // An unaligned ring frame is allowed: the result goes to the aligned spectrum buffer and
        // is then copied, all n + 2 values.
        if (fftw_alignment_of(out) == 0) {
            fftw_execute_dft_r2c(m_plans.doublePlan, in, reinterpret_cast<fftw_complex*>(out));
        } else {
            auto* spectrum = reinterpret_cast<double*>(m_spectrum.get());
            fftw_execute_dft_r2c(m_plans.doublePlan, in, reinterpret_cast<fftw_complex*>(spectrum));
            std::memcpy(out, spectrum, sizeof(double) * size_t(n + 2));
        }
    } else {
        auto* in = static_cast<float*>(samples);
        auto* out = static_cast<float*>(frame);
        if (fftwf_alignment_of(in) != 0)
            return false;
        if (fftwf_alignment_of(out) == 0) {
            fftwf_execute_dft_r2c(m_plans.floatPlan, in, reinterpret_cast<fftwf_complex*>(out));
        } else {
            auto* spectrum = reinterpret_cast<float*>(m_spectrum.get());
            fftwf_execute_dft_r2c(m_plans.floatPlan, in, reinterpret_cast<fftwf_complex*>(spectrum));
            std::memcpy(out, spectrum, sizeof(float) * size_t(n + 2));
        }
    }
    return true;
}

bool RFFTerFFTW::computeFT(void* frame)
{
    if (!frame || !m_scratch || !m_plans.valid())
        return false;
    const size_t bytes = size_t(m_plans.n) * (m_plans.type == Double ? sizeof(double) : sizeof(float));
    // The frame is both input and output here, so its samples move to the scratch first, which
    // keeps the transform out of place.
    std::memcpy(m_scratch.get(), frame, bytes);
    return computeFTFrom(m_scratch.get(), frame);
}
