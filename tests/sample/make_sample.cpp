// Writes the sample saved game to the path given (samples/SAMPLE.SGM).
#include <QFile>
#include <cstdio>

#include "support/sample_party.h"

// Makes all the bytes before it opens the file, which it then replaces whole. The exit status is 2
// for wrong arguments and 1 for a failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample FILE\n");
        return 2;
    }
    const QByteArray bytes = SampleSavedGame();
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Without the flush, an error in writing out buffered bytes would go unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "make_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
