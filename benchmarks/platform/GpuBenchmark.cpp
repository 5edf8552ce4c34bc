/*
 * Times frames of a 1920 by 1080 view drawn in bare GL and through the kit, and the kit's batching
 * on its own. The bare and the kit layers use the same pixels, count and scroll, so that the
 * difference between them is what the kit adds. The kit's drawing benchmarks build their scene
 * under the rig's root and then hand it to one shared loop. Every benchmark does its work once
 * before the timed loop, to keep first-time costs out of the result.
 */
#include "AllocationCounter.h"
#include "platform/gpu/GpuKit.h"
#include "platform/stage/OffscreenView.h"
#include "platform/stage/Random.h"
#include "support/PlatformRig.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace dve::bench {
namespace {

constexpr int width = 1920;
constexpr int height = 1080;
constexpr int layerCount = 3;
constexpr int layerSide = 2048;
/// Keeps the layers between texels, as scrolling does, so that the driver cannot skip the filtering.
constexpr double scroll = 0.1234;

// Each call fills a new bitmap, so that the layers share neither pixels nor, once uploaded, a
// texture.
Ref<BitmapData> layerPixels()
{
    return makeRef<BitmapData>(layerSide, layerSide, true, 0x804080C0);
}

// The members are built in order after the base, so the view and the kit both exist when the
// constructor starts the kit and runs a frame. They go in reverse order: the reference to the kit
// is dropped before the view dies.
struct KitRig : test::PlatformRig {
    KitRig()
    {
        kit->start();
        frame();
    }

    OffscreenView view;
    Ref<GpuKit> kit = makeRef<GpuKit>(Rectangle{0, 0, width, height});
};

void drawFrames(benchmark::State& state, KitRig& rig)
{
    rig.view.draw(width, height);
    {
        // The inner scope ends the counter's life with the timed loop, so that the first draw
        // above stays out of its count.
        const AllocationCounter allocations(state);
        for (auto _ : state)
            rig.view.draw(width, height);
    }
    state.counters["drawCalls"] = rig.view.counters().drawCalls;
}

// The one attribute carries a clip-space position in xy and a texture coordinate in zw, so no
// matrix is needed. The sampler is never set: linking leaves it at 0, which is texture unit 0.
void useBareProgram()
{
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, "attribute vec4 corner; varying vec2 texel;"
                             "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); texel = corner.zw; }");
    attach(GL_FRAGMENT_SHADER, "precision highp float; uniform sampler2D picture; varying vec2 texel;"
                               "void main() { gl_FragColor = texture2D(picture, texel); }");
    // A bound location takes effect only at the next link, so this must come before glLinkProgram.
    // Location 0 is the one that floorLayers points at its corners.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint makeBareTexture(const BitmapData& pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, layerSide, layerSide, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 pixels.pixels().data());
    // The default filter expects mipmaps, and a texture with level 0 alone would then be
    // incomplete and sample as black. The wrap mode stays at its default, repeat, which GLES 2
    // allows here because 2048 is a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

/// The least that the game's backgrounds can cost: three blended, filtered, repeating layers in bare GL.
void floorLayers(benchmark::State& state)
{
    test::PlatformRig rig;
    OffscreenView view;
    // Only for the context and the target.
    view.draw(width, height);

    useBareProgram();
    std::array<GLuint, layerCount> textures{};
    std::ranges::generate(textures, [] { return makeBareTexture(*layerPixels()); });
    // One texel falls on each pixel: the width spans 1920 / 2048 = 0.9375 of the texture, so right
    // is about 1.0609. That is past 1, where the texture repeats.
    constexpr float left = scroll;
    constexpr float right = left + float{width} / layerSide;
    constexpr float bottom = float{height} / layerSide;
    constexpr std::array<float, 16> corners{-1, 1,  left, 0,      1, 1,  right, 0,
                                            -1, -1, left, bottom, 1, -1, right, bottom};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source colour is added as it stands and the target is scaled by one minus the source
    // alpha, which is the blend for premultiplied colours.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        // Waits until GL has carried out the commands; without it the loop would mostly time how
        // fast they are queued.
        glFinish();
    };
    draw();
    for (auto _ : state)
        draw();
}

void kitLayers(benchmark::State& state)
{
    KitRig rig;
    for (int layer = 0; layer < layerCount; ++layer) {
        const auto image = makeRef<GpuImage>(Texture::fromBitmap(*layerPixels(), {.repeat = true}));
        // A coordinate of 1 becomes 1.1234, which is why the texture is made to repeat.
        for (Point& corner : image->textureCoordinates)
            corner.x += scroll;
        rig.kit->root()->addChild(image);
    }
    drawFrames(state, rig);
}

void scatterSprites(GpuContainer& root, std::int64_t count)
{
    const auto atlas = Texture::fromBitmap(*makeRef<BitmapData>(512, 512, true, 0xC0FFFFFF));
    Random& random = Random::instance();
    for (std::int64_t index = 0; index < count; ++index) {
        // The atlas holds 32 by 32 cells of 16 pixels. Index 33 gives the cell at (16, 16), and
        // index 1024 starts again at (0, 0).
        const Rectangle area(index % 32 * 16, index / 32 % 32 * 16, 16, 16);
        const auto sprite = makeRef<GpuImage>(atlas->view({area}));
        sprite->transform.rotate(random.next()).translate(random.next() * width, random.next() * height);
        root.addChild(sprite);
    }
}

void kitSprites(benchmark::State& state)
{
    KitRig rig;
    scatterSprites(*rig.kit->root(), state.range(0));
    drawFrames(state, rig);
}

/// The kit's own share of a frame, without the driver's.
void kitBatching(benchmark::State& state)
{
    test::PlatformRig rig;
    const auto root = makeRef<GpuContainer>();
    scatterSprites(*root, state.range(0));
    // Maps pixels to clip space with y turned over: (0, 0) goes to (-1, 1) and (1920, 1080) to (1,
    // -1).
    const DrawState screen{{2.0 / width, 0, 0, -2.0 / height, -1, 1}};
    QuadBatch batch;
    root->draw(batch, screen);

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Without this the quads of every pass would pile up in the batch.
        batch.clear();
        root->draw(batch, screen);
    }
}

// Real time includes waiting for the driver, which this thread's CPU time would miss.
BENCHMARK(floorLayers)->Name("Gpu/floorLayers")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(kitLayers)->Name("Gpu/kitLayers")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(kitSprites)->Name("Gpu/kitSprites")->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(kitBatching)->Name("Gpu/kitBatching")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dve::bench
