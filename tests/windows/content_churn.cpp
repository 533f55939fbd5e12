// Keeps changing content files until its standard input is closed: deletes them, empties them,
// rewrites them in place and replaces them by renaming another file over them, each time with
// one of the two versions staged for the file. Prints how many changes it made.
// Usage: content_churn <content directory> <staging directory> <name>...
// where the staging directory holds <name>.a and <name>.b for every name.
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct File {
    std::string name;
    std::array<std::string, 2> versions;
};

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWhole(const std::string& path, const std::string& bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0)
            break;
        done += static_cast<std::size_t>(wrote);
    }
    ::close(descriptor);
}

void change(const File& file, unsigned action, const std::string& version) {
    switch (action) {
    case 0:
        ::unlink(file.name.c_str());
        break;
    case 1:
        ::truncate(file.name.c_str(), 0);
        break;
    case 2:
        writeWhole(file.name, version);
        break;
    default:
        writeWhole(".churn.tmp", version);
        ::rename(".churn.tmp", file.name.c_str());
        break;
    }
}

bool inputClosed() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    char byte = 0;
    return ::poll(&input, 1, 0) > 0 && ::read(STDIN_FILENO, &byte, 1) <= 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || ::chdir(argv[1]) != 0)
        return 2;
    const std::string staging = argv[2];
    std::vector<File> files;
    for (int i = 3; i < argc; ++i) {
        const std::string base = staging + "/" + argv[i];
        files.push_back({argv[i], {readWhole(base + ".a"), readWhole(base + ".b")}});
    }
    std::mt19937 random(20261218);
    long changes = 0;
    while (!inputClosed()) {
        const File& file = files[random() % files.size()];
        change(file, random() % 4, file.versions[random() % 2]);
        ++changes;
        ::usleep(200);
    }
    std::printf("%ld\n", changes);
    return 0;
}
