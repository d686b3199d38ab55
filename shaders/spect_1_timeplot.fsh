#version 330 core
// The waterfall: the newest shown row at the bottom, older rows above it,
// each pixel's density as a blue-cyan brightness on the trace's decade scale.
// A pixel that spans several bins shows the largest of them, read from the
// row's coarser copies (peaks) when it spans many.
in vec2 location;
out vec4 fragColor;

uniform samplerBuffer data;
uniform samplerBuffer peaks;
uniform mat4 screen2data;
uniform mat4 data2screen;
uniform int fsize;
uniform int tsize;
uniform int pointer;
uniform int perRootHz;
uniform float colorScaler;
uniform float binsPerPixel;
// The row of pointer (the waterfall's reference), the coarse level read (0:
// the bins themselves), its first value in a row's block of peaks, log2 of
// the bins per group, and the values per row of peaks. Uniforms, so that no
// pixel divides.
uniform int pointerRow;
uniform int level;
uniform int levelStart;
uniform int groupShift;
uniform int peaksPerRow;

// Beyond this many values a pixel stops looking: only a level missing for
// want of memory gets there.
const int kMostReads = 256;

void main()
{
    vec4 at = screen2data * vec4(location, 0.0, 1.0);
    float x = at.x;
    float y = at.y;
    if (x < 0.0 || x > float(fsize)) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    // Whole rows out of the ring at most: no modulo, which GLSL leaves
    // undefined for negative numbers.
    int row = pointerRow - 1 - int(y);
    if (row < 0)
        row += tsize;
    if (row >= tsize)
        row -= tsize;
    int rowStart = row * fsize;
    int lo;
    int hi;
    if (binsPerPixel > 1.0) {
        lo = clamp(int(floor(x - 0.5 * binsPerPixel)), 0, fsize - 1);
        hi = clamp(int(ceil(x + 0.5 * binsPerPixel)) - 1, lo, fsize - 1);
    } else {
        lo = min(int(x), fsize - 1);
        hi = lo;
    }
    float c = 0.0;
    if (level > 0) {
        int first = row * peaksPerRow + levelStart;
        int last = hi >> groupShift;
        for (int g = lo >> groupShift, n = 0; g <= last && n < kMostReads; ++g, ++n)
            c = max(c, texelFetch(peaks, first + g).r);
    } else {
        int step = hi - lo < kMostReads ? 1 : (hi - lo + 1) / kMostReads;
        for (int b = lo; b <= hi; b += step)
            c = max(c, abs(texelFetch(data, rowStart + b).r));
    }
    if (c == 0.0) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    float l = log(c) * (1.0 / log(10.0));
    if (perRootHz != 0)
        l *= 0.5;
    float h = (data2screen * vec4(0.0, l, 0.0, 1.0)).y / 2.0 + 0.5;
    float v = h * colorScaler;
    fragColor = vec4(0.0, 0.6 * v, v, 1.0);
}
