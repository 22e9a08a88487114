#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <optional>
#include <string>

#include "platform/SoundMixer.h"

namespace zk {

// The bytes of a sound file named by the file system's bytes, up to one byte past the
// largest sound file (which is enough to refuse a larger one); nothing when it is
// missing, not a plain file or unreadable.
std::optional<QByteArray> ReadSoundFile(const std::string& path);

// The sound files, each read and decoded once, at the output's rate. A file that is
// missing or cannot be opened plays nothing, says nothing and is looked for again next
// time. One that holds no sound the game can play stays silent for the rest of the run,
// and standard error names it once, with the reason.
class SoundFiles {
public:
    // The file's sound at `rate` samples a second; nothing when it has none.
    SoundMixer::Sound Load(const std::string& path, int rate);

private:
    int rate_ = 0;
    QHash<QByteArray, SoundMixer::Sound> sounds_;  // by path; decoded at rate_
    QSet<QByteArray> broken_;                      // named already, never read again
};

}  // namespace zk
