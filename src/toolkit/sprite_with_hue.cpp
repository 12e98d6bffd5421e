/*
 * Composes a hue rotation from turns about the three axes, and scales it by the opacity for use in
 * the shader. The matrices are meant for colours as row vectors, so a turn multiplied on the right
 * is applied after those before it.
 */
#include "toolkit/sprite_with_hue.h"

#include <cmath>

namespace bw {

ColorMatrix xRotateMat(float sine, float cosine)
{
    return {{{1, 0, 0}, {0, cosine, sine}, {0, -sine, cosine}}};
}

ColorMatrix yRotateMat(float sine, float cosine)
{
    return {{{cosine, 0, -sine}, {0, 1, 0}, {sine, 0, cosine}}};
}

ColorMatrix zRotateMat(float sine, float cosine)
{
    return {{{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}}};
}

ColorMatrix matrixMult(const ColorMatrix& a, const ColorMatrix& b)
{
    // Starts at zero, since the loop adds to each entry.
    ColorMatrix product{};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            for (std::size_t k = 0; k < 3; ++k)
                product[row][column] += b[row][k] * a[k][column];
    return product;
}

ColorMatrix hueMatrix(float angle)
{
    // Stand the grey axis upright, turn about it, and lay it back.
    const float half = std::sqrt(1.0F / 2);
    const float third = std::sqrt(1.0F / 3);
    const float twoThirds = std::sqrt(2.0F / 3);
    // Grey (1, 1, 1) goes to (1, 0, √2) by this turn and to (0, 0, √3) by the next, so the turn
    // about z leaves it alone. The last two undo the first two in reverse order; at angle 0 the
    // whole is the identity.
    ColorMatrix matrix = xRotateMat(half, half);
    for (const ColorMatrix& turn : {yRotateMat(-third, twoThirds), zRotateMat(std::sin(angle), std::cos(angle)),
                                    yRotateMat(third, twoThirds), xRotateMat(-half, half)})
        matrix = matrixMult(turn, matrix);
    return matrix;
}

ColorMatrix premultiplyAlpha(ColorMatrix matrix, float alpha)
{
    for (auto& row : matrix)
        for (float& entry : row)
            entry *= alpha;
    return matrix;
}

// Only the alpha channel is multiplied by `u_alpha`: a matrix from `premultiplyAlpha` has already
// scaled the colour.
const char* colorRotationShaderBody()
{
    return R"(
        precision mediump float;
        varying vec2 v_texCoord;
        uniform sampler2D picture;
        uniform mat3 u_hue;
        uniform float u_alpha;
        void main()
        {
            vec4 pixel = texture2D(picture, v_texCoord);
            gl_FragColor = vec4(u_hue * pixel.rgb, pixel.a * u_alpha);
        })";
}

} // namespace bw
