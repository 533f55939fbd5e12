// Stands in for a system library that someone planted among the content files. Should the viewer
// ever load it, it leaves a mark in the current directory.
#include <fcntl.h>
#include <unistd.h>

namespace {

[[gnu::constructor]] void leaveMark() {
    ::close(::open("planted-library-ran", O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
}

} // namespace
