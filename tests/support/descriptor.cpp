#include "descriptor.h"

#include <fcntl.h>
#include <unistd.h>

Descriptor::~Descriptor() {
    if (fd >= 0)
        ::close(fd);
}

int openForReading(QTemporaryFile& file, const QByteArray& bytes) {
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return -1;
    return ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_CLOEXEC);
}
