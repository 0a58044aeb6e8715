// For meshes whose light is baked into their vertex colours.
VARYING vec4 paint;

void MAIN()
{
    paint = COLOR * tint;
    POSITION = VIEWPROJECTION_MATRIX * MODEL_MATRIX * vec4(VERTEX, 1.0);
}
