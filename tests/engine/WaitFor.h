#ifndef WAITFOR_H
#define WAITFOR_H

#include <chrono>
#include <thread>

/* Polls pred every millisecond for up to a minute (generous: another thread
 * may get no turn for a while on one busy core); gives its last value. */
template <typename Pred>
bool waitFor(Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline)
            return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

#endif // WAITFOR_H
