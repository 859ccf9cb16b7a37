// Measures the image files that maps are saved as, each flushed to the disk: the time that each format takes beside
// Pillow writing the same picture with the same settings in the same run, and the most memory that a save takes beyond
// the map. The files are written in a temporary folder of the current one, which should be on a disk.
//
//   velmaris_encode speed [SIDE]       the time of each format and its ratio to Pillow's, medians of three rounds
//   velmaris_encode memory             the peak beyond the map of each format, at 4096, 8192 and 12000 texels a side
//   velmaris_encode peak FORMAT SIDE   one of those peaks, measured in a process of its own
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "memory/process_memory.h"
#include "scene/dib_files.h"

namespace {

constexpr int kRounds = 3;
constexpr int kDefaultSide = 12000;
constexpr int kMeasuredSides[] = {4096, 8192, 12000};
// Pillow has writers for these.
const QStringList kTimedFormats = {"png", "jpg", "tif", "bmp", "tga", "pcx"};
const QStringList kAllFormats = kTimedFormats + QStringList{"psd", "pic"};

// Noise makes the largest files, and the slowest to compress.
CDIB NoiseMap(int side) {
    CDIB map;
    Require(map.Create(side, side, 24), "make the map");
    std::uint64_t state = 0x9E3779B97F4A7C15;
    std::uint8_t* bytes = map.bits();
    for (std::size_t i = 0; i + 8 <= map.ByteCount(); i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::copy_n(reinterpret_cast<const std::uint8_t*>(&state), 8, bytes + i);
    }
    return map;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

int Peak(const QString& format, int side) {
    const QTemporaryDir folder(QDir::currentPath() + "/encode-XXXXXX");
    const CDIB map = NoiseMap(side);
    // From here the peak counts only what the save adds.
    QFile clear("/proc/self/clear_refs");
    Require(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1, "reset the peak");
    clear.close();
    const double before = Megabytes("VmHWM");
    const ImageWrite written = SaveDibAsImage(map, folder.filePath("map." + format));
    const double after = Megabytes("VmHWM");
    if (written != ImageWrite::Written) {
        std::printf("refused\n");
        return EXIT_SUCCESS;
    }
    std::printf("%.0f\n", after - before);
    return EXIT_SUCCESS;
}

int Memory(const QString& program) {
    std::printf("| Format |");
    for (const int side : kMeasuredSides) std::printf(" %d² |", side);
    std::printf("\n|---|");
    for ([[maybe_unused]] const int side : kMeasuredSides) std::printf("--:|");
    std::printf("\n");
    for (const QString& format : kAllFormats) {
        std::printf("| %s |", qPrintable(format));
        for (const int side : kMeasuredSides) {
            QProcess child;
            child.start(program, {"peak", format, QString::number(side)});
            Require(child.waitForFinished(-1) && child.exitCode() == 0, "measure a peak");
            std::printf(" %s |", child.readAllStandardOutput().trimmed().constData());
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    std::printf("Megabytes beyond the map of 3 bytes a texel: %.0f, %.0f and %.0f\n", 3 * 4096.0 * 4096 / kMegabyte,
                3 * 8192.0 * 8192 / kMegabyte, 3 * 12000.0 * 12000 / kMegabyte);
    return EXIT_SUCCESS;
}

int Speed(int side) {
    const QTemporaryDir folder(QDir::currentPath() + "/encode-XXXXXX");
    const CDIB map = NoiseMap(side);
    // Pillow's copy of the same picture, upright.
    QFile raw(folder.filePath("map.raw"));
    Require(raw.open(QIODevice::WriteOnly), "write the raw picture");
    for (int y = side - 1; y >= 0; --y) raw.write(reinterpret_cast<const char*>(map.Row(y)), 3 * qint64{side});
    raw.close();
    QProcess pil;
    pil.start("/usr/bin/python3", {QCoreApplication::applicationDirPath() + "/pil_encode.py", raw.fileName(),
                                   QString::number(side), QString::number(side)});
    const auto answer = [&pil] {
        while (!pil.canReadLine()) Require(pil.waitForReadyRead(-1), "hear from Pillow");
        return QString::fromLatin1(pil.readLine()).trimmed();
    };
    Require(answer() == "ready", "start Pillow");
    QFile::remove(raw.fileName());

    std::map<QString, std::vector<double>> ours;
    std::map<QString, std::vector<double>> theirs;
    for (int round = 0; round < kRounds; ++round) {
        for (const QString& format : kTimedFormats) {
            const QString path = folder.filePath("map." + format);
            QElapsedTimer timer;
            timer.start();
            Require(SaveDibAsImage(map, path) == ImageWrite::Written, "save the map");
            ours[format].push_back(timer.nsecsElapsed() / 1e9);
            QFile::remove(path);
            pil.write((format + " " + folder.filePath("pil." + format) + "\n").toLatin1());
            theirs[format].push_back(answer().toDouble());
        }
    }
    pil.closeWriteChannel();
    pil.waitForFinished(-1);
    std::printf(
        "A noise map of %d × %d, medians of %d rounds\n\n| Format | Ours, s | Pillow, s | Ratio |\n|---|--:|--:|--:|\n",
        side, side, kRounds);
    for (const QString& format : kTimedFormats) {
        const double mine = Median(ours[format]);
        const double other = Median(theirs[format]);
        std::printf("| %s | %.2f | %.2f | %.2f |\n", qPrintable(format), mine, other, mine / other);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString mode = arguments.value(0, "speed");
    if (mode == "peak" && arguments.size() == 3) return Peak(arguments[1], arguments[2].toInt());
    if (mode == "memory") return Memory(application.applicationFilePath());
    if (mode == "speed") return Speed(arguments.size() > 1 ? arguments[1].toInt() : kDefaultSide);
    std::fprintf(stderr, "Usage: velmaris_encode speed [SIDE] | memory | peak FORMAT SIDE\n");
    return EXIT_FAILURE;
}
