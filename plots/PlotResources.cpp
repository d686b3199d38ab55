/*
 * Registers the built-in shader resources once; concurrent callers wait until it is done.
 */
#include "PlotResources.h"

#include <QtGlobal>

#include <mutex>

static void registerShaders()
{
    Q_INIT_RESOURCE(shaders);
}

void initPlotResources()
{
    static std::once_flag once;
    std::call_once(once, registerShaders);
}
