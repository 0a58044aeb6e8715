// Painted scenery that moves. UV1 holds how much and how (1 sways, 2 jumps, 3 drifts up, 4 flickers, 5 falls);
// UV0.x is its phase, 0 to 255.
VARYING vec4 paint;

void MAIN()
{
    vec3 place = VERTEX;
    paint = COLOR;

    int motion = int(UV1.y + 0.5);
    float amount = UV1.x;
    float phase = UV0.x / 255.0;
    float beat = time + phase * 40.0;
    if (motion == 1) {
        place.xz += amount * 0.25 * vec2(sin(beat * 1.3), 0.5 * cos(beat * 0.9));
    } else if (motion == 2) {
        place.y += amount * 0.2 * abs(sin(beat * (2.5 + phase * 2.0)));
    } else if (motion == 3 || motion == 5) {
        float life = fract(beat * (0.1 + 0.08 * phase));
        place += amount * vec3(0.4 * sin(beat * 1.1) + life, life * (motion == 3 ? 4.0 : -5.0), 0.0);
        paint.a *= sin(life * 3.14159);
    } else if (motion == 4) {
        paint.rgb *= 1.0 - amount * (0.5 + 0.3 * sin(beat * 7.0) + 0.2 * sin(beat * 11.3));
    }
    POSITION = VIEWPROJECTION_MATRIX * MODEL_MATRIX * vec4(place, 1.0);
}
