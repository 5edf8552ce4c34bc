#include "game/screens/BasicG2DGameScreen.h"

#include "engine/DVE.h"
#include "engine/core/GlobalExpressionManager.h"
#include "engine/core/levels/LevelManager.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"

#include <cmath>

namespace quillmoor {

using namespace dve;

void BasicG2DGameScreen::describe(ClassBuilder<BasicG2DGameScreen>& type)
{
    type.named("BasicG2DGameScreen")
        .extends<BaseScreen>()
        .implements<IGameScreen>()
        .field("gameView", &BasicG2DGameScreen::gameView)
        .property("sceneEntity", &BasicG2DGameScreen::sceneEntity, &BasicG2DGameScreen::setSceneEntity);
}

void BasicG2DGameScreen::loadLevel(int index)
{
    DVE::levelManager().loadLevel(index, true);
}

void BasicG2DGameScreen::setViewSize(double width, double height)
{
    if (gameView)
        gameView->setSize(width, height);
}

void BasicG2DGameScreen::levelPreLoad(LevelEvent&)
{
    if (!gameView)
        createView();
    setUpView(gameView);
}

void BasicG2DGameScreen::setUpView(const Ref<SceneViewG2D>& view)
{
    const XmlNode settings = DVE::templateManager().getXML("defaultSceneView", "sceneView");
    if (!settings)
        return;
    // What is wrong in the settings is a fault of the level's file, as in an entity. A setting of a class
    // that does not exist ends the reading, as it ends an entity's.
    try {
        Serializer::instance().deserialize(view, settings, settings.attribute("type"));
    } catch (const Error& error) {
        Serializer::instance().reportFault(settings, error);
    }

    const Point designSize{sideFrom(settings, "width", view->width()),
                           sideFrom(settings, "height", view->height())};
    view->setSize(designSize.x, designSize.y);
    GlobalExpressionManager::instance().baseScreenSize = designSize;
    GlobalExpressionManager::instance().calculateScreenSize();
}

double BasicG2DGameScreen::sideFrom(const XmlNode& settings, const char* side, double otherwise)
{
    const XmlNode element = settings.child(side);
    // A text that is no number has been said as the settings were read.
    if (!element || element.text().empty() || Serializer::instance().hasFaultAt(element))
        return otherwise;
    const double length = stringToNumber(element.text());
    // The view shows the part of the stage that it covers: one of no size or less, or of a size without end,
    // shows nothing. One larger than the stage is cut to the stage, and costs no more.
    if (length > 0 && std::isfinite(length))
        return length;
    Serializer::instance().reportFault(
        element, fmt::format("the view shows nothing: its {} holds '{}', which is no finite number above 0",
                             side, element.text()));
    return otherwise;
}

void BasicG2DGameScreen::levelLoadComplete(LevelEvent& event)
{
    const auto name = _levelToSceneMap.find(event.level);
    _sceneEntity = name == _levelToSceneMap.end() ? nullptr : DVE::lookupEntity(name->second);
}

void BasicG2DGameScreen::clearScreen()
{
    if (auto* spawned = dynamic_cast<DVGroup*>(DVE::lookup("SpawnedEntities")); spawned && gameView)
        spawned->destroy();
}

void BasicG2DGameScreen::createView()
{
    gameView = makeRef<SceneViewG2D>("auto", "basic");
    gameView->gpuInstance()->addEventListener(GpuKit::ROOT_CREATED,
                                              {this, &BasicG2DGameScreen::onRootCreated});
    addChild(gameView);
}

void BasicG2DGameScreen::onRootCreated()
{
    gameView->gpuInstance()->showStats = !DVE::IS_SHIPPING_BUILD;
    gameView->gpuInstance()->stage().addChild(uiLayer);
}

} // namespace quillmoor
