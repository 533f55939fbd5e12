// Content reading as a user waits for it, against the toolkit doing the same, in one run so that
// the ratios compare like with like:
//   bitmap/<file>/reader   our reader, from opening the file to the finished picture
//   bitmap/<file>/toolkit  QImage's own reader of the same file
//   text/decode-lines      line breaks made CR LF and Windows-1251 decoded, as a load does
//   text/measure           the text measured against the pane's capacity, as a load does
//   text/toolkit-decode    the toolkit's Windows-1251 decoder on the same bytes
// Usage: bench_content <inputs directory> [benchmark options]; the pictures are every .bmp there,
// the text is text-a.txt.
#include "content/picture_file.h"
#include "content/text_capacity.h"
#include "content/windows1251.h"

#include <QDir>
#include <QImage>
#include <QStringDecoder>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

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
