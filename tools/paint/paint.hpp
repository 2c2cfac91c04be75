// A small deterministic painter for the location pictures.
//
// Everything is drawn in picture coordinates (768 x 528, y grows downwards)
// onto a supersampled canvas, so edges come out smooth without any
// anti-aliasing logic in the shapes themselves. Noise and randomness come
// from our own hash and generator, so every run paints the same pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace paint {

constexpr int pictureWidth = 768;
constexpr int pictureHeight = 528;

struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
};

Color operator+(Color first, Color second);
Color operator*(Color color, float factor);
Color operator*(Color first, Color second);
Color mix(Color from, Color to, float amount);
Color rgb(int red, int green, int blue);

struct Point {
    float x = 0;
    float y = 0;
};

Point operator+(Point first, Point second);
Point operator-(Point first, Point second);
Point operator*(Point point, float factor);
Point lerp(Point from, Point to, float amount);

float clamp01(float value);
float smoothstep(float edgeLow, float edgeHigh, float value);

// Deterministic noise, every result in 0..1.
std::uint32_t hashCell(int x, int y, std::uint32_t seed);
float valueNoise(float x, float y, std::uint32_t seed);
float fractalNoise(float x, float y, std::uint32_t seed, int octaves = 4);

// splitmix64: tiny, fast and the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);
    std::uint64_t next();
    float uniform(float low, float high);
    int below(int limit);

private:
    std::uint64_t state;
};

// A shader gives the colour of a shape at a point of the picture.
using Shader = std::function<Color(Point)>;

Shader solid(Color color);
Shader linear(Point from, Color start, Point to, Color end);
Shader radial(Point centre, float radius, Color inner, Color outer);
// Multiplies the base by soft blotchy noise of the given feature size.
Shader mottled(Shader base, float strength, float featureSize, std::uint32_t seed);
// Multiplies the base by noise stretched along x: wood grain, bark, strata.
Shader streaked(Shader base, float strength, float alongScale, float acrossScale, std::uint32_t seed);
// Grain along lines that run towards a vanishing point, for floors in perspective.
Shader converging(Shader base, Point vanishing, float strength, std::uint32_t seed);
Shader lit(Shader base, float factor);

enum class Blend { normal, add, multiply };

class Canvas {
public:
    explicit Canvas(int supersampling);

    void fillPolygon(const std::vector<Point>& corners, const Shader& shader, float opacity = 1,
                     Blend blend = Blend::normal);
    void fillRect(float left, float top, float right, float bottom, const Shader& shader,
                  float opacity = 1, Blend blend = Blend::normal);
    void fillEllipse(Point centre, float radiusX, float radiusY, const Shader& shader,
                     float opacity = 1, Blend blend = Blend::normal, float angle = 0);
    // A quad from one end to the other, tapering from one width to the other, round ends.
    void strokeLine(Point from, Point to, float widthFrom, float widthTo, const Shader& shader,
                    float opacity = 1);
    void strokePath(const std::vector<Point>& points, float width, const Shader& shader,
                    float opacity = 1, bool closed = false);
    // Opacity falls off smoothly from the centre to the rim: glows, shadows, mist.
    void softEllipse(Point centre, float radiusX, float radiusY, Color color, float opacity,
                     Blend blend);
    void vignette(float strength);
    // Until clearClip, every fill stays inside this rectangle.
    void clipTo(float left, float top, float right, float bottom);
    void clearClip();

    // Averages the samples down to the picture size and adds a faint film grain.
    std::vector<std::uint8_t> toRgb(std::uint32_t grainSeed, float grain) const;

private:
    void blendSample(std::size_t index, Color color, float opacity, Blend blend);

    int samplesPerPixel;
    int sampleWidth;
    int sampleHeight;
    std::vector<Color> samples;
    int clipLeft;
    int clipTop;
    int clipRight;
    int clipBottom;
};

std::vector<Point> ellipsePoints(Point centre, float radiusX, float radiusY, float angle = 0,
                                 int count = 96);

// One-point perspective: x to the right, y up, z away from the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

class Camera {
public:
    Camera(Vec3 eye, float focalLength, Point centre);
    Point project(Vec3 world) const;
    Point vanishingPoint() const { return centre; }
    Vec3 eye;

private:
    float focalLength;
    Point centre;
};

// Faces are clipped at a near plane, so a floor may start behind the viewer.
void fillFace(Canvas& canvas, const Camera& camera, const std::vector<Vec3>& corners,
              const Shader& shader, float opacity = 1, Blend blend = Blend::normal);

struct BoxLook {
    Shader top;
    Shader bottom;
    Shader front;
    Shader left;
    Shader right;
};

// The same material with each face lit as by a light from the upper left.
BoxLook shadedBox(const Shader& base, float topLight = 1.12f, float frontLight = 0.92f,
                  float leftLight = 0.78f, float rightLight = 0.68f);
void drawBox(Canvas& canvas, const Camera& camera, Vec3 low, Vec3 high, const BoxLook& look);
// A soft dark patch on the floor under a piece of furniture.
void floorShadow(Canvas& canvas, const Camera& camera, float left, float near, float right,
                 float far, float strength);

}  // namespace paint
