#version 330 core
// The data trace: vertex number n (from offset) across, the sample value up.
in float vert;
uniform mat4 model;
uniform int offset;

void main()
{
    gl_Position = model * vec4(float(gl_VertexID + offset), vert, 0.0, 1.0);
}
