#version 330 core
// The spectrum trace: one vertex per drawn bin, at its decade height.
in float amp;

uniform int fsize;
uniform int perRootHz;
uniform int skip;
uniform int skip_offset;
uniform mat4 data2screen;

void main()
{
    // A bin of exactly 0 has no logarithm: far below any plot, but finite,
    // so that the lines to its neighbours are still drawn.
    float a = max(log(abs(amp)) * (1.0 / log(10.0)), -1.0e6);
    if (perRootHz > 0)
        a *= 0.5;
    gl_Position = data2screen * vec4(float(gl_VertexID * skip + skip_offset), a, 0.0, 1.0);
}
