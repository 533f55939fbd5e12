// The peak memory of a picture's load: how far the process's peak resident memory rose above
// what it held before, beside the file's size and the picture's pixels. Usage:
// bench_picture_memory <file.bmp>
#include "content/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// A field of /proc/self/status, in KiB.
long statusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stol(line.substr(field.size()));
    }
    return -1;
}

double mebibytes(double bytes) {
    return bytes / (1 << 20);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: bench_picture_memory <file.bmp>\n", stderr);
        return 2;
    }
    const long before = statusKiB("VmRSS:");
    const QImage picture = loadPictureFile(argv[1]);
    const long peak = statusKiB("VmHWM:");
    const double file = mebibytes(double(QFileInfo(argv[1]).size()));
    const double pixels = mebibytes(double(picture.sizeInBytes()));
    std::printf("%dx%d at %d bits: peak %.1f MiB above the start, for a file of %.1f MiB and "
                "pixels of %.1f MiB (bound %.1f MiB) %s\n",
                picture.width(), picture.height(), picture.depth(), (peak - before) / 1024.0, file,
                pixels, file + pixels,
                (peak - before) / 1024.0 <= file + pixels ? "met" : "MISSED");
    return 0;
}
