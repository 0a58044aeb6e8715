// Two-tone shading with a rim of the stage's light. The light follows the camera, so faces always read.
// Finishes: 0 cloth, 1 skin, 2 gloss, 3 flat, 4 belt, 16 and up the faces.
VARYING vec3 paint;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING float finish;

bool is(float kind)
{
    return abs(finish - kind) < 0.5;
}

void MAIN()
{
    vec3 colour = paint;
    if (is(4.0)) {
        vec4 mask = textureLod(beltMask, vec2(0.5, paint.r), 0.0);
        colour = mix(beltColor, mask.rgb, mask.a * beltMasked);
    }

    vec3 normal = normalize(facing);
    vec3 eye = normalize(toEye);
    float light = dot(normal, vec3(-0.42, 0.66, 0.62));
    vec3 shade = is(1.0) ? vec3(0.84, 0.67, 0.68) : vec3(0.64, 0.60, 0.76);
    vec3 lit = colour * mix(shade, vec3(0.95 + 0.09 * light), smoothstep(0.2, 0.27, light));

    float gleam = dot(normal, vec3(-0.3, 0.56, 0.77));
    lit += (is(2.0) ? 0.2 : 0.0) * (colour * 0.5 + vec3(0.45, 0.42, 0.55)) * smoothstep(0.93, 0.95, gleam);

    float rim = (1.0 - dot(normal, eye)) * max(dot(normal.xy, vec2(0.92, 0.38)), 0.0);
    lit += rimColor * (0.22 + 0.3 * colour) * smoothstep(0.44, 0.52, rim);

    FRAGCOLOR = vec4(is(3.0) || finish > 15.5 ? colour : lit, 1.0);
}
