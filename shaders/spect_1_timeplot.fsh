#version 330 core
// The waterfall: the newest shown row at the bottom, older rows above it,
// each bin's density as a blue-cyan brightness on the trace's decade scale.
in vec2 location;
out vec4 fragColor;

uniform samplerBuffer data;
uniform mat4 screen2data;
uniform mat4 data2screen;
uniform int fsize;
uniform int tsize;
uniform int pointer;
uniform int perRootHz;
uniform float colorScaler;

void main()
{
    vec4 at = screen2data * vec4(location, 0.0, 1.0);
    float x = at.x;
    float y = at.y;
    if (x < 0.0 || x > float(fsize)) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    int store = fsize * tsize;
    int p = pointer - fsize + int(x) - int(y) * fsize;
    // Whole rows out of the store at most: no modulo, which GLSL leaves
    // undefined for negative numbers.
    if (p < 0)
        p += store;
    if (p >= store)
        p -= store;
    float c = texelFetch(data, p).r;
    if (c == 0.0) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    float l = log(abs(c)) * (1.0 / log(10.0));
    if (perRootHz != 0)
        l *= 0.5;
    float h = (data2screen * vec4(0.0, l, 0.0, 1.0)).y / 2.0 + 0.5;
    float v = h * colorScaler;
    fragColor = vec4(0.0, 0.6 * v, v, 1.0);
}
