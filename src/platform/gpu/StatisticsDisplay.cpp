/*
 * Shows the latest frame statistics by painting text into a small bitmap that a `GpuImage`
 * displays enlarged. The frame meter is asked on every frame, but the panel is painted only when
 * it returns a reading. The bitmap stays the same object throughout, so the image shows new
 * figures without a new texture.
 */
#include "platform/gpu/StatisticsDisplay.h"

namespace dve {

namespace {

constexpr int magnification = 4;
constexpr int cellWidth = 4;
constexpr int cellHeight = 6;
constexpr int columns = 8;
constexpr int lines = 3;
constexpr std::uint32_t paper = 0xFF000000;
constexpr std::uint32_t ink = 0xFFFFFFFF;

// The panel must work before any font has loaded, so it has its own: five rows of three pixels, each row one
// octal digit.
constexpr std::string_view characters = "0123456789DEFMPRSW";
constexpr std::array<int, characters.size()> shapes{075557, 026227, 071747, 071717, 055711, 074717,
                                                    074757, 071111, 075757, 075717, 065556, 074647,
                                                    074644, 057755, 075744, 065655, 034216, 055775};

void paintLine(BitmapData& panel, int line, std::string_view text)
{
    const auto pixels = panel.pixelsForWriting().subspan((1 + line * cellHeight) * panel.width() + 1);
    for (int column = 0; const char character : text.substr(0, columns)) {
        const std::size_t index = characters.find(character);
        // A character without a shape, such as the padding space, is painted as bare paper, which
        // also wipes the digit that stood there.
        const int shape = index == characters.npos ? 0 : shapes[index];
        // Dot 0 is bit 14, the top left; dot 7 is bit 7, in row 7 / 3 = 2 and column 7 % 3 = 1.
        for (int dot = 0; dot < 15; ++dot)
            pixels[dot / 3 * panel.width() + column * cellWidth + dot % 3] =
                shape >> (14 - dot) & 1 ? ink : paper;
        ++column;
    }
}

} // namespace

StatisticsDisplay::StatisticsDisplay()
    : _panel(makeRef<BitmapData>(columns * cellWidth + 1, lines * cellHeight + 1, false, paper)),
      _image(makeRef<GpuImage>(makeRef<Texture>(makeRef<TextureSource>(_panel), 1.0 / magnification)))
{
    // Each bitmap pixel covers four units, so linear filtering would blur the digits.
    _image->smoothing = false;
    paint(FrameRateMeter::idleReading(), 0);
}

void StatisticsDisplay::countFrame(int drawCalls)
{
    if (const auto reading = _meter.countFrame())
        paint(*reading, drawCalls);
}

void StatisticsDisplay::paint(const FrameRateMeter::Reading& reading, int drawCalls)
{
    paintLine(*_panel, 0, fmt::format("FPS{:5.0f}", reading.framesPerSecond));
    paintLine(*_panel, 1, fmt::format("MEM{:5}", reading.megabytes));
    paintLine(*_panel, 2, fmt::format("DRW{:5}", drawCalls));
}

} // namespace dve
