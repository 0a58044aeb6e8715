// Bends a figure by its bones and, for the outline pass, swells it by `inkWidth`.
// UV0 holds the two bones; UV1 the second bone's share and the finish; the colour's alpha the outline's weight.
VARYING vec3 paint;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING float finish;

const float firstFace = 16.0;

vec4 boneRow(int row, ivec2 pair, float share)
{
    return mix(texelFetch(bones, ivec2(row, pair.x), 0), texelFetch(bones, ivec2(row, pair.y), 0), share);
}

void MAIN()
{
    ivec2 pair = ivec2(UV0);
    mat3x4 bone = mat3x4(boneRow(0, pair, UV1.x), boneRow(1, pair, UV1.x), boneRow(2, pair, UV1.x));
    vec3 world = (MODEL_MATRIX * vec4(vec4(VERTEX, 1.0) * bone, 1.0)).xyz;
    vec3 normal = normalize(mat3(MODEL_MATRIX) * (vec4(NORMAL, 0.0) * bone));
    world += normal * inkWidth * COLOR.a;

    paint = COLOR.rgb;
    finish = UV1.y;
    facing = mat3(VIEW_MATRIX) * normal;
    toEye = -(VIEW_MATRIX * vec4(world, 1.0)).xyz;

    bool otherFace = UV1.y >= firstFace && (UV1.y != firstFace + face || inkWidth > 0.0);
    POSITION = otherFace ? vec4(2.0, 2.0, 2.0, 1.0) : VIEWPROJECTION_MATRIX * vec4(world, 1.0);
}
