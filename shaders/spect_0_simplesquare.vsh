#version 330 core
// The square that covers the plot; each corner is its own clip position.
in vec2 vert;
out vec2 location;

void main()
{
    location = vert;
    gl_Position = vec4(vert, 0.0, 1.0);
}
