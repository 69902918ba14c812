/*
 * Finds the material at a point, moves and joins parts, and estimates how much open space lies
 * above a surface point. Paints apply in list order, so later ones cover earlier ones.
 */
#include "bake/models/part.h"

namespace Bake {

Material Part::MaterialAt(Vec3 point) const {
    Material result = material;
    for (const Paint& paint : paints) {
        const float cover = paint.Cover(point);
        result.color = Lerp(result.color, paint.material.color, cover);
        // A finish cannot be blended, so soft paints change only the colour.
        if (cover > 0 && paint.softness == 0) result.finish = paint.material.finish;
    }
    return result;
}

Parts Transformed(Parts parts, const Mat4& transform) {
    // The average scale of the three axes: doubling all of them gives a determinant of 8 and a
    // scale of 2. abs allows for mirroring.
    const float scale = std::cbrt(std::abs(glm::determinant(transform)));
    for (Part& part : parts) {
        part.shape = Transformed(part.shape, transform);
        for (Paint& paint : part.paints) {
            paint.region = Transformed(paint.region, transform);
            paint.softness *= scale;
        }
    }
    return parts;
}

Shape Union(const Parts& parts) {
    std::vector<Shape> shapes;
    for (const Part& part : parts) shapes.push_back(part.shape);
    return Union(std::move(shapes));
}

float Openness(const std::vector<const Part*>& nearby, const Part& own, Vec3 point, Vec3 gradient,
               float reach) {
    constexpr int kSamples = 4;
    // A squashed shape understates its distances by its slope; uncorrected, it would shade itself.
    const float slope = std::max(glm::length(gradient), 1e-3f);
    float open = 0;
    for (int i = 1; i <= kSamples; i++) {
        // The heights are 0.1, 0.3, 0.6 and 1 times the reach, closest together near the surface.
        const float height = reach * i * (i + 1) / (kSamples * (kSamples + 1));
        const Vec3 sample = point + gradient * (height / slope);
        // Only slopes below 1 are corrected; steeper ones leave the distance as it is.
        float clear = std::min(height, own.shape->At(sample) / std::min(slope, 1.0f));
        for (const Part* part : nearby) {
            // A part whose bounds are no nearer than the clearance found so far cannot reduce it,
            // so its field is not evaluated.
            const float toBounds = DistanceTo(part->shape->bounds, sample);
            if (part != &own && toBounds < clear)
                clear = std::min(clear, std::max(toBounds, part->shape->At(sample)));
        }
        open += Clamp01(clear / height);
    }
    return open / kSamples;
}

}  // namespace Bake
