// PNG through libpng and JPEG through libjpeg, a row at a time. Both libraries report errors by jumping out of their
// own code, so every C++ object that they may jump past is made before the jump's target is set, and no callback holds
// one when it jumps.

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "platform/image_encoders.h"

// After <cstdio>: they need FILE and size_t.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// Level 7 of 9, and each row filtered in whichever way packs best: what the program's PNG files have always had.
constexpr int kPngCompressionLevel = 7;
constexpr int kJpegQuality = 95;
// Rows handed to libjpeg at once.
constexpr int kJpegBand = 16;

// Whether the sink took the piece; a sink that runs out of memory says so.
enum class Handed { Taken, Refused, OutOfMemory };

Handed Hand(const ByteSink& sink, QByteArrayView piece) {
    try {
        return sink(piece) ? Handed::Taken : Handed::Refused;
    } catch (const std::bad_alloc&) {
        return Handed::OutOfMemory;
    }
}

struct PngOutput {
    const ByteSink* sink = nullptr;
    std::vector<char> piece;
    std::size_t size = 0;
    bool outOfMemory = false;

    // False when the sink refused the piece.
    bool HandOn() {
        const Handed handed = Hand(*sink, {piece.data(), static_cast<qsizetype>(size)});
        size = 0;
        outOfMemory = handed == Handed::OutOfMemory;
        return handed == Handed::Taken;
    }
};

PngOutput& OutputOf(png_structp png) {
    return *static_cast<PngOutput*>(png_get_io_ptr(png));
}

void PngWrite(png_structp png, png_bytep data, std::size_t length) {
    PngOutput& output = OutputOf(png);
    while (length > 0) {
        const std::size_t part = std::min(length, output.piece.size() - output.size);
        std::memcpy(output.piece.data() + output.size, data, part);
        output.size += part;
        data += part;
        length -= part;
        if (output.size == output.piece.size() && !output.HandOn()) png_error(png, "the file could not be written");
    }
}

void PngError(png_structp png, png_const_charp message) {
    PngOutput& output = *static_cast<PngOutput*>(png_get_error_ptr(png));
    // libpng and zlib say so in these words when an allocation fails.
    if (strcasestr(message, "memory") != nullptr) output.outOfMemory = true;
    png_longjmp(png, 1);
}

struct JpegErrors {
    jpeg_error_mgr manager;  // first, where the library's pointer to it points
    std::jmp_buf jump;
};

struct JpegOutput {
    jpeg_destination_mgr manager;  // first, where the library's pointer to it points
    const ByteSink* sink = nullptr;
    std::vector<JOCTET> piece;
    bool outOfMemory = false;

    void Reset() {
        manager.next_output_byte = piece.data();
        manager.free_in_buffer = piece.size();
    }
    bool HandOn(std::size_t size) {
        const Handed handed = Hand(*sink, {reinterpret_cast<const char*>(piece.data()), static_cast<qsizetype>(size)});
        outOfMemory = handed == Handed::OutOfMemory;
        Reset();
        return handed == Handed::Taken;
    }
};

JpegOutput& OutputOf(j_compress_ptr jpeg) {
    return *reinterpret_cast<JpegOutput*>(jpeg->dest);
}

}  // namespace

Encoding EncodePng(const ConstPixelRows& rows, const ByteSink& sink) {
    PngOutput output{.sink = &sink, .piece = std::vector<char>(kEncodedPieceBytes)};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, PngError, [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return Encoding::OutOfMemory;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return output.outOfMemory ? Encoding::OutOfMemory : Encoding::Failed;
    }
    png_set_write_fn(png, &output, PngWrite, [](png_structp) {});
    const bool grey = rows.bytesPerPixel == 1;
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kPngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_write_info(png, info);
    if (!grey) png_set_bgr(png);
    for (int y = 0; y < rows.height; ++y) png_write_row(png, rows.Row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (output.HandOn()) return Encoding::Done;
    return output.outOfMemory ? Encoding::OutOfMemory : Encoding::Failed;
}

Encoding EncodeJpeg(const ConstPixelRows& rows, const ByteSink& sink) {
    JpegErrors errors{};
    JpegOutput output{.sink = &sink, .piece = std::vector<JOCTET>(kEncodedPieceBytes)};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&jpeg);
        const bool outOfMemory = errors.manager.msg_code == JERR_OUT_OF_MEMORY || output.outOfMemory;
        return outOfMemory ? Encoding::OutOfMemory : Encoding::Failed;
    }
    jpeg_create_compress(&jpeg);
    jpeg.dest = &output.manager;
    output.manager.init_destination = [](j_compress_ptr info) { OutputOf(info).Reset(); };
    output.manager.empty_output_buffer = [](j_compress_ptr info) -> boolean {
        JpegOutput& out = OutputOf(info);
        if (!out.HandOn(out.piece.size())) ERREXIT(info, JERR_FILE_WRITE);
        return TRUE;
    };
    output.manager.term_destination = [](j_compress_ptr info) {
        JpegOutput& out = OutputOf(info);
        if (!out.HandOn(out.piece.size() - out.manager.free_in_buffer)) ERREXIT(info, JERR_FILE_WRITE);
    };

    const bool grey = rows.bytesPerPixel == 1;
    jpeg.image_width = static_cast<JDIMENSION>(rows.width);
    jpeg.image_height = static_cast<JDIMENSION>(rows.height);
    jpeg.input_components = rows.bytesPerPixel;
    jpeg.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    for (int i = 0; i < jpeg.num_components; ++i) {
        jpeg.comp_info[i].h_samp_factor = 1;
        jpeg.comp_info[i].v_samp_factor = 1;
    }
    // Optimal Huffman tables would need every coefficient of the picture held between two passes.
    jpeg.optimize_coding = FALSE;
    jpeg.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&jpeg, TRUE);
    JSAMPROW band[kJpegBand];
    while (jpeg.next_scanline < jpeg.image_height) {
        const int first = static_cast<int>(jpeg.next_scanline);
        const int count = std::min(kJpegBand, rows.height - first);
        for (int i = 0; i < count; ++i) band[i] = const_cast<JSAMPROW>(rows.Row(first + i));
        jpeg_write_scanlines(&jpeg, band, static_cast<JDIMENSION>(count));
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return Encoding::Done;
}
