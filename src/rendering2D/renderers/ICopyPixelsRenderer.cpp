/*
 * Tells whether copying a bitmap's pixels would look the same as drawing it, and makes that copy
 * at the matrix's translation.
 */
#include "rendering2D/renderers/ICopyPixelsRenderer.h"

#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

bool ICopyPixelsRenderer::isPlainCopy(const DisplayObjectRenderer& renderer, const Matrix& matrix)
{
    // Passes only if the matrix differs from a default one in nothing but its translation.
    return matrix == Matrix{.tx = matrix.tx, .ty = matrix.ty} && renderer.alpha() == 1 &&
           renderer.blendMode() == normalBlendMode;
}

void ICopyPixelsRenderer::copyPixels(const BitmapData* source, const Matrix& matrix, BitmapData& target)
{
    if (source)
        target.copyPixels(*source, source->rect(), matrix.transformPoint({}), {.mergeAlpha = true});
}

} // namespace dve
