/*
 * Arranges pictures on one sheet of a given width and draws them there. pack places the largest
 * first, which leaves the small ones to fill gaps, and stores the places under the original
 * indices, so positions[i] belongs to pictures[i]. Layout tries just the corners where edges of
 * earlier boxes meet, not every pixel.
 */
#include "Packer.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

// Keeps a smoothed picture from sampling its neighbour.
constexpr int padding = 2;

struct Box {
    int left, top, right, bottom;

    bool overlaps(const Box& other) const
    {
        // The comparisons are strict, so boxes may touch: one that ends at 14 leaves room for
        // another that starts at 14.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// Hands out the topmost, then leftmost, free place of a sheet that grows downward.
class Layout {
public:
    explicit Layout(int width) : _width(width) {}

    Position add(Size size)
    {
        const Box box = findRoom(size);
        _taken.push_back(box);
        // The edges include the padding. A 10 by 10 picture at (2, 2) ends its box at 14, so a
        // neighbour placed there stays two pixels away.
        _lefts.insert(box.right);
        _tops.insert(box.bottom);
        return {box.left, box.top};
    }

    // The set starts out with the padding in it, so there is a last element even before anything
    // is added.
    int height() const { return *_tops.rbegin(); }

private:
    Box findRoom(Size size) const
    {
        // Both sets are sorted, which is what makes the first free place the topmost and then the
        // leftmost.
        for (const int top : _tops) {
            for (const int left : _lefts) {
                const Box box{left, top, left + size.width + padding, top + size.height + padding};
                if (isFree(box)) {
                    return box;
                }
            }
        }
        // The last top lies below every box taken so far, so nothing but the width can have ruled
        // the picture out there.
        throw std::runtime_error("a picture is wider than its sheet");
    }

    bool isFree(const Box& box) const
    {
        return box.right <= _width &&
               std::ranges::none_of(_taken, [&](const Box& other) { return box.overlaps(other); });
    }

    int _width;
    std::vector<Box> _taken;
    std::set<int> _lefts{padding};
    std::set<int> _tops{padding};
};

std::vector<size_t> largestFirst(const std::vector<Image>& pictures)
{
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Compares the longer sides; being stable, the sort keeps equal ones in the order given.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) {
        return std::max(pictures[index].size().width, pictures[index].size().height);
    });
    return order;
}

} // namespace

PackedSheet pack(const std::vector<Image>& pictures, int sheetWidth)
{
    Layout layout(sheetWidth);
    std::vector<Position> positions(pictures.size());
    for (const size_t index : largestFirst(pictures)) {
        positions[index] = layout.add(pictures[index].size());
    }
    // The height is rounded up, 300 to 512 for example, but the width is used as it was passed in.
    Image sheet({sheetWidth, static_cast<int>(std::bit_ceil(static_cast<unsigned>(layout.height())))});
    for (size_t index = 0; index < pictures.size(); ++index) {
        sheet.paste(pictures[index], positions[index]);
    }
    return {std::move(sheet), std::move(positions)};
}

} // namespace bake
