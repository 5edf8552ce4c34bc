/*
 * Sends pointer events through the stage over two squares and checks what the interaction
 * components make of them. The squares hang under a common parent, so a listener there hears what
 * bubbles up, while listeners on the entity hear what a component repeats. A sweep plays one fixed
 * pointer gesture and returns the text of all that was recorded, in order.
 */
#include "components/interaction/InteractionComponent.h"
#include "components/interaction/InteractionEvent.h"
#include "components/interaction/UIInteractionComponent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

class InteractionTest : public EngineTest {
protected:
    // The squares cover x from 100 to 150 and from 200 to 250, so a sweep at 110 or 210 touches
    // exactly one of them.
    InteractionTest()
    {
        addSquare("Left", 100);
        addSquare("Right", 200);
        stage.addChild(parent);
    }

    /// A renderer whose display object is 50 pixels wide and high.
    void addSquare(Name name, double x)
    {
        const auto square = makeRef<Sprite>();
        square->addChild(makeRef<Bitmap>(makeRef<BitmapData>(50, 50)));
        addComponent<DisplayObjectRenderer>(entity, name)->setDisplayObject(square);
        square->setX(x);
        parent->addChild(square);
    }

    template <class Component>
    Ref<Component> watchLeftSquare()
    {
        // The reference is set before the component joins the entity, so it is there from the
        // start.
        const auto component = makeRef<Component>();
        component->setRendererReference(makeRef<PropertyReference>("@Left"));
        entity->addComponent(component, "Interaction");
        return component;
    }

    // Every listener writes to one text, and the mark tells the dispatchers apart. The listeners
    // keep only the pointer, so the mark must outlive them, as a string literal does.
    void record(EventDispatcher& dispatcher, std::initializer_list<Name> types, const char* mark = "")
    {
        for (const Name type : types)
            dispatcher.addEventListener(type, [this, mark](Event& event) {
                _heard += fmt::format("{}{} ", mark, event.type());
                lastEvent = &event;
            });
    }

    /// What is heard as the pointer comes to a square, drags a little, lets go and leaves.
    std::string sweep(double x = 110)
    {
        // The default x of 110 lies 10 pixels inside the left square. The last move, to y 500, is
        // below both squares and so counts as leaving.
        const auto send = [&](Name type, Point at) { stage.sendMouseEvent(makeRef<MouseEvent>(type, at)); };
        send(MouseEvent::MOUSE_MOVE, {x, 10});
        send(MouseEvent::MOUSE_DOWN, {x, 10});
        send(MouseEvent::MOUSE_MOVE, {x, 20});
        send(MouseEvent::MOUSE_UP, {x, 20});
        send(MouseEvent::MOUSE_MOVE, {x, 500});
        return std::exchange(_heard, {});
    }

    Ref<IEntity> entity = newEntity("Button");
    Ref<Sprite> parent = makeRef<Sprite>();
    Ref<Event> lastEvent;

private:
    std::string _heard;
};

TEST_F(InteractionTest, UIEventsBubbleUpInThePlaceOfThePointersOwn)
{
    const auto component = watchLeftSquare<UIInteractionComponent>();
    record(*parent, {"compHovered", "compHoveredOff", "compClicked", "compDragged", "compMouseMoving",
                     "mouseDown", "mouseUp"});
    // The parent also listens for mouseDown and mouseUp, and their absence here shows that they do
    // not get through.
    EXPECT_EQ(sweep(), "compHovered compMouseMoving compDragged compClicked compHoveredOff ");

    // Besides the hover and drag events, compMouseMoving falls silent too.
    component->hover = component->drag = false;
    EXPECT_EQ(sweep(), "compClicked ");
    const auto click = lastEvent.as<InteractionEvent>();
    EXPECT_EQ(click->entityName, "Button");
    EXPECT_EQ(click->rendererReference, component->rendererReference());
    // The position is relative to the square: 110 less its x of 100 is 10, and the button was
    // released at y 20.
    EXPECT_EQ(Point(click->localX, click->localY), Point(10, 20));

    component->enabled = false;
    // A disabled component sends nothing of its own, yet the parent still hears no mouseDown or
    // mouseUp.
    EXPECT_EQ(sweep(), "");
}

TEST_F(InteractionTest, PointerEventsAreRepeatedOnTheEntityAndOnlyTheOutEventIsStopped)
{
    const auto component = watchLeftSquare<InteractionComponent>();
    record(entity->eventDispatcher(), {"mouseOver", "mouseOut", "mouseDown", "mouseUp", "mouseMove"});
    record(*parent, {"mouseDown", "mouseOut"}, "^");
    // The entity hears the press before it bubbles to the parent. No mouseOut appears, with or
    // without the mark.
    EXPECT_EQ(sweep(), "mouseOver mouseMove mouseDown ^mouseDown mouseMove mouseUp ");
    EXPECT_EQ(lastEvent.as<MouseEvent>()->localY, 20);

    component->mouseMove = component->mouseOver = false;
    EXPECT_EQ(sweep(), "mouseDown ^mouseDown mouseUp ");
    component->enabled = false;
    // Once disabled, nothing is repeated on the entity, but the press still bubbles to the parent.
    EXPECT_EQ(sweep(), "^mouseDown ");
}

TEST_F(InteractionTest, ListeningFollowsTheReferenceAndEndsWithTheRendererOrTheComponent)
{
    const auto component = watchLeftSquare<InteractionComponent>();
    record(entity->eventDispatcher(), {"mouseUp"});
    // A new reference moves the listening at once: the left square falls silent and the right one
    // is heard.
    component->setRendererReference(makeRef<PropertyReference>("@Right"));
    EXPECT_EQ(sweep(110), "");
    EXPECT_EQ(sweep(210), "mouseUp ");

    entity->removeComponent(entity->lookupComponentByName("Right"));
    entity->reset();
    EXPECT_EQ(sweep(210), "");
    // The new renderer has the old name, so the unchanged reference finds it again after the
    // reset.
    addSquare("Right", 300);
    entity->reset();
    EXPECT_EQ(sweep(310), "mouseUp ");

    entity->removeComponent(component);
    EXPECT_EQ(sweep(310), "");
    // Removing the component also clears its reference to the renderer.
    EXPECT_FALSE(component->rendererReference());
}

} // namespace
} // namespace dve::test
