/*
 * Turns one of five fixed alignments into an offset in pixels, by storing each as a share of the
 * view's size and multiplying.
 */
#include "rendering2D/scene/SceneAlignment.h"

#include "rendering2D/WholePixels.h"

namespace dve {

const SceneAlignment SceneAlignment::TOP_LEFT(Point{0, 0});
const SceneAlignment SceneAlignment::TOP_RIGHT(Point{1, 0});
const SceneAlignment SceneAlignment::BOTTOM_LEFT(Point{0, 1});
const SceneAlignment SceneAlignment::BOTTOM_RIGHT(Point{1, 1});
const SceneAlignment SceneAlignment::CENTER(Point{0.5, 0.5});

void SceneAlignment::describe(ClassBuilder<SceneAlignment>& type)
{
    type.named("com.dorvik.rendering2D.SceneAlignment")
        .extends<Enumerable>()
        .staticProperty("TOP_LEFT", [] { return &TOP_LEFT; })
        .staticProperty("TOP_RIGHT", [] { return &TOP_RIGHT; })
        .staticProperty("BOTTOM_LEFT", [] { return &BOTTOM_LEFT; })
        .staticProperty("BOTTOM_RIGHT", [] { return &BOTTOM_RIGHT; })
        .staticProperty("CENTER", [] { return &CENTER; })
        .staticProperty("DEFAULT_ALIGNMENT", [] { return &DEFAULT_ALIGNMENT; });
}

Point SceneAlignment::calculate(const SceneAlignment& alignment, double width, double height)
{
    // The size is made whole before the share is applied, so the result can still end in a half:
    // CENTER in a view of 801 by 600 gives 400.5 and 300, and TOP_RIGHT gives 801 and 0.
    return {wholePixels(width) * alignment._share.x, wholePixels(height) * alignment._share.y};
}

const Enumerable::TypeMap& SceneAlignment::typeMap() const
{
    // Holds addresses, so a lookup yields the shared constants themselves. The default has no
    // entry of its own, being CENTER under a second name.
    static const TypeMap members{{"TOP_LEFT", &TOP_LEFT},
                                 {"TOP_RIGHT", &TOP_RIGHT},
                                 {"BOTTOM_LEFT", &BOTTOM_LEFT},
                                 {"BOTTOM_RIGHT", &BOTTOM_RIGHT},
                                 {"CENTER", &CENTER}};
    return members;
}

} // namespace dve
