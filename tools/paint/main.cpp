// paint_rooms [--png] OUTDIR: paints the nine location pictures into OUTDIR as
// JPEG files. --png also writes an uncompressed PNG of each, for looking at the
// pictures where no JPEG viewer is at hand.
#include "scenes.hpp"

// jpeglib.h needs FILE declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// One row of the work list: painter fills a blank Canvas, and grainSeed then goes to toRgb, so a
// picture can have its grain pattern changed without touching the others.
struct Picture {
    const char* fileName;
    void (*painter)(paint::Canvas&);
    std::uint32_t grainSeed;
};

// Pictures are painted and written in this order, and main stops at the first failed write, so the
// rows after it are then not produced.
const Picture pictures[] = {
    {"bedroom1.jpg", paint::paintBedroom, 11},
    {"pantry.jpg", paint::paintPantry, 12},
    {"library.jpg", paint::paintLibrary, 13},
    {"kitchen.jpg", paint::paintKitchen, 14},
    {"greatroom.jpg", paint::paintGreatRoom, 15},
    {"entryway.jpg", paint::paintEntryway, 16},
    {"frontyard.jpg", paint::paintFrontYard, 17},
    {"thornwall-bluff-2.jpg", paint::paintCliffPath, 18},
    {"castle.jpg", paint::paintCastle, 19},
};

constexpr int supersampling = 3;
constexpr int jpegQuality = 88;
constexpr float filmGrain = 0.018f;

// Expects tightly packed RGB rows, top row first, pictureWidth * pictureHeight * 3 bytes in all;
// the size is not checked here. Returns false when the file cannot be opened or closed.
bool writeJpeg(const std::filesystem::path& path, const std::vector<std::uint8_t>& pixels)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    jpeg_stdio_dest(&compressor, file);
    compressor.image_width = paint::pictureWidth;
    compressor.image_height = paint::pictureHeight;
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // Reads in_color_space, so that must be set first, and resets the other parameters, so quality
    // and Huffman settings must come after.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, jpegQuality, TRUE);
    // Optimised Huffman tables keep the file baseline and make it smaller.
    compressor.optimize_coding = TRUE;
    jpeg_start_compress(&compressor, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(paint::pictureWidth) * 3;
    // jpeg_write_scanlines advances next_scanline itself, which is what ends this loop. The
    // const_cast is needed because the library takes non-const rows, though it just reads them.
    while (compressor.next_scanline < compressor.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + compressor.next_scanline * rowBytes);
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    return std::fclose(file) == 0;
}

// Most significant byte first, as PNG wants its integers: 258 becomes 0, 0, 1, 2.
void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Bitwise CRC-32 as PNG defines it, lowest bit first. An empty input gives 0.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t index = 0; index < size; ++index) {
        crc ^= data[index];
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length field counts the body alone, while the checksum covers the type and the body. type
// must hold at least four characters. An empty body is valid and is how IEND is written.
void appendChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& body)
{
    appendBigEndian(file, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    file.insert(file.end(), typed.begin(), typed.end());
    appendBigEndian(file, crc32(typed.data(), typed.size()));
}

// Stored (uncompressed) deflate blocks keep the preview free of any library.
bool writePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& pixels)
{
    const std::size_t rowBytes = static_cast<std::size_t>(paint::pictureWidth) * 3;
    std::vector<std::uint8_t> raw;
    for (int row = 0; row < paint::pictureHeight; ++row) {
        // PNG puts a filter byte before each row; 0 means the row is stored unfiltered.
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                   pixels.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
    }
    std::vector<std::uint8_t> deflated{0x78, 0x01};
    // A stored block holds at most 65535 bytes because its length field has 16 bits. 150000 raw
    // bytes would give blocks of 65535, 65535 and 18930, the last one flagged with 1.
    for (std::size_t start = 0; start < raw.size(); start += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - start);
        deflated.push_back(start + length == raw.size() ? 1 : 0);
        // Unlike the PNG fields, the length goes low byte first, followed by its complement: 18930
        // is 0x49F2 and gives F2 49 0D B6.
        deflated.push_back(static_cast<std::uint8_t>(length));
        deflated.push_back(static_cast<std::uint8_t>(length >> 8));
        deflated.push_back(static_cast<std::uint8_t>(~length));
        deflated.push_back(static_cast<std::uint8_t>(~length >> 8));
        deflated.insert(deflated.end(), raw.begin() + static_cast<std::ptrdiff_t>(start),
                        raw.begin() + static_cast<std::ptrdiff_t>(start + length));
    }
    // Adler-32 closes the zlib stream and is taken over the raw rows, not over the block headers.
    // Reducing at each byte keeps both halves within 16 bits.
    std::uint32_t sumLow = 1;
    std::uint32_t sumHigh = 0;
    for (std::uint8_t byte : raw) {
        sumLow = (sumLow + byte) % 65521;
        sumHigh = (sumHigh + sumLow) % 65521;
    }
    appendBigEndian(deflated, (sumHigh << 16) | sumLow);

    std::vector<std::uint8_t> header;
    appendBigEndian(header, paint::pictureWidth);
    appendBigEndian(header, paint::pictureHeight);
    // Eight bits per channel, colour type 2 (RGB), then the standard compression and filter
    // methods and no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflated);
    appendChunk(file, "IEND", {});
    std::FILE* output = std::fopen(path.c_str(), "wb");
    if (!output)
        return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), output) == file.size();
    // fclose stands first so that the file is closed even after a short write; it also reports
    // errors from flushing the buffer.
    return std::fclose(output) == 0 && written;
}

}  // namespace

// Exit status is 0 on success, 1 when a picture cannot be written and 2 for wrong arguments.
int main(int argumentCount, char** arguments)
{
    const bool withPreviews = argumentCount == 3 && std::string(arguments[1]) == "--png";
    if (argumentCount != 2 && !withPreviews) {
        std::cerr << "usage: paint_rooms [--png] OUTDIR\n";
        return 2;
    }
    const std::filesystem::path outputDirectory = arguments[argumentCount - 1];
    // A directory that already exists is no error; a failure to create one throws.
    std::filesystem::create_directories(outputDirectory);
    for (const Picture& picture : pictures) {
        // A new canvas for each picture, so nothing painted carries over to the next.
        paint::Canvas canvas(supersampling);
        picture.painter(canvas);
        const auto pixels = canvas.toRgb(picture.grainSeed, filmGrain);
        const auto path = outputDirectory / picture.fileName;
        if (!writeJpeg(path, pixels)) {
            std::cerr << "cannot write " << path.string() << "\n";
            return 1;
        }
        // replace_extension changes its object in place, so it works on a copy and path still
        // names the JPEG in the message below.
        if (withPreviews && !writePng(std::filesystem::path(path).replace_extension(".png"), pixels)) {
            std::cerr << "cannot write the preview of " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
