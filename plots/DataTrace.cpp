#include "DataTrace.h"

#include <cmath>

namespace DataTrace {

int clampedViewlen(qint64 viewlen, int bufflen)
{
    if (viewlen <= 0)
        return 0;
    return viewlen > bufflen ? bufflen : int(viewlen);
}

int draws(bool travel, int writepos, int viewlen, int bufflen, Draw out[2])
{
    if (bufflen <= 0 || writepos < 0 || writepos >= bufflen)
        return 0;
    if (!travel) {
        out[0] = {0, 0, bufflen};
        return 1;
    }
    viewlen = clampedViewlen(viewlen, bufflen);
    if (viewlen == 0)
        return 0;
    const int d = writepos - viewlen;
    if (d <= -2) {
        /* The oldest part of the view, from the end of the previous pass,
         * then the bridge and the current pass, joined at the bridge. */
        out[0] = {bufflen + 1 + d, 0, -d};
        out[1] = {0, -d, writepos + 1};
        return 2;
    }
    out[0] = {d + 1, 0, viewlen};
    return 1;
}

QMatrix4x4 model(double y0, double dy, int viewlen)
{
    QMatrix4x4 m;
    if (!drawable(y0, dy, viewlen))
        return m;
    m.scale(1.0f, float(2.0 / dy), 1.0f);
    m.translate(0.0f, float(-y0), 0.0f);
    m.translate(-1.0f, 0.0f, 0.0f);
    m.scale(float(2.0 / viewlen), 1.0f, 1.0f);
    return m;
}

bool drawable(double y0, double dy, int viewlen)
{
    return viewlen > 0 && dy != 0.0 && std::isfinite(dy) && std::isfinite(y0)
        && std::isfinite(2.0 / dy);
}

} // namespace DataTrace
