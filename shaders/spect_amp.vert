#version 330 core
// The spectrum trace: each vertex stands for whole groups of bins of a row
// (single bins from the store, or the row's coarser copies, peaks) and is
// drawn at the largest of them, so a line narrower than a pixel keeps its
// height whichever bin it falls in.
uniform samplerBuffer data;
uniform samplerBuffer peaks;
uniform int fsize;
uniform int perRootHz;
uniform int skip;
uniform int skip_offset;
uniform mat4 data2screen;
// The row's first value in the store, and of the level read in peaks; the
// level (0: the bins themselves), its groups and the groups a vertex takes.
uniform int row_start;
uniform int peak_start;
uniform int level;
uniform int groups;
uniform int groups_per_vertex;

void main()
{
    int first = gl_VertexID * groups_per_vertex;
    int end = min(first + groups_per_vertex, groups);
    float peak = 0.0;
    for (int g = first; g < end; ++g) {
        float v = level > 0 ? texelFetch(peaks, peak_start + g).r : abs(texelFetch(data, row_start + g).r);
        peak = max(peak, v);
    }
    // A bin of exactly 0 has no logarithm: far below any plot, but finite,
    // so that the lines to its neighbours are still drawn.
    float a = max(log(peak) * (1.0 / log(10.0)), -1.0e6);
    if (perRootHz > 0)
        a *= 0.5;
    gl_Position = data2screen * vec4(float(gl_VertexID * skip + skip_offset), a, 0.0, 1.0);
}
