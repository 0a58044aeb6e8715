VARYING vec4 paint;

void MAIN()
{
    FRAGCOLOR = vec4(paint.rgb * paint.a, paint.a);
}
