/*
 * Paints the building blocks that scenes are put together from: room surfaces, furniture, candles,
 * sky, plants and rocks. Indoor motifs take world positions and reach the canvas through the
 * Camera, while outdoor ones work directly in image coordinates, where y grows downwards. Later
 * paint covers earlier paint, so the code draws distant or lower parts first, and callers must
 * order whole motifs the same way. Floors seed their own Random and repeat exactly for a given
 * seed; the outdoor motifs that vary advance the caller's Random, so adding, dropping or
 * reordering a draw changes what follows.
 */
#include "motifs.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paint {

// Two mottled layers at different scales; the offset seed keeps the second from repeating the
// pattern of the first.
Shader plasterWall(Color base, std::uint32_t seed)
{
    return mottled(mottled(solid(base), 0.05f, 60, seed), 0.04f, 9, seed + 7);
}

Shader woodGrain(Color base, std::uint32_t seed)
{
    return streaked(mottled(solid(base), 0.06f, 30, seed), 0.16f, 40, 2.5f, seed + 3);
}

// Starts the surfaces at the eye's own depth, so the room appears to continue past the viewer. The
// right wall is dimmed to 0.9 to tell it from the left one. No floor is painted here; drawPlanks
// or drawFlagstoneFloor can supply it.
void drawRoomShell(Canvas& canvas, const Camera& camera, const RoomShell& room)
{
    const float near = camera.eye.z;
    fillFace(canvas, camera,
             {{room.left, room.height, near}, {room.right, room.height, near},
              {room.right, room.height, room.far}, {room.left, room.height, room.far}},
             room.ceiling);
    fillFace(canvas, camera,
             {{room.left, 0, near}, {room.left, 0, room.far}, {room.left, room.height, room.far},
              {room.left, room.height, near}},
             room.sideWall);
    fillFace(canvas, camera,
             {{room.right, 0, near}, {room.right, 0, room.far}, {room.right, room.height, room.far},
              {room.right, room.height, near}},
             lit(room.sideWall, 0.9f));
    fillFace(canvas, camera,
             {{room.left, 0, room.far}, {room.right, 0, room.far}, {room.right, room.height, room.far},
              {room.left, room.height, room.far}},
             room.backWall);
}

// Lays boards running away from the viewer in strips from left to right, each strip cut into
// random lengths. plankWidth must be positive or the strip loop never ends.
void drawPlanks(Canvas& canvas, const Camera& camera, float left, float right, float far, float level,
                float plankWidth, Color base, std::uint32_t seed)
{
    const float near = camera.eye.z;
    const float gap = 0.009f;
    // The dark sheet goes down first and shows through as seams: each board is drawn 0.009 short
    // on every side, leaving 0.018 between neighbours.
    fillFace(canvas, camera, {{left, level, near}, {right, level, near}, {right, level, far}, {left, level, far}},
             solid(base * 0.35f));
    Random random(seed);
    const Point vanishing = camera.vanishingPoint();
    // The 0.01 margin stops rounding in x from adding a sliver of a strip at the right edge. With
    // left 0, right 1 and plankWidth 0.3, the last strip starts at 0.9 and is cut to 0.1.
    for (float x = left; x < right - 0.01f; x += plankWidth) {
        const float plankRight = std::min(x + plankWidth, right);
        // Starting up to 2.5 before the near edge staggers the end joints, which would otherwise
        // line up across the strips.
        float z = near - random.uniform(0, 2.5f);
        while (z < far) {
            const float end = std::min(z + random.uniform(1.4f, 3.2f), far);
            const Color tone = base * random.uniform(0.84f, 1.08f);
            // The grain is aimed at the vanishing point because the boards run along the depth
            // axis.
            const Shader plank =
                converging(solid(tone), vanishing, 0.14f, seed + static_cast<std::uint32_t>(random.below(1000)));
            fillFace(canvas, camera,
                     {{x + gap, level, std::max(z, near) + gap}, {plankRight - gap, level, std::max(z, near) + gap},
                      {plankRight - gap, level, end - gap}, {x + gap, level, end - gap}},
                     plank);
            z = end;
        }
    }
}

// Lays rows of stones from the far wall towards the viewer over a darker sheet that serves as
// mortar, with 0.04 showing between neighbours. stoneSize must be positive, since both loops
// advance by multiples of it.
void drawFlagstoneFloor(Canvas& canvas, const Camera& camera, float left, float right, float far,
                        float stoneSize, Color base, std::uint32_t seed)
{
    const float near = camera.eye.z;
    const float gap = 0.02f;
    fillFace(canvas, camera, {{left, 0, near}, {right, 0, near}, {right, 0, far}, {left, 0, far}},
             solid(base * 0.45f));
    Random random(seed);
    for (float z = far; z > near; ) {
        const float depth = stoneSize * random.uniform(0.75f, 1.15f);
        const float front = z - depth;
        // Each row begins a random distance left of the wall so that joints do not line up from
        // row to row. The min and max below trim the end stones to the floor's sides; the row
        // nearest the viewer may reach past near.
        for (float x = left - random.uniform(0, stoneSize); x < right; ) {
            const float width = stoneSize * random.uniform(0.6f, 1.6f);
            const Color tone = base * random.uniform(0.82f, 1.1f);
            const Shader surface = mottled(solid(tone), 0.12f, 14, seed + static_cast<std::uint32_t>(random.below(500)));
            fillFace(canvas, camera,
                     {{std::max(x, left) + gap, 0, front + gap}, {std::min(x + width, right) - gap, 0, front + gap},
                      {std::min(x + width, right) - gap, 0, z - gap}, {std::max(x, left) + gap, 0, z - gap}},
                     surface);
            x += width;
        }
        z = front;
    }
}

// Hangs beams 0.24 deep below the ceiling, each running the full width of the room. They are
// painted in the order of depths, so list the farthest first.
void drawCeilingBeams(Canvas& canvas, const Camera& camera, const RoomShell& room,
                      const std::vector<float>& depths, Color wood)
{
    const BoxLook look = shadedBox(woodGrain(wood, 41), 1.0f, 0.8f, 0.7f, 0.7f);
    // BoxLook is filled by position here: the second entry takes its own darker grain, the other
    // four are carried over from look. A change to the order of its fields would mix up the faces.
    const BoxLook underside{look.top, lit(woodGrain(wood, 43), 0.6f), look.front, look.left, look.right};
    for (float depth : depths)
        drawBox(canvas, camera, {room.left, room.height - 0.24f, depth},
                {room.right, room.height, depth + 0.22f}, underside);
}

// Both posts stand inside the room against the back wall, so this has to follow drawRoomShell,
// whose walls would cover them.
void drawCornerPosts(Canvas& canvas, const Camera& camera, const RoomShell& room, Color wood)
{
    const BoxLook look = shadedBox(woodGrain(wood, 51), 1, 0.9f, 0.75f, 0.65f);
    drawBox(canvas, camera, {room.left, 0, room.far - 0.22f}, {room.left + 0.2f, room.height, room.far}, look);
    drawBox(canvas, camera, {room.right - 0.2f, 0, room.far - 0.22f}, {room.right, room.height, room.far}, look);
}

// Paints a door flat on a side wall, from near to far in depth. Frame, boards, straps and handle
// share one plane, so their order alone decides what is visible.
void drawSideDoor(Canvas& canvas, const Camera& camera, float wallX, float near, float far,
                  float height, Color wood)
{
    // Shifts the door 0.005 from the wall towards the eye's side: left for a wall to the right of
    // the eye, right otherwise.
    const float inset = wallX > camera.eye.x ? -0.005f : 0.005f;
    const float x = wallX + inset;
    fillFace(canvas, camera,
             {{x, 0, near - 0.12f}, {x, 0, far + 0.12f}, {x, height + 0.12f, far + 0.12f},
              {x, height + 0.12f, near - 0.12f}},
             woodGrain(wood * 0.6f, 61));
    const int planks = 4;
    for (int plank = 0; plank < planks; ++plank) {
        const float from = near + (far - near) * plank / planks + 0.01f;
        const float to = near + (far - near) * (plank + 1) / planks - 0.01f;
        // Varies the boards without a random source: plank * 7 % 3 gives 0, 1, 2, 0, hence tones
        // 0.90, 0.96, 1.02 and 0.90.
        const float tone = 0.9f + 0.06f * static_cast<float>((plank * 7) % 3);
        fillFace(canvas, camera,
                 {{x, 0, from}, {x, 0, to}, {x, height, to}, {x, height, from}},
                 woodGrain(wood * tone, 62 + static_cast<std::uint32_t>(plank)));
    }
    for (float strap : {0.35f, height - 0.45f}) {
        fillFace(canvas, camera,
                 {{x, strap, near + 0.03f}, {x, strap, far - 0.3f}, {x, strap + 0.07f, far - 0.3f},
                  {x, strap + 0.07f, near + 0.03f}},
                 solid(palette::iron));
    }
    // The handle sits by the near edge on a right-hand wall and by the far edge on a left-hand
    // one. Its size below is in image units and does not shrink with distance.
    const float handleZ = wallX > camera.eye.x ? near + 0.12f : far - 0.12f;
    const Point handle = camera.project({x, 1.0f, handleZ});
    canvas.fillEllipse(handle, 3.2f, 4.5f, solid(palette::brass));
}

// Builds the table from the back and from below: far legs, near legs, the rail under the top, then
// the top itself, which hides the upper ends of the rest. Expects left < right and near < far,
// with room for the legs and their insets.
void drawTable(Canvas& canvas, const Camera& camera, float left, float near, float right, float far,
               float height, Color wood)
{
    const BoxLook look = shadedBox(woodGrain(wood, 71));
    const float leg = 0.07f;
    const float inset = 0.06f;
    const float slab = 0.06f;
    const float legTop = height - slab;
    for (float z : {far - inset - leg, near + inset}) {
        for (float x : {left + inset, right - inset - leg})
            drawBox(canvas, camera, {x, 0, z}, {x + leg, legTop, z + leg}, look);
    }
    drawBox(canvas, camera, {left + inset, legTop - 0.1f, near + inset},
            {right - inset, legTop, far - inset}, shadedBox(woodGrain(wood * 0.85f, 72)));
    drawBox(canvas, camera, {left, legTop, near}, {right, height, far}, look);
}

namespace {

// Builds the back from two posts, a top rail and a middle slat, all in one thin upright slab. Its
// sizes repeat those in drawChair: half must match there, and seatTop is the height of the seat's
// upper face.
void drawChairBack(Canvas& canvas, const Camera& camera, float centreX, float centreZ, ChairBack back,
                   const BoxLook& look)
{
    const float half = 0.23f;
    const float post = 0.05f;
    const float seatTop = 0.47f;
    const float top = 1.04f;
    const bool acrossX = back == ChairBack::far || back == ChairBack::near;
    // Lower edge of the slab on its thin axis, z for far and near, x for left and right. On the
    // far and right sides the thickness is subtracted so the back ends flush with the seat: centre
    // + 0.18 to centre + 0.23.
    float fixedLow = 0;
    switch (back) {
    case ChairBack::far: fixedLow = centreZ + half - post; break;
    case ChairBack::near: fixedLow = centreZ - half; break;
    case ChairBack::left: fixedLow = centreX - half; break;
    case ChairBack::right: fixedLow = centreX + half - post; break;
    }
    // Takes a span along the back's width and maps it to x or z, so the four parts below are
    // written once for all four directions.
    const auto piece = [&](float spanLow, float spanHigh, float bottom, float high) {
        if (acrossX)
            drawBox(canvas, camera, {spanLow, bottom, fixedLow}, {spanHigh, high, fixedLow + post}, look);
        else
            drawBox(canvas, camera, {fixedLow, bottom, spanLow}, {fixedLow + post, high, spanHigh}, look);
    };
    const float centre = acrossX ? centreX : centreZ;
    piece(centre - half, centre - half + post, seatTop, top);
    piece(centre + half - post, centre + half, seatTop, top);
    piece(centre - half, centre + half, top - 0.1f, top);
    piece(centre - 0.07f, centre + 0.07f, seatTop + 0.12f, top - 0.1f);
}

}  // namespace

// Draws the legs, seat and cushion in that order, with the back either before or after them,
// depending on which side of the chair the viewer sees.
void drawChair(Canvas& canvas, const Camera& camera, float centreX, float centreZ, ChairBack back,
               Color wood, Color cushion)
{
    const BoxLook look = shadedBox(woodGrain(wood, 81));
    const float half = 0.23f;
    const float leg = 0.045f;
    const Vec3 eye = camera.eye;
    bool backInFront = false;
    switch (back) {
    case ChairBack::far: backInFront = false; break;
    case ChairBack::near: backInFront = true; break;
    // A side back hides the seat when the eye is on that same side. With the eye exactly at
    // centreX it counts as behind.
    case ChairBack::left: backInFront = eye.x < centreX; break;
    case ChairBack::right: backInFront = eye.x > centreX; break;
    }
    if (!backInFront)
        drawChairBack(canvas, camera, centreX, centreZ, back, look);
    // Far legs first, so that the near pair covers them.
    for (float z : {centreZ + half - leg - 0.01f, centreZ - half + 0.01f}) {
        for (float x : {centreX - half + 0.01f, centreX + half - leg - 0.01f})
            drawBox(canvas, camera, {x, 0, z}, {x + leg, 0.42f, z + leg}, look);
    }
    drawBox(canvas, camera, {centreX - half, 0.42f, centreZ - half}, {centreX + half, 0.47f, centreZ + half},
            look);
    drawBox(canvas, camera, {centreX - half + 0.02f, 0.47f, centreZ - half + 0.02f},
            {centreX + half - 0.02f, 0.52f, centreZ + half - 0.02f},
            shadedBox(mottled(solid(cushion), 0.08f, 5, 82)));
    if (backInFront)
        drawChairBack(canvas, camera, centreX, centreZ, back, look);
}

// Two additive discs: a wide one and a core of a quarter of the radius at 1.5 times the strength.
// A strength of 0.35 gives the core 0.525 on top of the wide glow.
void lightGlow(Canvas& canvas, Point centre, float radius, Color light, float strength)
{
    canvas.softEllipse(centre, radius, radius, light, strength, Blend::add);
    canvas.softEllipse(centre, radius * 0.25f, radius * 0.25f, light, strength * 1.5f, Blend::add);
}

// base is the middle of the candle's foot in world space. The dish, the wax, the glow and the
// flame are layered in that order, so the flame stays crisp on top of its own light.
void drawCandle(Canvas& canvas, const Camera& camera, Vec3 base, float height)
{
    const Point foot = camera.project(base);
    const Point rim = camera.project({base.x + 0.07f, base.y, base.z});
    // Image width of 0.07 world units at the candle's depth. Dish, flame and glow are multiples of
    // it, so they shrink with distance; at 7 the glow has a radius of 63.
    const float scale = rim.x - foot.x;
    canvas.fillEllipse(foot, scale * 1.1f, scale * 0.35f, solid(palette::brass * 0.8f));
    const BoxLook wax = shadedBox(solid(palette::linen), 1, 1, 0.95f, 0.8f);
    drawBox(canvas, camera, {base.x - 0.022f, base.y, base.z - 0.022f},
            {base.x + 0.022f, base.y + height, base.z + 0.022f}, wax);
    const Point wick = camera.project({base.x, base.y + height, base.z});
    const Point flame{wick.x, wick.y - scale * 0.45f};
    lightGlow(canvas, flame, scale * 9, palette::candleLight, 0.35f);
    canvas.fillEllipse(flame, scale * 0.18f, scale * 0.42f,
                       radial(flame, scale * 0.4f, rgb(255, 250, 220), rgb(255, 170, 60)));
}

// Fills the picture from the top edge down to horizon and nothing below it. It covers whatever is
// there, so it belongs before clouds and trees.
void drawSky(Canvas& canvas, float horizon, Color top, Color bottom)
{
    canvas.fillRect(0, 0, pictureWidth, horizon, linear({0, 0}, top, {0, horizon}, bottom));
}

// Overlaps six puffs along a line and closes them with a flat ellipse that evens out the
// underside. One gradient spans the whole cloud, so the puffs merge instead of each being shaded
// as its own ball.
void drawCloud(Canvas& canvas, Point centre, float width, Color light, Color shade, Random& random)
{
    const float height = width * 0.32f;
    const Shader body = linear({centre.x, centre.y - height}, light, {centre.x, centre.y + height * 0.4f}, shade);
    const int puffs = 6;
    for (int puff = 0; puff < puffs; ++puff) {
        const float along = (static_cast<float>(puff) + 0.5f) / puffs - 0.5f;
        // Puffs are largest in the middle: along runs from -0.417 to 0.417, which makes the radius
        // 0.18 of the width at the ends and 0.26 in the centre, before the random factor.
        const float radius = width * (0.16f + 0.12f * (1 - std::abs(along) * 2)) * random.uniform(0.8f, 1.15f);
        const Point middle{centre.x + along * width * 0.8f, centre.y - radius * 0.45f};
        canvas.fillEllipse(middle, radius, radius * 0.85f, body, 0.92f);
    }
    canvas.fillEllipse({centre.x, centre.y}, width * 0.5f, height * 0.35f, body, 0.92f);
}

// base is where the trunk meets the ground, and the other sizes scale with height. The trunk forks
// halfway up, and the crown is painted last so that it covers the branches.
void drawRoundTree(Canvas& canvas, Point base, float height, float haze, Color hazeColor,
                   Random& random)
{
    const auto hazed = [&](Color color) { return mix(color, hazeColor, haze); };
    const Shader trunk = streaked(solid(hazed(palette::bark)), 0.2f, 3, 20, 91);
    const Point fork{base.x + random.uniform(-0.03f, 0.03f) * height, base.y - height * 0.5f};
    canvas.strokeLine(base, fork, height * 0.085f, height * 0.05f, trunk);
    canvas.strokeLine(fork, {fork.x - height * 0.14f, fork.y - height * 0.16f}, height * 0.035f,
                      height * 0.015f, trunk);
    canvas.strokeLine(fork, {fork.x + height * 0.15f, fork.y - height * 0.12f}, height * 0.035f,
                      height * 0.015f, trunk);
    // The crown: a few overlapping masses of leaves, the lower ones first.
    const Point crown{base.x, base.y - height * 0.68f};
    const float radius = height * 0.3f;
    const Color leaves = hazed(palette::leaf * random.uniform(0.9f, 1.1f));
    const float leafSize = std::max(2.0f, height * 0.028f);
    drawLeafMass(canvas, {crown.x, crown.y + radius * 0.2f}, radius * 0.95f, radius * 0.6f, leaves * 0.9f, leafSize, random);
    // The middle mass sits higher than its neighbours: it is lifted by 0.4 of radius, the outer
    // two by 0.15. Its top comes to about 0.95 of height.
    for (int mass = 0; mass < 3; ++mass) {
        const float along = static_cast<float>(mass) - 1;
        drawLeafMass(canvas, {crown.x + along * radius * 0.45f, crown.y - radius * (0.15f + 0.25f * (1 - std::abs(along)))},
                     radius * 0.55f, radius * 0.5f, leaves, leafSize, random);
    }
}

// Stacks five tiers from the bottom up, each covering the upper part of the one below. The hem
// rises 0.124 of height per tier while a tier is 0.36 tall, so no trunk shows between them.
void drawConifer(Canvas& canvas, Point base, float height, float haze, Color hazeColor, Random& random)
{
    const auto hazed = [&](Color color) { return mix(color, hazeColor, haze); };
    const float width = height * random.uniform(0.36f, 0.44f);
    canvas.strokeLine(base, {base.x, base.y - height * 0.3f}, width * 0.12f, width * 0.08f,
                      solid(hazed(palette::bark)));
    const Color light = hazed(mix(palette::pine, palette::leafLight, 0.35f));
    const Color dark = hazed(palette::pine * 0.55f);
    const int layers = 5;
    for (int layer = 0; layer < layers; ++layer) {
        const float share = static_cast<float>(layer) / layers;
        const float bottom = base.y - height * (0.12f + share * 0.62f);
        const float top = bottom - height * 0.36f;
        // Narrows from the full half width at the lowest tier to 0.4 of it at the top one.
        const float halfWidth = width * 0.5f * (1 - share * 0.75f);
        const Shader needles = mottled(
            linear({base.x - halfWidth, 0}, light, {base.x + halfWidth, 0}, dark), 0.1f, 3, 93);
        // The outline starts at the tip, which is raised a little further on the last tier, then
        // follows the hem from right to left.
        std::vector<Point> outline{{base.x, layer == layers - 1 ? top - height * 0.06f : top}};
        const int teeth = 6;
        for (int tooth = 0; tooth <= teeth; ++tooth) {
            const float along = static_cast<float>(tooth) / teeth;
            const float x = base.x + halfWidth - along * halfWidth * 2;
            // Odd points are pulled up and even ones hang low, which gives a jagged hem whose two
            // outer corners both hang.
            const float droop = (tooth % 2 == 0 ? 0.0f : -height * 0.035f) + random.uniform(-1, 1);
            outline.push_back({x, bottom + droop});
        }
        canvas.fillPolygon(outline, needles);
    }
}

// Scatters small leaf dabs over a few dark blobs, which keep the background from showing through
// the middle of the mass. leafSize must not be zero, as the dab count divides by its square.
void drawLeafMass(Canvas& canvas, Point centre, float radiusX, float radiusY, Color leaves, float leafSize,
                  Random& random)
{
    for (int core = 0; core < 6; ++core) {
        // Braces evaluate from left to right, so x is drawn before y. Plain function arguments
        // would leave that order to the compiler.
        const Point offset{random.uniform(-0.4f, 0.4f) * radiusX, random.uniform(-0.3f, 0.4f) * radiusY};
        canvas.fillEllipse(centre + offset, radiusX * 0.62f, radiusY * 0.62f, solid(leaves * 0.42f));
    }
    const Color light = mix(leaves * 1.25f, palette::leafLight, 0.45f);
    const Color dark = leaves * 0.45f;
    // The count follows the area measured in leaves: radii of 50 and 30 with leafSize 4 give 150 +
    // 8 = 158 dabs. The 8 keeps very small masses from coming out bare.
    const int count = static_cast<int>(radiusX * radiusY / (leafSize * leafSize) * 1.6f) + 8;
    for (int dab = 0; dab < count; ++dab) {
        const float angle = random.uniform(0, 2 * std::numbers::pi_v<float>);
        // The square root spreads dabs evenly over the area; without it they would crowd the
        // centre, since half the radius encloses a quarter of the disc.
        const float reach = std::sqrt(random.uniform(0, 1));
        const float dx = std::cos(angle) * reach;
        const float dy = std::sin(angle) * reach;
        // Leaves towards the upper left catch the light, the rest fall into shade.
        const float shade = clamp01(0.5f + dy * 0.45f + dx * 0.2f + random.uniform(-0.15f, 0.15f));
        const Color tone = mix(light, dark, shade) * random.uniform(0.9f, 1.08f);
        const float size = leafSize * random.uniform(0.7f, 1.2f);
        canvas.fillEllipse({centre.x + dx * radiusX, centre.y + dy * radiusY}, size, size * 0.6f, solid(tone), 1,
                           Blend::normal, random.uniform(0, std::numbers::pi_v<float>));
    }
}

void drawBush(Canvas& canvas, Point centre, float width, float height, Color leaves, Random& random)
{
    // A dome of leaves: a wide low mass and two or three smaller ones on top.
    drawLeafMass(canvas, {centre.x, centre.y - height * 0.3f}, width * 0.5f, height * 0.42f, leaves,
                 std::max(2.0f, height * 0.09f), random);
    // Two or three crowns, assuming below(2) yields 0 or 1; they are spaced evenly across the dome
    // and vary in height.
    const int crowns = 2 + random.below(2);
    for (int crown = 0; crown < crowns; ++crown) {
        const float along = (static_cast<float>(crown) + 0.5f) / crowns - 0.5f;
        drawLeafMass(canvas, {centre.x + along * width * 0.55f, centre.y - height * random.uniform(0.55f, 0.7f)},
                     width * 0.26f, height * 0.32f, leaves, std::max(2.0f, height * 0.08f), random);
    }
}

void drawRock(Canvas& canvas, Point centre, float width, float height, Color base, Random& random)
{
    // A low-poly boulder: each facet shaded by how it faces a light from the upper left.
    canvas.softEllipse({centre.x + width * 0.08f, centre.y + height * 0.32f}, width * 0.6f, height * 0.22f,
                       rgb(40, 36, 30), 0.5f, Blend::multiply);
    std::vector<Point> outline;
    const int corners = 9;
    for (int corner = 0; corner < corners; ++corner) {
        // The jitter is at most 0.2 of a step either way, so neighbouring corners stay at least
        // 0.6 of a step apart and the outline keeps its order.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(corner) + random.uniform(-0.2f, 0.2f)) / corners;
        const float reach = random.uniform(0.8f, 1.05f);
        // Cutting off the lower corners at 0.32 of height gives the rock a flat base to rest on,
        // level with the middle of its shadow.
        const float y = std::min(centre.y + std::sin(angle) * height * 0.5f * reach, centre.y + height * 0.32f);
        outline.push_back({centre.x + std::cos(angle) * width * 0.5f * reach, y});
    }
    // The facets meet off centre, towards the light, so those on the shaded side come out larger.
    const Point peak{centre.x - width * 0.12f, centre.y - height * 0.12f};
    const std::uint32_t seed = static_cast<std::uint32_t>(random.below(10000));
    for (int corner = 0; corner < corners; ++corner) {
        const Point from = outline[static_cast<std::size_t>(corner)];
        const Point to = outline[static_cast<std::size_t>((corner + 1) % corners)];
        const Point middle = lerp(from, to, 0.5f) - centre;
        // The small addend avoids a division by zero when an edge's midpoint falls on the centre.
        const float length = std::sqrt(middle.x * middle.x + middle.y * middle.y) + 0.001f;
        // Dot product with the unit vector (-0.6, -0.8), which points to the upper left. Facing
        // runs from -1 to 1, so light goes from 0.46 to 1.10 before the jitter.
        const float facing = (-middle.x * 0.6f - middle.y * 0.8f) / length;
        const float light = 0.78f + 0.32f * facing + random.uniform(-0.05f, 0.05f);
        canvas.fillPolygon({peak, from, to}, mottled(solid(base * light), 0.1f, 5, seed));
    }
}

// Scatters blades whose roots lie in the given rectangle; tips may rise above top. A count of zero
// or less draws nothing.
void drawGrassBlades(Canvas& canvas, float left, float top, float right, float bottom, int count,
                     Color base, Random& random)
{
    for (int blade = 0; blade < count; ++blade) {
        const float x = random.uniform(left, right);
        const float y = random.uniform(top, bottom);
        // 0 at the top edge and 1 at the bottom, so lower blades look closer: base length grows
        // from 4 to 16 and width from 1.2 to 2.2. The floor of 1 guards against a rectangle
        // without height.
        const float nearness = (y - top) / std::max(bottom - top, 1.0f);
        const float length = (4 + nearness * 12) * random.uniform(0.6f, 1.3f);
        const Color tone = mix(base * 0.7f, palette::leafLight, random.uniform(0, 0.6f));
        canvas.strokeLine({x, y}, {x + random.uniform(-4, 4), y - length}, 1.2f + nearness, 0.3f, solid(tone));
    }
}

}  // namespace paint
