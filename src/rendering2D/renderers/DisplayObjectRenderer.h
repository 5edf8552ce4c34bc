#pragma once

#include "engine/components/AnimatedComponent.h"
#include "engine/core/objects/ObjectType.h"
#include "platform/display/DisplayObject.h"
#include "rendering2D/scene/IScene2D.h"

namespace dve {

/// The base of every renderer: it shows one object for its entity in a layer of a scene.
///
/// In each frame it pulls values through its property references, and if any has changed, turns them into the
/// transform of that object. Angles are in degrees, and to a property path every point is a copy.
class DisplayObjectRenderer : public AnimatedComponent {
    DVE_CLASS(DisplayObjectRenderer)

public:
    /// Starts with the facade's scene.
    DisplayObjectRenderer();

    /// A negative index keeps the renderer out of the scene. It changes layers at its next pull.
    int layerIndex() const { return _layerIndex; }
    void setLayerIndex(int index) { change(_layerIndex, index, _layerIndexDirty); }
    /// Higher is in front.
    int zIndex() const { return _zIndex; }
    void setZIndex(int index) { change(_zIndex, index, _zIndexDirty); }
    /// Decides between renderers of one `zIndex`.
    int rendererOrder() const { return _rendererOrder; }
    void setRendererOrder(int order) { change(_rendererOrder, order, _zIndexDirty); }

    /// The pivot, in whole local pixels.
    Point registrationPoint() const { return _registrationPoint; }
    virtual void setRegistrationPoint(Point pivot);
    Point scale() const { return _scale; }
    virtual void setScale(Point scale) { change(_scale, scale, _transformDirty); }
    /// `scale`, times what it takes to stretch the shown object to `size`.
    virtual Point combinedScale() const;
    /// Before `scale`. With none, or (0, 0), the object keeps its own size.
    std::optional<Point> size() const { return _size; }
    virtual void setSize(std::optional<Point> size) { change(_size, size, _transformDirty); }
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { change(_rotation, degrees, _transformDirty); }
    /// Added to `rotation`; kept within half a turn either way.
    double rotationOffset() const { return _rotationOffset; }
    void setRotationOffset(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { change(_alpha, alpha, _transformDirty); }
    Name blendMode() const { return _blendMode; }
    /// In any letter case. An unknown name is refused with a warning.
    virtual void setBlendMode(Name mode);
    Point positionOffset() const { return _positionOffset; }
    void setPositionOffset(Point offset) { change(_positionOffset, offset, _transformDirty); }

    Point position() const { return _position; }
    void setPosition(Point position);
    double x() const { return _position.x; }
    void setX(double x) { change(_position.x, snapped(x), _transformDirty); }
    double y() const { return _position.y; }
    void setY(double y) { change(_position.y, snapped(y), _transformDirty); }
    /// These two throw without a scene.
    Point worldPosition() const { return requireScene().transformSceneToWorld(_position); }
    void setWorldPosition(Point position);
    /// Where the display object is; none without one.
    std::optional<Point> renderPosition() const;

    /// The shown object's bounds in the space of the scene's root; none without an object.
    virtual std::optional<Rectangle> sceneBounds() const;
    /// The shown object's bounds in its own space; without an object, `size` at `position`.
    virtual Rectangle localBounds() const;

    IScene2D* scene() const { return _scene.get(); }
    void setScene(IScene2D* scene);
    virtual DisplayObject* displayObject() { return _displayObject.get(); }
    virtual void setDisplayObject(Ref<DisplayObject> object);

    /// As of the last `updateTransform`.
    const Matrix& transformationMatrix() const { return _transformMatrix; }
    /// Not finite while the renderer is scaled to nothing, so that it hits nothing.
    Point transformWorldToObject(Point point) const
    {
        return _transformMatrix.inverted().transformPoint(point);
    }
    Point transformObjectToWorld(Point point) const { return _transformMatrix.transformPoint(point); }
    /// Whether the shown object covers a point of the world. The mask plays no part.
    virtual bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr);

    void onFrame(double deltaTime) override;
    /// Rebuilds the transform and applies it to the shown object, if there is one.
    virtual void updateTransform(bool pullProperties = false);

    /// Level data carries it; nothing reads it.
    int renderKey = 0;
    bool snapToNearestPixels = true;
    Ref<PropertyReference> positionProperty;
    Ref<PropertyReference> scaleProperty;
    Ref<PropertyReference> sizeProperty;
    Ref<PropertyReference> rotationProperty;
    Ref<PropertyReference> alphaProperty;
    Ref<PropertyReference> blendModeProperty;
    Ref<PropertyReference> layerIndexProperty;
    Ref<PropertyReference> zIndexProperty;
    Ref<PropertyReference> registrationPointProperty;
    /// What `IScene2D::getRenderersUnderPoint` filters by.
    Ref<ObjectType> objectMask;

protected:
    void onAdd() override;
    void onRemove() override;
    /// Runs `onRemove`: setting fields is enough for a renderer to load files and to join a scene.
    void onAbandon() override;

    virtual void addToScene();
    virtual void removeFromScene();
    void updateProperties();
    void cleanUpPropertyReferences();

    virtual bool hasShownObject() const { return static_cast<bool>(_displayObject); }
    /// From the shown object's space to the scene's.
    virtual Matrix computeTransform() const;
    /// Hands `_transformMatrix`, the alpha, the blend mode and the visibility to the shown object.
    virtual void applyTransform();
    /// The transform without a scale: it turns about the pivot and brings that to the position.
    Matrix placement(Point pivot) const;
    /// `scale`, times what it takes to stretch a picture to `size`. An axis without extent is not stretched.
    Point scaleToFit(Point pictureSize) const;

    /// Stores the value, and raises the flag if that changes anything.
    template <class T>
    static void change(T& field, const std::type_identity_t<T>& value, bool& dirty)
    {
        if (field != value) {
            field = value;
            dirty = true;
        }
    }

    Ref<DisplayObject> _displayObject;
    Weak<IScene2D> _scene;
    Point _position;
    Point _positionOffset;
    Point _registrationPoint;
    Point _scale{1, 1};
    std::optional<Point> _size = Point();
    double _rotation = 0;
    double _rotationOffset = 0;
    double _alpha = 1;
    Name _blendMode = normalBlendMode;
    Matrix _transformMatrix;
    int _layerIndex = 0;
    int _zIndex = 0;
    int _rendererOrder = 0;
    bool _transformDirty = true;
    bool _layerIndexDirty = true;
    bool _zIndexDirty = true;
    bool _inScene = false;

private:
    double snapped(double coordinate) const;
    IScene2D& requireScene() const;
    void nameDisplayObject();
    void pullDrawOrder(IEntity& entity);
    void pullTransform(IEntity& entity);
};

} // namespace dve
