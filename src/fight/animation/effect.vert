// A square that faces the camera, `size` metres from its middle to an edge, turned by `angle` radians.
// It is drawn well in front of its place, so that the bodies there do not cut it.
VARYING vec2 spot;

void MAIN()
{
    spot = sign(VERTEX.xy);
    vec3 right = vec3(VIEW_MATRIX[0].x, VIEW_MATRIX[1].x, VIEW_MATRIX[2].x);
    vec3 up = vec3(VIEW_MATRIX[0].y, VIEW_MATRIX[1].y, VIEW_MATRIX[2].y);
    vec2 corner = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * spot * size;
    float forward = sign(MODEL_MATRIX[2].x);  // A fighter who faces left has its flashes mirrored.
    vec4 projected = VIEWPROJECTION_MATRIX * vec4(MODEL_MATRIX[3].xyz + right * corner.x * forward + up * corner.y, 1.0);
    POSITION = vec4(projected.xy, projected.w * 0.01, projected.w);
}
