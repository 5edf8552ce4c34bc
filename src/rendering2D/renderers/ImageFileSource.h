#pragma once

#include "engine/entity/IEntity.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/ResourceRequest.h"

namespace dve {

/// The side of a sprite renderer that loads its image by file name and follows that file's updates.
class ImageFileSource {
public:
    virtual ~ImageFileSource() = default;

    const Text& fileName() const { return _fileName; }
    /// Starts to load at once. What is shown stays until the new image has arrived, and also if it fails.
    void setFileName(Text name);

    bool loading() const { return _loading; }
    bool loaded() const { return _loaded; }
    bool failed() const { return _failed; }
    ImageResource* resource() const { return _resource.get(); }

protected:
    explicit ImageFileSource(IEntityComponent& renderer) : _renderer(renderer) {}

    template <class Renderer>
    static void describeImageFile(ClassBuilder<Renderer>& type)
    {
        type.property("fileName", &Renderer::fileName, &Renderer::setFileName)
            .property("loading", &Renderer::loading)
            .editorIgnore()
            .property("loaded", &Renderer::loaded)
            .editorIgnore()
            .property("failed", &Renderer::failed)
            .editorIgnore()
            .property("resource", &Renderer::resource)
            .editorIgnore();
    }

    /// `resource` has arrived, or has new content.
    virtual void onImageLoaded() = 0;
    virtual void onFileNameCleared() = 0;

    /// Loads the file, unless that is done or under way.
    void acquireImage();
    /// Drops the resource and cancels a load that is under way.
    void releaseImage();

    bool _failed = false;

private:
    void requestImage();
    void holdImage(Ref<ImageResource> image);
    void imageLoadCompleted(Resource* image);
    void imageLoadFailed();
    void onResourceUpdated(ResourceEvent& event);

    IEntityComponent& _renderer;
    Text _fileName;
    Ref<ImageResource> _resource;
    ResourceRequest _request;
    bool _loading = false;
    bool _loaded = false;
};

} // namespace dve
