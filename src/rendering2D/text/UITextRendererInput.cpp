// The input mode of UITextRendererComponent.

#include "engine/DVE.h"
#include "platform/stage/Stage.h"
#include "rendering2D/text/UITextRendererComponent.h"

namespace dve {

namespace {

/// How far beside the text a tap still opens it.
constexpr double tapMargin = 10;
// Both amounts are extra width for the open field, passed to widenInputField.
constexpr double roomOnOpening = 15;
constexpr double roomAfterEdit = 25;

} // namespace

void UITextRendererComponent::setType(Name type)
{
    if (type == _nativeField->type())
        return;
    // An open field closes first, so its text is taken over through setText before the type
    // changes.
    hideInputField();
    _nativeField->setType(type);
    listenForInput(type == TextField::INPUT);
    _textDirty = true;
}

void UITextRendererComponent::listenForInput(bool listens)
{
    using Self = UITextRendererComponent;
    Stage& stage = DVE::mainStage();
    if (!listens) {
        stage.removeEventListenersOf(this);
        _nativeField->removeEventListenersOf(this);
        return;
    }
    // In the capture phase the stage sees a press before whatever lies under the pointer does.
    stage.addEventListener(MouseEvent::MOUSE_DOWN, {this, &Self::onStageMouseDown}, {.useCapture = true});
    stage.addEventListener(MouseEvent::MOUSE_UP, {this, &Self::onStageMouseUp}, {.useCapture = true});
    _nativeField->addEventListener(Event::CHANGE, {this, &Self::inputChanged});
    _nativeField->addEventListener(InteractiveObject::FOCUS_OUT, {this, &Self::hideInputField});
}

void UITextRendererComponent::onStageMouseUp(MouseEvent& event)
{
    // Only a release on exactly the spot of the press counts as a tap, so a drag leaves the field
    // as it is.
    const Point point{event.stageX, event.stageY};
    if (!_transformDirty && point == _pressPoint && !DVE::IN_EDITOR)
        toggleInputDisplay(point);
}

Point UITextRendererComponent::getLocalPointOfStage(Point stagePoint) const
{
    return _scene ? transformWorldToObject(_scene->transformScreenToWorld(stagePoint)) : Point();
}

void UITextRendererComponent::toggleInputDisplay(Point stagePoint)
{
    const Point localPoint = getLocalPointOfStage(stagePoint);
    // With bounds from 0 to 100 across, a tap at 108 still counts as on the text, while one at 111
    // closes the field.
    if (!localBounds().inflated(tapMargin, tapMargin).contains(localPoint))
        hideInputField();
    else if (_scene && type() == TextField::INPUT && !_inputEnabled)
        showInputField(localPoint);
}

void UITextRendererComponent::showInputField(Point localPoint)
{
    const Point place = _scene->transformWorldToScreen(transformObjectToWorld({}));
    _nativeField->setX(place.x);
    _nativeField->setY(place.y);
    _nativeField->selectable = true;
    // The format goes in before the caret is looked up, since the character under a point depends
    // on font and size.
    applyFormat();
    const int caret = _nativeField->getCharIndexAtPoint(localPoint);
    _nativeField->setSelection(caret, caret);
    widenInputField(roomOnOpening);

    _previousAlpha = _alpha;
    _inputEnabled = true;
    DVE::mainStage().addChild(_nativeField);
    // A device shows its soft keyboard for as long as the field has the focus.
    DVE::mainStage().setFocus(_nativeField);
}

void UITextRendererComponent::hideInputField()
{
    // The flag falls before anything else because removing the field drops its focus, and
    // FOCUS_OUT calls this method again. That nested call returns here, so the text is taken over
    // once.
    if (!std::exchange(_inputEnabled, false))
        return;
    _nativeField->setSelection(0, 0);
    _nativeField->selectable = false;
    // Leaving the stage, the field gives up the focus.
    _nativeField->removeFromParent();
    setAlpha(_previousAlpha);
    setText(_nativeField->text());
}

void UITextRendererComponent::inputChanged()
{
    applyFormat();
    widenInputField(roomAfterEdit);
}

void UITextRendererComponent::widenInputField(double extra)
{
    // The room adds to the present width, so 100 becomes 115 on opening. Without autoResize the
    // field keeps the width it has.
    if (_autoResize)
        _nativeField->setWidth(_nativeField->width() + extra);
}

} // namespace dve
