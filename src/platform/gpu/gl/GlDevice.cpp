/*
 * Turns the runs of a batch into GL draw calls. The constructor builds two programs and leaves the
 * index buffer, the vertex buffer and the vertex layout bound, and every later draw relies on
 * them. `beginFrame` comes first in a frame, to free discarded textures and set the viewport.
 * `draw` then picks a program, texture and blending for each run, and uploads pixels only if the
 * texture is new to this device or its bitmap has changed.
 */
#include "platform/gpu/gl/GlDevice.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <bit>

namespace dve {

namespace {

static_assert(std::endian::native == std::endian::little, "Pixels are handed to GL as they lie in memory.");

// The values double as attribute locations, both when a program is linked and when the vertex
// layout is described.
enum Attribute : GLuint { Position, Coordinates, Color };

constexpr const char* vertexShader = R"(
    attribute vec2 position;
    attribute vec2 coordinates;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        texel = coordinates;
        tint = color;
    })";

// A software rasteriser pays for every instruction in every pixel, so what is not tinted has its own shader.
constexpr const char* fragmentPreamble = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;
)";
constexpr const char* plainShader = "void main() { gl_FragColor = texture2D(picture, texel); }";
constexpr const char* tintingShader =
    "varying vec4 tint; void main() { gl_FragColor = texture2D(picture, texel) * tint; }";

// The strings are joined into one shader source; the null lengths mean that each ends at its zero
// byte. A failed compilation is not reported here but makes the link fail, which `makeProgram`
// checks.
void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint makeProgram(const char* fragmentShader)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {vertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {fragmentPreamble, fragmentShader});
    // Locations take effect at linking, so they are bound before it. Both programs get the same
    // ones, which lets a single vertex layout serve either.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Coordinates, "coordinates");
    glBindAttribLocation(program, Color, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw Error("The graphics driver cannot run OpenGL ES 2 shaders.");
    return program;
}

bool hasExtension(std::string_view name)
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

/// Leaves both buffers bound for good.
void makeBuffers()
{
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());

    std::vector<GLushort> indices;
    // Two triangles share the edge from top right to bottom left. Quad 1 yields 4, 5, 6, 6, 5, 7,
    // and the last quad, 16383, ends at 65535, the highest index a `GLushort` holds.
    for (int quad = 0; quad < QuadBatch::maxQuadsInRun; ++quad)
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    const auto describe = [](Attribute attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Only the colour is not a float, so only its bytes are normalised, from 0 to 255 down to
        // 0 to 1. The offset counts from the start of the array buffer bound above.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(QuadVertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(Position, 2, GL_FLOAT, offsetof(QuadVertex, x));
    describe(Coordinates, 2, GL_FLOAT, offsetof(QuadVertex, u));
    describe(Color, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
}

void setBlending(const QuadRun& run)
{
    // With a source alpha of 1 throughout, normal blending would give the source itself, so it can
    // be switched off and the target need not be read.
    const bool isOpaque = !run.translucent && !run.texture->pixels().transparent();
    if (run.blendMode == GpuBlendMode::None || (run.blendMode == GpuBlendMode::Normal && isOpaque))
        return glDisable(GL_BLEND);

    glEnable(GL_BLEND);
    switch (run.blendMode) {
    case GpuBlendMode::Add:
        return glBlendFunc(GL_ONE, GL_ONE);
    case GpuBlendMode::Multiply:
        // Colours are premultiplied. An opaque 0.5 over 0.8 gives 0.5 * 0.8 = 0.4, and where the
        // source is fully clear the target stays as it was.
        return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case GpuBlendMode::Screen:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    case GpuBlendMode::Erase:
        // Takes nothing from the source's colour: an alpha of 0.25 leaves 0.75 of the target.
        return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    default:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Rounds the edges, not the size, so boxes that share an edge still meet without gap or overlap.
// Edges at 0.4 and 10.6 become 0 and 11, a width of 11, and a neighbour that begins at 10.6 starts
// at 11.
void setBox(decltype(glViewport)& setter, const Rectangle& box)
{
    const auto whole = [](double edge) { return toInt32(roundHalfUp(edge)); };
    setter(whole(box.left()), whole(box.top()), whole(box.right()) - whole(box.left()),
           whole(box.bottom()) - whole(box.top()));
}

} // namespace

GlDevice::GlDevice()
    : _plainProgram(makeProgram(plainShader)), _tintingProgram(makeProgram(tintingShader)),
      _hasBgra(hasExtension("GL_EXT_texture_format_BGRA8888"))
{
    makeBuffers();
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void GlDevice::beginFrame(const Rectangle& picture, bool alwaysSmooth)
{
    // Textures are deleted here because the context is current now, which it need not be when a
    // handle is discarded. The texture count carries over, less those deleted, while the other
    // counters restart at 0.
    const int discarded = static_cast<int>(_discarded.size());
    glDeleteTextures(discarded, _discarded.data());
    _discarded.clear();
    _counters = {.textures = _counters.textures - discarded};
    _alwaysSmooth = alwaysSmooth;

    // The scissor box limits `glClear`, so the test is off while the whole target is cleared,
    // including the bars around the picture.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    setBox(glViewport, picture);
}

void GlDevice::draw(const QuadBatch& batch, const Rectangle& clip)
{
    setBox(glScissor, clip);
    for (const QuadRun& run : batch.runs()) {
        glUseProgram(run.tinted ? _tintingProgram : _plainProgram);
        bind(*run.texture, run.smoothing || _alwaysSmooth);
        setBlending(run);
        const auto vertices = batch.vertices(run);
        // Each run replaces the buffer's contents and so begins at vertex 0. That is why the
        // indices can always be read from their start, and why a run may not exceed
        // `maxQuadsInRun`.
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * run.quadCount, GL_UNSIGNED_SHORT, nullptr);
        ++_counters.drawCalls;
    }
}

void GlDevice::bind(TextureSource& texture, bool smoothing)
{
    // A source that was never drawn, or whose device is gone, does not match this one. It gets a
    // new handle and a full upload, which is how textures return after a lost context.
    const bool isNew = texture._device != this;
    if (isNew) {
        texture._device = this;
        glGenTextures(1, &texture._handle);
        ++_counters.textures;
    }
    glBindTexture(GL_TEXTURE_2D, texture._handle);
    if (isNew || texture._uploadedRevision != texture.pixels().revision())
        upload(texture);
    // The filter belongs to the texture and not to the draw call, so it is set on every bind: two
    // images may share a source and differ in smoothing. GL's default minifying filter would also
    // need mipmaps, which are not made here.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smoothing ? GL_LINEAR : GL_NEAREST);
}

void GlDevice::upload(TextureSource& texture)
{
    const BitmapData& bitmap = texture.pixels();
    std::span<const std::uint32_t> pixels = bitmap.pixels();
    std::vector<std::uint32_t> swapped;
    // The swapped copy is declared outside this block because `pixels` points into it until the
    // upload is done.
    if (!_hasBgra) {
        swapped.assign(pixels.begin(), pixels.end());
        swapRedAndBlue(swapped);
        pixels = swapped;
    }
    // OpenGL ES 2 wants the internal format and the format of the data to be the same.
    const GLenum format = _hasBgra ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, bitmap.width(), bitmap.height(), 0, format, GL_UNSIGNED_BYTE,
                 pixels.data());
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    texture._uploadedRevision = bitmap.revision();
    ++_counters.uploads;
}

void swapRedAndBlue(std::span<std::uint32_t> pixels)
{
    // Alpha and green stay in place while red and blue trade places: 0x80112233 becomes
    // 0x80332211. A second pass restores the first value.
    for (std::uint32_t& pixel : pixels)
        pixel = (pixel & 0xFF00FF00) | std::rotl(pixel & 0x00FF00FF, 16);
}

} // namespace dve
