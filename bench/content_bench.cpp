// Content reading against its floors, in one run so that the ratios compare like with like:
//   bitmap/<file>/floor   read() of the file's bytes into a fresh buffer
//   bitmap/<file>/reader  our reader, from opening the file to the finished picture
//   bitmap/<file>/toolkit QImage::load
//   text/...              line breaks and Windows-1251 on an 8 MiB text, against memcpy
// Usage: bench_content <inputs directory> [benchmark options]; the pictures are every .bmp there,
// the text is text-a.txt.
#include "content/line_breaks.h"
#include "content/picture_file.h"
#include "content/windows1251.h"

#include <QDir>
#include <QImage>
#include <QStringDecoder>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::unique_ptr<char[]> readIntoFreshBuffer(const char* name) {
    const int descriptor = ::open(name, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ::fstat(descriptor, &status);
    const auto length = static_cast<std::size_t>(status.st_size);
    std::unique_ptr<char[]> buffer(new char[length]);
    for (std::size_t done = 0; done < length;) {
        const ssize_t got = ::read(descriptor, buffer.get() + done, length - done);
        if (got <= 0 && errno != EINTR)
            break;
        done += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    ::close(descriptor);
    return buffer;
}

void readFloor(benchmark::State& state, const std::string& name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readIntoFreshBuffer(name.c_str()));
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
        measure(benchmark::RegisterBenchmark((prefix + "/reader").c_str(), readOurs, name));
        measure(benchmark::RegisterBenchmark((prefix + "/toolkit").c_str(), readToolkit, name));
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

// What a load does: line breaks and decoding in one pass.
void textDecodeLines(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeWindows1251Lines(text()));
}

void textNormalizeThenDecode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeWindows1251(normalizeLineBreaks(text())));
}

void textNormalize(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(normalizeLineBreaks(text()));
}

void textDecode(benchmark::State& state) {
    const std::string normalized = normalizeLineBreaks(text());
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeWindows1251(normalized));
}

void textToolkitDecode(benchmark::State& state) {
    const std::string normalized = normalizeLineBreaks(text());
    for (auto _ : state) {
        QStringDecoder decoder("windows-1251");
        benchmark::DoNotOptimize(QString(decoder.decode(QByteArrayView(normalized))));
    }
}

void registerText() {
    measure(benchmark::RegisterBenchmark("text/memcpy", textMemcpy));
    measure(benchmark::RegisterBenchmark("text/decode-lines", textDecodeLines));
    measure(benchmark::RegisterBenchmark("text/normalize-then-decode", textNormalizeThenDecode));
    measure(benchmark::RegisterBenchmark("text/normalize", textNormalize));
    measure(benchmark::RegisterBenchmark("text/decode", textDecode));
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
