// Makes and checks the benchmark inputs that ImageMagick cannot:
//   prepare text <file> <bytes> <key>    a Windows-1251 text with mixed line breaks
//   prepare rle4 <in.bmp> <out.bmp>      run-length codes an uncompressed 4-bit bitmap
//   prepare same <a.bmp> <b.bmp>         our reader gives both the same pixels
//   prepare agrees <file.bmp>            our reader and the toolkit's give the same colours
//   prepare largest <out.bmp>            the largest picture the reader takes, at 32 bits
#include "bitmap_file.h"
#include "content/picture_file.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

void writeFile(const char* name, const QByteArray& bytes) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(std::string("cannot write ") + name);
}

// Russian-looking prose: lower-case words with some capitals, and ё, dashes and guillemets (the
// bytes 0x80-0xBF that a decoder cannot treat as a plain offset) about as often as in the bundled
// texts, 0.5% of the bytes; paragraph lines as long as theirs, 450 bytes on average; and every
// kind of line break.
class TextMaker {
public:
    explicit TextMaker(unsigned key) : m_random(key) {}

    std::string text(std::size_t length) {
        std::string text;
        text.reserve(length + 1024);
        while (text.size() < length)
            addLine(text);
        text.resize(length);
        return text;
    }

private:
    bool chance(unsigned perMille) { return m_random() % 1000 < perMille; }

    void addWord(std::string& text) {
        const std::size_t letters = 1 + m_random() % 10;
        for (std::size_t i = 0; i < letters; ++i) {
            const bool capital = i == 0 && chance(80);
            text += chance(3) ? (capital ? '\xa8' : '\xb8')
                              : static_cast<char>((capital ? 0xc0 : 0xe0) + m_random() % 32);
        }
        if (chance(5))
            text += "\xab\xef\xf0\xe8\xec\xe5\xf0\xbb";
        if (chance(100))
            text += chance(500) ? "," : ".";
        if (chance(10))
            text += " \x97";
    }

    void addLine(std::string& text) {
        const std::size_t end = text.size() + 40 + m_random() % 820;
        addWord(text);
        while (text.size() < end) {
            text += ' ';
            addWord(text);
        }
        const unsigned kind = m_random() % 10;
        text += kind < 5 ? "\r\n" : kind < 8 ? "\n" : "\r";
    }

    std::mt19937 m_random;
};

// Codes an uncompressed 4-bit bitmap as RLE4, its pixels as our reader gives them.
void codeRunLength4(const char* in, const char* outName) {
    const QImage picture = loadPictureFile(in);
    if (picture.format() != QImage::Format_Indexed8)
        throw std::runtime_error(std::string(in) + " is not a bitmap of a palette");
    IndexRows rows(static_cast<std::size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        rows[y].assign(line, line + picture.width());
    }
    BitmapFile file;
    file.width = picture.width();
    file.height = picture.height();
    file.bitsPerPixel = 4;
    file.compression = 2;
    file.palette = picture.colorTable().first(16);
    file.pixels = encodeRunLength(rows, 4);
    file.imageSize = static_cast<std::uint32_t>(file.pixels.size());
    writeFile(outName, file.bytes());
}

// 8192 x 8192 pixels of 4 bytes: the reader's limit exactly. The pixels are a pattern, not zeros,
// so that no page of the file is a hole.
void writeLargestPicture(const char* name) {
    BitmapFile file;
    file.width = 8192;
    file.height = 8192;
    file.bitsPerPixel = 32;
    file.pixels = QByteArray("\x20\x60\xa0\xff").repeated(qsizetype{8192} * 8192);
    writeFile(name, file.bytes());
}

bool samePixels(const QImage& a, const QImage& b) {
    return !a.isNull() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// The toolkit widens a 5-bit channel by shifting, we repeat its bits as QImage's own 16-bit
// formats do: the file's bits must agree, the low bits they were widened with may not.
bool sameFileColours(const QImage& ours, const QImage& toolkit) {
    const bool sixteenBits =
        ours.format() == QImage::Format_RGB555 || ours.format() == QImage::Format_RGB16;
    if (!sixteenBits)
        return samePixels(ours, toolkit);
    return !ours.isNull() && ours == toolkit.convertToFormat(ours.format());
}

int check(bool same, std::string_view what) {
    std::printf("%s: %.*s\n", same ? "same pixels" : "DIFFERENT PIXELS",
                static_cast<int>(what.size()), what.data());
    return same ? 0 : 1;
}

int run(const std::vector<std::string>& args) {
    if (args.size() == 4 && args[0] == "text") {
        writeFile(args[1].c_str(), QByteArray::fromStdString(
                                       TextMaker(std::stoul(args[3])).text(std::stoul(args[2]))));
        return 0;
    }
    if (args.size() == 3 && args[0] == "rle4") {
        codeRunLength4(args[1].c_str(), args[2].c_str());
        return 0;
    }
    if (args.size() == 3 && args[0] == "same")
        return check(samePixels(loadPictureFile(args[1]), loadPictureFile(args[2])),
                     args[1] + " / " + args[2]);
    if (args.size() == 2 && args[0] == "agrees")
        return check(
            sameFileColours(loadPictureFile(args[1]), QImage(QString::fromStdString(args[1]))),
            args[1] + " / toolkit");
    if (args.size() == 2 && args[0] == "largest") {
        writeLargestPicture(args[1].c_str());
        return 0;
    }
    std::fputs("usage: prepare text|rle4|same|agrees|largest ...\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "prepare: %s\n", failure.what());
        return 1;
    }
}
