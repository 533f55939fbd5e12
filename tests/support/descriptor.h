#pragma once

#include <QByteArray>
#include <QTemporaryFile>

// An open file descriptor, closed when the object goes.
struct Descriptor {
    int fd;
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
};

// Writes bytes into file and opens it again, read-only, at its start; -1 where that fails.
int openForReading(QTemporaryFile& file, const QByteArray& bytes);
