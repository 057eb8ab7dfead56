// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// A picture read whole in a process of its own, as the window opens one: its pages are fresh, as
// a user's are, where tavrio_image_bench times memory it has touched before. For
// bench/whole-decode.
//   tavrio_decode_once FILE [THREADS] [--no-huge-pages]
//     THREADS: the run-length decoder's (0, the default: as the program chooses them);
//     --no-huge-pages: as where the kernel has none to give, its memory broken up.
//   tavrio_decode_once --make FOLDER
//     makes the image bench's 8000 x 8000 files in FOLDER and prints the run-length ones' paths.
#include "BenchFiles.h"
#include "BmpFile.h"

#include <cstdio>
#include <string>
#include <sys/prctl.h>

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--make") {
        const BenchFiles files = MakeBenchFiles(argv[2], kBenchSide);
        std::printf("%s\n%s\n", files.rle8.c_str(), files.rle4.c_str());
        return 0;
    }
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr,
                     "usage: %s FILE [THREADS] [--no-huge-pages]\n       %s --make FOLDER\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (argc == 4 && std::string(argv[3]) == "--no-huge-pages" &&
        ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
        std::perror("prctl");
        return 1;
    }
    BmpFile reader(argv[1], BmpFile::Reading::Bands);
    reader.setRunLengthThreads(argc >= 3 ? static_cast<unsigned>(std::stoul(argv[2])) : 0);
    std::string why;
    const ImageBlock block = reader.createConvertedImage(&why);
    if (!block) {
        std::fprintf(stderr, "%s: %s%s\n", argv[1], reader.refusal().c_str(), why.c_str());
        return 1;
    }
    return 0;
}
