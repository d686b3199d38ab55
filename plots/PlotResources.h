#ifndef PLOTRESOURCES_H
#define PLOTRESOURCES_H

/* Registers the shader resources (":/shaders/...") of the plots library.
 * A static library's resources are not registered on their own; this is
 * called by every plot item and renderer, and may be called any number of
 * times from any thread. */
void initPlotResources();

#endif // PLOTRESOURCES_H
