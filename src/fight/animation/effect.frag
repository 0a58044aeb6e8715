// The fight's flashes, drawn by formula. `progress` runs from 0 to 1; `style` is a fight::FlashStyle.
// Each style gives (coloured shape, white core).
VARYING vec2 spot;

const float turn = 6.2831853;

float chance(float seed)
{
    return fract(sin(seed * 91.7 + 3.1) * 437.58);
}

float inside(float edge)
{
    return smoothstep(0.008, -0.008, edge);
}

float star(vec2 p, float size)
{
    return inside(sqrt(abs(p.x) * size) + sqrt(abs(p.y) * size) - size) * step(0.01, size);
}

vec2 impact(float radius, float around, float t)
{
    float grown = 1.0 - pow(1.0 - t, 4.0);
    float ray = around * 11.0;
    float spike = 1.0 - abs(fract(ray) * 2.0 - 1.0);
    float reach = (0.55 + 0.45 * grown) * (0.22 + spike * spike * (0.18 + 0.6 * chance(floor(ray))));
    float hollow = inside(t * t * 0.95 - radius);
    return vec2(inside(radius - reach) * hollow, inside(radius - reach * 0.62) * hollow);
}

vec2 dust(vec2 p, float t)
{
    float cloud = 1.0;
    for (float i = 0.0; i < 7.0; i += 1.0) {
        vec2 centre = vec2((i - 3.0) * 0.25 * (0.35 + 0.65 * sqrt(t)), 0.04 + 0.22 * t * chance(i));
        cloud = min(cloud, length(p - centre) - (0.1 + 0.1 * chance(i + 9.0)) * sin(3.14 * sqrt(t)) + 0.008);
    }
    return vec2(inside(cloud) * 0.6 * (1.0 - t * t) * smoothstep(-0.12, 0.05, p.y), 0.0);
}

vec2 flames(vec2 p, float t, float strength)
{
    float tongues = abs(fract(p.x * 3.5 + 0.5 + 0.12 * sin(p.y * 7.0 - t * 30.0)) - 0.5);
    float flicker = 0.1 * sin(t * 40.0 + floor(p.x * 3.5 + 0.5) * 2.4);
    float edge = length(vec2(p.x * 1.55, (p.y + 0.3) * (p.y > -0.3 ? 0.8 : 1.4))) - strength * 0.9
        + (tongues * 0.6 + flicker) * smoothstep(-0.6, 0.4, p.y);
    return vec2(inside(edge) * smoothstep(-0.4, 0.0, edge) * 0.85, inside(abs(edge + 0.012) - 0.008) * 0.8) * strength
        * smoothstep(-0.85, -0.45, p.y);
}

// Sparkles, crosses or arrows that drift upwards in columns.
vec2 drift(vec2 p, float t, float strength, int shape)
{
    float column = floor(p.x * 3.5);
    vec2 cell = vec2(fract(p.x * 3.5) - 0.5, (fract(p.y * 1.3 - t * (1.2 + chance(column)) + chance(column + 5.0)) - 0.5) * 2.7);
    float size = strength * smoothstep(1.0, 0.55, length(p * vec2(1.15, 1.0))) * 0.48;
    vec2 a = abs(cell);
    float edge = shape == 0 ? sqrt(a.x * size) + sqrt(a.y * size) - size
        : shape == 1 ? max(max(a.x, a.y) - size * 0.8, min(a.x, a.y) - size * 0.28)
        : max(abs(cell.y + a.x) - size * 0.45, a.x - size * 0.9);
    float shown = step(0.05, size);
    return vec2(smoothstep(0.02, -0.02, edge), smoothstep(-0.06, -0.1, edge) * 0.8) * shown;
}

vec2 shield(vec2 p, float t, float strength)
{
    vec2 q = abs(p * vec2(1.7, 1.0)) / (0.6 + 0.4 * strength);
    float edge = max(q.x, q.x * 0.5 + q.y * 0.866) - 0.78;
    float ripple = smoothstep(0.6, 0.7, fract(edge * 4.0 - t * 3.0));
    return vec2(inside(edge) * (0.3 + 0.3 * ripple + 0.4 * smoothstep(-0.15, 0.0, edge)), inside(abs(edge) - 0.02)) * strength;
}

vec2 swirl(float radius, float around, float t, float strength)
{
    float lane = floor(radius * 5.0);
    float along = fract(around * 2.0 + t * (2.0 + lane * 0.5) + lane * 0.37);
    float edge = abs(fract(radius * 5.0) - 0.5) * 0.2 - 0.055 * strength * along * along * smoothstep(1.0, 0.94, along) + 0.008;
    return vec2(inside(edge), inside(edge + 0.022)) * step(2.0, lane) * step(lane, 4.0);
}

vec2 rings(float radius, float t, float strength)
{
    float edge = abs(fract(radius * 2.5 - t * 3.0) - 0.5) * 0.4 - 0.06 * strength * (1.0 - radius) + 0.008;
    return vec2(inside(edge), inside(edge + 0.018)) * smoothstep(0.1, 0.3, radius);
}

vec2 slash(vec2 p, float t)
{
    float lane = clamp(floor(p.y * 3.5 + p.x * p.x * 0.8 + 0.5), -1.0, 1.0);
    float edge = abs(p.y + p.x * p.x * 0.23 - lane / 3.5) - 0.08 * (1.0 - p.x * p.x * 1.3) * (1.0 - t * t) + 0.008;
    return vec2(inside(edge), inside(edge + 0.03)) * step(p.x, t * 9.0 - 1.0);
}

// The trail of a limb that swings anticlockwise and arrives at the right.
vec2 sweep(float radius, float around, float t)
{
    float along = clamp(1.0 - (0.5 - around) / (0.36 * (1.0 - t * t)), 0.0, 1.0) * step(around, 0.5);
    float width = 0.1 * along * along * smoothstep(1.0, 0.93, along);
    float edge = abs(radius - 0.96 + width) - width + 0.008;
    return vec2(inside(edge) * 0.75, inside(edge + 0.045) * 0.8) * (1.0 - t * t);
}

void MAIN()
{
    float t = progress;
    float radius = length(spot);
    float around = atan(spot.y, spot.x) / turn + 0.5;
    float strength = smoothstep(0.0, 0.18, t) * smoothstep(1.0, 0.75, t);
    int kind = int(style + 0.5);

    vec2 shape;
    if (kind == 0) shape = impact(radius, around, t);
    else if (kind == 1) shape = dust(spot, t);
    else if (kind == 2) shape = flames(spot, t, strength);
    else if (kind <= 5) shape = drift(spot, t, strength, kind - 3);
    else if (kind == 6) shape = shield(spot, t, strength);
    else if (kind == 7) shape = swirl(radius, around, t, strength);
    else if (kind == 8) shape = rings(radius, t, strength);
    else if (kind == 9) shape = slash(spot, t);
    else if (kind == 10) shape = sweep(radius, around, t);
    else if (kind == 11) shape = sweep(radius, 1.0 - around, t);
    else shape = vec2(star(spot, strength), star(spot, strength * 0.65));

    float alpha = max(shape.x, shape.y);
    FRAGCOLOR = vec4(mix(glow * shape.x, vec3(1.0), shape.y), alpha);
}
