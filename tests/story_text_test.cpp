/*
 * Checks the wording of the story texts as plain character data, without starting a game. One
 * table pairs each room, entity and event text with its expected length, opening, ending and
 * paragraph layout, and the parameterized tests run once for each entry of it. The character tests
 * loop over the same table, two of them with the story introduction added in front. The
 * introduction has its own framing test, since its inner blank lines don't fit the paragraph
 * rules. The last test joins told texts to room descriptions and looks at the place where they
 * meet.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/StoryIntro.h"
#include "world/StoryText.h"

namespace {

// A paragraph after the first starts on a new line, indented by two blanks.
constexpr std::string_view kParagraphBreak = "\n  ";

// One text with what is expected of it. The views must point at storage that lives for the whole
// run, as string literals do, because the table keeps no copies.
struct TextCase {
    const char* name;
    std::string_view text;
    // Counts every character of the text, the introducer and the trailer included.
    std::size_t length;
    // The exact words the text must open and end with; empty where the wording is free.
    std::string_view opening;
    // Includes the trailer's whitespace: DirtPath ends with "tall trees.\n" and has the trailer
    // "\n".
    std::string_view ending;
    // What stands before the first paragraph: nothing, or a line feed and the indent.
    std::string_view introducer;
    // One more than the number of paragraph breaks left once the introducer is cut off, so the 3
    // of MountainTop means two breaks.
    std::size_t paragraphs;
    // The whitespace the text ends with, and nothing more of it: "", " ", "\n" or "\n\n".
    std::string_view trailer;
};

// Names a failing case by its text rather than by the bytes of the record.
void PrintTo(const TextCase& entry, std::ostream* out) { *out << entry.name; }

// The table is built on the first call and then shared by reference, so it is ready whenever the
// test registration below asks for it, whatever order static objects are set up in.
const std::vector<TextCase>& Cases() {
    static const std::vector<TextCase> cases = {
        {"DirtPath", StoryText::kDirtPathDesc, 495, "You are standing on a dirt path.",
         "tall trees.\n", "", 1, "\n"},
        {"MasterChamber", StoryText::kMasterChamberDesc, 195,
         "You are now in the Master Chamber of the Wiseman's House.", "leads to a small room.\n",
         "", 1, "\n"},
        {"Pantry", StoryText::kPantryDesc, 245, "You have entered into a small room",
         "built into all four walls.\n", "", 1, "\n"},
        {"Library", StoryText::kLibraryDesc, 216, "This small library is used for storing books.",
         "is to the east.\n", "", 1, "\n"},
        {"Kitchen", StoryText::kKitchenDesc, 320,
         "The Wiseman's kitchen has a smell of a freshly cooked meal.", "leads to a small room.\n",
         "", 1, "\n"},
        {"GreatRoom", StoryText::kGreatRoomDesc, 454, "The Wiseman's Great Room is fairly large.",
         "entertaining his guests.\n", "", 1, "\n"},
        {"Entryway", StoryText::kEntrywayDesc, 215, "The entrance lobby, in which you now stand,",
         "through a door to the south.\n", "", 1, "\n"},
        {"FrontYard", StoryText::kFrontYardDesc, 416,
         "You now stand in a yard outside of a well kept cottage.", "for quite a distance.\n", "",
         1, "\n"},
        {"CliffPath", StoryText::kCliffPathDesc, 323, "The dirt path, on which you now stand,",
         "at the foot of a thornwall bluff.\n", "", 1, "\n"},
        {"MountainTop", StoryText::kMountainTopDesc, 726,
         "Looking below to the northeast at the base of the mountain,", "nearest to you...\n", "",
         3, "\n"},

        {"Player", StoryText::kPlayerDesc, 75, "", "", "", 1, ""},
        {"Bed", StoryText::kBedDesc, 161, "", "", "", 1, " "},
        {"Chest", StoryText::kChestDesc, 187, "", "", "", 1, ""},
        {"ChamberTable", StoryText::kChamberTableDesc, 82, "", "", "", 1, ""},
        {"Chair", StoryText::kChairDesc, 100, "", "", "", 1, ""},
        {"RedBook", StoryText::kRedBookDesc, 100, "", "", "", 1, ""},
        {"Window", StoryText::kWindowDesc, 146, "", "", "", 1, ""},
        {"Shelves", StoryText::kShelvesDesc, 126, "", "", "", 1, " "},
        {"LibraryTable", StoryText::kLibraryTableDesc, 116, "", "", "", 1, ""},
        {"LibraryChairs", StoryText::kLibraryChairsDesc, 99, "", "", "", 1, " "},
        {"Fireplace", StoryText::kFireplaceDesc, 174, "", "", "", 1, " "},
        {"Kettle", StoryText::kKettleDesc, 248, "", "", "", 1, ""},
        {"Patterns", StoryText::kPatternsDesc, 128, "", "", "", 1, ""},
        {"Wiseman", StoryText::kWisemanDesc, 78, "", "", "", 1, " "},

        {"Welcome", StoryText::kWelcomeText, 759, "", ". ", "\n  ", 5, " "},
        {"RedBookPassage", StoryText::kRedBookPassage, 805, "", " You can now Go Up.\n", "\n  ", 3,
         "\n"},
        {"WisemanAnswer", StoryText::kWisemanAnswer, 190, "", "'\n\n", "\n  ", 1, "\n\n"},
        {"Climb", StoryText::kClimbText, 154, "", ". ", "\n ", 1, " "},
    };
    return cases;
}

// Cuts text at each separator and returns views into it, always one more than the separators
// found: "a\n  b" cut at "\n  " gives "a" and "b", and an empty text gives one empty part. The
// separator must not be empty, as find would then return 0 for ever and the loop would not end.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        // Dropping the separator along with the part lets the next search start on fresh text, so
        // separators never overlap.
        text.remove_prefix(at + separator.size());
    }
    // The rest is added even when it is empty, so a text that ends in a separator yields an empty
    // last part, which the paragraph test then refuses.
    parts.push_back(text);
    return parts;
}

// Tabs and carriage returns need no mention here: the test for printable characters refuses them.
bool IsBlankOrLineFeed(char character) { return character == ' ' || character == '\n'; }

class StoryTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(StoryTextTest, HasItsLengthOpeningAndEnding) {
    const TextCase& entry = GetParam();
    // These are expectations rather than assertions, so one run reports a wrong length together
    // with a wrong opening or ending.
    EXPECT_EQ(entry.text.size(), entry.length);
    // An empty opening matches any text, which is how entries with free wording pass.
    EXPECT_TRUE(entry.text.starts_with(entry.opening)) << entry.text;
    EXPECT_TRUE(entry.text.ends_with(entry.ending)) << entry.text;
}

TEST_P(StoryTextTest, EndsWithExactlyItsTrailer) {
    const TextCase& entry = GetParam();
    ASSERT_TRUE(entry.text.ends_with(entry.trailer)) << entry.text;
    const std::string_view body = entry.text.substr(0, entry.text.size() - entry.trailer.size());
    // back() on an empty view is undefined, so a text made of nothing but its trailer has to stop
    // here.
    ASSERT_FALSE(body.empty());
    // This makes the match exact: with the trailer "\n", a text ending in "\n\n" passes the check
    // above but leaves a line feed at the end of the body.
    EXPECT_FALSE(IsBlankOrLineFeed(body.back())) << entry.text;
}

TEST_P(StoryTextTest, HasItsParagraphs) {
    const TextCase& entry = GetParam();
    std::string_view body = entry.text.substr(0, entry.text.size() - entry.trailer.size());
    // Has to be an assertion, because remove_prefix may not cut more than the view holds.
    ASSERT_TRUE(body.starts_with(entry.introducer)) << entry.text;
    // Left in place, the introducer "\n  " would count as a break and put an empty paragraph
    // first. The introducer "\n " of Climb is too short to be a break, and its line feed would
    // fail the check inside the loop.
    body.remove_prefix(entry.introducer.size());

    const std::vector<std::string_view> paragraphs = Split(body, kParagraphBreak);
    ASSERT_EQ(paragraphs.size(), entry.paragraphs) << entry.text;
    for (std::string_view paragraph : paragraphs) {
        ASSERT_FALSE(paragraph.empty()) << entry.text;
        // A third blank after a break ends up at the front of the paragraph and is caught here.
        EXPECT_FALSE(IsBlankOrLineFeed(paragraph.front())) << paragraph;
        // Finds line feeds that belong to no break. In "\n\n  " only the second one is part of the
        // separator, so the first stays at the end of the paragraph before.
        EXPECT_EQ(paragraph.find('\n'), std::string_view::npos) << paragraph;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTexts, StoryTextTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // The name becomes part of the test's name, so names in the table
                             // must be unique and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

std::vector<std::string_view> EveryText() {
    std::vector<std::string_view> texts = {kStoryIntro};
    for (const TextCase& entry : Cases()) texts.push_back(entry.text);
    return texts;
}

TEST(StoryCharacters, AreOnlyPrintableAsciiAndLineFeeds) {
    for (std::string_view text : EveryText()) {
        EXPECT_EQ(text.find('\r'), std::string_view::npos) << text;
        for (char character : text) {
            const bool printable = character >= ' ' && character <= '~';
            // The step through unsigned char keeps the number positive where char is signed: the
            // byte 0xE2 is reported as 226, not -30.
            EXPECT_TRUE(printable || character == '\n')
                << "character " << static_cast<int>(static_cast<unsigned char>(character)) << " in "
                << text;
        }
    }
}

TEST(StoryCharacters, MarkSpeechWithApostrophesOnly) {
    for (std::string_view text : EveryText())
        EXPECT_EQ(text.find('"'), std::string_view::npos) << text;
}

// Lengths must come from the wording: a doubled blank or a blank before a line break is padding.
TEST(StoryCharacters, HaveNoBlankPadding) {
    // The introduction is left out because its paragraph ends in a blank right before a line feed,
    // which the last check here refuses.
    for (const TextCase& entry : Cases()) {
        const std::string_view text = entry.text;
        // Moving on by one instead of two makes runs overlap. Three blanks after a line feed are
        // found twice: the first pair passes, the second has a blank before it and fails.
        for (std::size_t at = text.find("  "); at != std::string_view::npos;
             at = text.find("  ", at + 1)) {
            // A doubled blank is allowed only as the indent after a line feed. Testing at > 0
            // first keeps text[at - 1] inside the text and refuses a doubled blank at the very
            // start.
            EXPECT_TRUE(at > 0 && text[at - 1] == '\n')
                << "doubled blank at " << at << " in " << text;
        }
        EXPECT_EQ(text.find(" \n"), std::string_view::npos) << text;
    }
}

TEST(StoryIntro, FramesOneParagraphWithHeadingAndClosingLine) {
    constexpr std::string_view heading = "\n\nSTORY INTRODUCTION\n\n";
    constexpr std::string_view closing = "\n\nAnd so, your adventure begins...\n\n";
    EXPECT_EQ(kStoryIntro.size(), 544u);
    ASSERT_TRUE(kStoryIntro.starts_with(heading));
    ASSERT_TRUE(kStoryIntro.ends_with(closing));

    // The assertions above make this subtraction valid: 544 less 22 for the heading and 36 for the
    // closing leaves the 486 expected below.
    const std::string_view paragraph =
        kStoryIntro.substr(heading.size(), kStoryIntro.size() - heading.size() - closing.size());
    EXPECT_EQ(paragraph.size(), 486u);
    EXPECT_TRUE(paragraph.ends_with(". ")) << paragraph;
    EXPECT_FALSE(IsBlankOrLineFeed(paragraph.front())) << paragraph;
    EXPECT_EQ(paragraph.find("  "), std::string_view::npos) << paragraph;
    EXPECT_EQ(paragraph.find('\n'), std::string_view::npos) << paragraph;
}

// The welcome and the climb are told right before a room's description, which goes on with
// their last paragraph: the seam must read as one sentence ending and the next beginning.
TEST(StoryJoins, ToldTextsRunOnIntoTheRoomThatFollows) {
    struct Join {
        std::string_view told;
        std::string_view room;
    };
    const Join joins[] = {
        {StoryText::kWelcomeText, StoryText::kEntrywayDesc},
        {StoryText::kClimbText, StoryText::kMountainTopDesc},
    };
    for (const Join& join : joins) {
        const std::string shown = std::string(join.told) + std::string(join.room);
        // Index of the room's first character in the joined text; for the climb it is 154, so its
        // closing ". " stands at 152 and 153.
        const std::size_t seam = join.told.size();
        // rfind also looks at the seam itself, so a room text starting with a line feed would give
        // paragraphStart == seam and fail below.
        const std::size_t paragraphStart = shown.rfind('\n', seam);
        const std::size_t paragraphEnd = shown.find('\n', seam);
        ASSERT_NE(paragraphStart, std::string::npos) << shown;
        ASSERT_NE(paragraphEnd, std::string::npos) << shown;

        // The last line feed must come before the closing ". ", with at least the start of the
        // told paragraph in between. A told text ending in a line feed fails here.
        EXPECT_LT(paragraphStart, seam - 2) << shown;
        EXPECT_GT(paragraphEnd, seam) << shown;
        EXPECT_EQ(shown.substr(seam - 2, 2), ". ") << shown;
        EXPECT_TRUE(shown[seam] >= 'A' && shown[seam] <= 'Z') << shown;
    }
}

}  // namespace
