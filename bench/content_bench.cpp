// Content reading against its floors, in one run so that the ratios compare like with like:
//   bitmap/<file>/floor          read() of the file's bytes into fresh pages
//   bitmap/<file>/floor-touched  (uncompressed) the floor, then one byte of every page read
//   bitmap/<file>/reader         our reader, from opening the file to the finished picture
//   bitmap/<file>/toolkit        QImage::load
//   bitmap/<file>/read-and-pass  (32 bits) the floor, then one pass making a fresh picture of it
//   bitmap/<file>/pass           (32 bits) that pass alone, from bytes already in memory
//   text/...                     line breaks and Windows-1251 on an 8 MiB text, against memcpy
// Usage: bench_content <inputs directory> [benchmark options]; the pictures are every .bmp there,
// the text is text-a.txt.
#include "content/picture_file.h"
#include "content/text_capacity.h"
#include "content/windows1251.h"

#include <QDir>
#include <QImage>
#include <QStringDecoder>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kPageSize = 4096;

struct FreeMemory {
    void operator()(void* memory) const { std::free(memory); }
};
using Pages = std::unique_ptr<std::uint8_t[], FreeMemory>;

// Fresh memory of whole pages, as a picture's memory is fresh. Page-aligned, since read() copies
// several times slower into a destination a few bytes past the file position within its page,
// and glibc puts large blocks 16 bytes into a page.
Pages freshPages(std::size_t length) {
    const std::size_t whole = (length + kPageSize - 1) / kPageSize * kPageSize;
    return Pages(
        static_cast<std::uint8_t*>(std::aligned_alloc(kPageSize, std::max(whole, kPageSize))));
}

struct FileBytes {
    Pages bytes;
    std::size_t length;
};

FileBytes readIntoFreshPages(const char* name) {
    const int descriptor = ::open(name, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ::fstat(descriptor, &status);
    const auto length = static_cast<std::size_t>(status.st_size);
    Pages buffer = freshPages(length);
    for (std::size_t done = 0; done < length;) {
        const ssize_t got = ::read(descriptor, buffer.get() + done, length - done);
        if (got <= 0 && errno != EINTR)
            break;
        done += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    ::close(descriptor);
    return {std::move(buffer), length};
}

void readFloor(benchmark::State& state, const std::string& name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readIntoFreshPages(name.c_str()).bytes.get());
}

// Whatever uses the bytes touches every page at least once. Where the machine is a guest with
// paging of its own, a page the kernel has just filled costs again at the program's first touch.
void readFloorTouched(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        const FileBytes file = readIntoFreshPages(name.c_str());
        std::uint8_t sum = 0;
        for (std::size_t at = 0; at < file.length; at += kPageSize)
            sum += file.bytes[at];
        benchmark::DoNotOptimize(sum);
    }
}

std::uint32_t field(const std::uint8_t* bytes, std::size_t at) {
    std::uint32_t value;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
}

// What any decoder of a 32-bit bitmap must do at least: one pass over the pixels, each made opaque
// into a fresh picture, bottom row first as the file keeps them.
QImage opaquePicture(const std::uint8_t* file) {
    const auto width = static_cast<int>(field(file, 18));
    const auto height = static_cast<int>(field(file, 22));
    const std::uint8_t* pixels = file + field(file, 10);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(height - 1 - y));
        const std::uint8_t* from = pixels + std::size_t{4} * width * y;
        for (int x = 0; x < width; ++x)
            row[x] = field(from, 4 * x) | 0xff000000;
    }
    return picture;
}

void readAndPass(benchmark::State& state, const std::string& name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(opaquePicture(readIntoFreshPages(name.c_str()).bytes.get()));
}

void passFromMemory(benchmark::State& state, const std::string& name) {
    const FileBytes file = readIntoFreshPages(name.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(opaquePicture(file.bytes.get()));
}

bool uncompressed32(const std::string& name) {
    const FileBytes file = readIntoFreshPages(name.c_str());
    return file.length >= 54 && (field(file.bytes.get(), 28) & 0xffff) == 32 &&
           (field(file.bytes.get(), 30) == 0 || field(file.bytes.get(), 30) == 3) &&
           static_cast<std::int32_t>(field(file.bytes.get(), 22)) > 0;
}

void readOurs(benchmark::State& state, const std::string& name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loadPictureFile(name));
}

void readToolkit(benchmark::State& state, const std::string& name) {
    const QString path = QString::fromStdString(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(path, "BMP"));
}

// Wall time: reading from the page cache is the kernel's work as much as ours.
void measure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

void registerPictures() {
    const QStringList names = QDir::current().entryList({"*.bmp"}, QDir::Files, QDir::Name);
    for (const QString& file : names) {
        const std::string name = file.toStdString();
        const std::string prefix = "bitmap/" + name.substr(0, name.size() - 4);
        measure(benchmark::RegisterBenchmark((prefix + "/floor").c_str(), readFloor, name));
        if (name.find("rle") == std::string::npos)
            measure(benchmark::RegisterBenchmark((prefix + "/floor-touched").c_str(),
                                                 readFloorTouched, name));
        measure(benchmark::RegisterBenchmark((prefix + "/reader").c_str(), readOurs, name));
        measure(benchmark::RegisterBenchmark((prefix + "/toolkit").c_str(), readToolkit, name));
        if (uncompressed32(name)) {
            measure(benchmark::RegisterBenchmark((prefix + "/read-and-pass").c_str(), readAndPass,
                                                 name));
            measure(benchmark::RegisterBenchmark((prefix + "/pass").c_str(), passFromMemory, name));
        }
    }
}

std::string readText(const char* name) {
    std::string bytes;
    if (std::FILE* file = std::fopen(name, "rb")) {
        char chunk[1 << 16];
        while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file))
            bytes.append(chunk, got);
        std::fclose(file);
    }
    return bytes;
}

const std::string& text() {
    static const std::string bytes = readText("text-a.txt");
    return bytes;
}

void textMemcpy(benchmark::State& state) {
    std::string copy(text().size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), text().data(), text().size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// The least a decoding can do: write its output, as many bytes as it has, into fresh memory.
void textMemcpyOutput(benchmark::State& state) {
    const QString decoded = decodeWindows1251Lines(text());
    const auto length = static_cast<std::size_t>(decoded.size()) * sizeof(QChar);
    for (auto _ : state) {
        const Pages copy = freshPages(length);
        std::memcpy(copy.get(), decoded.constData(), length);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
}

// What a load does: line breaks and decoding in one pass.
void textDecodeLines(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeWindows1251Lines(text()));
}

// What judging a text against the pane's capacity costs a load, beside its decoding.
void textMeasure(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(measureText(text(), {}));
}

// The toolkit's own decoder, which leaves the line breaks as they are.
void textToolkitDecode(benchmark::State& state) {
    for (auto _ : state) {
        QStringDecoder decoder("windows-1251");
        benchmark::DoNotOptimize(QString(decoder.decode(QByteArrayView(text()))));
    }
}

void registerText() {
    measure(benchmark::RegisterBenchmark("text/memcpy", textMemcpy));
    measure(benchmark::RegisterBenchmark("text/memcpy-output", textMemcpyOutput));
    measure(benchmark::RegisterBenchmark("text/decode-lines", textDecodeLines));
    measure(benchmark::RegisterBenchmark("text/measure", textMeasure));
    measure(benchmark::RegisterBenchmark("text/toolkit-decode", textToolkitDecode));
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("usage: bench_content <inputs directory> [benchmark options]\n", stderr);
        return 2;
    }
    registerPictures();
    registerText();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
