// The three places outside: the front yard, the cliff path and the top of the bluffs.
#include "motifs.hpp"
#include "scenes.hpp"

#include <cmath>
#include <numbers>

namespace paint {

namespace {

// Paints three outdoor pictures from back to front: sky, distant hills, ground, then buildings,
// plants and paths, with added light and a vignette at the end. There is no depth sorting here, so
// the order of calls decides what hides what. Helpers build outlines as lists of points that the
// canvas fills with shaders. Each picture seeds one Random and passes it by reference through its
// helpers, so adding, removing or moving a random draw changes everything drawn after it.
constexpr float pi = std::numbers::pi_v<float>;

// A band of ground between two wavy edges, from the left of the picture to the right.
std::vector<Point> ridgeline(float baseY, float amplitude, float wavelength, float bottom, std::uint32_t seed)
{
    // The outline runs left to right along the noise, then returns through two bottom corners.
    // Samples are 6 apart but reach for 10 past the picture, so the last one still lies at least 4
    // beyond the right side.
    std::vector<Point> outline;
    // y grows downwards, so subtracting noise raises the ground. With baseY 238 and amplitude 30,
    // a noise value of 0.5 puts the edge at 208.
    for (float x = -10; x <= pictureWidth + 10; x += 6)
        outline.push_back({x, baseY - amplitude * fractalNoise(x / wavelength, 0.5f, seed, 3) * 2});
    // Right corner before left: swapped, the outline would cross itself.
    outline.push_back({pictureWidth + 10, bottom});
    outline.push_back({-10, bottom});
    return outline;
}

// A winding strip along a curve on level ground: its width grows with the
// distance below the horizon, as a path of even width would in perspective.
std::vector<Point> windingPath(const std::vector<Point>& spine, float horizon, float widthPerPixel)
{
    // Each spine point is pushed out to both sides along the normal, and the two edges are then
    // joined into one closed outline. Needs a spine whose neighbouring points differ, since the
    // direction is divided by its length.
    std::vector<Point> leftEdge;
    std::vector<Point> rightEdge;
    for (std::size_t index = 0; index < spine.size(); ++index) {
        // The direction comes from the points on either side, so the edges turn smoothly. At the
        // ends the missing neighbour is replaced by the point itself.
        const Point before = spine[index == 0 ? 0 : index - 1];
        const Point after = spine[std::min(index + 1, spine.size() - 1)];
        const Point direction = after - before;
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        // The direction turned by a quarter and scaled to length 1. Which side it points to
        // doesn't matter, because both edges end up in the same outline.
        const Point normal{-direction.y / length, direction.x / length};
        // With horizon 292 and 0.62 per pixel, y 560 gives a half width of 83 and y 312 gives 6.2.
        // The minimum of 2 keeps the strip from vanishing or turning inside out at or above the
        // horizon.
        const float half = std::max(2.0f, (spine[index].y - horizon) * widthPerPixel / 2);
        leftEdge.push_back(spine[index] + normal * half);
        rightEdge.push_back(spine[index] - normal * half);
    }
    std::vector<Point> outline = leftEdge;
    // The second edge is added backwards so that the outline goes up one side and down the other.
    // In forward order the strip would fold over itself.
    outline.insert(outline.end(), rightEdge.rbegin(), rightEdge.rend());
    return outline;
}

// Needs at least one control point, because the last one is read unconditionally. Five controls at
// 12 steps give 4 * 12 + 1 = 49 points.
std::vector<Point> smoothCurve(const std::vector<Point>& controls, int stepsPerSpan)
{
    // Catmull-Rom through the control points.
    std::vector<Point> curve;
    for (std::size_t span = 0; span + 1 < controls.size(); ++span) {
        // The first and last spans have no outer neighbour, so the end control is used twice.
        const Point p0 = controls[span == 0 ? 0 : span - 1];
        const Point p1 = controls[span];
        const Point p2 = controls[span + 1];
        const Point p3 = controls[std::min(span + 2, controls.size() - 1)];
        for (int step = 0; step < stepsPerSpan; ++step) {
            // t stops short of 1 (11/12 at 12 steps), because the next span begins with that very
            // point. This keeps doubled points out of the curve.
            const float t = static_cast<float>(step) / stepsPerSpan;
            const float t2 = t * t;
            const float t3 = t2 * t;
            const auto blend = [&](float a, float b, float c, float d) {
                // At t = 0 this is b and at t = 1 the terms add up to c, so the curve passes
                // exactly through the controls; a and d only shape the bend between them.
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            curve.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // No span supplies the final control, so it is added here.
    curve.push_back(controls.back());
    return curve;
}

// Scatters dots evenly over the rectangle and enlarges them towards the bottom, where the ground
// is nearer.
void drawFlowers(Canvas& canvas, float left, float top, float right, float bottom, int count, Random& random)
{
    const Color petals[] = {rgb(236, 96, 96), rgb(250, 226, 110), rgb(250, 250, 240), rgb(190, 120, 210)};
    for (int flower = 0; flower < count; ++flower) {
        const Point spot{random.uniform(left, right), random.uniform(top, bottom)};
        // From 1.2 at the top of the band to 3.4 at the bottom. The minimum divisor of 1 covers a
        // band with no height.
        const float size = 1.2f + 2.2f * (spot.y - top) / std::max(bottom - top, 1.0f);
        // The argument of below must match the number of petal colours.
        canvas.fillEllipse(spot, size, size * 0.8f, solid(petals[random.below(4)]));
    }
}

// A chain of puffs that climbs and drifts to the right. Each starts from the last one's position,
// so the random steps add up to a bent trail.
void drawSmoke(Canvas& canvas, Point start, Random& random)
{
    Point puff = start;
    float radius = 6;
    for (int step = 0; step < 9; ++step) {
        // Strength falls from 0.5 to 0.18 over the nine puffs while the radius grows from 6 to 30,
        // so the smoke thins as it spreads.
        canvas.softEllipse(puff, radius, radius * 0.8f, rgb(236, 232, 226), 0.5f - step * 0.04f, Blend::normal);
        puff = puff + Point{random.uniform(3, 9), -random.uniform(9, 14)};
        radius += 3;
    }
}

// The Wiseman's cottage: timber-framed walls, thatched roof, chimney and flower boxes.
void drawCottage(Canvas& canvas, Random& random)
{
    // The side wall goes in first, then the front, the chimney and last the roof, which hides the
    // upper ends of all of them. The coordinates are fixed picture positions, so moving the house
    // means changing the literals below as well as these.
    const float left = 300;
    const float right = 520;
    const float eave = 250;
    const float ground = 342;
    // The far corner of the side wall. It is 86 high against 92 at the front corner, which makes
    // the wall recede.
    const Point backTop{592, 240};
    const Point backGround{592, 326};

    // Side wall and gable, in shade.
    canvas.fillPolygon({{right, eave}, backTop, backGround, {right, ground}},
                       mottled(solid(rgb(196, 172, 136)), 0.06f, 8, 1000));
    // The gable's base lies 2 below the top of the wall, so the two fills overlap and no gap shows
    // between them.
    canvas.fillPolygon({{right, eave + 2}, {backTop.x, backTop.y + 2}, {556, 176}}, mottled(solid(rgb(186, 160, 124)), 0.06f, 8, 1001));
    // Posts at the front corner, the middle and the back corner. Interpolating top and bottom
    // separately keeps them within the slanting wall: the middle one runs from y 245 to 334.
    for (float share : {0.0f, 0.5f, 1.0f}) {
        const Point top = lerp({right, eave}, backTop, share);
        const Point bottom = lerp({right, ground}, backGround, share);
        canvas.strokeLine(top, bottom, 5, 5, solid(palette::timber * 0.8f));
    }
    // The rail sits at the same share of the height at both ends, so it slants with the
    // perspective, from about y 291 to 279.
    canvas.strokeLine(lerp({right, eave}, {right, ground}, 0.45f), lerp(backTop, backGround, 0.45f), 4, 4,
                      solid(palette::timber * 0.8f));
    // Halfway along the wall, then 62 percent of the way down: about (556, 300). The frame is
    // drawn after the posts and so covers the middle one.
    const Point sideWindow = lerp(lerp({right, eave}, backTop, 0.5f), lerp({right, ground}, backGround, 0.5f), 0.62f);
    canvas.fillPolygon({{sideWindow.x - 15, sideWindow.y - 17}, {sideWindow.x + 11, sideWindow.y - 21},
                        {sideWindow.x + 11, sideWindow.y + 6}, {sideWindow.x - 15, sideWindow.y + 10}},
                       solid(palette::timber * 0.8f));
    // The pane is set inside the frame, leaving a rim of timber, and its top and bottom rise to
    // the right as the wall does.
    canvas.fillPolygon({{sideWindow.x - 12, sideWindow.y - 14}, {sideWindow.x + 8, sideWindow.y - 17},
                        {sideWindow.x + 8, sideWindow.y + 3}, {sideWindow.x - 12, sideWindow.y + 7}},
                       linear({0, sideWindow.y - 16}, rgb(230, 196, 140), {0, sideWindow.y + 6}, rgb(190, 140, 80)));
    canvas.strokeLine({sideWindow.x - 2, sideWindow.y - 16}, {sideWindow.x - 2, sideWindow.y + 5}, 1.6f, 1.6f,
                      solid(palette::timber * 0.8f));

    // Front wall, warm in the sun.
    canvas.fillRect(left, eave, right, ground,
                    mottled(linear({left, eave}, rgb(248, 230, 196), {right, ground}, rgb(228, 204, 164)), 0.05f, 8, 1002));
    // One shader serves all the front timbers, so their grain belongs together.
    const Shader beam = woodGrain(palette::timber, 1003);
    // The last post starts 6 left of the corner so that its outer face ends flush with the wall.
    for (float x : {left, 372.0f, 448.0f, right - 6})
        canvas.fillRect(x, eave, x + 6, ground, beam);
    canvas.fillRect(left, eave, right, eave + 6, beam);
    // This rail crosses the whole front; the door and the flower boxes are drawn later and cover
    // it where they stand.
    canvas.fillRect(left, 296, right, 301, beam);
    canvas.fillRect(left - 2, ground - 6, right + 2, ground, solid(rgb(150, 134, 116)));

    // Door with a rounded top and a lamp beside it.
    const float doorLeft = 393;
    const float doorRight = 427;
    // The outline starts at the foot on the left, goes over the arch and ends at the foot on the
    // right.
    std::vector<Point> door{{doorLeft, ground - 1}};
    for (int step = 0; step <= 16; ++step) {
        // The angle falls from pi to 0, so the arch runs left to right: (393, 290), then (410,
        // 276) at the top, then (427, 290). The sine is subtracted because y grows downwards.
        const float angle = pi - pi * static_cast<float>(step) / 16;
        door.push_back({410 + std::cos(angle) * 17, 290 - std::sin(angle) * 14});
    }
    door.push_back({doorRight, ground - 1});
    canvas.fillPolygon(door, streaked(solid(rgb(132, 70, 40)), 0.2f, 1.5f, 30, 1004));
    // The joints begin at y 282, a little below the arch at these x positions, so they stay within
    // the door.
    for (float x : {402.0f, 410.0f, 418.0f})
        canvas.strokeLine({x, 282}, {x, ground - 2}, 0.8f, 0.8f, solid(rgb(90, 46, 26)));
    canvas.fillEllipse({421, 314}, 2.2f, 2.2f, solid(palette::brass));

    // Windows with glowing panes and flower boxes.
    for (float centre : {336.0f, 484.0f}) {
        canvas.fillRect(centre - 19, 266, centre + 19, 293, solid(palette::timber));
        canvas.fillRect(centre - 16, 269, centre + 16, 290,
                        linear({0, 269}, rgb(255, 226, 160), {0, 290}, rgb(230, 170, 90)));
        canvas.fillRect(centre - 1, 269, centre + 1, 290, solid(palette::timber));
        // This bar is centred at 279.5, halfway down the pane, and crosses the upright to make
        // four lights.
        canvas.fillRect(centre - 16, 278.5f, centre + 16, 280.5f, solid(palette::timber));
        canvas.fillRect(centre - 22, 293, centre + 22, 301, woodGrain(rgb(120, 80, 48), 1005));
        for (int bloom = 0; bloom < 11; ++bloom) {
            // Eleven plants 3.8 apart span 38, from 19 left of the centre to 19 right, which
            // leaves a margin inside the box of 44. The jitter breaks up the even spacing.
            const Point spot{centre - 19 + bloom * 3.8f + random.uniform(-1, 1), 291 + random.uniform(-3, 1)};
            canvas.fillEllipse(spot, 3, 3, solid(palette::leaf));
            // The petal sits slightly above its leaf dab so that green shows below. Blooms 0, 3, 6
            // and 9 are pale, the other seven red.
            canvas.fillEllipse({spot.x, spot.y - 1.5f}, 1.8f, 1.8f, solid(bloom % 3 == 0 ? rgb(250, 240, 220) : rgb(226, 70, 80)));
        }
    }

    // Chimney behind the ridge, then the thatch over everything.
    canvas.fillRect(492, 142, 516, 200, mottled(linear({492, 0}, rgb(178, 160, 140), {516, 0}, rgb(120, 106, 94)), 0.1f, 3, 1006));
    canvas.fillRect(488, 136, 520, 144, solid(rgb(150, 136, 122)));
    // The smoke starts 8 above the chimney cap.
    drawSmoke(canvas, {504, 128}, random);

    // The thatch hangs 12 below the eave and beyond the wall on both sides. It also covers the
    // lower part of the chimney, which therefore must be drawn before it.
    const std::vector<Point> roof{{284, 262}, {538, 262}, {558, 176}, {318, 176}};
    const Shader thatch = streaked(linear({0, 176}, rgb(214, 172, 96), {0, 262}, rgb(156, 112, 58)), 0.18f, 1.6f, 40, 1007);
    canvas.fillPolygon(roof, thatch);
    canvas.fillPolygon({{284, 262}, {538, 262}, {540, 268}, {282, 268}}, solid(rgb(120, 84, 44)));
    canvas.fillPolygon({{538, 262}, {558, 176}, {598, 246}, {594, 250}}, streaked(solid(rgb(150, 110, 58)), 0.2f, 1.6f, 40, 1008));
    // The ridge cap comes last because it hides the top edges of the thatch.
    canvas.fillPolygon({{312, 180}, {560, 180}, {558, 172}, {318, 172}}, solid(rgb(176, 134, 72)));
}

// The left edge of the rocky incline at a given height in the picture.
float slopeEdge(float y)
{
    // The points must stay sorted by y, since the search takes the first segment whose lower end
    // reaches the given height.
    const Point edge[] = {{790, 60}, {760, 90}, {700, 160}, {650, 230}, {600, 320}, {575, 400}, {540, 540}};
    for (std::size_t index = 0; index + 1 < std::size(edge); ++index) {
        if (y <= edge[index + 1].y) {
            const float t = (y - edge[index].y) / (edge[index + 1].y - edge[index].y);
            // At y 195 the segment from (700, 160) to (650, 230) gives t = 0.5 and x = 675. Above
            // y 60 t is negative and the clamp holds the edge at 790.
            return edge[index].x + (edge[index + 1].x - edge[index].x) * clamp01(t);
        }
    }
    // Below the last point the edge stays at 540.
    return edge[std::size(edge) - 1].x;
}

// Fills the slope as one mass first, so that gaps between the rocks show earth instead of sky,
// then covers it row by row.
void drawRockySlope(Canvas& canvas, Random& random)
{
    // The steep, rocky incline that rises to the east and south of the yard.
    std::vector<Point> slope;
    for (float y = 60; y <= 540; y += 10)
        slope.push_back({slopeEdge(y) + random.uniform(-3, 3), y});
    slope.push_back({790, 540});
    slope.push_back({790, 60});
    canvas.fillPolygon(slope, mottled(linear({600, 100}, rgb(150, 140, 120), {760, 520}, rgb(92, 86, 70)), 0.14f, 14, 1100));
    // Rows run from top to bottom so that nearer rocks overlap those behind. Sizes grow from about
    // 29 at y 80 to 94 at y 528.
    for (float y = 80; y < 540; y += 16) {
        const float nearness = (y - 60) / 480;
        const float size = 26 + nearness * 70;
        // The first rock is set in from the edge by 0.3 of its size. Later steps are 0.7 to 1.1
        // sizes, so rocks mostly touch or overlap.
        for (float x = slopeEdge(y) + size * 0.3f; x < 800; x += size * random.uniform(0.7f, 1.1f)) {
            // About one place in five gets a bush. The loop still takes its random step after
            // continue.
            if (random.below(5) == 0) {
                drawBush(canvas, {x, y + size * 0.2f}, size * 0.9f, size * 0.45f, palette::leaf * 0.85f, random);
                continue;
            }
            drawRock(canvas, {x, y}, size * random.uniform(0.8f, 1.2f), size * random.uniform(0.45f, 0.65f),
                     rgb(182, 164, 140) * random.uniform(0.9f, 1.08f), random);
        }
    }
}

}  // namespace

void paintFrontYard(Canvas& canvas)
{
    // The fixed seed makes the picture come out the same on each run.
    Random random(1200);
    const float horizon = 260;
    drawSky(canvas, horizon, palette::skyTop, palette::skyHorizon);
    drawCloud(canvas, {150, 70}, 170, rgb(255, 252, 244), rgb(214, 200, 200), random);
    drawCloud(canvas, {520, 48}, 130, rgb(255, 252, 244), rgb(214, 200, 200), random);
    canvas.softEllipse({640, 40}, 200, 140, palette::daylight, 0.35f, Blend::add);

    // Far hills, then the forest to the north behind the cottage.
    canvas.fillPolygon(ridgeline(238, 30, 160, 400, 1201), solid(mix(rgb(110, 150, 110), palette::skyHorizon, 0.55f)));
    canvas.fillPolygon(ridgeline(250, 36, 50, 400, 1207), mottled(solid(mix(rgb(60, 100, 64), palette::skyHorizon, 0.3f)), 0.1f, 10, 1208));
    // These trees stand before the meadow is filled, so its wavy top can overlap their feet.
    for (float x = 150; x < 660; x += random.uniform(14, 22)) {
        const float height = random.uniform(100, 140);
        if (random.below(2) == 0)
            drawConifer(canvas, {x, 282}, height, 0.3f, rgb(190, 206, 200), random);
        else
            drawRoundTree(canvas, {x, 288}, height, 0.28f, rgb(190, 206, 200), random);
    }
    canvas.fillPolygon(ridgeline(300, 10, 90, 540, 1202),
                       mottled(linear({0, 280}, rgb(130, 172, 78), {0, 528}, rgb(74, 124, 50)), 0.12f, 18, 1203));

    // The forest along the west: a dark depth of woods, the trees before it, and
    // the opening where the pathway leaves the yard.
    std::vector<Point> woods;
    // The square makes the treetops fall slowly at first and steeply near the house: without
    // noise, 120 at x 0, 162.5 at x 140 and 290 at x 280.
    for (float x = -10; x <= 280; x += 10)
        woods.push_back({x, 120 + 170 * (x / 280) * (x / 280) + 30 * fractalNoise(x / 30, 1, 1205, 2)});
    woods.push_back({280, 330});
    woods.push_back({-10, 340});
    canvas.fillPolygon(woods, mottled(linear({0, 120}, rgb(56, 92, 58), {0, 330}, rgb(30, 52, 34)), 0.15f, 10, 1206));
    for (float x = -10; x < 270; x += random.uniform(16, 24)) {
        // Leaves a gap centred on x 112, where the path's spine ends. Change one and the other
        // must follow.
        if (x > 88 && x < 136)
            continue;
        const float base = 296 + random.uniform(0, 12);
        // Trees shrink towards the house: the factor is 1.2 at x 0 and 0.75 at x 270.
        const float height = random.uniform(130, 180) * (1.2f - x / 600);
        if (random.below(2) == 0)
            drawConifer(canvas, {x, base}, height, 0.22f, rgb(150, 180, 170), random);
        else
            drawRoundTree(canvas, {x, base}, height, 0.2f, rgb(150, 180, 170), random);
    }
    canvas.softEllipse({112, 300}, 34, 26, rgb(200, 190, 130), 0.35f, Blend::add);
    // A second, nearer row: taller trees, wider spacing and much less haze than the row behind.
    for (float x = -20; x < 250; x += random.uniform(20, 30)) {
        // The gap is wider than in the row behind, because these bigger crowns would otherwise
        // close over the opening.
        if (x > 72 && x < 150)
            continue;
        // Trees left of x 60 stand 30 lower in the picture, which brings them nearer to the
        // viewer.
        const float base = 306 + random.uniform(0, 26) + (x < 60 ? 30 : 0);
        const float height = random.uniform(190, 260) * (x < 100 ? 1.15f : 1.0f);
        if (random.below(2) == 0)
            drawRoundTree(canvas, {x, base}, height, 0.05f, rgb(190, 206, 200), random);
        else
            drawConifer(canvas, {x, base}, height, 0.05f, rgb(190, 206, 200), random);
    }

    drawRockySlope(canvas, random);
    // The house follows the slope so that its walls and roof cover any rocks that stray behind
    // them.
    drawCottage(canvas, random);

    // The grass begins at y 330, slightly above the foot of the walls at 342, and so must follow
    // the house to soften that line.
    drawGrassBlades(canvas, 0, 330, 768, 528, 1100, palette::grass, random);

    // The path from the near yard out through the opening, the stepping stones to the door.
    const std::vector<Point> spine = smoothCurve({{300, 560}, {290, 470}, {240, 390}, {170, 336}, {112, 312}}, 12);
    canvas.fillPolygon(windingPath(spine, 292, 0.62f),
                       mottled(linear({0, 310}, rgb(200, 170, 124), {0, 528}, rgb(172, 132, 90)), 0.14f, 8, 1204));
    for (int pebble = 0; pebble < 70; ++pebble) {
        // Picking points of the spine keeps the pebbles on the path however it bends.
        const Point spot = spine[static_cast<std::size_t>(random.below(static_cast<int>(spine.size())))];
        // The spread grows by 0.25 per pixel and the path's half width by 0.31, both from 292, so
        // the sideways scatter stays narrower than the path.
        const float spread = (spot.y - 292) * 0.25f;
        canvas.fillEllipse(spot + Point{random.uniform(-spread, spread), random.uniform(-3, 3)}, random.uniform(1, 2.5f),
                           random.uniform(0.8f, 1.6f), solid(rgb(150, 130, 104)));
    }
    for (const auto& [point, size] :
         {std::pair{Point{398, 356}, 7.0f}, {Point{378, 372}, 9.0f}, {Point{354, 391}, 11.0f}, {Point{326, 413}, 13.0f}})
        canvas.fillEllipse(point, size * 1.6f, size * 0.6f,
                           radial(point + Point{-size * 0.5f, -size * 0.3f}, size * 2, rgb(214, 206, 190), rgb(140, 130, 120)));

    // Bushes and flowers along the front of the cottage and the edges of the yard.
    for (float x : {298.0f, 334.0f, 486.0f, 522.0f})
        drawBush(canvas, {x, 346}, 40, 22, palette::leaf, random);
    drawBush(canvas, {572, 368}, 80, 40, palette::leaf * 0.95f, random);
    drawBush(canvas, {30, 430}, 120, 64, palette::leaf * 0.85f, random);
    drawFlowers(canvas, 420, 360, 540, 520, 70, random);
    drawFlowers(canvas, 0, 380, 200, 520, 40, random);

    // A last wash of sunlight over the finished scene, so that near and far objects share the same
    // warmth.
    canvas.softEllipse({600, 120}, 500, 320, palette::daylight, 0.12f, Blend::add);
    canvas.vignette(0.35f);
}

namespace {

// The top edge of the bluff: high in the middle, falling steeply at both ends.
float bluffSkyline(float x, float base)
{
    // Uses noise without the shared Random, so a given x and base yield the same height on each
    // call. drawBluff relies on this when it trims its grid.
    float top = 18 + 40 * fractalNoise(x / 60, 7, 1298, 3);
    // Each end drops 3.2 per pixel: at x 70 the top lies 80 * 3.2 = 256 lower.
    if (x < 150)
        top += (150 - x) * 3.2f;
    if (x > 620)
        top += (x - 620) * 3.2f;
    // Keeps the top at least 20 above the base, so the face never shrinks to nothing or turns
    // over.
    return std::min(top, base - 20);
}

// The thornwall bluff: a tall face of angular rock, cut into facets that each
// catch the light from the upper left by how they are tilted.
void drawBluff(Canvas& canvas, float base, Random& random)
{
    // Builds a jittered grid of points with depth, shades it as triangles, then adds rim, cracks
    // and bushes. The shade at the foot follows these and darkens them; the fallen rocks and
    // brambles come after it and keep their full colour.
    const float left = 70;
    const float right = 700;
    const float columnWidth = 36;
    const float rowHeight = 44;
    // For this width, 630 / 36 = 17.5, which gives 18 columns and a right end at x 718.
    const int columns = static_cast<int>((right - left) / columnWidth) + 1;
    // Rows start at y -40. With base 352 this gives 9, and the lowest row lands on y 356, which is
    // base + 4.
    const int rows = static_cast<int>((base + 40) / rowHeight) + 1;
    struct Vertex {
        float x;
        float y;
        float height;
    };
    std::vector<Vertex> grid;
    // Points are stored row by row with both ends included, so there is one more of each than
    // there are cells: 10 * 19 = 190 here.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            float x = left + static_cast<float>(column) * columnWidth;
            float y = -40 + static_cast<float>(row) * rowHeight;
            // Outer points stay put to keep the sides straight. Inner ones move by at most 10 of a
            // 36 wide column, so neighbours cannot change places.
            if (column > 0 && column < columns)
                x += random.uniform(-10, 10);
            if (row > 0 && row < rows)
                y += random.uniform(-12, 12);
            // Points above the skyline are pulled down onto it, which gives the bluff its shape.
            // Whole cells may collapse there, and facet drops them.
            y = std::min(std::max(y, bluffSkyline(x, base)), base + 4);
            // The third value is depth towards the viewer: broad swells from noise plus a small
            // jitter that tilts each facet differently.
            grid.push_back({x, y, fractalNoise(x / 90, y / 120, 1297, 3) * 90 + random.uniform(-14, 14)});
        }
    }
    // The row stride must match the columns + 1 points pushed per row above.
    const auto at = [&](int row, int column) { return grid[static_cast<std::size_t>(row * (columns + 1) + column)]; };
    // The direction towards the light: left, up and out of the picture. Its length is almost
    // exactly 1, so the dot product below needs no further scaling.
    const float lightX = -0.5f;
    const float lightY = -0.45f;
    const float lightZ = 0.74f;
    const auto facet = [&](Vertex a, Vertex b, Vertex c) {
        // This is twice the triangle's area, and also the nz computed below. Skipping slivers
        // under 1 leaves out collapsed cells and keeps the length away from zero.
        if (std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) < 1)
            return;
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.height - a.height;
        const float vx = c.x - a.x, vy = c.y - a.y, vz = c.height - a.height;
        float nx = uy * vz - uz * vy;
        float ny = uz * vx - ux * vz;
        float nz = ux * vy - uy * vx;
        // The sign depends on the order of the corners. Turning the whole normal towards the
        // viewer makes the shading independent of that order.
        if (nz < 0) {
            nx = -nx;
            ny = -ny;
            nz = -nz;
        }
        const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A facet that faces the viewer squarely gets 0.74; one turned away from the light stops
        // at 0.
        const float facing = std::max(0.0f, (nx * lightX + ny * lightY + nz * lightZ) / length);
        const float centreY = (a.y + b.y + c.y) / 3;
        // Only the height varies in this noise, so facets at the same level share a tone and the
        // rock looks layered.
        const float band = fractalNoise(3, centreY / 55, 1296, 2);
        const Color tone = mix(rgb(220, 182, 136), rgb(180, 164, 148), band);
        // Brightness runs from 0.42 in full shade to 1.12 facing the light; a facet square to the
        // viewer gets about 0.94.
        canvas.fillPolygon({{a.x, a.y}, {b.x, b.y}, {c.x, c.y}},
                           mottled(solid(tone * (0.42f + 0.7f * facing)), 0.06f, 6, 1295));
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vertex topLeft = at(row, column);
            const Vertex topRight = at(row, column + 1);
            const Vertex bottomLeft = at(row + 1, column);
            const Vertex bottomRight = at(row + 1, column + 1);
            // The diagonal changes direction from cell to cell like a chessboard, so the facets
            // don't all slant the same way. Both splits cover the whole cell.
            if ((row + column) % 2 == 0) {
                facet(topLeft, topRight, bottomRight);
                facet(topLeft, bottomRight, bottomLeft);
            } else {
                facet(topLeft, topRight, bottomLeft);
                facet(topRight, bottomRight, bottomLeft);
            }
        }
    }
    std::vector<Point> face;
    // Row 0 starts above the picture and was clamped to the skyline, so its points trace the top
    // edge.
    for (int column = 0; column <= columns; ++column)
        face.push_back({at(0, column).x, at(0, column).y});
    // The sunlit rim along the top, the cracks that run down the face.
    canvas.strokePath(face, 2.5f, solid(rgb(250, 232, 200)), 0.45f);
    for (int crack = 0; crack < 5; ++crack) {
        // Inside this loop at is the current point of the crack, not the grid lookup used above.
        Point at{random.uniform(130, 640), random.uniform(20, 140)};
        std::vector<Point> line{at};
        for (int step = 0; step < 9; ++step) {
            // Nine steps of 16 to 30 carry a crack 144 to 270 down the face, wandering sideways as
            // it goes.
            at = at + Point{random.uniform(-8, 8), random.uniform(16, 30)};
            line.push_back(at);
        }
        canvas.strokePath(line, 1.8f, solid(rgb(80, 62, 52)), 0.55f);
    }
    // Brush clinging to ledges.
    for (int ledge = 0; ledge < 9; ++ledge)
        drawBush(canvas, {random.uniform(120, 650), random.uniform(80, base - 60)}, random.uniform(26, 46), 14,
                 palette::leaf * 0.85f, random);
    // The shade of the forest falls across the foot of the bluff.
    canvas.fillRect(60, base - 130, 710, base + 4, linear({0, base - 130}, Color{1, 1, 1}, {0, base}, rgb(120, 116, 110)),
                    1, Blend::multiply);
    // Fallen rock at its foot, and the brambles of thorn that give it its name.
    for (float x = 80; x < 700; x += random.uniform(26, 50))
        drawRock(canvas, {x, base - 6 + random.uniform(-4, 4)}, random.uniform(30, 56), random.uniform(16, 26),
                 rgb(150, 134, 116), random);
    const Color thorn = rgb(96, 42, 34);
    for (int bramble = 0; bramble < 40; ++bramble) {
        Point at{random.uniform(95, 685), base + random.uniform(-2, 10)};
        std::vector<Point> stem{at};
        // The lean is chosen once per stem, so it bends steadily to one side; the jitter in each
        // step only roughens it.
        const float lean = random.uniform(-7, 7);
        for (int step = 0; step < 12; ++step) {
            // The first step climbs 8 to 14. By the twelfth, 14.3 has been added to y, so the tip
            // sinks slightly and the stem arches over.
            at = at + Point{lean + random.uniform(-3, 3), -random.uniform(8, 14) + static_cast<float>(step) * 1.3f};
            stem.push_back(at);
        }
        canvas.strokePath(stem, 2.2f, solid(thorn), 0.95f);
        for (const Point& point : stem) {
            // The thorn and its leaf share this side; the dark dot goes on the opposite one.
            const float side = random.below(2) == 0 ? -1.0f : 1.0f;
            canvas.strokeLine(point, point + Point{side * random.uniform(4, 7), random.uniform(-5, 0)}, 1.6f, 0.2f, solid(thorn));
            if (random.below(2) == 0)
                canvas.fillEllipse(point + Point{side * 5, -2}, 4, 2.2f, solid(palette::leafDark * 1.3f), 1, Blend::normal,
                                   side * 0.5f);
            if (random.below(9) == 0)
                canvas.fillEllipse(point + Point{-side * 3, 2}, 2, 2, solid(rgb(40, 20, 40)));
        }
    }
}

void drawCanopy(Canvas& canvas, Random& random)
{
    // Leaves hanging from the top edge and down the sides, darker where they overlap.
    const Color shade = palette::leaf * 0.8f;
    for (float x = -40; x < 820; x += random.uniform(70, 110)) {
        // Clusters within 200 of the middle, x 384, are raised by 30 to keep the view of the cliff
        // open.
        const float dip = std::abs(x - 384) < 200 ? -30.0f : 0.0f;
        drawLeafMass(canvas, {x, random.uniform(-30, 20) + dip}, random.uniform(80, 120), random.uniform(50, 80), shade, 6, random);
    }
    // Each height gets one cluster on either side, so the leaves frame the picture evenly.
    for (float y = 40; y < 300; y += random.uniform(50, 80)) {
        drawLeafMass(canvas, {random.uniform(-30, 40), y}, random.uniform(60, 90), random.uniform(40, 60), shade, 6, random);
        drawLeafMass(canvas, {random.uniform(728, 800), y}, random.uniform(60, 90), random.uniform(40, 60), shade, 6, random);
    }
    for (float x = 100; x < 680; x += random.uniform(60, 100)) {
        // Low sprays stay at least 170 from the middle, for the same clear view.
        if (std::abs(x - 384) < 170)
            continue;
        drawLeafMass(canvas, {x, random.uniform(30, 60)}, random.uniform(30, 50), random.uniform(18, 28), shade, 5, random);
    }
}

void drawTrunk(Canvas& canvas, float x, float bottom, float width, float lean)
{
    // The gradient runs across the width at the foot, light on the left and dark on the right,
    // which makes the flat shape look round.
    const Shader bark = streaked(linear({x - width / 2, 0}, rgb(132, 104, 80), {x + width / 2, 0}, rgb(54, 40, 32)), 0.25f, 2, 30, 1500);
    // Tapers from the full width to 0.7 of it at y -10, above the picture, so no cut end shows.
    // With x 56, width 62 and lean 16 the top spans about 50 to 94.
    canvas.fillPolygon({{x - width / 2, bottom}, {x + width / 2, bottom}, {x + width * 0.35f + lean, -10},
                        {x - width * 0.35f + lean, -10}},
                       bark);
    // A root on each side widens the foot; this one is lighter than its partner, in keeping with
    // the light from the left.
    canvas.fillPolygon({{x - width / 2, bottom}, {x - width * 0.95f, bottom + 6}, {x - width * 0.3f, bottom - 24}},
                       solid(rgb(84, 64, 48)));
    canvas.fillPolygon({{x + width / 2, bottom}, {x + width, bottom + 6}, {x + width * 0.3f, bottom - 26}},
                       solid(rgb(50, 38, 30)));
    // Drawn after the trunk so that the shadow darkens its foot as well and ties it to the ground.
    canvas.softEllipse({x, bottom + 4}, width * 1.4f, width * 0.3f, rgb(30, 30, 20), 0.5f, Blend::multiply);
}

}  // namespace

void paintCliffPath(Canvas& canvas)
{
    Random random(1600);
    // The level where cliff and forest floor meet. Bluff, floor, brush and the end of the path are
    // placed relative to it.
    const float base = 352;
    drawSky(canvas, 360, rgb(176, 210, 228), rgb(240, 232, 204));
    // These trees are drawn before the bluff and show beside its falling ends.
    for (float x : {10.0f, 60.0f, 700.0f, 750.0f})
        drawRoundTree(canvas, {x, base + 6}, random.uniform(200, 260), 0.45f, rgb(200, 214, 206), random);
    drawBluff(canvas, base, random);

    // The forest floor and the brush along both sides of the path.
    canvas.fillPolygon(ridgeline(base + 4, 4, 60, 540, 1601),
                       mottled(linear({0, base}, rgb(92, 112, 52), {0, 528}, rgb(50, 72, 36)), 0.16f, 14, 1602));
    drawGrassBlades(canvas, 0, base + 10, 768, 528, 900, palette::grass * 0.85f, random);
    for (float x = 80; x < 700; x += random.uniform(30, 50)) {
        // Keeps brush away from x 384, where the path reaches the cliff.
        if (x > 330 && x < 440)
            continue;
        drawBush(canvas, {x, base + 16 + random.uniform(-3, 6)}, random.uniform(50, 90), random.uniform(26, 40),
                 palette::leaf * 0.8f, random);
    }

    // The dirt path runs from the viewer to where it ends at the foot of the cliff.
    const std::vector<Point> spine = smoothCurve({{384, 560}, {370, 470}, {390, 400}, {384, base + 2}}, 12);
    // The horizon is set 22 above the base, so the path is still about 31 wide at its far end, y
    // 354, and meets the cliff as a path, not a point.
    canvas.fillPolygon(windingPath(spine, base - 22, 1.3f),
                       mottled(linear({0, base}, rgb(178, 140, 98), {0, 528}, rgb(140, 100, 66)), 0.15f, 9, 1603));
    for (int pebble = 0; pebble < 110; ++pebble) {
        const Point spot = spine[static_cast<std::size_t>(random.below(static_cast<int>(spine.size())))];
        // Grows from the same level as the path's width, at 0.55 against a half width of 0.65,
        // which leaves clear margins.
        const float spread = (spot.y - base + 22) * 0.55f;
        canvas.fillEllipse(spot + Point{random.uniform(-spread, spread), random.uniform(-4, 4)}, random.uniform(1, 3),
                           random.uniform(0.8f, 2), solid(rgb(112, 84, 60)), 0.8f);
    }

    // Trees on both sides, brush close by.
    drawTrunk(canvas, 150, 400, 28, 8);
    drawTrunk(canvas, 628, 396, 26, -6);
    // The two large trunks come after the slimmer ones behind them, as their lower feet put them
    // nearer.
    drawTrunk(canvas, 56, 500, 62, 16);
    drawTrunk(canvas, 712, 520, 70, -18);
    drawBush(canvas, {190, 470}, 170, 80, palette::leaf * 0.95f, random);
    drawBush(canvas, {590, 480}, 180, 84, palette::leaf * 0.95f, random);
    drawBush(canvas, {30, 540}, 220, 110, palette::leaf, random);
    drawBush(canvas, {750, 540}, 200, 110, palette::leaf, random);

    // The leaves must follow the trunks, because they cover their upper ends.
    drawCanopy(canvas, random);

    // Sunlight through the leaves: a few soft beams and dapples on the path.
    for (int beam = 0; beam < 4; ++beam) {
        const float x = 230 + static_cast<float>(beam) * 95 + random.uniform(-20, 20);
        // Five faint quads, each 6 wider on both sides than the last, are added together. All five
        // overlap in the core and one alone reaches the rim, which gives the beam soft edges.
        for (int layer = 0; layer < 5; ++layer) {
            const float spread = static_cast<float>(layer) * 6;
            canvas.fillPolygon({{x - spread, 0}, {x + 34 + spread, 0}, {x + 120 + spread, 430}, {x + 60 - spread, 430}},
                               linear({x, 0}, palette::daylight, {x + 90, 430}, Color{}), 0.018f, Blend::add);
        }
    }
    // Light patches follow the spine as the pebbles do, so they fall on the path.
    for (int patch = 0; patch < 18; ++patch) {
        const Point spot = spine[static_cast<std::size_t>(random.below(static_cast<int>(spine.size())))];
        const float spread = (spot.y - base + 22) * 0.5f;
        canvas.softEllipse(spot + Point{random.uniform(-spread, spread), random.uniform(-6, 6)}, random.uniform(12, 28),
                           random.uniform(4, 8), palette::daylight, 0.35f, Blend::add);
    }
    canvas.vignette(0.5f);
}

namespace {

// Merlons along the top edge of a wall, between two x positions.
void battlements(Canvas& canvas, float left, float right, float top, float merlonHeight, const Shader& stone)
{
    // One merlon and its gap take 1.6 merlon heights, of which the merlon fills 0.6. At height 13
    // that is 20.8 in all: 12.5 of stone and 8.3 of gap.
    const float step = merlonHeight * 1.6f;
    // Stopping half a step early means the last merlon passes the right end by less than a tenth
    // of a step. The extra 1 at its foot closes the seam with the wall.
    for (float x = left; x < right - step * 0.5f; x += step)
        canvas.fillRect(x, top - merlonHeight, x + step * 0.6f, top + 1, stone);
}

// Courses of dressed blocks: the mortar joints darken the stone a little.
float masonry(Point point)
{
    // Courses are 9 high, blocks 18 long, and each row shifts by 7 so upright joints don't line
    // up. At (15, 30) the row is 3 and 15 + 21 = 36 leaves 0, a joint; at (20, 30) it leaves 5,
    // plain stone. Expects coordinates of zero or more, as fmod keeps the sign.
    const float course = std::fmod(point.y, 9.0f);
    const float row = std::floor(point.y / 9.0f);
    const float joint = std::fmod(point.x + row * 7.0f, 18.0f);
    return course < 0.9f || joint < 0.9f ? 0.82f : 1.0f;
}

Shader sandstoneBlocks(Point lightSide, Point shadeSide, float brightness, std::uint32_t seed)
{
    const Shader base = mottled(linear(lightSide, palette::sandstone * (1.1f * brightness), shadeSide,
                                       palette::sandstone * (0.62f * brightness)),
                                0.07f, 6, seed);
    // The base shader is captured by value, since the returned one outlives this function.
    return [base](Point point) { return base(point) * masonry(point); };
}

// Stone of a round tower: lit by how each strip of the curved wall faces a light from the left.
Shader sandstoneCylinder(float centre, float radius, float brightness, std::uint32_t seed)
{
    const Shader base = mottled(solid(palette::sandstone), 0.07f, 6, seed);
    return [=](Point point) {
        // Position across the tower, from -1 at the left edge to 1 at the right. The clamp keeps
        // asin within its domain.
        const float across = std::clamp((point.x - centre) / radius, -1.0f, 1.0f);
        // asin turns the position into an angle around the wall, and 0.65 radians shifts the
        // brightest strip to about 0.6 of the radius left of centre.
        const float facing = std::cos(std::asin(across) + 0.65f);
        // The brightest strip gets 1.15, the middle about 1.03, and the right edge 0.55, all times
        // brightness.
        const float light = brightness * (0.55f + 0.6f * std::max(0.0f, facing));
        return base(point) * (light * masonry(point));
    };
}

void drawRoundTower(Canvas& canvas, float centre, float radius, float top, float ground, std::uint32_t seed)
{
    // The shadow goes in before the tower and is moved right, away from the light.
    canvas.softEllipse({centre + radius * 0.4f, ground + 2}, radius * 1.6f, radius * 0.25f, rgb(40, 40, 30), 0.45f,
                       Blend::multiply);
    const Shader stone = sandstoneCylinder(centre, radius, 1, seed);
    canvas.fillRect(centre - radius, top, centre + radius, ground, stone);
    // A corbelled parapet a little wider than the tower.
    const float parapet = radius * 1.12f;
    // The parapet needs its own shader: with the tower's radius, its overhanging edges would be
    // clamped to flat tones.
    const Shader parapetStone = sandstoneCylinder(centre, parapet, 1.05f, seed + 1);
    canvas.fillRect(centre - parapet, top - radius * 0.25f, centre + parapet, top + radius * 0.1f, parapetStone);
    canvas.fillRect(centre - parapet, top + radius * 0.1f, centre + parapet, top + radius * 0.16f, solid(rgb(120, 86, 56)), 0.6f);
    battlements(canvas, centre - parapet, centre + parapet, top - radius * 0.25f, radius * 0.22f, parapetStone);
    // Two window slits, 30 and 55 percent of the way down. For top 118 and ground 360 they start
    // at about y 191 and 251.
    for (float y : {top + (ground - top) * 0.3f, top + (ground - top) * 0.55f}) {
        canvas.fillRect(centre - radius * 0.08f, y, centre + radius * 0.08f, y + radius * 0.4f, solid(rgb(50, 36, 30)));
    }
}

void drawCastle(Canvas& canvas)
{
    // Built from back to front: keep, curtain wall, far tower, near tower. It takes no Random, so
    // changes here leave the rest of the picture's random sequence alone.
    const float ground = 352;
    // The keep stands behind the curtain wall.
    const Shader keepFront = sandstoneBlocks({340, 140}, {470, 330}, 0.98f, 1700);
    // The keep stops 40 above the ground; the curtain wall drawn later covers its foot.
    canvas.fillRect(330, 132, 470, ground - 40, keepFront);
    canvas.fillPolygon({{470, 132}, {500, 142}, {500, ground - 40}, {470, ground - 40}},
                       sandstoneBlocks({470, 0}, {500, 0}, 0.7f, 1701));
    battlements(canvas, 330, 470, 132, 12, keepFront);
    for (float x : {360.0f, 398.0f, 436.0f}) {
        std::vector<Point> window{{x, 196}};
        for (int step = 0; step <= 10; ++step) {
            // The same arch as the cottage door, left to right, with radius 6 around x + 6, so the
            // window is 12 wide and its top lies at y 174.
            const float angle = pi - pi * static_cast<float>(step) / 10;
            window.push_back({x + 6 + std::cos(angle) * 6, 180 - std::sin(angle) * 6});
        }
        window.push_back({x + 12, 196});
        canvas.fillPolygon(window, solid(rgb(54, 38, 32)));
    }
    // The pole starts at y 120, level with the tops of the keep's merlons.
    canvas.strokeLine({400, 120}, {400, 80}, 2, 2, solid(rgb(80, 60, 50)));
    canvas.fillPolygon({{401, 80}, {430, 86}, {401, 94}}, solid(rgb(176, 40, 40)));

    // Curtain wall with its walkway of merlons.
    const Shader wall = sandstoneBlocks({270, 230}, {560, 352}, 0.94f, 1702);
    canvas.fillRect(270, 236, 560, ground, wall);
    // Both ends of the wall and its merlons fall behind the towers, which are drawn next.
    battlements(canvas, 272, 558, 236, 13, wall);
    canvas.fillRect(270, ground - 8, 560, ground, solid(rgb(140, 104, 70)), 0.5f);

    // The far tower on the right and the near tower on the left, with its door.
    drawRoundTower(canvas, 556, 34, 170, ground - 4, 1703);
    // The near tower stands 12 lower than the far one and is larger, which puts it in front.
    drawRoundTower(canvas, 250, 52, 118, ground + 8, 1704);
    // The door is centred on the tower at x 250 and reaches down to the same foot, ground + 8.
    std::vector<Point> door{{236, ground + 8}};
    for (int step = 0; step <= 14; ++step) {
        const float angle = pi - pi * static_cast<float>(step) / 14;
        door.push_back({250 + std::cos(angle) * 14, ground - 22 - std::sin(angle) * 14});
    }
    door.push_back({264, ground + 8});
    canvas.fillPolygon(door, streaked(solid(rgb(110, 64, 38)), 0.2f, 1.5f, 30, 1705));
    // Leaving out the first and last points removes the two feet, so the trim follows the arch
    // alone.
    canvas.strokePath(std::vector<Point>(door.begin() + 1, door.end() - 1), 3, solid(rgb(150, 112, 78)));
}

}  // namespace

void paintCastle(Canvas& canvas)
{
    Random random(1800);
    const float horizon = 300;
    drawSky(canvas, horizon, rgb(96, 140, 200), rgb(252, 206, 150));
    canvas.softEllipse({120, 250}, 300, 160, rgb(255, 220, 160), 0.4f, Blend::add);
    drawCloud(canvas, {560, 70}, 200, rgb(255, 240, 230), rgb(220, 170, 160), random);
    drawCloud(canvas, {190, 110}, 140, rgb(255, 240, 230), rgb(220, 170, 160), random);

    // Far mountains fading into the haze, the plateau, the castle upon it.
    canvas.fillPolygon(ridgeline(250, 50, 140, 400, 1801), solid(mix(rgb(120, 120, 170), palette::skyHorizon, 0.5f)));
    canvas.fillPolygon(ridgeline(290, 30, 110, 400, 1802), solid(mix(rgb(100, 130, 120), palette::skyHorizon, 0.4f)));
    canvas.fillPolygon(ridgeline(350, 8, 100, 540, 1803),
                       mottled(linear({0, 330}, rgb(150, 170, 90), {0, 528}, rgb(88, 120, 56)), 0.12f, 16, 1804));
    // The hazy conifers stand on both sides of the castle and are drawn before it, so they stay
    // behind its walls.
    for (float x : {80.0f, 130.0f, 640.0f, 700.0f, 740.0f})
        drawConifer(canvas, {x, 356}, random.uniform(60, 90), 0.25f, palette::skyHorizon, random);
    drawCastle(canvas);

    // The grass starts at y 360, the foot of the near tower, and therefore follows the castle.
    drawGrassBlades(canvas, 0, 360, 768, 528, 800, palette::grass, random);
    drawFlowers(canvas, 0, 390, 768, 528, 90, random);

    // The short pathway from the top of the cliff to the door of the nearest tower.
    const std::vector<Point> spine = smoothCurve({{420, 560}, {380, 470}, {300, 400}, {252, 362}}, 12);
    // Filled after grass and flowers so that none grow on the path. It narrows from about 179 wide
    // at y 560 to 21 at the door, which is 28 wide.
    canvas.fillPolygon(windingPath(spine, 336, 0.8f),
                       mottled(linear({0, 360}, rgb(206, 172, 126), {0, 528}, rgb(172, 132, 92)), 0.14f, 8, 1805));

    // The cliff's edge in the foreground: rocks and a few bushes.
    for (const auto& [centre, size] : {std::pair{Point{610, 470}, 120.0f}, {Point{700, 430}, 90.0f},
                                       {Point{90, 480}, 110.0f}, {Point{20, 420}, 70.0f}})
        drawRock(canvas, centre, size, size * 0.6f, rgb(176, 160, 136), random);
    drawBush(canvas, {540, 380}, 60, 28, palette::leaf, random);
    drawBush(canvas, {160, 392}, 70, 30, palette::leaf, random);

    // Evening light from the left is added over castle and ground alike, before the vignette
    // darkens the finished picture.
    canvas.softEllipse({140, 200}, 520, 320, rgb(255, 210, 150), 0.12f, Blend::add);
    canvas.vignette(0.4f);
}

}  // namespace paint
