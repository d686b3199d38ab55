#version 330 core
// One vertex per skip-th sample of a sweep: x is the sample's index in its
// sweep, y its value.
in vec4 vert;
uniform mat4 samples2verts;
uniform int skip;

void main()
{
    gl_Position = samples2verts * vec4(float(gl_VertexID * skip), vert.x, -1.0, 1.0);
}
