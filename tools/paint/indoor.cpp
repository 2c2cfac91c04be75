// The six rooms of the Wiseman's house, each seen from its open fourth wall.
#include "motifs.hpp"
#include "scenes.hpp"

#include <cmath>
#include <numbers>

namespace paint {

namespace {

// Paints six interior scenes, one public function per room, out of small helpers that project room
// coordinates through a Camera and fill the resulting shapes. Each room function sets up its
// camera and RoomShell, draws the shell, adds surfaces and furniture, lays light and shade over
// them and ends with a vignette. Helpers hand the canvas flat shapes without depth, so a later
// fill covers an earlier one and the order of calls decides what stands in front. In room space x
// runs to the right, y up from the floor at 0 and z away from the viewer, while canvas y grows
// downwards. Fixed texture and Random seeds are written out at the calls.
constexpr float pi = std::numbers::pi_v<float>;

// Points of a round-topped opening in a wall facing the viewer at the given depth.
std::vector<Point> archOutline(const Camera& camera, float centreX, float radius, float springY,
                               float depth, float bottom = 0)
{
    // The outline starts at the bottom left corner, so the arc begins at index 1 and the vector
    // holds 43 points for 40 steps. The fireplace reads one of these points by index to place a
    // gradient, so a change to the step count or to this first point also moves that gradient.
    std::vector<Point> outline{camera.project({centreX - radius, bottom, depth})};
    const int steps = 40;
    for (int step = 0; step <= steps; ++step) {
        // The angle falls from pi to 0, which walks the arc from the left springing over the crown
        // to the right. Step 0 gives centreX - radius, step 20 gives the crown at springY +
        // radius, and step 40 gives centreX + radius. The cast comes before the division because
        // step / steps in integers would be 0 until the last step.
        const float angle = pi - pi * static_cast<float>(step) / steps;
        outline.push_back(camera.project(
            {centreX + std::cos(angle) * radius, springY + std::sin(angle) * radius, depth}));
    }
    outline.push_back(camera.project({centreX + radius, bottom, depth}));
    return outline;
}

// Wedge-shaped stones around a round arch: the arch's trim.
void drawArchStones(Canvas& canvas, const Camera& camera, float centreX, float radius, float springY,
                    float depth, float thickness, Color stone)
{
    // An odd number puts one stone squarely on the crown. With 11 stones each spans about 16.4
    // degrees, and index 5 runs from 98.2 to 81.8 degrees, which is centred on 90.
    const int stones = 11;
    for (int index = 0; index < stones; ++index) {
        const float from = pi - pi * static_cast<float>(index) / stones;
        const float to = pi - pi * static_cast<float>(index + 1) / stones;
        const float outer = radius + thickness;
        // Turns an angle and a distance from the arch centre into a canvas point, so that a wedge
        // is simply two angles at two distances: radius for its inner edge and radius + thickness
        // for its outer one.
        const auto at = [&](float angle, float reach) {
            return camera.project({centreX + std::cos(angle) * reach, springY + std::sin(angle) * reach, depth});
        };
        // Multiplying by 5 before the remainder makes the tones run 0.9, 1.0, 0.95 and then
        // repeat, so neighbouring stones differ without a random generator.
        const float tone = 0.9f + 0.1f * static_cast<float>((index * 5) % 3) / 2;
        // The wedge is widened by 0.01 radians at both ends so that it overlaps its neighbours.
        // Without the overlap, hairlines of the wall behind could show between stones that merely
        // share an edge.
        canvas.fillPolygon({at(from - 0.01f, radius), at(from - 0.01f, outer), at(to + 0.01f, outer),
                            at(to + 0.01f, radius)},
                           mottled(solid(stone * tone), 0.1f, 5, 200 + static_cast<std::uint32_t>(index)));
    }
    // Upright stones below the springing, first the left jamb and then the right. On the left the
    // outer edge has the smaller x, on the right the larger, which is why the corners below go
    // through std::min and std::max before they become a rectangle.
    for (float side : {-1.0f, 1.0f}) {
        const float inner = centreX + side * radius;
        const float outer = centreX + side * (radius + thickness);
        // Courses rise 0.36 apart but a stone is 0.34 high, leaving a joint of 0.02. The slack of
        // 0.01 in the condition stops a rounding sliver: with springY = 1.8 the fifth stone starts
        // at 1.44, and the next start lands at about 1.8, where there is nothing left to fill.
        for (float y = 0; y < springY - 0.01f; y += 0.36f) {
            const float top = std::min(y + 0.34f, springY);
            const float tone = 0.88f + 0.1f * std::fmod(y * 7.3f, 1.0f);
            const Point a = camera.project({std::min(inner, outer), y, depth});
            const Point b = camera.project({std::max(inner, outer), top, depth});
            canvas.fillRect(a.x, b.y, b.x, a.y, mottled(solid(stone * tone), 0.1f, 5, 230));
        }
    }
}

// A woven rug: a border, a field, and a faint stripe inside the field.
void drawRug(Canvas& canvas, const Camera& camera, float left, float near, float right, float far,
             Color field, Color border)
{
    struct Band {
        float inset;
        Color color;
        float opacity;
    };
    // The bands are painted from the outside in, each covering the middle of the one before. The
    // third is nearly transparent and the fourth covers its centre, so what remains of it is a
    // tinted stripe between the insets 0.3 and 0.42. A rug must therefore measure more than 0.84
    // both ways, or the innermost quad turns inside out.
    const Band bands[] = {{0, border, 1}, {0.16f, field, 1}, {0.3f, border * 1.1f, 0.35f}, {0.42f, field * 1.05f, 1}};
    const float lift = 0.004f;
    std::uint32_t seed = 300;
    for (const Band& band : bands) {
        const float inset = band.inset;
        fillFace(canvas, camera,
                 {{left + inset, lift, near + inset}, {right - inset, lift, near + inset},
                  {right - inset, lift, far - inset}, {left + inset, lift, far - inset}},
                 mottled(solid(band.color), 0.09f, 7, seed++), band.opacity);
    }
}

// A window in the back wall through which a bright day is seen.
void drawBackWindow(Canvas& canvas, const Camera& camera, float left, float right, float bottom,
                    float top, float depth, Color frame)
{
    // Two opposite corners are enough because the whole window lies at one depth, where its
    // projection stays an upright rectangle. The lower corner has the larger canvas y, so the
    // height below is low.y - high.y. Every size from here on is a share of that projected width
    // or height and shrinks with distance.
    const Point low = camera.project({left, bottom, depth});
    const Point high = camera.project({right, top, depth});
    const float width = high.x - low.x;
    const float height = low.y - high.y;
    const float border = width * 0.08f;
    // The frame is a full rectangle that the view then covers, leaving its rim visible. The rim is
    // 8 percent of the window's width, and 1.6 times that along the bottom.
    canvas.fillRect(low.x - border, high.y - border, high.x + border, low.y + border * 1.6f,
                    woodGrain(frame, 310));
    const Color haze = rgb(236, 238, 206);
    // The clip keeps the trees inside the opening. The left one is centred at 20 percent of the
    // width with a radius of 40 percent, so it would otherwise reach 20 percent past the left edge
    // and paint over frame and wall.
    canvas.clipTo(low.x, high.y, high.x, low.y);
    canvas.fillRect(low.x, high.y, high.x, low.y, linear({0, high.y}, rgb(190, 222, 240), {0, low.y}, haze));
    canvas.fillEllipse({low.x + width * 0.2f, low.y - height * 0.2f}, width * 0.4f, height * 0.45f,
                       solid(mix(palette::leaf, haze, 0.35f)));
    canvas.fillEllipse({low.x + width * 0.9f, low.y - height * 0.25f}, width * 0.3f, height * 0.55f,
                       solid(mix(palette::leafDark, haze, 0.4f)));
    // Painted after the trees so that the ground hides their lower ends.
    canvas.fillRect(low.x, low.y - height * 0.14f, high.x, low.y, solid(mix(palette::grass, haze, 0.3f)));
    // The clip has to be lifted before the bars and the sill, because the sill lies outside the
    // opening and everything drawn later in the room would be cut off as well.
    canvas.clearClip();
    const float bar = border * 0.55f;
    const float middleX = (low.x + high.x) / 2;
    const float middleY = (low.y + high.y) / 2;
    canvas.fillRect(middleX - bar / 2, high.y, middleX + bar / 2, low.y, solid(frame));
    canvas.fillRect(low.x, middleY - bar / 2, high.x, middleY + bar / 2, solid(frame));
    // The sill overlaps the bottom of the frame from 0.6 to 1.8 borders below the opening. As the
    // frame ends at 1.6 there and at 1 border on the sides, the sill sticks out a little below it
    // and at both ends.
    canvas.fillRect(low.x - border * 1.4f, low.y + border * 0.6f, high.x + border * 1.4f, low.y + border * 1.8f,
                    woodGrain(frame * 1.15f, 312));
}

// A small framed painting of mountains on the back wall.
void drawFramedPicture(Canvas& canvas, const Camera& camera, float left, float right, float bottom, float top,
                       float depth)
{
    const Point low = camera.project({left, bottom, depth});
    const Point high = camera.project({right, top, depth});
    const float border = (high.x - low.x) * 0.09f;
    canvas.fillRect(low.x - border, high.y - border, high.x + border, low.y + border, woodGrain(palette::brass * 0.75f, 320));
    // From here to clearClip the painting is built in layers, sky first, then the ridge and the
    // green foreground. The ridge runs down to the lower edge of the picture, and the green strip
    // covers its lowest fifth.
    canvas.clipTo(low.x, high.y, high.x, low.y);
    canvas.fillRect(low.x, high.y, high.x, low.y, linear({0, high.y}, rgb(150, 186, 214), {0, low.y}, rgb(240, 214, 170)));
    const float width = high.x - low.x;
    const float height = low.y - high.y;
    canvas.fillPolygon({{low.x, low.y}, {low.x + width * 0.3f, high.y + height * 0.25f}, {low.x + width * 0.5f, high.y + height * 0.5f},
                        {low.x + width * 0.7f, high.y + height * 0.15f}, {high.x, high.y + height * 0.55f}, {high.x, low.y}},
                       linear({0, high.y}, rgb(180, 140, 110), {0, low.y}, rgb(110, 90, 80)));
    canvas.fillRect(low.x, low.y - height * 0.2f, high.x, low.y, solid(rgb(90, 130, 70)));
    canvas.clearClip();
}

// A post of the bed with a turned knob on top.
void drawBedPost(Canvas& canvas, const Camera& camera, float x, float z, float top, float size, const BoxLook& look)
{
    // x and z name the centre of the post, not a corner, so callers pass the middle of the board
    // it belongs to. The post always starts on the floor.
    drawBox(canvas, camera, {x - size / 2, 0, z - size / 2}, {x + size / 2, top, z + size / 2}, look);
    // The knob is a flat ellipse placed at the depth of the post's front face. Projecting a second
    // point 0.6 of the post size to the side gives a radius in canvas units that shrinks with
    // distance and sticks out a little past the post, whose half width is 0.5.
    const Point knob = camera.project({x, top + size * 0.45f, z - size / 2});
    const Point edge = camera.project({x + size * 0.6f, top + size * 0.45f, z - size / 2});
    const float radius = edge.x - knob.x;
    canvas.fillEllipse(knob, radius, radius, radial(knob + Point{-radius * 0.4f, -radius * 0.4f}, radius * 1.6f,
                                                    palette::oak * 1.3f, palette::darkOak * 0.7f));
}

// Sunken panels on a board that stands in the plane x = faceX.
void boardPanels(Canvas& canvas, const Camera& camera, float faceX, float near, float far, float bottom, float top)
{
    // Splits the board into two panels with a margin of 8 percent at the ends and the same width
    // between them. For near 3.8 and far 5.4 the gap is 0.128 and the middle 4.6, which gives
    // panels from 3.928 to 4.536 and from 4.664 to 5.272. The caller passes a faceX slightly off
    // the board.
    const float gap = (far - near) * 0.08f;
    const float middle = (near + far) / 2;
    for (const auto& [from, to] : {std::pair{near + gap, middle - gap / 2}, {middle + gap / 2, far - gap}})
        fillFace(canvas, camera, {{faceX, bottom, from}, {faceX, bottom, to}, {faceX, top, to}, {faceX, top, from}},
                 woodGrain(palette::darkOak * 1.1f, 403));
}

// The Wiseman's bed for two: head against the west wall, its long side towards the viewer.
void drawBed(Canvas& canvas, const Camera& camera, float head, float foot, float near, float far)
{
    // The bed is assembled from the head to the foot, and at each end the far post comes before
    // the board and the near post after it. The room views the bed from its right, so the
    // decorated faces of both boards are the ones with the larger x.
    const BoxLook wood = shadedBox(woodGrain(palette::oak, 400), 1.12f, 0.92f, 0.9f, 0.82f);
    const BoxLook darkWood = shadedBox(woodGrain(palette::darkOak, 401), 1.12f, 0.92f, 0.9f, 0.82f);
    const float board = 0.1f;
    const float mattressTop = 0.86f;

    // Headboard with a rounded crest.
    drawBedPost(canvas, camera, head + board / 2, far + 0.02f, 1.8f, 0.13f, darkWood);
    // The crest below rises out of this box. Its curve starts and ends at 1.4, under the box top
    // of 1.45, and peaks at 1.7, so the straight line that closes the polygon is hidden in the
    // board and no gap opens between the two.
    drawBox(canvas, camera, {head, 0, near}, {head + board, 1.45f, far}, wood);
    std::vector<Vec3> crest;
    for (int step = 0; step <= 30; ++step) {
        const float t = static_cast<float>(step) / 30;
        crest.push_back({head + board, 1.4f + 0.3f * std::sin(pi * t), near + (far - near) * t});
    }
    fillFace(canvas, camera, crest, woodGrain(palette::oak * 0.98f, 402));
    boardPanels(canvas, camera, head + board + 0.002f, near, far, 0.95f, 1.38f);

    // Frame, mattress under its red sheet, the sheet falling over the near side.
    drawBox(canvas, camera, {head + board, 0.22f, near}, {foot, 0.5f, far}, darkWood);
    // The same red texture covers the visible faces of the mattress, while the side towards the
    // viewer is then hidden by the folded drape.
    const Shader red = mottled(solid(palette::sheetRed), 0.06f, 12, 404);
    drawBox(canvas, camera, {head + board, 0.5f, near + 0.02f}, {foot - 0.02f, mattressTop, far}, shadedBox(red, 1.08f, 0.85f, 0.75f, 0.75f));
    // The outline runs along the top edge from head to foot and returns along the hem from foot to
    // head. Walking both edges in the same direction would make the polygon cross itself.
    std::vector<Vec3> drape;
    const int folds = 30;
    for (int step = 0; step <= folds; ++step)
        drape.push_back({head + board + (foot - head - board) * static_cast<float>(step) / folds, mattressTop, near - 0.02f});
    for (int step = folds; step >= 0; --step) {
        const float x = head + board + (foot - head - board) * static_cast<float>(step) / folds;
        // The hem waves between 0.225 and 0.295. At 1.9 radians a step one wave takes about 3.3
        // steps, so the 30 steps give roughly nine uneven ripples.
        drape.push_back({x, 0.26f + 0.035f * std::sin(static_cast<float>(step) * 1.9f), near - 0.02f});
    }
    // The folds are computed from canvas coordinates, not from places on the bed, so they keep
    // their width if the camera or the bed is moved. The outer sine gives stripes about 20 units
    // apart, the inner one bends them down the cloth, and the result scales the red between 0.66
    // and 0.88.
    const Shader folded = [](Point point) {
        const float wave = 0.5f + 0.5f * std::sin(point.x * 0.32f + std::sin(point.y * 0.08f) * 1.5f);
        return palette::sheetRed * (0.66f + 0.22f * wave);
    };
    fillFace(canvas, camera, drape, folded);
    // A highlight along the edge where the sheet turns down.
    fillFace(canvas, camera, {{head + board, mattressTop, near - 0.021f}, {foot - 0.02f, mattressTop, near - 0.021f},
                              {foot - 0.02f, mattressTop - 0.05f, near - 0.021f}, {head + board, mattressTop - 0.05f, near - 0.021f}},
             solid(palette::sheetRed * 1.15f));

    // Pillows and the top sheet turned back under them.
    const float fold = head + board + 0.6f;
    // The turned-back sheet is a band 0.24 wide across the mattress, starting 0.6 from the
    // headboard, which leaves room for the pillows between the two.
    fillFace(canvas, camera, {{fold, mattressTop + 0.002f, near}, {fold + 0.24f, mattressTop + 0.002f, near},
                              {fold + 0.24f, mattressTop + 0.002f, far}, {fold, mattressTop + 0.002f, far}},
             mottled(solid(palette::linen * 0.95f), 0.05f, 6, 405));
    // The same band continued down the near side. It is drawn after the drape and its highlight
    // and lies at near - 0.022, just in front of both, and its lower edge slants by 0.02 so that
    // it doesn't look ruled.
    fillFace(canvas, camera, {{fold, mattressTop, near - 0.022f}, {fold + 0.24f, mattressTop, near - 0.022f},
                              {fold + 0.24f, mattressTop - 0.12f, near - 0.022f}, {fold, mattressTop - 0.1f, near - 0.022f}},
             mottled(solid(palette::linen * 0.82f), 0.05f, 6, 406));
    // The far pillow is painted first so that the near one may overlap it. The radius is the
    // projected width of 0.2 plus a fixed 6 canvas units, and the height is 0.45 of that.
    for (float centre : {far - 0.4f, near + 0.4f}) {
        const Point middle = camera.project({head + board + 0.28f, mattressTop + 0.06f, centre});
        const Point side = camera.project({head + board + 0.28f + 0.2f, mattressTop + 0.06f, centre});
        const float radius = std::abs(side.x - middle.x) + 6;
        canvas.fillEllipse(middle, radius, radius * 0.45f,
                           radial(middle + Point{-radius * 0.3f, -radius * 0.25f}, radius * 1.3f, palette::linen,
                                  palette::linen * 0.78f));
    }
    // This post stands in front of the mattress and the pillows, so it has to wait until the
    // bedding is finished.
    drawBedPost(canvas, camera, head + board / 2, near - 0.02f, 1.8f, 0.13f, darkWood);

    // Footboard, lower than the head, between its two posts.
    drawBedPost(canvas, camera, foot + board / 2, far + 0.02f, 1.15f, 0.13f, darkWood);
    // At 1.0 the footboard rises above the mattress top of 0.86 and, being painted later, hides
    // the end of the bedding.
    drawBox(canvas, camera, {foot, 0, near}, {foot + board, 1.0f, far}, wood);
    boardPanels(canvas, camera, foot + board + 0.002f, near, far, 0.45f, 0.9f);
    drawBedPost(canvas, camera, foot + board / 2, near - 0.02f, 1.15f, 0.13f, darkWood);
}

// The clothes chest at the foot of the bed, its long side with the lock turned to the room.
void drawChest(Canvas& canvas, const Camera& camera, float left, float near, float right, float far)
{
    // left and right span the short way and near and far the long way. The face at x = right
    // carries the straps and the lock, so the chest suits a viewer who sees it from that side.
    const BoxLook wood = shadedBox(woodGrain(rgb(126, 78, 42), 410), 1.12f, 0.8f, 0.9f, 0.95f);
    drawBox(canvas, camera, {left, 0, near}, {right, 0.5f, far}, wood);
    // The lid overhangs the body by 0.03 all round and starts exactly where the body ends, at 0.5.
    drawBox(canvas, camera, {left - 0.03f, 0.5f, near - 0.03f}, {right + 0.03f, 0.63f, far + 0.03f},
            shadedBox(woodGrain(rgb(138, 86, 46), 411), 1.18f, 0.85f, 0.95f, 1.0f));
    const BoxLook band = shadedBox(solid(palette::iron), 1.4f, 1.1f, 1, 1.1f);
    // Each share marks the near edge of a strap 0.07 wide. With near 3.95 and far 5.25 the straps
    // begin at z 4.145 and 4.99. Two boxes make one strap: an upright on the front and a flat
    // piece across the lid.
    for (float share : {0.15f, 0.8f}) {
        const float z = near + (far - near) * share;
        drawBox(canvas, camera, {right, 0, z}, {right + 0.02f, 0.64f, z + 0.07f}, band);
        drawBox(canvas, camera, {left - 0.03f, 0.63f, z}, {right + 0.03f, 0.645f, z + 0.07f}, band);
    }
    const float middle = (near + far) / 2;
    // The lock plate starts where the straps' thickness ends, 0.02 out from the front, and the
    // keyhole is projected from 0.036, just in front of the plate's outer face at 0.035. The
    // keyhole has a fixed canvas size.
    drawBox(canvas, camera, {right + 0.02f, 0.36f, middle - 0.07f}, {right + 0.035f, 0.54f, middle + 0.07f},
            shadedBox(solid(palette::brass), 1.2f, 1, 1, 1.1f));
    const Point keyhole = camera.project({right + 0.036f, 0.43f, middle});
    canvas.fillEllipse(keyhole, 1.6f, 2.6f, solid(palette::iron));
}

// Light falling through a window onto the floor: a faint additive shaft whose
// edges are softened by drawing it several times, each a little wider.
void lightShaft(Canvas& canvas, const Camera& camera, float left, float right, float top, float wallDepth,
                float reach, Color light, float strength)
{
    // The shaft is a quadrilateral with its upper edge on the top of the window and its lower edge
    // on the floor, reach units nearer to the viewer and 0.3 wider at each side. A reach greater
    // than wallDepth would put the floor points behind the eye's plane.
    const Point windowLeft = camera.project({left, top, wallDepth});
    const Point windowRight = camera.project({right, top, wallDepth});
    const Point floorLeft = camera.project({left - 0.3f, 0, wallDepth - reach});
    const Point floorRight = camera.project({right + 0.3f, 0, wallDepth - reach});
    const Shader fade = linear(windowLeft, light, floorLeft, light * 0.3f);
    const int layers = 6;
    // Each layer adds a sixth of the strength, so the middle, which lies under all six, gets the
    // full amount, while the outermost rim gets one share. With strength 0.08 that is about 0.013
    // a layer. The layers widen by 7 units a side at the floor and by 2.8 at the window.
    for (int layer = 0; layer < layers; ++layer) {
        const float spread = static_cast<float>(layer) * 7;
        canvas.fillPolygon({{windowLeft.x - spread * 0.4f, windowLeft.y}, {windowRight.x + spread * 0.4f, windowRight.y},
                            {floorRight.x + spread, floorRight.y}, {floorLeft.x - spread, floorLeft.y}},
                           fade, strength / layers, Blend::add);
    }
    // A soft bright patch where the shaft meets the floor, centred between the two floor points
    // and half again as strong as the shaft itself.
    const Point pool = lerp(floorLeft, floorRight, 0.5f);
    canvas.softEllipse({pool.x, pool.y - 10}, (floorRight.x - floorLeft.x) * 0.7f, 40, light, strength * 1.5f, Blend::add);
}

}  // namespace

// Builds the bedroom from the shell inwards: wall fittings, rug, the table group on the right,
// then bed and chest on the left. Every shadow goes down just before the piece that stands on it,
// since a shadow drawn later would darken the furniture too.
void paintBedroom(Canvas& canvas)
{
    // The eye stands at x = 0.5, right of the room's middle, so the faces of the footboard and the
    // chest that look to the right come into view.
    const Camera camera({0.5f, 1.75f, 0}, 400, {384, 205});
    const RoomShell room{-2.8f, 2.8f, 2.9f, 6.4f, plasterWall(palette::plaster, 420),
                         plasterWall(palette::plaster * 0.86f, 421), plasterWall(palette::plaster * 0.7f, 422)};
    drawRoomShell(canvas, camera, room);
    drawPlanks(canvas, camera, room.left, room.right, room.far, 0, 0.3f, rgb(150, 100, 62), 423);
    drawPlanks(canvas, camera, room.left, room.right, room.far, room.height, 0.26f, rgb(150, 108, 70), 424);
    drawCornerPosts(canvas, camera, room, palette::timber);
    drawBackWindow(canvas, camera, 0.0f, 1.0f, 1.15f, 2.05f, room.far, palette::timber);
    drawFramedPicture(canvas, camera, -1.95f, -1.05f, 1.35f, 1.95f, room.far);
    drawSideDoor(canvas, camera, room.right, 3.0f, 4.0f, 2.1f, palette::oak);
    drawRug(canvas, camera, -0.6f, 2.1f, 1.7f, 4.5f, rgb(150, 58, 42), rgb(198, 150, 78));

    floorShadow(canvas, camera, 1.1f, 4.65f, 2.1f, 5.6f, 0.55f);
    // The chair at z = 5.95 stands behind the table, which ends at 5.55, so it is painted first
    // and the table covers its lower part. The candle's y of 0.74 repeats the table height and
    // must follow it.
    drawChair(canvas, camera, 1.57f, 5.95f, ChairBack::far, palette::darkOak, rgb(118, 74, 44));
    drawTable(canvas, camera, 1.15f, 4.7f, 2.0f, 5.55f, 0.74f, rgb(96, 58, 34));
    drawCandle(canvas, camera, {1.75f, 0.74f, 4.95f}, 0.2f);

    floorShadow(canvas, camera, -2.8f, 3.8f, -0.55f, 5.5f, 0.6f);
    drawBed(canvas, camera, -2.78f, -0.7f, 3.8f, 5.4f);
    // The chest comes after the bed because it stands in front of the footboard. Its lid begins at
    // x = -0.58, just clear of the foot posts, which reach to -0.585.
    floorShadow(canvas, camera, -0.58f, 3.9f, 0.05f, 5.3f, 0.5f);
    drawChest(canvas, camera, -0.55f, 3.95f, 0.0f, 5.25f);

    drawCeilingBeams(canvas, camera, room, {1.8f, 3.6f, 5.4f}, palette::timber);

    // The shaft repeats the window's left, right and top edges from the drawBackWindow call, and
    // the glow below sits at the window's centre, (1.15 + 2.05) / 2 = 1.6. Moving the window means
    // changing all three. The light comes after the furniture so that it falls across it.
    lightShaft(canvas, camera, 0.0f, 1.0f, 2.05f, room.far, 3.0f, palette::daylight, 0.08f);
    lightGlow(canvas, camera.project({0.5f, 1.6f, room.far}), 250, palette::daylight, 0.15f);
    lightGlow(canvas, camera.project({1.75f, 1.0f, 4.95f}), 190, palette::candleLight, 0.12f);
    canvas.vignette(0.55f);
}

namespace {

// Jars, crocks, loaves and cheeses for the pantry, each given by where it stands.
void drawJar(Canvas& canvas, const Camera& camera, Vec3 base, float radius, float height, Color glaze)
{
    // Three projected points at the same depth give the foot, the height and the half width in
    // canvas units. The jar's proportions follow from those, so it needs no further projection.
    const Point foot = camera.project(base);
    const Point top = camera.project({base.x, base.y + height, base.z});
    const Point rim = camera.project({base.x + radius, base.y, base.z});
    const float width = rim.x - foot.x;
    const Point middle{foot.x, (foot.y + top.y) / 2};
    const Shader body = radial(middle + Point{-width * 0.4f, -width * 0.3f}, width * 1.8f, glaze * 1.2f, glaze * 0.5f);
    // The belly's half height is 0.55 of the jar's height, slightly more than half, so it dips a
    // little below the base and rises a little above the top. The neck reuses the same shader,
    // which keeps the shading continuous where the two meet.
    canvas.fillEllipse(middle, width, (foot.y - top.y) * 0.55f, body);
    canvas.fillRect(foot.x - width * 0.55f, top.y - width * 0.1f, foot.x + width * 0.55f, middle.y, body);
    canvas.fillEllipse({top.x, top.y - width * 0.1f}, width * 0.62f, width * 0.2f, solid(glaze * 0.75f));
}

// The size is half the width of the sack on the floor, and the rest is measured in that projected
// width: shoulders at 1.0, a pinched neck at 1.55 and an open mouth at 1.9 above the foot. The
// cord at 1.5 reaches 0.38 to each side, a little past the pinch of 0.35, so it looks tied around
// it.
void drawSack(Canvas& canvas, const Camera& camera, Vec3 base, float size)
{
    const Point foot = camera.project(base);
    const Point side = camera.project({base.x + size, base.y, base.z});
    const float width = side.x - foot.x;
    const Color cloth = rgb(196, 168, 118);
    const Shader body = mottled(radial(foot + Point{-width * 0.3f, -width * 1.1f}, width * 2, cloth * 1.1f, cloth * 0.55f),
                                0.12f, 3, 500);
    canvas.fillPolygon({{foot.x - width, foot.y}, {foot.x - width * 0.9f, foot.y - width * 1.0f},
                        {foot.x - width * 0.35f, foot.y - width * 1.55f}, {foot.x - width * 0.2f, foot.y - width * 1.9f},
                        {foot.x + width * 0.25f, foot.y - width * 1.9f}, {foot.x + width * 0.35f, foot.y - width * 1.55f},
                        {foot.x + width * 0.95f, foot.y - width * 1.0f}, {foot.x + width, foot.y}},
                       body);
    canvas.strokeLine({foot.x - width * 0.38f, foot.y - width * 1.5f}, {foot.x + width * 0.38f, foot.y - width * 1.5f},
                      width * 0.12f, width * 0.12f, solid(rgb(120, 84, 50)));
}

// The size is half the length of the loaf. The ellipse is centred 0.35 widths above the base with
// a half height of 0.45, so its underside dips slightly below the base line.
void drawLoaf(Canvas& canvas, const Camera& camera, Vec3 base, float size)
{
    const Point foot = camera.project(base);
    const Point side = camera.project({base.x + size, base.y, base.z});
    const float width = side.x - foot.x;
    const Color crust = rgb(196, 132, 64);
    canvas.fillEllipse({foot.x, foot.y - width * 0.35f}, width, width * 0.45f,
                       radial({foot.x - width * 0.3f, foot.y - width * 0.7f}, width * 1.4f, crust * 1.2f, crust * 0.6f));
    // Three slanting cuts, each 0.24 widths long and rising to the right. The middle one runs from
    // -0.12 to 0.12 around the centre.
    for (float cut : {-0.4f, 0.0f, 0.4f})
        canvas.strokeLine({foot.x + width * (cut - 0.12f), foot.y - width * 0.55f},
                          {foot.x + width * (cut + 0.12f), foot.y - width * 0.68f}, 1.2f, 1.2f, solid(crust * 1.35f));
}

// Builds a low cylinder from three flat shapes: the side as a rectangle, then the lower ellipse,
// then the lighter top. The top comes last because it must cover the straight upper edge of the
// rectangle. The gradient varies along x alone, which makes the side look round.
void drawCheese(Canvas& canvas, const Camera& camera, Vec3 base, float size)
{
    const Point foot = camera.project(base);
    const Point side = camera.project({base.x + size, base.y, base.z});
    const float width = side.x - foot.x;
    const Color rind = rgb(226, 182, 72);
    canvas.fillRect(foot.x - width, foot.y - width * 0.55f, foot.x + width, foot.y - width * 0.12f,
                    linear({foot.x - width, 0}, rind * 1.05f, {foot.x + width, 0}, rind * 0.65f));
    canvas.fillEllipse({foot.x, foot.y - width * 0.12f}, width, width * 0.22f, solid(rind * 0.6f));
    canvas.fillEllipse({foot.x, foot.y - width * 0.55f}, width, width * 0.22f, solid(rind * 1.15f));
}

// A new kind of provision needs its own case in drawProvision, which has no default and would draw
// nothing for it, and an entry in the row below to appear on a shelf.
enum class Provision { jar, crock, loaf, cheese };

// What stands on the shelves, left to right, repeated as the shelves run on.
const Provision provisionRow[] = {Provision::jar,  Provision::loaf,  Provision::crock, Provision::jar,
                                  Provision::cheese, Provision::jar, Provision::crock, Provision::loaf};

// The index picks the glaze as well as the place in the row and must not be negative. As the row
// has 8 entries and there are 4 glazes, a given place in the row always gets the same colour: the
// jars at places 0, 3 and 5 take glazes 0, 3 and 1. The shift by 2 gives a crock its colour; index
// 10, for example, is a crock with glaze (10 + 2) % 4 = 0.
void drawProvision(Canvas& canvas, const Camera& camera, Provision provision, Vec3 base, int index)
{
    const Color glazes[] = {rgb(150, 92, 60), rgb(96, 120, 132), rgb(178, 140, 90), rgb(120, 86, 110)};
    switch (provision) {
    case Provision::jar:
        drawJar(canvas, camera, base, 0.07f, 0.22f, glazes[index % 4]);
        break;
    case Provision::crock:
        drawJar(canvas, camera, base, 0.1f, 0.16f, glazes[(index + 2) % 4]);
        break;
    case Provision::loaf:
        drawLoaf(canvas, camera, base, 0.12f);
        break;
    case Provision::cheese:
        drawCheese(canvas, camera, base, 0.11f);
        break;
    }
}

// A narrow shelf along the back wall, from left to right.
void backShelf(Canvas& canvas, const Camera& camera, float left, float right, float height, float wall, int first)
{
    const float depth = 0.26f;
    // Goods stand 0.27 apart until there is no room left. A shelf from -1.8 to -0.7 gets four, at
    // x = -1.68, -1.41, -1.14 and -0.87, because the next start at -0.6 lies past the limit of
    // -0.75.
    for (float x = left + 0.12f; x < right - 0.05f; x += 0.27f) {
        // The first item sits 0.12 / 0.27 = 0.44 of a step from the left end, so the quotient is
        // about 0.44, 1.44, 2.44 and so on. Truncation gives 0, 1, 2 reliably, as rounding errors
        // stay far from a whole number. The 8 in the remainder below must match the length of
        // provisionRow.
        const int index = first + static_cast<int>((x - left) / 0.27f);
        drawProvision(canvas, camera, provisionRow[index % 8], {x + 0.06f, height, wall - depth * 0.5f}, index);
    }
    // The board follows the goods and paints over whatever falls inside its outline, such as the
    // rounded undersides that dip below their base.
    drawBox(canvas, camera, {left, height - 0.05f, wall - depth}, {right, height, wall},
            shadedBox(woodGrain(rgb(130, 92, 58), 510), 1.1f, 0.85f, 0.7f, 0.7f));
    for (float x : {left + 0.1f, right - 0.14f})
        drawBox(canvas, camera, {x, height - 0.22f, wall - 0.05f}, {x + 0.04f, height - 0.05f, wall},
                shadedBox(solid(rgb(86, 58, 36))));
}

// A narrow shelf along a side wall, from the far end towards the viewer.
void sideShelf(Canvas& canvas, const Camera& camera, float wallX, float far, float near, float height, int first)
{
    const float depth = 0.26f;
    // The sign that points from the wall into the room: +1 for a wall left of the eye, -1 for one
    // to the right. A wall at x = -2 puts the shelf's front at -1.74 and one at x = 2 at 1.74.
    // drawBox is given the smaller x first, hence the min and max below.
    const float inward = wallX < camera.eye.x ? 1.0f : -1.0f;
    const float front = wallX + inward * depth;
    const float low = std::min(wallX, front);
    const float high = std::max(wallX, front);
    // Walks from the far end towards the viewer so that nearer goods overlap the ones behind. The
    // start lies half a step in, which keeps the truncated index below clear of rounding. On a
    // shelf from 4.75 to 3.55 the goods stand at 4.6, 4.3, 4.0 and 3.7.
    for (float z = far - 0.15f; z > near + 0.1f; z -= 0.3f) {
        const int index = first + static_cast<int>((far - z) / 0.3f);
        drawProvision(canvas, camera, provisionRow[index % 8], {wallX + inward * depth * 0.5f, height, z}, index);
    }
    drawBox(canvas, camera, {low, height - 0.05f, near}, {high, height, far},
            shadedBox(woodGrain(rgb(130, 92, 58), 520), 1.1f, 0.85f, 0.7f, 0.7f));
}

}  // namespace

// Stocks a small room with shelves on three walls, then darkens the whole and lets the window's
// light in. Back shelves are drawn before side shelves at each height, because the side ones come
// closer to the viewer.
void paintPantry(Canvas& canvas)
{
    const Camera camera({0, 1.5f, 0}, 430, {384, 236});
    const RoomShell room{-2, 2, 2.6f, 5, plasterWall(rgb(190, 164, 126), 530),
                         plasterWall(rgb(170, 146, 112), 531), plasterWall(rgb(120, 100, 78), 532)};
    drawRoomShell(canvas, camera, room);
    drawFlagstoneFloor(canvas, camera, room.left, room.right, room.far, 0.45f, rgb(124, 112, 98), 533);
    drawCornerPosts(canvas, camera, room, palette::timber);
    // The back shelves end at -0.7 and start again at 0.7, so this window from -0.45 to 0.45 stays
    // clear of them. In the same way the right side shelf stops at 3.55 because the door below
    // takes up 2.3 to 3.3.
    drawBackWindow(canvas, camera, -0.45f, 0.45f, 1.15f, 1.95f, room.far, palette::timber);
    drawSideDoor(canvas, camera, room.right, 2.3f, 3.3f, 2.0f, rgb(110, 72, 44));

    for (float height : {0.75f, 1.3f, 1.85f}) {
        // Derives a starting place in the provision row from the height, so shelves above one
        // another don't repeat the same goods. Height 0.75 gives 7, which starts the left back
        // shelf with a loaf, while the right one starts at 10, place 2 in the row, with a crock.
        const int first = static_cast<int>(height * 10);
        backShelf(canvas, camera, room.left + 0.2f, -0.7f, height, room.far, first);
        backShelf(canvas, camera, 0.7f, room.right - 0.2f, height, room.far, first + 3);
        sideShelf(canvas, camera, room.left, room.far - 0.25f, 1.2f, height, first + 5);
        sideShelf(canvas, camera, room.right, room.far - 0.25f, 3.55f, height, first + 1);
    }
    // Sacks of flour and meal stand on the floor under the shelves.
    drawSack(canvas, camera, {-1.65f, 0, 3.6f}, 0.22f);
    // The nearer sack follows the farther one and may overlap it. All floor pieces come after the
    // shelves they stand in front of.
    drawSack(canvas, camera, {-1.7f, 0, 2.9f}, 0.24f);
    drawJar(canvas, camera, {1.6f, 0, 4.5f}, 0.16f, 0.4f, rgb(150, 92, 60));

    drawCeilingBeams(canvas, camera, room, {1.8f, 3.6f}, palette::timber);

    // A small dim room: only the window lights it.
    canvas.softEllipse({384, 300}, 700, 520, rgb(40, 34, 30), 0.5f, Blend::multiply);
    // The light follows the multiply layer above; the other way round the shaft itself would be
    // dimmed. Its edges and top repeat the window's, and with a reach of 2.6 from the wall at 5 it
    // lands on the floor at z = 2.4.
    lightShaft(canvas, camera, -0.45f, 0.45f, 1.95f, room.far, 2.6f, palette::daylight, 0.12f);
    lightGlow(canvas, camera.project({0, 1.55f, room.far}), 230, palette::daylight, 0.2f);
    canvas.vignette(0.8f);
}

namespace {

// The book helpers pick a colour with random.below(8), so that number and the length of this table
// must change together.
const Color bookColors[] = {rgb(128, 36, 32), rgb(46, 74, 110), rgb(62, 96, 58),  rgb(150, 110, 52),
                            rgb(96, 52, 86),  rgb(170, 140, 96), rgb(72, 44, 30), rgb(40, 60, 64)};

// Book spines on one shelf facing the viewer, from left to right.
void backBooks(Canvas& canvas, const Camera& camera, float left, float right, float bottom, float depth,
               Random& random)
{
    // The generator is passed by reference and carries on from shelf to shelf. One more or one
    // fewer draw in this loop therefore changes every later book in the same bookcase.
    float x = left;
    while (x < right) {
        const float thickness = random.uniform(0.045f, 0.1f);
        // A book that would stick out past the right end closes the shelf, so the gap left there
        // is narrower than that last drawn thickness. A shelf without width stays empty.
        if (x + thickness > right)
            break;
        const float height = random.uniform(0.26f, 0.36f);
        // About one book in fourteen leans. The lean moves both upper corners to the right by the
        // same projected amount, topShift.x - low.x, which is zero for an upright book.
        const float lean = random.below(14) == 0 ? 0.05f : 0.0f;
        const Color cover = bookColors[random.below(8)] * random.uniform(0.8f, 1.15f);
        const Point low = camera.project({x, bottom, depth});
        const Point high = camera.project({x + thickness, bottom + height, depth});
        const Point topShift = camera.project({x + lean, bottom + height, depth});
        canvas.fillPolygon({{low.x, low.y}, {high.x, low.y}, {high.x + topShift.x - low.x, high.y},
                            {topShift.x, high.y}},
                           linear({low.x, 0}, cover * 1.15f, {high.x, 0}, cover * 0.7f));
        // A thin brass line from 12 to 18 percent below the top of the spine.
        const float band = (low.y - high.y) * 0.12f;
        canvas.fillRect(low.x, high.y + band, high.x, high.y + band * 1.5f, solid(palette::brass * 0.8f), 0.8f);
        x += thickness + random.uniform(0, 0.01f);
        // About one time in seventeen a gap of 0.12 is left, as if a book had been taken out.
        if (random.below(17) == 0)
            x += 0.12f;
    }
}

// Book spines on one shelf of a side wall, their faces turned into the room.
void sideBooks(Canvas& canvas, const Camera& camera, float faceX, float far, float near, float bottom,
               Random& random)
{
    // The places of the books are settled first, from the far end to the near one, and drawn in
    // that order so that nearer spines overlap farther ones. Heights and colours are drawn from
    // the generator in the second loop, so merging the loops would change the look of every shelf.
    std::vector<std::pair<float, float>> spans;
    float z = far;
    while (z > near) {
        const float thickness = random.uniform(0.045f, 0.1f);
        if (z - thickness < near)
            break;
        spans.push_back({z - thickness, z});
        z -= thickness + random.uniform(0, 0.01f);
    }
    for (const auto& [from, to] : spans) {
        const float height = random.uniform(0.26f, 0.36f);
        const Color cover = bookColors[random.below(8)] * random.uniform(0.8f, 1.1f);
        const Point a = camera.project({faceX, bottom, from});
        const Point b = camera.project({faceX, bottom + height, to});
        fillFace(canvas, camera,
                 {{faceX, bottom, from}, {faceX, bottom, to}, {faceX, bottom + height, to}, {faceX, bottom + height, from}},
                 linear(a, cover * 1.1f, {b.x, a.y}, cover * 0.72f));
    }
}

// Fills the case shelf by shelf from the bottom, over a dark back panel. The seed decides the
// books, so two cases with the same measurements differ through it.
void drawBackBookcase(Canvas& canvas, const Camera& camera, float left, float right, float top, float wall,
                      std::uint64_t seed)
{
    const float depth = 0.34f;
    const float front = wall - depth;
    const BoxLook frame = shadedBox(woodGrain(rgb(92, 56, 32), 600), 1.1f, 0.9f, 0.7f, 0.65f);
    fillFace(canvas, camera, {{left, 0, wall - 0.01f}, {right, 0, wall - 0.01f}, {right, top, wall - 0.01f},
                              {left, top, wall - 0.01f}},
             woodGrain(rgb(54, 34, 22), 601));
    Random random(seed);
    // Shelves sit 0.44 apart and stop 0.3 below the top. With top 2.55 that gives five, at 0.12,
    // 0.56, 1.0, 1.44 and 1.88. The space above a board is 0.40, enough for the tallest book of
    // 0.36; a smaller spacing would push books into the next board.
    for (float shelf = 0.12f; shelf < top - 0.3f; shelf += 0.44f) {
        backBooks(canvas, camera, left + 0.05f, right - 0.05f, shelf + 0.04f, wall - 0.1f, random);
        drawBox(canvas, camera, {left, shelf, front}, {right, shelf + 0.04f, wall}, frame);
    }
    // The top and the two uprights come last so that they cover the ends of the shelves and give
    // the case a clean front frame.
    drawBox(canvas, camera, {left, top - 0.08f, front}, {right, top, wall}, frame);
    drawBox(canvas, camera, {left, 0, front}, {left + 0.06f, top, wall}, frame);
    drawBox(canvas, camera, {right - 0.06f, 0, front}, {right, top, wall}, frame);
}

// The same case turned to stand against a side wall, to the left or right of the eye. far and near
// bound it along the wall, and the spines are set back 0.04 from the front edge.
void drawSideBookcase(Canvas& canvas, const Camera& camera, float wallX, float far, float near, float top,
                      std::uint64_t seed)
{
    const float depth = 0.34f;
    const float inward = wallX < camera.eye.x ? 1.0f : -1.0f;
    const float front = wallX + inward * depth;
    const float low = std::min(wallX, front);
    const float high = std::max(wallX, front);
    const BoxLook frame = shadedBox(woodGrain(rgb(92, 56, 32), 610), 1.1f, 0.9f, 0.8f, 0.7f);
    fillFace(canvas, camera, {{wallX + inward * 0.01f, 0, near}, {wallX + inward * 0.01f, 0, far},
                              {wallX + inward * 0.01f, top, far}, {wallX + inward * 0.01f, top, near}},
             woodGrain(rgb(54, 34, 22), 611));
    Random random(seed);
    for (float shelf = 0.12f; shelf < top - 0.3f; shelf += 0.44f) {
        sideBooks(canvas, camera, front - inward * 0.04f, far - 0.02f, near + 0.02f, shelf + 0.04f, random);
        drawBox(canvas, camera, {low, shelf, near}, {high, shelf + 0.04f, far}, frame);
    }
    drawBox(canvas, camera, {low, top - 0.08f, near}, {high, top, far}, frame);
    // The near end gets the upright, painted last because it is closest to the viewer and covers
    // the ends of the shelf boards.
    drawBox(canvas, camera, {low, 0, near}, {high, top, near + 0.06f}, frame);
}

}  // namespace

// Lines the walls with bookcases, then furnishes the middle from back to front: rug, table, the
// things on it and finally the chairs on the near side.
void paintLibrary(Canvas& canvas)
{
    const Camera camera({0, 1.95f, 0}, 400, {384, 212});
    const RoomShell room{-3, 3, 3.0f, 6.6f, plasterWall(palette::plaster * 0.9f, 620),
                         plasterWall(palette::plaster * 0.8f, 621), plasterWall(palette::plaster * 0.62f, 622)};
    drawRoomShell(canvas, camera, room);
    drawPlanks(canvas, camera, room.left, room.right, room.far, 0, 0.3f, rgb(128, 84, 52), 623);
    drawPlanks(canvas, camera, room.left, room.right, room.far, room.height, 0.26f, rgb(130, 92, 60), 628);

    drawBackBookcase(canvas, camera, room.left + 0.05f, room.right - 0.05f, 2.55f, room.far, 624);
    // The side cases begin at room.far - 0.36, which leaves them just in front of the back case
    // with its depth of 0.34. Their near ends at 4.0 and 4.2 leave room for the door up to 3.6 on
    // the left and the opening's lintel up to 4.0 on the right.
    drawSideBookcase(canvas, camera, room.left, room.far - 0.36f, 4.0f, 2.55f, 625);
    drawSideDoor(canvas, camera, room.left, 2.6f, 3.6f, 2.1f, palette::oak);
    // The east side opens into the Great Room, warmer and brighter.
    fillFace(canvas, camera, {{room.right - 0.004f, 0, 2.6f}, {room.right - 0.004f, 0, 3.9f},
                              {room.right - 0.004f, 2.2f, 3.9f}, {room.right - 0.004f, 2.2f, 2.6f}},
             linear(camera.project({3, 2.2f, 3}), rgb(240, 208, 160), camera.project({3, 0, 3}), rgb(190, 140, 94)));
    // A lintel over the opening, standing out 0.12 from the wall and reaching 0.1 past the opening
    // at both ends.
    drawBox(canvas, camera, {room.right - 0.12f, 2.2f, 2.5f}, {room.right, 2.35f, 4.0f},
            shadedBox(woodGrain(palette::timber, 626)));
    drawSideBookcase(canvas, camera, room.right, room.far - 0.36f, 4.2f, 2.55f, 627);

    drawRug(canvas, camera, -1.5f, 2.2f, 1.5f, 5.6f, rgb(54, 74, 96), rgb(168, 128, 70));
    floorShadow(canvas, camera, -0.85f, 3.5f, 0.85f, 5.0f, 0.6f);
    drawTable(canvas, camera, -0.75f, 3.6f, 0.75f, 4.9f, 0.78f, rgb(86, 52, 30));
    drawCandle(canvas, camera, {0.4f, 0.78f, 4.5f}, 0.24f);
    // A stack of books, an inkwell and a quill.
    drawBox(canvas, camera, {-0.55f, 0.78f, 4.2f}, {-0.15f, 0.84f, 4.5f}, shadedBox(solid(rgb(46, 74, 110))));
    // The upper book starts at 0.84, where the lower one ends, and is smaller on every side. Both
    // heights build on the table top at 0.78, as do the candle and the ink.
    drawBox(canvas, camera, {-0.5f, 0.84f, 4.23f}, {-0.18f, 0.89f, 4.47f}, shadedBox(solid(rgb(62, 96, 58))));
    // The inkwell is projected once, and the pot and quill are then drawn with fixed canvas
    // offsets. They keep their size if the camera changes, unlike the books beside them.
    const Point ink = camera.project({0.05f, 0.78f, 4.3f});
    canvas.fillEllipse({ink.x, ink.y - 3}, 5, 4.5f, radial({ink.x - 2, ink.y - 6}, 8, rgb(80, 80, 100), rgb(10, 10, 20)));
    canvas.strokeLine({ink.x + 1, ink.y - 6}, {ink.x + 10, ink.y - 24}, 2.2f, 0.8f, solid(rgb(236, 228, 210)));
    floorShadow(canvas, camera, -0.95f, 2.9f, 0.95f, 3.5f, 0.45f);
    // The chairs stand at z = 3.25, nearer than the table's edge at 3.6, so they are painted after
    // everything on the table and their backs may cover part of it.
    drawChair(canvas, camera, -0.45f, 3.25f, ChairBack::near, rgb(96, 58, 34), rgb(122, 76, 46));
    drawChair(canvas, camera, 0.45f, 3.25f, ChairBack::near, rgb(96, 58, 34), rgb(122, 76, 46));

    drawCeilingBeams(canvas, camera, room, {1.8f, 3.8f, 5.8f}, palette::timber);
    lightGlow(canvas, camera.project({3, 1.0f, 3.2f}), 160, rgb(255, 214, 150), 0.12f);
    lightGlow(canvas, camera.project({0.4f, 1.05f, 4.5f}), 230, palette::candleLight, 0.16f);
    canvas.vignette(0.6f);
}

namespace {

// Bricks in running bond on a face of the chimney breast.
void brickWall(Canvas& canvas, const Camera& camera, float left, float right, float bottom, float top, float depth,
               Color brick, std::uint64_t seed)
{
    // The face is first filled with the brick colour at half brightness, and each brick leaves
    // 0.012 free on every side. The dark ground showing through makes joints 0.024 wide.
    const float course = 0.16f;
    const float length = 0.34f;
    Random random(seed);
    const Point low = camera.project({left, bottom, depth});
    const Point high = camera.project({right, top, depth});
    canvas.fillRect(low.x, high.y, high.x, low.y, solid(brick * 0.5f));
    int row = 0;
    // Stopping 0.01 short of the top keeps rounding from adding a sliver of a course: a height of
    // 3.2 holds exactly 20 courses of 0.16. When the height doesn't divide evenly, as with 1.2,
    // the last course is cut off at the top by the std::min below.
    for (float y = bottom; y < top - 0.01f; y += course, ++row) {
        // Odd rows start half a brick further left, and the part outside the wall is cut off by
        // std::max. Their first brick thus runs from left to left + 0.17, and the upright joints
        // alternate from row to row.
        const float offset = row % 2 == 0 ? 0 : -length / 2;
        for (float x = left + offset; x < right; x += length) {
            const Point a = camera.project({std::max(x, left) + 0.012f, y + 0.012f, depth});
            const Point b = camera.project({std::min(x + length, right) - 0.012f, std::min(y + course, top) - 0.012f, depth});
            const Color tone = brick * random.uniform(0.82f, 1.12f);
            canvas.fillRect(a.x, b.y, b.x, a.y,
                            mottled(linear({0, b.y}, tone * 1.08f, {0, a.y}, tone * 0.9f), 0.1f, 3,
                                    static_cast<std::uint32_t>(random.below(1000))));
        }
    }
}

// Takes a base already in canvas coordinates and sizes in canvas units. The seven points outline a
// lopsided tongue with its tip slightly right of centre, and the additive ellipse near the foot
// makes a hot core over the fill.
void drawFlame(Canvas& canvas, Point base, float width, float height)
{
    const std::vector<Point> tongue{{base.x - width / 2, base.y},
                                    {base.x - width * 0.45f, base.y - height * 0.4f},
                                    {base.x - width * 0.1f, base.y - height * 0.8f},
                                    {base.x + width * 0.05f, base.y - height},
                                    {base.x + width * 0.2f, base.y - height * 0.6f},
                                    {base.x + width * 0.5f, base.y - height * 0.3f},
                                    {base.x + width / 2, base.y}};
    canvas.fillPolygon(tongue, linear(base, rgb(255, 236, 150), {base.x, base.y - height}, rgb(230, 90, 30)));
    canvas.softEllipse({base.x, base.y - height * 0.2f}, width * 0.35f, height * 0.3f, rgb(255, 250, 220), 0.8f,
                       Blend::add);
}

// Drawn from back to front around a canvas point at the middle of the belly. The spout comes first
// so that the belly covers its root, then lid, knob and handle, and last a glow from the fire on
// the underside.
void drawKettle(Canvas& canvas, Point centre, float size)
{
    const Color soot = rgb(30, 28, 28);
    canvas.strokeLine({centre.x + size * 0.8f, centre.y + size * 0.05f}, {centre.x + size * 1.35f, centre.y - size * 0.45f},
                      size * 0.22f, size * 0.1f, solid(soot * 0.9f));
    canvas.fillEllipse(centre, size, size * 0.78f,
                       radial(centre + Point{-size * 0.35f, -size * 0.35f}, size * 1.6f, rgb(84, 76, 74), soot * 0.5f));
    canvas.fillEllipse({centre.x, centre.y - size * 0.72f}, size * 0.55f, size * 0.16f, solid(rgb(80, 72, 70)));
    canvas.fillEllipse({centre.x, centre.y - size * 0.86f}, size * 0.12f, size * 0.09f, solid(rgb(90, 82, 80)));
    std::vector<Point> handle;
    for (int step = 0; step <= 20; ++step) {
        // Angles from pi to 2 pi have a negative sine, which on the canvas means upwards, so the
        // arc bulges over the lid. Its top lies 0.6 + 0.75 = 1.35 sizes above the centre.
        const float angle = pi + pi * static_cast<float>(step) / 20;
        handle.push_back({centre.x + std::cos(angle) * size * 0.85f, centre.y - size * 0.6f + std::sin(angle) * size * 0.75f});
    }
    canvas.strokePath(handle, size * 0.08f, solid(soot));
    canvas.softEllipse({centre.x + size * 0.1f, centre.y + size * 0.6f}, size * 0.8f, size * 0.25f, palette::fireLight,
                       0.3f, Blend::add);
}

// Paints the chimney breast as a solid brick face and then lays the opening, the hearth and the
// fire over it. The stone arch follows the hearth so that it covers its edges, and the mantel
// comes after everything in the opening. The breast stands 0.45 out from the given wall depth.
void drawFireplace(Canvas& canvas, const Camera& camera, float wall)
{
    const float front = wall - 0.45f;
    const float left = -1.5f;
    const float right = 1.5f;
    const float top = 3.2f;
    const Color brick = rgb(176, 158, 134);
    // The chimney breast's sides, then its face with the opening cut out of it.
    for (float x : {left, right}) {
        const Point a = camera.project({x, 0, front});
        const Point b = camera.project({x, top, front});
        const Point c = camera.project({x, top, wall});
        const Point d = camera.project({x, 0, wall});
        canvas.fillPolygon({a, b, c, d}, mottled(solid(brick * 0.62f), 0.1f, 4, 700));
    }
    brickWall(canvas, camera, left, right, 0, top, front, brick, 701);
    // Soot darkens the breast towards the ceiling.
    const Point breastTop = camera.project({0, top, front});
    // A multiply layer that is dim at the top and white at the floor. White leaves the colour
    // below unchanged, so the darkening fades out downwards. It goes on before the opening, the
    // arch and the mantel, which therefore keep their own colours.
    const Point breastBottom = camera.project({0, 0, front});
    canvas.fillPolygon({camera.project({left, top, front}), camera.project({right, top, front}),
                        camera.project({right, 0, front}), camera.project({left, 0, front})},
                       linear(breastTop, rgb(130, 120, 112), breastBottom, Color{1, 1, 1}), 1, Blend::multiply);

    const float openingRadius = 0.78f;
    const float spring = 0.75f;
    const std::vector<Point> opening = archOutline(camera, 0, openingRadius, spring, front);
    // A point on the back wall that serves as the centre for the glow of the embers, which is
    // moved 30 canvas units down from it.
    const Point inside = camera.project({0, 0.6f, wall});
    canvas.fillPolygon(opening, linear({0, opening[20].y}, rgb(30, 22, 18), {0, opening.front().y}, rgb(70, 40, 24)));
    // The soot-blackened back of the hearth, lit from below by the embers.
    brickWall(canvas, camera, -openingRadius + 0.1f, openingRadius - 0.1f, 0, 1.2f, wall - 0.1f, rgb(70, 52, 40), 702);
    canvas.softEllipse({inside.x, inside.y + 30}, 120, 70, palette::fireLight, 0.45f, Blend::add);
    // Drawn at a depth 0.01 in front of the face. With a radius of 0.78 above a spring of 0.75 the
    // opening peaks at 1.53, and the stones reach 1.73, where the mantel's lower edge at 1.72 just
    // covers them.
    drawArchStones(canvas, camera, 0, openingRadius, spring, front - 0.01f, 0.2f, brick * 1.08f);

    // Hearthstone, ashes and a low fire.
    drawBox(canvas, camera, {-1.15f, 0, front - 0.35f}, {1.15f, 0.1f, front},
            shadedBox(mottled(solid(rgb(150, 138, 124)), 0.1f, 6, 703), 1.1f, 0.85f, 0.7f, 0.7f));
    // The ash bed is the anchor for the embers and flames. They are placed by canvas offsets from
    // this point, so moving the ashes moves them as well, while the logs have projected ends of
    // their own.
    const Point ash = camera.project({0, 0.06f, wall - 0.3f});
    canvas.fillEllipse({ash.x, ash.y}, 70, 16, mottled(solid(rgb(120, 112, 106)), 0.2f, 3, 704));
    const Point logLeft = camera.project({-0.35f, 0.1f, wall - 0.28f});
    const Point logRight = camera.project({0.35f, 0.1f, wall - 0.28f});
    canvas.strokeLine(logLeft, {logRight.x, logRight.y - 6}, 12, 10, streaked(solid(rgb(70, 44, 28)), 0.25f, 4, 1, 705));
    canvas.strokeLine({logLeft.x + 10, logLeft.y - 8}, {logRight.x - 16, logRight.y + 2}, 10, 10,
                      streaked(solid(rgb(58, 36, 24)), 0.25f, 4, 1, 706));
    Random random(707);
    // Forty embers scattered up to 55 units to either side, inside the ash ellipse's half width of
    // 70, with varying size and opacity.
    for (int ember = 0; ember < 40; ++ember) {
        const Point spot{ash.x + random.uniform(-55, 55), ash.y + random.uniform(-8, 6)};
        canvas.fillEllipse(spot, random.uniform(1.2f, 2.6f), random.uniform(0.8f, 1.6f), solid(rgb(255, 120, 40)),
                           random.uniform(0.5f, 1));
    }
    // More ashes than flames: a few low tongues of fire.
    for (const auto& [offset, size] : {std::pair{-20.0f, 0.55f}, {-4.0f, 0.75f}, {12.0f, 0.5f}, {26.0f, 0.4f}})
        drawFlame(canvas, {ash.x + offset, ash.y - 4}, 15 * size, 30 * size);

    // Kettle on a chain from an iron bar across the throat of the chimney.
    const Point barLeft = camera.project({-0.6f, 1.45f, wall - 0.2f});
    const Point barRight = camera.project({0.6f, 1.45f, wall - 0.2f});
    canvas.strokeLine(barLeft, barRight, 4, 4, solid(palette::iron));
    const Point kettle = camera.project({0, 0.86f, wall - 0.25f});
    // Links go down from the bar every 6 units, each a light ellipse with a dark one inside it so
    // that it reads as a ring. They stop 34 units above the kettle's centre, close to the top of
    // its handle at 1.35 * 27 = 36.5, so this number depends on the kettle's size below.
    for (float y = barLeft.y; y < kettle.y - 34; y += 6) {
        canvas.fillEllipse({kettle.x, y + 3}, 2.4f, 3.6f, solid(rgb(110, 100, 92)));
        canvas.fillEllipse({kettle.x, y + 3}, 1.0f, 2.2f, solid(rgb(40, 30, 26)));
    }
    drawKettle(canvas, kettle, 27);

    // The mantel with a few pots on it.
    drawBox(canvas, camera, {left - 0.12f, 1.72f, front - 0.14f}, {right + 0.12f, 1.84f, front + 0.02f},
            shadedBox(woodGrain(palette::timber, 708)));
    // The pots stand at y = 1.84, the top of the mantel, so they must be moved with it.
    drawJar(canvas, camera, {-1.1f, 1.84f, front - 0.05f}, 0.09f, 0.22f, rgb(150, 92, 60));
    drawJar(canvas, camera, {-0.75f, 1.84f, front - 0.05f}, 0.07f, 0.16f, rgb(96, 120, 132));
    drawJar(canvas, camera, {0.95f, 1.84f, front - 0.05f}, 0.11f, 0.14f, rgb(178, 140, 90));
}

// The old, nearly broken door to the pantry: planks gone crooked, one hanging loose.
void drawBrokenDoor(Canvas& canvas, const Camera& camera, float wallX, float near, float far, float height)
{
    // The door is built in flat layers, each lying a little further into the room: frame, dark
    // opening, planks, then battens. Since the offsets are added to x, the function suits a wall
    // on the left side of a room.
    const float x = wallX + 0.005f;
    fillFace(canvas, camera, {{x, 0, near - 0.12f}, {x, 0, far + 0.12f}, {x, height + 0.12f, far + 0.12f},
                              {x, height + 0.12f, near - 0.12f}},
             woodGrain(palette::timber * 0.7f, 720));
    fillFace(canvas, camera, {{x + 0.001f, 0, near}, {x + 0.001f, 0, far}, {x + 0.001f, height, far},
                              {x + 0.001f, height, near}},
             solid(rgb(24, 18, 14)));
    const int planks = 4;
    // Skew shifts the lower end of a plank along the wall while its upper end stays put, so it
    // seems to swing from the top. Shortfall shortens it at both ends, 0.3 of it at the bottom and
    // 0.4 at the top.
    const float skew[planks] = {0, 0.04f, -0.02f, 0.16f};
    const float shortfall[planks] = {0, 0.2f, 0.05f, 0.45f};
    for (int plank = 0; plank < planks; ++plank) {
        // Each plank takes a quarter of the width less 0.015 at both sides. For near 3.2 and far
        // 4.3 the last one spans 4.04 to 4.285 at the top but 4.20 to 4.445 at the bottom, and
        // with its shortfall of 0.45 and a height of 2.05 it reaches from 0.175 to 1.87.
        const float from = near + (far - near) * plank / planks + 0.015f;
        const float to = near + (far - near) * (plank + 1) / planks - 0.015f;
        const float bottom = 0.04f + shortfall[plank] * 0.3f;
        const float top = height - shortfall[plank] * 0.4f;
        fillFace(canvas, camera,
                 {{x + 0.002f, bottom, from + skew[plank]}, {x + 0.002f, bottom, to + skew[plank]},
                  {x + 0.002f, top, to}, {x + 0.002f, top, from}},
                 woodGrain(rgb(120, 92, 64) * (0.8f + 0.07f * static_cast<float>(plank)), 721 + static_cast<std::uint32_t>(plank)));
    }
    fillFace(canvas, camera, {{x + 0.003f, 1.5f, near + 0.05f}, {x + 0.003f, 1.58f, far - 0.1f},
                              {x + 0.003f, 1.66f, far - 0.1f}, {x + 0.003f, 1.58f, near + 0.05f}},
             woodGrain(rgb(104, 80, 56), 725));
    // The lower batten falls towards the far side while the upper one rises, and it ends 0.2
    // earlier.
    fillFace(canvas, camera, {{x + 0.003f, 0.5f, near + 0.05f}, {x + 0.003f, 0.42f, far - 0.3f},
                              {x + 0.003f, 0.5f, far - 0.3f}, {x + 0.003f, 0.58f, near + 0.05f}},
             woodGrain(rgb(104, 80, 56), 726));
}

// One projected point anchors the whole heap, and the rest are canvas offsets from it, so the
// group keeps its size at any distance. The spot's y has to be the height of the table top.
void drawVegetables(Canvas& canvas, const Camera& camera, Vec3 spot)
{
    const Point centre = camera.project(spot);
    canvas.fillEllipse({centre.x - 18, centre.y - 9}, 13, 11,
                       radial({centre.x - 22, centre.y - 15}, 18, rgb(170, 206, 110), rgb(70, 110, 50)));
    // Each carrot lies 5 units further right and a little higher than the last. The root tapers
    // from 6 to 1.5, and the green stroke starts from the same thick end and goes up to the left.
    for (int carrot = 0; carrot < 3; ++carrot) {
        const float shift = static_cast<float>(carrot) * 5;
        canvas.strokeLine({centre.x + 4 + shift, centre.y - 4 - shift * 0.3f}, {centre.x + 30 + shift, centre.y - 1},
                          6, 1.5f, solid(rgb(230, 120, 40)));
        canvas.strokeLine({centre.x + 4 + shift, centre.y - 4 - shift * 0.3f}, {centre.x - 2 + shift, centre.y - 12},
                          2, 1, solid(rgb(90, 150, 60)));
    }
    canvas.fillEllipse({centre.x + 46, centre.y - 6}, 8, 7, radial({centre.x + 43, centre.y - 9}, 10, rgb(240, 220, 180), rgb(170, 130, 90)));
}

// x and z give the axis of the barrel, but the outline is taken at z - radius, the side nearest to
// the viewer. The half width comes from a projected radius, so it shrinks with distance.
void drawBarrel(Canvas& canvas, const Camera& camera, float x, float z, float radius, float height)
{
    const Point foot = camera.project({x, 0, z - radius});
    const Point head = camera.project({x, height, z - radius});
    const float half = camera.project({x + radius, 0, z - radius}).x - foot.x;
    const float bulge = half * 0.12f;
    const float rise = foot.y - head.y;
    std::vector<Point> body;
    // The left side is walked upwards and the right side back down, which closes the outline
    // without crossing. The sine adds nothing at the ends and the full bulge halfway, so the
    // barrel is 12 percent wider in the middle.
    for (int step = 0; step <= 12; ++step) {
        const float t = static_cast<float>(step) / 12;
        body.push_back({foot.x - half - bulge * std::sin(pi * t), foot.y - rise * t});
    }
    for (int step = 12; step >= 0; --step) {
        const float t = static_cast<float>(step) / 12;
        body.push_back({foot.x + half + bulge * std::sin(pi * t), foot.y - rise * t});
    }
    const Color wood = rgb(140, 94, 56);
    canvas.fillPolygon(body, streaked(linear({foot.x - half, 0}, wood * 1.15f, {foot.x + half, 0}, wood * 0.5f), 0.15f, 1.5f, 30, 750));
    for (float share : {-0.5f, 0.0f, 0.5f})
        canvas.strokeLine({foot.x + half * share, foot.y}, {foot.x + half * share, head.y}, 1, 1, solid(wood * 0.45f), 0.6f);
    // The hoops sit at 15 and 85 percent of the height, where the sine of the outline is about
    // 0.45. Widening them by half the bulge therefore makes them end close to the barrel's edge.
    for (float share : {0.15f, 0.85f}) {
        const float y = foot.y - rise * share;
        canvas.strokeLine({foot.x - half - bulge * 0.5f, y}, {foot.x + half + bulge * 0.5f, y}, 4, 4, solid(palette::iron));
    }
    // The head is painted last because it covers the flat upper edge of the body and the tops of
    // the stave lines. The second, smaller ellipse leaves a rim around it.
    canvas.fillEllipse(head, half, half * 0.3f, solid(wood * 0.8f));
    canvas.fillEllipse(head, half * 0.85f, half * 0.24f, streaked(solid(wood * 0.95f), 0.15f, 10, 1.5f, 751));
}

// The far pair of legs is drawn before the near pair, and the seat goes over both. The legs take
// up x - 0.14 to x + 0.14 and z - 0.14 to z + 0.18, and the seat overhangs them by 0.04 on every
// side.
void drawStool(Canvas& canvas, const Camera& camera, float x, float z)
{
    const BoxLook wood = shadedBox(woodGrain(rgb(110, 70, 40), 760));
    for (const auto& [dx, dz] : {std::pair{-0.14f, 0.14f}, {0.1f, 0.14f}, {-0.14f, -0.14f}, {0.1f, -0.14f}})
        drawBox(canvas, camera, {x + dx, 0, z + dz}, {x + dx + 0.04f, 0.5f, z + dz + 0.04f}, wood);
    drawBox(canvas, camera, {x - 0.18f, 0.5f, z - 0.18f}, {x + 0.18f, 0.56f, z + 0.22f}, wood);
}

}  // namespace

// Draws the door and the fireplace on the walls first, then the table, herbs, barrel and stool in
// front of them. Shade and firelight are laid over the finished room.
void paintKitchen(Canvas& canvas)
{
    const Camera camera({0, 1.6f, 0}, 400, {384, 226});
    const RoomShell room{-3, 3, 3.2f, 6.5f, plasterWall(palette::plaster * 0.88f, 730),
                         plasterWall(palette::plaster * 0.8f, 731), plasterWall(palette::plaster * 0.6f, 732)};
    drawRoomShell(canvas, camera, room);
    drawFlagstoneFloor(canvas, camera, room.left, room.right, room.far, 0.45f, rgb(128, 114, 96), 733);
    drawCornerPosts(canvas, camera, room, palette::timber);
    drawBrokenDoor(canvas, camera, room.left, 3.2f, 4.3f, 2.05f);
    drawFireplace(canvas, camera, room.far);

    // A work table along the east wall with the day's vegetables.
    floorShadow(canvas, camera, 1.6f, 3.6f, 2.8f, 5.4f, 0.55f);
    drawTable(canvas, camera, 1.7f, 3.6f, 2.75f, 5.4f, 0.86f, rgb(150, 110, 72));
    drawVegetables(canvas, camera, {2.05f, 0.86f, 4.3f});
    drawJar(canvas, camera, {2.45f, 0.86f, 5.0f}, 0.1f, 0.2f, rgb(96, 120, 132));
    // Herbs drying from the beam above the table.
    drawCeilingBeams(canvas, camera, room, {2.3f, 4.6f}, palette::timber);
    // The herbs follow the beams because they hang in front of the one at z = 4.6; drawn earlier
    // they would disappear under it.
    Random random(741);
    for (int bunch = 0; bunch < 3; ++bunch) {
        const Point hook = camera.project({1.85f + static_cast<float>(bunch) * 0.32f, 2.96f, 4.6f});
        canvas.strokeLine(hook, {hook.x, hook.y + 16}, 1.2f, 1.2f, solid(rgb(140, 110, 70)));
        for (int sprig = 0; sprig < 9; ++sprig) {
            // Sprigs fan out from a common knot 16 units below the hook to random tips between 36
            // and 52 units below it. The red tie is drawn after them, from 14 to 18, so it covers
            // the point where they meet.
            const Point tip{hook.x + random.uniform(-10, 10), hook.y + random.uniform(36, 52)};
            const Color tone = mix(rgb(96, 130, 62), rgb(150, 150, 80), random.uniform(0, 1));
            canvas.strokeLine({hook.x, hook.y + 16}, tip, 2.2f, 1, solid(tone));
            canvas.fillEllipse(tip, 2.5f, 4, solid(tone * 1.1f));
        }
        canvas.fillRect(hook.x - 3, hook.y + 14, hook.x + 3, hook.y + 18, solid(rgb(170, 60, 50)));
    }
    drawBarrel(canvas, camera, -2.35f, 5.3f, 0.32f, 0.85f);
    drawStool(canvas, camera, 1.3f, 3.4f);

    const Point hearth = camera.project({0, 0.4f, room.far - 0.3f});
    // Both multiply layers darken the room before the firelight is added, which keeps the fire's
    // glow at full strength. The second begins with white at y = 330, so the shade on the lower
    // part of the picture starts without a visible edge.
    canvas.softEllipse({384, 280}, 700, 480, rgb(60, 46, 38), 0.3f, Blend::multiply);
    canvas.fillRect(0, 330, pictureWidth, pictureHeight, linear({0, 330}, Color{1, 1, 1}, {0, 528}, rgb(150, 130, 116)), 1,
                    Blend::multiply);
    // The fire lights the room from low down; the kettle above it stays sooty.
    canvas.softEllipse(hearth, 340, 300, palette::fireLight, 0.2f, Blend::add);
    canvas.softEllipse({hearth.x, hearth.y + 30}, 90, 40, palette::fireLight, 0.25f, Blend::add);
    canvas.vignette(0.6f);
}

namespace {

// A wall candle in a brass holder on the back wall.
void drawSconce(Canvas& canvas, const Camera& camera, float x, float y, float depth)
{
    // The plate and bracket have fixed canvas sizes around the projected point, while the candle
    // is placed in room units, 0.08 in front of the wall and just above the bracket.
    const Point plate = camera.project({x, y, depth});
    canvas.fillEllipse(plate, 5, 9, solid(palette::brass * 0.8f));
    canvas.fillRect(plate.x - 6, plate.y + 2, plate.x + 6, plate.y + 5, solid(palette::brass));
    drawCandle(canvas, camera, {x, y + 0.02f, depth - 0.08f}, 0.14f);
}

// A hanging on a side wall at x = wallX: a red field with a golden tree.
void drawTapestry(Canvas& canvas, const Camera& camera, float wallX, float near, float far, float bottom, float top)
{
    // Maps a place on the hanging, given along the wall and in height, to a room point 0.01 to the
    // right of the wall. The offset assumes a wall on the left.
    const auto onWall = [&](float z, float y) { return Vec3{wallX + 0.01f, y, z}; };
    fillFace(canvas, camera, {onWall(near, bottom), onWall(far, bottom), onWall(far, top), onWall(near, top)},
             mottled(solid(rgb(128, 40, 36)), 0.1f, 8, 804));
    const float inset = 0.1f;
    std::vector<Vec3> border{onWall(near + inset, bottom + inset), onWall(far - inset, bottom + inset),
                             onWall(far - inset, top - inset), onWall(near + inset, top - inset)};
    std::vector<Point> outline;
    for (const Vec3& corner : border)
        outline.push_back(camera.project(corner));
    // The list holds each corner once, and the final true joins the last corner to the first. The
    // rings below stop one step short of a full turn for the same reason.
    canvas.strokePath(outline, 2.5f, solid(rgb(210, 170, 84)), 0.9f, true);
    // Three interlaced rings, the house's own emblem.
    const float middle = (near + far) / 2;
    const float height = top - bottom;
    const float ring = (far - near) * 0.2f;
    for (int index = 0; index < 3; ++index) {
        // Puts the ring centres at 90, 210 and 330 degrees, one above and two below. They lie 0.62
        // of a radius from the middle, so two centres are about 1.07 radii apart and the rings
        // overlap. For a hanging from 4.3 to 6.3 the radius is 0.4 and the top ring is centred
        // 0.25 above the middle.
        const float turn = pi / 2 + 2 * pi * static_cast<float>(index) / 3;
        const float centreZ = middle + std::cos(turn) * ring * 0.62f;
        const float centreY = bottom + height * 0.5f + std::sin(turn) * ring * 0.62f;
        std::vector<Point> circle;
        for (int step = 0; step < 48; ++step) {
            const float angle = 2 * pi * static_cast<float>(step) / 48;
            circle.push_back(camera.project(onWall(centreZ + std::cos(angle) * ring, centreY + std::sin(angle) * ring)));
        }
        canvas.strokePath(circle, 3.2f, solid(rgb(210, 170, 84)), 1, true);
    }
    const Point rodLeft = camera.project(onWall(near - 0.1f, top + 0.05f));
    const Point rodRight = camera.project(onWall(far + 0.1f, top + 0.05f));
    canvas.strokeLine(rodLeft, rodRight, 4, 3, solid(palette::timber));
}

}  // namespace

// Starts with the arches and the view through them, then the wall fittings, and then the table
// group from back to front. The far chair precedes the table, while the side chairs, candles and
// bowl follow it.
void paintGreatRoom(Canvas& canvas)
{
    // Facing south: the three arches to the entryway, the library door on the right.
    const Camera camera({0, 2.0f, 0}, 390, {384, 200});
    const RoomShell room{-3.6f, 3.6f, 3.3f, 7.5f, plasterWall(palette::plaster * 0.95f, 800),
                         plasterWall(palette::plaster * 0.84f, 801), plasterWall(palette::plaster * 0.66f, 802)};
    drawRoomShell(canvas, camera, room);
    drawPlanks(canvas, camera, room.left, room.right, room.far, 0, 0.34f, rgb(140, 92, 56), 803);

    // Through the arches: the entryway, lit by its open door.
    const Shader beyond = linear(camera.project({0, 2.5f, room.far}), rgb(236, 206, 160), camera.project({0, 0, room.far}),
                                 rgb(160, 124, 90));
    // The same arch is filled twice, at the wall and again this much deeper. The deeper outline
    // projects smaller, so a band of the first fill stays visible around it and reads as the
    // thickness of the wall. The order must not be swapped, or the first fill would hide the view.
    const float thickness = 0.35f;
    for (float centre : {-2.2f, 0.0f, 2.2f}) {
        // The reveal: the wall's thickness seen inside the arch.
        canvas.fillPolygon(archOutline(camera, centre, 0.72f, 1.8f, room.far), plasterWall(palette::plaster * 0.62f, 806));
        canvas.fillPolygon(archOutline(camera, centre, 0.72f, 1.8f, room.far + thickness), beyond);
        const Point floorLeft = camera.project({centre - 0.72f, 0, room.far + thickness});
        const Point floorRight = camera.project({centre + 0.72f, 0, room.far + thickness});
        canvas.fillRect(floorLeft.x, floorLeft.y - 12, floorRight.x, floorLeft.y, solid(rgb(150, 132, 110)), 0.9f);
    }
    // The open door stands 3 units behind the back wall, in line with the middle arch. Its right
    // edge is projected and the left one mirrored around door.x. Nothing clips it, so it must stay
    // narrow enough to fit inside that arch; its half width is 0.42 against the arch's 0.72.
    const Point door = camera.project({0, 0, room.far + 3});
    const Point doorTop = camera.project({0.42f, 2.0f, room.far + 3});
    canvas.fillRect(door.x - (doorTop.x - door.x), doorTop.y, doorTop.x, door.y - 8,
                    linear({0, doorTop.y}, rgb(176, 206, 222), {0, door.y}, rgb(110, 150, 76)));
    for (float centre : {-2.2f, 0.0f, 2.2f})
        drawArchStones(canvas, camera, centre, 0.72f, 1.8f, room.far - 0.01f, 0.18f, palette::stone * 1.12f);
    // The sconces hang midway between the arch centres at -2.2, 0 and 2.2.
    for (float x : {-1.1f, 1.1f})
        drawSconce(canvas, camera, x, 1.75f, room.far);

    drawSideDoor(canvas, camera, room.right, 4.0f, 5.0f, 2.0f, palette::oak);
    drawCornerPosts(canvas, camera, room, palette::timber);
    drawTapestry(canvas, camera, room.left, 4.3f, 6.3f, 1.0f, 2.7f);

    drawRug(canvas, camera, -2.6f, 2.8f, 2.6f, 6.2f, rgb(128, 44, 36), rgb(188, 146, 76));
    floorShadow(canvas, camera, -1.9f, 3.8f, 1.9f, 4.9f, 0.55f);
    // The far chair at z = 5.2 is partly covered by the table, which ends at 4.8. The chairs at
    // the ends stand at 2.02, outside the table's half width of 1.7, with their backs turned
    // outwards.
    drawChair(canvas, camera, 0, 5.2f, ChairBack::far, rgb(92, 56, 32), rgb(130, 50, 40));
    drawTable(canvas, camera, -1.7f, 3.9f, 1.7f, 4.8f, 0.78f, rgb(106, 66, 38));
    drawChair(canvas, camera, -2.02f, 4.35f, ChairBack::left, rgb(92, 56, 32), rgb(130, 50, 40));
    drawChair(canvas, camera, 2.02f, 4.35f, ChairBack::right, rgb(92, 56, 32), rgb(130, 50, 40));
    for (float x : {-1.0f, 1.0f})
        drawCandle(canvas, camera, {x, 0.78f, 4.35f}, 0.22f);
    // The bowl and its fruit are canvas offsets from one point on the table top. The fruit sits 12
    // units up against the bowl's 5 and is painted later, so it rises out of the bowl.
    const Point bowl = camera.project({0, 0.78f, 4.3f});
    canvas.fillEllipse({bowl.x, bowl.y - 5}, 28, 10, radial({bowl.x - 6, bowl.y - 9}, 30, rgb(200, 170, 120), rgb(110, 80, 50)));
    for (const auto& [dx, tint] : {std::pair{-11.0f, rgb(190, 50, 40)}, {3.0f, rgb(210, 170, 60)}, {15.0f, rgb(150, 40, 50)}})
        canvas.fillEllipse({bowl.x + dx, bowl.y - 12}, 8, 7, radial({bowl.x + dx - 2, bowl.y - 15}, 9, tint * 1.3f, tint * 0.7f));

    drawCeilingBeams(canvas, camera, room, {2.2f, 4.4f, 6.6f}, palette::timber);
    lightGlow(canvas, camera.project({0, 1.3f, room.far}), 280, palette::daylight, 0.06f);
    lightGlow(canvas, camera.project({0, 1.1f, 4.35f}), 260, palette::candleLight, 0.12f);
    canvas.vignette(0.55f);
}

namespace {

// The cross-section of a barrel vault as half an ellipse above the springing height. Angle 0 is
// its right foot, pi / 2 the crown at spring + rise and pi the left foot. The entryway uses 2.5,
// 2.2 and 1.3, which puts the crown at 3.5.
struct Vault {
    float halfWidth;
    float spring;
    float rise;
    Vec3 at(float angle, float z) const
    {
        return {std::cos(angle) * halfWidth, spring + std::sin(angle) * rise, z};
    }
};

// Three rings, their centres on a small triangle, as carved into the vault.
void drawRings(Canvas& canvas, const Camera& camera, const Vault& vault, float angle, float z, float size)
{
    // The rings are laid out on the unrolled vault and then bent onto it. A length across the
    // vault becomes an angle by dividing by halfWidth, which is exact at the crown; towards the
    // sides the same angle covers less of the curve, so rings there come out a little narrower.
    const Color wood = rgb(196, 150, 96);
    const float ringRadius = size;
    const float spread = size * 0.62f;
    for (int ring = 0; ring < 3; ++ring) {
        const float turn = pi / 2 + 2 * pi * static_cast<float>(ring) / 3;
        const float centreAngle = angle + std::cos(turn) * spread / vault.halfWidth;
        const float centreZ = z + std::sin(turn) * spread;
        std::vector<Point> outline;
        for (int step = 0; step < 72; ++step) {
            const float around = 2 * pi * static_cast<float>(step) / 72;
            outline.push_back(camera.project(vault.at(centreAngle + std::cos(around) * ringRadius / vault.halfWidth,
                                                      centreZ + std::sin(around) * ringRadius)));
        }
        // Line width falls with depth to match the perspective: at z = 2.1 it is about 4.5 units
        // and at 3.9 about 2.8. The wider dark stroke goes first and stays visible as an edge
        // along the lighter one.
        const float width = 13 / (z + 0.8f);
        canvas.strokePath(outline, width * 1.8f, solid(rgb(120, 84, 50)), 0.8f, true);
        canvas.strokePath(outline, width, solid(wood), 1, true);
    }
}

}  // namespace

// Puts up the walls, closes them with the vault and its ribs, and then lays the floor, the arches
// and the furnishings. The lamps come after the surfaces they shine on.
void paintEntryway(Canvas& canvas)
{
    // Facing north: the arches to the Great Room under the vaulted ceiling.
    const Camera camera({0, 1.4f, 0}, 360, {384, 318});
    const float far = 6.0f;
    // The walls below take their height from vault.spring and their sides from the same half width
    // of 2.5, so the vault rests exactly on them. A new half width must be changed in both places.
    const Vault vault{2.5f, 2.2f, 1.3f};
    const RoomShell walls{-2.5f, 2.5f, vault.spring, far, plasterWall(palette::plaster * 0.86f, 900),
                          plasterWall(palette::plaster * 0.76f, 901), plasterWall(palette::plaster, 902)};
    drawRoomShell(canvas, camera, walls);
    // The vault as narrow strips across the room, each shaded by how it faces the light.
    const int strips = 48;
    for (int strip = 0; strip < strips; ++strip) {
        const float from = pi * static_cast<float>(strip) / strips;
        const float to = pi * static_cast<float>(strip + 1) / strips;
        // The sine of a strip's middle angle is about 0 at the feet and 1 at the crown. The first
        // strip gives 0.033 and a tone of about 0.56, and the strips beside the crown reach about
        // 0.95.
        const float facing = std::sin((from + to) / 2);
        const Color tone = palette::plaster * (0.55f + 0.4f * facing);
        fillFace(canvas, camera, {vault.at(from, 0), vault.at(to, 0), vault.at(to, far), vault.at(from, far)},
                 plasterWall(tone, 903));
    }
    // The lunette of the back wall under the vault.
    std::vector<Point> lunette;
    for (int step = 0; step <= strips; ++step)
        lunette.push_back(camera.project(vault.at(pi * static_cast<float>(step) / strips, far)));
    // The curve ends at both feet at the height of the springing, so the line that closes the
    // polygon coincides with the top of the wall and no lower points are needed.
    canvas.fillPolygon(lunette, plasterWall(palette::plaster * 0.95f, 904));

    // Wooden ribs across the vault, the rings between them.
    for (float z : {1.2f, 3.0f, 4.8f}) {
        std::vector<Point> rib;
        for (int step = 0; step <= strips; ++step)
            rib.push_back(camera.project(vault.at(pi * static_cast<float>(step) / strips, z)));
        // A wide dark stroke with a narrower light one on top makes each rib look moulded.
        // Dividing by z + 0.8 thins them with distance, from 25 units at z = 1.2 to about 9 at
        // 4.8.
        canvas.strokePath(rib, 50 / (z + 0.8f), solid(palette::timber), 1);
        canvas.strokePath(rib, 24 / (z + 0.8f), solid(palette::oak), 1);
    }
    // Depths 2.1 and 3.9 lie midway between the ribs at 1.2, 3.0 and 4.8. Each row has a larger
    // group at the crown and a smaller one 0.75 radians to either side; the single group at 5.4
    // fills the space before the back wall.
    for (float z : {2.1f, 3.9f}) {
        drawRings(canvas, camera, vault, pi / 2, z, 0.32f);
        drawRings(canvas, camera, vault, pi / 2 + 0.75f, z, 0.26f);
        drawRings(canvas, camera, vault, pi / 2 - 0.75f, z, 0.26f);
    }
    drawRings(canvas, camera, vault, pi / 2, 5.4f, 0.26f);

    drawFlagstoneFloor(canvas, camera, walls.left, walls.right, far, 0.6f, rgb(160, 144, 122), 905);
    // The runner is two layers, a darker one and a lighter one that is 0.15 narrower at each side
    // and 0.15 shorter at the far end, which leaves an even border. It comes after the flagstones,
    // which would otherwise cover it.
    fillFace(canvas, camera, {{-0.7f, 0.004f, 0}, {0.7f, 0.004f, 0}, {0.7f, 0.004f, far - 0.3f}, {-0.7f, 0.004f, far - 0.3f}},
             mottled(solid(rgb(120, 50, 40)), 0.1f, 6, 906));
    fillFace(canvas, camera, {{-0.55f, 0.005f, 0}, {0.55f, 0.005f, 0}, {0.55f, 0.005f, far - 0.45f},
                              {-0.55f, 0.005f, far - 0.45f}},
             mottled(solid(rgb(150, 70, 50)), 0.1f, 6, 907));

    // Three arches into the Great Room, which glows warm beyond them.
    const Shader beyond = linear(camera.project({0, 2.0f, far}), rgb(214, 164, 110), camera.project({0, 0, far}),
                                 rgb(112, 72, 44));
    // The arches crest at 1.45 + 0.5 = 1.95, and their stones reach 2.09. That stays below the
    // springing at 2.2, so the arches keep clear of the lunette.
    for (float centre : {-1.6f, 0.0f, 1.6f}) {
        canvas.fillPolygon(archOutline(camera, centre, 0.5f, 1.45f, far), beyond);
        drawArchStones(canvas, camera, centre, 0.5f, 1.45f, far - 0.01f, 0.14f, palette::stone * 1.12f);
    }

    // A bench, and a row of pegs with a cloak on the west wall.
    drawBox(canvas, camera, {walls.left, 0.42f, 2.4f}, {walls.left + 0.45f, 0.5f, 4.2f},
            shadedBox(woodGrain(palette::oak, 908)));
    // The bench legs are set in by 0.05 from both long edges of the seat and end at 0.42, where
    // the seat begins.
    for (float z : {2.5f, 4.05f})
        drawBox(canvas, camera, {walls.left + 0.05f, 0, z}, {walls.left + 0.4f, 0.42f, z + 0.08f},
                shadedBox(woodGrain(palette::darkOak, 909)));
    fillFace(canvas, camera, {{walls.left + 0.01f, 1.6f, 2.4f}, {walls.left + 0.01f, 1.6f, 4.2f},
                              {walls.left + 0.01f, 1.7f, 4.2f}, {walls.left + 0.01f, 1.7f, 2.4f}},
             woodGrain(palette::timber, 910));
    // Like the bed's drape, the cloak's folds come from canvas coordinates and don't move with the
    // cloth. The stripes repeat about every 7 units, slant slightly, and scale the green between
    // 0.7 and 1.05.
    const Shader cloth = [](Point point) {
        const float fold = 0.5f + 0.5f * std::sin(point.x * 0.9f + point.y * 0.05f);
        return rgb(66, 92, 72) * (0.7f + 0.35f * fold);
    };
    // The cloak narrows from 0.65 at the hem to 0.22 at the top, and its upper edge overlaps the
    // rail between 1.6 and 1.7, so it appears to hang from it. The darker piece after it covers
    // the shoulders.
    fillFace(canvas, camera, {{walls.left + 0.02f, 0.8f, 2.85f}, {walls.left + 0.02f, 0.78f, 3.5f},
                              {walls.left + 0.02f, 1.62f, 3.28f}, {walls.left + 0.02f, 1.66f, 3.06f}},
             cloth);
    fillFace(canvas, camera, {{walls.left + 0.03f, 1.42f, 3.0f}, {walls.left + 0.03f, 1.42f, 3.36f},
                              {walls.left + 0.03f, 1.68f, 3.24f}, {walls.left + 0.03f, 1.68f, 3.1f}},
             solid(rgb(52, 74, 58)));
    // A lantern on the east wall.
    const Point lantern = camera.project({walls.right - 0.15f, 1.75f, 3.3f});
    // A smaller bright rectangle over the iron one leaves a frame, 2 units wide at the sides and 3
    // above and below. The glow follows so that it also lights the frame and the wall around it.
    canvas.fillRect(lantern.x - 7, lantern.y - 12, lantern.x + 7, lantern.y + 12, solid(palette::iron));
    canvas.fillRect(lantern.x - 5, lantern.y - 9, lantern.x + 5, lantern.y + 9, solid(rgb(255, 214, 140)));
    lightGlow(canvas, lantern, 170, palette::candleLight, 0.22f);
    // An iron lantern hanging on a chain from the crown of the vault.
    const Point hook = camera.project(vault.at(pi / 2, 3.4f));
    const Point lamp = camera.project({0, 2.75f, 3.4f});
    // The chain runs from the crown of the vault down to 14 units above the lamp's centre. The
    // body and the cap, which peaks 22 units above the centre, are painted later and hide where it
    // ends.
    for (float y = hook.y; y < lamp.y - 14; y += 7) {
        canvas.fillEllipse({hook.x, y + 3}, 2.6f, 3.8f, solid(rgb(70, 62, 58)));
        canvas.fillEllipse({hook.x, y + 3}, 1.1f, 2.3f, solid(palette::plaster * 0.7f));
    }
    canvas.fillPolygon({{lamp.x - 12, lamp.y - 12}, {lamp.x + 12, lamp.y - 12}, {lamp.x + 9, lamp.y + 14}, {lamp.x - 9, lamp.y + 14}},
                       solid(palette::iron));
    canvas.fillPolygon({{lamp.x - 9, lamp.y - 8}, {lamp.x + 9, lamp.y - 8}, {lamp.x + 7, lamp.y + 11}, {lamp.x - 7, lamp.y + 11}},
                       radial(lamp, 12, rgb(255, 240, 190), rgb(255, 170, 80)));
    canvas.fillPolygon({{lamp.x - 14, lamp.y - 12}, {lamp.x, lamp.y - 22}, {lamp.x + 14, lamp.y - 12}}, solid(palette::iron));
    lightGlow(canvas, lamp, 240, palette::candleLight, 0.13f);

    lightGlow(canvas, camera.project({0, 1.0f, far}), 200, rgb(255, 200, 140), 0.1f);
    canvas.vignette(0.7f);
}

}  // namespace paint
