#include "platform/SoundFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "datafiles/TextFile.h"
#include "platform/WaveData.h"

namespace zk {

std::optional<QByteArray> ReadSoundFile(const std::string& path) {
    // Opened by the path's own bytes: as a QString a folder name that is not valid UTF-8
    // would name another file. Not blocking, so that a FIFO of that name cannot hold
    // the game up; only a plain file is read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    QFile in;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return std::nullopt;
    }
    QByteArray bytes = in.read(std::min<qint64>(st.st_size, kLargestWaveFile) + 1);
    if (in.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

SoundMixer::Sound SoundFiles::Load(const std::string& path, int rate) {
    if (rate != rate_) {
        sounds_.clear();
        rate_ = rate;
    }
    const QByteArray file = QByteArray::fromStdString(path);
    if (broken_.contains(file)) return nullptr;
    if (const auto found = sounds_.constFind(file); found != sounds_.constEnd()) return *found;
    const std::optional<QByteArray> bytes = ReadSoundFile(path);
    if (!bytes) return nullptr;
    WaveSound wave = DecodeWave(std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())), rate);
    if (wave.samples.empty()) {
        broken_.insert(file);
        files::ReportProblem(path + ": " + wave.problem + "; it plays no sound");
        return nullptr;
    }
    auto sound = std::make_shared<const std::vector<float>>(std::move(wave.samples));
    sounds_.insert(file, sound);
    return sound;
}

}  // namespace zk
