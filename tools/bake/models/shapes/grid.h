// A rectangle of values.
#pragma once

#include <vector>

#include "bake/pipeline/source.h"
#include "engine/base/math.h"

namespace Bake {

// Values lie row after row, so the one at (x, y) has the index y * width + x.
template <class T>
struct Grid {
    explicit Grid(glm::ivec2 size, T fill = T{})
        : width(size.x), height(size.y), values(size.x * size.y, fill) {}

    glm::ivec2 Size() const { return {width, height}; }
    // Unlike At, this doesn't clamp: x and y must lie within the grid.
    T& operator()(int x, int y) { return values[y * width + x]; }

    // Beyond the edge, the edge repeats.
    const T& At(int x, int y) const {
        return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    }

    void ForEach(auto visit) const {
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) visit(x, y);
        }
    }

    int width;
    int height;
    std::vector<T> values;
};

// A Gaussian blur done along rows and then along columns, which costs far less than a square of
// weights.
inline Grid<float> Blurred(Grid<float> grid, float sigma) {
    // A sigma of 2 reaches 5 values to either side. A sigma of 0 returns early, before anything is
    // divided by it.
    const int reach = static_cast<int>(std::ceil(sigma * 2.5f));
    if (reach == 0) return grid;
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; i++)
        total += weights.emplace_back(std::exp(-i * i / (2 * sigma * sigma)));
    for (const glm::ivec2 way : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
        // Reads come from a copy, since the pass overwrites the grid as it goes.
        const Grid<float> sharp = grid;
        grid.ForEach([&](int x, int y) {
            float sum = 0;
            for (int i = -reach; i <= reach; i++)
                sum += weights[i + reach] * sharp.At(x + i * way.x, y + i * way.y);
            // Dividing by the total leaves an even area unchanged.
            grid(x, y) = sum / total;
        });
    }
    return grid;
}

}  // namespace Bake
