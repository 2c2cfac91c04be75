/*
 * Holds the built-in story's prose as compile-time constants: room descriptions, entity
 * descriptions and longer story beats. Each constant is a view onto a string literal, which lives
 * for the whole run, so passing one around copies no text. Neighbouring literals are joined with
 * nothing between them, so each piece must carry its own space or newline at the join. The
 * constants know nothing of game state: facts repeated in several of them, or matched by room and
 * trigger codes elsewhere, have to be kept in step by hand.
 */
#pragma once

#include <string_view>

namespace StoryText {

// Room descriptions, in room id order: what the player is told on arriving in each room.

inline constexpr std::string_view kDirtPathDesc =
    "You are standing on a dirt path. It leads off to the west and to the south, winding through "
    "tufts of long grass. To the east the grassland falls gently away towards the sea, whose waves "
    "glitter far below in the sunlight. To the west stretches a wide prairie, and beyond it, at "
    "the edge of sight, the dark line of a distant forest. On the southern horizon you can make "
    "out a few buildings, small and grey in the haze. Following the western path with your eyes, "
    "you see it vanish into tall trees.\n";

// Bed, chest, table and chair each have a text of their own below, entities 2 to 5 by position.
// The small room to the east is the library, whose text names a chamber to its west.
inline constexpr std::string_view kMasterChamberDesc =
    "You are now in the Master Chamber of the Wiseman's House. A bed stands here with a chest at "
    "its foot, and a small square table with a chair nearby. A door in the east wall leads to a "
    "small room.\n";

// "Back to the kitchen" fits because the east door is the only way out the text names, so the
// player is taken to have come through it.
inline constexpr std::string_view kPantryDesc =
    "You have entered into a small room used for keeping food and kitchen things. It is dim, lit "
    "only by one little window in the north wall. A door in the east wall leads back to the "
    "kitchen, and narrow wooden shelves are built into all four walls.\n";

// The table and its two chairs on the south side are described again in kLibraryTableDesc; number
// and side must agree.
inline constexpr std::string_view kLibraryDesc =
    "This small library is used for storing books. A square table with two chairs on its south "
    "side stands in the middle, and shelves of books line the walls. A chamber lies to the west, "
    "and a larger room is to the east.\n";

// Mirrors its neighbours: west here answers the pantry's east door, and south answers the Great
// Room's north door.
inline constexpr std::string_view kKitchenDesc =
    "The Wiseman's kitchen has a smell of a freshly cooked meal. A fire burns low in the fireplace "
    "on the north wall, and a kettle hangs above the flames, simmering away gently. A door in the "
    "south wall leads into the Great Room, while to the west an old door, warped and nearly broken "
    "off its hinges, leads to a small room.\n";

// Tells what the Wiseman does in this room but not that he is present now; seeing him is left to
// kWisemanDesc.
inline constexpr std::string_view kGreatRoomDesc =
    "The Wiseman's Great Room is fairly large. A long wooden table with three high-backed chairs "
    "fills the middle of the room, and the floor is worn smooth by years of footsteps. A door in "
    "the north wall leads to the kitchen, three wide arches to the south open onto the entryway, "
    "and a small door in the west wall leads to the library. It is in this room that the Wiseman "
    "meets with visitors, takes his meals and spends his evenings entertaining his guests.\n";

// Must read well alone and straight after kWelcomeText, which ends with the player stepping into
// the house.
inline constexpr std::string_view kEntrywayDesc =
    "The entrance lobby, in which you now stand, is medium-sized, with a vaulted ceiling adorned "
    "with peculiar patterns cut in wood. The Great Room lies to the north, and the yard is reached "
    "through a door to the south.\n";

// Eighth in the list, matching FrontYardRoom = 8. The path leaves to the west but soon turns
// south, so the next room leads back by north, not east.
inline constexpr std::string_view kFrontYardDesc =
    "You now stand in a yard outside of a well kept cottage. The cottage faces you from the north "
    "edge of the yard. Thick forest runs along the west and north sides of the yard, closing in "
    "behind the house, but an opening in the trees to the west gives onto a narrow pathway that "
    "soon turns to the south. To the east and south, past a row of low bushes, the steep, rocky "
    "incline you slid down rises for quite a distance.\n";

// Ninth, matching CliffPathRoom = 9. The way up is only hinted at by "seems", because the route is
// found when the red book is used here.
inline constexpr std::string_view kCliffPathDesc =
    "The dirt path, on which you now stand, runs between thick brush and tall trees whose branches "
    "meet overhead in a canopy of leaves that lets in only a little light. To the north the path "
    "leads back towards the cottage, turning east out of sight, and to the south it seems to come "
    "to an end at the foot of a thornwall bluff.\n";

// Tenth, matching MountainTopRoom = 10. The first paragraph has no indent since it carries on the
// line kClimbText leaves open; the later ones each start with a newline and two spaces.
inline constexpr std::string_view kMountainTopDesc =
    "Looking below to the northeast at the base of the mountain, you can see the Wiseman's house, "
    "small as a toy from this height, with a thin thread of smoke rising from its chimney. The "
    "yard, the forest around it and the winding pathway that you followed are all spread out "
    "beneath you like a map.\n"
    "  Turning south from the cliff's edge, you catch your breath: a large castle of sandstone "
    "rises before you, its walls glowing golden in the light of the afternoon sun. Two tall towers "
    "stand at either end, joined by long battlemented walls, and behind them looms a massive keep, "
    "higher than everything around it.\n"
    "  A short pathway, worn smooth by many feet, leads from where you now stand to the door of "
    "the tower nearest to you...\n";

// Entity descriptions, in entity id order: what examining each entity tells.

inline constexpr std::string_view kPlayerDesc =
    "This is your very first adventure, and you are eager to explore everything.";

// Entity texts have no newline at either end, unlike room texts. On an examine press CheckBtnClick
// appends what getObjectDesc returns unaltered, then calls displayWhatNow.
inline constexpr std::string_view kBedDesc =
    "The bed is large enough for two and stands about waist high. It is spread with a red sheet, "
    "and its head and foot boards are made of sturdy, polished dark wood. ";

// The clothes exist only as words; naming them here creates no entity that could be examined or
// taken.
inline constexpr std::string_view kChestDesc =
    "A wooden chest sits at the foot of the bed. Its lid squeaks loudly as you lift it. Inside you "
    "find nothing but clothes, neatly folded: tunics, some shirts and a warm woollen winter cloak.";

inline constexpr std::string_view kChamberTableDesc =
    "A small square table, made of sturdy oak and finished in a deep, rich brown stain.";

inline constexpr std::string_view kChairDesc =
    "A Victorian chair with a seat cover of soft brown fabric. Its carved legs are stained a dark "
    "walnut.";

// Sixth in the entity list, matching RedBookEntity = 6. It does not say where the book lies, so it
// stays true after the book is taken. The bluff on the cover hints at where to use it.
inline constexpr std::string_view kRedBookDesc =
    "A red hardback book, its corners worn with use. On its front cover is a sketch of a thornwall "
    "bluff.";

inline constexpr std::string_view kWindowDesc =
    "Through the window you see tall trees nearby. Birds flit and sing in their branches, while "
    "small animals forage for food on the ground below them.";

inline constexpr std::string_view kShelvesDesc =
    "The shelves are old and worn from years of use. The wood has split in many places, and a few "
    "of the boards sag in the middle. ";

inline constexpr std::string_view kLibraryTableDesc =
    "A medium-sized square table of dark brown wood. Two chairs are drawn up to it on its south "
    "side, ready for a reader.";

// One text covers both chairs, hence the plural.
inline constexpr std::string_view kLibraryChairsDesc =
    "The chairs match the table in their dark brown wood, and each has a seat cover of soft brown "
    "wool. ";

// Mentions the hanging kettle, as kKitchenDesc does. Being fixed text, both would go on naming it
// even if the kettle were moved.
inline constexpr std::string_view kFireplaceDesc =
    "The fire in the fireplace has burned low, and there are more ashes than flames beneath the "
    "hanging kettle. The hearth is framed by a wide arch of bricks the colour of stone. ";

inline constexpr std::string_view kKettleDesc =
    "A sooty kettle hangs from an iron hanger over the fire, blackened by years of cooking. When "
    "you lift its lid, a puff of steam rises, and you see that it holds water and chopped "
    "vegetables, slowly turning into a hearty soup for the Wiseman's supper.";

// Enlarges on the "peculiar patterns" in the ceiling of kEntrywayDesc.
inline constexpr std::string_view kPatternsDesc =
    "Celtic patterns of light brown wood are set into the ceiling, each made of three rings that "
    "intersect one another at the centre.";

// Fourteenth, matching WisemanEntity = 14. The brown beard and grey tunic also appear in
// kWelcomeText, so a change of looks touches both.
inline constexpr std::string_view kWisemanDesc =
    "A man with a brown beard and a grey tunic is sitting in a chair at the table. ";

// Story beats told by triggers; the welcome and the climb run on into the next room's description.

inline constexpr std::string_view kWelcomeText =
    "\n  As you approach the cottage, its door swings open and a tall man steps out, dressed in a "
    "grey tunic, with a long brown beard. 'Welcome, Traveler,' he says warmly. 'I sense that you "
    "are on a quest of discovery.'\n"
    "  'I am in need of guidance, sir,' you reply. 'I slid down a steep, rocky slope into your "
    "yard, and now I cannot climb back up to where I came from.'\n"
    "  'I am the Wiseman of Orvak,' he answers. 'You are welcome in my dwelling. On this, your "
    "first quest, a Red Book will help you. You must find it, take it, and use it at the Thornwall "
    "Bluffs.'\n"
    "  With that, he smiles, turns and walks back into the house, leaving the door standing open "
    "behind him.\n"
    "  After a moment of thought, you gather your courage and step through the doorway into the "
    "house. ";

// Goes with the red book's use in CliffPathRoom, where CheckBtnClick fires OpenWayUpTrigger, then
// BookPassageTrigger, and then adds a button captioned "Go Up". The last sentence quotes that
// caption, so the two should change together. The walk south happens only in the prose: the use
// branch itself calls no ChangeRoom.
inline constexpr std::string_view kRedBookPassage =
    "\n  You open the Red Book and slowly leaf through its pages, looking for guidance and "
    "remembering the words of the Wiseman of Orvak. Most of the pages are filled with old stories "
    "and notes written in a small, careful hand, and none of them seems to speak of your quest.\n"
    "  Near the end of the book you find a sketched map of the valley, and on the next page a "
    "drawing that shows the Thornwall Bluffs rising south of the pathway. With the book open in "
    "your hands, you walk south along the path until you stand at the base of the cliff.\n"
    "  Reading on, you compare the map and the drawing with the cliff before you. A faint line on "
    "the map matches a path in the drawing, and looking up, you find the same path on the rocks "
    "ahead: it winds up along the cliff's sides, hidden among the thorns. You can now Go Up.\n";

// Closes with two newlines, leaving an empty line after the speech, because no room description
// runs on from it.
inline constexpr std::string_view kWisemanAnswer =
    "\n  The Wiseman strokes his brown beard and says, 'The book you need is within my dwelling, "
    "Traveler. Other things inside may be of interest to you as well. Go now and continue your "
    "quest.'\n\n";

// The space at the end, in place of a newline, keeps "very top." apart from "Looking below" when
// kMountainTopDesc follows on the same line.
inline constexpr std::string_view kClimbText =
    "\n Slowly and carefully, you follow the path you discovered higher and higher along the side "
    "of the Thornwall Bluff, until at last you reach the very top. ";

}  // namespace StoryText
