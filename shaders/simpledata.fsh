#version 330 core
out vec4 colour;

void main()
{
    colour = vec4(0.4, 0.4, 0.2, 1.0);
}
