// A figure's outline: a dark shade of the surface it borders.
VARYING vec3 paint;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING float finish;

void MAIN()
{
    FRAGCOLOR = vec4(paint * vec3(0.2, 0.11, 0.13) + vec3(0.06, 0.04, 0.09), 1.0);
}
