// Pieces that several pictures share: materials, furniture, trees, rocks, sky.
// One palette for all nine keeps them looking like pages of the same book.
#pragma once

#include "paint.hpp"

namespace paint {

namespace palette {
inline const Color plaster = rgb(222, 192, 146);
inline const Color oak = rgb(138, 88, 50);
inline const Color darkOak = rgb(88, 54, 32);
inline const Color timber = rgb(104, 66, 38);
inline const Color stone = rgb(170, 152, 130);
inline const Color sandstone = rgb(222, 176, 116);
inline const Color candleLight = rgb(255, 186, 104);
inline const Color fireLight = rgb(255, 140, 60);
inline const Color daylight = rgb(255, 236, 196);
inline const Color sheetRed = rgb(176, 34, 36);
inline const Color linen = rgb(240, 228, 204);
inline const Color iron = rgb(58, 52, 50);
inline const Color brass = rgb(196, 150, 70);
inline const Color leaf = rgb(86, 128, 58);
inline const Color leafDark = rgb(40, 72, 38);
inline const Color leafLight = rgb(150, 182, 82);
inline const Color pine = rgb(46, 92, 58);
inline const Color bark = rgb(92, 64, 44);
inline const Color grass = rgb(112, 156, 64);
inline const Color skyTop = rgb(108, 160, 212);
inline const Color skyHorizon = rgb(248, 222, 178);
}  // namespace palette

Shader plasterWall(Color base, std::uint32_t seed);
Shader woodGrain(Color base, std::uint32_t seed);

// The room as seen from its open fourth wall: back wall, side walls, ceiling.
struct RoomShell {
    float left;
    float right;
    float height;
    float far;
    Shader backWall;
    Shader sideWall;
    Shader ceiling;
};
void drawRoomShell(Canvas& canvas, const Camera& camera, const RoomShell& room);
// Boards running away from the viewer: a floor at level 0, a ceiling above.
void drawPlanks(Canvas& canvas, const Camera& camera, float left, float right, float far, float level,
                float plankWidth, Color base, std::uint32_t seed);
void drawFlagstoneFloor(Canvas& canvas, const Camera& camera, float left, float right, float far,
                        float stoneSize, Color base, std::uint32_t seed);
// Beams across the room just under the ceiling, at the given depths.
void drawCeilingBeams(Canvas& canvas, const Camera& camera, const RoomShell& room,
                      const std::vector<float>& depths, Color wood);
// Posts standing in the corners where the side walls meet the back wall.
void drawCornerPosts(Canvas& canvas, const Camera& camera, const RoomShell& room, Color wood);

// A plank door set into a side wall at x = wallX, spanning near..far in depth.
void drawSideDoor(Canvas& canvas, const Camera& camera, float wallX, float near, float far,
                  float height, Color wood);

void drawTable(Canvas& canvas, const Camera& camera, float left, float near, float right, float far,
               float height, Color wood);

enum class ChairBack { far, near, left, right };
void drawChair(Canvas& canvas, const Camera& camera, float centreX, float centreZ, ChairBack back,
               Color wood, Color cushion);

void drawCandle(Canvas& canvas, const Camera& camera, Vec3 base, float height);
// A warm pool of light and a halo: a candle or lamp lighting its surroundings.
void lightGlow(Canvas& canvas, Point centre, float radius, Color light, float strength);

void drawSky(Canvas& canvas, float horizon, Color top, Color bottom);
void drawCloud(Canvas& canvas, Point centre, float width, Color light, Color shade, Random& random);
void drawRoundTree(Canvas& canvas, Point base, float height, float haze, Color hazeColor,
                   Random& random);
void drawConifer(Canvas& canvas, Point base, float height, float haze, Color hazeColor,
                 Random& random);
// Foliage as many small dabs of leaf, light towards the upper left.
void drawLeafMass(Canvas& canvas, Point centre, float radiusX, float radiusY, Color leaves, float leafSize,
                  Random& random);
void drawBush(Canvas& canvas, Point centre, float width, float height, Color leaves, Random& random);
void drawRock(Canvas& canvas, Point centre, float width, float height, Color base, Random& random);
void drawGrassBlades(Canvas& canvas, float left, float top, float right, float bottom, int count,
                     Color base, Random& random);

}  // namespace paint
