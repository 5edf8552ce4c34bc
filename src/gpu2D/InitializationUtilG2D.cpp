/*
 * Keeps both view signals in one object obtained from Runtime, and returns references into it, so
 * that subscribers and senders within a runtime meet the same pair.
 */
#include "gpu2D/InitializationUtilG2D.h"

#include "foundation/Runtime.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

namespace {

struct ViewSignals {
    Signal<> initializeRenderers;
    Signal<> disposed;
};

} // namespace

void InitializationUtilG2D::describe(ClassBuilder<InitializationUtilG2D>& type)
{
    type.named("com.dorvik.gpu2D.InitializationUtilG2D");
}

Signal<>& InitializationUtilG2D::initializeRenderers()
{
    return Runtime::get<ViewSignals>().initializeRenderers;
}

Signal<>& InitializationUtilG2D::disposed()
{
    return Runtime::get<ViewSignals>().disposed;
}

} // namespace dve
