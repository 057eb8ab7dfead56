// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EmbeddedJpegDecoder.h"

#include "RefusalText.h"

#include <csetjmp>
#include <cstdio>   // jpeglib.h needs FILE and size_t declared first
#include <jerror.h> // after jpeglib.h, which it needs
#include <jpeglib.h>

namespace {

// A progressive stream may hold any number of scans, each costing a pass over the picture; no
// writer makes more than a few dozen.
constexpr int kMostScans = 1000;

// What the library's callbacks reach through the decoder: where to jump back to on an error,
// and why. Plain data only: a longjmp skips every frame up to the setjmp.
struct JpegJob {
    jpeg_error_mgr errors;
    jpeg_source_mgr source;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    const std::uint8_t* bytes;
    std::size_t size;
    bool ranPast = false;
    bool tooManyScans = false;
    char message[JMSG_LENGTH_MAX] = {};
};

JpegJob& JobOf(j_common_ptr info) {
    return *static_cast<JpegJob*>(info->client_data);
}

[[noreturn]] void ErrorExit(j_common_ptr info) {
    JpegJob& job = JobOf(info);
    info->err->format_message(info, job.message);
    std::longjmp(job.jump, 1);
}

// Warnings (data corrupt but readable) are not printed: the picture is decoded as far as it goes.
void OutputMessage(j_common_ptr) {}

void InitSource(j_decompress_ptr info) {
    JpegJob& job = JobOf(reinterpret_cast<j_common_ptr>(info));
    info->src->next_input_byte = job.bytes;
    info->src->bytes_in_buffer = job.size;
}

// The whole stream is in the buffer from the start: asking for more is running past it.
boolean FillInputBuffer(j_decompress_ptr info) {
    JobOf(reinterpret_cast<j_common_ptr>(info)).ranPast = true;
    info->err->msg_code = JERR_INPUT_EOF;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    return FALSE;
}

void SkipInputData(j_decompress_ptr info, long count) {
    if (count <= 0) {
        return;
    }
    if (static_cast<unsigned long>(count) > info->src->bytes_in_buffer) {
        FillInputBuffer(info);
    }
    info->src->next_input_byte += count;
    info->src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermSource(j_decompress_ptr) {}

void ProgressMonitor(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMostScans) {
        JobOf(info).tooManyScans = true;
        info->err->msg_code = JERR_NOT_COMPILED; // any code: the refusal says why
        info->err->error_exit(info);
    }
}

// Decodes as far as it goes; 0 when done, else the kind of refusal, with the job saying more.
enum class Outcome { Decoded, Failed, OtherSize, Cmyk };

struct JpegSize {
    JDIMENSION width = 0, height = 0;
};

// Keeps only plain data in its frame, for the longjmp back into it.
Outcome Decode(JpegJob& job, jpeg_decompress_struct& info, const DecodedRows& target,
               JpegSize& size) {
    info.err = jpeg_std_error(&job.errors);
    job.errors.error_exit = ErrorExit;
    job.errors.output_message = OutputMessage;
    info.client_data = &job;
    if (setjmp(job.jump) != 0) {
        return Outcome::Failed;
    }
    jpeg_create_decompress(&info);
    job.source.init_source = InitSource;
    job.source.fill_input_buffer = FillInputBuffer;
    job.source.skip_input_data = SkipInputData;
    job.source.resync_to_restart = jpeg_resync_to_restart;
    job.source.term_source = TermSource;
    job.source.next_input_byte = nullptr;
    job.source.bytes_in_buffer = 0;
    info.src = &job.source;
    job.progress.progress_monitor = ProgressMonitor;
    info.progress = &job.progress;
    jpeg_read_header(&info, TRUE);
    size = {info.image_width, info.image_height};
    if (info.image_width != static_cast<JDIMENSION>(target.width) ||
        info.image_height != static_cast<JDIMENSION>(target.height)) {
        return Outcome::OtherSize;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        return Outcome::Cmyk;
    }
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = target.row(static_cast<std::int32_t>(info.output_scanline)).data();
        jpeg_read_scanlines(&info, &row, 1);
    }
    // What follows the last row (its end marker and anything after) is not needed.
    return Outcome::Decoded;
}

} // namespace

std::string DecodeEmbeddedJpeg(std::span<const std::uint8_t> stream, const DecodedRows& target) {
    if (!target.isValid()) {
        return RefusalText("no room for %d x %d pixels in %zu bytes", target.width, target.height,
                           target.bytes.size());
    }
    JpegJob job;
    job.bytes = stream.data();
    job.size = stream.size();
    jpeg_decompress_struct info{};
    JpegSize size;
    const Outcome outcome = Decode(job, info, target, size);
    jpeg_destroy_decompress(&info);
    switch (outcome) {
    case Outcome::Decoded:
        return {};
    case Outcome::OtherSize:
        return RefusalText("the JPEG stream is %u x %u pixels, the header says %d x %d", size.width,
                           size.height, target.width, target.height);
    case Outcome::Cmyk:
        return "the JPEG stream is CMYK, which is not read";
    case Outcome::Failed:
        break;
    }
    if (job.ranPast) {
        return RefusalText("the JPEG stream runs past its %zu bytes", stream.size());
    }
    if (job.errors.msg_code == JERR_OUT_OF_MEMORY) {
        return "not enough memory to decode the JPEG stream";
    }
    if (job.tooManyScans) {
        return RefusalText("the JPEG stream holds more than %d scans", kMostScans);
    }
    return std::string("the JPEG stream is broken: ") + job.message;
}
