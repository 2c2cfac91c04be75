/*
 * Paints pictures in software, from colour functions to finished bytes. A shader gives the colour
 * at a picture point, and shapes ask it for each sample they cover and blend the result into a
 * grid finer than the picture. Most shapes end up in the polygon fill, including the faces of 3D
 * boxes, which are first cut at a plane before the eye and projected. There is no depth test, so
 * later calls paint over earlier ones. The clip rectangle persists between calls, and the
 * conversion to bytes averages the samples as they stand when it is called.
 */
#include "paint.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint {

// Channels are not limited here, so sums may go past 1. They are brought back into range only when
// the picture is turned into bytes.
Color operator+(Color first, Color second)
{
    return {first.red + second.red, first.green + second.green, first.blue + second.blue};
}

Color operator*(Color color, float factor)
{
    return {color.red * factor, color.green * factor, color.blue * factor};
}

Color operator*(Color first, Color second)
{
    return {first.red * second.red, first.green * second.green, first.blue * second.blue};
}

// An amount of 0 gives the first colour and 1 the second. The amount is not clamped, so values
// outside that range overshoot.
Color mix(Color from, Color to, float amount)
{
    return from * (1 - amount) + to * amount;
}

Color rgb(int red, int green, int blue)
{
    return {red / 255.0f, green / 255.0f, blue / 255.0f};
}

Point operator+(Point first, Point second) { return {first.x + second.x, first.y + second.y}; }
Point operator-(Point first, Point second) { return {first.x - second.x, first.y - second.y}; }
Point operator*(Point point, float factor) { return {point.x * factor, point.y * factor}; }
Point lerp(Point from, Point to, float amount) { return from + (to - from) * amount; }

float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Rises from 0 to 1 with a level slope at both ends, and stays flat outside the edges. A quarter
// of the way gives 0.0625 * 2.5, about 0.156. The edges must differ, as their distance is the
// divisor.
float smoothstep(float edgeLow, float edgeHigh, float value)
{
    const float t = clamp01((value - edgeLow) / (edgeHigh - edgeLow));
    return t * t * (3 - 2 * t);
}

// The same cell and seed give the same bits, which makes the noise repeatable. The conversion to
// unsigned makes negative cells and overflowing products wrap in a defined way, and the different
// multipliers keep cells (1, 2) and (2, 1) apart.
std::uint32_t hashCell(int x, int y, std::uint32_t seed)
{
    std::uint32_t hash = seed * 0x9E3779B9u;
    hash ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    hash ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    hash ^= hash >> 16;
    hash *= 0x7FEB352Du;
    hash ^= hash >> 15;
    hash *= 0x846CA68Bu;
    hash ^= hash >> 16;
    return hash;
}

namespace {

// Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and stays
// below 1. Converting all 32 bits could round up to 1.
float unitFromHash(std::uint32_t hash)
{
    return static_cast<float>(hash >> 8) / 16777216.0f;
}

}  // namespace

// Blends hashed values at the four corners of the cell around the point. Neighbouring cells hash
// the same shared corners, so the noise runs on across their border without a jump.
float valueNoise(float x, float y, std::uint32_t seed)
{
    // A cast alone would round towards zero and merge the cells on both sides of it. With floor,
    // -0.3 falls in cell -1 at fraction 0.7.
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const int column = static_cast<int>(cellX);
    const int row = static_cast<int>(cellY);
    // The eased fraction has no slope at the cell borders, which avoids visible creases along the
    // grid.
    const float fractionX = smoothstep(0, 1, x - cellX);
    const float fractionY = smoothstep(0, 1, y - cellY);
    const float topLeft = unitFromHash(hashCell(column, row, seed));
    const float topRight = unitFromHash(hashCell(column + 1, row, seed));
    const float bottomLeft = unitFromHash(hashCell(column, row + 1, seed));
    const float bottomRight = unitFromHash(hashCell(column + 1, row + 1, seed));
    const float top = topLeft + (topRight - topLeft) * fractionX;
    const float bottom = bottomLeft + (bottomRight - bottomLeft) * fractionX;
    return top + (bottom - top) * fractionY;
}

// Adds layers of ever finer and weaker noise. At least one octave is needed, since with none the
// final division is 0 by 0.
float fractalNoise(float x, float y, std::uint32_t seed, int octaves)
{
    float sum = 0;
    float amplitude = 0.5f;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += valueNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 101u) * amplitude;
        total += amplitude;
        // The slight rotation keeps the octaves' cell grids from lining up.
        const float turnedX = x * 1.6f - y * 1.2f;
        // The pair (1.6, 1.2) has length 2, so each turn also doubles the frequency: details
        // become half as large with each octave.
        const float turnedY = x * 1.2f + y * 1.6f;
        x = turnedX;
        y = turnedY;
        amplitude *= 0.5f;
    }
    // Dividing by the summed weights keeps the result between 0 and 1 for any number of octaves.
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875.
    return sum / total;
}

Random::Random(std::uint64_t seed) : state(seed) {}

// The state advances by an odd constant, so it takes every 64-bit value once before it repeats.
// The output is a scrambled copy, and the state itself depends only on the seed and the number of
// calls.
std::uint64_t Random::next()
{
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t value = state;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

float Random::uniform(float low, float high)
{
    // The shift leaves 24 bits, as many as a float holds exactly, so unit stays below 1.
    const float unit = static_cast<float>(next() >> 40) / 16777216.0f;
    return low + (high - low) * unit;
}

// The limit must be positive: 0 would divide by zero, and a negative one would turn into a huge
// unsigned number.
int Random::below(int limit)
{
    return static_cast<int>(next() % static_cast<std::uint64_t>(limit));
}

Shader solid(Color color)
{
    return [color](Point) { return color; };
}

// Projects the point onto the line between the ends, so colour changes only along it. From (0, 0)
// to (10, 0), the point (5, 7) gives 50 / 100, an even mix. Beyond the ends the end colours go on.
// The two points must differ, or the length is zero.
Shader linear(Point from, Color start, Point to, Color end)
{
    const Point direction = to - from;
    const float lengthSquared = direction.x * direction.x + direction.y * direction.y;
    return [=](Point point) {
        const Point offset = point - from;
        const float along = (offset.x * direction.x + offset.y * direction.y) / lengthSquared;
        return mix(start, end, clamp01(along));
    };
}

// The radius must not be zero. Outside it the outer colour goes on, because smoothstep stops at 1.
Shader radial(Point centre, float radius, Color inner, Color outer)
{
    return [=](Point point) {
        const Point offset = point - centre;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y) / radius;
        return mix(inner, outer, smoothstep(0, 1, distance));
    };
}

// Noise of 0.5 leaves the base colour as it is, and the extremes scale it by 1 - strength and 1 +
// strength, so 0.2 gives about 0.8 to 1.2. The base is copied into the new shader, so shaders can
// be nested and outlive the ones they were made from.
Shader mottled(Shader base, float strength, float featureSize, std::uint32_t seed)
{
    return [=](Point point) {
        const float noise = fractalNoise(point.x / featureSize, point.y / featureSize, seed);
        return base(point) * (1 + strength * (noise - 0.5f) * 2);
    };
}

// The two scales divide x and y separately. A large alongScale with a small acrossScale stretches
// the noise into streaks that run along x.
Shader streaked(Shader base, float strength, float alongScale, float acrossScale, std::uint32_t seed)
{
    return [=](Point point) {
        const float noise = fractalNoise(point.x / alongScale, point.y / acrossScale, seed, 3);
        return base(point) * (1 + strength * (noise - 0.5f) * 2);
    };
}

// Points on one line through the vanishing point share the same value of across: seen from it,
// (10, 20) and (20, 40) both give 0.5. The noise therefore forms streaks that meet there.
Shader converging(Shader base, Point vanishing, float strength, std::uint32_t seed)
{
    return [=](Point point) {
        // The lower bound of 1 keeps the division and the logarithm defined at the height of the
        // vanishing point.
        const float below = std::max(std::abs(point.y - vanishing.y), 1.0f);
        const float across = (point.x - vanishing.x) / below;
        const float along = std::log(below);
        const float noise = fractalNoise(across * 40, along * 3, seed, 3);
        return base(point) * (1 + strength * (noise - 0.5f) * 2);
    };
}

Shader lit(Shader base, float factor)
{
    return [=](Point point) { return base(point) * factor; };
}

// Members are initialised in the order of their declaration, so the sample width and height must
// be declared before the buffer that is sized from them. The clip starts as the whole buffer.
Canvas::Canvas(int supersampling)
    : samplesPerPixel(supersampling),
      sampleWidth(pictureWidth * supersampling),
      sampleHeight(pictureHeight * supersampling),
      samples(static_cast<std::size_t>(sampleWidth) * sampleHeight),
      clipLeft(0),
      clipTop(0),
      clipRight(sampleWidth),
      clipBottom(sampleHeight)
{
}

// Takes picture units and stores whole samples, with right and bottom exclusive. With 3 samples
// per pixel, 10.5 becomes 32. The result is limited to the buffer, which the drawing loops rely on
// for valid indexes. A new clip replaces the previous one and is not intersected with it.
void Canvas::clipTo(float left, float top, float right, float bottom)
{
    const float scale = static_cast<float>(samplesPerPixel);
    const auto toSample = [scale](float value, int limit) {
        return std::clamp(static_cast<int>(std::lround(value * scale)), 0, limit);
    };
    clipLeft = toSample(left, sampleWidth);
    clipRight = toSample(right, sampleWidth);
    clipTop = toSample(top, sampleHeight);
    clipBottom = toSample(bottom, sampleHeight);
}

void Canvas::clearClip()
{
    clipLeft = 0;
    clipTop = 0;
    clipRight = sampleWidth;
    clipBottom = sampleHeight;
}

// The index is not checked, so callers must already have limited it to the clip rectangle.
void Canvas::blendSample(std::size_t index, Color color, float opacity, Blend blend)
{
    Color& target = samples[index];
    switch (blend) {
    case Blend::normal:
        target = mix(target, color, opacity);
        break;
    case Blend::add:
        target = target + color * opacity;
        break;
    case Blend::multiply:
        // Opacity moves the factor from white, which changes nothing, towards the colour. A
        // channel of 0.5 at half opacity multiplies by 0.75.
        target = target * mix(Color{1, 1, 1}, color, opacity);
        break;
    }
}

// Goes through the sample rows, collects where the outline crosses each row's centre, and fills
// between pairs of crossings. Corners may run either way round, and where an outline overlaps
// itself, areas covered twice stay empty.
void Canvas::fillPolygon(const std::vector<Point>& corners, const Shader& shader, float opacity,
                         Blend blend)
{
    if (corners.size() < 3 || opacity <= 0)
        return;
    const float scale = static_cast<float>(samplesPerPixel);
    float top = corners.front().y;
    float bottom = top;
    for (const Point& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // Clamping comes before the conversion because a float beyond the range of int has no defined
    // result. The bounds lie just outside the buffer, so a shape off the picture still yields an
    // empty range.
    const auto toSampleIndex = [](float value, int limit) {
        return static_cast<int>(std::clamp(value, -1.0f, static_cast<float>(limit) + 1));
    };
    // Takes the first row whose centre is not above the top. At 2 samples per pixel a top of 1.3
    // gives 2.1, rounded up to row 3 with its centre at 1.75, while row 2 has its centre at 1.25.
    const int firstRow = std::max(clipTop, toSampleIndex(std::ceil(top * scale - 0.5f), sampleHeight));
    const int lastRow =
        std::min(clipBottom - 1, toSampleIndex(std::floor(bottom * scale - 0.5f), sampleHeight));
    std::vector<float> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
        const float y = (static_cast<float>(row) + 0.5f) / scale;
        crossings.clear();
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Point from = corners[index];
            const Point to = corners[(index + 1) % corners.size()];
            // Counting one end as inclusive and the other as exclusive makes a corner that lies
            // exactly on the row count once where the outline passes through. The crossings
            // therefore come in pairs. Level edges never qualify, so the division is not by zero.
            if ((from.y <= y && to.y > y) || (to.y <= y && from.y > y))
                crossings.push_back(from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y));
        }
        // The crossings were found in corner order, but pairing them needs them from left to
        // right.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t pair = 0; pair + 1 < crossings.size(); pair += 2) {
            const int firstColumn =
                std::max(clipLeft, toSampleIndex(std::ceil(crossings[pair] * scale - 0.5f), sampleWidth));
            // The end is exclusive and rounded the same way as the start, so two shapes that share
            // an edge do not both paint the samples along it.
            const int endColumn = std::min(
                clipRight, toSampleIndex(std::ceil(crossings[pair + 1] * scale - 0.5f), sampleWidth));
            const std::size_t rowStart = static_cast<std::size_t>(row) * sampleWidth;
            for (int column = firstColumn; column < endColumn; ++column) {
                // The shader gets the sample's centre in picture units, so patterns keep their
                // size when the supersampling changes.
                const Point point{(static_cast<float>(column) + 0.5f) / scale, y};
                blendSample(rowStart + column, shader(point), opacity, blend);
            }
        }
    }
}

void Canvas::fillRect(float left, float top, float right, float bottom, const Shader& shader,
                      float opacity, Blend blend)
{
    fillPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, shader, opacity, blend);
}

// The angle is in radians and turns the ellipse after its radii are applied. The first point is
// not repeated at the end, as the polygon fill closes the outline itself.
std::vector<Point> ellipsePoints(Point centre, float radiusX, float radiusY, float angle, int count)
{
    std::vector<Point> points;
    points.reserve(count);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    for (int index = 0; index < count; ++index) {
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / count;
        const float x = std::cos(turn) * radiusX;
        const float y = std::sin(turn) * radiusY;
        points.push_back({centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine});
    }
    return points;
}

void Canvas::fillEllipse(Point centre, float radiusX, float radiusY, const Shader& shader,
                         float opacity, Blend blend, float angle)
{
    // Larger ellipses get more corners, about two per unit of the larger radius: 5 is raised to 16
    // corners, 30 gives 60, and 100 is held at 160.
    const int count = std::clamp(static_cast<int>(std::max(radiusX, radiusY) * 2), 16, 160);
    fillPolygon(ellipsePoints(centre, radiusX, radiusY, angle, count), shader, opacity, blend);
}

void Canvas::strokeLine(Point from, Point to, float widthFrom, float widthTo, const Shader& shader,
                        float opacity)
{
    const Point direction = to - from;
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A line without length has no direction to divide by, so only the round ends are drawn and it
    // becomes a dot.
    if (length > 0) {
        // The unit vector across the line: for a direction of (3, 4) it is (-0.8, 0.6). Half of
        // each width is laid off to both sides, which lets the line taper.
        const Point normal{-direction.y / length, direction.x / length};
        fillPolygon({from + normal * (widthFrom / 2), to + normal * (widthTo / 2),
                     to - normal * (widthTo / 2), from - normal * (widthFrom / 2)},
                    shader, opacity);
    }
    fillEllipse(from, widthFrom / 2, widthFrom / 2, shader, opacity);
    fillEllipse(to, widthTo / 2, widthTo / 2, shader, opacity);
}

void Canvas::strokePath(const std::vector<Point>& points, float width, const Shader& shader,
                        float opacity, bool closed)
{
    // Adding 1 to the index rather than subtracting from the size keeps an empty list from
    // wrapping around. A single point draws nothing. The round line ends fill the corners between
    // segments.
    for (std::size_t index = 0; index + 1 < points.size(); ++index)
        strokeLine(points[index], points[index + 1], width, width, shader, opacity);
    // With two points the closing line would only cover the same segment again.
    if (closed && points.size() > 2)
        strokeLine(points.back(), points.front(), width, width, shader, opacity);
}

// Fades from full opacity at the centre to nothing at the rim without using a shader. At half the
// radius the falloff is 0.75, and its square leaves about 56 percent of the opacity. Both radii
// must be non-zero.
void Canvas::softEllipse(Point centre, float radiusX, float radiusY, Color color, float opacity,
                         Blend blend)
{
    const float scale = static_cast<float>(samplesPerPixel);
    const int firstColumn = std::max(clipLeft, static_cast<int>((centre.x - radiusX) * scale));
    const int endColumn = std::min(clipRight, static_cast<int>((centre.x + radiusX) * scale) + 1);
    const int firstRow = std::max(clipTop, static_cast<int>((centre.y - radiusY) * scale));
    const int endRow = std::min(clipBottom, static_cast<int>((centre.y + radiusY) * scale) + 1);
    for (int row = firstRow; row < endRow; ++row) {
        const float dy = ((static_cast<float>(row) + 0.5f) / scale - centre.y) / radiusY;
        for (int column = firstColumn; column < endColumn; ++column) {
            const float dx = ((static_cast<float>(column) + 0.5f) / scale - centre.x) / radiusX;
            const float falloff = 1 - (dx * dx + dy * dy);
            // The loops cover the surrounding rectangle, so its corners have to be skipped here.
            // Squaring would turn their negative falloff into visible paint.
            if (falloff <= 0)
                continue;
            const std::size_t index = static_cast<std::size_t>(row) * sampleWidth + column;
            blendSample(index, color, opacity * falloff * falloff, blend);
        }
    }
}

// Darkens what has been drawn so far and ignores the clip. Reach is 0 at the centre, about 0.5 in
// the middle of an edge and about 1 in a corner, so an edge loses a quarter of the strength and a
// corner all of it.
void Canvas::vignette(float strength)
{
    const float scale = static_cast<float>(samplesPerPixel);
    for (int row = 0; row < sampleHeight; ++row) {
        const float dy = ((static_cast<float>(row) + 0.5f) / scale / pictureHeight - 0.5f) * 2;
        for (int column = 0; column < sampleWidth; ++column) {
            const float dx = ((static_cast<float>(column) + 0.5f) / scale / pictureWidth - 0.5f) * 2;
            const float reach = (dx * dx + dy * dy) / 2;
            samples[static_cast<std::size_t>(row) * sampleWidth + column] =
                samples[static_cast<std::size_t>(row) * sampleWidth + column] *
                (1 - strength * reach * reach);
        }
    }
}

std::vector<std::uint8_t> Canvas::toRgb(std::uint32_t grainSeed, float grain) const
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(pictureWidth) * pictureHeight * 3);
    const float sampleCount = static_cast<float>(samplesPerPixel * samplesPerPixel);
    // Colours may lie outside 0 to 1 after adding or grain, and without the clamp they would wrap
    // around in the byte.
    const auto toByte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(clamp01(value) * 255));
    };
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            Color sum;
            for (int subRow = 0; subRow < samplesPerPixel; ++subRow) {
                const std::size_t rowStart =
                    static_cast<std::size_t>(y * samplesPerPixel + subRow) * sampleWidth;
                for (int subColumn = 0; subColumn < samplesPerPixel; ++subColumn)
                    sum = sum + samples[rowStart + x * samplesPerPixel + subColumn];
            }
            const Color average = sum * (1 / sampleCount);
            // One value serves all three channels, so the grain changes brightness rather than
            // hue. It stays within half the grain either way, and the same seed gives the same
            // specks.
            const float speck = (unitFromHash(hashCell(x, y, grainSeed)) - 0.5f) * grain;
            pixels.push_back(toByte(average.red + speck));
            pixels.push_back(toByte(average.green + speck));
            pixels.push_back(toByte(average.blue + speck));
        }
    }
    return pixels;
}

Camera::Camera(Vec3 eye, float focalLength, Point centre)
    : eye(eye), focalLength(focalLength), centre(centre)
{
}

// World y points up and picture y down, hence the minus. With a focal length of 100 and a depth of
// 2, a point 1 above the eye lands 50 above the centre. The depth must be positive: the face
// drawing ensures this by clipping first, and other callers have to see to it themselves.
Point Camera::project(Vec3 world) const
{
    const float depth = world.z - eye.z;
    return {centre.x + focalLength * (world.x - eye.x) / depth,
            centre.y - focalLength * (world.y - eye.y) / depth};
}

namespace {

// The smallest depth a clipped corner can have. It limits the magnification to four times the
// focal length.
constexpr float nearPlane = 0.25f;

// Sutherland-Hodgman against the one plane that matters: nothing behind the eye.
std::vector<Vec3> clipToNearPlane(const std::vector<Vec3>& corners, float eyeDepth)
{
    const float limit = eyeDepth + nearPlane;
    std::vector<Vec3> kept;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec3 from = corners[index];
        const Vec3 to = corners[(index + 1) % corners.size()];
        const bool fromInside = from.z >= limit;
        const bool toInside = to.z >= limit;
        if (fromInside)
            kept.push_back(from);
        // One end is inside and the other is not, so their depths differ and the division is
        // defined. With a limit of 1, an edge from depth 0 to 4 is cut at t = 0.25. The depth is
        // set to the limit itself to avoid rounding.
        if (fromInside != toInside) {
            const float t = (limit - from.z) / (to.z - from.z);
            kept.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, limit});
        }
    }
    return kept;
}

}  // namespace

void fillFace(Canvas& canvas, const Camera& camera, const std::vector<Vec3>& corners,
              const Shader& shader, float opacity, Blend blend)
{
    // Clipping has to happen before projection, which would mirror corners behind the eye. A face
    // wholly behind the plane leaves no corners, and the polygon fill ignores it.
    const std::vector<Vec3> clipped = clipToNearPlane(corners, camera.eye.z);
    std::vector<Point> projected;
    projected.reserve(clipped.size());
    for (const Vec3& corner : clipped)
        projected.push_back(camera.project(corner));
    canvas.fillPolygon(projected, shader, opacity, blend);
}

BoxLook shadedBox(const Shader& base, float topLight, float frontLight, float leftLight,
                  float rightLight)
{
    // The values are matched by position: top, bottom, front, left, right. The bottom has a fixed
    // light of 0.5.
    return {lit(base, topLight), lit(base, 0.5f), lit(base, frontLight), lit(base, leftLight),
            lit(base, rightLight)};
}

// Each coordinate of low must not exceed that of high, and z grows away from the eye. An eye
// between low.x and high.x sees neither side face. The far face is not drawn at all.
void drawBox(Canvas& canvas, const Camera& camera, Vec3 low, Vec3 high, const BoxLook& look)
{
    // A convex box's faces that turn towards the eye never overlap on screen,
    // so they can be drawn in any order.
    const Vec3 eye = camera.eye;
    if (eye.y > high.y)
        fillFace(canvas, camera,
                 {{low.x, high.y, low.z}, {high.x, high.y, low.z}, {high.x, high.y, high.z},
                  {low.x, high.y, high.z}},
                 look.top);
    if (eye.y < low.y)
        fillFace(canvas, camera,
                 {{low.x, low.y, low.z}, {high.x, low.y, low.z}, {high.x, low.y, high.z},
                  {low.x, low.y, high.z}},
                 look.bottom);
    if (eye.x < low.x)
        fillFace(canvas, camera,
                 {{low.x, low.y, low.z}, {low.x, high.y, low.z}, {low.x, high.y, high.z},
                  {low.x, low.y, high.z}},
                 look.left);
    if (eye.x > high.x)
        fillFace(canvas, camera,
                 {{high.x, low.y, low.z}, {high.x, high.y, low.z}, {high.x, high.y, high.z},
                  {high.x, low.y, high.z}},
                 look.right);
    if (eye.z < low.z)
        fillFace(canvas, camera,
                 {{low.x, low.y, low.z}, {high.x, low.y, low.z}, {high.x, high.y, low.z},
                  {low.x, high.y, low.z}},
                 look.front);
}

// Projects the floor rectangle at height 0 and lays a soft ellipse over it. Nothing is clipped
// here, so near must lie beyond the eye. Draw it before the object that stands there, as it
// darkens whatever is already painted.
void floorShadow(Canvas& canvas, const Camera& camera, float left, float near, float right,
                 float far, float strength)
{
    const Point nearLeft = camera.project({left, 0, near});
    const Point nearRight = camera.project({right, 0, near});
    const Point farLeft = camera.project({left, 0, far});
    const Point farRight = camera.project({right, 0, far});
    const Point centre = lerp(lerp(nearLeft, nearRight, 0.5f), lerp(farLeft, farRight, 0.5f), 0.5f);
    // More than half of the projected width, so the faded rim reaches beyond the object.
    const float radiusX = (std::max(nearRight.x, farRight.x) - std::min(nearLeft.x, farLeft.x)) * 0.62f;
    // Nearer floor points lie lower in the picture, so the difference is positive for an eye above
    // the floor. The added 4 keeps a very flat shadow visible.
    const float radiusY = (nearLeft.y - farLeft.y) * 0.7f + 4;
    canvas.softEllipse(centre, radiusX, radiusY, Color{0.15f, 0.1f, 0.07f}, strength, Blend::multiply);
}

}  // namespace paint
