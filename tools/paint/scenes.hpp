// The nine location pictures, one painter each.
#pragma once

#include "paint.hpp"

namespace paint {

void paintBedroom(Canvas& canvas);
void paintPantry(Canvas& canvas);
void paintLibrary(Canvas& canvas);
void paintKitchen(Canvas& canvas);
void paintGreatRoom(Canvas& canvas);
void paintEntryway(Canvas& canvas);
void paintFrontYard(Canvas& canvas);
void paintCliffPath(Canvas& canvas);
void paintCastle(Canvas& canvas);

}  // namespace paint
